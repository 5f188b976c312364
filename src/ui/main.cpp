#include "core/exitstatus.h"
#include "core/version.h"
#include "core/windowdisplay.h"
#include "document/session.h"
#include "ui/deferredstyleicons.h"
#include "ui/dialogs.h"
#include "ui/logohandover.h"
#include "ui/mainframe.h"
#include "ui/translations.h"
#include "render/artwork.h"
#include "render/picturereader.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string_view>

namespace {

QtMessageHandler qt_handler = nullptr;

// Written with stdio: the C++ streams would set up their whole locale
// machinery at every start, only for these lines.
void tell(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void no_display_handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qt_handler)
            qt_handler(type, context, message);
        else {
            const QByteArray line = (message + QLatin1Char('\n')).toLocal8Bit();
            tell(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        }
        return;
    }
    tell(glintmark::kNoDisplayMessage);
    std::_Exit(glintmark::kExitFailed);
}

} // namespace

int main(int argc, char *argv[])
{
    // The window only: `glintmark` runs the commands and hands the window
    // its arguments. Without a display Qt would abort; say what to do
    // instead.
    if (!glintmark::display_available(argc, argv)) {
        tell(glintmark::kNoDisplayMessage);
        return glintmark::kExitFailed;
    }

    // The predefined characters are read on a worker while Qt starts; the
    // frame takes them where it loads its session.
    std::filesystem::path workingDir = std::filesystem::current_path();
    // They come from the working folder's predefs, the user's data folder
    // and the installed starter set, as the command line finds them.
    std::future<glintmark::Session> started = std::async(std::launch::async, [workingDir] {
        return glintmark::Session(glintmark::predef_search(workingDir, glintmark::DataEnvironment::current()));
    });

    // Whole scale factors only, so the pixel art stays crisp; the
    // composer's own zoom multiplies on top.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setOrganizationName(QStringLiteral("Glintmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Glintmark"));
    // A display that is named but cannot be reached ends in Qt's fatal
    // message: it is told the same way, with the same status.
    qt_handler = qInstallMessageHandler(no_display_handler);
    const std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qt_handler);
    QApplication::setApplicationVersion(QString::fromUtf8(glintmark::kVersionShort.data(),
                                                          glintmark::kVersionShort.size()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.glintmark.Glintmark"));
    // The style the application chose, its menu bar arrow made on first use.
    QApplication::setStyle(new glintmark::ui::DeferredStyleIcons(QApplication::style()->name()));
    // One budget for every picture decoded in this run: imported, dropped
    // or pasted.
    glintmark::render::install_picture_limits();
    // The window speaks the desktop's language where it has a translation.
    glintmark::ui::installTranslations(*app);
    // The sizes a window manager shows beside a title and in a task
    // switcher. Every size goes to the display as raw pixels when the frame
    // is made, so the large ones stay with the desktop entry's icon theme.
    QIcon icon;
    for (const char *name : {"icon_16", "icon_32", "icon_48"})
        icon.addPixmap(QPixmap::fromImage(glintmark::render::artwork_image(name)));
    QApplication::setWindowIcon(icon);

    glintmark::ui::QtDialogs dialogs;
    glintmark::ui::MainFrame frame(dialogs, std::move(workingDir), std::move(started));
    dialogs.setOwner(&frame);
    frame.show();
    frame.reportSkippedFiles();
    // A Glintmark started with a logo handed over (kRestoreLogoFlag) lays
    // it on its field and offers nothing over it. Otherwise unsaved work from runs
    // that ended abnormally comes first, then the logo named on the command
    // line (or by the desktop entry).
    const QStringList arguments = QApplication::arguments();
    if (const auto handed = glintmark::ui::handover_path(arguments)) {
        frame.restoreLogo(*handed);
    } else {
        frame.files().offerRecovery();
        if (arguments.size() == 2 && !arguments[1].startsWith(QLatin1Char('-')))
            frame.files().openFileAsked(arguments[1]);
    }
    return app->exec();
}
