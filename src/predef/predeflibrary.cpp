#include "predef/predeflibrary.h"

#include "core/atomicfile.h"
#include "core/fileerror.h"
#include "core/consolecode.h"
#include "predef/pdfile.h"
#include "predef/pdformat.h"
#include "predef/predeflist.h"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <new>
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

// File names sort case-insensitively (ASCII letters only), a shorter name
// first, ties by byte order, so the list comes out the same on every file
// system.
bool name_before(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b; // byte order: char_traits<char> compares as unsigned char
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

namespace {

enum class FileKind { Regular, Folder, Other };

struct Dir {
    DIR *dir = nullptr;
    ~Dir()
    {
        if (dir)
            ::closedir(dir);
    }
};

// Calls `found` with the name and kind of every entry of `folder` but "."
// and "..". The kind comes with the listing; only a link, or a file system
// that does not give kinds, costs a look (links are followed: a link to a
// file is that file). Returns 0, or the errno that stopped the listing.
template <typename Found>
int list_folder(const fs::path &folder, Found found)
{
    Dir listing;
    listing.dir = ::opendir(folder.c_str());
    if (!listing.dir)
        return errno;
    const int fd = ::dirfd(listing.dir);
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(listing.dir);
        if (!entry)
            return errno;
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        FileKind kind = FileKind::Other;
        if (entry->d_type == DT_REG) {
            kind = FileKind::Regular;
        } else if (entry->d_type == DT_DIR) {
            kind = FileKind::Folder;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(fd, entry->d_name, &info, 0) == 0)
                kind = S_ISREG(info.st_mode) ? FileKind::Regular : S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
        }
        found(name, kind);
    }
}

// Where a drawing holds a code the console would misread, as a sentence;
// empty when it holds none.
std::string code_problem(const BlockCodes &codes)
{
    for (int k = 0; k < kBlockCells; ++k) {
        const std::string refusal = console_code_refusal(codes[k]);
        if (!refusal.empty())
            return "Row " + std::to_string(k / kBlockColumns + 1) + ", column " + std::to_string(k % kBlockColumns + 1)
                   + ": " + refusal + ".";
    }
    return {};
}

// Counts a skipped file; only the first kSkippedNamed are kept by name.
void skip(LoadReport &report, std::string &file_name, std::string_view reason, int line = 0)
{
    ++report.skipped_count;
    if (report.skipped.size() < kSkippedNamed)
        report.skipped.push_back({std::move(file_name), std::string(reason), line});
}

} // namespace

LoadReport PredefLibrary::load(const fs::path &working_dir)
{
    return loadFolder(working_dir / "predefs");
}

LoadReport PredefLibrary::loadFolder(const fs::path &folder)
{
    LoadReport report;
    folder_ = folder / "";
    entries_.clear();
    selected_ = -1;

    try {
        // The names live one after another in one buffer; a found file is
        // its place there, so a folder of 100,000 files costs few moves.
        struct Found {
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            bool regular = false;
        };
        std::string names;
        std::vector<Found> found;
        // Only names and kinds are listed here, nothing is opened: files
        // past a full list are never read. A folder the probe says may not
        // be read is not listed; a missing one is left to the listing.
        int err = probe_(folder_);
        if (err == 0 || err == ENOENT) {
            err = list_folder(folder_, [&](std::string_view name, FileKind kind) {
                // The writer's temporary files, of a save in progress or one
                // that broke off, are not characters.
                if (kind == FileKind::Folder || is_temporary_file_name(name))
                    return;
                found.push_back({static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(name.size()),
                                 kind == FileKind::Regular});
                names += name;
            });
        }
        const auto name_of = [&names](const Found &f) { return std::string_view(names).substr(f.offset, f.length); };
        // A missing folder is no fault: the first save makes it.
        if (err == ENOENT)
            report.missing_in = folder.parent_path().string();
        if (err != 0 && err != ENOENT) {
            report.folder = folder_.parent_path().string();
            report.folder_error = file_error_text(err, FileAct::ListFolder);
        }
        // Files are taken in list order (name_before) from a heap, so that a huge folder is not sorted in full: past a full
        // list and the named skipped files the rest is only counted.
        const auto after = [&name_of](const Found &a, const Found &b) {
            return name_before(name_of(b), name_of(a));
        };
        std::make_heap(found.begin(), found.end(), after);
        while (!found.empty()) {
            if (isFull() && report.skipped.size() >= kSkippedNamed) {
                report.skipped_count += found.size();
                break;
            }
            std::pop_heap(found.begin(), found.end(), after);
            const Found listed = found.back();
            found.pop_back();
            std::string file_name(name_of(listed));

            const auto name = entry_name(file_name);
            if (!name) {
                skip(report, file_name, "the name is too short: a character's name comes "
                                             "before the last three characters of its file name");
                continue;
            }
            if (!listed.regular) {
                skip(report, file_name, "not a regular file");
                continue;
            }
            if (isFull()) {
                skip(report, file_name, "not read: the list is full");
                continue;
            }
            PdRead read = read_pd_file(folder_ / file_name);
            if (!read.predef) {
                skip(report, file_name, read.error, read.line);
                continue;
            }
            read.predef->name = *name;
            entries_.push_back({std::move(*read.predef), std::move(file_name), {}});
        }
    } catch (const std::bad_alloc &) {
        // Out of memory while listing: the entries read so far stay.
    }
    return report;
}

