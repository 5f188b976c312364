/*
 * Works out which cells a brush writes at one field cell, which cells a stamp's hover marks, and
 * the cell-by-cell difference of two fields. brush_writes handles the glyph, eraser and stamp
 * brushes in turn. It refuses any code that console_code_problem names, so such a code is never
 * written into the field. stamp_fit decides whether a block lands inside the field before any of
 * its cells are written.
 */
#include "core/field.h"

#include "core/consolecode.h"

namespace glintmark {

StampFit stamp_fit(const StampBlock &block, int k)
{
    // The block must end in the row where it starts and not run below row 3.
    if (column_of(k) + block.width > kFieldColumns)
        return StampFit::PastRowEnd;
    // Checked after the row end, so a block that is both too wide and too tall reports PastRowEnd.
    if (row_of(k) + block.height > kFieldRows)
        return StampFit::BelowLastRow;
    return StampFit::Fits;
}

const char *stamp_fit_reason(StampFit fit)
{
    switch (fit) {
    case StampFit::PastRowEnd:
        return "it would run past the end of the row";
    case StampFit::BelowLastRow:
        return "it would run below the last row";
    case StampFit::Fits:
        break;
    }
    return "";
}

std::vector<CellWrite> brush_writes(const FieldCells &cells, const Brush &brush, int k, StampBlanks blanks)
{
    if (!is_field_cell(k))
        return {};
    if (const auto *glyph = std::get_if<GlyphBrush>(&brush)) {
        if (console_code_problem(glyph->code))
            return {};
        Cell cell = cells[k];
        // The cell's own look is the starting point, so only the picture and the border flag
        // change.
        show_picture(cell.look, glyph->small);
        cell.look.border = false;
        cell.code = glyph->code;
        return {{k, cell}};
    }
    if (std::holds_alternative<EraserBrush>(brush))
        return {{k, Cell{}}};

    const StampBlock &block = std::get<StampBrush>(brush).block;
    if (stamp_fit(block, k) != StampFit::Fits)
        return {};
    std::vector<CellWrite> writes;
    writes.reserve(static_cast<std::size_t>(block.width * block.height));
    for (int i = 0; i < block.height; ++i) {
        for (int j = 0; j < block.width; ++j) {
            // Block codes are stored in rows of kBlockColumns whatever the block's width, so the
            // source index uses that stride while the field index uses kFieldColumns.
            const int src = kBlockColumns * i + j;
            // One refused code anywhere in the block discards every write collected so far: the
            // stamp writes all of its cells or none.
            if (console_code_problem(block.codes[src]))
                return {};
            if (blanks == StampBlanks::Skip && block.codes[src] == kBlankCode)
                continue;
            writes.push_back({k + kFieldColumns * i + j, Cell{block.codes[src], block.looks[src]}});
        }
    }
    return writes;
}

std::vector<int> stamp_hover_cells(const FieldCells &cells, const StampBlock &block, int k, StampBlanks blanks)
{
    std::vector<int> marked;
    if (!is_field_cell(k))
        return marked;
    for (int i = 0; i < block.height; ++i) {
        for (int j = 0; j < block.width; ++j) {
            const int row = row_of(k) + i, column = column_of(k) + j;
            // Only the cells outside the field are dropped, not the whole block, so the hover
            // still shows where a stamp that does not fit would go.
            if (row >= kFieldRows || column >= kFieldColumns)
                continue;
            const int dest = cell_index(row, column);
            const int src = kBlockColumns * i + j;
            // When skipping blanks, a cell already equal to the block's cell is not marked either,
            // since stamping would leave it as it is.
            if (blanks == StampBlanks::Skip
                && (block.codes[src] == kBlankCode || cells[dest] == Cell{block.codes[src], block.looks[src]}))
                continue;
            marked.push_back(dest);
        }
    }
    return marked;
}

std::vector<CellWrite> field_writes(const FieldCells &from, const FieldCells &to)
{
    std::vector<CellWrite> writes;
    for (int k = 0; k < kFieldCells; ++k) {
        if (from[k] != to[k])
            writes.push_back({k, to[k]});
    }
    return writes;
}

} // namespace glintmark
