#pragma once

#include "core/glyphs.h"
#include "core/picture.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace glintmark {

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
    // Predefined characters: slot i is list entry i.
    std::array<PredefSlot, kPredefSlots> predef_store{};
    std::filesystem::path predefs_folder;
    int work_slot = -1;
    int edit_slot = -1;
    bool editing_existing = false;

    std::vector<std::string> predef_list; // entry names
    int selected = -1;                    // the list's selected index, -1 for none
    GridView preview{{}, "0", "0"};       // the list window's preview and labels

    GridView editor;                      // the editor grid and its labels
    std::string file_name = "testing";    // the editor's name box

    Layout layout = Layout::Compose;

    // The confirmation window's two frames: "Original" 0..39, "New" 40..79.
    bool confirming = false;
    std::array<CellLook, 80> compare{};
};

// Start-up state of the predefined characters and the layout.
void state_init(State &state);

} // namespace glintmark
