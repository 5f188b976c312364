#pragma once

#include "core/changes.h"
#include "core/tool.h"

#include <QObject>

#include <functional>

class QPalette;
class QToolBar;
class QWidget;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class MainActions;

// The tool strip and its actions: Ctrl+1 onwards choose the field's tool,
// and the checked action follows the tool the session has. What a tool does
// with the pointer is the session's (FieldTools).
class ToolController : public QObject {
public:
    using Redraw = std::function<void(const Changes &)>;

    // The strip is built on `frame` with the menu bar's colours, its
    // buttons the tool actions, shown or hidden as the settings last had it.
    ToolController(Session &session, const MainActions &actions, Redraw redraw, QWidget *frame,
                   const QPalette &palette);

    // The strip, left of the client area; the frame places and scales it.
    QToolBar *strip() const { return strip_; }
    // View > Tool Strip: the strip shown or hidden, and the choice kept for
    // the next run.
    void showStrip(bool shown);

    Tool tool() const;
    void setTool(Tool tool);
    // The checked action shows the session's tool (after "Use" chose the
    // Brush tool, for one).
    void syncActions();

private:
    Session &session_;
    const MainActions &actions_;
    Redraw redraw_;
    QToolBar *strip_;
};

} // namespace glintmark::ui
