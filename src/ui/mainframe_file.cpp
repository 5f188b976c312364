// The main frame's work with files: the File menu, opening and saving logo
// scripts, the unsaved-change question, the title's mark, recovery after a
// crash and the frame's remembered place.

#include "ui/mainframe.h"

#include "script/scriptreader.h"
#include "script/scriptwriter.h"
#include "ui/busycursor.h"
#include "ui/dialogs.h"
#include "ui/infoform.h"
#include "ui/recoverystore.h"
#include "ui/settings.h"
#include "ui/zoom.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace glintmark::ui {

namespace {

std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

void MainFrame::buildFileMenu()
{
    fileMenu = menuBar_->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("file_menu"));
    auto add = [this](const QString &text, const QKeySequence &key, auto slot) {
        auto *a = fileMenu->addAction(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    newAction = add(QStringLiteral("&New Logo"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainFrame::newLogo);
    openAction = add(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), &MainFrame::openLogo);
    recentMenu = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    recentMenu->setObjectName(QStringLiteral("recent_menu"));
    connect(recentMenu, &QMenu::aboutToShow, this, &MainFrame::rebuildRecentMenu);
    rebuildRecentMenu();
    // ---- Picture to Logo (mainframe_picture.cpp).
    importPictureAction = add(QStringLiteral("Import &Picture..."), QKeySequence(Qt::CTRL | Qt::Key_I),
                              &MainFrame::importPicture);
    setAcceptDrops(true);
    // ---- End of Picture to Logo.
    fileMenu->addSeparator();
    saveAction = add(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveLogo(); });
    saveAsAction = add(QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                       [this] { saveLogoAs(); });
    fileMenu->addSeparator();
    quitAction = add(QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

void MainFrame::rebuildRecentMenu()
{
    recentMenu->clear();
    const QStringList files = settings::recentFiles();
    int number = 1;
    for (const QString &file : files) {
        // The number is the mnemonic; the path is shown as it is.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(file)
                                         : QStringLiteral("1&0 %1").arg(file);
        QAction *a = recentMenu->addAction(text);
        connect(a, &QAction::triggered, this, [this, file] {
            if (maybeSave())
                openFile(file);
        });
        ++number;
    }
    if (!files.isEmpty())
        recentMenu->addSeparator();
    QAction *clear = recentMenu->addAction(QStringLiteral("Clear List"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        settings::clearRecentFiles();
        rebuildRecentMenu();
    });
    recentMenu->setEnabled(true);
}

QString MainFrame::dialogFolder() const
{
    return settings::lastFolder(fromPath(workingDir_));
}

// ---- Title and options ------------------------------------------------------

void MainFrame::updateTitle()
{
    const std::filesystem::path &file = session_.logoFile();
    const QString title = file.empty()
        ? QStringLiteral("Glintmark v1.2[*]")
        : QFileInfo(fromPath(file)).fileName() + QStringLiteral("[*] - Glintmark v1.2");
    if (windowTitle() != title)
        setWindowTitle(title);
    setWindowModified(session_.isModified());
}

void MainFrame::syncOptions()
{
    const Session::LogoOptions &options = session_.options();
    const QSignalBlocker a(info_form->Option1), b(info_form->Option2), c(info_form->ignorename);
    info_form->Option1->setChecked(options.command == Command::Say);
    info_form->Option2->setChecked(options.command == Command::SayTeam);
    info_form->ignorename->setChecked(options.name == NameChoice::WithoutName);
}

void MainFrame::optionsChanged()
{
    // The options have no action of their own; they are read at each save
    // and kept with unsaved work.
    session_.setOptions(info_form->Option1->isChecked() ? Command::Say : Command::SayTeam,
                        info_form->ignorename->isChecked() ? NameChoice::WithoutName
                                                           : NameChoice::WithName);
    recoveryChanged();
    syncPreview();
}

// ---- New, open, save ----------------------------------------------------------

void MainFrame::newLogo()
{
    if (!maybeSave())
        return;
    apply(session_.newLogo());
    syncOptions();
    syncPreview();
    recovery_->remove();
}

void MainFrame::openLogo()
{
    if (!maybeSave())
        return;
    const auto chosen = dialogs_.askOpenPath(dialogFolder());
    if (!chosen || chosen->isEmpty())
        return;
    openFile(*chosen);
}

bool MainFrame::openFile(const QString &path)
{
    ScriptRead read;
    {
        const BusyCursor busy;
        read = read_script_file(toPath(path));
    }
    if (!read.ok) {
        dialogs_.message(path + QStringLiteral(" cannot be opened.\n")
                         + QString::fromStdString(read.error));
        return false;
    }
    apply(session_.openLogo(read.codes, read.command, read.name, toPath(QFileInfo(path).absoluteFilePath())));
    syncOptions();
    syncPreview();
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    recovery_->remove();
    return true;
}

bool MainFrame::saveLogo()
{
    if (session_.logoFile().empty())
        return saveLogoAs();
    return writeLogo(fromPath(session_.logoFile()), true);
}

bool MainFrame::saveLogoAs()
{
    const QString preset = session_.logoFile().empty()
        ? QStringLiteral("Logo.cfg")
        : QFileInfo(fromPath(session_.logoFile())).fileName();
    const auto chosen = dialogs_.askSavePath(preset, dialogFolder());
    if (!chosen || chosen->isEmpty())
        return false;
    return writeLogo(withScriptSuffix(*chosen), true);
}

bool MainFrame::writeLogo(const QString &path, bool ownFile)
{
    const Session::LogoOptions options = session_.options();
    FileResult result;
    {
        const BusyCursor busy;
        result = write_logo_script(toPath(path), session_.document().scripts(), options.command,
                                   options.name);
    }
    if (!result.ok) {
        dialogs_.message(path + QStringLiteral(" could not be saved.\r\n")
                         + QString::fromStdString(result.error));
        return false;
    }
    apply(session_.logoSaved(toPath(QFileInfo(path).absoluteFilePath()), ownFile));
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    recoveryTimer_->stop();
    recovery_->remove();
    dialogs_.message(QString::fromStdString(logo_saved_message(path.toStdString())));
    return true;
}

bool MainFrame::maybeSave()
{
    if (!session_.isModified())
        return true;
    switch (dialogs_.askSaveChanges()) {
    case Dialogs::SaveChanges::Save:
        return saveLogo();
    case Dialogs::SaveChanges::Discard:
        recoveryTimer_->stop();
        recovery_->remove();
        return true;
    case Dialogs::SaveChanges::Cancel:
        break;
    }
    return false;
}

// ---- Recovery -----------------------------------------------------------------

void MainFrame::recoveryChanged()
{
    if (!session_.isModified()) {
        recoveryTimer_->stop();
        recovery_->remove();
        return;
    }
    if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

void MainFrame::writeRecovery()
{
    if (session_.isModified())
        recovery_->write(session_.recoveryData());
}

void MainFrame::offerRecovery()
{
    const std::optional<RecoveryStore::Left> left = recovery_->findLeft();
    if (!left)
        return;
    if (!left->data) {
        const QString aside = recovery_->dismiss(*left);
        dialogs_.message(QStringLiteral("Unsaved work from an earlier run could not be read: its "
                                        "recovery file is damaged and was set aside as\n")
                         + (aside.isEmpty() ? left->path : aside));
        return;
    }
    const RecoveryData data = *left->data;
    const QString what = data.file.empty()
        ? QStringLiteral("a logo that was never saved")
        : QStringLiteral("the logo of %1").arg(QString::fromStdString(data.file));
    const Dialogs::Restore answer = dialogs_.askRestore(
        QStringLiteral("Glintmark did not end normally last time. It kept unsaved work: %1.\n\n"
                       "Restore it?")
            .arg(what));
    // Either way the file is answered for: it is never offered again.
    recovery_->dismiss(*left);
    if (answer == Dialogs::Restore::Restore) {
        apply(session_.restoreLogo(data));
        syncOptions();
        syncPreview();
        recoveryChanged();
    }
}

// ---- The frame's place ----------------------------------------------------------

void MainFrame::restorePosition()
{
    const std::optional<QPoint> kept = settings::framePosition();
    if (!kept)
        return;
    // Never off screen: the frame goes where it was, moved inside the screen
    // that holds that place (or the primary one).
    QScreen *screen = QGuiApplication::screenAt(*kept);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(placeOnScreen(QRect(*kept, frameGeometry().size()), area));
}

} // namespace glintmark::ui
