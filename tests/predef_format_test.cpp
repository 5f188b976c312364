/*
 * Tests the .pd text format of a predefined character. `pd_bytes` writes 42 decimal lines ending
 * in CRLF: the 40 cell codes, then width, then height, followed by two empty lines. `parse_pd`
 * reads such bytes into a `PdRead` holding either the character or an error text with the line at
 * fault, and `pd_refusal` words that error. The tests check exact output, round trips, variants
 * from other writers, exact refusal reasons, and every one-byte corruption of a sound file.
 */
#include "predef/pdformat.h"

#include "support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// The lines of a .pd file, each followed by `end`.
std::string lines(const std::vector<std::string> &values, std::string_view end = "\r\n")
{
    std::string text;
    for (const std::string &v : values) {
        text += v;
        text += end;
    }
    return text;
}

// 42 value lines of a blank 0 x 0 character, ready to be spoilt one at a time.
std::vector<std::string> blank_lines()
{
    // `kBlockCells` code lines of "32", then width and height "0", in the order the file stores
    // them.
    std::vector<std::string> values(kBlockCells, "32");
    values.push_back("0");
    values.push_back("0");
    return values;
}

// `lineNumber` counts from 1 like the parser's error lines: 1 to 40 are cells, 41 is the width, 42
// the height.
std::vector<std::string> with_line(int lineNumber, std::string text)
{
    std::vector<std::string> values = blank_lines();
    values[lineNumber - 1] = std::move(text);
    return values;
}

} // namespace

TEST(PdFormat, BlankCharacterIsFortyLinesOf32TwoZerosAndTwoEmptyLines)
{
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += "32\r\n";
    // After the height line come two empty lines, each just CRLF.
    expected += "0\r\n0\r\n\r\n\r\n";
    EXPECT_EQ(pd_bytes(blank_predef()), expected);
}

TEST(PdFormat, ExampleCharacterLinesAreTheValuesInOrder)
{
    // Codes 65 and 66 in row 0, 2 wide and 1 high.
    const std::string bytes = pd_bytes(make_predef({{0, 65}, {1, 66}}, 2, 1));
    std::vector<std::string> expected(40, "32");
    expected[0] = "65";
    expected[1] = "66";
    expected.push_back("2");
    expected.push_back("1");
    EXPECT_EQ(bytes, lines(expected) + "\r\n\r\n");
}

TEST(PdFormat, WrittenCharactersReadBackUnchanged)
{
    // Step 37 is odd, so (k * 37) % 256 is zero only at k = 0. Since the parser refuses code 0,
    // cell 0 is set to 1 below, and cell 7 is raised from 3 to 255.
    Predef everyCode;
    for (int k = 0; k < kBlockCells; ++k)
        everyCode.codes[k] = static_cast<Code>((k * 37) % 256); // 0, 37, ..., spread over 0..255
    // Both ends of the codes a say text can hold.
    everyCode.codes[0] = 1;
    everyCode.codes[7] = 255;
    everyCode.width = 10;
    everyCode.height = 4;

    const std::vector<Predef> slots{
        blank_predef(),
        make_predef({{0, 65}, {1, 66}}, 2, 1),
        make_predef({{39, 159}, {30, 128}}, 10, 4),
        everyCode,
    };
    for (const Predef &slot : slots) {
        const PdRead read = parse_pd(pd_bytes(slot));
        // The name is the file's, not part of its bytes.
        EXPECT_EQ(pd_bytes(named("x", slot)), pd_bytes(slot));
        ASSERT_TRUE(read.predef) << read.error;
        EXPECT_EQ(*read.predef, slot);
        EXPECT_TRUE(read.error.empty());
    }
}

TEST(PdFormat, AcceptsWhatOtherWritersMayProduce)
{
    struct Case {
        const char *what;
        std::string bytes;
        Predef expected;
    };
    const std::string blank = lines(blank_lines());
    const std::vector<Case> cases{
        {"spaces around the digits", lines(with_line(1, " 65 ")), make_predef({{0, 65}}, 0, 0)},
        {"tabs and many spaces", lines(with_line(41, "\t 3  \t")), make_predef({}, 3, 0)},
        {"leading zeros", lines(with_line(42, "004")), make_predef({}, 0, 4)},
        {"LF line ends", lines(with_line(2, "66"), "\n"), make_predef({{1, 66}}, 0, 0)},
        {"no line end after line 42", blank.substr(0, blank.size() - 2), blank_predef()},
        {"no empty lines at the end", blank, blank_predef()},
        {"anything after line 42", blank + "not a number\r\n-7\r\n\x01\x02 zzz", blank_predef()},
        {"a 43rd value", blank + "99\r\n", blank_predef()},
        {"a byte order mark first", "\xEF\xBB\xBF" + lines(with_line(1, "65")), make_predef({{0, 65}}, 0, 0)},
        {"code 255", lines(with_line(40, "255")), make_predef({{39, 255}}, 0, 0)},
    };
    for (const Case &c : cases) {
        const PdRead read = parse_pd(c.bytes);
        ASSERT_TRUE(read.predef) << c.what << ": " << read.error;
        EXPECT_EQ(*read.predef, c.expected) << c.what;
    }
    // Code 0 would end the say text: the file is refused, naming its line.
    const PdRead zero = parse_pd(lines(with_line(3, "0")));
    EXPECT_FALSE(zero.predef);
    // `line` names the refused line, and `pd_refusal` puts it in front of the reason.
    EXPECT_EQ(zero.line, 3);
    EXPECT_EQ(pd_refusal(zero), "line 3: code 0 would end the text");
}

