#pragma once

// The whole-number zoom of every window and picture. Qt 6.4 scales a whole
// program crisply only through QT_SCALE_FACTOR, read once when the
// application object is made, so a zoom is chosen before that and a new
// choice takes effect at the next start.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QApplication;
class QScreen;

namespace glintmark::ui {

// A zoom choice: automatic, or a fixed factor of 1 to kMaxZoom.
constexpr int kAutomaticZoom = 0;
constexpr int kMaxZoom = 4;

// The largest factor, at most kMaxZoom, at which `frame` (its size at 1x)
// fits `available`; 1 when not even 1x fits.
int largestFittingZoom(QSize frame, QSize available);

// The factor a choice comes to on a screen: automatic is the largest that
// fits; a fixed factor shrinks to the largest that fits.
int effectiveZoom(int choice, QSize frame, QSize available);

// The top left corner that puts `frame` wholly inside `available`, moving it
// as little as possible; a frame larger than the screen keeps its top left
// corner (title bar and menu) on the screen.
QPoint placeOnScreen(const QRect &frame, const QRect &available);

// The designed client area centred in `area` (a larger, maximised frame);
// never left of or above `area`.
QRect centredClient(const QRect &area, QSize client);

// The main frame at 1x: the designed outer size, the menu bar, the status
// line and the tool strip.
QSize designedFrameSize();

// The choice kept in the settings (automatic when none or unreadable).
int savedZoomChoice();
void saveZoomChoice(int choice);

// The factor this process was started with.
int activeZoom();
void setActiveZoom(int factor);

// The screen's available size, in pixels of 1x at the system's own scale.
QSize availableAt1x(const QScreen *screen);

// Makes the application at the saved zoom, shrunk to what fits the primary
// screen. The screen can only be measured through an application, so a
// first one measures it and, for a factor other than 1, makes way for one
// started with QT_SCALE_FACTOR. A QT_SCALE_FACTOR of the user's own is
// multiplied, and handed on unchanged to processes started later.
std::unique_ptr<QApplication> startZoomedApplication(int &argc, char **argv);

} // namespace glintmark::ui
