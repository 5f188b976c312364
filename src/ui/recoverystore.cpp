#include "ui/recoverystore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace glintmark::ui {

namespace {

const QString kPrefix = QStringLiteral("logo-");
const QString kSuffix = QStringLiteral(".recovery");

QString lockPath(const QString &file)
{
    return file + QStringLiteral(".lock");
}

} // namespace

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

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
    return folder_ + QLatin1Char('/') + kPrefix + QString::number(QCoreApplication::applicationPid())
           + kSuffix;
}

bool RecoveryStore::lockOwn()
{
    if (lock_)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    auto lock = std::make_unique<QLockFile>(lockPath(ownPath()));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    return true;
}

bool RecoveryStore::write(const RecoveryData &data)
{
    if (!lockOwn())
        return false;
    QSaveFile file(ownPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string bytes = recovery_bytes(data);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.commit();
}

void RecoveryStore::remove()
{
    QFile::remove(ownPath());
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

std::optional<RecoveryStore::Left> RecoveryStore::findLeft() const
{
    const QDir dir(folder_);
    const QFileInfoList files = dir.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix},
                                                  QDir::Files, QDir::Time);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (path == QFileInfo(ownPath()).absoluteFilePath())
            continue;
        // A run that is still going holds its lock: its file is its own.
        QLockFile lock(lockPath(path));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        Left left{path, std::nullopt, {}};
        QFile file(path);
        if (info.size() <= 64 * 1024 && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            std::string refusal;
            left.data = parse_recovery(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                       &refusal);
            left.refusal = QString::fromStdString(refusal);
        }
        return left;
    }
    return std::nullopt;
}

QString RecoveryStore::dismiss(const Left &left)
{
    QFile::remove(lockPath(left.path));
    if (left.data) {
        QFile::remove(left.path);
        return {};
    }
    const QString aside = left.path + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::rename(left.path, aside)) {
        QFile::remove(left.path);
        return {};
    }
    return aside;
}

} // namespace glintmark::ui
