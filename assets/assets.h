#pragma once

// The glyph pictures, the title and the icon live in the resources as
// ":/glyphs/special_00.png", ":/glyphs/title.png", ":/glyphs/icon_256.png", ...
// A program that links glintmark_assets gets them registered by itself; this
// call registers them explicitly as well, for start-up code that wants to be
// sure before the first picture is loaded. Calling it more than once is
// harmless.
void glintmark_init_assets();
