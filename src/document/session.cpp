#include "document/session.h"

#include "core/drawing.h"
#include "core/flip.h"
#include "core/palettepick.h"
#include "core/shapes.h"
#include "predef/predeffromblock.h"
#include "predef/predeflist.h"

namespace glintmark {

namespace {

Changes brushChanged()
{
    Changes c;
    c.brush = true;
    c.status = true;
    return c;
}

Changes editorOpened()
{
    Changes changes;
    changes.editor = changes.layout = changes.modified = true;
    return changes;
}

Changes saveAnswered()
{
    Changes changes;
    changes.list = changes.preview = changes.editor = true;
    return changes;
}

// What the status line says after a horizontal flip of cells the glyph set
// cannot mirror; empty when every cell was mirrored.
std::string unmirrored_note(const Unmirrored &left)
{
    if (left.cells == 0)
        return {};
    constexpr std::size_t kNamed = 3;
    std::string names;
    for (std::size_t i = 0; i < left.codes.size() && i < kNamed; ++i) {
        names += i == 0 ? "" : ", ";
        names += "\"" + std::string(glyph_name(code_look(left.codes[i]))) + "\"";
    }
    if (left.codes.size() > kNamed)
        names += " and " + std::to_string(left.codes.size() - kNamed) + " more";
    const std::string cells = left.cells == 1 ? "1 cell" : std::to_string(left.cells) + " cells";
    return "Flip Horizontally: " + cells + " could not be mirrored, the glyph set has no mirror image of "
        + names + ".";
}

} // namespace

Session::Session() : glyph_codes_(make_glyph_codes()) {}

Session::Session(const std::filesystem::path &working_dir) : Session()
{
    load_report_ = library_.load(working_dir);
}

Session::Session(const PredefSearch &search) : Session()
{
    load_report_ = library_.load(search);
}

// ---- The brush -------------------------------------------------------------

Changes Session::pickSpecial(int k)
{
    logo_.closeStep();
    brush_set_special(brush_, glyph_codes_, k);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::pickLetter(int k)
{
    logo_.closeStep();
    brush_set_letter(brush_, glyph_codes_, k);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::pickEraser()
{
    logo_.closeStep();
    brush_set_eraser(brush_);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::resetBrush()
{
    brush_ = BrushState{};
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::dropStamp()
{
    if (!is_stamp(brush_.brush))
        return {};
    brush_ = brush_before_stamp_;
    composer_.clearStatus();
    return brushChanged();
}

// ---- The logo field --------------------------------------------------------

StampHover Session::stampHover(int k) const { return composer_.stampHover(logo_, brush_.brush, k); }

// ---- Whole-field steps and the history -------------------------------------

Changes Session::resetField()
{
    logo_.dropStroke();
    return logo_.reset();
}

bool Session::canUndo() const { return editing() ? editor_.canUndo() : logo_.canUndo(); }

bool Session::canRedo() const { return editing() ? editor_.canRedo() : logo_.canRedo(); }

const std::string &Session::undoName() const { return editing() ? editor_.undoName() : logo_.undoName(); }

const std::string &Session::redoName() const { return editing() ? editor_.redoName() : logo_.redoName(); }

Changes Session::undo()
{
    if (logo_.isStroking() || editor_.isStroking())
        return {};
    return editing() ? editor_.undo() : logo_.undo();
}

Changes Session::redo()
{
    if (logo_.isStroking() || editor_.isStroking())
        return {};
    return editing() ? editor_.redo() : logo_.redo();
}

// ---- Predefined characters -------------------------------------------------

Changes Session::selectEntry(int index)
{
    library_.select(index);
    Changes changes;
    changes.list = changes.preview = true;
    return changes;
}

Changes Session::useSelected()
{
    logo_.closeStep();
    // A stamp replacing a stamp keeps the brush from before the first.
    if (!is_stamp(brush_.brush))
        brush_before_stamp_ = brush_;
    // Without a selected entry "Use" arms an empty block, which stamps
    // nothing.
    brush_set_stamp(brush_, predef_use(library_));
    composer_.clearStatus();
    const std::optional<Predef> used = library_.selected();
    Changes changes = tools_.stampArmed(*this, used ? used->name : std::string());
    changes |= brushChanged();
    return changes;
}

Changes Session::startNew(EditorStart &start)
{
    start = editor_.startNew(state_, library_);
    return editorOpened();
}

Changes Session::startEdit(EditorStart &start)
{
    start = editor_.startEdit(state_, library_);
    return editorOpened();
}

// ---- The editor grid -------------------------------------------------------

Changes Session::pressEditor(int k, PointerButton button)
{
    if (!editing())
        return {};
    return editor_.press(k, press_brush(brush_.brush, button));
}

Changes Session::moveEditor(int k) { return editor_.move(k); }

Changes Session::releaseEditor() { return editor_.release(); }

Changes Session::cancelEditorStroke() { return editor_.cancel(); }

Changes Session::clearEditor() { return editor_.clear(); }

Changes Session::leaveEditor()
{
    editor_.dropStroke();
    leave_editor(state_);
    Changes changes;
    changes.layout = changes.modified = true;
    return changes;
}

// ---- Saving a predefined character -----------------------------------------

SaveStep Session::savePredef(Changes &changes, FileWriter &writer)
{
    const SaveStep step = editor_.save(library_, writer);
    changes |= saveAnswered();
    return step;
}

SaveStep Session::confirmOverwrite(Changes &changes, FileWriter &writer)
{
    const SaveStep step = editor_.confirmOverwrite(library_, writer);
    changes |= saveAnswered();
    return step;
}

SaveStep Session::abortOverwrite(Changes &changes)
{
    const SaveStep step = editor_.abortOverwrite();
    changes |= saveAnswered();
    return step;
}

// ---- Keyboard cursor, blocks and big text -----------------------------------
// Each works in the composing layout only; in the editor it changes nothing.

Changes Session::moveCursor(CursorKey key, bool extend)
{
    return composing() ? composer_.moveCursor(logo_, key, extend) : Changes{};
}

Changes Session::placeCursor(int k) { return composing() ? composer_.placeCursor(logo_, k) : Changes{}; }

Changes Session::startSelectionDrag(int k)
{
    return composing() ? composer_.startSelectionDrag(logo_, k) : Changes{};
}

Changes Session::dragSelectionTo(int k) { return composer_.dragSelectionTo(k); }

Changes Session::endSelectionDrag() { return composer_.endSelectionDrag(); }

Changes Session::endTyping()
{
    logo_.closeStep();
    return {};
}

Changes Session::typeChar(char32_t ch) { return composing() ? composer_.typeChar(logo_, ch) : Changes{}; }

Changes Session::typeBackspace() { return composing() ? composer_.typeBackspace(logo_) : Changes{}; }

Changes Session::typeDelete() { return composing() ? composer_.typeDelete(logo_) : Changes{}; }

Changes Session::selectAll() { return composing() ? composer_.selectAll(logo_) : Changes{}; }

bool Session::dropSelection(Changes &changes) { return composer_.dropSelection(changes); }

std::optional<Block> Session::copySelection()
{
    // Any of these keys ends a run of typing, in either layout.
    logo_.closeStep();
    return composing() ? composer_.copySelection(logo_) : std::nullopt;
}

std::optional<Block> Session::cutSelection(Changes &changes)
{
    if (composing())
        return composer_.cutSelection(logo_, changes);
    logo_.closeStep();
    changes.status = true;
    return std::nullopt;
}

Changes Session::deleteSelection() { return composing() ? composer_.deleteSelection(logo_) : Changes{}; }

Changes Session::pasteBlock(const Block &block)
{
    return composing() ? composer_.pasteBlock(logo_, block) : Changes{};
}

Changes Session::pasteText(std::string_view text)
{
    return composing() ? composer_.pasteText(logo_, text) : Changes{};
}

Changes Session::centreLogo() { return composing() ? composer_.centreLogo(logo_) : Changes{}; }

Changes Session::shiftColumns(ShiftDirection direction)
{
    return composing() ? composer_.shiftColumns(logo_, direction) : Changes{};
}

std::vector<Predef> Session::predefLibrary() const
{
    return library_.predefs();
}

Changes Session::placeBigText(const FieldCells &cells)
{
    return composing() ? composer_.placeBigText(logo_, cells) : Changes{};
}

Changes Session::placePicture(const FieldCells &cells)
{
    return composing() ? composer_.placePicture(logo_, cells) : Changes{};
}

Changes Session::newFromSelection(EditorStart &start)
{
    start = EditorStart::NoSelection;
    if (!composing())
        return {};
    Changes refused;
    const std::optional<Predef> made = composer_.characterFromSelection(logo_, refused);
    if (!made)
        return refused;
    Changes changes = startNew(start);
    if (start == EditorStart::Started)
        editor_.load(*made);
    changes |= composer_.setStatus({});
    return changes;
}

std::string Session::positionText(int pointer) const { return composer_.positionText(pointer); }

// ---- The logo as a file ----------------------------------------------------

Changes Session::openLogo(const FieldCodes &codes, Command command, NameChoice name,
                          const std::filesystem::path &path)
{
    Changes changes = logo_.open(codes, {command, name}, path);
    composer_.clearStatus();
    changes.status = changes.modified = true;
    return changes;
}

Changes Session::newLogo()
{
    logo_ = Logo{};
    composer_.clearStatus();
    composer_.forgetSelection();
    Changes changes;
    changes.cells.set();
    changes.scripts = changes.options = changes.modified = changes.status = true;
    return changes;
}

Changes Session::restoreLogo(const RecoveryData &data) { return logo_.restore(data); }

RecoveryData Session::recoveryData() const { return logo_.recoveryData(); }

Changes Session::logoSaved(const std::filesystem::path &path, bool ownFile) { return logo_.saved(path, ownFile); }

} // namespace glintmark

namespace glintmark {

// ---- Drawing tools ---------------------------------------------------------

Changes Session::applyWrites(const std::vector<CellWrite> &writes, std::string_view step)
{
    if (!composing() || logo_.isStroking())
        return {};
    logo_.closeStep();
    Changes changes = logo_.writeTool(writes, step);
    changes |= composer_.setStatus({});
    return changes;
}

Changes Session::pickFromField(int k)
{
    if (!composing() || !is_field_cell(k))
        return {};
    const Cell &cell = logo_.cell(k);
    const std::optional<PalettePick> pick = palette_pick(cell, glyph_codes_);
    if (!pick)
        return composer_.setStatus("Pick: no palette holds the glyph of code " + std::to_string(cell.code) + ".");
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
    const Selection area = composer_.selection().value_or(whole_field_selection());
    Changes changes = applyWrites(flip_writes(logo_.cells(), area, axis),
                                  axis == FlipAxis::Horizontal ? step_name::kFlipHorizontally
                                                               : step_name::kFlipVertically);
    if (axis == FlipAxis::Horizontal)
        changes |= composer_.setStatus(unmirrored_note(unmirrored_cells(logo_.cells(), area)));
    return changes;
}

Changes Session::replaceGlyph()
{
    if (!composing())
        return {};
    if (!draws_shapes(brush_.brush))
        return composer_.setStatus("Replace Glyph: a character stamp replaces no glyph: pick a glyph or NO PIC first.");
    const Code code = logo_.cell(composer_.cursor().cell()).code;
    return applyWrites(replace_writes(logo_.cells(), brush_.brush, code,
                                      composer_.selection().value_or(whole_field_selection())),
                       step_name::kReplaceGlyph);
}

Changes Session::stampAtCursor()
{
    if (!composing() || !is_stamp(brush_.brush))
        return {};
    return composer_.pressField(logo_, composer_.cursor().cell(), brush_.brush);
}

} // namespace glintmark
