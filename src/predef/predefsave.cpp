#include "predef/predefsave.h"

#include "predef/pdfile.h"
#include "predef/predeflist.h"
#include "predef/predefstore.h"

namespace glintmark {

namespace {

constexpr int kOriginal = 0;
constexpr int kNew = 40;

SaveStep step(SaveStep::Kind kind, std::string message) { return {kind, std::move(message)}; }

// A name becomes a file name in the predefs folder; it must not lead out of
// it nor be cut short by the file system.
bool safe_name(const std::string &name)
{
    if (name == "." || name == "..")
        return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

SaveStep write_step(State &state, const std::string &name, FileWriter &writer)
{
    const FileResult written = predef_write(state, name, writer);
    if (!written)
        return step(SaveStep::Kind::Failed,
                    predef_path(state, name).string() + " could not be saved.\n" + written.error);
    return step(SaveStep::Kind::Saved, name + " has been saved successfully.");
}

} // namespace

SaveStep save_predef(State &state, FileWriter &writer)
{
    const std::string name = state.file_name;
    if (name.empty())
        return step(SaveStep::Kind::Refused, "No File Name Entered!");
    if (!safe_name(name))
        return step(SaveStep::Kind::Refused, "A predefined character's name cannot hold / or \\ and cannot be . or .."
                                             " \xE2\x80\x94 choose another name.");
    if (predef_file_exists(state, name + ".pd")) {
        fill_compare_view(state);
        state.confirming = true;
        return step(SaveStep::Kind::Asking, {});
    }
    return write_step(state, name, writer);
}

void fill_compare_view(State &state)
{
    // Only pictures are copied: every cell keeps the border and the size it
    // was loaded with.
    state.compare.fill(blank_cell());
    for (int k = 0; k < kPredefCells; ++k)
        state.compare[kNew + k].picture = state.editor.cells[k].picture;

    const std::string &name = state.file_name;
    int found = -1;
    for (int i = 0; i < static_cast<int>(state.predef_list.size()); ++i) {
        if (state.predef_list[i] == name)
            found = i;
    }
    if (found >= 0) {
        predef_select(state, found);
        for (int k = 0; k < kPredefCells; ++k)
            state.compare[kOriginal + k].picture = state.preview.cells[k].picture;
        return;
    }
    // No entry bears the name (a file saved under a new name while editing,
    // or put there from outside): "Original" shows the file itself, and the
    // list's selection stays where it is. A file that cannot be read leaves
    // the frame blank.
    const PdRead read = read_pd_file(predef_path(state, name));
    if (!read.slot)
        return;
    for (int k = 0; k < kPredefCells; ++k) {
        const CodePicture drawn = picture_for_code((*read.slot)[k]);
        if (drawn.kind == CodePicture::Kind::Glyph)
            state.compare[kOriginal + k].picture = drawn.picture;
    }
}

SaveStep confirm_overwrite(State &state, FileWriter &writer)
{
    // "Yes" answers a question; without one there is nothing to confirm.
    if (!state.confirming)
        return step(SaveStep::Kind::Refused, {});
    SaveStep result = write_step(state, state.file_name, writer);
    state.confirming = false;
    return result;
}

SaveStep abort_overwrite(State &state)
{
    state.confirming = false;
    return step(SaveStep::Kind::Aborted, "File Save Aborted");
}

} // namespace glintmark
