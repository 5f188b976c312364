#include "cli/cli.h"
#include "document/session.h"
#include "ui/dialogs.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "ui/picturestore.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QIcon>

#include <filesystem>
#include <future>
#include <iostream>

int main(int argc, char *argv[])
{
    // A command works headless: it runs before, and without, any
    // QGuiApplication, so it never needs a display.
    if (glintmark::cli::is_cli_command(argc, argv))
        return glintmark::cli::run_cli(argc, argv, std::cout, std::cerr);

    // The predefined characters are read on a worker while Qt starts; the
    // frame takes them where it loads its session.
    std::filesystem::path workingDir = std::filesystem::current_path();
    std::future<glintmark::Session> started = std::async(
        std::launch::async, [workingDir] { return glintmark::Session(workingDir); });

    // Whole scale factors only, so the pixel art stays crisp; the zoom
    // multiplies on top.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The settings (the zoom) are read before the application exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Glintmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Glintmark"));
    const std::unique_ptr<QApplication> app = glintmark::ui::startZoomedApplication(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.glintmark.Glintmark"));
    glintmark::ui::PictureStore::registerArtwork();
    // The sizes a window manager shows beside a title and in a task
    // switcher. Every size goes to the display as raw pixels when the frame
    // is made, so the large ones stay with the desktop entry's icon theme.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/glyphs/icon_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    glintmark::ui::QtDialogs dialogs;
    glintmark::ui::MainFrame frame(dialogs, std::move(workingDir), std::move(started));
    dialogs.setOwner(&frame);
    frame.show();
    frame.reportSkippedFiles();
    // A Glintmark restarted for a new zoom lays the logo it was handed on
    // its field and offers nothing over it. Otherwise unsaved work from runs
    // that ended abnormally comes first, then the logo named on the command
    // line (or by the desktop entry).
    const QStringList arguments = QApplication::arguments();
    if (const auto handed = glintmark::ui::handover_path(arguments)) {
        frame.restoreLogo(*handed);
    } else {
        frame.offerRecovery();
        if (arguments.size() == 2 && !arguments[1].startsWith(QLatin1Char('-')))
            frame.openFileAsked(arguments[1]);
    }
    return app->exec();
}
