# The artwork test: loads every picture from the glintmark_assets resources
# and checks sizes, colours and the properties the logo relies on.
if(NOT TARGET GTest::gtest)
  find_package(GTest REQUIRED)
endif()
add_executable(artwork_test ${CMAKE_CURRENT_LIST_DIR}/artwork_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colourramp_artwork_test.cpp)
target_link_libraries(artwork_test PRIVATE GTest::gtest Qt6::Gui glintmark_assets glintmark_model)
include(GoogleTest)
gtest_discover_tests(artwork_test DISCOVERY_MODE PRE_TEST)

# The artwork packer the build runs, on every kind of PNG.
add_executable(artworkpack_test ${CMAKE_CURRENT_LIST_DIR}/artworkpack_test.cpp)
target_link_libraries(artworkpack_test PRIVATE glintmark_artworkpacking GTest::gtest GTest::gtest_main)
gtest_discover_tests(artworkpack_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:")
