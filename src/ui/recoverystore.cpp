#include "ui/recoverystore.h"

#include "core/fileerror.h"
#include "core/filereader.h"
#include "render/filepath.h"
#include "core/filestamp.h"
#include "document/recoveryfolder.h"
#include "ui/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

namespace glintmark::ui {

namespace {

// A recovery text is well under this; anything longer is damaged.
constexpr std::size_t kLargestRecovery = 64 * 1024;

QString lockPath(const QString &file)
{
    return file + QStringLiteral(".lock");
}

} // namespace

RecoveryStore::RecoveryStore(QString folder, WriteAccessProbe probe)
    : folder_(std::move(folder)),
      ownName_(QString::fromStdString(
          recovery_file_name(QDateTime::currentSecsSinceEpoch(), recovery_random_part()))),
      probe_(std::move(probe))
{
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/glintmark");
}

QString RecoveryStore::ownPath() const
{
    return folder_ + QLatin1Char('/') + ownName_;
}

FileResult RecoveryStore::lockOwn()
{
    if (lock_)
        return FileResult::success();
    std::error_code ec;
    std::filesystem::create_directories(render::to_path(folder_), ec);
    if (ec) {
        if (ec.value() == EEXIST || ec.value() == ENOTDIR)
            return FileResult::failure("A file is in the way of the folder.");
        return FileResult::failure(file_error_text(ec.value(), FileAct::Write));
    }
    if (const int denied = probe_(render::to_path(folder_)); denied != 0)
        return FileResult::failure(file_error_text(denied, FileAct::Write));
    std::optional<FileLock> lock = FileLock::take(render::to_path(lockPath(ownPath())));
    if (!lock)
        return FileResult::failure(file_error_text(errno, FileAct::Write));
    lock_ = std::move(lock);
    return FileResult::success();
}

FileResult RecoveryStore::write(const RecoveryData &data)
{
    // No file without its lock: another run would take it for a left one.
    if (FileResult locked = lockOwn(); !locked)
        return locked;
    AtomicFileWriter writer(probe_);
    FileResult result = writer.write(render::to_path(ownPath()), recovery_bytes(data));
    if (!result)
        return result;
    written_ = true;
    retireAdopted();
    return result;
}

void RecoveryStore::remove()
{
    if (written_)
        QFile::remove(ownPath());
    written_ = false;
    if (lock_)
        lock_->removeAndRelease();
    lock_.reset();
    retireAdopted();
}

namespace {

// A left file as the answered list keeps it: its path and its stamp.
QString answeredMark(const QString &path)
{
    const FileStamp stamp = file_stamp(render::to_path(path));
    return path + QLatin1Char('\t') + QString::number(stamp.inode) + QLatin1Char(':')
           + QString::number(stamp.size) + QLatin1Char(':') + QString::number(stamp.modifiedNs);
}

} // namespace

RecoveryStore::Offer RecoveryStore::takeLeft(std::size_t most)
{
    // Files answered for in a folder that could not be written stay
    // answered while they are unchanged; the list forgets the rest.
    QStringList answered;
    for (const QString &mark : settings::answeredRecovery()) {
        const QString path = mark.section(QLatin1Char('\t'), 0, 0);
        if (QFileInfo::exists(path) && answeredMark(path) == mark)
            answered.push_back(mark);
    }
    settings::setAnsweredRecovery(answered);
    Offer offer;
    std::vector<LeftRecoveryFile> files;
    const QDir dir(folder_);
    for (const QString &name : dir.entryList({QStringLiteral("logo-*.recovery")}, QDir::Files | QDir::Hidden))
        files.push_back({name.toStdString(), file_stamp(render::to_path(dir.filePath(name))).modifiedNs});
    const bool writable = probe_(render::to_path(folder_)) == 0;
    for (const std::string &name : recovery_offer_order(std::move(files), ownName_.toStdString())) {
        const QString path = dir.filePath(QString::fromStdString(name));
        if (answered.contains(answeredMark(path)))
            continue;
        const std::filesystem::path lockFile = render::to_path(lockPath(path));
        const bool full = offer.files.size() >= most;
        // A lock file nobody can make: no run writes in this folder, so
        // nobody holds the file.
        std::optional<FileLock> lock = FileLock::take(lockFile, writable && !full);
        const bool free = lock || (errno == ENOENT && !QFileInfo::exists(lockPath(path)));
        if (!free)
            continue; // another run holds it: its own file, or one it offers
        if (!QFileInfo::exists(path)) {
            // Answered for by another run between the listing and the lock.
            if (lock)
                lock->removeAndRelease();
            continue;
        }
        if (full) {
            ++offer.waiting;
            continue;
        }
        Left left{path, std::nullopt, std::move(lock), {}};
        const FileStart read = read_file_start(render::to_path(path), kLargestRecovery + 1);
        if (read.ok() && read.bytes.size() <= kLargestRecovery) {
            std::string refusal;
            left.data = parse_recovery(read.bytes, &refusal);
            left.refusal = QString::fromStdString(refusal);
        }
        offer.files.push_back(std::move(left));
    }
    return offer;
}

QString RecoveryStore::dismiss(Left left)
{
    // In a folder that cannot be written nothing can be removed or moved.
    const bool writable = probe_(render::to_path(folder_)) == 0;
    QString aside;
    if (!left.data) {
        const QString name = left.path + QStringLiteral(".damaged-")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (writable && QFile::rename(left.path, name))
            aside = name;
    } else if (writable) {
        QFile::remove(left.path);
    }
    // Not removed: the next start must not offer it again all the same.
    if (!writable && QFileInfo::exists(left.path)) {
        QStringList answered = settings::answeredRecovery();
        answered.push_back(answeredMark(left.path));
        settings::setAnsweredRecovery(answered);
    }
    if (left.lock && writable && !QFileInfo::exists(left.path))
        left.lock->removeAndRelease();
    return aside;
}

void RecoveryStore::adopt(Left left)
{
    adopted_.push_back(std::move(left));
}

void RecoveryStore::retireAdopted()
{
    std::vector<Left> adopted = std::move(adopted_);
    adopted_.clear();
    for (Left &left : adopted)
        dismiss(std::move(left));
}

} // namespace glintmark::ui
