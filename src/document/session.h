#pragma once

#include "core/block.h"
#include "core/brush.h"
#include "core/changes.h"
#include "core/cursor.h"
#include "core/flip.h"
#include "core/state.h"
#include "document/charactereditor.h"
#include "document/composer.h"
#include "document/fieldtools.h"
#include "document/logo.h"
#include "document/recovery.h"
#include "predef/predef.h"
#include "predef/predefeditor.h"
#include "predef/predefsave.h"
#include "predef/predeflibrary.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// One run of the program's state: the composer with the logo it composes,
// the character editor, the brush, the predefined characters and the
// layout. A window and a test start it the same way (the command line takes
// only the parts it needs); every operation says what changed. The session
// only routes: each operation goes to the part that owns it, with the brush
// or the layout where the part needs them. The field's keyboard, blocks and
// big text need neither: the caller holds the composer itself (compose()),
// which the session hands out only while the composing layout is shown.
class Session {
public:
    // Start-up: the glyph table, a blank logo, the start-up brush and no
    // predefined characters.
    Session();
    // The same, then every character of `working_dir`/predefs loaded.
    explicit Session(const std::filesystem::path &working_dir);
    // The same, with the characters of every folder of the search: the
    // window starts this way, and the command line loads the same search
    // into a library of its own.
    explicit Session(const PredefSearch &search);

    const GlyphCodes &glyphCodes() const { return glyph_codes_; }
    // The logo: cells, scripts, history, options, file, saved mark.
    const Logo &logo() const { return composer_.logo(); }
    // The keyboard cursor, the selection, the position text, Skip Blank
    // Cells, in either layout.
    const Composer &composer() const { return composer_; }
    // The composer, to work on the field: the cursor, typing, blocks,
    // centring, shifting, big text and pictures. Every field operation works
    // in the composing layout only: in the editor's there is no composer
    // (null), so nothing changes the field. The session's own field
    // operations below (flips, Replace Glyph, ...) take the composer here
    // too.
    Composer *compose() { return state_.layout == Layout::Compose ? &composer_ : nullptr; }
    // The character editor: drawing, name, the entry it edits, the
    // overwrite question.
    const CharacterEditor &editor() const { return editor_; }
    // The predefined characters with the selection and the preview.
    const PredefLibrary &library() const { return library_; }
    const BrushState &brush() const { return brush_; }
    const State &state() const { return state_; }
    const LoadReport &loadReport() const { return load_report_; }
    // One line for the status strip: what the last operation could not do.
    const std::string &status() const { return composer_.status(); }

    // ---- The brush.
    Changes pickSpecial(int k);
    Changes pickLetter(int k);
    Changes pickEraser();
    // The start-up brush: leaves stamp mode.
    Changes resetBrush();
    // Escape with a stamp armed: the brush the user had before "Use" comes
    // back (the start-up brush when there was none).
    Changes dropStamp();

    // ---- The logo field under the pointer: every press, move and release
    // goes to the field's tools (FieldTools), which hold the current tool
    // and its drag. With the Brush tool a press starts a stroke: every cell
    // the pointer then passes over gets the brush (the right button erases
    // whatever the brush), and the release makes the whole stroke one undo
    // step. A block stamp stamps once, at the pressed cell.
    const FieldTools &tools() const { return tools_; }
    Changes chooseTool(Tool tool) { return tools_.choose(*this, tool); }
    Changes pressField(int k, PointerButton button = PointerButton::Left, PointerKeys keys = {})
    {
        return tools_.press(*this, k, button, keys);
    }
    Changes moveField(int k) { return tools_.move(*this, k); }
    Changes releaseField() { return tools_.release(*this); }
    // The pointer rests over field cell k (-1: off the field).
    void hoverField(int k) { tools_.hover(k); }
    // Escape on the field: a drag or a stroke under way dropped (a stroke
    // gives back the field as it was before the press); false when there
    // was none.
    bool cancelField(Changes &changes) { return tools_.cancel(*this, changes); }
    // Escape during a stroke: the field as it was before the press.
    Changes cancelStroke() { return composer_.logo().cancel(); }
    bool isStroking() const { return composer_.logo().isStroking(); }
    StampHover stampHover(int k) const;
    // "Skip Blank Cells" (Composer::skipsBlankCells): a setting, turned on
    // and off in either layout.
    void setSkipBlankCells(bool skip) { composer_.setSkipBlankCells(skip); }

