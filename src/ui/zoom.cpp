/*
 * Works out the composer's zoom factor and where its windows open. fittingZoom searches in
 * hundredths for the largest factor whose rounded size fits, and effectiveZoom and startingZoom
 * build on it and on fits. steppedZoom walks the grid of kZoomStep multiples. isFixedChoice
 * decides which values count as fixed choices, so any other value read or saved becomes
 * kFitToWindow.
 */
#include "ui/zoom.h"

#include "ui/settings.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace glintmark::ui {

namespace {

// Factors are kept in hundredths: a frame sized for one comes back to it.
constexpr int kHundredths = 100;

// Compares the sides rounded as scaledSize lays them out, so 200.4 pixels fits a room of 200.
bool fits(QSize canvas, double zoom, QSize room)
{
    const QSize scaled = scaledSize(canvas, zoom);
    return scaled.width() <= room.width() && scaled.height() <= room.height();
}

// Accepts only factors in range that lie on a step within 1e-9: 2.5 is 5 steps and passes, 2.25 is
// 4.5 steps and fails, and kFitToWindow fails the range test.
bool isFixedChoice(double choice)
{
    const double steps = choice / kZoomStep;
    return choice >= kMinZoom && choice <= kMaxZoom && std::abs(steps - std::round(steps)) < 1e-9;
}

} // namespace

std::vector<double> fixedZoomChoices()
{
    std::vector<double> choices;
    // The 1e-9 slack keeps kMaxZoom in the list; with these constants the list is 1 to 4 in seven
    // factors.
    for (double zoom = kMinZoom; zoom <= kMaxZoom + 1e-9; zoom += kZoomStep)
        choices.push_back(zoom);
    return choices;
}

QString zoomText(double zoom)
{
    // Three significant digits with trailing zeros dropped: 1 gives "1x", 2.5 gives "2.5x".
    return QString::number(zoom, 'g', 3) + QLatin1Char('x');
}

QSize scaledSize(QSize size, double zoom)
{
    // Each side rounds to the nearest pixel: 101 × 1.5 = 151.5 becomes 152.
    return {qRound(size.width() * zoom), qRound(size.height() * zoom)};
}

double fittingZoom(QSize canvas, QSize room)
{
    // An empty canvas has no ratio to take, so 1x is returned rather than dividing by zero.
    if (canvas.isEmpty())
        return 1;
    // The tighter of the two ratios: a 600x400 canvas in a 900x500 room gives min(1.5, 1.25) =
    // 1.25.
    const double raw = std::min(double(room.width()) / canvas.width(),
                                double(room.height()) / canvas.height());
    // Truncated to hundredths and clamped to 50..400, so 1.25 becomes 125.
    int hundredths = std::clamp(int(raw * kHundredths), int(kLeastZoom * kHundredths),
                                int(kMaxZoom * kHundredths));
    // Sides are rounded when laid out: one more hundredth may still fit.
    while (hundredths < kMaxZoom * kHundredths
           && fits(canvas, double(hundredths + 1) / kHundredths, room))
        ++hundredths;
    // Stepping down stops at kLeastZoom even when that still does not fit.
    while (hundredths > kLeastZoom * kHundredths
           && !fits(canvas, double(hundredths) / kHundredths, room))
        --hundredths;
    return double(hundredths) / kHundredths;
}

double effectiveZoom(double choice, QSize canvas, QSize room)
{
    const double fit = fittingZoom(canvas, room);
    // A fixed choice is only ever lowered: 3 in a room that fits 2.37 gives 2.37.
    if (!isFixedChoice(choice))
        return fit;
    return std::min(choice, fit);
}

double steppedZoom(double now, int direction, double most)
{
    // From 1.7 (3.4 steps), up gives 2 and down gives 1.5; from exactly 2, the 1e-6 nudge makes up
    // 2.5 and down 1.5.
    const double steps = now / kZoomStep;
    // A factor within a hair of a step counts as on it.
    const double next = direction > 0 ? (std::floor(steps + 1e-6) + 1) * kZoomStep
                                      : (std::ceil(steps - 1e-6) - 1) * kZoomStep;
    const double top = std::min(most, kMaxZoom);
    if (direction > 0)
        return next <= top + 1e-9 ? next : now;
    // From 1x or below, a step down returns `now`.
    return next >= kMinZoom - 1e-9 ? next : now;
}

double startingZoom(QSize canvas, QSize room, double most)
{
    double zoom = kMinZoom;
    // When 1x is too big, the fitting factor is used, which is below 1 but not under kLeastZoom.
    if (!fits(canvas, zoom, room))
        return fittingZoom(canvas, room);
    // Climbs whole steps while the next one fits, so a room fitting 2.3 starts at 2.
    while (zoom + kZoomStep <= std::min(most, kMaxZoom) + 1e-9 && fits(canvas, zoom + kZoomStep, room))
        zoom += kZoomStep;
    return zoom;
}

QPoint placeOnScreen(const QRect &frame, const QRect &available)
{
    // Right and bottom first, then left and top: when the frame is larger
    // than the screen, its top left corner wins.
    int x = std::min(frame.x(), available.x() + available.width() - frame.width());
    int y = std::min(frame.y(), available.y() + available.height() - frame.height());
    // A frame at x 1800, 400 wide, on a screen spanning 0 to 1920: min(1800, 1520) = 1520, and max
    // with 0 keeps it.
    x = std::max(x, available.x());
    y = std::max(y, available.y());
    return {x, y};
}

QPoint placeBeside(const QRect &main, QSize size, const QRect &available)
{
    constexpr int kGap = 8;
    // right() is inclusive, hence the + 1 before the gap.
    QPoint place(main.right() + 1 + kGap, main.top());
    if (place.x() + size.width() > available.x() + available.width()) {
        const int left = main.left() - kGap - size.width();
        // Main spanning 100..899 on a screen 1200 wide, window 400 wide: the right side needs 908
        // + 400 > 1200, the left side gives -308, so x becomes 500, over main.
        place.setX(left >= available.x() ? left : main.right() + 1 - size.width());
    }
    return placeOnScreen(QRect(place, size), available);
}

QRect centredClient(const QRect &area, QSize client)
{
    // max(0, …) keeps a client larger than `area` at the area's left or top edge.
    const int left = area.x() + std::max(0, (area.width() - client.width()) / 2);
    const int top = area.y() + std::max(0, (area.height() - client.height()) / 2);
    return {QPoint(left, top), client};
}

double savedZoomChoice()
{
    const std::optional<double> choice = settings::zoomChoice();
    // A missing stored value, or one that is not a fixed step, reads back as kFitToWindow.
    return choice && isFixedChoice(*choice) ? *choice : kFitToWindow;
}

void saveZoomChoice(double choice)
{
    settings::setZoomChoice(isFixedChoice(choice) ? choice : kFitToWindow);
}

} // namespace glintmark::ui
