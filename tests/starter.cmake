add_executable(starter_test starter_test.cpp)
target_link_libraries(starter_test PRIVATE glintmark_model GTest::gtest GTest::gtest_main)
target_compile_definitions(starter_test PRIVATE GLINTMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(starter_test DISCOVERY_MODE PRE_TEST)
