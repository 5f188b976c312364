# Widget tests: the windows driven through their controls, offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(ui_test ui_main.cpp ui_test.cpp bigtext_window_test.cpp ui_compose_test.cpp)
target_link_libraries(ui_test PRIVATE glintmark_ui Qt6::Test GTest::gtest)
# The starter set of predefined characters is read from the repository.
target_compile_definitions(ui_test PRIVATE GLINTMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(ui_test DISCOVERY_MODE PRE_TEST)
