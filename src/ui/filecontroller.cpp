#include "ui/filecontroller.h"

#include "document/recoveryfolder.h"
#include "document/session.h"
#include "render/filepath.h"
#include "render/logoimage.h"
#include "script/scriptreader.h"
#include "script/scriptwriter.h"
#include "ui/busycursor.h"
#include "ui/dialogs.h"
#include "ui/filetype.h"
#include "ui/mainactions.h"
#include "ui/recoverystore.h"
#include "ui/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace glintmark::ui {

namespace {

} // namespace

FileController::FileController(Session &session, Dialogs &dialogs, std::filesystem::path workingDir,
                               MainActions &actions, Hooks hooks, QObject *frame)
    : QObject(frame), session_(session), dialogs_(dialogs), workingDir_(std::move(workingDir)),
      actions_(actions), hooks_(std::move(hooks))
{
    recovery_ = std::make_unique<RecoveryStore>(RecoveryStore::defaultFolder());
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName(QStringLiteral("recovery_timer"));
    recoveryTimer_->setSingleShot(true);
    // Unsaved work reaches the recovery file at most once a second.
    recoveryTimer_->setInterval(1000);
    connect(recoveryTimer_, &QTimer::timeout, this, &FileController::writeRecovery);

    connect(actions_.recentMenu, &QMenu::aboutToShow, this, &FileController::fillRecentMenu);
    connect(&actions_, &MainActions::recentFileChosen, this, [this](const QString &file) {
        // An entry that fails to open (gone, refused) leaves the list.
        if (maybeSave() && !openFile(file))
            settings::removeRecentFile(file);
    });
    connect(&actions_, &MainActions::recentListCleared, this, [this] {
        settings::clearRecentFiles();
        fillRecentMenu();
    });
    fillRecentMenu();
}

FileController::~FileController() = default;

void FileController::fillRecentMenu()
{
    actions_.fillRecentMenu(settings::recentFiles());
}

// The status window's Save: the chosen script into a .cfg file.
void FileController::saveScript()
{
    const auto chosen = dialogs_.askSavePath(kLogoScriptFile.defaultName(), dialogFolder());
    if (!chosen || chosen->isEmpty())
        return; // cancelled: nothing is written and nothing is said
    writeLogo(withScriptSuffix(*chosen), false);
}

void FileController::closing()
{
    recoveryTimer_->stop();
    recovery_->remove();
}

void FileController::newLogo()
{
    if (!maybeSave())
        return;
    hooks_.redraw(session_.newLogo());
    hooks_.logoReplaced();
    recovery_->remove();
}

void FileController::openLogo()
{
    if (!maybeSave())
        return;
    const auto chosen = dialogs_.askOpenPath(dialogFolder());
    if (!chosen || chosen->isEmpty())
        return;
    openFile(*chosen);
}

