#pragma once

// Helpers shared by the tests: a scratch working directory, file helpers,
// file writers that fail on purpose, access probes that answer as an
// ordinary user, and small slot builders.

#include "core/atomicfile.h"
#include "core/brush.h"
#include "core/filereader.h"
#include "core/state.h"
#include "predef/pdformat.h"
#include "predef/predeflibrary.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

namespace glintmark::testing {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary folder, removed with
// everything in it at the end of the test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "glintmark-predef-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// The brush a palette pick of letters glyph k (or special glyph k) gives.
inline Brush letter_brush(int k)
{
    return GlyphBrush{static_cast<Code>(make_glyph_codes()[kSpecialCount + k]), Picture::letter(k)};
}
inline Brush special_brush(int k)
{
    return GlyphBrush{static_cast<Code>(make_glyph_codes()[k]), Picture::smallSpecial(k)};
}

inline void write_file(const fs::path &path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A blank character: 40 spaces, 0 x 0, no name.
inline Predef blank_predef() { return Predef{}; }

// A character with the given codes at the given cells and the given extent,
// no name.
inline Predef make_predef(std::initializer_list<std::pair<int, int>> cells, int width, int height)
{
    Predef predef;
    for (const auto &[k, code] : cells)
        predef.codes[static_cast<std::size_t>(k)] = static_cast<Code>(code);
    predef.width = width;
    predef.height = height;
    return predef;
}

// The same character under a name.
inline Predef named(const std::string &name, Predef predef)
{
    predef.name = name;
    return predef;
}

// Puts an entry at the end of the list from `name`.pd, as loading does.
inline void add_entry(PredefLibrary &library, const std::string &name, const Predef &predef)
{
    ASSERT_TRUE(library.append({named(name, predef), name + ".pd", {}}));
}

// A writer that refuses every write and counts the attempts.
class FailingWriter final : public FileWriter {
public:
    FileResult write(const fs::path &path, std::string_view) override
    {
        ++calls;
        last_path = path;
        return FileResult::failure("The disk is full.");
    }
    int calls = 0;
    fs::path last_path;
};

// The real writer, counting how often it is asked to write.
class CountingWriter final : public FileWriter {
public:
    FileResult write(const fs::path &path, std::string_view bytes) override
    {
        ++calls;
        return real.write(path, bytes);
    }
    int calls = 0;
    AtomicFileWriter real;
};

// Answers whether an ordinary user who owns the file may write it, from its
// mode bits alone. The tests run as root in CI, and root may write a 0444
// file: this probe lets them see the check a user meets.
inline int owner_write_access(const fs::path &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    return (info.st_mode & S_IWUSR) != 0 ? 0 : EACCES;
}

// The same for reading a file or listing a folder.
inline int owner_read_access(const fs::path &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    return (info.st_mode & S_IRUSR) != 0 ? 0 : EACCES;
}

// For one scope the process acts as an ordinary user (nobody) when it runs
// as root, so the kernel answers for it as for anyone else; a process that
// is no root already is left as it is.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;
    AsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        if (!switched_)
            restore();
    }
    ~AsOrdinaryUser()
    {
        if (switched_)
            restore();
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

    // Whether the kernel now sees an ordinary user.
    bool isOrdinary() const { return ::geteuid() != 0; }

private:
    static void restore()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            std::abort(); // the rest of the run would not be what it claims
    }
    bool switched_ = false;
};

// The names in a folder, sorted.
inline std::vector<std::string> names_in(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace glintmark::testing
