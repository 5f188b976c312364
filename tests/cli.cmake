# The command line against fixtures: every command, every failure and its
# exit status, with no display (the script unsets DISPLAY and QT_QPA_PLATFORM).
foreach(case version help window render render_failures text text_failures picture picture_failures
        text_font text_font_failures convert convert_failures
        show show_failures same_file messages pipes predefs_search)
  add_test(NAME cli_${case}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli_test.sh $<TARGET_FILE:glintmark> ${PROJECT_SOURCE_DIR} ${case}
            ${PROJECT_VERSION})
endforeach()

# The front that runs the commands drawing nothing links no Qt library, and
# the program that draws links QtGui but not Widgets.
find_program(READELF readelf REQUIRED)
add_test(NAME cli_front_links_no_qt
  COMMAND sh -c "! ${READELF} -d \"$0\" | grep NEEDED | grep -q libQt" $<TARGET_FILE:glintmark>)
add_test(NAME cli_render_links_no_widgets
  COMMAND sh -c "${READELF} -d \"$0\" | grep NEEDED | grep -q libQt6Gui && ! ${READELF} -d \"$0\" | grep -q libQt6Widgets"
          $<TARGET_FILE:glintmark-render>)

# The manual page is well-formed roff (groff comes with the test packages).
find_program(GROFF groff REQUIRED)
add_test(NAME cli_manpage
  COMMAND sh -c "test -z \"$(${GROFF} -man -Tutf8 -ww -z \"$0\" 2>&1)\"" ${PROJECT_SOURCE_DIR}/packaging/glintmark.1)

# The dispatch and the terminal look, in process.
add_executable(cli_unit_test cli_unit_test.cpp)
target_link_libraries(cli_unit_test PRIVATE glintmark_cli GTest::gtest GTest::gtest_main)
target_compile_definitions(cli_unit_test PRIVATE GLINTMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(cli_unit_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:")

# The bash completion made from the command table.
add_test(NAME cli_bash_completion COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/completion_test.sh ${GLINTMARK_COMPLETION})
