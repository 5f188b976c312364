#pragma once

#include "core/block.h"
#include "core/brush.h"
#include "core/changes.h"
#include "core/cursor.h"
#include "document/logo.h"
#include "predef/predef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// Where the armed block stamp would land under the pointer.
struct StampHover {
    std::vector<int> cells; // the field cells the block covers (clipped to the field)
    bool fits = false;
};

// Composing a logo: the logo itself, the pointer pressing the field with
// the brush, the keyboard cursor where typing lands, the selected block
// with copy, cut, paste and delete, centring and shifting, big text, and
// the status line that says what the last of these could not do. Typing
// writes into one open undo step that any other operation ends.
class Composer {
public:
    // The logo: cells, scripts, history, options, file, saved mark.
    const Logo &logo() const { return logo_; }
    Logo &logo() { return logo_; }

    const Cursor &cursor() const { return cursor_; }
    const std::optional<Selection> &selection() const { return selection_; }
    bool isSelectingByDrag() const { return select_drag_; }
    const std::string &status() const { return status_; }

    // A new text for the status line; changes nothing when it is the same.
    Changes setStatus(std::string text);
    void clearStatus() { status_.clear(); }
    // A new logo: a selection of the old logo's cells means nothing in it.
    void forgetSelection()
    {
        selection_.reset();
        select_drag_ = false;
    }

    // A press on field cell k with `brush`: a glyph or the eraser starts a
    // stroke; a block stamp lands once, and one that does not fit changes
    // nothing and says why.
    Changes pressField(int k, const Brush &brush);
    StampHover stampHover(const Brush &brush, int k) const;
    // "Skip Blank Cells": a stamp leaves the field as it is under the
    // block's blank cells, and its hover marks only the cells it changes.
    // Off at start.
    void setSkipBlankCells(bool skip) { stamp_blanks_ = skip ? StampBlanks::Skip : StampBlanks::Write; }
    bool skipsBlankCells() const { return stamp_blanks_ == StampBlanks::Skip; }

    // A cursor key. extend (Shift): the selection runs from where the
    // cursor was when it started to where it is now; without it the
    // selection is dropped.
    Changes moveCursor(CursorKey key, bool extend = false);
    // A click on field cell k: the cursor goes there, the selection goes.
    Changes placeCursor(int k);
    // Shift+drag: the press at cell k starts a selection of that cell, each
    // move stretches it to the cell under the pointer, the release ends it.
    Changes startSelectionDrag(int k);
    Changes dragSelectionTo(int k);
    Changes endSelectionDrag();

    // Typing (characters, Backspace, Delete at the cursor) writes into the
    // open run of typing.
    Changes typeChar(char32_t ch);
    Changes typeBackspace();
    Changes typeDelete();

    Changes selectAll();
    // Escape: drops the selection (and a Shift+drag under way); false when
    // there was none.
    bool dropSelection(Changes &changes);
    // The selected cells (nullopt and a status text without a selection).
    std::optional<Block> copySelection();
    // Copy, then the selected cells blank, one step.
    std::optional<Block> cutSelection(Changes &changes);
    // Delete with a selection: its cells blank, one step.
    Changes deleteSelection();
    // The block with its top left at the cursor, clipped at the field's
    // edges, one step; plain text from another program as letter glyphs.
    // A block or text holding a code the console would misread is not
    // pasted: the status text says where it stands.
    Changes pasteBlock(const Block &block);
    Changes pasteText(std::string_view text);
    Changes centreLogo();
    // The selection (or the whole field) one column; a glyph that would be
    // pushed off the field refuses it with a status text.
    Changes shiftColumns(ShiftDirection direction);
    // The field with big text laid out on it (Big Text), one step.
    Changes placeBigText(const FieldCells &cells);
    // The field with a picture's glyphs placed (Picture to Logo), one step.
    Changes placePicture(const FieldCells &cells);
    // The selected block as a new character (at most 4 x 10); nothing, and
    // a status text, without a selection or for one too large.
    std::optional<Predef> characterFromSelection(Changes &changes);

    // "cursor: column 1, row 1", and "  pointer: column 12, row 3" after it
    // while the pointer is over field cell `pointer` (-1: not over the field).
    std::string positionText(int pointer) const;

private:
    Changes writeTyped(const TypeResult &typed);
    Changes replaceField(const FieldCells &cells, std::string_view step);
    Changes moveTo(Cursor cursor);

    Logo logo_;
    Cursor cursor_;
    Cursor anchor_;
    std::optional<Selection> selection_;
    bool select_drag_ = false;
    std::string status_;
    StampBlanks stamp_blanks_ = StampBlanks::Write;
};

} // namespace glintmark