LoadReport PredefLibrary::load(const PredefSearch &search)
{
    LoadReport report;
    std::vector<PredefEntry> found;
    const bool several = search.folders.size() > 1;
    for (const fs::path &folder : search.folders) {
        PredefLibrary one(probe_);
        LoadReport read = one.loadFolder(folder);
        for (SkippedFile &file : read.skipped) {
            if (several)
                file.file_name = (one.folder() / file.file_name).string();
            if (report.skipped.size() < kSkippedNamed)
                report.skipped.push_back(std::move(file));
        }
        report.skipped_count += read.skipped_count;
        if (report.folder_error.empty() && !read.folder_error.empty()) {
            report.folder = read.folder;
            report.folder_error = read.folder_error;
        }
        for (PredefEntry &entry : one.entries_) {
            // The first folder's character of a name hides the others.
            const bool hidden = std::any_of(found.begin(), found.end(), [&entry](const PredefEntry &earlier) {
                return earlier.predef.name == entry.predef.name;
            });
            if (hidden)
                continue;
            entry.folder = one.folder();
            found.push_back(std::move(entry));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const PredefEntry &a, const PredefEntry &b) {
        return name_before(a.file_name, b.file_name);
    });
    // Past a full list, in list order.
    for (std::size_t i = kPredefEntries; i < found.size(); ++i) {
        std::string file_name = (found[i].folder / found[i].file_name).string();
        skip(report, file_name, "not listed: the list is full");
    }
    if (found.size() > static_cast<std::size_t>(kPredefEntries))
        found.resize(kPredefEntries);
    folder_ = search.save_folder / "";
    entries_ = std::move(found);
    // Entries of the save folder are its own.
    for (PredefEntry &entry : entries_) {
        if (entry.folder == folder_)
            entry.folder.clear();
    }
    selected_ = -1;
    if (search.folders.empty())
        report.missing_in = search.save_folder.parent_path().string();
    return report;
}

const fs::path &PredefLibrary::folderOf(int index) const
{
    const fs::path &folder = entry(index).folder;
    return folder.empty() ? folder_ : folder;
}

bool PredefLibrary::isElsewhere(int index) const
{
    return hasEntry(index) && !entry(index).folder.empty();
}

bool PredefLibrary::hasSeveralFolders() const
{
    for (int i = 1; i < size(); ++i) {
        if (folderOf(i) != folderOf(0))
            return true;
    }
    return false;
}

std::vector<std::string> PredefLibrary::names() const
{
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const PredefEntry &entry : entries_)
        names.push_back(entry.predef.name);
    return names;
}

std::vector<Predef> PredefLibrary::predefs() const
{
    std::vector<Predef> predefs;
    predefs.reserve(entries_.size());
    for (const PredefEntry &entry : entries_)
        predefs.push_back(entry.predef);
    return predefs;
}

void PredefLibrary::select(int index)
{
    if (!hasEntry(index))
        return;
    selected_ = index;
    preview_ = preview_of(entry(index).predef);
}

std::optional<Predef> PredefLibrary::selected() const
{
    if (!hasEntry(selected_))
        return std::nullopt;
    return entry(selected_).predef;
}

