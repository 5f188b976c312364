/*
 * Reads a .pd file through a capped read and hands the bytes to parse_pd, turning read failures,
 * files that are not regular and allocation failures into a PdRead that holds only an error. A
 * parse that fails on a file cut off at the cap gets its error reworded to blame the first bytes.
 */
#include "predef/pdfile.h"

#include "core/fileerror.h"
#include "core/filereader.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace glintmark {

namespace {

PdRead refuse(std::string why)
{
    PdRead read;
    read.error = std::move(why);
    return read;
}

} // namespace

PdRead read_pd_file(const std::filesystem::path &path)
{
    try {
        const FileStart file = read_file_start(path, kPdReadLimit);
        if (file.error != 0)
            return refuse(file_error_text(file.error, FileAct::ReadCharacter));
        if (file.irregular != 0)
            return refuse("not a regular file");

        PdRead read = parse_pd(file.bytes);
        // The read filled the cap and the file is larger still; a file exactly the cap's size is
        // not truncated.
        const bool truncated = file.bytes.size() == kPdReadLimit && file.size > kPdReadLimit;
        // A refused code is a fault of the bytes read, whatever follows them.
        if (!read.predef && truncated && read.line == 0) {
            read.error = "its first " + std::to_string(kPdReadLimit) + " bytes do not hold "
                         + std::to_string(kPredefValues) + " values (" + read.error + ")";
        }
        return read;
    } catch (const std::bad_alloc &) {
        return refuse("out of memory");
    }
}

} // namespace glintmark
