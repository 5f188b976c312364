#pragma once

#include "core/block.h"
#include "core/brush.h"
#include "core/changes.h"
#include "core/cursor.h"
#include "core/flip.h"
#include "core/history.h"
#include "core/state.h"
#include "document/document.h"
#include "document/recovery.h"
#include "predef/predef.h"
#include "predef/predefeditor.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"
#include "predef/predefworkspace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

enum class PointerButton { Left, Right };

// Where the armed block stamp would land under the pointer.
struct StampHover {
    std::vector<int> cells; // the field cells the block covers (clipped to the field)
    bool fits = false;
};

// One run of the program's state: the logo document, the brush, the
// predefined characters, the editor and the layout. A window, a test or a
// command line starts it the same way; every operation says what changed.
class Session {
public:
    // Start-up: the glyph table, a blank logo, the start-up brush and no
    // predefined characters.
    Session();
    // The same, then every character of `working_dir`/predefs loaded.
    explicit Session(const std::filesystem::path &working_dir);

    const GlyphCodes &glyphCodes() const { return glyph_codes_; }
    const Document &document() const { return document_; }
    const BrushState &brush() const { return brush_; }
    const State &state() const { return state_; }
    // The predefined characters: the library with its selection and
    // preview, the editor's draft, the overwrite question.
    const PredefWorkspace &predefs() const { return predefs_; }
    const LoadReport &loadReport() const { return load_report_; }
    // One line for the status strip: what the last operation could not do.
    const std::string &status() const { return status_; }

    // ---- The brush.
    Changes pickSpecial(int k);
    Changes pickLetter(int k);
    Changes pickEraser();
    // The start-up brush (Escape): leaves stamp mode.
    Changes resetBrush();

    // ---- The logo field under the pointer. A press starts a stroke: every
    // cell the pointer then passes over gets the brush (the right button
    // erases whatever the brush), and the release makes the whole stroke one
    // undo step. A block stamp stamps once, at the pressed cell.
    Changes pressField(int k, PointerButton button = PointerButton::Left);
    Changes moveField(int k);
    Changes releaseField();
    // Escape during a stroke: the field as it was before the press.
    Changes cancelStroke();
    bool isStroking() const { return stroke_.active && stroke_.onField; }
    StampHover stampHover(int k) const;
    // "Skip Blank Cells": a stamp leaves the field as it is under the
    // block's blank cells, and its hover marks only the cells it changes.
    // Off at start.
    void setSkipBlankCells(bool skip) { stamp_blanks_ = skip ? StampBlanks::Skip : StampBlanks::Write; }
    bool skipsBlankCells() const { return stamp_blanks_ == StampBlanks::Skip; }

    // ---- Whole-field steps and the history. Undo and redo work on the
    // editor's own history while the editor is open.
    Changes resetField();
    Changes undo();
    Changes redo();
    bool canUndo() const;
    bool canRedo() const;

    // ---- Predefined characters.
    Changes selectEntry(int index);
    Changes useSelected();
    Changes startNew(EditorStart &start);
    Changes startEdit(EditorStart &start);

    // ---- The editor grid: strokes as on the field.
    Changes pressEditor(int k, PointerButton button = PointerButton::Left);
    Changes moveEditor(int k);
    Changes releaseEditor();
    Changes cancelEditorStroke();
    bool isEditorStroking() const { return stroke_.active && !stroke_.onField; }
    Changes clearEditor();
    Changes leaveEditor();
    void setFileName(const std::string &name) { predefs_.draft.predef.name = name; }

