/*
 * Ties together the brush, the glyph codes, the predefined-character library, the composer with
 * its logo, the character editor and the field tools, and turns each user action into a Changes
 * set naming what the window must refresh. Brush picks and "Use" close the logo's open step first,
 * so the next write starts a new undo step. History calls go to the editor while editing and to
 * the logo otherwise, and are refused while either has a stroke under way. Drawing tools get the
 * composer from compose(), which can give none, and write through applyWrites, which records them
 * as one named step and clears the status.
 */
#include "document/session.h"

#include "core/drawing.h"
#include "core/flip.h"
#include "core/palettepick.h"
#include "core/shapes.h"
#include "predef/predeffromblock.h"
#include "predef/predeflist.h"

namespace glintmark {

namespace {

// Each brush change also refreshes the status line, which the callers clear first.
Changes brushChanged()
{
    Changes c;
    c.brush = true;
    c.status = true;
    return c;
}

// Opening the editor changes the layout as well as the editor, so all three parts redraw.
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
    // No unmirrored cells means no note. At most three glyph names are quoted and the rest are
    // counted; five distinct codes over 7 cells give three names, " and 2 more" and "7 cells".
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

// The other constructors delegate here so the glyph codes exist before they load the library and
// keep its report.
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
    // Closing the step first keeps writes before and after a brush change in separate undo steps.
    composer_.logo().closeStep();
    brush_set_special(brush_, glyph_codes_, k);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::pickLetter(int k)
{
    composer_.logo().closeStep();
    brush_set_letter(brush_, glyph_codes_, k);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::pickEraser()
{
    composer_.logo().closeStep();
    brush_set_eraser(brush_);
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::resetBrush()
{
    // Back to the default brush state; unlike the picks, this leaves the open step as it is.
    brush_ = BrushState{};
    composer_.clearStatus();
    return brushChanged();
}

Changes Session::dropStamp()
{
    // Only an armed stamp is dropped; the brush kept when the first stamp was armed comes back.
    if (!is_stamp(brush_.brush))
        return {};
    brush_ = brush_before_stamp_;
    composer_.clearStatus();
    return brushChanged();
}

// ---- The logo field --------------------------------------------------------

StampHover Session::stampHover(int k) const { return composer_.stampHover(brush_.brush, k); }

// ---- Whole-field steps and the history -------------------------------------

Changes Session::resetField()
{
    // A stroke under way is dropped before the field is blanked as one step.
    composer_.logo().dropStroke();
    return composer_.logo().reset();
}

bool Session::canUndo() const { return editing() ? editor_.canUndo() : composer_.logo().canUndo(); }

bool Session::canRedo() const { return editing() ? editor_.canRedo() : composer_.logo().canRedo(); }

const std::string &Session::undoName() const { return editing() ? editor_.undoName() : composer_.logo().undoName(); }

const std::string &Session::redoName() const { return editing() ? editor_.redoName() : composer_.logo().redoName(); }

Changes Session::undo()
{
    // Undo and redo do nothing while either grid has a stroke under way, even the grid that is not
    // shown.
    if (composer_.logo().isStroking() || editor_.isStroking())
        return {};
    return editing() ? editor_.undo() : composer_.logo().undo();
}

Changes Session::redo()
{
    if (composer_.logo().isStroking() || editor_.isStroking())
        return {};
    return editing() ? editor_.redo() : composer_.logo().redo();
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
    composer_.logo().closeStep();
    // A stamp replacing a stamp keeps the brush from before the first.
    if (!is_stamp(brush_.brush))
        brush_before_stamp_ = brush_;
    // Without a selected entry "Use" arms an empty block, which stamps
    // nothing.
    brush_set_stamp(brush_, predef_use(library_));
    composer_.clearStatus();
    // The name handed to the tools comes from the selected entry; without one it is empty.
    const std::optional<Predef> used = library_.selected();
    // The tools learn of the armed stamp, and their changes merge with the brush change.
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
    // Presses are ignored outside the editor; press_brush makes the right button erase.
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
    // Any stroke under way is dropped before the state leaves the editor.
    editor_.dropStroke();
    leave_editor(state_);
    Changes changes;
    changes.layout = changes.modified = true;
    return changes;
}

// ---- Saving a predefined character -----------------------------------------

SaveStep Session::savePredef(Changes &changes, FileWriter &writer)
{
    // Each save answer refreshes the list, preview and editor, whatever step it leads to.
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

Changes Session::endTyping()
{
    // Ending typing only closes the open step, so the next write starts a new one; nothing needs
    // redrawing.
    composer_.logo().closeStep();
    return {};
}

std::vector<Predef> Session::predefLibrary() const
{
    return library_.predefs();
}

Changes Session::newFromSelection(EditorStart &start)
{
    // start stays NoSelection when there is no composer or no character can be made.
    start = EditorStart::NoSelection;
    Composer *composer = compose();
    if (!composer)
        return {};
    Changes refused;
    const std::optional<Predef> made = composer->characterFromSelection(refused);
    // The composer's refusal, with its changes, is returned as it is.
    if (!made)
        return refused;
    Changes changes = startNew(start);
    // The character is loaded only when the editor actually started.
    if (start == EditorStart::Started)
        editor_.load(*made);
    changes |= composer->setStatus({});
    return changes;
}

// ---- The logo as a file ----------------------------------------------------

Changes Session::openLogo(const FieldCodes &codes, Command command, NameChoice name,
                          const std::filesystem::path &path)
{
    Changes changes = composer_.logo().open(codes, {command, name}, path);
    composer_.clearStatus();
    changes.status = changes.modified = true;
    return changes;
}

Changes Session::newLogo()
{
    // A fresh Logo replaces the old one whole, with its history, scripts, options and file; every
    // cell is then flagged as changed.
    composer_.logo() = Logo{};
    composer_.clearStatus();
    composer_.forgetSelection();
    Changes changes;
    changes.cells.set();
    changes.scripts = changes.options = changes.modified = changes.status = true;
    return changes;
}

Changes Session::restoreLogo(const RecoveryData &data) { return composer_.logo().restore(data); }

RecoveryData Session::recoveryData() const { return composer_.logo().recoveryData(); }

Changes Session::logoSaved(const std::filesystem::path &path, bool ownFile)
{
    return composer_.logo().saved(path, ownFile);
}

} // namespace glintmark

namespace glintmark {

// ---- Drawing tools ---------------------------------------------------------

Changes Session::applyWrites(const std::vector<CellWrite> &writes, std::string_view step)
{
    Composer *composer = compose();
    // Nothing is written without a composer or while a stroke is under way on the logo.
    if (!composer || composer->logo().isStroking())
        return {};
    // Closing first keeps the tool's writes out of any earlier open step.
    composer->logo().closeStep();
    Changes changes = composer->logo().writeTool(writes, step);
    changes |= composer->setStatus({});
    return changes;
}

Changes Session::pickFromField(int k)
{
    Composer *composer = compose();
    if (!composer || !is_field_cell(k))
        return {};
    const Cell &cell = composer->logo().cell(k);
    // palette_pick finds the palette holding the cell's glyph; with none the brush stays and the
    // status says why.
    const std::optional<PalettePick> pick = palette_pick(cell, glyph_codes_);
    if (!pick)
        return composer->setStatus("Pick: no palette holds the glyph of code " + std::to_string(cell.code) + ".");
    switch (pick->palette) {
    case PalettePick::Palette::Special:
        return pickSpecial(pick->index);
    case PalettePick::Palette::Letters:
        return pickLetter(pick->index);
    // Eraser leaves the switch and falls through to pickEraser.
    case PalettePick::Palette::Eraser:
        break;
    }
    return pickEraser();
}

Changes Session::flipArea(FlipAxis axis)
{
    Composer *composer = compose();
    if (!composer)
        return {};
    // Without a selection the flip covers the whole field.
    const Selection area = composer->selection().value_or(whole_field_selection());
    Changes changes = applyWrites(flip_writes(composer->logo().cells(), area, axis),
                                  axis == FlipAxis::Horizontal ? step_name::kFlipHorizontally
                                                               : step_name::kFlipVertically);
    // Only a horizontal flip sets a note; an empty note, when every cell was mirrored, clears the
    // status.
    if (axis == FlipAxis::Horizontal)
        changes |= composer->setStatus(unmirrored_note(unmirrored_cells(composer->logo().cells(), area)));
    return changes;
}

Changes Session::replaceGlyph()
{
    Composer *composer = compose();
    if (!composer)
        return {};
    // A brush that draws no shapes holds a stamp, which has no single glyph to replace with.
    if (!draws_shapes(brush_.brush))
        return composer->setStatus("Replace Glyph: a character stamp replaces no glyph: pick a glyph or NO PIC first.");
    // The code replaced is the one under the keyboard cursor; the brush's glyph takes its place
    // within the selection or the whole field.
    const Code code = composer->logo().cell(composer->cursor().cell()).code;
    return applyWrites(replace_writes(composer->logo().cells(), brush_.brush, code,
                                      composer->selection().value_or(whole_field_selection())),
                       step_name::kReplaceGlyph);
}

Changes Session::stampAtCursor()
{
    Composer *composer = compose();
    // Only an armed stamp lands, pressed at the cursor cell as if clicked there.
    if (!composer || !is_stamp(brush_.brush))
        return {};
    return composer->pressField(composer->cursor().cell(), brush_.brush);
}

} // namespace glintmark
