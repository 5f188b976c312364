# Widget tests: the windows driven through their controls, offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(ui_test ui_main.cpp ui_test.cpp bigtext_window_test.cpp ui_compose_test.cpp ui_tools_test.cpp
  ui_file_test.cpp ui_codes_test.cpp picture_window_test.cpp
  ui_logo_steps_test.cpp ui_file_notice_test.cpp ui_width_mark_test.cpp ui_predef_folders_test.cpp
  ui_access_test.cpp ui_glyphcell_test.cpp ui_deferredicons_test.cpp ui_scriptbox_test.cpp)
# Qt passes accessibility events on only while its platform says a reader
# listens; the access tests say so through Qt's platform interface.
target_link_libraries(ui_test PRIVATE glintmark_ui glintmark_cli_pictures Qt6::Test Qt6::GuiPrivate GTest::gtest)
# The starter set of predefined characters is read from the repository.
target_compile_definitions(ui_test PRIVATE GLINTMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(ui_test DISCOVERY_MODE PRE_TEST)

# Zoom, placement on the screen and the focus marks, at a zoom of 2 on
# offscreen screens of its own (set up in its main).
add_executable(ui_zoom_test ui_zoom_test.cpp)
target_link_libraries(ui_zoom_test PRIVATE glintmark_ui Qt6::Test GTest::gtest)
gtest_discover_tests(ui_zoom_test DISCOVERY_MODE PRE_TEST)

# The window's program starts no C++ stream: a stream's static initialiser
# sets up the whole stream locale at every start, paging in much of
# libstdc++ that nothing uses (messages go out through stdio).
find_program(READELF readelf REQUIRED)
add_test(NAME window_starts_no_stream
  COMMAND sh -c "! ${READELF} --dyn-syms -W \"$0\" | grep -q _ZNSt8ios_base4InitC1Ev" $<TARGET_FILE:glintmark-window>)

# The code a start runs still lies together at the front of the window's
# (the order in src/ui/firstrun.ld names functions that exist). Builds with
# sanitizers keep the linker's own order.
if(NOT GLINTMARK_SANITIZE)
  add_test(NAME window_firstrun_order_holds
    COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF} -DWINDOW=$<TARGET_FILE:glintmark-window>
            -DORDER=${PROJECT_SOURCE_DIR}/src/ui/firstrun.ld -P ${CMAKE_CURRENT_SOURCE_DIR}/firstrun_order.cmake)
endif()

# No program looks for its libraries anywhere but where the system keeps
# them: no run path, and so never the working folder.
foreach(program glintmark glintmark-window glintmark-render)
  add_test(NAME ${program}_loads_no_library_from_elsewhere
    COMMAND sh -c "d=$(${READELF} -d -W \"$0\") && echo \"$d\" | grep -q NEEDED && ! echo \"$d\" | grep -q -E 'R(UN)?PATH'"
            $<TARGET_FILE:${program}>)
endforeach()

# Nothing in the window decodes a PNG with libpng: its artwork is packed
# into it as ready pixels when it is built.
add_test(NAME window_calls_no_png_decoder
  COMMAND sh -c "! ${READELF} --dyn-syms -W \"$0\" | grep -q ' png_'" $<TARGET_FILE:glintmark-window>)
