/*
 * Wires the tool actions to the session. Triggering an action chooses the matching tool, the
 * session returns what changed, and the redraw callback repaints it. The strip is built here,
 * filled with the same actions, and shown or hidden as the settings last had it.
 */
#include "ui/toolcontroller.h"

#include "document/session.h"
#include "ui/mainactions.h"
#include "ui/settings.h"
#include "ui/toolstrip.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>

namespace glintmark::ui {

ToolController::ToolController(Session &session, const MainActions &actions, Redraw redraw, QWidget *frame,
                               const QPalette &palette)
    : session_(session), actions_(actions), redraw_(std::move(redraw)), strip_(makeToolStrip(frame))
{
    for (std::size_t i = 0; i < kTools.size(); ++i)
        connect(actions_.toolActions[i], &QAction::triggered, this, [this, i] { setTool(kTools[i]); });

    strip_->setPalette(palette);
    strip_->setAutoFillBackground(true);
    for (QAction *action : actions_.toolActions)
        strip_->addAction(action);
    {
        // Blocked so that restoring the saved check state emits no toggle signal while the
        // controller is still being built.
        const QSignalBlocker blocker(actions_.toolStripAction);
        actions_.toolStripAction->setChecked(settings::toolStripShown());
    }
    strip_->setVisible(actions_.toolStripAction->isChecked());
}

void ToolController::showStrip(bool shown)
{
    settings::setToolStripShown(shown);
    strip_->setVisible(shown);
}

Tool ToolController::tool() const
{
    return session_.tools().tool();
}

void ToolController::setTool(Tool tool)
{
    const Changes changes = session_.chooseTool(tool);
    syncActions();
    redraw_(changes);
}

void ToolController::syncActions()
{
    QAction *action = actions_.toolAction(tool());
    if (!action->isChecked())
        action->setChecked(true);
    // The field tools work on the logo field only, not on the editor's grid.
    const bool composing = session_.state().layout == Layout::Compose;
    // Enabled or disabled all together, following the layout.
    for (QAction *each : actions_.toolActions)
        each->setEnabled(composing);
}

} // namespace glintmark::ui
