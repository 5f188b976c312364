/*
 * Drives the logo field's editing session: the logo's cells and undo history, the keyboard cursor,
 * an optional selection with its anchor, a selection-drag flag and the status text. Each action
 * returns Changes flags telling views what to redraw. Most actions first close the logo's open
 * undo step, so they never merge into an earlier one. Typing writes with Merge, so a run of
 * keystrokes stays one step. Whole-field edits go through replaceField, which also clears the
 * status.
 */
#include "document/composer.h"

#include "core/field.h"
#include "predef/predeffromblock.h"

namespace glintmark {

namespace {

// Flags only the status line, for actions that move the cursor or selection without touching
// cells.
Changes statusChanged()
{
    Changes c;
    c.status = true;
    return c;
}

} // namespace

Changes Composer::setStatus(std::string text)
{
    // Setting the same text reports no change, so nothing is redrawn for it.
    if (status_ == text)
        return {};
    status_ = std::move(text);
    return statusChanged();
}

// ---- The pointer on the field ----------------------------------------------

Changes Composer::pressField(int k, const Brush &brush)
{
    // A press outside the field changes nothing, not even the open step or the status.
    if (!is_field_cell(k))
        return {};
    logo_.closeStep();
    Changes changes;
    // A press clears any earlier message and flags the status line.
    if (!status_.empty()) {
        status_.clear();
        changes.status = true;
    }
    if (const auto *stamp = std::get_if<StampBrush>(&brush)) {
        // A stamp lands once, where it is pressed; one that does not fit
        // changes nothing and says why.
        const StampFit fit = stamp_fit(stamp->block, k);
        // A stamp that does not fit writes nothing; its reason replaces the just-cleared status.
        if (fit != StampFit::Fits) {
            status_ = std::string("The character does not fit here: ") + stamp_fit_reason(fit) + ".";
            changes.status = true;
            return changes;
        }
        // Step::New makes each stamp an undo step of its own.
        changes |= logo_.write(brush_writes(logo_.cells(), brush, k, stamp_blanks_), Logo::Step::New,
                              step_name::kStamp);
        return changes;
    }
    changes |= logo_.press(k, brush);
    return changes;
}

StampHover Composer::stampHover(const Brush &brush, int k) const
{
    StampHover hover;
    const auto *stamp = std::get_if<StampBrush>(&brush);
    // With no stamp or an outside cell the default hover is returned.
    if (!stamp || !is_field_cell(k))
        return hover;
    hover.fits = stamp_fit(stamp->block, k) == StampFit::Fits;
    hover.cells = stamp_hover_cells(logo_.cells(), stamp->block, k, stamp_blanks_);
    return hover;
}

// ---- The keyboard cursor and the selection ---------------------------------

Changes Composer::moveTo(Cursor cursor)
{
    logo_.closeStep();
    cursor_ = clamp_cursor(cursor);
    Changes changes = setStatus({});
    changes.status = true; // the cursor's position is part of the status line
    return changes;
}

Changes Composer::moveCursor(CursorKey key, bool extend)
{
    const Cursor from = cursor_;
    Changes changes = moveTo(move_cursor(cursor_, key));
    if (extend) {
        // The anchor is set only when a selection begins, so repeated Shift+moves grow or shrink
        // one block from where the first move started.
        if (!selection_)
            anchor_ = from;
        selection_ = selection_between(anchor_, cursor_);
    } else {
        // A move without extend drops any selection.
        selection_.reset();
    }
    return changes;
}

Changes Composer::placeCursor(int k)
{
    if (!is_field_cell(k))
        return {};
    // A plain click drops the selection and ends any selection drag.
    selection_.reset();
    select_drag_ = false;
    return moveTo({row_of(k), column_of(k)});
}

Changes Composer::startSelectionDrag(int k)
{
    if (!is_field_cell(k))
        return {};
    Changes changes = moveTo({row_of(k), column_of(k)});
    // The pressed cell is both anchor and cursor, so the drag starts with a one-cell selection.
    anchor_ = cursor_;
    selection_ = selection_between(anchor_, cursor_);
    select_drag_ = true;
    return changes;
}

Changes Composer::dragSelectionTo(int k)
{
    // Ignored unless startSelectionDrag began a drag; the cursor is set directly, not through
    // moveTo, so the status text stays and no step is closed.
    if (!select_drag_ || !is_field_cell(k))
        return {};
    cursor_ = {row_of(k), column_of(k)};
    selection_ = selection_between(anchor_, cursor_);
    return statusChanged();
}

Changes Composer::endSelectionDrag()
{
    if (!select_drag_)
        return {};
    select_drag_ = false;
    return statusChanged();
}

// ---- Typing ----------------------------------------------------------------

Changes Composer::writeTyped(const TypeResult &typed)
{
    if (!typed.accepted)
        return setStatus(typed.status.empty() ? std::string() : "Not typed: " + typed.status + ".");
    // The run of typing stays one open step until something else ends it.
    Changes changes = logo_.write(field_writes(logo_.cells(), typed.cells), Logo::Step::Merge,
                                 step_name::kTyping);
    changes |= setStatus({});
    // The cursor goes where the typing put it, and the selection is dropped.
    cursor_ = typed.cursor;
    selection_.reset();
    changes.status = true;
    return changes;
}

Changes Composer::typeChar(char32_t ch)
{
    return writeTyped(type_char(logo_.cells(), cursor_, ch));
}

Changes Composer::typeBackspace()
{
    return writeTyped(backspace(logo_.cells(), cursor_));
}

Changes Composer::typeDelete()
{
    return writeTyped(delete_at(logo_.cells(), cursor_));
}

// ---- Blocks ----------------------------------------------------------------

Changes Composer::selectAll()
{
    logo_.closeStep();
    selection_ = whole_field_selection();
    select_drag_ = false;
    return statusChanged();
}

bool Composer::dropSelection(Changes &changes)
{
    // False when there is neither a selection nor a drag, so the caller knows nothing was dropped.
    if (!selection_ && !select_drag_)
        return false;
    selection_.reset();
    select_drag_ = false;
    changes |= statusChanged();
    return true;
}

std::optional<Block> Composer::copySelection()
{
    logo_.closeStep();
    if (!selection_) {
        // The status is set directly with no Changes flag, since the result is a block;
        // cutSelection flags it for its caller.
        status_ = "Nothing is selected: Shift+drag or Shift+arrow keys select a block.";
        return std::nullopt;
    }
    status_.clear();
    return copy_block(logo_.cells(), *selection_);
}

Changes Composer::replaceField(const FieldCells &cells, std::string_view step)
{
    Changes changes = logo_.replace(cells, step);
    changes |= setStatus({});
    return changes;
}

std::optional<Block> Composer::cutSelection(Changes &changes)
{
    std::optional<Block> block = copySelection();
    changes.status = true;
    // copySelection returns a block only while selection_ is set, so *selection_ holds a value
    // here.
    if (block)
        changes |= replaceField(blank_selection(logo_.cells(), *selection_), step_name::kCut);
    return block;
}

Changes Composer::deleteSelection()
{
    logo_.closeStep();
    if (!selection_)
        return setStatus("Nothing is selected to delete.");
    return replaceField(blank_selection(logo_.cells(), *selection_), step_name::kDelete);
}

Changes Composer::pasteBlock(const Block &block)
{
    logo_.closeStep();
    // An empty block or one with a code problem changes nothing and says why.
    if (block.isEmpty())
        return setStatus("The clipboard holds nothing to paste.");
    if (const std::string problem = block_code_problem(block); !problem.empty())
        return setStatus("Not pasted: " + problem + ".");
    Changes changes = replaceField(paste_block(logo_.cells(), block, cursor_), step_name::kPaste);
    // The pasted cells, as far as they reach into the field, are selected.
    const Cursor far{cursor_.row + block.height - 1, cursor_.column + block.width - 1};
    selection_ = selection_between(cursor_, far);
    changes.status = true;
    return changes;
}

Changes Composer::pasteText(std::string_view text)
{
    // The step is closed here because a refused text never reaches pasteBlock, which would close
    // it.
    if (const std::string problem = text_code_problem(text); !problem.empty()) {
        logo_.closeStep();
        return setStatus("Not pasted: " + problem + ".");
    }
    return pasteBlock(block_from_text(text));
}

Changes Composer::centreLogo()
{
    logo_.closeStep();
    const FieldEdit edit = centre_logo(logo_.cells());
    if (!edit.ok)
        return setStatus("Centre Logo: " + edit.reason + ".");
    // A successful centre drops the selection before the cells are replaced.
    selection_.reset();
    Changes changes = replaceField(edit.cells, step_name::kCentre);
    changes.status = true;
    return changes;
}

Changes Composer::shiftColumns(ShiftDirection direction)
{
    logo_.closeStep();
    // Without a selection the whole field is shifted.
    const FieldEdit edit = shift_cells(logo_.cells(), selection_.value_or(whole_field_selection()), direction);
    if (!edit.ok)
        return setStatus(std::string(direction == ShiftDirection::Left ? "Not shifted left: " : "Not shifted right: ")
                         + edit.reason + ".");
    Changes changes = replaceField(edit.cells, direction == ShiftDirection::Left ? step_name::kShiftLeft
                                                                                        : step_name::kShiftRight);
    // Only an existing selection follows the shifted cells; with none the field stays unselected.
    if (selection_)
        selection_ = edit.selection;
    changes.status = true;
    return changes;
}

Changes Composer::placeBigText(const FieldCells &cells)
{
    return replaceField(cells, step_name::kBigText);
}

Changes Composer::placePicture(const FieldCells &cells)
{
    return replaceField(cells, step_name::kPicture);
}

std::optional<Predef> Composer::characterFromSelection(Changes &changes)
{
    logo_.closeStep();
    if (!selection_) {
        // A missing selection or a failed build reports through changes and gives no character.
        changes |= setStatus("Select a block of at most 10 columns by 4 rows first.");
        return std::nullopt;
    }
    NewCharacter made = predef_from_selection(logo_.cells(), *selection_);
    if (!made.ok) {
        changes |= setStatus("No new character: " + made.reason + ".");
        return std::nullopt;
    }
    return std::move(made.predef);
}

std::string Composer::positionText(int pointer) const
{
    std::string text = "cursor: " + position_text(cursor_);
    // The pointer's position is added only while the pointer is over the field.
    if (is_field_cell(pointer))
        text += "    pointer: " + position_text({row_of(pointer), column_of(pointer)});
    return text;
}

} // namespace glintmark
