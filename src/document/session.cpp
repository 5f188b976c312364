#include "document/session.h"

#include "core/drawing.h"
#include "core/palettepick.h"
#include "core/shapes.h"
#include "predef/predeffromblock.h"
#include "predef/predeflist.h"

#include <algorithm>
#include <cstdlib>

namespace glintmark {

namespace {

Changes brushChanged()
{
    Changes c;
    c.brush = true;
    c.status = true;
    return c;
}

bool validEditorCell(int k) { return k >= 0 && k < kBlockCells; }

} // namespace

Session::Session() : glyph_codes_(make_glyph_codes()) {}

Session::Session(const std::filesystem::path &working_dir) : Session()
{
    load_report_ = predefs_.library.load(working_dir);
}

// ---- The brush -------------------------------------------------------------

Changes Session::pickSpecial(int k)
{
    document_.closeStep();
    brush_set_special(brush_, glyph_codes_, k);
    status_.clear();
    return brushChanged();
}

Changes Session::pickLetter(int k)
{
    document_.closeStep();
    brush_set_letter(brush_, glyph_codes_, k);
    status_.clear();
    return brushChanged();
}

Changes Session::pickEraser()
{
    document_.closeStep();
    brush_set_eraser(brush_);
    status_.clear();
    return brushChanged();
}

Changes Session::resetBrush()
{
    brush_ = BrushState{};
    status_.clear();
    return brushChanged();
}

// ---- The logo field --------------------------------------------------------

Changes Session::paintFieldCell(int k)
{
    const std::vector<CellWrite> writes = brush_writes(document_.cells(), stroke_.brush, k);
    return document_.write(writes, Document::Step::Merge);
}

Changes Session::pressField(int k, PointerButton button)
{
    if (!is_field_cell(k))
        return {};
    document_.closeStep();
    Changes changes;
    if (!status_.empty()) {
        status_.clear();
        changes.status = true;
    }
    const Brush brush = button == PointerButton::Right ? Brush{EraserBrush{}} : brush_.brush;
    if (const auto *stamp = std::get_if<StampBrush>(&brush)) {
        // A stamp lands once, where it is pressed; one that does not fit
        // changes nothing and says why.
        const StampFit fit = stamp_fit(stamp->block, k);
        if (fit != StampFit::Fits) {
            status_ = std::string("The character does not fit here: ") + stamp_fit_reason(fit) + ".";
            changes.status = true;
            return changes;
        }
        changes |= document_.write(brush_writes(document_.cells(), brush, k, stamp_blanks_));
        return changes;
    }
    stroke_ = Stroke{true, true, k, brush};
    changes |= paintFieldCell(k);
    return changes;
}

Changes Session::moveField(int k)
{
    if (!isStroking() || !is_field_cell(k) || k == stroke_.last)
        return {};
    // A fast move skips cells: the line between the two places fills them,
    // all in one write.
    const std::vector<int> line = line_cells(stroke_.last, k, kFieldColumns);
    std::vector<CellWrite> writes;
    writes.reserve(line.size());
    for (std::size_t i = 1; i < line.size(); ++i) {
        for (const CellWrite &w : brush_writes(document_.cells(), stroke_.brush, line[i]))
            writes.push_back(w);
    }
    stroke_.last = k;
    return document_.write(writes, Document::Step::Merge);
}

Changes Session::releaseField()
{
    if (!isStroking())
        return {};
    stroke_ = Stroke{};
    document_.closeStep();
    Changes changes;
    changes.modified = true;
    return changes;
}

Changes Session::cancelStroke()
{
    if (!isStroking())
        return {};
    stroke_ = Stroke{};
    return document_.cancelStep();
}

StampHover Session::stampHover(int k) const
{
    StampHover hover;
    const auto *stamp = std::get_if<StampBrush>(&brush_.brush);
    if (!stamp || !is_field_cell(k))
        return hover;
    hover.fits = stamp_fit(stamp->block, k) == StampFit::Fits;
    hover.cells = stamp_hover_cells(document_.cells(), stamp->block, k, stamp_blanks_);
    return hover;
}

// ---- Whole-field steps and the history -------------------------------------

Changes Session::resetField()
{
    stroke_ = Stroke{};
    return document_.reset();
}

bool Session::canUndo() const
{
    return state_.layout == Layout::Edit ? editor_history_.canUndo() : document_.canUndo();
}

bool Session::canRedo() const
{
    return state_.layout == Layout::Edit ? editor_history_.canRedo() : document_.canRedo();
}

Changes Session::undo()
{
    if (stroke_.active)
        return {};
    if (state_.layout == Layout::Edit) {
        const Edit *step = editor_history_.undo();
        return step ? setEditorCells(*step, false) : Changes{};
    }
    return document_.undo();
}

Changes Session::redo()
{
    if (stroke_.active)
        return {};
    if (state_.layout == Layout::Edit) {
        const Edit *step = editor_history_.redo();
        return step ? setEditorCells(*step, true) : Changes{};
    }
    return document_.redo();
}

// ---- Predefined characters -------------------------------------------------

Changes Session::selectEntry(int index)
{
    predefs_.library.select(index);
    Changes changes;
    changes.list = changes.preview = true;
    return changes;
}

Changes Session::useSelected()
{
    document_.closeStep();
    // Without a selected entry "Use" arms an empty block, which stamps
    // nothing.
    brush_set_stamp(brush_, predef_use(predefs_.library));
    status_.clear();
    return brushChanged();
}

Changes Session::startNew(EditorStart &start)
{
    start = start_new_predef(state_, predefs_);
    editor_history_.clear();
    Changes changes;
    changes.editor = changes.layout = changes.modified = true;
    return changes;
}

Changes Session::startEdit(EditorStart &start)
{
    start = start_edit_predef(state_, predefs_);
    editor_history_.clear();
    Changes changes;
    changes.editor = changes.layout = changes.modified = true;
    return changes;
}

// ---- The editor grid -------------------------------------------------------

Cell Session::editorCell(int k) const
{
    Cell cell;
    cell.look = predefs_.draft.grid.cells[k];
    cell.code = predefs_.draft.predef.codes[k];
    return cell;
}

Changes Session::paintEditorCell(int k)
{
    const Cell before = editorCell(k);
    paint_editor_cell(stroke_.brush, predefs_.draft, k);
    const Cell after = editorCell(k);
    Changes changes;
    changes.editor = true;
    if (before != after) {
        editor_history_.push(Edit{{{k, before, after}}}, true);
        changes.modified = true;
    }
    return changes;
}

Changes Session::setEditorCells(const Edit &edit, bool forward)
{
    PredefDraft &draft = predefs_.draft;
    auto set = [&](const CellChange &c, const Cell &cell) {
        draft.grid.cells[c.index] = cell.look;
        draft.predef.codes[c.index] = cell.code;
    };
    if (forward) {
        for (const CellChange &c : edit.changes)
            set(c, c.after);
    } else {
        for (auto c = edit.changes.rbegin(); c != edit.changes.rend(); ++c)
            set(*c, c->before);
    }
    remeasure(draft);
    Changes changes;
    changes.editor = changes.modified = true;
    return changes;
}

Changes Session::pressEditor(int k, PointerButton button)
{
    if (!validEditorCell(k) || state_.layout != Layout::Edit)
        return {};
    editor_history_.close();
    stroke_ = Stroke{true, false, k, button == PointerButton::Right ? Brush{EraserBrush{}} : brush_.brush};
    return paintEditorCell(k);
}

Changes Session::moveEditor(int k)
{
    if (!isEditorStroking() || !validEditorCell(k) || k == stroke_.last)
        return {};
    Changes changes;
    const std::vector<int> line = line_cells(stroke_.last, k, kBlockColumns);
    for (std::size_t i = 1; i < line.size(); ++i)
        changes |= paintEditorCell(line[i]);
    stroke_.last = k;
    return changes;
}

Changes Session::releaseEditor()
{
    if (!isEditorStroking())
        return {};
    stroke_ = Stroke{};
    editor_history_.close();
    Changes changes;
    changes.modified = true;
    return changes;
}

Changes Session::cancelEditorStroke()
{
    if (!isEditorStroking())
        return {};
    stroke_ = Stroke{};
    const Edit *open = editor_history_.dropOpen();
    return open ? setEditorCells(*open, false) : Changes{};
}

Changes Session::clearEditor()
{
    stroke_ = Stroke{};
    editor_history_.close();
    Edit edit;
    for (int k = 0; k < kBlockCells; ++k)
        edit.changes.push_back({k, editorCell(k), {}});
    clear_editor(predefs_.draft);
    for (int k = 0; k < kBlockCells; ++k)
        edit.changes[k].after = editorCell(k);
    std::erase_if(edit.changes, [](const CellChange &c) { return c.before == c.after; });
    if (!edit.empty())
        editor_history_.push(edit);
    Changes changes;
    changes.editor = changes.modified = true;
    return changes;
}

Changes Session::leaveEditor()
{
    stroke_ = Stroke{};
    leave_editor(state_);
    Changes changes;
    changes.layout = changes.modified = true;
    return changes;
}

// ---- Saving a predefined character -----------------------------------------

SaveStep Session::savePredef(Changes &changes, FileWriter &writer)
{
    const SaveStep step = save_predef(predefs_, writer);
    changes.list = changes.preview = changes.editor = true;
    return step;
}

SaveStep Session::confirmOverwrite(Changes &changes, FileWriter &writer)
{
    const SaveStep step = confirm_overwrite(predefs_, writer);
    changes.list = changes.preview = changes.editor = true;
    return step;
}

SaveStep Session::abortOverwrite(Changes &changes)
{
    const SaveStep step = abort_overwrite(predefs_);
    changes.list = changes.preview = changes.editor = true;
    return step;
}

// ---- Keyboard cursor, blocks and big text -----------------------------------

namespace {

Changes statusChanged()
{
    Changes c;
    c.status = true;
    return c;
}

// The editor's draft holding a character's codes, as "New"
// leaves them after drawing: each cell keeps its size, shows the code's
// small picture without a border, and the extent is measured again.
void load_editor_codes(PredefDraft &draft, const Predef &predef)
{
    for (int k = 0; k < kBlockCells; ++k) {
        const Code code = predef.codes[k];
        draft.predef.codes[k] = code;
        CellLook &look = draft.grid.cells[k];
        look = blank_cell();
        if (code != kBlankCode) {
            look.picture = cell_for_code(code).look.picture;
            look.border = false;
        }
    }
    remeasure(draft);
}

} // namespace

Changes Session::setStatus(std::string text)
{
    if (status_ == text)
        return {};
    status_ = std::move(text);
    return statusChanged();
}

Changes Session::moveTo(Cursor cursor)
{
    document_.closeStep();
    cursor_ = clamp_cursor(cursor);
    Changes changes = setStatus({});
    changes.status = true; // the cursor's position is part of the status line
    return changes;
}

Changes Session::moveCursor(CursorKey key, bool extend)
{
    if (!composing())
        return {};
    const Cursor from = cursor_;
    Changes changes = moveTo(move_cursor(cursor_, key));
    if (extend) {
        if (!selection_)
            anchor_ = from;
        selection_ = selection_between(anchor_, cursor_);
    } else {
        selection_.reset();
    }
    return changes;
}

Changes Session::placeCursor(int k)
{
    if (!composing() || !is_field_cell(k))
        return {};
    selection_.reset();
    select_drag_ = false;
    return moveTo({row_of(k), column_of(k)});
}

Changes Session::startSelectionDrag(int k)
{
    if (!composing() || !is_field_cell(k))
        return {};
    Changes changes = moveTo({row_of(k), column_of(k)});
    anchor_ = cursor_;
    selection_ = selection_between(anchor_, cursor_);
    select_drag_ = true;
    return changes;
}

Changes Session::dragSelectionTo(int k)
{
    if (!select_drag_ || !is_field_cell(k))
        return {};
    cursor_ = {row_of(k), column_of(k)};
    selection_ = selection_between(anchor_, cursor_);
    return statusChanged();
}

Changes Session::endSelectionDrag()
{
    if (!select_drag_)
        return {};
    select_drag_ = false;
    return statusChanged();
}

Changes Session::endTyping()
{
    document_.closeStep();
    return {};
}

Changes Session::writeTyped(const TypeResult &typed)
{
    if (!typed.accepted)
        return setStatus(typed.status.empty() ? std::string() : "Not typed: " + typed.status + ".");
    // The run of typing stays one open step until something else ends it.
    Changes changes = document_.write(field_writes(document_.cells(), typed.cells), Document::Step::Merge);
    changes |= setStatus({});
    cursor_ = typed.cursor;
    selection_.reset();
    changes.status = true;
    return changes;
}

Changes Session::typeChar(char32_t ch)
{
    if (!composing())
        return {};
    return writeTyped(type_char(document_.cells(), cursor_, ch));
}

Changes Session::typeBackspace()
{
    if (!composing())
        return {};
    return writeTyped(backspace(document_.cells(), cursor_));
}

Changes Session::typeDelete()
{
    if (!composing())
        return {};
    return writeTyped(delete_at(document_.cells(), cursor_));
}

Changes Session::selectAll()
{
    if (!composing())
        return {};
    document_.closeStep();
    selection_ = whole_field_selection();
    select_drag_ = false;
    return statusChanged();
}

bool Session::dropSelection(Changes &changes)
{
    if (!selection_ && !select_drag_)
        return false;
    selection_.reset();
    select_drag_ = false;
    changes |= statusChanged();
    return true;
}

std::optional<Block> Session::copySelection()
{
    document_.closeStep();
    if (!composing())
        return std::nullopt;
    if (!selection_) {
        status_ = "Nothing is selected: Shift+drag or Shift+arrow keys select a block.";
        return std::nullopt;
    }
    status_.clear();
    return copy_block(document_.cells(), *selection_);
}

Changes Session::replaceField(const FieldCells &cells)
{
    Changes changes = document_.replace(cells);
    changes |= setStatus({});
    return changes;
}

std::optional<Block> Session::cutSelection(Changes &changes)
{
    std::optional<Block> block = copySelection();
    changes.status = true;
    if (block)
        changes |= replaceField(blank_selection(document_.cells(), *selection_));
    return block;
}

Changes Session::deleteSelection()
{
    if (!composing())
        return {};
    document_.closeStep();
    if (!selection_)
        return setStatus("Nothing is selected to delete.");
    return replaceField(blank_selection(document_.cells(), *selection_));
}

Changes Session::pasteBlock(const Block &block)
{
    if (!composing())
        return {};
    document_.closeStep();
    if (block.isEmpty())
        return setStatus("The clipboard holds nothing to paste.");
    if (const std::string problem = block_code_problem(block); !problem.empty())
        return setStatus("Not pasted: " + problem + ".");
    Changes changes = replaceField(paste_block(document_.cells(), block, cursor_));
    // The pasted cells, as far as they reach into the field, are selected.
    const Cursor far{cursor_.row + block.height - 1, cursor_.column + block.width - 1};
    selection_ = selection_between(cursor_, far);
    changes.status = true;
    return changes;
}

Changes Session::pasteText(std::string_view text)
{
    if (!composing())
        return {};
    if (const std::string problem = text_code_problem(text); !problem.empty()) {
        document_.closeStep();
        return setStatus("Not pasted: " + problem + ".");
    }
    return pasteBlock(block_from_text(text));
}

Changes Session::centreLogo()
{
    if (!composing())
        return {};
    document_.closeStep();
    const FieldEdit edit = centre_logo(document_.cells());
    if (!edit.ok)
        return setStatus("Centre Logo: " + edit.reason + ".");
    selection_.reset();
    Changes changes = replaceField(edit.cells);
    changes.status = true;
    return changes;
}

Changes Session::shiftColumns(ShiftDirection direction)
{
    if (!composing())
        return {};
    document_.closeStep();
    const FieldEdit edit = shift_cells(document_.cells(), selection_.value_or(whole_field_selection()), direction);
    if (!edit.ok)
        return setStatus(std::string(direction == ShiftDirection::Left ? "Not shifted left: " : "Not shifted right: ")
                         + edit.reason + ".");
    Changes changes = replaceField(edit.cells);
    if (selection_)
        selection_ = edit.selection;
    changes.status = true;
    return changes;
}

std::vector<Predef> Session::predefLibrary() const
{
    std::vector<Predef> library;
    for (int i = 0; i < predefs_.library.size(); ++i)
        library.push_back(predefs_.library.entry(i).predef);
    return library;
}

Changes Session::placeBigText(const FieldCells &cells)
{
    if (!composing())
        return {};
    return replaceField(cells);
}

Changes Session::newFromSelection(EditorStart &start)
{
    start = EditorStart::NoSelection;
    if (!composing())
        return {};
    document_.closeStep();
    if (!selection_)
        return setStatus("Select a block of at most 10 columns by 4 rows first.");
    const NewCharacter made = predef_from_selection(document_.cells(), *selection_);
    if (!made.ok)
        return setStatus("No new character: " + made.reason + ".");
    Changes changes = startNew(start);
    if (start == EditorStart::Started)
        load_editor_codes(predefs_.draft, made.predef);
    changes |= setStatus({});
    return changes;
}

std::string Session::positionText(int pointer) const
{
    std::string text = "cursor: " + position_text(cursor_);
    if (is_field_cell(pointer))
        text += "    pointer: " + position_text({row_of(pointer), column_of(pointer)});
    return text;
}

} // namespace glintmark

