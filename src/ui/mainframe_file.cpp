// The main frame's work with files: the File menu, opening and saving logo
// scripts, the unsaved-change question, the title's mark, recovery after a
// crash and the frame's remembered place.

#include "ui/mainframe.h"

#include "core/filestamp.h"
#include "document/recoveryfolder.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"
#include "ui/busycursor.h"
#include "ui/dialogs.h"
#include "ui/filetype.h"
#include "ui/infoform.h"
#include "ui/mainactions.h"
#include "ui/recoverystore.h"
#include "ui/settings.h"
#include "ui/voradlogo.h"
#include "ui/zoom.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace glintmark::ui {

namespace {

// Goes through QFile's local 8-bit file name encoding so a path read back through fromPath gives
// the same QString.
std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

// Rebuilt from the settings list each time; clear() first drops the old entries together with
// their connections.
void MainFrame::rebuildRecentMenu()
{
    QMenu *recentMenu = actions_->recentMenu;
    recentMenu->clear();
    const QStringList files = settings::recentFiles();
    int number = 1;
    // Entries one to nine get their digit as mnemonic; from the tenth on, the text reads 10 with
    // the 0 underlined.
    for (const QString &file : files) {
        // The number is the mnemonic; the path is shown as it is.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(file)
                                         : QStringLiteral("1&0 %1").arg(file);
        QAction *a = recentMenu->addAction(text);
        // The lambda keeps its own copy of the path, so the entry still names the same file after
        // the list in settings changes.
        connect(a, &QAction::triggered, this, [this, file] {
            // An entry that fails to open (gone, refused) leaves the list.
            if (maybeSave() && !openFile(file))
                settings::removeRecentFile(file);
        });
        ++number;
    }
    if (!files.isEmpty())
        recentMenu->addSeparator();
    QAction *clear = recentMenu->addAction(QStringLiteral("Clear List"));
    clear->setEnabled(!files.isEmpty());
    // Rebuilding right away leaves only the disabled Clear List entry.
    connect(clear, &QAction::triggered, this, [this] {
        settings::clearRecentFiles();
        rebuildRecentMenu();
    });
    recentMenu->setEnabled(true);
}

// The last folder from settings, given the working directory as its argument.
QString MainFrame::dialogFolder() const
{
    return settings::lastFolder(fromPath(workingDir_));
}

// ---- Title and options ------------------------------------------------------

void MainFrame::updateTitle()
{
    const std::filesystem::path &file = session_.logoFile();
    // The [*] placeholder is where Qt draws the modified mark; setWindowModified below turns it on
    // or off.
    const QString title = file.empty()
        ? QStringLiteral("Glintmark v1.2[*]")
        : QFileInfo(fromPath(file)).fileName() + QStringLiteral("[*] - Glintmark v1.2");
    // Setting an unchanged title is skipped, so frequent calls do no needless window work.
    if (windowTitle() != title)
        setWindowTitle(title);
    setWindowModified(session_.isModified());
}

void MainFrame::syncOptions()
{
    const Session::LogoOptions &options = session_.options();
    // The blockers stop these boxes from sending signals while they are set from the session, so
    // the values are not read back as a change by the user.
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
    // The options count as unsaved work, so the recovery timer is started or the recovery file
    // removed.
    recoveryChanged();
    syncPreview();
}

// ---- New, open, save ----------------------------------------------------------

void MainFrame::newLogo()
{
    if (!maybeSave())
        return;
    // Asked first: a Cancel or a failed save in maybeSave leaves the current logo untouched.
    apply(session_.newLogo());
    syncOptions();
    syncPreview();
    // After apply, the new logo is unmodified, so the recovery file no longer guards anything.
    recovery_->remove();
}

void MainFrame::openLogo()
{
    if (!maybeSave())
        return;
    const auto chosen = dialogs_.askOpenPath(dialogFolder());
    // A cancelled dialog and an empty name are both treated as no choice.
    if (!chosen || chosen->isEmpty())
        return;
    openFile(*chosen);
}

// Returns false only when the script cannot be read; the session is then not changed.
bool MainFrame::openFile(const QString &path)
{
    ScriptRead read;
    {
        // The busy cursor lasts only for the read, so the failure message below shows a normal
        // cursor.
        const BusyCursor busy;
        read = read_script_file(toPath(path));
    }
    if (!read.ok) {
        dialogs_.message(path + QStringLiteral(" cannot be opened.\n")
                         + QString::fromStdString(read.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    apply(session_.openLogo(read.codes, read.command, read.name, toPath(absolute)));
    // The stamp taken now lets writeLogo notice later whether another program has changed the
    // file.
    seenFiles_.insert(absolute, file_stamp(toPath(absolute)));
    syncOptions();
    syncPreview();
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    recovery_->remove();
    return true;
}

// Returns false when the user declines or when writing fails; true only after a successful write.
bool MainFrame::saveLogo()
{
    if (session_.logoFile().empty())
        return saveLogoAs();
    const QString path = fromPath(session_.logoFile());
    // The name came with restored or handed-over work, not from the user in
    // this run: it may name any file, so the user says yes first.
    if (!seenFiles_.contains(QFileInfo(path).absoluteFilePath())
        && !dialogs_.askSaveOver(
            QStringLiteral("Save the logo to\n%1?\n\nThis file was not opened or saved in this run "
                           "of Glintmark: its name came with the unsaved work that was restored.")
                .arg(elidedPath(path))))
        return false;
    // A file confirmed here is added to seenFiles_ by writeLogo, so the question comes once per
    // file in a run.
    return writeLogo(path, true);
}

bool MainFrame::saveLogoAs()
{
    // With no file yet, the default name of the script type is offered; otherwise the current
    // file's own name.
    const QString preset = session_.logoFile().empty()
        ? kLogoScriptFile.defaultName()
        : QFileInfo(fromPath(session_.logoFile())).fileName();
    const auto chosen = dialogs_.askSavePath(preset, dialogFolder());
    if (!chosen || chosen->isEmpty())
        return false;
    // The chosen path gets the script suffix before writing, so the same name is used for the
    // file, the session and the recent list.
    return writeLogo(withScriptSuffix(*chosen), true);
}

bool MainFrame::writeLogo(const QString &path, bool ownFile)
{
    // Another program's changes are not replaced unasked.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Only files this run has opened or saved are checked; a new path is written without asking.
    if (const auto seen = seenFiles_.constFind(absolute); seen != seenFiles_.cend()) {
        const FileStamp now = file_stamp(toPath(absolute));
        // A file that no longer exists, or whose stamp still matches, is written without a
        // question.
        if (now.exists && now != *seen
            && !dialogs_.askSaveOver(
                QStringLiteral("%1\nwas changed by another program since Glintmark opened or saved "
                               "it.\n\nSave this logo over it?")
                    .arg(elidedPath(path))))
            return false;
    }
    // The options are read at the moment of saving, as chosen in the info form.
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
    // The absolute path is what the session keeps, matching the keys of seenFiles_.
    apply(session_.logoSaved(toPath(absolute), ownFile));
    // Stamped again after writing, so this program's own write does not count as another program's
    // change next time.
    seenFiles_.insert(absolute, file_stamp(toPath(absolute)));
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    // The timer is stopped before the file is removed, so a pending write cannot make a new
    // recovery file for work that is now saved.
    recoveryTimer_->stop();
    recovery_->remove();
    dialogs_.message(QString::fromStdString(logo_saved_message(path.toStdString())));
    return true;
}

// Returns true when the caller may go on: nothing unsaved, saved, or discarded; false on Cancel or
// on a failed or refused save.
bool MainFrame::maybeSave()
{
    if (!session_.isModified())
        return true;
    switch (dialogs_.askSaveChanges()) {
    case Dialogs::SaveChanges::Save:
        return saveLogo();
    case Dialogs::SaveChanges::Discard:
        // Discarding also drops the recovery copy, so the work is not offered again at the next
        // start.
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
    // A running timer is left alone: QTimer::start would restart it, and steady editing would push
    // the write further out each time.
    if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

void MainFrame::writeRecovery()
{
    // Skipped when nothing is unsaved, for example when the timer fires after a save has just
    // finished.
    if (!session_.isModified())
        return;
    const FileResult result = recovery_->write(session_.recoveryData());
    // Said once when it starts failing, in the status line and in the
    // title's tool tip, which keeps it while it lasts.
    if (!result && !recoveryFailing_) {
        const QString text = QStringLiteral("Unsaved work cannot be kept for recovery in %1: %2")
                                 .arg(recovery_->folder(), QString::fromStdString(result.error));
        statusLine_->setText(text);
        statusLine_->setToolTip(text);
        vorad_logo->setToolTip(text);
    } else if (result && recoveryFailing_) {
        statusLine_->setToolTip({});
        vorad_logo->setToolTip({});
    }
    // Remembered so the message is shown only when failing begins, not on every timer tick.
    recoveryFailing_ = !result;
}

void MainFrame::setRecoveryStore(std::unique_ptr<RecoveryStore> store)
{
    recovery_ = std::move(store);
}

void MainFrame::offerRecovery()
{
    // The newest few left files that no other window has taken; this window
    // holds them while it asks.
    RecoveryStore::Offer offer = recovery_->takeLeft(kMostOffered);
    // The count of logos still to come after the current one; it starts with the ones taken plus
    // those left waiting and drops by one each round. With 2 taken and 3 waiting it starts at 5
    // and reads 4 while the first is asked about.
    int after = static_cast<int>(offer.files.size()) + offer.waiting;
    for (RecoveryStore::Left &left : offer.files) {
        --after;
        // A left file with no data could not be read; dismiss gives back where it was set aside,
        // or an empty string when it stayed where it was.
        if (!left.data) {
            const QString path = left.path;
            const QString refusal = left.refusal.isEmpty()
                ? QString()
                : QStringLiteral("\n") + path + QStringLiteral(", ") + left.refusal;
            // The path is copied above because left is moved into dismiss here.
            const QString aside = recovery_->dismiss(std::move(left));
            dialogs_.message(aside.isEmpty()
                                 ? QStringLiteral("Unsaved work from an earlier run could not be read: "
                                                  "its recovery file is damaged and was left as\n")
                                       + path + refusal
                                 : QStringLiteral("Unsaved work from an earlier run could not be read: "
                                                  "its recovery file is damaged and was set aside as\n")
                                       + aside + refusal);
            continue;
        }
        // Copied out before left is moved into adopt further down.
        const RecoveryData data = *left.data;
        const QString what = data.file.empty()
            ? QStringLiteral("a logo that was never saved")
            : QStringLiteral("the logo of %1").arg(elidedPath(QString::fromStdString(data.file)));
        QString question = QStringLiteral("Glintmark did not end normally last time. It kept unsaved "
                                          "work: %1.\n\nRestore it?")
                               .arg(what);
        if (after > 0)
            question += after == 1
                ? QStringLiteral("\n\n1 more unsaved logo from an earlier run waits after this one.")
                : QStringLiteral("\n\n%1 more unsaved logos from earlier runs wait after this one.")
                      .arg(after);
        // A discarded file is dismissed and the loop goes on to the next one.
        if (dialogs_.askRestore(question) == Dialogs::Restore::Discard) {
            recovery_->dismiss(std::move(left));
            continue;
        }
        apply(session_.restoreLogo(data));
        syncOptions();
        syncPreview();
        // This run's own file first; the left one goes once that holds the
        // work, so a crash in between loses nothing.
        recovery_->adopt(std::move(left));
        // The timer is stopped and the file written at once, rather than after the timer's delay.
        recoveryTimer_->stop();
        writeRecovery();
        // The field holds one logo: the others wait for the next start.
        break;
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
    // When no screen holds the kept point, for example a monitor that has since been removed, the
    // primary screen is used.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame's current size is kept; only its top left corner is moved so the whole frame lies
    // inside the screen's available area.
    move(placeOnScreen(QRect(*kept, frameGeometry().size()), area));
}

} // namespace glintmark::ui
