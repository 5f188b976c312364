#include "ui/dialogs.h"
#include "ui/mainframe.h"
#include "ui/picturestore.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Whole scale factors only, so the pixel art stays crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glintmark"));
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
    frame.show();
    frame.reportSkippedFiles();
    return app.exec();
}
