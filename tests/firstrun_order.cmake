# The window's first-run order still names what its start runs: the code it
# gathers at the front is at least half of what it gathered when written. A
# smaller share means the functions were renamed or moved since; run
# tools/firstrun-order again.
# cmake -DREADELF=... -DWINDOW=... -DORDER=... -P firstrun_order.cmake
file(READ "${ORDER}" order)
if(NOT order MATCHES " ([0-9]+) bytes when written")
  message(FATAL_ERROR "${ORDER} says not how much it gathered when written")
endif()
set(written ${CMAKE_MATCH_1})
execute_process(COMMAND ${READELF} -SW ${WINDOW} OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES "\\.text\\.firstrun +PROGBITS +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+)")
  message(FATAL_ERROR "${WINDOW} gathers nothing at the front of its code")
endif()
math(EXPR gathered "0x${CMAKE_MATCH_1}")
math(EXPR least "${written} / 2")
if(gathered LESS least)
  message(FATAL_ERROR "the window gathers ${gathered} bytes of its start, ${written} when the order was written: "
                      "run tools/firstrun-order again")
endif()
message(STATUS "the window gathers ${gathered} bytes of its start (${written} when the order was written)")
