#include "ui/zoom.h"

#include "ui/controls.h"
#include "ui/settings.h"
#include "ui/toolstrip.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace glintmark::ui {

namespace {

const char kScaleVariable[] = "QT_SCALE_FACTOR";

int activeZoom_ = 1;

} // namespace

int largestFittingZoom(QSize frame, QSize available)
{
    if (frame.isEmpty())
        return 1;
    int zoom = kMaxZoom;
    while (zoom > 1
           && (frame.width() * zoom > available.width() || frame.height() * zoom > available.height()))
        --zoom;
    return zoom;
}

int effectiveZoom(int choice, QSize frame, QSize available)
{
    const int fits = largestFittingZoom(frame, available);
    if (choice < 1 || choice > kMaxZoom)
        return fits;
    return std::min(choice, fits);
}

QPoint placeOnScreen(const QRect &frame, const QRect &available)
{
    // Right and bottom first, then left and top: when the frame is larger
    // than the screen, its top left corner wins.
    int x = std::min(frame.x(), available.x() + available.width() - frame.width());
    int y = std::min(frame.y(), available.y() + available.height() - frame.height());
    x = std::max(x, available.x());
    y = std::max(y, available.y());
    return {x, y};
}

QRect centredClient(const QRect &area, QSize client)
{
    const int left = area.x() + std::max(0, (area.width() - client.width()) / 2);
    const int top = area.y() + std::max(0, (area.height() - client.height()) / 2);
    return {QPoint(left, top), client};
}

QSize designedFrameSize()
{
    // The chrome as the main frame builds it: a menu bar and a status line
    // in the frame's compact font, and the tool strip. Measured once: neither changes while the
    // program runs.
    static const QSize size = [] {
        QMenuBar bar;
        bar.setFont(compactFont());
        bar.addMenu(QStringLiteral("&View"));
        QLabel status;
        status.setFont(compactFont());
        // The tool strip, left of the client area.
        const std::unique_ptr<QToolBar> strip(makeToolStrip(nullptr));
        strip->addAction(toolIcon(Tool::Brush), QString());
        return QSize(px(10665) + strip->sizeHint().width(),
                     px(7770) + bar.sizeHint().height() + status.fontMetrics().height() + 4);
    }();
    return size;
}

int savedZoomChoice()
{
    const std::optional<int> choice = settings::zoomChoice();
    return choice && *choice >= kAutomaticZoom && *choice <= kMaxZoom ? *choice : kAutomaticZoom;
}

void saveZoomChoice(int choice)
{
    settings::setZoomChoice(choice);
}

int activeZoom()
{
    return activeZoom_;
}

void setActiveZoom(int factor)
{
    activeZoom_ = std::clamp(factor, 1, kMaxZoom);
}

QSize availableAt1x(const QScreen *screen)
{
    if (!screen)
        return {};
    return screen->availableGeometry().size() * activeZoom();
}

std::unique_ptr<QApplication> startZoomedApplication(int &argc, char **argv)
{
    const bool userScaled = qEnvironmentVariableIsSet(kScaleVariable);
    const QByteArray userScale = qgetenv(kScaleVariable);
    bool ok = false;
    double base = userScale.toDouble(&ok);
    if (!ok || base <= 0)
        base = 1;

    // The first application takes Qt's own options (-platform ...) out of
    // the arguments it is given: it gets a copy, so that a second one sees
    // them too. The copy lives as long as the program, as the application
    // it may become.
    static std::vector<QByteArray> copies(argv, argv + argc);
    static std::vector<char *> copyArgv;
    static int copyArgc = argc;
    for (QByteArray &copy : copies)
        copyArgv.push_back(copy.data());
    copyArgv.push_back(nullptr);

    auto app = std::make_unique<QApplication>(copyArgc, copyArgv.data());
    const QSize available = QGuiApplication::primaryScreen()
                                ? QGuiApplication::primaryScreen()->availableGeometry().size()
                                : QSize();
    // The chrome only adds to the frame: where not even twice the client
    // area fits, the zoom is 1 without measuring the chrome.
    const int zoom = largestFittingZoom(QSize(px(10665), px(7770)), available) == 1
                         ? 1
                         : effectiveZoom(savedZoomChoice(), designedFrameSize(), available);
    if (zoom != 1) {
        app.reset();
        qputenv(kScaleVariable, QByteArray::number(base * zoom));
        app = std::make_unique<QApplication>(argc, argv);
        // Read once by the application object: a restarted Glintmark gets
        // the user's own value again, not ours.
        if (userScaled)
            qputenv(kScaleVariable, userScale);
        else
            qunsetenv(kScaleVariable);
    }
    setActiveZoom(zoom);
    return app;
}

} // namespace glintmark::ui
