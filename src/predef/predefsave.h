#pragma once

#include "core/atomicfile.h"
#include "predef/predefworkspace.h"

#include <string>

namespace glintmark {

// The outcome of one step of saving a predefined character, with the text of
// the message box the user sees (empty while the confirmation window asks).
struct SaveStep {
    enum class Kind { Refused, Asking, Saved, Aborted, Failed };
    Kind kind = Kind::Refused;
    std::string message; // while Asking: a note for the question, or empty
};

// "Save" in the editor: refuses an empty or unsafe name and one with
// leading or trailing blanks, asks before
// replacing an existing file (filling the confirmation view), or writes.
SaveStep save_predef(PredefWorkspace &predefs, FileWriter &writer = default_file_writer());

// Fills the confirmation window: "New" shows the editor's drawing,
// "Original" the file the save would replace, read now. Returns a note when
// that file is no longer what was loaded (changed by another program or
// instance, or unreadable), else empty.
std::string fill_compare_view(PredefWorkspace &predefs);

// "Yes": writes and ends the question.
SaveStep confirm_overwrite(PredefWorkspace &predefs, FileWriter &writer = default_file_writer());
// "No", or the window closed some other way: nothing is written.
SaveStep abort_overwrite(PredefWorkspace &predefs);

} // namespace glintmark
