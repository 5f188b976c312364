#include "ui/viewcontroller.h"

#include "document/session.h"
#include "render/logoimage.h"
#include "ui/consolepreviewwindow.h"
#include "ui/filecontroller.h"
#include "ui/filetype.h"
#include "ui/pngexport.h"
#include "ui/settings.h"
#include "ui/zoom.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace glintmark::ui {

namespace {

// The name a PNG export of this logo offers first: the logo file's.
QString pngNameFor(const std::filesystem::path &logoFile)
{
    return kPngFile.nameFollowing(QFile::decodeName(QByteArray::fromStdString(logoFile.string())));
}

} // namespace

ViewController::ViewController(const Session &session, Dialogs &dialogs, const FileController &files,
                               QWidget *frame)
    : QObject(frame), session_(session), dialogs_(dialogs), files_(files), frame_(frame)
{
}

void ViewController::showConsolePreview()
{
    const bool first = !consolePreview_;
    if (first) {
        consolePreview_ = new ConsolePreviewWindow(dialogs_, frame_);
        consolePreview_->setWindowFlag(Qt::Window);
        consolePreview_->setPlayerName(settings::playerName());
        consolePreview_->setConsoleWidth(settings::consoleWidth());
        connect(consolePreview_, &ConsolePreviewWindow::playerNameChanged, this,
                [](const QString &name) { settings::setPlayerName(name); });
        connect(consolePreview_, &ConsolePreviewWindow::consoleWidthChanged, this,
                [](int width) { settings::setConsoleWidth(width); });
        connect(consolePreview_, &ConsolePreviewWindow::exported, this,
                [](const QString &path) { settings::setLastFolderFrom(path); });
    }
    syncPreview();
    consolePreview_->setExportFolder(files_.dialogFolder());
    consolePreview_->show();
    if (first) {
        // Beside the main frame, on its right, as far as the screen allows;
        // never wider than the screen.
        QScreen *screen = frame_->screen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            QSize size = consolePreview_->frameGeometry().size();
            if (size.width() > area.width() || size.height() > area.height()) {
                consolePreview_->resize(consolePreview_->size().boundedTo(area.size()));
                size = consolePreview_->frameGeometry().size();
            }
            const QPoint beside = frame_->frameGeometry().topRight() + QPoint(8, 0);
            consolePreview_->move(placeOnScreen(QRect(beside, size), area));
        }
    }
    consolePreview_->raise();
    consolePreview_->activateWindow();
}

void ViewController::syncPreview()
{
    if (!consolePreview_)
        return;
    const Session::LogoOptions &options = session_.options();
    consolePreview_->setLogo(session_.document().codes(), options.command, options.name);
    consolePreview_->setExportName(pngNameFor(session_.logoFile()));
}

bool ViewController::exportLogoPng()
{
    const FieldCodes codes = session_.document().codes();
    const PngPicture picture{pngNameFor(session_.logoFile()),
                             tr("Writes the logo, 4 rows of 40 glyphs.")};
    const std::optional<QString> written =
        exportPng(dialogs_, files_.dialogFolder(), picture,
                  [codes](int scale) { return render::logo_image(codes, scale); });
    if (!written)
        return false;
    settings::setLastFolderFrom(*written);
    return true;
}

} // namespace glintmark::ui
