#pragma once

#include "core/changes.h"
#include "core/filestamp.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

class QTimer;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class Dialogs;
class MainActions;
class RecoveryStore;

// The logo as a file: New, Open, Open Recent, Save, Save As and the status
// window's Save, the question before unsaved work is dropped, the files this
// run has seen, and the recovery of unsaved work (its store, its timer and
// the offer at start). Each flow calls the session and hands what it changed
// to the frame to redraw.
class FileController : public QObject {
public:
    // What the frame does for the flows.
    struct Hooks {
        // Redraws what a session operation changed.
        std::function<void(const Changes &)> redraw;
        // A logo from elsewhere (opened, restored, new) replaced the field:
        // the options and the preview follow it.
        std::function<void()> logoReplaced;
        // Unsaved work cannot be kept for recovery: shows why; empty once
        // it can again.
        std::function<void(const QString &trouble)> recoveryTrouble;
    };

    // `frame` owns the controller; the dialogs open in `workingDir` until
    // the user has chosen a folder.
    FileController(Session &session, Dialogs &dialogs, std::filesystem::path workingDir,
                   MainActions &actions, Hooks hooks, QObject *frame);
    ~FileController() override;

    void newLogo();
    void openLogo();
    // Opens a logo script; false, with one message naming the line and the
    // reason, when it is refused (the logo then stays as it was).
    bool openFile(const QString &path);
    // The same, after the unsaved-change question.
    bool openFileAsked(const QString &path) { return maybeSave() && openFile(path); }
    // File > Save: to the logo's own file, else as Save As. False when
    // nothing was written.
    bool saveLogo();
    bool saveLogoAs();
    // The status window's Save: the chosen script into a file picked each
    // time; it never becomes the logo's own file.
    void saveScript();
    // Asks before unsaved work is dropped; false for Cancel or a failed save.
    bool maybeSave();

    // The logo changed or was saved: unsaved work reaches the recovery file
    // at most once a second; saved work leaves none.
    void logoChanged();
    // At start: offers to restore unsaved work that runs left behind: the
    // newest few, one after another until one is restored.
    void offerRecovery();
    // The frame closes for good: this run's recovery file goes.
    void closing();
    RecoveryStore &recovery() { return *recovery_; }
    // Tests hand in a store whose folder answers as they need.
    void setRecoveryStore(std::unique_ptr<RecoveryStore> store);

    // The folder a file dialog opens in: the one used last, else the
    // working folder.
    QString dialogFolder() const;

private:
    bool writeLogo(const QString &path, bool ownFile);
    void writeRecovery();
    void fillRecentMenu();

    Session &session_;
    Dialogs &dialogs_;
    std::filesystem::path workingDir_;
    MainActions &actions_;
    Hooks hooks_;
    std::unique_ptr<RecoveryStore> recovery_;
    QTimer *recoveryTimer_;
    // Recovery could not be written last time (said once, until it can).
    bool recoveryFailing_ = false;
    // The files this run opened or saved, as they were then: Save asks
    // before it replaces one that another program changed since, or one
    // this run never saw.
    QHash<QString, FileStamp> seenFiles_;
};

} // namespace glintmark::ui
