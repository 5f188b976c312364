/*
 * Connects the window-wide action to pressed. That handler tries each cancel in turn and stops at
 * the first one that applies. Only the field case also asks for the preview to be shown again.
 */
#include "ui/escapekey.h"

#include "document/session.h"
#include "ui/composecontroller.h"

#include <QAction>

namespace glintmark::ui {

EscapeKey::EscapeKey(Session &session, ComposeController &compose, QAction *action, Redraw redraw,
                     ShowPreview showPreview)
    : QObject(action), session_(session), compose_(compose), redraw_(std::move(redraw)),
      showPreview_(std::move(showPreview))
{
    connect(action, &QAction::triggered, this, &EscapeKey::pressed);
}

void EscapeKey::pressed()
{
    // cancelField reports whether a field drag or stroke was under way and fills changes only
    // then.
    if (Changes changes; session_.cancelField(changes)) {
        redraw_(changes);
        showPreview_();
        return;
    }
    if (session_.isEditorStroking()) {
        redraw_(session_.cancelEditorStroke());
        return;
    }
    if (compose_.escapeSelection())
        return;
    if (is_stamp(session_.brush().brush))
        redraw_(session_.dropStamp());
}

} // namespace glintmark::ui
