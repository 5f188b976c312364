# The Console Preview window, offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(previewwindow_test ui_main.cpp consolepreviewwindow_test.cpp)
target_link_libraries(previewwindow_test PRIVATE glintmark_ui Qt6::Test GTest::gtest)
gtest_discover_tests(previewwindow_test DISCOVERY_MODE PRE_TEST)
