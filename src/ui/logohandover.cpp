#include "ui/logohandover.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace glintmark::ui {

namespace {

// A recovery text is well under this; anything longer is no handed logo.
constexpr qint64 kLargestHandover = 64 * 1024;

} // namespace

std::optional<QString> write_handover(const RecoveryData &data)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("glintmark-logo-XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return std::nullopt;
    const std::string bytes = recovery_bytes(data);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.remove();
        return std::nullopt;
    }
    return file.fileName();
}

std::optional<RecoveryData> take_handover(const QString &path, QString *refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kLargestHandover + 1);
    file.close();
    if (bytes.size() > kLargestHandover)
        return std::nullopt;
    std::string why;
    std::optional<RecoveryData> data = parse_recovery(std::string_view(bytes.constData(),
                                                                       static_cast<std::size_t>(bytes.size())),
                                                      &why);
    if (refusal && !why.empty())
        *refusal = path + QStringLiteral(", ") + QString::fromStdString(why);
    if (data)
        file.remove();
    return data;
}

std::optional<QString> handover_path(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QLatin1String(kRestoreLogoFlag));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace glintmark::ui