    // ---- Whole-field steps and the history. Undo and redo work on the
    // editor's own history while the editor is open.
    Changes resetField();
    Changes undo();
    Changes redo();
    bool canUndo() const;
    bool canRedo() const;
    // The names of the steps undo and redo would take ("Stroke", "Paste");
    // empty when there is none.
    const std::string &undoName() const;
    const std::string &redoName() const;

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
    bool isEditorStroking() const { return editor_.isStroking(); }
    Changes clearEditor();
    Changes leaveEditor();
    void setFileName(const std::string &name) { editor_.setName(name); }

    // ---- Saving a predefined character.
    SaveStep savePredef(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep confirmOverwrite(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep abortOverwrite(Changes &changes);

    // ---- The logo as a file: its options, its own file, opening and new.
    using LogoOptions = glintmark::LogoOptions;
    const LogoOptions &options() const { return logo().options(); }
    // Other options are a change of the logo: one undo step.
    Changes setOptions(Command command, NameChoice name) { return composer_.logo().setOptions({command, name}); }
    // The logo's own file: the one it was opened from or last saved as with
    // "Save As"; empty for none.
    const std::filesystem::path &logoFile() const { return logo().file(); }
    bool isModified() const { return logo().isModified(); }
    // Shows a logo script's codes and options, as one undo step; the logo's
    // file becomes `path` and the document counts as saved.
    Changes openLogo(const FieldCodes &codes, Command command, NameChoice name,
                     const std::filesystem::path &path);
    // A new blank logo: the start-up field and options, no file, no history,
    // no selection.
    Changes newLogo();
    // Unsaved work back from a recovery file: the codes as one step, the
    // options and the file; it stays unsaved.
    Changes restoreLogo(const RecoveryData &data);
    RecoveryData recoveryData() const;
    // The logo was written to `path`. With `ownFile` (File > Save, Save As)
    // that becomes the logo's file.
    Changes logoSaved(const std::filesystem::path &path, bool ownFile);

    // ---- Keyboard cursor, blocks and big text -----------------------------
    // The composer does these (compose()); what stays here needs the
    // session's other parts. Typing writes into one open undo step that any
    // other operation ends.

    // Ends the open run of typing (a non-typing key, the focus leaving), in
    // either layout.
    Changes endTyping();
    // Escape: drops the selection (and a Shift+drag under way), in either
    // layout; false when there was none.
    bool dropSelection(Changes &changes) { return composer_.dropSelection(changes); }
    // The predefined characters as values for the big-text layout.
    std::vector<Predef> predefLibrary() const;
    // "New Character from Selection": the editor as "New" opens it, with the
    // selected block (at most 4 x 10) in its grid. start says whether the
    // editor opened; a refusal also leaves a status text.
    Changes newFromSelection(EditorStart &start);

    // ---- Drawing tools: each a step of its own through the logo ------------
    // Shapes and fills worked out by the tools: the writes as one undo step,
    // called `step` in the Edit menu (the tool's name).
    Changes applyWrites(const std::vector<CellWrite> &writes, std::string_view step);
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
    // The field's tools work on the logo, the composer and the brush.
    friend class FieldTools;

    bool editing() const { return state_.layout == Layout::Edit; }

    GlyphCodes glyph_codes_;
    Composer composer_;
    CharacterEditor editor_;
    FieldTools tools_;
    PredefLibrary library_;
    BrushState brush_;
    // The brush "Use" replaced with a stamp, for Escape to give back.
    BrushState brush_before_stamp_;
    State state_;
    LoadReport load_report_;
};

} // namespace glintmark
