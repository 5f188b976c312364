/*
 * Tests the reader that turns a logo script back into a command, a name choice and a field of
 * codes. read_script takes bytes and returns a ScriptRead: on success it holds the command, the
 * name choice, codes padded with blanks and the bytes read per row. On failure ok is false and the
 * error begins with the line of the first fault. read_script_file reads files, also refusing large
 * ones, folders, FIFOs, devices, missing and unreadable files, and it takes an access probe so
 * those checks answer the same under root.
 */
#include "core/consolecode.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"

#include "support.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace glintmark;
namespace fs = std::filesystem;

namespace {

// A field from up to four rows of text, each padded with blanks.
FieldCodes field(std::array<std::string, 4> rows)
{
    FieldCodes codes = blank_field_codes();
    // Characters past column 40 are dropped, and each char is cast straight to a code.
    for (int r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < rows[r].size() && c < 40; ++c)
            codes[cell_index(r, static_cast<int>(c))] = static_cast<Code>(rows[r][c]);
    return codes;
}

std::string full(char c) { return std::string(40, c); }

// One accepted input, with the command, the name choice and the four rows it must read to.
struct Accepted {
    const char *what;
    std::string bytes;
    Command command;
    NameChoice name;
    std::array<std::string, 4> rows;
};

} // namespace

TEST(ScriptReader, AcceptsWhatPeopleReallyHave)
{
    const std::string a = full('A');
    // Line ends may be CR LF, LF or mixed, and the last line may lack one. Empty lines may trail,
    // and fewer than four lines leave the rest blank. In the without-name cases, the CR after the
    // quote is not part of the row.
    const Accepted cases[] = {
        {"say with name, CR LF, empty last line",
         "say \"" + a + "\"\r\nsay \"" + a + "\"\r\nsay \"" + a + "\"\r\nsay \"" + a + "\"\r\n\r\n",
         Command::Say, NameChoice::WithName, {a, a, a, a}},
        {"say_team with name, LF, no empty last line",
         "say_team \"" + a + "\"\nsay_team \"B\"\nsay_team \"\"\nsay_team \"C\"",
         Command::SayTeam, NameChoice::WithName, {a, "B", "", "C"}},
        {"say without name, CR LF",
         "say \"\rHI\"\r\nsay \"\r" + a + "\"\r\n",
         Command::Say, NameChoice::WithoutName, {"HI", a, "", ""}},
        {"say_team without name, LF, empty last line",
         "say_team \"\rX\"\nsay_team \"\rY\"\nsay_team \"\rZ\"\n\n",
         Command::SayTeam, NameChoice::WithoutName, {"X", "Y", "Z", ""}},
        {"one short line, rest blank", "say \"HELLO\"\r\n", Command::Say, NameChoice::WithName,
         {"HELLO", "", "", ""}},
        {"mixed line ends", "say \"A\"\nsay \"B\"\r\nsay \"C\"", Command::Say, NameChoice::WithName,
         {"A", "B", "C", ""}},
        {"codes without a picture kept",
         std::string("say \"\x01\x7f\xa0\xff\"\r\n"), Command::Say, NameChoice::WithName,
         {"\x01\x7f\xa0\xff", "", "", ""}},
        {"several empty lines at the end", "say \"Q\"\r\n\r\n\r\n\n", Command::Say,
         NameChoice::WithName, {"Q", "", "", ""}},
    };
    for (const Accepted &c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptRead read = read_script(c.bytes);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.command, c.command);
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.codes, field(c.rows));
        EXPECT_TRUE(read.error.empty());
    }
}

TEST(ScriptReader, RowLengthsCountTheBytesRead)
{
    // The name-marking CR is not counted, so the row holding CR, A and B gives 2 and the row
    // holding only the CR gives 0. The two missing rows count 0.
    const ScriptRead read = read_script("say \"\rAB\"\nsay \"\r\"\n");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.row_lengths, (std::array<int, 4>{2, 0, 0, 0}));
}

