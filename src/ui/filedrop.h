#pragma once

#include <QString>

class QMimeData;

namespace glintmark::ui {

// What files dropped on the window bring, one function per kind so each
// kind of drop sits beside the others.

// The first local logo script (.cfg) among the dropped files; empty when
// there is none.
QString droppedLogoScript(const QMimeData *data);
// The first local picture file (for Picture to Logo) among the dropped
// files; empty when there is none.
QString droppedPictureFile(const QMimeData *data);

} // namespace glintmark::ui
