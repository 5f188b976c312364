#pragma once

#include "core/changes.h"
#include "core/tool.h"

#include <QObject>

#include <functional>

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class MainActions;

// The tool strip's actions: Ctrl+1 onwards choose the field's tool, and the
// checked action follows the tool the session has. What a tool does with
// the pointer is the session's (FieldTools).
class ToolController : public QObject {
public:
    using Redraw = std::function<void(const Changes &)>;

    ToolController(Session &session, const MainActions &actions, Redraw redraw);

    Tool tool() const;
    void setTool(Tool tool);
    // The checked action shows the session's tool (after "Use" chose the
    // Brush tool, for one).
    void syncActions();

private:
    Session &session_;
    const MainActions &actions_;
    Redraw redraw_;
};

} // namespace glintmark::ui
