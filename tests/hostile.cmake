# Start-up against hostile predefs folders. The time limit catches a read
# that would never end (an endless device, a pipe).
add_executable(hostile_test ui_main.cpp ui_hostile_test.cpp)
target_link_libraries(hostile_test PRIVATE glintmark_ui GTest::gtest)
gtest_discover_tests(hostile_test DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 60)
