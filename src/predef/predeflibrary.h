#pragma once

#include "core/atomicfile.h"
#include "core/filereader.h"
#include "predef/gridview.h"
#include "predef/predef.h"
#include "predef/predefsearch.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glintmark {

// At most this many characters are listed.
constexpr int kPredefEntries = 101;

// One character of the list and the file it came from, which it saves back
// to: "A.PD" is listed as "A" and stays "A.PD".
struct PredefEntry {
    Predef predef;
    std::string file_name;
    // The folder the file is in, with a trailing separator; empty for the
    // library's own folder.
    std::filesystem::path folder;
    bool operator==(const PredefEntry &) const = default;
};

// A file of the predefs folder that was not loaded, and why.
struct SkippedFile {
    std::string file_name;
    std::string reason;
    int line = 0; // the line the reason is about, when it does not say
    bool operator==(const SkippedFile &) const = default;
};

// At most this many skipped files are named; the rest are counted.
constexpr std::size_t kSkippedNamed = 1000;

struct LoadReport {
    std::vector<SkippedFile> skipped; // the first kSkippedNamed, in list order
    std::size_t skipped_count = 0;    // all of them
    // A predefs folder that exists but could not be read: its path and why.
    std::string folder;
    std::string folder_error;
    // The folder that was looked in and has no predefs folder; empty when
    // there is one.
    std::string missing_in;
};

// The predefined characters: the entries in list order, the folder they
// live in, the selected entry and its preview.
class PredefLibrary {
public:
    PredefLibrary() = default;
    // Tests hand in a probe that answers as a user who is not root would.
    explicit PredefLibrary(ReadAccessProbe probe) : probe_(std::move(probe)) {}

    // Loads every sound character of `working_dir`/predefs, sorted by file
    // name (case-insensitive, then byte order). Names are listed and sorted
    // without reading; files are read only until 101 characters are sound,
    // the rest are skipped unread. Only regular files are read, each only up
    // to a few KiB. The writer's temporary files are passed over. A missing
    // folder gives an empty list and no word; an unreadable one is reported.
    // Nothing is selected afterwards. Loading never throws.
    LoadReport load(const std::filesystem::path &working_dir);
    // The same for a folder of characters of any name.
    LoadReport loadFolder(const std::filesystem::path &folder);
    // Every folder of the search, each loaded as above, into one list in
    // name order: a character hides those of the same name in later
    // folders, and the list holds at most kPredefEntries in all. Saves go to
    // the search's save folder; the other folders are only read. Skipped
    // files are named with their folder when there are several.
    LoadReport load(const PredefSearch &search);

    // The folder of entry `index`, with a trailing separator.
    const std::filesystem::path &folderOf(int index) const;
    // Whether entry `index` lives in another folder than the one saves go
    // to: a save of it writes a new file in folder().
    bool isElsewhere(int index) const;
    // Whether the entries come from more than one folder.
    bool hasSeveralFolders() const;

    // The folder saves go to, with a trailing separator; empty before the
    // first load.
    const std::filesystem::path &folder() const { return folder_; }
    int size() const { return static_cast<int>(entries_.size()); }
    bool isFull() const { return size() >= kPredefEntries; }
    bool hasEntry(int index) const { return index >= 0 && index < size(); }
    const PredefEntry &entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    // The names as the list shows them.
    std::vector<std::string> names() const;
    // The characters as values, in the list's order: what Big Text and
    // `glintmark text` lay words out with.
    std::vector<Predef> predefs() const;

    // Selects entry `index` and shows it in the preview; an index outside
    // the list changes nothing.
    void select(int index);
    // The selected entry's index, -1 for none.
    int selectedIndex() const { return selected_; }
    std::optional<Predef> selected() const;
    const GridView &preview() const { return preview_; }

    // The entry a save under `name` changes: the edited entry (`editing`)
    // when the name is its own, else the last entry of that name; -1 for a
    // new entry.
    int saveTarget(const std::string &name, std::optional<int> editing) const;
    // The file such a save writes: the changed entry's own file, else
    // `name`.pd.
    std::string saveFile(const std::string &name, std::optional<int> editing) const;
    // Whether the folder holds an entry of exactly this file name now.
    bool fileExists(const std::string &file_name) const;

    // Writes `drawing` (its name is the character's) to saveFile(...),
    // creating the folder if needed, then the changed entry takes it, or it
    // is appended. A full list refuses a new name before anything is
    // written; a failed write changes nothing. The preview shows what is
    // stored.
    FileResult save(const Predef &drawing, std::optional<int> editing,
                    FileWriter &writer = default_file_writer());

    // Puts an entry at the end of the list, as loading does; false when the
    // list is full.
    bool append(PredefEntry entry);

private:
    std::filesystem::path folder_;
    std::vector<PredefEntry> entries_;
    int selected_ = -1;
    GridView preview_{{}, "0", "0"};
    // Asked before the folder is listed.
    ReadAccessProbe probe_ = kernel_read_access;
};

// The message counting the skipped files ("3 files in predefs were
// skipped."), or empty when nothing was skipped.
std::string skipped_files_message(const LoadReport &report);
// One line per named skipped file ("b.pd: width 12 is outside 0 to 10",
// "Q.pd, line 1: code 10 would end the console line"), then "and N more"
// for those not named.
std::string skipped_files_details(const LoadReport &report);
// Where entry `index` comes from, as its tooltip in the list says it:
// "A.pd in /usr/share/glintmark/predefs (only read: a save goes to
// /home/ann/.local/share/glintmark/predefs)".
std::string predef_origin(const PredefLibrary &library, int index);
// Which folder could not be read and why, or empty.
std::string folder_error_message(const LoadReport &report);
// What the empty list says: where it looked when there is no predefs
// folder ("No predefs folder in /path: "New" makes one."), else that there
// are no characters yet.
std::string empty_list_hint(const LoadReport &report);

} // namespace glintmark
