/*
 * Opens the console preview window and exports the logo as PNG. The preview is built on its first
 * show. It is wired so that player name, console width and export folder changes go to settings,
 * and the name and width also go to consoleChanged_. It is then placed once; later calls only
 * refresh it and bring it forward. An event filter saves its position whenever it moves while
 * shown. syncPreview pushes the session's logo, command, name and export name into it, and does
 * nothing before it exists.
 */
#include "ui/viewcontroller.h"

#include "document/session.h"
#include "render/filepath.h"
#include "render/logoimage.h"
#include "ui/consolepreviewwindow.h"
#include "ui/filecontroller.h"
#include "ui/filetype.h"
#include "ui/pngexport.h"
#include "ui/settings.h"
#include "ui/zoom.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace glintmark::ui {

namespace {

// The name a PNG export of this logo offers first: the logo file's.
QString pngNameFor(const std::filesystem::path &logoFile)
{
    return kPngFile.nameFollowing(render::from_path(logoFile));
}

} // namespace

ViewController::ViewController(const Session &session, Dialogs &dialogs, const FileController &files,
                               QWidget *frame)
    : QObject(frame), session_(session), dialogs_(dialogs), files_(files), frame_(frame)
{
}

void ViewController::showConsolePreview()
{
    // Taken before construction, so wiring, placement and the event filter each happen only on the
    // first call.
    const bool first = !consolePreview_;
    if (first) {
        consolePreview_ = new ConsolePreviewWindow(dialogs_, frame_);
        consolePreview_->setWindowFlag(Qt::Window);
        consolePreview_->setPlayerName(settings::playerName());
        consolePreview_->setConsoleWidth(settings::consoleWidth());
        connect(consolePreview_, &ConsolePreviewWindow::playerNameChanged, this, [this](const QString &name) {
            settings::setPlayerName(name);
            if (consoleChanged_)
                consoleChanged_(name, consolePreview_->consoleWidth());
        });
        connect(consolePreview_, &ConsolePreviewWindow::consoleWidthChanged, this, [this](int width) {
            settings::setConsoleWidth(width);
            if (consoleChanged_)
                consoleChanged_(consolePreview_->playerName(), width);
        });
        connect(consolePreview_, &ConsolePreviewWindow::exported, this,
                [](const QString &path) { settings::setPictureFolderFrom(path); });
    }
    syncPreview();
    consolePreview_->setExportFolder(pictureFolder());
    if (first)
        placePreview();
    consolePreview_->show();
    // Installed after the first show and placement, so the move made by placePreview is not saved
    // as a kept position.
    if (first)
        consolePreview_->installEventFilter(this);
    consolePreview_->raise();
    consolePreview_->activateWindow();
}

void ViewController::placePreview()
{
    QScreen *screen = frame_->screen();
    if (!screen)
        return;
    // A kept position picks the screen that contains it; a point on no screen leaves the frame's
    // screen.
    const std::optional<QPoint> kept = settings::previewPosition();
    if (kept) {
        if (QScreen *there = QGuiApplication::screenAt(*kept))
            screen = there;
    }
    const QRect area = screen->availableGeometry();
    // The window is not up yet, so its title bar and borders are taken to
    // be as large as the frame's own: the whole window, title bar included,
    // lands on the screen.
    const QSize decoration = frame_->frameGeometry().size() - frame_->size();
    // Shrunk only when it cannot fit. Example: a 900-high window with 30 pixels of decoration on
    // an 880-high area becomes 850 high, so the whole window fits.
    if (consolePreview_->width() + decoration.width() > area.width()
        || consolePreview_->height() + decoration.height() > area.height())
        consolePreview_->resize(consolePreview_->size().boundedTo(area.size() - decoration));
    const QSize size = consolePreview_->size() + decoration;
    // With a kept position the window is fitted to the area from there; without one it is placed
    // relative to the frame's outer geometry.
    const QPoint place = kept ? placeOnScreen(QRect(*kept, size), area)
                              : placeBeside(frame_->frameGeometry(), size, area);
    consolePreview_->move(place);
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only moves made while visible are saved, so moves of a hidden window leave the kept position
    // as it was.
    if (watched == consolePreview_ && event->type() == QEvent::Move && consolePreview_->isVisible())
        settings::setPreviewPosition(consolePreview_->frameGeometry().topLeft());
    return QObject::eventFilter(watched, event);
}

QString ViewController::pictureFolder() const
{
    return settings::pictureFolder(files_.dialogFolder());
}

void ViewController::syncPreview()
{
    // Nothing to refresh before the preview is first opened.
    if (!consolePreview_)
        return;
    const Session::LogoOptions &options = session_.options();
    consolePreview_->setLogo(session_.logo().codes(), options.command, options.name);
    consolePreview_->setExportName(pngNameFor(session_.logoFile()));
}

std::optional<QString> ViewController::exportLogoPng()
{
    // The codes are copied now and captured by value, so the render callback draws the logo as it
    // stood when the export began.
    const FieldCodes codes = session_.logo().codes();
    const PngPicture picture{pngNameFor(session_.logoFile()),
                             tr("Writes the logo, 4 rows of 40 glyphs.")};
    const std::optional<QString> written =
        exportPng(dialogs_, pictureFolder(), picture,
                  [codes](int scale) { return render::logo_image(codes, scale); });
    // Only a returned path updates the remembered picture folder; an empty result leaves it
    // unchanged.
    if (written)
        settings::setPictureFolderFrom(*written);
    return written;
}

} // namespace glintmark::ui
