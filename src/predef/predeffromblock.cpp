/*
 * Turns a field selection into a new, unnamed character by copying its codes to the top left of a
 * blank block, then measuring width and height from those codes.
 */
#include "predef/predeffromblock.h"

#include "predef/predefeditor.h"

namespace glintmark {

void measure_predef(Predef &predef)
{
    const Extent extent = measure_extent(predef.codes);
    predef.width = extent.width;
    predef.height = extent.height;
}

NewCharacter predef_from_selection(const FieldCells &cells, Selection selection)
{
    const Block block = copy_block(cells, selection);
    NewCharacter result;
    // A selection over 10 columns or 4 rows is refused before anything is copied, so ok stays
    // false and predef stays blank.
    if (block.width > kBlockColumns || block.height > kBlockRows) {
        result.reason = "a character holds at most " + std::to_string(kBlockColumns) + " columns by "
                        + std::to_string(kBlockRows) + " rows; the selection is "
                        + std::to_string(block.width) + " columns wide";
        return result;
    }
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column)
            result.predef.codes[row * kBlockColumns + column] = block.at(row, column).code;
    }
    // The size is measured, not taken from the selection: a 6-wide selection whose last two
    // columns are blank gives width 4.
    measure_predef(result.predef);
    result.ok = true;
    return result;
}

} // namespace glintmark
