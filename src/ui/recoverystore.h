#pragma once

#include "document/recovery.h"

#include <QDir>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace glintmark::ui {

// The recovery files of unsaved logos in the user's state folder. Each run
// writes its own file and holds a lock beside it, so a file whose lock can
// be taken was left by a run that ended abnormally.
class RecoveryStore {
public:
    // `folder` is made when the first file is written.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();

    // $XDG_STATE_HOME/glintmark, else ~/.local/state/glintmark.
    static QString defaultFolder();

    // Writes this run's file atomically; false when it cannot be written.
    bool write(const RecoveryData &data);
    // Removes this run's file (a clean exit, a save, a discard).
    void remove();
    QString ownPath() const;

    // A file left by a run that ended abnormally, if any (the newest).
    struct Left {
        QString path;
        std::optional<RecoveryData> data; // nothing: damaged
        QString refusal; // where a code the console would misread stands, if that is the damage
    };
    std::optional<Left> findLeft() const;
    // Forgets a left file: it is removed, or, when damaged, set aside under
    // a name that is never offered again. Returns the name it was set aside
    // as, if it was.
    QString dismiss(const Left &left);

private:
    bool lockOwn();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace glintmark::ui
