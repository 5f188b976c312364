# libFuzzer targets for the readers of outside input: the .pd reader, the
# number reader of the cell texts, the logo script reader, the clipboard block
# reader, the recovery file reader, the SVG check and the picture road
# (preparing and matching a picture). They are built with clang beside the main
# build, and every test run replays their seed corpus once.
option(GLINTMARK_FUZZ "Build the fuzz targets with clang and replay their corpus" ON)
find_program(GLINTMARK_CLANGXX NAMES clang++-14 clang++)
if(NOT GLINTMARK_FUZZ)
  return()
endif()
if(NOT GLINTMARK_CLANGXX)
  message(WARNING "clang++ not found: the fuzz targets are not built")
  return()
endif()

set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(src ${PROJECT_SOURCE_DIR}/src)
set(fuzz_flags -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I${src})

function(glintmark_fuzzer name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(sources ${fuzz_dir}/${name}.cpp ${ARGN})
  add_custom_command(OUTPUT ${out}
    COMMAND ${GLINTMARK_CLANGXX} ${fuzz_flags} ${sources} ${GLINTMARK_FUZZ_EXTRA} -o ${out}
    DEPENDS ${sources} ${src}/core/cellnumber.h ${src}/core/consolecode.h ${src}/predef/pdformat.h
            ${src}/script/script.h ${src}/script/scriptreader.h ${src}/script/scriptwriter.h
            ${src}/core/block.h ${src}/core/blockclip.h ${src}/document/recovery.h
            ${src}/render/svgsanitiser.h ${src}/core/preparepicture.h ${src}/core/glyphmatcher.h
    COMMENT "Building fuzz target ${name}" VERBATIM COMMAND_EXPAND_LISTS)
  add_custom_target(${name}_bin ALL DEPENDS ${out})
  string(REPLACE "_fuzz" "" corpus ${name})
  add_test(NAME ${name}_corpus COMMAND ${out} -runs=0 ${fuzz_dir}/corpus/${corpus})
endfunction()

glintmark_fuzzer(pd_fuzz ${src}/predef/pdformat.cpp ${src}/core/cellnumber.cpp ${src}/core/consolecode.cpp)
glintmark_fuzzer(cellnumber_fuzz ${src}/core/cellnumber.cpp ${src}/core/glyphs.cpp ${src}/script/script.cpp
                 ${src}/core/consolecode.cpp)
glintmark_fuzzer(script_fuzz ${src}/script/scriptreader.cpp ${src}/script/script.cpp ${src}/core/cellnumber.cpp
                 ${src}/core/filereader.cpp ${src}/core/fileerror.cpp ${src}/core/consolecode.cpp
                 ${src}/script/scriptwriter.cpp)
glintmark_fuzzer(clip_fuzz ${src}/core/blockclip.cpp ${src}/core/block.cpp ${src}/core/cell.cpp ${src}/core/glyphs.cpp
                 ${src}/core/letters.cpp ${src}/core/cursor.cpp ${src}/core/cellnumber.cpp ${src}/core/consolecode.cpp)
glintmark_fuzzer(recovery_fuzz ${src}/document/recovery.cpp ${src}/core/consolecode.cpp)
glintmark_fuzzer(picture_fuzz ${src}/core/preparepicture.cpp ${src}/core/glyphmatcher.cpp ${src}/core/cielab.cpp
                 ${src}/core/rgbimage.cpp
                 ${src}/core/glyphs.cpp ${src}/core/consolecode.cpp ${src}/core/cellnumber.cpp)
# The SVG check reads with QtCore's QXmlStreamReader and unpacks with zlib:
# clang compiles it against the system's Qt (position independent, as Qt
# asks) and links both.
find_package(ZLIB REQUIRED)
set(GLINTMARK_FUZZ_EXTRA -fPIC "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>"
    $<TARGET_FILE:Qt6::Core> ${ZLIB_LIBRARIES})
glintmark_fuzzer(svg_fuzz ${src}/render/svgsanitiser.cpp)
unset(GLINTMARK_FUZZ_EXTRA)
