/*
 * Builds the Logo child window: one picture cell, Image67, placed with placeTwips inside it and
 * showing the title artwork from render.
 */
#include "ui/voradlogo.h"

#include "ui/controls.h"
#include "ui/glyphcell.h"
#include "render/artwork.h"

namespace glintmark::ui {

VoradLogo::VoradLogo(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "vorad_logo", tr("Logo"), 9195, 480);
    Image67 = new GlyphCell(-1, this);
    Image67->setObjectName(QStringLiteral("Image67"));
    placeTwips(Image67, 960, 0, 6750, 450);
    Image67->setImage(render::artwork_image("title"), false);
}

} // namespace glintmark::ui