    // ---- Saving a predefined character.
    SaveStep savePredef(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep confirmOverwrite(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep abortOverwrite(Changes &changes);

    // ---- The logo as a file: its options, its own file, opening and new.
    struct LogoOptions {
        Command command = Command::Say;
        NameChoice name = NameChoice::WithName;
        bool operator==(const LogoOptions &) const = default;
    };
    const LogoOptions &options() const { return options_; }
    void setOptions(Command command, NameChoice name) { options_ = {command, name}; }
    // The logo's own file: the one it was opened from or last saved as with
    // "Save As"; empty for none.
    const std::filesystem::path &logoFile() const { return logo_file_; }
    bool isModified() const { return document_.isModified(); }
    // Shows a logo script's codes and options, as one undo step; the logo's
    // file becomes `path` and the document counts as saved.
    Changes openLogo(const FieldCodes &codes, Command command, NameChoice name,
                     const std::filesystem::path &path);
    // A new blank logo: the start-up field and options, no file, no history.
    Changes newLogo();
    // Unsaved work back from a recovery file: the codes as one step, the
    // options and the file; it stays unsaved.
    Changes restoreLogo(const RecoveryData &data);
    RecoveryData recoveryData() const;
    // The logo was written to `path`. With `ownFile` (File > Save, Save As)
    // that becomes the logo's file.
    Changes logoSaved(const std::filesystem::path &path, bool ownFile);

    // ---- Keyboard cursor, blocks and big text -----------------------------
    // The cursor where typing lands, and the selected block, if any. Every
    // field operation below works in the composing layout only; in the
    // editor it changes nothing. Typing (characters, Backspace, Delete at
    // the cursor) writes into one open undo step that any other operation
    // ends.
    const Cursor &cursor() const { return cursor_; }
    const std::optional<Selection> &selection() const { return selection_; }
    bool isSelectingByDrag() const { return select_drag_; }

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
    // Ends the open run of typing (a non-typing key, the focus leaving).
    Changes endTyping();

    Changes typeChar(char32_t ch);
    Changes typeBackspace();
    // Delete at the cursor.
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

    // The predefined characters as values for the big-text layout.
    std::vector<Predef> predefLibrary() const;
    // The field with big text laid out on it (from the Big Text window), one
    // step.
    Changes placeBigText(const FieldCells &cells);
    // "New Character from Selection": the editor as "New" opens it, with the
    // selected block (at most 4 x 10) in its grid. start says whether the
    // editor opened; a refusal also leaves a status text.
    Changes newFromSelection(EditorStart &start);

    // "cursor: column 1, row 1", and "  pointer: column 12, row 3" after it
    // while the pointer is over field cell `pointer` (-1: not over the field).
    std::string positionText(int pointer) const;

    // ---- Drawing tools: each a step of its own through the document --------
    // Shapes and fills worked out by the tools: the writes as one undo step.
    Changes applyWrites(const std::vector<CellWrite> &writes);
    // Pick: field cell k's glyph becomes the brush as its palette pick makes
    // it (a blank cell gives the eraser); a code no palette gives changes
    // nothing and says so.
    Changes pickFromField(int k);
    // The selected block, or the whole logo, mirrored as one step.
    Changes flipArea(FlipAxis axis);
    // Every cell of the selection (else the whole logo) holding the glyph
    // under the cursor gets the brush's glyph, one step.
    Changes replaceGlyph();
    // The armed stamp with its top left corner at the cursor, as a click
    // there.
    Changes stampAtCursor();

private:
    struct Stroke {
        bool active = false;
        bool onField = true;
        int last = -1;
        Brush brush;
    };

    Changes paintFieldCell(int k);
    Changes paintEditorCell(int k);
    Changes setEditorCells(const Edit &edit, bool forward);
    Cell editorCell(int k) const;

    GlyphCodes glyph_codes_;
    Document document_;
    BrushState brush_;
    State state_;
    PredefWorkspace predefs_;
    LoadReport load_report_;
    History editor_history_;
    Stroke stroke_;
    StampBlanks stamp_blanks_ = StampBlanks::Write;
    std::string status_;
    LogoOptions options_;
    std::filesystem::path logo_file_;

    // ---- Keyboard cursor, blocks and big text -----------------------------
    bool composing() const { return state_.layout == Layout::Compose; }
    Changes writeTyped(const TypeResult &typed);
    Changes replaceField(const FieldCells &cells);
    Changes setStatus(std::string text);
    Changes moveTo(Cursor cursor);

    Cursor cursor_;
    Cursor anchor_;
    std::optional<Selection> selection_;
    bool select_drag_ = false;
};

} // namespace glintmark
