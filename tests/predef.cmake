# Predefined characters: store, .pd format, loading, list and preview, editor,
# saving with the overwrite question. Model only, no Qt.
add_executable(predef_test
  ${CMAKE_CURRENT_LIST_DIR}/predef_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/predef_load_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/predef_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/predef_editor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/predef_save_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/predef_search_test.cpp
)
target_link_libraries(predef_test PRIVATE glintmark_model GTest::gtest GTest::gtest_main)
gtest_discover_tests(predef_test DISCOVERY_MODE PRE_TEST)

# The search for data folders, beside the one Qt does.
add_executable(predef_search_qt_test ${CMAKE_CURRENT_LIST_DIR}/predef_search_qt_test.cpp)
target_link_libraries(predef_search_qt_test PRIVATE glintmark_model Qt6::Core GTest::gtest GTest::gtest_main)
gtest_discover_tests(predef_search_qt_test DISCOVERY_MODE PRE_TEST)
