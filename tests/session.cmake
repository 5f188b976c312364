add_executable(session_test session_test.cpp)
target_link_libraries(session_test PRIVATE glintmark_model GTest::gtest GTest::gtest_main)
gtest_discover_tests(session_test DISCOVERY_MODE PRE_TEST)
