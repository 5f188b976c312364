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

bool is_blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A no-break space (U+00A0) looks like a blank too.
bool starts_blank(std::string_view name)
{
    return is_blank(static_cast<unsigned char>(name.front())) || name.substr(0, 2) == "\xC2\xA0";
}
bool ends_blank(std::string_view name)
{
    return is_blank(static_cast<unsigned char>(name.back()))
           || (name.size() >= 2 && name.substr(name.size() - 2) == "\xC2\xA0");
}
bool only_blanks(std::string_view name)
{
    while (!name.empty()) {
        if (is_blank(static_cast<unsigned char>(name.front())))
            name.remove_prefix(1);
        else if (name.substr(0, 2) == "\xC2\xA0")
            name.remove_prefix(2);
        else
            return false;
    }
    return true;
}

SaveStep write_step(State &state, const std::string &name, FileWriter &writer)
{
    const std::string file = predef_save_file(state, name);
    const FileResult written = predef_write(state, name, writer);
    if (!written)
        return step(SaveStep::Kind::Failed,
                    (state.predefs_folder / file).string() + " could not be saved.\n" + written.error);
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
    // "A " would save a second "A" that looks the same in the list.
    if (only_blanks(name))
        return step(SaveStep::Kind::Refused, "A predefined character's name cannot be only blanks"
                                             " \xE2\x80\x94 choose another name.");
    if (starts_blank(name) || ends_blank(name))
        return step(SaveStep::Kind::Refused, "A predefined character's name cannot begin or end with a blank"
                                             " \xE2\x80\x94 remove the blanks or choose another name.");
    if (predef_file_exists(state, predef_save_file(state, name))) {
        std::string note = fill_compare_view(state);
        state.confirming = true;
        return step(SaveStep::Kind::Asking, std::move(note));
    }
    return write_step(state, name, writer);
}

std::string fill_compare_view(State &state)
{
    // Only pictures are copied: every cell keeps the border and the size it
    // was loaded with.
    state.compare.fill(blank_cell());
    for (int k = 0; k < kPredefCells; ++k)
        state.compare[kNew + k].picture = state.editor.cells[k].picture;

    const std::string &name = state.file_name;
    // The entry the save would replace comes up in the list; a file saved
    // under a new name while editing, or put there from outside, has none,
    // and the list's selection stays where it is.
    const int entry = predef_save_entry(state, name);
    if (entry >= 0)
        predef_select(state, entry);

    // "Original" shows the file as it is on disk now, whatever was loaded: a
    // file that cannot be read leaves the frame blank.
    const std::string file = predef_save_file(state, name);
    const PdRead read = read_pd_file(state.predefs_folder / file);
    if (read.slot) {
        for (int k = 0; k < kPredefCells; ++k) {
            const CodePicture drawn = picture_for_code((*read.slot)[k]);
            if (drawn.kind == CodePicture::Kind::Glyph)
                state.compare[kOriginal + k].picture = drawn.picture;
        }
    }
    if (entry < 0)
        return {};
    if (!read.slot)
        return file + " cannot be read now (" + read.error + "); it may have been changed since it was loaded.";
    if (*read.slot != state.predef_store[entry])
        return file + " has changed on disk since it was loaded; \"Original\" shows it as it is now.";
    return {};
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
