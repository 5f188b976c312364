#include "render/picturereader.h"

#include "render/svgsanitiser.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace glintmark::render {

namespace {

QString notAPicture(const QString &name)
{
    return QStringLiteral("%1 is not a picture Glintmark can read.").arg(name);
}

PictureRead refused(QString message)
{
    return {std::nullopt, std::move(message)};
}

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// How many times a picture of this size is reduced, on each side, before
// it is converted: the largest whole factor that leaves it at least
// kWorkingWidth wide or kWorkingHeight high (or keeps it as it is).
int reduction(int width, int height)
{
    return std::max(1, std::min(width / kWorkingWidth, height / kWorkingHeight));
}

// The picture over black, each `k` x `k` block of pixels averaged into one
// (what is left over at the right and bottom edges, fewer than `k` pixels,
// is dropped). It works through bands of a few rows, so the only full-size
// picture is the one decoded.
RgbImage reduceOverBlack(const QImage &image)
{
    const int k = reduction(image.width(), image.height());
    const int width = image.width() / k;
    const int height = image.height() / k;
    RgbImage out = RgbImage::black(width, height);
    const int band = k * std::max(1, 64 / k);
    const std::uint32_t area = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * 3);
    for (int top = 0; top < height * k; top += band) {
        const int rows = std::min(band, height * k - top);
        const QImage strip = image.copy(0, top, width * k, rows).convertToFormat(QImage::Format_RGBA8888);
        if (strip.isNull())
            return {};
        for (int row = 0; row < rows / k; ++row) {
            std::fill(sums.begin(), sums.end(), 0);
            for (int dy = 0; dy < k; ++dy) {
                const uchar *line = strip.constScanLine(row * k + dy);
                for (int x = 0; x < width * k; ++x) {
                    const unsigned alpha = line[4 * x + 3];
                    std::uint32_t *sum = &sums[static_cast<std::size_t>(x / k) * 3];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (line[4 * x + c] * alpha + 127) / 255;
                }
            }
            std::uint8_t *target = out.bytes.data() + out.offset(0, top / k + row);
            for (std::size_t i = 0; i < sums.size(); ++i)
                target[i] = static_cast<std::uint8_t>((sums[i] + area / 2) / area);
        }
    }
    return out;
}

// A number of `size` bytes at `at`, little- or big-endian; 0 past the end.
quint32 number(const QByteArray &bytes, qsizetype at, int size, bool little)
{
    if (at < 0 || at + size > bytes.size())
        return 0;
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<quint32>(static_cast<unsigned char>(bytes.at(at + (little ? size - 1 - i : i))));
        value = value << 8 | byte;
    }
    return value;
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return number(bytes, at, 4, true);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return static_cast<quint16>(number(bytes, at, 2, true));
}

quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return number(bytes, at, 4, false);
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Why a picture of these bytes is damaged or cut short, for the formats
// whose decoder would otherwise fill the missing part in silently; empty
// when it is whole as far as can be told before decoding.
QString damage(const QByteArray &bytes, const QByteArray &format, const QSize &size)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    const auto promised = [&](qint64 needed) {
        return needed > bytes.size()
                   ? QStringLiteral("its header promises %1 bytes of pixels, but the file has %2 bytes in all")
                         .arg(needed)
                         .arg(bytes.size())
                   : QString();
    };
    if (format == "png" && !bytes.contains("IEND"))
        return QStringLiteral("its last chunk (IEND) is missing");
    if (format == "jpeg" || format == "jpg") {
        const qsizetype scan = bytes.indexOf(QByteArray("\xff\xda", 2));
        if (scan < 0 || bytes.lastIndexOf(QByteArray("\xff\xd9", 2)) < scan)
            return QStringLiteral("its end marker is missing");
    }
    if (format == "bmp") {
        const quint32 header = le32(bytes, 14);
        const quint32 offset = le32(bytes, 10);
        const int bits = header == 12 ? le16(bytes, 24) : le16(bytes, 28);
        const quint32 compression = header == 12 ? 0 : le32(bytes, 30);
        if (compression == 0 || compression == 3 || compression == 6)
            return promised(offset + (width * bits + 31) / 32 * 4 * height);
    }
    if (format == "xbm") {
        const qint64 needed = (width + 7) / 8 * height;
        if (bytes.count("0x") + bytes.count("0X") < needed)
            return QStringLiteral("its header promises %1 bytes of pixels, but it has fewer").arg(needed);
    }
    if (format == "pbm" || format == "pgm" || format == "ppm") {
        const char kind = bytes.size() > 1 ? bytes[1] : 0;
        if (kind == '4')
            return promised((width + 7) / 8 * height);
        if (kind == '5')
            return promised(width * height);
        if (kind == '6')
            return promised(width * height * 3);
    }
    return {};
}