namespace glintmark {

// ---- The logo as a file ----------------------------------------------------

Changes Session::openLogo(const FieldCodes &codes, Command command, NameChoice name,
                          const std::filesystem::path &path)
{
    stroke_ = Stroke{};
    Changes changes = document_.replace(cells_for_codes(codes));
    document_.markSaved();
    options_ = {command, name};
    logo_file_ = path;
    status_.clear();
    changes.status = changes.modified = true;
    return changes;
}

Changes Session::newLogo()
{
    stroke_ = Stroke{};
    document_ = Document{};
    options_ = {};
    logo_file_.clear();
    status_.clear();
    Changes changes;
    changes.cells.set();
    changes.scripts = changes.modified = changes.status = true;
    return changes;
}

Changes Session::restoreLogo(const RecoveryData &data)
{
    stroke_ = Stroke{};
    Changes changes = document_.replace(cells_for_codes(data.codes));
    // Restored work is unsaved even where its codes match the field it
    // replaces, and no undo makes it the file's content.
    document_.markUnsaved();
    options_ = {data.command, data.name};
    logo_file_ = data.file;
    changes.modified = true;
    return changes;
}

RecoveryData Session::recoveryData() const
{
    return {document_.codes(), options_.command, options_.name, logo_file_.string()};
}

Changes Session::logoSaved(const std::filesystem::path &path, bool ownFile)
{
    document_.markSaved();
    if (ownFile)
        logo_file_ = path;
    Changes changes;
    changes.modified = true;
    return changes;
}

} // namespace glintmark