bool FileController::openFile(const QString &path)
{
    ScriptRead read;
    {
        const BusyCursor busy;
        read = read_script_file(render::to_path(path));
    }
    if (!read.ok) {
        dialogs_.message(path + tr(" cannot be opened.\n")
                         + QString::fromStdString(read.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    hooks_.redraw(session_.openLogo(read.codes, read.command, read.name, render::to_path(absolute)));
    seenFiles_.insert(absolute, file_stamp(render::to_path(absolute)));
    hooks_.logoReplaced();
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    recovery_->remove();
    return true;
}

bool FileController::saveLogo()
{
    if (session_.logoFile().empty())
        return saveLogoAs();
    const QString path = render::from_path(session_.logoFile());
    // The name came with restored or handed-over work, not from the user in
    // this run: it may name any file, so the user says yes first.
    if (!seenFiles_.contains(QFileInfo(path).absoluteFilePath())
        && !dialogs_.askSaveOver(
            tr("Save the logo to\n%1?\n\nThis file was not opened or saved in this run "
                           "of Glintmark: its name came with the unsaved work that was restored.")
                .arg(elidedPath(path))))
        return false;
    return writeLogo(path, true);
}

bool FileController::saveLogoAs()
{
    const QString preset = session_.logoFile().empty()
        ? kLogoScriptFile.defaultName()
        : QFileInfo(render::from_path(session_.logoFile())).fileName();
    const auto chosen = dialogs_.askSavePath(preset, dialogFolder());
    if (!chosen || chosen->isEmpty())
        return false;
    return writeLogo(withScriptSuffix(*chosen), true);
}

bool FileController::writeLogo(const QString &path, bool ownFile)
{
    // Another program's changes are not replaced unasked.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (const auto seen = seenFiles_.constFind(absolute); seen != seenFiles_.cend()) {
        const FileStamp now = file_stamp(render::to_path(absolute));
        if (now.exists && now != *seen
            && !dialogs_.askSaveOver(
                tr("%1\nwas changed by another program since Glintmark opened or saved "
                               "it.\n\nSave this logo over it?")
                    .arg(elidedPath(path))))
            return false;
    }
    const Session::LogoOptions options = session_.options();
    FileResult result;
    {
        const BusyCursor busy;
        result = write_logo_script(render::to_path(path), session_.logo().scripts(), options.command,
                                   options.name);
    }
    if (!result.ok) {
        dialogs_.message(path + tr(" could not be saved.\r\n")
                         + QString::fromStdString(result.error));
        return false;
    }
    hooks_.redraw(session_.logoSaved(render::to_path(absolute), ownFile));
    seenFiles_.insert(absolute, file_stamp(render::to_path(absolute)));
    settings::addRecentFile(path);
    settings::setLastFolderFrom(path);
    recoveryTimer_->stop();
    recovery_->remove();
    // File > Save and Save As say it in the status line, with no box to
    // dismiss; the "Save" button keeps its message with the hint.
    if (ownFile)
        hooks_.showStatus(tr("Saved ") + QFileInfo(path).fileName());
    else
        dialogs_.message(QString::fromStdString(logo_saved_message(path.toStdString())));
    return true;
}

bool FileController::maybeSave()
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

void FileController::logoChanged()
{
    if (!session_.isModified()) {
        recoveryTimer_->stop();
        recovery_->remove();
        return;
    }
    if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

void FileController::writeRecovery()
{
    if (!session_.isModified())
        return;
    const FileResult result = recovery_->write(session_.recoveryData());
    // Said once when it starts failing, in the status line and in the
    // title's tool tip, which keeps it while it lasts.
    if (!result && !recoveryFailing_) {
        const QString text = tr("Unsaved work cannot be kept for recovery in %1: %2")
                                 .arg(recovery_->folder(), QString::fromStdString(result.error));
        hooks_.recoveryTrouble(text);
    } else if (result && recoveryFailing_) {
        hooks_.recoveryTrouble({});
    }
    recoveryFailing_ = !result;
}

void FileController::setRecoveryStore(std::unique_ptr<RecoveryStore> store)
{
    recovery_ = std::move(store);
}

void FileController::offerRecovery()
{
    // The newest few left files that no other window has taken; this window
    // holds them while it asks.
    RecoveryStore::Offer offer = recovery_->takeLeft(kMostOffered);
    int after = static_cast<int>(offer.files.size()) + offer.waiting;
    for (RecoveryStore::Left &left : offer.files) {
        --after;
        if (!left.data) {
            const QString path = left.path;
            const QString refusal = left.refusal.isEmpty()
                ? QString()
                : QStringLiteral("\n") + path + QStringLiteral(", ") + left.refusal;
            const QString aside = recovery_->dismiss(std::move(left));
            dialogs_.message(aside.isEmpty()
                                 ? tr("Unsaved work from an earlier run could not be read: "
                                                  "its recovery file is damaged and was left as\n")
                                       + path + refusal
                                 : tr("Unsaved work from an earlier run could not be read: "
                                                  "its recovery file is damaged and was set aside as\n")
                                       + aside + refusal);
            continue;
        }
        const RecoveryData data = *left.data;
        const QString what = data.file.empty()
            ? tr("a logo that was never saved")
            : tr("the logo of %1").arg(elidedPath(QString::fromStdString(data.file)));
        // The recovery file is written within a second of each change.
        const QString when = QLocale().toString(QFileInfo(left.path).lastModified(), QLocale::ShortFormat);
        QString question = tr("Glintmark did not end normally last time. It kept unsaved "
                                          "work: %1, last changed %2.\n\nRestore it?")
                               .arg(what, when);
        if (after > 0)
            question += after == 1
                ? tr("\n\n1 more unsaved logo from an earlier run waits after this one.")
                : tr("\n\n%1 more unsaved logos from earlier runs wait after this one.")
                      .arg(after);
        const Dialogs::Restore answer = dialogs_.askRestore(question, render::logo_image(data.codes, 1));
        if (answer == Dialogs::Restore::Discard) {
            recovery_->dismiss(std::move(left));
            continue;
        }
        // Asked again at the next start: this file and the ones after it
        // stay as they are, and this run lets go of them.
        if (answer == Dialogs::Restore::Later)
            break;
        hooks_.redraw(session_.restoreLogo(data));
        hooks_.logoReplaced();
        // This run's own file first; the left one goes once that holds the
        // work, so a crash in between loses nothing.
        recovery_->adopt(std::move(left));
        recoveryTimer_->stop();
        writeRecovery();
        // The field holds one logo: the others wait for the next start.
        break;
    }
}

QString FileController::dialogFolder() const
{
    return settings::lastFolder(render::from_path(workingDir_));
}

} // namespace glintmark::ui
