# The command line against fixtures: every command, every failure and its
# exit status, with no display (the script unsets DISPLAY and QT_QPA_PLATFORM).
foreach(case version help render render_failures text text_failures convert convert_failures
        show show_failures)
  add_test(NAME cli_${case}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli_test.sh $<TARGET_FILE:glintmark> ${PROJECT_SOURCE_DIR} ${case})
endforeach()

# The manual page is well-formed roff (groff comes with the test packages).
find_program(GROFF groff REQUIRED)
add_test(NAME cli_manpage
  COMMAND sh -c "test -z \"$(${GROFF} -man -Tutf8 -ww -z \"$0\" 2>&1)\"" ${PROJECT_SOURCE_DIR}/packaging/glintmark.1)

# The dispatch and the terminal look, in process.
add_executable(cli_unit_test cli_unit_test.cpp)
target_link_libraries(cli_unit_test PRIVATE glintmark_cli GTest::gtest GTest::gtest_main)
gtest_discover_tests(cli_unit_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:")
