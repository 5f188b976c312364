#pragma once

// The composer's live zoom. Qt reads QT_SCALE_FACTOR only when the
// application starts, so the zoom is drawn by the composer itself: one
// factor in the twips-to-pixels conversion, fonts and pictures scaled with
// it. The menu bar, the status line and the dialogs keep the desktop's
// own scale.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace glintmark::ui {

// A zoom choice: fit to the window, or a fixed factor from kMinZoom to
// kMaxZoom in steps of kZoomStep.
constexpr double kFitToWindow = 0;
constexpr double kMinZoom = 1;
constexpr double kMaxZoom = 4;
constexpr double kZoomStep = 0.5;
// The least a window too small for 1x (a small screen, a large desktop
// scale) shrinks the composer to; it sets the frame's minimum size, so
// every control stays on show.
constexpr double kLeastZoom = 0.5;

// The fixed factors the menu offers, smallest first.
std::vector<double> fixedZoomChoices();
// "1x", "1.5x".
QString zoomText(double zoom);

// `size` at `zoom`, each side rounded as laid out.
QSize scaledSize(QSize size, double zoom);

// The largest factor, in hundredths, at which `canvas` (its size at 1x)
// fits `room`; never below kLeastZoom nor above kMaxZoom.
double fittingZoom(QSize canvas, QSize room);

// The factor a choice comes to in `room`: fitting is the largest that
// fits; a fixed factor shrinks to that where it would not fit.
double effectiveZoom(double choice, QSize canvas, QSize room);

// The next fixed factor up (direction > 0) or down from `now`, on the
// steps of kZoomStep, between kMinZoom and `most`; `now` when there is
// none that way.
double steppedZoom(double now, int direction, double most = kMaxZoom);

// The factor a composer of `canvas` pixels at 1x starts at in `room`, what
// the screen leaves it beside the parts that keep their size: the largest
// step up to `most` at which it fits, or, when not even 1x fits, the
// largest factor that does.
double startingZoom(QSize canvas, QSize room, double most = kMaxZoom);

// The top left corner that puts `frame` wholly inside `available`, moving it
// as little as possible; a frame larger than the screen keeps its top left
// corner (title bar and menu) on the screen.
QPoint placeOnScreen(const QRect &frame, const QRect &available);

// The top left corner of a window of `size` (frame included) that opens
// beside `main`: on its right where `available` has room, else on its left,
// else over `main` at its top right corner; always wholly on `available`
// when it fits there.
QPoint placeBeside(const QRect &main, QSize size, const QRect &available);

// The client area centred in `area` (a larger, maximised frame); never
// left of or above `area`.
QRect centredClient(const QRect &area, QSize client);

// The choice kept in the settings (fit to the window when none or
// unreadable).
double savedZoomChoice();
void saveZoomChoice(double choice);

} // namespace glintmark::ui
