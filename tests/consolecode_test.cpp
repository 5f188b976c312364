// Codes the game's console would misread inside a say text never reach a
// logo script: every place a code comes in refuses the whole input and says
// where, and the script writer looks once more before it writes.

#include "core/blockclip.h"
#include "core/consolecode.h"
#include "document/charactereditor.h"
#include "core/field.h"
#include "document/recovery.h"
#include "document/session.h"
#include "session_support.h"
#include "predef/predefeditor.h"
#include "predef/predeflibrary.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace glintmark;
using namespace glintmark::testing;

namespace {

// Each code and why the console could not take it; no reason: it passes.
struct CodeCase {
    Code code;
    const char *reason;
};

const CodeCase kCodes[] = {
    {0, "would end the text"},
    {10, "would end the console line"},
    {13, "would make the script's lines ambiguous"},
    {34, "would end the quoted text"},
    {1, nullptr},
    {128, nullptr},
    {255, nullptr},
};

bool refused(const CodeCase &c) { return c.reason != nullptr; }

// "code 10 would end the console line", as every message names it.
std::string named(const CodeCase &c) { return "code " + std::to_string(c.code) + " " + c.reason; }

std::string trace(const CodeCase &c) { return "code " + std::to_string(c.code); }

// A field with one code at (row, column) and blanks elsewhere.
FieldCodes field_with(Code code, int row, int column)
{
    FieldCodes codes = blank_field_codes();
    codes[cell_index(row, column)] = code;
    return codes;
}

} // namespace

TEST(ConsoleCodes, TheDecisionNamesEachRefusedCodeAndNoOther)
{
    for (int code = 0; code <= 255; ++code) {
        const std::optional<std::string_view> problem = console_code_problem(static_cast<Code>(code));
        const CodeCase *listed = nullptr;
        for (const CodeCase &c : kCodes) {
            if (c.code == code && refused(c))
                listed = &c;
        }
        SCOPED_TRACE(code);
        if (listed) {
            ASSERT_TRUE(problem);
            EXPECT_EQ(*problem, listed->reason);
            EXPECT_EQ(console_code_refusal(static_cast<Code>(code)), named(*listed));
        } else {
            EXPECT_FALSE(problem);
            EXPECT_EQ(console_code_refusal(static_cast<Code>(code)), "");
        }
    }
}

TEST(ConsoleCodes, APdFileIsSkippedNamingTheFileTheLineAndTheCode)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        TempDir dir;
        // Cell 17 is line 18 of the file.
        write_file(dir.path() / "predefs" / "Q.pd", pd_bytes(make_predef({{0, 65}, {17, c.code}}, 8, 2)));
        PredefLibrary library;
        const LoadReport report = library.load(dir.path());
        if (refused(c)) {
            EXPECT_EQ(library.size(), 0);
            EXPECT_EQ(skipped_files_details(report), "Q.pd, line 18: " + named(c));
        } else {
            ASSERT_EQ(library.size(), 1);
            EXPECT_EQ(library.entry(0).predef.codes[17], c.code);
            EXPECT_EQ(report.skipped_count, 0u);
        }
    }
}

TEST(ConsoleCodes, AClipboardBlockIsNotPastedAndTheStatusNamesTheCell)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        Block block;
        block.width = 3;
        block.height = 2;
        block.cells.assign(6, cell_for_code('A'));
        block.cells[5] = cell_for_code(c.code); // row 2, column 3
        // The clipboard gives every code back as it was put there.
        const std::optional<Block> clip = block_from_clip(block_to_clip(block));
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->cells[5].code, c.code);

        Session session;
        const Changes changes = composer_of(session).pasteBlock(*clip);
        if (refused(c)) {
            EXPECT_EQ(session.status(), "Not pasted: row 2, column 3 of the block: " + named(c) + ".");
            EXPECT_TRUE(changes.status);
            EXPECT_EQ(session.logo().cells(), blank_field());
            EXPECT_FALSE(session.canUndo());
        } else {
            EXPECT_EQ(session.status(), "");
            EXPECT_EQ(session.logo().codes(), [&] {
                FieldCodes codes = field_with(c.code, 1, 2);
                for (int k : {0, 1, 2, 40, 41})
                    codes[k] = 'A';
                return codes;
            }());
        }
    }
}

