#pragma once

// The words for what stopped a file operation, for every errno the program
// meets, kept together so each failure reads the same wherever it is shown.

#include <string>

namespace glintmark {

// What the program was doing with the file when the system said no.
enum class FileAct {
    // Writing a logo script, a character or a picture (a whole sentence).
    Write,
    // Opening a logo script (a whole sentence).
    ReadScript,
    // Reading a character file of the list (a clause after its name).
    ReadCharacter,
    // Listing the characters' folder (a clause after its name).
    ListFolder,
};

// The user's words for `err` (an errno) met while doing `act`; an errno
// without words of its own is told in the system's words.
std::string file_error_text(int err, FileAct act);

} // namespace glintmark
