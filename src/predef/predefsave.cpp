#include "predef/predefsave.h"

#include "predef/pdfile.h"
#include "predef/predeflist.h"
#include "predef/predeflibrary.h"

namespace glintmark {

namespace {

constexpr int kOriginal = 0;
constexpr int kNew = kBlockCells;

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

SaveStep write_step(PredefWorkspace &predefs, FileWriter &writer)
{
    PredefLibrary &library = predefs.library;
    const std::string &name = predefs.draft.predef.name;
    const std::string file = library.saveFile(name, predefs.draft.edits);
    const FileResult written = library.save(predefs.draft.predef, predefs.draft.edits, writer);
    if (!written)
        return step(SaveStep::Kind::Failed,
                    (library.folder() / file).string() + " could not be saved.\n" + written.error);
    return step(SaveStep::Kind::Saved, name + " has been saved successfully.");
}

} // namespace

SaveStep save_predef(PredefWorkspace &predefs, FileWriter &writer)
{
    const std::string &name = predefs.draft.predef.name;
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
    if (predefs.library.fileExists(predefs.library.saveFile(name, predefs.draft.edits))) {
        std::string note = fill_compare_view(predefs);
        predefs.confirming = true;
        return step(SaveStep::Kind::Asking, std::move(note));
    }
    return write_step(predefs, writer);
}

std::string fill_compare_view(PredefWorkspace &predefs)
{
    PredefLibrary &library = predefs.library;
    const PredefDraft &draft = predefs.draft;
    // Only pictures are copied: every cell keeps the border and the size it
    // was loaded with.
    predefs.compare.fill(blank_cell());
    for (int k = 0; k < kBlockCells; ++k)
        predefs.compare[kNew + k].picture = draft.grid.cells[k].picture;

    const std::string &name = draft.predef.name;
    // The entry the save would replace comes up in the list; a file saved
    // under a new name while editing, or put there from outside, has none,
    // and the list's selection stays where it is.
    const int entry = library.saveTarget(name, draft.edits);
    if (entry >= 0)
        library.select(entry);

    // "Original" shows the file as it is on disk now, whatever was loaded: a
    // file that cannot be read leaves the frame blank.
    const std::string file = library.saveFile(name, draft.edits);
    const PdRead read = read_pd_file(library.folder() / file);
    if (read.predef) {
        for (int k = 0; k < kBlockCells; ++k)
            predefs.compare[kOriginal + k].picture = code_look(read.predef->codes[k]);
    }
    if (entry < 0)
        return {};
    if (!read.predef)
        return file + " cannot be read now (" + pd_refusal(read) + "); it may have been changed since it was loaded.";
    Predef loaded = library.entry(entry).predef;
    loaded.name.clear();
    if (*read.predef != loaded)
        return file + " has changed on disk since it was loaded; \"Original\" shows it as it is now.";
    return {};
}

SaveStep confirm_overwrite(PredefWorkspace &predefs, FileWriter &writer)
{
    // "Yes" answers a question; without one there is nothing to confirm.
    if (!predefs.confirming)
        return step(SaveStep::Kind::Refused, {});
    SaveStep result = write_step(predefs, writer);
    predefs.confirming = false;
    return result;
}

SaveStep abort_overwrite(PredefWorkspace &predefs)
{
    predefs.confirming = false;
    return step(SaveStep::Kind::Aborted, "File Save Aborted");
}

} // namespace glintmark
