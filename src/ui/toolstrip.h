#pragma once

#include "core/tool.h"

#include <QIcon>

class QToolBar;
class QWidget;

namespace glintmark::ui {

// The strip of the field tools as the main frame shows it, left of the
// client area, still without its buttons: one column of pictures.
QToolBar *makeToolStrip(QWidget *parent);

// The tool strip's picture of a field tool, drawn in cells as the field
// shows them: a small grid where each dot is one cell.
QIcon toolIcon(Tool tool);

} // namespace glintmark::ui
