// The whole road from a picture file's bytes to the logo's glyphs, for the
// worst pictures the limits let through: the largest PNG, the largest PNG of
// sixteen bits a channel, a phone photo of 8000 x 6000 as JPEG, and the
// largest SVG. Targets: the largest picture under 2 s of processor time and
// 512 MB at the peak; the photo under 1 s. Each picture is made here, once.
#include "render/glyphtiles.h"
#include "render/picturereader.h"
#include "render/svgsanitiser.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <fstream>
#include <string>

using namespace glintmark;
using namespace glintmark::render;

namespace {

// A photo-like picture: gradients, circles and a band of fine stripes, so
// it compresses as a real picture does rather than to nothing.
QImage scene(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(20, 60, 160));
    sky.setColorAt(1, QColor(240, 180, 40));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv(i * 9 % 360, 200, 220));
        painter.drawEllipse(QPointF(width * ((i * 37) % 100) / 100.0, height * ((i * 61) % 100) / 100.0),
                            width / 20.0, height / 20.0);
    }
    for (int x = 0; x < width; x += 3)
        painter.fillRect(x, height / 2, 1, height / 20, Qt::white);
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

QByteArray largestSvg()
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16000' height='6000'>";
    for (int i = 1; i < kMaxSvgElements; ++i)
        svg += "<rect x='" + QByteArray::number(i % 160 * 100) + "' y='" + QByteArray::number(i / 160 * 48)
               + "' width='90' height='40' fill='#" + QByteArray::number(0x100000 + i * 97 % 0xefffff, 16) + "'/>";
    return svg + "</svg>";
}

// The peak of resident memory from here on: making the picture above is
// not the road's (Linux resets the mark on writing 5 to clear_refs).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

void road(benchmark::State &state, const QByteArray &bytes, const char *name)
{
    install_picture_limits();
    (void)glyph_matcher(); // the tiles are made once a run, not per picture
    resetPeak();
    for (auto _ : state) {
        const PictureRead read = read_picture_bytes(bytes, QString::fromLatin1(name));
        if (!read.ok()) {
            state.SkipWithError(read.message.toStdString().c_str());
            return;
        }
        auto match = picture_to_codes(*read.picture, {}, {}, kFieldColumns, kFieldRows);
        benchmark::DoNotOptimize(match);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
}

} // namespace

// 8000 x 6000: the most pixels a picture may have, as PNG.
static void BM_road_largest_png(benchmark::State &state)
{
    static const QByteArray png = encoded(scene(8000, 6000, QImage::Format_RGB32), "png");
    road(state, png, "largest.png");
}
BENCHMARK(BM_road_largest_png)->Unit(benchmark::kMillisecond)->Iterations(2);

// Sixteen bits a channel take eight bytes a pixel: the most the decode
// budget lets through.
static void BM_road_largest_png16(benchmark::State &state)
{
    const int side = static_cast<int>(std::sqrt(static_cast<double>(kPictureDecodeBytes / 8)));
    static const QByteArray png = encoded(scene(side, side, QImage::Format_RGBA64), "png");
    road(state, png, "deep.png");
}
BENCHMARK(BM_road_largest_png16)->Unit(benchmark::kMillisecond)->Iterations(2);

// A phone photo: JPEG decodes straight at the working size.
static void BM_road_photo_jpeg(benchmark::State &state)
{
    static const QByteArray jpeg = encoded(scene(8000, 6000, QImage::Format_RGB32), "jpeg");
    road(state, jpeg, "photo.jpg");
}
BENCHMARK(BM_road_photo_jpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

// The most elements an SVG may have, at a size far larger than needed.
static void BM_road_largest_svg(benchmark::State &state)
{
    static const QByteArray svg = largestSvg();
    road(state, svg, "largest.svg");
}
BENCHMARK(BM_road_largest_svg)->Unit(benchmark::kMillisecond)->Iterations(3);
