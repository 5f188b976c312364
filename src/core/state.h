#pragma once

#include "core/glyphs.h"
#include "core/picture.h"
#include "script/script.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace glintmark {

// The brush: what a click on the logo field or the editor grid applies.
struct Brush {
    std::string mode = "pic";   // "pic", "clear" or "predef"; any other text does nothing
    std::string code = "32";    // decimal text of the code a glyph brush places
    Picture small;              // the picture a glyph brush places
    CellLook large{Picture::empty(), true, 405, 315}; // what the user sees of the selection
    std::array<CellLook, 40> predef{}; // the predefined brush pictures, 4 rows of 10

    bool operator==(const Brush &) const = default;
};

// At most 101 characters are listed. The store has one slot more: the editor
// always draws in a slot that no entry uses, also after the save that fills
// the list.
constexpr int kPredefEntries = 101;
constexpr int kPredefSlots = kPredefEntries + 1;
constexpr int kPredefValues = 42; // 40 cells, width, height
constexpr int kPredefCells = 40;
constexpr int kPredefWidthValue = 40;
constexpr int kPredefHeightValue = 41;

using PredefSlot = std::array<int, kPredefValues>;

// A 4 x 10 grid of image cells with its width and height labels.
struct GridView {
    std::array<CellLook, kPredefCells> cells{};
    std::string width_text;
    std::string height_text;

    bool operator==(const GridView &) const = default;
};

enum class Layout { Compose, Edit };

struct State {
    // The logo field: codes as decimal text and the look of each cell.
    LogoCells logo_cells;
    std::array<CellLook, kFieldCells> field{};
    GlyphCodes glyph_codes{};
    Scripts scripts;
    Brush brush;

    // Predefined characters: slot i is list entry i.
    std::array<PredefSlot, kPredefSlots> predef_store{};
    std::filesystem::path predefs_folder;
    int work_slot = -1;
    int edit_slot = -1;
    bool editing_existing = false;

    std::vector<std::string> predef_list; // entry names
    std::vector<std::string> predef_files; // the file each entry came from and saves to
    int selected = -1;                    // the list's selected index, -1 for none
    GridView preview{{}, "0", "0"};       // the list window's preview and labels

    GridView editor;                      // the editor grid and its labels
    std::string file_name = "testing";    // the editor's name box

    Layout layout = Layout::Compose;

    // The confirmation window's two frames: "Original" 0..39, "New" 40..79.
    bool confirming = false;
    std::array<CellLook, 80> compare{};
};

// Start-up state: every logo cell "32" and blank, the glyph code table
// filled, the scripts of an all-blank field (built without a rebuild).
void state_init(State &state);

} // namespace glintmark
