#include "ui/dialogs.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "ui/picturestore.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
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
    QIcon icon;
    for (int size : {16, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/glyphs/icon_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    glintmark::ui::QtDialogs dialogs;
    glintmark::ui::MainFrame frame(dialogs);
    dialogs.setOwner(&frame);
    // A Glintmark restarted for a new zoom opens with the logo it was given.
    if (const auto handed = glintmark::ui::handover_path(QApplication::arguments()))
        frame.restoreLogo(*handed);
    frame.show();
    frame.reportSkippedFiles();
    return app->exec();
}