bool PredefLibrary::fileExists(const std::string &file_name) const
{
    if (folder_.empty() || file_name.empty())
        return false;
    std::error_code ec;
    // Any entry counts, a folder or a dangling link too: the write would meet it.
    if (!fs::exists(fs::symlink_status(folder_ / file_name, ec)))
        return false;
    // On a file system that ignores letter case the entry found may be
    // another case of the name; only an exact match counts.
    fs::directory_iterator it(folder_, ec);
    if (ec)
        return true;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string() == file_name)
            return true;
    }
    return static_cast<bool>(ec); // a listing that broke off cannot rule it out
}

int PredefLibrary::saveTarget(const std::string &name, std::optional<int> editing) const
{
    if (editing && hasEntry(*editing) && entry(*editing).predef.name == name)
        return *editing;
    for (int i = size() - 1; i >= 0; --i) {
        if (entry(i).predef.name == name)
            return i;
    }
    return -1;
}

std::string PredefLibrary::saveFile(const std::string &name, std::optional<int> editing) const
{
    const int target = saveTarget(name, editing);
    return target >= 0 ? entry(target).file_name : name + ".pd";
}

bool PredefLibrary::append(PredefEntry added)
{
    if (isFull())
        return false;
    entries_.push_back(std::move(added));
    return true;
}

FileResult PredefLibrary::save(const Predef &drawing, std::optional<int> editing, FileWriter &writer)
{
    if (folder_.empty())
        return FileResult::failure("The folder of predefined characters is not known.");
    // The entry that takes the drawing: the edited one under its own name,
    // else the last one of that name, else a new one at the end.
    const int target = saveTarget(drawing.name, editing);
    // Refused before anything is written, so file and list never disagree.
    if (target < 0 && isFull())
        return FileResult::failure(list_full_reason());
    // A file that loading would refuse is never written.
    if (const std::string problem = code_problem(drawing.codes); !problem.empty())
        return FileResult::failure(problem);
    const std::string file = saveFile(drawing.name, editing);

    const FileResult folder = make_folder(folder_);
    if (!folder)
        return folder;
    const FileResult written = writer.write(folder_ / file, pd_bytes(drawing));
    if (!written)
        return written;

    if (target >= 0) {
        PredefEntry &changed = entries_[static_cast<std::size_t>(target)];
        changed.predef = drawing;
        // A character from another folder now lives in the save folder.
        changed.folder.clear();
    } else
        entries_.push_back({drawing, file, {}});
    // The preview always shows what is stored.
    if (hasEntry(selected_))
        preview_ = preview_of(entry(selected_).predef);
    return FileResult::success();
}

std::string skipped_files_message(const LoadReport &report)
{
    if (report.skipped_count == 0)
        return {};
    if (report.skipped_count == 1)
        return "1 file in predefs was skipped.";
    return std::to_string(report.skipped_count) + " files in predefs were skipped.";
}

std::string skipped_files_details(const LoadReport &report)
{
    std::string text;
    for (const SkippedFile &file : report.skipped) {
        if (!text.empty())
            text += '\n';
        text += file.file_name;
        if (file.line > 0)
            text += ", line " + std::to_string(file.line);
        text += ": " + file.reason;
    }
    if (report.skipped_count > report.skipped.size())
        text += "\nand " + std::to_string(report.skipped_count - report.skipped.size()) + " more";
    return text;
}

std::string empty_list_hint(const LoadReport &report)
{
    if (!report.missing_in.empty())
        return "No predefs folder in " + report.missing_in + ": \"New\" makes one.";
    return "No characters yet: \"New\" makes one.";
}

std::string predef_origin(const PredefLibrary &library, int index)
{
    if (!library.hasEntry(index))
        return {};
    std::string origin = library.entry(index).file_name + " in " + library.folderOf(index).parent_path().string();
    if (library.isElsewhere(index))
        origin += " (only read: a save goes to " + library.folder().parent_path().string() + ")";
    return origin;
}

std::string folder_error_message(const LoadReport &report)
{
    if (report.folder_error.empty())
        return {};
    return "The folder " + report.folder + " could not be read: " + report.folder_error + ".";
}

} // namespace glintmark
