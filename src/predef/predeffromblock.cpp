#include "predef/predeffromblock.h"

#include <algorithm>

namespace glintmark {

void measure_predef(Predef &predef)
{
    predef.width = 0;
    predef.height = 0;
    for (int row = 0; row < kBlockRows; ++row) {
        int run = 0;
        for (int column = kBlockColumns - 1; column >= 0; --column) {
            if (predef.at(row, column) != kBlankCode) {
                run = column + 1;
                break;
            }
        }
        if (run > 0)
            predef.height = row + 1;
        predef.width = std::max(predef.width, run);
    }
}

NewCharacter predef_from_selection(const FieldCells &cells, Selection selection)
{
    const Block block = copy_block(cells, selection);
    NewCharacter result;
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
    measure_predef(result.predef);
    result.ok = true;
    return result;
}

} // namespace glintmark
