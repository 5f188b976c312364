// Feeds arbitrary bytes to the SVG check. It must end quickly on anything;
// what it lets through is SVG text within the limits whose references all
// stay inside it, and the check of that text lets it through unchanged.
#include "render/svgsanitiser.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace glintmark::render;

namespace {

// Pictures inside are not decoded here: each is taken at a cost by its size.
QString dataPicture(const QByteArray &picture, qint64 &decodeBytes)
{
    decodeBytes += picture.size() * 64;
    return decodeBytes > 64 * 1024 * 1024 ? QStringLiteral("too costly") : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SvgCheck check = sanitise_svg(bytes, QStringLiteral("fuzz.svg"), dataPicture);
    if (!check.ok()) {
        if (!check.problem.contains(QStringLiteral("fuzz.svg")) || !check.svg.isEmpty())
            std::abort();
        return 0;
    }
    if (check.svg.size() > kMaxSvgBytes || is_gzip(check.svg))
        std::abort();
    const SvgCheck again = sanitise_svg(check.svg, QStringLiteral("fuzz.svg"), dataPicture);
    if (!again.ok() || again.svg != check.svg)
        std::abort();
    return 0;
}
