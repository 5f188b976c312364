// The undo history and the document: steps, merging, undo, redo, the saved
// position.

#include "core/history.h"
#include "document/logo.h"

#include <gtest/gtest.h>

#include <string>

using namespace glintmark;

namespace {

Cell letter(char c) { return cell_for_code(static_cast<Code>(c)); }

// A tiny script of history operations on a one-row "field" of codes, and
// the codes expected after it. Each character is one operation:
//   a..z  write that letter into cell (letter - 'a') as a new step
//   A..Z  write the lower-case letter into cell (letter - 'A'), merged into
//         the open step
//   .     close the open step
//   <     undo        >  redo        ~  drop the open step (cancel)
//   !     mark saved
struct Case {
    const char *ops;
    const char *cells; // cells 0..5 afterwards, as letters ('_' blank)
    bool modified;
    bool canUndo;
    bool canRedo;
};

std::string shown(const Logo &doc)
{
    std::string out;
    for (int k = 0; k < 6; ++k) {
        const Code c = doc.cell(k).code;
        out += c == kBlankCode ? '_' : static_cast<char>(c);
    }
    return out;
}

void run(Logo &doc, const std::string &ops)
{
    for (char op : ops) {
        if (op >= 'a' && op <= 'z') {
            const CellWrite w{op - 'a', letter(op)};
            doc.write({&w, 1});
        } else if (op >= 'A' && op <= 'Z') {
            const char lower = static_cast<char>(op - 'A' + 'a');
            const CellWrite w{op - 'A', letter(lower)};
            doc.write({&w, 1}, Logo::Step::Merge);
        } else if (op == '.') {
            doc.closeStep();
        } else if (op == '<') {
            doc.undo();
        } else if (op == '>') {
            doc.redo();
        } else if (op == '~') {
            doc.cancelStep();
        } else if (op == '!') {
            doc.markSaved();
        }
    }
}

} // namespace

TEST(History, PushMergeUndoRedoTable)
{
    const Case cases[] = {
        {"", "______", false, false, false},
        {"a", "a_____", true, true, false},
        {"a<", "______", false, false, true},
        {"a<>", "a_____", true, true, false},
        {"ab<", "a_____", true, true, true},
        {"ab<<>", "a_____", true, true, true},
        // A merged stroke undoes as one step.
        {"ABC", "abc___", true, true, false},
        {"ABC<", "______", false, false, true},
        // Closing ends the merge: the next stroke is a step of its own.
        {"AB.CD<", "ab____", true, true, true},
        // A cell changed twice in one step keeps its first "before".
        {"ABA<", "______", false, false, true},
        // A new change after undoing drops the redo steps.
        {"ab<c", "a_c___", true, true, false},
        {"ab<c<<>>", "a_c___", true, true, false},
        // Cancelling the open stroke forgets it; nothing to redo.
        {"aBC~", "a_____", true, true, false},
        {"~", "______", false, false, false},
        // The saved mark follows the history.
        {"ab!", "ab____", false, true, false},
        {"ab!<", "a_____", true, true, true},
        {"ab!<>", "ab____", false, true, false},
        {"ab!<c", "a_c___", true, true, false},
        {"ab!<c<", "a_____", true, true, true},
        // Writing what a cell already holds records no step.
        {"aa<", "______", false, false, true},
    };
    for (const Case &c : cases) {
        Logo doc;
        run(doc, c.ops);
        EXPECT_EQ(shown(doc), c.cells) << c.ops;
        EXPECT_EQ(doc.isModified(), c.modified) << c.ops;
        EXPECT_EQ(doc.canUndo(), c.canUndo) << c.ops;
        EXPECT_EQ(doc.canRedo(), c.canRedo) << c.ops;
        Scripts rebuilt;
        rebuild_scripts(doc.codes(), rebuilt);
        EXPECT_EQ(doc.scripts(), rebuilt) << c.ops;
    }
}

TEST(History, KeepsAtLeastAThousandStepsAndDropsTheOldest)
{
    Logo doc;
    for (int i = 0; i < 1500; ++i) {
        const CellWrite w{i % kFieldCells, letter(static_cast<char>('a' + i % 26))};
        doc.write({&w, 1});
    }
    int undone = 0;
    while (doc.canUndo()) {
        doc.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1500);

    History small(3);
    for (int i = 0; i < 5; ++i)
        small.push(Edit{{{i, Cell{}, letter('a')}}});
    EXPECT_EQ(small.size(), 3u);
    EXPECT_EQ(small.undo()->changes[0].index, 4);
    // The saved state fell off the front: the mark cannot come back.
    while (small.undo()) {}
    EXPECT_FALSE(small.isAtSaved());
}

TEST(History, ReplaceIsOneStepAndResetUndoes)
{
    Logo doc;
    run(doc, "abc");
    doc.reset();
    EXPECT_EQ(shown(doc), "______");
    doc.undo();
    EXPECT_EQ(shown(doc), "abc___");
    doc.redo();
    EXPECT_EQ(doc.cells(), blank_field());
}
