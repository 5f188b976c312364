// The main frame's views of the logo beside the field: the Console Preview
// window and the PNG export.

#include "ui/mainframe.h"

#include "render/logoimage.h"
#include "ui/consolepreviewwindow.h"
#include "ui/pngexport.h"
#include "ui/settings.h"
#include "ui/zoom.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace glintmark::ui {

// Creates the window once and keeps it for later calls; each call refreshes its logo and export
// folder and brings it to the front.
void MainFrame::showConsolePreview()
{
    const bool first = !consolePreview_;
    if (first) {
        consolePreview_ = new ConsolePreviewWindow(dialogs_, this);
        // The Qt::Window flag makes this child of the frame a separate top-level window.
        consolePreview_->setWindowFlag(Qt::Window);
        consolePreview_->setPlayerName(settings::playerName());
        consolePreview_->setConsoleWidth(settings::consoleWidth());
        // Name, console width and the folder of an export are stored in settings as soon as the
        // window reports them.
        connect(consolePreview_, &ConsolePreviewWindow::playerNameChanged, this,
                [](const QString &name) { settings::setPlayerName(name); });
        connect(consolePreview_, &ConsolePreviewWindow::consoleWidthChanged, this,
                [](int width) { settings::setConsoleWidth(width); });
        connect(consolePreview_, &ConsolePreviewWindow::exported, this,
                [](const QString &path) { settings::setLastFolderFrom(path); });
    }
    // Filled before show, so the window never appears with an old logo.
    syncPreview();
    consolePreview_->setExportFolder(dialogFolder());
    consolePreview_->show();
    // Placed only the first time; after that the window stays where the user left it.
    if (first) {
        // Beside the main frame, on its right, as far as the screen allows;
        // never wider than the screen.
        QScreen *screen = this->screen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            QSize size = consolePreview_->frameGeometry().size();
            // Shrunk to the screen's available size first, then measured again so placing uses the
            // frame size after the resize.
            if (size.width() > area.width() || size.height() > area.height()) {
                consolePreview_->resize(consolePreview_->size().boundedTo(area.size()));
                size = consolePreview_->frameGeometry().size();
            }
            // Eight pixels to the right of the main frame's top right corner, then moved inside
            // the screen if it would leave it.
            const QPoint beside = frameGeometry().topRight() + QPoint(8, 0);
            consolePreview_->move(placeOnScreen(QRect(beside, size), area));
        }
    }
    consolePreview_->raise();
    consolePreview_->activateWindow();
}

void MainFrame::syncPreview()
{
    // Without an open preview there is nothing to update; the logo is handed over when the window
    // is first shown.
    if (!consolePreview_)
        return;
    const Session::LogoOptions &options = session_.options();
    consolePreview_->setLogo(session_.document().codes(), options.command, options.name);
}

bool MainFrame::exportLogoPng()
{
    // The codes are copied into the lambda, so every scale the export asks for renders the same
    // logo.
    const FieldCodes codes = session_.document().codes();
    const std::optional<QString> written = exportPng(
        dialogs_, dialogFolder(), [codes](int scale) { return render::logo_image(codes, scale); });
    // An empty result means no file was written, for example when the user cancelled.
    if (!written)
        return false;
    settings::setLastFolderFrom(*written);
    return true;
}

} // namespace glintmark::ui
