#pragma once

// Every artwork PNG as a Qt resource: ":/glyphs/graphic_00.png",
// ":/glyphs/title.png", ":/glyphs/icon_256.png", ... The programs draw the
// packed pixels of packedartwork.h instead; the tests read the files here to
// check the artwork and the packing. A program that links glintmark_assets
// gets them registered by itself; this call registers them explicitly as
// well, for code that wants to be sure before the first file is read.
// Calling it more than once is harmless.
void glintmark_init_assets();
