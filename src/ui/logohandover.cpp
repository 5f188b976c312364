#include "ui/logohandover.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace glintmark::ui {

QByteArray handover_bytes(const HandedLogo &logo)
{
    QByteArray bytes;
    bytes.reserve(kFieldCells + 2);
    for (Code code : logo.codes)
        bytes.append(static_cast<char>(code));
    bytes.append(static_cast<char>(logo.command));
    bytes.append(static_cast<char>(logo.name));
    return bytes;
}

std::optional<HandedLogo> handed_logo(const QByteArray &bytes)
{
    if (bytes.size() != kFieldCells + 2)
        return std::nullopt;
    const auto command = static_cast<unsigned char>(bytes[kFieldCells]);
    const auto name = static_cast<unsigned char>(bytes[kFieldCells + 1]);
    if (command > static_cast<unsigned char>(Command::SayTeam)
        || name > static_cast<unsigned char>(NameChoice::WithoutName))
        return std::nullopt;
    HandedLogo logo;
    for (int k = 0; k < kFieldCells; ++k)
        logo.codes[k] = static_cast<Code>(static_cast<unsigned char>(bytes[k]));
    logo.command = static_cast<Command>(command);
    logo.name = static_cast<NameChoice>(name);
    return logo;
}

std::optional<QString> write_handover(const HandedLogo &logo)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("glintmark-logo-XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return std::nullopt;
    const QByteArray bytes = handover_bytes(logo);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return std::nullopt;
    }
    return file.fileName();
}

std::optional<HandedLogo> take_handover(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Anything longer is no handed logo: read no more than one needs.
    const QByteArray bytes = file.read(kFieldCells + 3);
    file.close();
    const std::optional<HandedLogo> logo = handed_logo(bytes);
    if (logo)
        file.remove();
    return logo;
}

std::optional<QString> handover_path(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QLatin1String(kRestoreLogoFlag));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace glintmark::ui
