#pragma once

#include "core/atomicfile.h"
#include "core/brush.h"
#include "core/changes.h"
#include "core/picture.h"
#include "core/state.h"
#include "document/editgrid.h"
#include "predef/gridview.h"
#include "predef/predef.h"
#include "predef/predefeditor.h"
#include "predef/predeflibrary.h"
#include "predef/predefsave.h"

#include <array>
#include <optional>
#include <string>

namespace glintmark {

// A predefined character's 10 x 4 block as an edit grid.
using CharacterGrid = EditGrid<kBlockColumns, kBlockRows>;

// The two frames of the overwrite question: "Original" in 0 to 39, "New"
// in 40 to 79.
using CompareView = std::array<CellLook, 2 * kBlockCells>;

// The character editor: the drawing as a grid of cells (each its code and
// its look) with its history and stroke (the grid it is), the name in the
// name box, the list entry "Edit" started from, and the save with its
// overwrite question. The drawing is not an entry of the list until it is
// saved.
//
// Drawing is a stroke of the pointer, as on the logo field: a glyph brush
// gives a cell its small picture without a border and keeps the cell's
// size; the eraser blanks it; a block stamp paints nothing. After every
// change the extent is measured again and shown.
class CharacterEditor : public CharacterGrid {
public:
    CharacterEditor();

    // ---- What the editor shows.
    const std::string &name() const { return name_; }
    void setName(const std::string &name) { name_ = name; }
    // The list entry "Edit" started from, if any.
    const std::optional<int> &edits() const { return edits_; }
    // The drawing as a character: the name, the codes, and the width and
    // height as the labels show them.
    Predef drawing() const;
    // The grid as the user sees it, with the width and height labels.
    GridView view() const;

    // ---- Opening. Both switch `state` to the editing layout when they
    // start, and start the history anew.
    // "New": a blank drawing, an empty name, 0 x 0. A full list refuses,
    // since the drawing could not be saved as a new entry.
    EditorStart startNew(State &state, const PredefLibrary &library);
    // "Edit": a copy of the selected entry. Nothing happens while no entry
    // is selected; a full list refuses as for "New".
    EditorStart startEdit(State &state, const PredefLibrary &library);
    // A character's codes drawn as a glyph brush paints them (New Character
    // from Selection), measured; no undo step.
    void load(const Predef &predef);

    // "Clear": blank grid and drawing, 0 x 0, as one undo step; the name stays.
    Changes clear();

    // ---- Saving. "Save" refuses an empty or unsafe name and one with
    // leading or trailing blanks, asks before replacing an existing file
    // (filling the compare view), or writes.
    SaveStep save(PredefLibrary &library, FileWriter &writer = default_file_writer());
    // "Yes": writes and ends the question.
    SaveStep confirmOverwrite(PredefLibrary &library, FileWriter &writer = default_file_writer());
    // "No", or the window closed some other way: nothing is written.
    SaveStep abortOverwrite();
    bool isConfirming() const { return confirming_; }
    const CompareView &compare() const { return compare_; }

protected:
    // The grid's cell indices are the editor's, not the field's: a view
    // learns that the editor changed, and the extent is measured again.
    Changes followed(Changes changes) override;

private:
    void remeasure();
    SaveStep write(PredefLibrary &library, FileWriter &writer);
    std::string fillCompareView(PredefLibrary &library);

    std::string name_ = "testing";
    std::optional<int> edits_;
    Extent extent_;
    bool shown_ = false; // the labels show nothing until the editor first opens
    bool confirming_ = false;
    CompareView compare_{};
};

} // namespace glintmark