TEST(PdFormat, RefusesDamagedFilesWithTheReason)
{
    struct Case {
        const char *what;
        std::string bytes;
        std::string error;
    };
    // 41 values: the height line is dropped.
    std::vector<std::string> fortyOne = blank_lines();
    fortyOne.pop_back();
    const std::vector<Case> cases{
        {"empty file", "", "the file is empty"},
        {"41 values", lines(fortyOne) + "\r\n",
         "line 42 is empty, but it should hold a number"},
        {"41 values, nothing after", lines(fortyOne),
         "the file ends after line 41, but a predefined character needs 42 lines of numbers"},
        {"one line only", "32", "the file ends after line 1, but a predefined character needs 42 lines of numbers"},
        {"letters", lines(with_line(7, "A")), "line 7 is not a whole number"},
        {"digits and a word", lines(with_line(7, "65 A")), "line 7 is not a whole number"},
        {"two numbers", lines(with_line(8, "6 5")), "line 8 is not a whole number"},
        {"a fraction", lines(with_line(9, "65.0")), "line 9 is not a whole number"},
        {"a sign alone", lines(with_line(9, "-")), "line 9 is not a whole number"},
        {"an empty value line", lines(with_line(5, "")), "line 5 is empty, but it should hold a number"},
        {"a blank value line", lines(with_line(5, "   ")), "line 5 is empty, but it should hold a number"},
        {"negative code", lines(with_line(3, "-1")), "the code -1 on line 3 is outside 0 to 255"},
        {"code 256", lines(with_line(40, "256")), "the code 256 on line 40 is outside 0 to 255"},
        {"huge code", lines(with_line(1, "123456789012345678901234567890")),
         "the code 12345678901234567890... on line 1 is outside 0 to 255"},
        {"width 11", lines(with_line(41, "11")), "width 11 is outside 0 to 10"},
        {"width 12", lines(with_line(41, "12")), "width 12 is outside 0 to 10"},
        {"negative width", lines(with_line(41, "-1")), "width -1 is outside 0 to 10"},
        {"height 5", lines(with_line(42, "5")), "height 5 is outside 0 to 4"},
        {"CR line ends only", lines(blank_lines(), "\r"), "line 1 is not a whole number"},
        {"binary garbage", std::string("\x00\xff\x13\x37\r\n\x80", 7), "line 1 is not a whole number"},
        {"a NUL inside a value", lines(with_line(4, std::string("3\0" "2", 3))), "line 4 is not a whole number"},
    };
    for (const Case &c : cases) {
        const PdRead read = parse_pd(c.bytes);
        EXPECT_FALSE(read.predef) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
    }
}

// Every one-byte change of a sound file either still reads as a sound
// character or is refused with a reason; nothing outside the limits gets in.
TEST(PdFormat, EverySingleByteDamageIsReadSafely)
{
    // A sound file at the largest extent, 10 x 4. Each of its bytes is replaced in turn by each
    // byte of `replacements`, whose explicit length keeps the NUL inside the string.
    const std::string sound = pd_bytes(make_predef({{0, 145}, {11, 65}, {39, 9}}, 10, 4));
    const std::string replacements("\x00\r\n -+9 a\xff", 11);
    int refused = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const char c : replacements) {
            std::string damaged = sound;
            damaged[i] = c;
            const PdRead read = parse_pd(damaged);
            if (!read.predef) {
                // A refusal must come with a reason.
                EXPECT_FALSE(read.error.empty()) << i;
                ++refused;
                continue;
            }
            // Codes are bytes by type; the extent must be in range, and the
            // character must write back to itself.
            const Predef &read_back = *read.predef;
            EXPECT_TRUE(read_back.width >= 0 && read_back.width <= 10) << i;
            EXPECT_TRUE(read_back.height >= 0 && read_back.height <= 4) << i;
            const PdRead again = parse_pd(pd_bytes(read_back));
            ASSERT_TRUE(again.predef) << i;
            EXPECT_EQ(*again.predef, read_back) << i;
        }
    }
    // At least one damaged copy must be refused, so the loop tests refusals as well as reads.
    EXPECT_GT(refused, 0);
}