// What decoding a picture of this size costs, in bytes.
qint64 decodeCost(const QSize &size, QImage::Format format, bool scaledDecode)
{
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    // Sixteen bits a channel are decoded whole, then reduced.
    if (scaledDecode && bits <= 32) {
        // Decoded straight at the working size, at most eight times smaller
        // than the whole on a side.
        const int k = reduction(size.width(), size.height());
        return 4 * std::max(pixels / (static_cast<qint64>(k) * k) * 4, pixels / 64);
    }
    return pixels * std::max(bits, 8) / 8;
}

QString costProblem(const QSize &size, qint64 cost)
{
    return QStringLiteral("the picture is too large to decode (%1 x %2 pixels would take %3 MB; a picture may "
                          "take at most %4 MB).")
        .arg(size.width())
        .arg(size.height())
        .arg(megabytes(cost))
        .arg(megabytes(kPictureDecodeBytes));
}

// The size the logical screen of a GIF claims, which Qt's reader turns
// away without saying why when it is huge.
QSize claimedSize(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "gif" && bytes.size() >= 10)
        return QSize(le16(bytes, 6), le16(bytes, 8));
    return {};
}

// The pictures inside an icon file, which its directory may describe as
// far smaller than they are: each PNG among them by its own header.
QString iconProblem(const QByteArray &bytes)
{
    const int count = le16(bytes, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        const qsizetype at = le32(bytes, entry + 12);
        if (entry + 16 > bytes.size() || at < 0 || at + 24 > bytes.size())
            break;
        if (bytes.mid(at, 8) != kPngSignature)
            continue;
        const QSize inner(static_cast<int>(std::min<quint32>(be32(bytes, at + 16), INT_MAX)),
                          static_cast<int>(std::min<quint32>(be32(bytes, at + 20), INT_MAX)));
        if (QString problem = picture_size_problem(inner); !problem.isEmpty())
            return QStringLiteral("a picture inside it: %1").arg(problem);
        if (const qint64 cost = decodeCost(inner, QImage::Format_ARGB32, false); cost > kPictureDecodeBytes)
            return QStringLiteral("a picture inside it: %1").arg(costProblem(inner, cost));
    }
    return {};
}

bool isSvgFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// What is known of a raster picture before decoding it, or why it is
// refused; `problem` has no file name in it.
struct RasterPlan {
    QByteArray format;
    QSize size;
    bool scaledDecode = false;
    qint64 cost = 0;
    QString problem;
    bool unreadable = false; // not a picture at all
};

// The format of a picture: by its content, or by the suffix of its name for
// the few formats without a signature Qt knows (XBM, say); never SVG.
QByteArray rasterFormat(const QByteArray &bytes, const QString &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty()) {
        const QByteArray suffix = QFileInfo(name).suffix().toLower().toLatin1();
        if (QImageReader::supportedImageFormats().contains(suffix))
            format = suffix;
    }
    return isSvgFormat(format) ? QByteArray() : format;
}

