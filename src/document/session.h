#pragma once

#include "core/brush.h"
#include "core/changes.h"
#include "core/history.h"
#include "core/state.h"
#include "document/document.h"
#include "predef/predefeditor.h"
#include "predef/predefsave.h"
#include "predef/predefstore.h"

#include <filesystem>
#include <optional>
#include <string>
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
    void setFileName(const std::string &name) { state_.file_name = name; }

    // ---- Saving a predefined character.
    SaveStep savePredef(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep confirmOverwrite(Changes &changes, FileWriter &writer = default_file_writer());
    SaveStep abortOverwrite(Changes &changes);

    // ---- The logo's file.
    void markSaved() { document_.markSaved(); }
    // A whole logo laid on the field at once (a logo handed on by a
    // restarting Glintmark), as one undo step.
    Changes replaceField(const FieldCells &cells)
    {
        stroke_ = Stroke{};
        return document_.replace(cells);
    }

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
    LoadReport load_report_;
    History editor_history_;
    Stroke stroke_;
    std::string status_;
};

// The cells of a straight line from one grid cell to another, both ends
// included, each step to a neighbouring cell (Bresenham), in a grid of
// `columns` columns.
std::vector<int> line_cells(int from, int to, int columns);

} // namespace glintmark