TEST(ScriptReader, RefusesNamingTheLineAndTheReason)
{
    const std::string a = full('A');
    struct Refused {
        const char *what;
        std::string bytes;
        int line;
        const char *reason;
    };
    // Each case must fail at the given line, with the given words in its message. As the case
    // names state, a CR after the quote marks a file without name only when every row has one. A
    // single row of 40 bytes starting with CR reads as with name, and that CR is then refused as
    // code 13 in column 1.
    const Refused cases[] = {
        {"another command", "say \"A\"\r\necho \"B\"\r\n", 2, "\"echo\" is another command"},
        {"a command glued to the quote", "say\"A\"\r\n", 1, "is another command"},
        {"no command at all", " say \"A\"\r\n", 1, "does not start with say"},
        {"mixed commands", "say \"A\"\nsay_team \"B\"\n", 2, "uses say_team but line 1 uses say"},
        {"five lines", "say \"\"\nsay \"\"\nsay \"\"\nsay \"\"\nsay \"\"\n", 5, "at most 4 lines"},
        {"41 characters", "say \"" + a + "B\"\r\n", 1, "41 characters"},
        {"41 after the CR without name", "say \"\r" + a + "B\"\r\nsay \"\rA\"\r\n", 1,
         "41 characters"},
        {"the first fault is named", "say \"" + a + "BC\"\r\nbind \"x\"\r\n", 1, "42 characters"},
        {"41 with a CR on a line with name", "say \"\r" + a + "\"\r\nsay \"A\"\r\n", 1, "41 characters"},
        {"opening quote missing", "say \"A\"\r\nsay A\"\r\n", 2, "opening quote is missing"},
        {"closing quote missing", "say \"A\r\n", 1, "closing quote is missing"},
        {"text after the closing quote", "say \"A\" ; quit\r\n", 1, "text after the closing quote"},
        // The closing quote is the last; one before it is a code 34 of the row.
        {"a quote inside the row", "say \"a\"b\"\r\n", 1, "column 2: code 34 would end the quoted text"},
        {"a CR opening only some rows is code 13 with name", "say \"\rA\"\r\nsay \"B\"\r\n", 1,
         "column 1: code 13 would make"},
        {"every row 40 bytes starting with CR is with name", "say \"\r" + std::string(39, 'x') + "\"\r\n", 1,
         "column 1: code 13 would make"},
        {"a zero byte", std::string("say \"A\"\r\nsay \"B") + '\0' + "C\"\r\n", 2,
         "column 2: code 0 would end the text"},
        {"a bare CR line end", "say \"A\"\rsay \"B\"\r", 1, "carriage return alone (CR only)"},
        {"one line with a bare CR end", "say \"A\"\r", 1, "carriage return alone (CR only)"},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBFsay \"A\"\r\n", 1, "starts with a byte order mark"},
        {"a UTF-16 byte order mark", "\xFF\xFEs\0a\0y\0", 1, "starts with a byte order mark"},
        {"an empty line between rows", "say \"A\"\r\n\r\nsay \"B\"\r\n", 2, "empty"},
        {"an empty file", "", 1, "no say or say_team line"},
        {"only empty lines", "\r\n\r\n", 1, "no say or say_team line"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptRead read = read_script(c.bytes);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.line, c.line);
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with Line and the number.
        EXPECT_EQ(read.error.rfind("Line " + std::to_string(c.line), 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(ScriptReader, RoundTripGivesBackEveryFileGlintmarkWrites)
{
    // Every code that can stand in a row; the others are refused wherever
    // they would come in.
    std::mt19937 random(12);
    // The fixed seed keeps the 20 random fields the same on every run.
    std::uniform_int_distribution<int> anyCode(0, 255);
    std::vector<FieldCodes> fields{blank_field_codes()};
    for (int n = 0; n < 20; ++n) {
        FieldCodes codes{};
        for (Code &code : codes) {
            int value = anyCode(random);
            // Values that console_code_problem objects to are drawn again, so each field holds
            // only codes a row can carry.
            while (console_code_problem(static_cast<Code>(value)))
                value = anyCode(random);
            code = static_cast<Code>(value);
        }
        fields.push_back(codes);
    }

    for (const FieldCodes &codes : fields) {
        for (Command command : {Command::Say, Command::SayTeam}) {
            for (NameChoice name : {NameChoice::WithName, NameChoice::WithoutName}) {
                Scripts scripts;
                scripts.saysave = build_script(codes, Command::Say, NameChoice::WithName);
                scripts.sayteamsave = build_script(codes, Command::SayTeam, NameChoice::WithName);
                scripts.say_noname_save = build_script(codes, Command::Say, NameChoice::WithoutName);
                scripts.sayteam_noname_save =
                    build_script(codes, Command::SayTeam, NameChoice::WithoutName);
                // The file for this command and name must equal the matching built text followed
                // by one more CR LF, as checked below.
                const std::string file = logo_script_bytes(scripts, command, name);
                const ScriptRead read = read_script(file);
                ASSERT_TRUE(read.ok) << read.error;
                EXPECT_EQ(read.command, command);
                EXPECT_EQ(read.name, name);
                EXPECT_EQ(read.codes, codes);
                // The extra CR LF is the empty last line. Reading the file and rebuilding from
                // what was read must give it back byte for byte.
                EXPECT_EQ(build_script(read.codes, read.command, read.name) + "\r\n", file);
            }
        }
    }
}

TEST(ScriptReader, ShortRowsComeBackPaddedWithBlanks)
{
    // A short row (as Glintmark once wrote a row holding a code 0) does not
    // say where a missing code stood, so the row is padded at its end.
    const ScriptRead read = read_script("say \"" + std::string(39, 'A') + "\"\r\n");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.codes[39], kBlankCode);
    EXPECT_EQ(read.row_lengths[0], 39);
}

namespace {

// A unique folder from mkdtemp for one test. The destructor gives the owner full rights on the
// folder again and passes an error_code, so cleanup reports errors there instead of throwing.
struct TempFolder {
    fs::path path;
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "scriptreader.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string &name, const std::string &bytes) const
    {
        // Binary mode keeps CR LF and every other byte as given.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

} // namespace

TEST(ScriptReaderFile, ReadsARegularFile)
{
    TempFolder folder;
    const ScriptRead read = read_script_file(folder.write("Logo.cfg", "say_team \"\rOK\"\r\n\r\n"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.command, Command::SayTeam);
    EXPECT_EQ(read.name, NameChoice::WithoutName);
    // The CR after the quote makes this file without name, and its trailing empty line is
    // accepted.
    EXPECT_EQ(read.codes, field({"OK", "", "", ""}));
}

TEST(ScriptReaderFile, RefusesWhatIsNoReadableLogoScript)
{
    TempFolder folder;
    // The say line is 9 bytes, so big is 9 + 65536 = 65545 bytes, past 64 KiB. limit is exactly
    // 65536 bytes and must still be read.
    const fs::path big = folder.write("big.cfg", "say \"A\"\r\n" + std::string(64 * 1024, '\n'));
    const fs::path limit = folder.write("limit.cfg", "say \"A\"\r\n" + std::string(64 * 1024 - 9, '\n'));
    fs::create_directory(folder.path / "folder.cfg");
    const fs::path fifo = folder.path / "fifo.cfg";
    // mkfifo makes a named pipe, which the reader must refuse as a FIFO.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path locked = folder.write("locked.cfg", "say \"A\"\r\n");
    // With every permission removed, the owner cannot read the file, which gives the permission
    // denied case.
    fs::permissions(locked, fs::perms::none);
    const fs::path damaged = folder.write("damaged.cfg", "say \"A\"\r\nsay B\r\n");

    EXPECT_TRUE(read_script_file(limit).ok);
    struct Refused {
        fs::path path;
        const char *reason;
    };
    std::vector<Refused> cases{
        {big, "larger than 64 KiB"},
        {folder.path / "folder.cfg", "folder"},
        {fifo, "FIFO"},
        {"/dev/null", "device"},
        {folder.path / "missing.cfg", "does not exist"},
        {damaged, "Line 2: the opening quote is missing"},
        {locked, "permission denied"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.path.string());
        // Root reads every file: the probe answers as its owner would.
        const ScriptRead read = read_script_file(c.path, glintmark::testing::owner_read_access);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}
