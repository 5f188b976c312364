/*
 * Maps an errno, and the file act it interrupted, to the message shown to the user.
 * file_error_text looks the pair up in a fixed table and takes the first match. Otherwise it falls
 * back to the system's strerror text. ReadScript and ReadCharacter wrap that text in their own
 * phrasing, while Write and ListFolder show it bare.
 */
#include "core/fileerror.h"

#include <cerrno>
#include <cstring>

namespace glintmark {

namespace {

struct Wording {
    FileAct act;
    int err;
    const char *text;
};

// Entries match on both the act and the errno, so one errno can read differently per act. For
// example, ENOENT reads "The folder does not exist." when writing, but "it is gone" for a
// character file.
constexpr Wording kWordings[] = {
    {FileAct::Write, ENOENT, "The folder does not exist."},
    {FileAct::Write, ENOTDIR, "The folder does not exist."},
    {FileAct::Write, EACCES, "Permission denied: the folder or file is not writable."},
    {FileAct::Write, EPERM, "Permission denied: the folder or file is not writable."},
    {FileAct::Write, EROFS, "The file system is read-only."},
    {FileAct::Write, EISDIR, "A folder of that name is in the way."},
    {FileAct::Write, ENOSPC, "The disk is full."},
    {FileAct::Write, EDQUOT, "The disk is full."},
    {FileAct::Write, ENAMETOOLONG, "The file name is too long."},

    {FileAct::ReadScript, ENOENT, "The file does not exist."},
    {FileAct::ReadScript, ENOTDIR, "The file does not exist."},
    {FileAct::ReadScript, EACCES, "The file cannot be read: permission denied."},
    {FileAct::ReadScript, EPERM, "The file cannot be read: permission denied."},
    {FileAct::ReadScript, ELOOP, "The file is a loop of links."},
    {FileAct::ReadScript, ENAMETOOLONG, "The file name is too long."},

    {FileAct::ReadCharacter, EACCES, "it may not be read (permission denied)"},
    {FileAct::ReadCharacter, EPERM, "it may not be read (permission denied)"},
    {FileAct::ReadCharacter, ENOENT, "it is gone"},

    {FileAct::ListFolder, EACCES, "permission denied"},
    {FileAct::ListFolder, EPERM, "permission denied"},
    {FileAct::ListFolder, ENAMETOOLONG, "the path is too long"},
    {FileAct::ListFolder, ENOTDIR, "it is not a folder"},
    {FileAct::ListFolder, ELOOP, "it is a link that leads round in a circle"},
};

} // namespace

std::string file_error_text(int err, FileAct act)
{
    for (const Wording &w : kWordings) {
        if (w.act == act && w.err == err)
            return w.text;
    }
    // Copied into a string at once, since the buffer strerror returns may be reused by a later
    // call.
    const std::string system = std::strerror(err);
    switch (act) {
    case FileAct::Write:
    case FileAct::ListFolder:
        return system;
    case FileAct::ReadScript:
        return "The file cannot be read: " + system + ".";
    case FileAct::ReadCharacter:
        return "it cannot be read: " + system;
    }
    // Reached only with a FileAct value that none of the enumerators in the switch names.
    return system;
}

} // namespace glintmark