namespace glintmark {

// ---- Drawing tools ---------------------------------------------------------

Changes Session::applyWrites(const std::vector<CellWrite> &writes)
{
    if (!composing() || stroke_.active)
        return {};
    document_.closeStep();
    Changes changes = document_.write(writes);
    changes |= setStatus({});
    return changes;
}

Changes Session::pickFromField(int k)
{
    if (!composing() || !is_field_cell(k))
        return {};
    const Cell &cell = document_.cell(k);
    const std::optional<PalettePick> pick = palette_pick(cell, glyph_codes_);
    if (!pick)
        return setStatus("Pick: no palette holds the glyph of code " + std::to_string(cell.code) + ".");
    switch (pick->palette) {
    case PalettePick::Palette::Special:
        return pickSpecial(pick->index);
    case PalettePick::Palette::Letters:
        return pickLetter(pick->index);
    case PalettePick::Palette::Eraser:
        break;
    }
    return pickEraser();
}

Changes Session::flipArea(FlipAxis axis)
{
    if (!composing())
        return {};
    return applyWrites(flip_writes(document_.cells(), selection_.value_or(whole_field_selection()), axis));
}

Changes Session::replaceGlyph()
{
    if (!composing())
        return {};
    if (!draws_shapes(brush_.brush))
        return setStatus("Replace Glyph: a character stamp replaces no glyph: pick a glyph or NO PIC first.");
    const Code code = document_.cell(cursor_.cell()).code;
    return applyWrites(replace_writes(document_.cells(), brush_.brush, code,
                                      selection_.value_or(whole_field_selection())));
}

Changes Session::stampAtCursor()
{
    if (!composing() || !is_stamp(brush_.brush))
        return {};
    return pressField(cursor_.cell());
}

} // namespace glintmark
