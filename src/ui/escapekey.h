#pragma once

#include "core/changes.h"

#include <QObject>

#include <functional>

class QAction;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class ComposeController;

// Escape, window-wide: it stops the first thing under way, in this order: a
// drag or stroke on the field (its preview goes with it), a stroke on the
// editor's grid, the selection, the armed stamp (the brush from before
// "Use" comes back).
class EscapeKey : public QObject {
public:
    using Redraw = std::function<void(const Changes &)>;
    using ShowPreview = std::function<void()>;

    EscapeKey(Session &session, ComposeController &compose, QAction *action, Redraw redraw,
              ShowPreview showPreview);

    void pressed();

private:
    Session &session_;
    ComposeController &compose_;
    Redraw redraw_;
    ShowPreview showPreview_;
};

} // namespace glintmark::ui