TEST(ConsoleCodes, PastedTextWithAQuoteOrAZeroIsNotPasted)
{
    for (const CodeCase &c : kCodes) {
        // Line breaks in text part its rows; they are never a cell's code.
        if (c.code == 10 || c.code == 13)
            continue;
        SCOPED_TRACE(trace(c));
        // The code's character (U+0080 and U+00FF as UTF-8) on line 2, column 3.
        std::string text = "AB\nCD";
        if (c.code < 128) {
            text += static_cast<char>(c.code);
        } else {
            text += static_cast<char>(0xC0 | (c.code >> 6));
            text += static_cast<char>(0x80 | (c.code & 0x3F));
        }
        text += "E";
        Session session;
        composer_of(session).pasteText(text);
        if (refused(c)) {
            EXPECT_EQ(session.status(), "Not pasted: line 2, column 3 of the text: " + named(c) + ".");
            EXPECT_EQ(session.logo().cells(), blank_field());
        } else {
            // A character without a glyph keeps its place as a blank.
            EXPECT_EQ(session.status(), "");
            EXPECT_EQ(session.logo().cell(cell_index(1, 3)), cell_for_code('E'));
            EXPECT_TRUE(session.logo().cell(cell_index(1, 2)).isBlank());
        }
    }
    // A line break of any kind still only starts the next row.
    Session session;
    composer_of(session).pasteText("A\rB");
    EXPECT_EQ(session.status(), "");
    EXPECT_EQ(session.logo().cell(cell_index(1, 0)), cell_for_code('B'));
}

TEST(ConsoleCodes, ATypedKeyOfSuchACodeSaysWhyNothingWasTyped)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        Session session;
        composer_of(session).typeChar(c.code);
        EXPECT_EQ(session.logo().cells(), blank_field());
        if (refused(c))
            EXPECT_EQ(session.status(), "Not typed: " + named(c) + ".");
        else
            EXPECT_EQ(session.status().find("would"), std::string::npos) << session.status();
    }
}

TEST(ConsoleCodes, ARecoveryFileIsRefusedNamingTheLineAndColumn)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        // Field row 2 is the file's line 6, after the name, options and file lines.
        const RecoveryData data{field_with(c.code, 2, 5), Command::SayTeam, NameChoice::WithoutName, "L.cfg"};
        std::string why;
        const std::optional<RecoveryData> back = parse_recovery(recovery_bytes(data), &why);
        if (refused(c)) {
            EXPECT_FALSE(back);
            EXPECT_EQ(why, "line 6, column 6: " + named(c));
            // Without a place for the words the file is refused all the same.
            EXPECT_FALSE(parse_recovery(recovery_bytes(data)));
        } else {
            ASSERT_TRUE(back);
            EXPECT_EQ(*back, data);
            EXPECT_EQ(why, "");
        }
    }
}

TEST(ConsoleCodes, AScriptIsRefusedNamingTheLineAndColumn)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        const std::string bytes = std::string("say \"AB\"\r\nsay \"CD") + static_cast<char>(c.code) + "\"\r\n";
        const ScriptRead read = read_script(bytes);
        if (c.code == 10) {
            // The line ends at the code, so the row lacks its closing quote.
            EXPECT_FALSE(read.ok);
            EXPECT_EQ(read.line, 2);
        } else if (refused(c)) {
            EXPECT_FALSE(read.ok);
            EXPECT_EQ(read.line, 2);
            EXPECT_EQ(read.error, "Line 2, column 3: " + named(c) + ".");
        } else {
            ASSERT_TRUE(read.ok) << read.error;
            EXPECT_EQ(read.codes[cell_index(1, 2)], c.code);
        }
    }
    // The carriage return after the opening quote is the script's own.
    const ScriptRead noName = read_script("say \"\rAB\"\r\nsay \"\rCD\"\r\n");
    ASSERT_TRUE(noName.ok) << noName.error;
    EXPECT_EQ(noName.name, NameChoice::WithoutName);
    EXPECT_EQ(noName.codes[cell_index(1, 0)], 'C');
    // Read with name, a row of 40 after a carriage return starts with code 13.
    const ScriptRead full = read_script("say \"\r" + std::string(39, 'x') + "\"\r\n");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.error, "Line 1, column 1: code 13 would make the script's lines ambiguous.");
}

