#include "ui/toolcontroller.h"

#include "core/drawing.h"
#include "document/session.h"
#include "ui/gridoverlay.h"
#include "ui/mainactions.h"

#include <QAction>
#include <QWidget>

namespace glintmark::ui {

namespace {

std::vector<int> writtenCells(const std::vector<CellWrite> &writes)
{
    std::vector<int> cells;
    cells.reserve(writes.size());
    for (const CellWrite &w : writes)
        cells.push_back(w.index);
    return cells;
}

} // namespace

ToolController::ToolController(Session &session, Parts parts, Redraw redraw)
    : session_(session), parts_(parts), redraw_(std::move(redraw))
{
}

void ToolController::setTool(Tool tool)
{
    escape();
    tool_ = tool;
    parts_.actions->toolAction(tool)->setChecked(true);
    Changes changes;
    changes.status = true;
    // The stamp's hover comes and goes with the Brush tool.
    changes.brush = true;
    redraw_(changes);
}

void ToolController::takeFocus(int k)
{
    parts_.field->setFocus(Qt::MouseFocusReason);
    redraw_(session_.placeCursor(k));
}

bool ToolController::fieldPressed(int k, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+click and the middle button pick with any tool.
    if (button == Qt::MiddleButton || (button == Qt::LeftButton && (modifiers & Qt::ControlModifier))) {
        parts_.field->setFocus(Qt::MouseFocusReason);
        redraw_(session_.pickFromField(k));
        return true;
    }
    if (tool_ == Tool::Brush || (button == Qt::LeftButton && (modifiers & Qt::ShiftModifier)))
        return false;
    const Brush brush = button == Qt::RightButton ? Brush{EraserBrush{}} : session_.brush().brush;
    switch (tool_) {
    case Tool::Brush:
        return false;
    case Tool::Pick:
        parts_.field->setFocus(Qt::MouseFocusReason);
        if (button == Qt::LeftButton)
            redraw_(session_.pickFromField(k));
        return true;
    case Tool::Select:
        takeFocus(k);
        if (button == Qt::LeftButton)
            pressed_ = to_ = k;
        return true;
    case Tool::Fill:
        takeFocus(k);
        redraw_(session_.applyWrites(fill_writes(session_.document().cells(), brush, k), tool_name(Tool::Fill)));
        return true;
    case Tool::Line:
    case Tool::Rectangle:
    case Tool::FilledRectangle:
    case Tool::Frame:
        takeFocus(k);
        // With a brush the tool refuses the status line already says why
        // nothing happens.
        if (!tool_works(tool_, brush))
            return true;
        pressed_ = to_ = k;
        shapeBrush_ = brush;
        shaping_ = true;
        showPreview();
        return true;
    }
    return false;
}

bool ToolController::fieldMoved(int k)
{
    if (pressed_ < 0)
        return false;
    if (k == to_)
        return true;
    to_ = k;
    if (shaping_) {
        showPreview();
    } else if (tool_ == Tool::Select) {
        // A drag selects from the pressed cell; a click only placed the
        // cursor.
        if (!session_.isSelectingByDrag())
            redraw_(session_.startSelectionDrag(pressed_));
        redraw_(session_.dragSelectionTo(k));
    }
    return true;
}

bool ToolController::fieldReleased()
{
    if (pressed_ < 0)
        return false;
    if (shaping_) {
        const std::vector<CellWrite> writes =
            drag_writes(tool_, session_.document().cells(), shapeBrush_, pressed_, to_);
        shaping_ = false;
        pressed_ = to_ = -1;
        parts_.overlay->setTint({}, QColor());
        redraw_(session_.applyWrites(writes, tool_name(tool_)));
        return true;
    }
    pressed_ = to_ = -1;
    redraw_(session_.endSelectionDrag());
    return true;
}

bool ToolController::escape()
{
    if (pressed_ < 0)
        return false;
    const bool wasShaping = shaping_;
    shaping_ = false;
    pressed_ = to_ = -1;
    parts_.overlay->setTint({}, QColor());
    if (!wasShaping) {
        Changes changes;
        session_.dropSelection(changes);
        redraw_(changes);
    }
    return true;
}

void ToolController::showPreview()
{
    const std::vector<CellWrite> writes = drag_writes(tool_, session_.document().cells(), shapeBrush_, pressed_, to_);
    parts_.overlay->setTint(writtenCells(writes), QColor(0, 255, 0, 70));
}

void ToolController::stampArmed(const std::string &name)
{
    stampName_ = name;
    if (tool_ != Tool::Brush)
        setTool(Tool::Brush);
}

QString ToolController::statusText() const
{
    if (session_.state().layout != Layout::Compose)
        return {};
    const Brush &brush = session_.brush().brush;
    if (tool_ == Tool::Brush && is_stamp(brush)) {
        const QString name = stampName_.empty() ? QString()
                                                : QStringLiteral(" \"%1\"").arg(QString::fromStdString(stampName_));
        return tr("Stamp%1: click a cell for its top left corner; Escape stops").arg(name);
    }
    return QString::fromStdString(tool_status(tool_, brush));
}

} // namespace glintmark::ui
