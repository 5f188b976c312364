#pragma once

#include "core/tool.h"

#include <QIcon>

class QToolBar;
class QWidget;

namespace glintmark::ui {

// The strip of the field tools as the main frame shows it, left of the
// client area, still without its buttons: one column of pictures.
QToolBar *makeToolStrip(QWidget *parent);

// The largest whole scale the strip's pictures are drawn at.
constexpr int kMaxStripScale = 4;

// The tool strip's picture of a field tool, one shape per tool, drawn
// crisp at every whole scale up to kMaxStripScale.
QIcon toolIcon(Tool tool);

// Draws the strip's pictures `scale` times their size (1 to
// kMaxStripScale), so the strip keeps pace with a composer zoomed for a
// large screen.
void scaleToolStrip(QToolBar *strip, int scale);

} // namespace glintmark::ui