RasterPlan planRaster(const QByteArray &bytes, const QString &name)
{
    RasterPlan plan;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    plan.format = rasterFormat(bytes, name);
    if (plan.format.isEmpty() || isSvgFormat(plan.format)) {
        plan.unreadable = true;
        return plan;
    }
    QImageReader reader(&buffer, plan.format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        plan.unreadable = true;
        return plan;
    }
    plan.size = reader.size();
    if (!plan.size.isValid())
        plan.size = claimedSize(bytes, plan.format);
    if (!plan.size.isValid()) {
        if (reader.supportsOption(QImageIOHandler::Size)) {
            plan.problem = QStringLiteral("its size cannot be read.");
            return plan;
        }
        plan.unreadable = true;
        return plan;
    }
    if (plan.problem = picture_size_problem(plan.size); !plan.problem.isEmpty())
        return plan;
    // Sixteen bits a channel are decoded whole and reduced here in bands:
    // Qt's own scaling would make a second full-size copy of them.
    const QImage::Format decoded = reader.imageFormat();
    const int bits = decoded == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(decoded).bitsPerPixel();
    plan.scaledDecode = reader.supportsOption(QImageIOHandler::ScaledSize) && bits <= 32;
    plan.cost = decodeCost(plan.size, decoded, plan.scaledDecode);
    if (plan.cost > kPictureDecodeBytes) {
        plan.problem = costProblem(plan.size, plan.cost);
        return plan;
    }
    if (plan.format == "ico" || plan.format == "cur") {
        if (plan.problem = iconProblem(bytes); !plan.problem.isEmpty())
            return plan;
    }
    if (const QString damaged = damage(bytes, plan.format, plan.size); !damaged.isEmpty())
        plan.problem = QStringLiteral("it is damaged or cut short: %1.").arg(damaged);
    return plan;
}

PictureRead readRaster(const QByteArray &bytes, const QString &name)
{
    const RasterPlan plan = planRaster(bytes, name);
    if (plan.unreadable)
        return refused(notAPicture(name));
    if (!plan.problem.isEmpty())
        return refused(QStringLiteral("%1: %2").arg(name, plan.problem));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, plan.format);
    reader.setAutoDetectImageFormat(false);
    const int k = reduction(plan.size.width(), plan.size.height());
    QSize expected = plan.size;
    if (plan.scaledDecode && k > 1) {
        expected = QSize(plan.size.width() / k, plan.size.height() / k);
        reader.setScaledSize(expected);
    }
    // Only the first frame of an animation.
    const QImage image = reader.read();
    if (image.isNull())
        return refused(QStringLiteral("%1 could not be read: %2.").arg(name, reader.errorString()));
    if (image.size() != expected)
        return refused(QStringLiteral("%1: it is damaged: its pixels are %2 x %3, but its header says %4 x %5.")
                           .arg(name)
                           .arg(image.width())
                           .arg(image.height())
                           .arg(expected.width())
                           .arg(expected.height()));
    RgbImage picture = reduceOverBlack(image);
    if (!picture.isValid())
        return refused(QStringLiteral("%1 could not be read: there is not enough memory.").arg(name));
    return {std::move(picture), {}};
}

PictureRead readSvg(const QByteArray &bytes, const QString &name)
{
    const SvgCheck check = sanitise_svg(bytes, name, embedded_picture_problem);
    if (!check.ok())
        return refused(check.problem);
    // The checked bytes are drawn by Qt's SVG image plugin, loaded the first
    // time a picture needs it, so the window starts without QtSvg.
    QBuffer buffer;
    buffer.setData(check.svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader svg(&buffer, "svg");
    svg.setAutoDetectImageFormat(false);
    const QSizeF size = svg.size();
    if (!svg.canRead() || size.isEmpty())
        return refused(notAPicture(name));
    // Drawn no larger than the conversion needs, and inside the limits.
    double scale = std::min(1.0, std::max(kWorkingWidth / size.width(), kWorkingHeight / size.height()));
    scale = std::min(scale, kMaxPictureFileSide / std::max(size.width(), size.height()));
    scale = std::min(scale, std::sqrt(kMaxPictureFilePixels / (size.width() * size.height())));
    const QSize drawn(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                      std::max(1, static_cast<int>(std::lround(size.height() * scale))));
    svg.setScaledSize(drawn);
    svg.setBackgroundColor(Qt::transparent);
    const QImage image = svg.read();
    if (image.isNull())
        return refused(svg.error() == QImageReader::InvalidDataError
                           ? notAPicture(name)
                           : QStringLiteral("%1 could not be drawn: there is not enough memory.").arg(name));
    return {reduceOverBlack(image), {}};
}

} // namespace

void install_picture_limits()
{
    QImageReader::setAllocationLimit(static_cast<int>(kPictureDecodeBytes / (1024 * 1024)));
}

QString picture_size_problem(const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QStringLiteral("the picture has no pixels.");
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (size.width() > kMaxPictureFileSide || size.height() > kMaxPictureFileSide || pixels > kMaxPictureFilePixels)
        return QStringLiteral("the picture is too large (%1 x %2 pixels). A picture may have at most "
                              "%3 pixels on a side and %4 megapixels in all.")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxPictureFileSide)
            .arg(kMaxPictureFilePixels / 1'000'000);
    return {};
}

