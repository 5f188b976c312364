// The starter characters in predefs/: the capitals and digits as large
// letters, every one sound and ready to stamp.
#include "core/glyphs.h"
#include "predef/predefeditor.h"
#include "predef/predefstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace glintmark;

TEST(StarterSet, CapitalsAndDigitsLoadWithTheirMeasuredExtent)
{
    State state;
    state_init(state);
    const LoadReport report = predef_load(state, GLINTMARK_SOURCE_DIR);
    EXPECT_TRUE(report.skipped.empty()) << skipped_files_message(report);

    std::set<std::string> names(state.predef_list.begin(), state.predef_list.end());
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        EXPECT_TRUE(names.count(std::string(1, c))) << c;

    const GlyphCodes codes = make_glyph_codes();
    std::set<std::vector<int>> shapes;
    for (std::size_t i = 0; i < state.predef_list.size(); ++i) {
        const PredefSlot &slot = state.predef_store[i];
        const Extent e = measure_extent(slot);
        EXPECT_EQ(slot[40], e.width) << state.predef_list[i];
        EXPECT_EQ(slot[41], e.height) << state.predef_list[i];
        EXPECT_EQ(e.height, 4) << state.predef_list[i];
        EXPECT_GE(e.width, 3) << state.predef_list[i];
        for (int k = 0; k < 40; ++k) {
            EXPECT_TRUE(slot[k] == 32 || std::find(codes.begin(), codes.end(), slot[k]) != codes.end())
                << state.predef_list[i] << " cell " << k;
        }
        // No two characters look alike.
        EXPECT_TRUE(shapes.insert(std::vector<int>(slot.begin(), slot.begin() + 40)).second)
            << state.predef_list[i];
    }
}
