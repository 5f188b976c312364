#pragma once

// The predefined characters and the character editor as the session holds
// them, with the brush a test paints with and the layout the editor opens.

#include "core/brush.h"
#include "core/state.h"
#include "document/charactereditor.h"
#include "predef/predeflibrary.h"

#include <gtest/gtest.h>

namespace glintmark::testing {

struct EditorFixture : ::testing::Test {
    State state; // the layout
    struct Workspace {
        PredefLibrary library;
        CharacterEditor editor;
    } p;
    Brush brush;

    // One click of the brush on editor cell k.
    void paint(int k)
    {
        p.editor.press(k, brush);
        p.editor.release();
    }

    static Predef unnamed(Predef predef)
    {
        predef.name.clear();
        return predef;
    }
    // The editor's drawing, without its name.
    Predef work() const { return unnamed(p.editor.drawing()); }
    // What entry i holds, without its name.
    Predef stored(int i) const { return unnamed(p.library.entry(i).predef); }
};

} // namespace glintmark::testing