PictureRead read_picture_file(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP)
            return refused(QStringLiteral("%1 is a loop of symbolic links that never reaches a file.").arg(path));
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0)
            return refused(QStringLiteral("%1 is a symbolic link to a file that does not exist.").arg(path));
        if (error == ENOENT || error == ENOTDIR)
            return refused(QStringLiteral("%1 does not exist.").arg(path));
        return refused(QStringLiteral("%1 cannot be read: %2.").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    if (S_ISDIR(status.st_mode))
        return refused(QStringLiteral("%1 is a folder, not a picture.").arg(path));
    if (S_ISFIFO(status.st_mode))
        return refused(QStringLiteral("%1 is a pipe, not a picture file.").arg(path));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return refused(QStringLiteral("%1 is a device, not a picture file.").arg(path));
    if (!S_ISREG(status.st_mode))
        return refused(QStringLiteral("%1 is not a file: it cannot hold a picture.").arg(path));
    if (status.st_size > kMaxPictureFileBytes)
        return refused(QStringLiteral("%1 is too large: a picture file may be at most %2 MB, and this one is %3 MB.")
                           .arg(path, megabytes(kMaxPictureFileBytes), megabytes(status.st_size)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1 could not be opened: %2.").arg(path, file.errorString()));
    return read_picture_device(file, path);
}

PictureRead read_picture_device(QIODevice &device, const QString &name)
{
    // Read in pieces: some files (in /proc, say) say they are empty and are
    // not, and a pipe says nothing of its size.
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = device.read(piece, sizeof piece);
        if (got < 0)
            return refused(QStringLiteral("%1 could not be read: %2.").arg(name, device.errorString()));
        if (got == 0) {
            if (device.isSequential() && !device.atEnd() && device.waitForReadyRead(30'000))
                continue;
            break;
        }
        bytes.append(piece, got);
        if (bytes.size() > kMaxPictureFileBytes)
            return refused(QStringLiteral("%1 is too large: a picture file may be at most %2 MB.")
                               .arg(name, megabytes(kMaxPictureFileBytes)));
    }
    return read_picture_bytes(bytes, name);
}

PictureRead read_picture_bytes(const QByteArray &bytes, const QString &name)
{
    if (bytes.isEmpty())
        return refused(QStringLiteral("%1 is empty.").arg(name));
    if (is_gzip(bytes))
        return readSvg(bytes, name);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    // An SVG never reaches Qt's image plugins, wherever its <svg stands.
    if (isSvgFormat(format) || (format.isEmpty() && looks_like_svg(bytes)))
        return readSvg(bytes, name);
    return readRaster(bytes, name);
}

QString embedded_picture_problem(const QByteArray &bytes, qint64 &decodeBytes)
{
    const RasterPlan plan = planRaster(bytes, {});
    if (plan.unreadable)
        return QStringLiteral("it is not a picture Glintmark can read.");
    if (!plan.problem.isEmpty())
        return plan.problem;
    // The SVG renderer decodes it whole.
    const qint64 cost = decodeCost(plan.size, QImage::Format_ARGB32, false);
    if (cost > kPictureDecodeBytes)
        return costProblem(plan.size, cost);
    decodeBytes += cost;
    if (decodeBytes > kPictureDecodeBytes)
        return QStringLiteral("its pictures would take more than %1 MB to decode.").arg(megabytes(kPictureDecodeBytes));
    return {};
}

PictureRead picture_from_image(const QImage &image)
{
    if (image.isNull())
        return refused(QStringLiteral("The picture is empty."));
    if (QString problem = picture_size_problem(image.size()); !problem.isEmpty())
        return refused(QStringLiteral("The picture: %1").arg(problem));
    RgbImage picture = reduceOverBlack(image);
    if (!picture.isValid())
        return refused(QStringLiteral("The picture could not be read: there is not enough memory."));
    return {std::move(picture), {}};
}

QImage image_of(const RgbImage &picture)
{
    if (!picture.isValid())
        return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    const std::size_t line = static_cast<std::size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.bytes.data() + y * line, line);
    return image;
}

} // namespace glintmark::render