TEST(ConsoleCodes, NoBrushPlacesSuchACodeAndTheEditorSavesNone)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        CharacterEditor editor;
        editor.press(12, GlyphBrush{c.code, Picture::letter(0)});
        editor.release();
        EXPECT_EQ(editor.drawing().codes[12], refused(c) ? kBlankCode : c.code);
        // On the field neither a glyph brush nor a stamp holding the code writes a cell.
        const Brush glyph = GlyphBrush{c.code, Picture::letter(0)};
        BlockCodes stampCodes = blank_block_codes();
        stampCodes[11] = c.code;
        const Brush stamp = StampBrush{stamp_block(stampCodes, 2, 2)};
        for (const Brush &brush : {glyph, stamp}) {
            const std::vector<CellWrite> writes = brush_writes(blank_field(), brush, 0);
            if (refused(c)) {
                EXPECT_TRUE(writes.empty());
            } else {
                const auto placed = std::find_if(writes.begin(), writes.end(),
                                                 [&](const CellWrite &w) { return w.cell.code == c.code; });
                EXPECT_NE(placed, writes.end());
            }
        }

        // A drawing that holds one anyway is not written.
        TempDir dir;
        PredefLibrary library;
        library.load(dir.path());
        Predef drawing = named("Q", make_predef({{12, c.code}}, 3, 2));
        CountingWriter writer;
        const FileResult saved = library.save(drawing, std::nullopt, writer);
        if (refused(c)) {
            EXPECT_FALSE(saved.ok);
            EXPECT_EQ(saved.error, "Row 2, column 3: " + named(c) + ".");
            EXPECT_EQ(writer.calls, 0);
            EXPECT_EQ(library.size(), 0);
        } else {
            EXPECT_TRUE(saved.ok) << saved.error;
            EXPECT_EQ(library.size(), 1);
        }
    }
}

TEST(ConsoleCodes, TheScriptWriterRefusesAndWritesNothing)
{
    for (const CodeCase &c : kCodes) {
        SCOPED_TRACE(trace(c));
        TempDir dir;
        const fs::path file = dir.path() / "Logo.cfg";
        write_file(file, "old");
        const FieldCodes codes = field_with(c.code, 1, 4);
        for (const NameChoice name : {NameChoice::WithName, NameChoice::WithoutName}) {
            Scripts scripts;
            rebuild_scripts(codes, scripts);
            const FileResult fromScripts = write_logo_script(file, scripts, Command::Say, name);
            const FileResult fromCodes = write_logo_script(file, codes, Command::SayTeam, name);
            if (refused(c)) {
                EXPECT_FALSE(fromScripts.ok);
                EXPECT_FALSE(fromCodes.ok);
                EXPECT_EQ(fromCodes.error, "Line 2, column 5: " + named(c) + ".");
                // A code 0 is left out of the text, so the row is short.
                const std::string shortRow = "The script is not four lines of 40 characters between quotes.";
                EXPECT_EQ(fromScripts.error, c.code == 0 ? shortRow : fromCodes.error);
                EXPECT_EQ(read_file(file), "old");
            } else {
                ASSERT_TRUE(fromCodes.ok) << fromCodes.error;
                ASSERT_TRUE(fromScripts.ok) << fromScripts.error;
                const ScriptRead read = read_script_file(file);
                ASSERT_TRUE(read.ok) << read.error;
                EXPECT_EQ(read.codes, codes);
            }
        }
    }
}

TEST(ConsoleCodes, AZeroNeverMovesTheRestOfItsRowLeft)
{
    // "A<0>B" once came out as "AB": every door now refuses the 0 instead.
    FieldCodes codes = blank_field_codes();
    codes[0] = 'A';
    codes[1] = 0;
    codes[2] = 'B';
    TempDir dir;
    const fs::path file = dir.path() / "Logo.cfg";
    EXPECT_FALSE(write_logo_script(file, codes, Command::Say, NameChoice::WithName).ok);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(read_script(std::string("say \"A\0B\"\r\n", 11)).ok);
    EXPECT_FALSE(parse_recovery(recovery_bytes({codes, Command::Say, NameChoice::WithName, ""})));
    Block block{3, 1, {cell_for_code('A'), cell_for_code(0), cell_for_code('B')}};
    Session session;
    composer_of(session).pasteBlock(block);
    EXPECT_EQ(session.logo().cells(), blank_field());
}
