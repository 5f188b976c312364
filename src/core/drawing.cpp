/*
 * Turns drawing-tool gestures into lists of cell writes over a field. Every tool ends in
 * paint_writes, which applies the brush as one click at each target through brush_writes and drops
 * writes that would leave a cell as it is. The shape, frame, fill and replace operations differ
 * only in how they choose the targets. Stamp brushes are turned away up front by draws_shapes.
 */
#include "core/drawing.h"

#include "core/framepieces.h"

namespace glintmark {

namespace {

// The code a painting brush places.
Code placed_code(const Brush &brush)
{
    if (const auto *glyph = std::get_if<GlyphBrush>(&brush))
        return glyph->code;
    // The eraser places a blank, so for the no-change checks in Fill and Replace it counts as
    // placing code 32.
    return kBlankCode;
}

} // namespace

bool draws_shapes(const Brush &brush)
{
    return !is_stamp(brush);
}

std::string_view shape_refusal(const Brush &brush)
{
    if (draws_shapes(brush))
        return {};
    return "A character stamp draws no lines, rectangles or fills: pick a glyph or NO PIC first.";
}

std::vector<CellWrite> paint_writes(const FieldCells &cells, const Brush &brush,
                                    std::span<const int> targets)
{
    std::vector<CellWrite> writes;
    if (!draws_shapes(brush))
        return writes;
    for (const int k : targets) {
        for (const CellWrite &w : brush_writes(cells, brush, k)) {
            // Compared against the field as given, so an empty result means the tool would change
            // nothing.
            if (cells[w.index] != w.cell)
                writes.push_back(w);
        }
    }
    return writes;
}

std::vector<CellWrite> shape_writes(const FieldCells &cells, const Brush &brush, Shape shape,
                                    int from, int to)
{
    return paint_writes(cells, brush, shape_cells(shape, from, to, kFieldGrid));
}

std::vector<CellWrite> frame_writes(const FieldCells &cells, const Brush &brush, int from, int to)
{
    // The eraser needs no frame pieces: it blanks the cells the Rectangle shape gives for these
    // corners.
    if (std::holds_alternative<EraserBrush>(brush))
        return shape_writes(cells, brush, Shape::Rectangle, from, to);
    const auto *glyph = std::get_if<GlyphBrush>(&brush);
    const std::optional<FrameSet> set = glyph ? frame_set_of(glyph->code) : std::nullopt;
    if (!set)
        return {};
    std::vector<CellWrite> writes;
    // Each piece gets its own code and the look code_look gives that code, so corners and edges
    // are painted as separate one-cell glyph brushes.
    for (const FrameCell &piece : frame_cells(frame_pieces(*set), from, to, kFieldGrid)) {
        const Brush pieceBrush = GlyphBrush{piece.code, code_look(piece.code)};
        // A one-element span over the piece's index reuses the unchanged-cell filter in
        // paint_writes.
        const std::vector<CellWrite> placed = paint_writes(cells, pieceBrush, std::span(&piece.index, 1));
        writes.insert(writes.end(), placed.begin(), placed.end());
    }
    return writes;
}

std::vector<CellWrite> fill_writes(const FieldCells &cells, const Brush &brush, int k)
{
    // A clicked cell that already holds the code the brush places writes nothing, even where only
    // the look would differ.
    if (!is_field_cell(k) || !draws_shapes(brush) || cells[k].code == placed_code(brush))
        return {};
    const FieldCodes codes = codes_of(cells);
    return paint_writes(cells, brush, fill_region(codes, kFieldGrid, k));
}

std::vector<CellWrite> replace_writes(const FieldCells &cells, const Brush &brush, Code code,
                                      Selection area)
{
    if (!draws_shapes(brush) || code == placed_code(brush))
        return {};
    const Selection s = selection_between({area.top, area.left}, {area.bottom, area.right});
    std::vector<int> targets;
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int column = s.left; column <= s.right; ++column) {
            const int k = cell_index(row, column);
            // Only the code is matched; a cell's look plays no part in choosing targets.
            if (cells[k].code == code)
                targets.push_back(k);
        }
    }
    return paint_writes(cells, brush, targets);
}

} // namespace glintmark
