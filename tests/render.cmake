# The logo pictures: drawn with QImage, run with no QGuiApplication.
add_executable(render_test render_test.cpp code_look_test.cpp mirrorart_test.cpp
  frameart_test.cpp)
target_link_libraries(render_test PRIVATE glintmark_render glintmark_cli GTest::gtest GTest::gtest_main)
gtest_discover_tests(render_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:")

# Reading picture files and turning pictures into glyph codes, and the
# artwork's packed pixels held to its PNG files, with no QGuiApplication.
add_executable(picturereader_test picturereader_test.cpp packedartwork_test.cpp)
find_package(ZLIB REQUIRED)
target_link_libraries(picturereader_test PRIVATE glintmark_render glintmark_artwork glintmark_assets ZLIB::ZLIB
  GTest::gtest GTest::gtest_main)
gtest_discover_tests(picturereader_test DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:")

# Text in a font and font families: fonts need a QGuiApplication (offscreen).
add_executable(textpicture_test textpicture_test.cpp)
target_link_libraries(textpicture_test PRIVATE glintmark_render GTest::gtest)
gtest_discover_tests(textpicture_test DISCOVERY_MODE PRE_TEST)
