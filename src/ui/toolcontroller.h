#pragma once

#include "core/brush.h"
#include "core/changes.h"
#include "core/tool.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class GridOverlay;
class MainActions;

// The field tools: which one a press on the logo field uses, the shape
// being dragged with its preview, and the status line's words for the tool.
// The Brush tool leaves every press to the designed click and stroke.
class ToolController : public QObject {
public:
    struct Parts {
        QWidget *field;
        GridOverlay *overlay;
        const MainActions *actions;
    };
    using Redraw = std::function<void(const Changes &)>;

    ToolController(Session &session, Parts parts, Redraw redraw);

    Tool tool() const { return tool_; }
    void setTool(Tool tool);

    // A press on field cell k; false when it is the designed click's (the
    // Brush tool, Shift+drag selecting).
    bool fieldPressed(int k, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The pointer moved to cell k with a button held; false when this press
    // is not the tools'.
    bool fieldMoved(int k);
    bool fieldReleased();
    bool isDragging() const { return pressed_ >= 0; }
    // Escape: a shape being dragged is dropped; false when there was none.
    bool escape();

    // "Use" armed the stamp of the entry named `name`: the Brush tool
    // places it.
    void stampArmed(const std::string &name);
    // What a click does now, for the status line while nothing else is said.
    QString statusText() const;

private:
    void showPreview();
    void takeFocus(int k);

    Session &session_;
    Parts parts_;
    Redraw redraw_;
    Tool tool_ = Tool::Brush;
    // The cell pressed with the tool, -1 while no press is the tools'.
    int pressed_ = -1;
    int to_ = -1;
    Brush shapeBrush_;
    bool shaping_ = false;
    std::string stampName_;
};

} // namespace glintmark::ui
