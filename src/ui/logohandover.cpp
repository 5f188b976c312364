/*
 * Passes a logo's recovery data to another process through a small file in the hand-over folder.
 * write_handover stores the data in a uniquely named file that carries the shared prefix and
 * returns its path for the command line. handover_path finds that path after kRestoreLogoFlag.
 * take_handover reads and parses the file, refusing oversized or irregular ones, and deletes the
 * file only after a successful parse.
 */
#include "ui/logohandover.h"

#include "core/filereader.h"
#include "render/filepath.h"
#include "ui/recoverystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstring>
#include <sys/stat.h>

namespace glintmark::ui {

namespace {

// A recovery text is well under this; anything longer is no handed logo.
constexpr std::size_t kLargestHandover = 64 * 1024;
// Removal depends on this prefix: take_handover deletes only files whose names start with it.
const QString kHandoverPrefix = QStringLiteral("glintmark-logo-");

} // namespace

QString handover_folder()
{
    return RecoveryStore::defaultFolder() + QStringLiteral("/handover");
}

std::optional<QString> write_handover(const RecoveryData &data, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return std::nullopt;
    // QTemporaryFile replaces the six X's with a unique suffix, so two hand-overs never share a
    // file.
    QTemporaryFile file(QDir(folder).filePath(kHandoverPrefix + QStringLiteral("XXXXXX")));
    // The file must outlive this function, because the new process reads it.
    file.setAutoRemove(false);
    if (!file.open())
        return std::nullopt;
    const std::string bytes = recovery_bytes(data);
    const auto size = static_cast<qint64>(bytes.size());
    // A short write or a failed flush leaves a partial file, which is removed so it is never taken
    // later.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.remove();
        return std::nullopt;
    }
    return file.fileName();
}

std::optional<RecoveryData> take_handover(const QString &path, const QString &folder, QString *refusal)
{
    // Reading one byte past the limit makes an oversized file show up as a read longer than
    // kLargestHandover.
    const FileStart read = read_file_start(render::to_path(path), kLargestHandover + 1);
    if (!read.ok() || read.bytes.size() > kLargestHandover) {
        if (refusal) {
            QString why;
            // The reasons are tried in order: a system error, then a pipe, then another irregular
            // file, and only then the size.
            if (read.error != 0)
                why = QString::fromLocal8Bit(std::strerror(read.error));
            else if (S_ISFIFO(read.irregular))
                why = QStringLiteral("it is a pipe, not a file");
            else if (read.irregular != 0)
                why = QStringLiteral("it is not a regular file");
            else
                why = QStringLiteral("it is larger than a handed-over logo can be");
            *refusal = path + QStringLiteral(", ") + why;
        }
        return std::nullopt;
    }
    std::string why;
    std::optional<RecoveryData> data = parse_recovery(read.bytes, &why);
    if (refusal && !why.empty())
        *refusal = path + QStringLiteral(", ") + QString::fromStdString(why);
    // Only a file this program handed over, in its own folder, is removed.
    const QFileInfo info(path);
    // Canonical paths resolve links and dot segments on both sides. An empty result means the
    // folder does not exist, and nothing is removed.
    const QString ownFolder = QFileInfo(folder).canonicalFilePath();
    if (data && !info.isSymLink() && !ownFolder.isEmpty()
        && QFileInfo(info.absolutePath()).canonicalFilePath() == ownFolder
        && info.fileName().startsWith(kHandoverPrefix))
        QFile::remove(path);
    return data;
}

std::optional<QString> handover_path(const QStringList &arguments)
{
    // Only the first occurrence counts. A flag with nothing after it gives no path.
    const qsizetype at = arguments.indexOf(QLatin1String(kRestoreLogoFlag));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace glintmark::ui
