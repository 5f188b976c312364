// The starter characters in predefs/: the capitals and digits as large
// letters, every one sound and ready to stamp.
#include "core/glyphs.h"
#include "predef/predefeditor.h"
#include "predef/predeflibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace glintmark;

// Loads the real predefs folder under the source tree, so the shipped starter files are checked,
// not files the test writes.
TEST(StarterSet, CapitalsAndDigitsLoadWithTheirMeasuredExtent)
{
    PredefLibrary library;
    const LoadReport report = library.load(GLINTMARK_SOURCE_DIR);
    // An empty skipped list means every starter file loaded; otherwise the details name each file
    // that did not.
    EXPECT_TRUE(report.skipped.empty()) << skipped_files_details(report);

    const std::vector<std::string> listed = library.names();
    // A set gives a quick lookup for each of the 36 expected names, 26 capitals and 10 digits.
    const std::set<std::string> names(listed.begin(), listed.end());
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        EXPECT_TRUE(names.count(std::string(1, c))) << c;

    const GlyphCodes codes = make_glyph_codes();
    // The insert below fails when an identical grid of codes was already seen.
    std::set<BlockCodes> shapes;
    for (int i = 0; i < library.size(); ++i) {
        const Predef &predef = library.entry(i).predef;
        // The extent is recomputed from the codes, so the stored width and height must match what
        // the cells span.
        const Extent e = measure_extent(predef.codes);
        EXPECT_EQ(predef.width, e.width) << predef.name;
        EXPECT_EQ(predef.height, e.height) << predef.name;
        EXPECT_EQ(e.height, 4) << predef.name;
        EXPECT_GE(e.width, 3) << predef.name;
        // Each of the 40 cells must hold a blank (32) or a glyph code.
        for (int k = 0; k < 40; ++k) {
            const Code code = predef.codes[k];
            EXPECT_TRUE(code == 32 || std::find(codes.begin(), codes.end(), code) != codes.end())
                << predef.name << " cell " << k;
        }
        // No two characters look alike.
        EXPECT_TRUE(shapes.insert(predef.codes).second) << predef.name;
    }
}
