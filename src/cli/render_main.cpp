// The commands with pictures: what `glintmark render` hands over to. Links
// QtGui for QImage, never Widgets, and needs no display.
#include "cli/cli.h"
#include "cli/pictureconvert.h"
#include "cli/pngpainter.h"
#include "render/picturereader.h"

#include <QGuiApplication>

#include <iostream>
#include <optional>

int main(int argc, char *argv[])
{
    using namespace glintmark::cli;
    // Fonts (and the text in an SVG picture) need a QGuiApplication: on the
    // offscreen platform, so no command ever opens a display. It gets none
    // of the arguments, which are the command's.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    // One budget for every picture decoded in this run.
    glintmark::render::install_picture_limits();
    std::optional<QGuiApplication> app;
    if (needs_of(argc, argv) == Needs::Fonts) {
        // Qt's own notes (a missing runtime folder, say) are not the
        // command's one message.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(qtArgc, qtArgv);
    }
    return run_cli(argc, argv, std::cout, std::cerr, paint_png, picture_converters());
}
