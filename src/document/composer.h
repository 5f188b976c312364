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

// Composing a logo: the pointer pressing the field with the brush, the
// keyboard cursor where typing lands, the selected block with copy, cut,
// paste and delete, centring and shifting, big text, and the status line
// that says what the last of these could not do. It works over the logo it
// is given; typing writes into one open undo step that any other operation
// ends.
class Composer {
public:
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
    Changes pressField(Logo &logo, int k, const Brush &brush);
    StampHover stampHover(const Logo &logo, const Brush &brush, int k) const;
    // "Skip Blank Cells": a stamp leaves the field as it is under the
    // block's blank cells, and its hover marks only the cells it changes.
    // Off at start.
    void setSkipBlankCells(bool skip) { stamp_blanks_ = skip ? StampBlanks::Skip : StampBlanks::Write; }
    bool skipsBlankCells() const { return stamp_blanks_ == StampBlanks::Skip; }

    Changes moveCursor(Logo &logo, CursorKey key, bool extend);
    Changes placeCursor(Logo &logo, int k);
    Changes startSelectionDrag(Logo &logo, int k);
    Changes dragSelectionTo(int k);
    Changes endSelectionDrag();

    Changes typeChar(Logo &logo, char32_t ch);
    Changes typeBackspace(Logo &logo);
    Changes typeDelete(Logo &logo);

    Changes selectAll(Logo &logo);
    bool dropSelection(Changes &changes);
    std::optional<Block> copySelection(Logo &logo);
    std::optional<Block> cutSelection(Logo &logo, Changes &changes);
    Changes deleteSelection(Logo &logo);
    // A block or text holding a code the console would misread is not
    // pasted: the status text says where it stands.
    Changes pasteBlock(Logo &logo, const Block &block);
    Changes pasteText(Logo &logo, std::string_view text);
    Changes centreLogo(Logo &logo);
    Changes shiftColumns(Logo &logo, ShiftDirection direction);
    Changes placeBigText(Logo &logo, const FieldCells &cells);
    // The field with a picture's glyphs placed (Picture to Logo), one step.
    Changes placePicture(Logo &logo, const FieldCells &cells);
    // The selected block as a new character (at most 4 x 10); nothing, and
    // a status text, without a selection or for one too large.
    std::optional<Predef> characterFromSelection(Logo &logo, Changes &changes);

    // "cursor: column 1, row 1", and "  pointer: column 12, row 3" after it
    // while the pointer is over field cell `pointer` (-1: not over the field).
    std::string positionText(int pointer) const;

private:
    Changes writeTyped(Logo &logo, const TypeResult &typed);
    Changes replaceField(Logo &logo, const FieldCells &cells, std::string_view step);
    Changes moveTo(Logo &logo, Cursor cursor);

    Cursor cursor_;
    Cursor anchor_;
    std::optional<Selection> selection_;
    bool select_drag_ = false;
    std::string status_;
    StampBlanks stamp_blanks_ = StampBlanks::Write;
};

} // namespace glintmark
