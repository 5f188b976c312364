#include "predef/predefstore.h"

#include "predef/pdfile.h"
#include "predef/pdformat.h"
#include "predef/predeflist.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace glintmark {

namespace fs = std::filesystem;

namespace {

unsigned char fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// File names sort case-insensitively (ASCII letters only), ties by byte order,
// so the list comes out the same on every file system.
bool name_before(const std::string &a, const std::string &b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// The file name without its last three characters: "big_A.pd" names the
// character "big_A". Characters, not bytes, so a UTF-8 name is never cut
// inside a letter. Nothing when the name has no character before them.
std::optional<std::string> entry_name(const std::string &file_name)
{
    std::size_t end = file_name.size();
    for (int dropped = 0; dropped < 3; ++dropped) {
        if (end == 0)
            return std::nullopt;
        --end;
        // Step back over UTF-8 continuation bytes to the start of the character.
        while (end > 0 && (static_cast<unsigned char>(file_name[end]) & 0xC0) == 0x80)
            --end;
    }
    if (end == 0)
        return std::nullopt;
    return file_name.substr(0, end);
}

bool valid_slot(int slot) { return slot >= 0 && slot < kPredefSlots; }

std::string list_full_reason()
{
    return "The list of predefined characters is full: it holds " + std::to_string(kPredefEntries)
           + " characters.";
}

// Makes the predefs folder if it is missing.
FileResult make_folder(const fs::path &folderWithSeparator)
{
    const fs::path folder =
        folderWithSeparator.has_filename() ? folderWithSeparator : folderWithSeparator.parent_path();
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status))
        return FileResult::success();
    if (fs::exists(status))
        return FileResult::failure("A file named " + folder.filename().string() + " is in the way of the folder.");
    fs::create_directories(folder, ec);
    if (ec)
        return FileResult::failure("The folder could not be made: " + ec.message() + ".");
    return FileResult::success();
}

} // namespace

LoadReport predef_load(State &state, const fs::path &working_dir)
{
    LoadReport report;
    state.predefs_folder = working_dir / "predefs" / "";
    state.predef_list.clear();
    state.selected = -1;

    try {
        struct Found {
            std::string file_name;
            bool regular = false;
        };
        std::vector<Found> found;
        std::error_code ec;
        fs::directory_iterator it(state.predefs_folder, ec);
        // A missing or unreadable folder leaves the list empty.
        for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
            std::error_code statusError;
            // Links are followed: a link to a file is that file.
            const fs::file_status status = it->status(statusError);
            if (fs::is_directory(status))
                continue;
            found.push_back({it->path().filename().string(), fs::is_regular_file(status)});
        }
        std::sort(found.begin(), found.end(),
                  [](const Found &a, const Found &b) { return name_before(a.file_name, b.file_name); });

        for (const Found &file : found) {
            const auto name = entry_name(file.file_name);
            if (!name) {
                report.skipped.push_back({file.file_name, "the name is too short: a character's name comes "
                                                          "before the last three characters of its file name"});
                continue;
            }
            if (!file.regular) {
                report.skipped.push_back({file.file_name, "not a regular file"});
                continue;
            }
            const PdRead read = read_pd_file(state.predefs_folder / file.file_name);
            if (!read.slot) {
                report.skipped.push_back({file.file_name, read.error});
                continue;
            }
            const int slot = static_cast<int>(state.predef_list.size());
            if (slot >= kPredefEntries) {
                report.skipped.push_back({file.file_name, "the list is full"});
                continue;
            }
            state.predef_store[slot] = *read.slot;
            state.predef_list.push_back(*name);
        }
    } catch (...) {
        // Out of memory while listing: keep what was loaded in step, entry i
        // and slot i still match.
    }
    return report;
}

std::string skipped_files_message(const LoadReport &report)
{
    if (report.skipped.empty())
        return {};
    std::string text = "These predefined characters were not loaded:";
    for (const SkippedFile &file : report.skipped)
        text += "\n" + file.file_name + ": " + file.reason;
    return text;
}

void predef_reset(State &state, int slot)
{
    if (!valid_slot(slot))
        return;
    PredefSlot &values = state.predef_store[slot];
    std::fill(values.begin(), values.begin() + kPredefCells, kBlankCode);
    values[kPredefWidthValue] = 0;
    values[kPredefHeightValue] = 0;
}

bool predef_file_exists(const State &state, const std::string &file_name)
{
    if (state.predefs_folder.empty() || file_name.empty())
        return false;
    std::error_code ec;
    // Any entry counts, a folder or a dangling link too: the write would meet it.
    if (!fs::exists(fs::symlink_status(state.predefs_folder / file_name, ec)))
        return false;
    // On a file system that ignores letter case the entry found may be
    // another case of the name; only an exact match counts.
    fs::directory_iterator it(state.predefs_folder, ec);
    if (ec)
        return true;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string() == file_name)
            return true;
    }
    return static_cast<bool>(ec); // a listing that broke off cannot rule it out
}

fs::path predef_path(const State &state, const std::string &name)
{
    return state.predefs_folder / (name + ".pd");
}

FileResult predef_write(State &state, const std::string &name, FileWriter &writer)
{
    if (state.predefs_folder.empty())
        return FileResult::failure("The folder of predefined characters is not known.");
    if (!valid_slot(state.work_slot))
        return FileResult::failure("The editor holds no character.");

    const int count = static_cast<int>(state.predef_list.size());
    // The entry that takes the drawing: the edited one under its own name,
    // else the last one of that name, else a new one at the end.
    int target = -1;
    if (state.editing_existing && state.edit_slot >= 0 && state.edit_slot < count
        && state.predef_list[state.edit_slot] == name) {
        target = state.edit_slot;
    } else {
        for (int i = count - 1; i >= 0; --i) {
            if (state.predef_list[i] == name) {
                target = i;
                break;
            }
        }
    }
    const bool append = target < 0;
    if (append) {
        // Refused before anything is written, so file and list never disagree.
        if (count >= kPredefEntries)
            return FileResult::failure(list_full_reason());
        target = count;
    }

    const FileResult folder = make_folder(state.predefs_folder);
    if (!folder)
        return folder;
    const PredefSlot values = state.predef_store[state.work_slot];
    const FileResult written = writer.write(predef_path(state, name), pd_bytes(values));
    if (!written)
        return written;

    state.predef_store[target] = values;
    if (append)
        state.predef_list.push_back(name);
    if (target == state.work_slot) {
        // The first save of a new character lands in the slot the editor
        // draws in. The editor moves on to the next slot (there is always one
        // more than entries), so that further drawing changes the entry only
        // when it is saved again.
        state.predef_store[target + 1] = values;
        state.work_slot = target + 1;
    }
    // The preview always shows what is stored.
    if (state.selected >= 0 && state.selected < static_cast<int>(state.predef_list.size())) {
        preview_clear(state);
        preview_render(state);
    }
    return FileResult::success();
}

} // namespace glintmark
