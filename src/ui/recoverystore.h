#pragma once

#include "core/atomicfile.h"
#include "core/filelock.h"
#include "document/recovery.h"

#include <QString>

#include <optional>
#include <vector>

namespace glintmark::ui {

// The recovery files of unsaved logos in the user's state folder. Each run
// writes a file of its own name and holds a kernel lock on a lock file
// beside it, so a file whose lock can be taken was left by a run that has
// ended. A run deletes only the file it wrote itself, and a left file only
// once the user has answered for it.
class RecoveryStore {
public:
    // `folder` is made when the first file is written. `probe` says whether
    // the folder may be written (0, else an errno); tests hand in one that
    // answers "read-only" as the kernel would for a user who is not root.
    explicit RecoveryStore(QString folder, WriteAccessProbe probe = kernel_write_access);
    ~RecoveryStore();

    // $XDG_STATE_HOME/glintmark, else ~/.local/state/glintmark.
    static QString defaultFolder();
    const QString &folder() const { return folder_; }

    // Writes this run's file (its lock first, then the file atomically).
    // Once it is written, left files whose work it now holds are retired.
    FileResult write(const RecoveryData &data);
    // Removes this run's file, if it wrote one (a clean exit, a save, a
    // discard), and retires the left files whose work it held.
    void remove();
    QString ownPath() const;

    // A file left by a run that ended, held by this run while it is offered.
    struct Left {
        QString path;
        std::optional<RecoveryData> data; // nothing: damaged
        std::optional<FileLock> lock;     // none in a folder that cannot be written
        QString refusal; // where a code the console would misread stands, if that is the damage
    };
    struct Offer {
        std::vector<Left> files; // newest first, at most `most`
        int waiting = 0;         // further left files not taken now
    };
    // Takes the newest `most` left files that no other run holds (another
    // window started at the same time takes the next ones).
    Offer takeLeft(std::size_t most);
    // The user answered Discard: the file is removed. A damaged file is set
    // aside under a name that is never offered again; returns that name, or
    // nothing when it could not be moved (it is then left as it is).
    QString dismiss(Left left);
    // The user answered Restore: the file goes once this run's own file
    // holds its work (after the next write), or the work is saved or
    // discarded; until then it stays, so a crash in between loses nothing.
    void adopt(Left left);

private:
    FileResult lockOwn();
    void retireAdopted();

    QString folder_;
    QString ownName_;
    WriteAccessProbe probe_;
    std::optional<FileLock> lock_;
    bool written_ = false;
    std::vector<Left> adopted_;
};

} // namespace glintmark::ui
