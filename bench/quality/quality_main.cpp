// Prints how well pictures and words convert to glyphs, as a viewer sees it
// at a glance: for each of a fixed set, the glance SSIM, the mean colour
// difference, the ink a move pushed off the frame, the rows the logo uses
// and, where tesseract is installed, how much of a word it reads back.
//
//   glintmark_quality [--shots DIR] [--floor] [--shape] [--green] [--fill-width]
//
// --shots writes each item's prepared picture and logo as PNGs, and for each
// word tesseract reads the page it is given (NAME-seen.png); --floor
// fails (status 1) when any item loses ink off the frame. The others convert
// the pictures by shape, in green or filling the width instead of the
// defaults.

#include "quality/glance.h"
#include "quality/qualityset.h"

#include "core/glyphmatcher.h"
#include "core/preparepicture.h"
#include "render/glyphtiles.h"
#include "render/logoimage.h"
#include "render/picturereader.h"
#include "render/textpicture.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace glintmark;

namespace {

struct Converted {
    RgbImage prepared; // what the matcher was given
    LogoMatch match;
};

// The options pictures are converted with: the defaults unless asked.
PictureSettings pictureSettings;
MatchOptions pictureOptions;

Converted convert_picture(const QImage &image)
{
    Converted c;
    const auto read = render::picture_from_image(image);
    if (!read.ok())
        return c;
    if (const auto made = render::convert_picture(*read.picture, pictureSettings, pictureOptions, kFieldColumns,
                                                  kFieldRows)) {
        c.prepared = made->prepared;
        c.match = made->match;
    }
    return c;
}

Converted convert_word(const QString &text, int rows)
{
    const render::TextConversion made = render::convert_text_picture(
        text, {quality::word_family(), true, false}, rows, ColourFamily::Green);
    return {made.prepared, made.match};
}

// The word as the font itself draws it, without thickened strokes or letters
// moved onto cells, laid over the same ink box and in the same colour as the
// picture the matcher was given: what the logo is read against.
RgbImage plain_word(const QString &text, const RgbImage &prepared)
{
    int left = prepared.width, top = prepared.height, right = -1, bottom = -1;
    std::array<std::uint8_t, 3> ink{0, 0, 0};
    int brightest = 0;
    for (int y = 0; y < prepared.height; ++y)
        for (int x = 0; x < prepared.width; ++x) {
            const std::uint8_t *p = prepared.bytes.data() + prepared.offset(x, y);
            const int sum = p[0] + p[1] + p[2];
            if (sum == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            if (sum > brightest) {
                brightest = sum;
                ink = {p[0], p[1], p[2]};
            }
        }
    if (right < 0)
        return prepared;
    QFont font(quality::word_family());
    font.setBold(true);
    font.setPixelSize(200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    QImage image(prepared.width, prepared.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(left, top);
        painter.scale((right - left + 1) / box.width(), (bottom - top + 1) / box.height());
        painter.translate(-box.topLeft());
        painter.fillPath(path, QColor(ink[0], ink[1], ink[2]));
    }
    return render::picture_from_image(image).picture.value_or(prepared);
}

RgbImage logo_of(const LogoMatch &match)
{
    std::vector<std::vector<Code>> lines;
    for (int r = 0; r < match.rows; ++r)
        lines.emplace_back(match.codes.begin() + r * match.columns,
                           match.codes.begin() + (r + 1) * match.columns);
    return render::picture_from_image(render::grid_image(lines, match.columns, 1)).picture.value_or(RgbImage{});
}

int rows_used(const LogoMatch &match)
{
    int used = 0;
    for (int r = 0; r < match.rows; ++r)
        for (int c = 0; c < match.columns; ++c)
            if (match.codes[r * match.columns + c] != kBlankCode) {
                ++used;
                break;
            }
    return used;
}

// The share of the word's characters tesseract reads from the logo seen at a
// glance: 1 less the edit distance over the length. Negative when tesseract
// is not installed. The page tesseract reads is kept as `shot` when that is
// named.
double ocr_read(const RgbImage &logo, const QString &word, QString &read, const QString &shot)
{
    const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    if (tesseract.isEmpty())
        return -1;
    QTemporaryDir dir;
    QImage seen = render::image_of(quality::glance_view(logo)).convertToFormat(QImage::Format_Grayscale8);
    seen.invertPixels();
    QImage page(seen.width() + 56, seen.height() + 56, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    for (int y = 0; y < seen.height(); ++y)
        std::memcpy(page.scanLine(y + 28) + 28, seen.constScanLine(y), static_cast<std::size_t>(seen.width()));
    const QString file = dir.filePath(QStringLiteral("word.png"));
    page.scaled(page.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file);
    if (!shot.isEmpty()) {
        QFile::remove(shot);
        QFile::copy(file, shot);
    }
    QProcess run;
    run.start(tesseract, {file, QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("7")});
    run.waitForFinished(30000);
    read = QString::fromUtf8(run.readAllStandardOutput()).simplified().remove(QLatin1Char(' '));
    // Levenshtein distance.
    std::vector<int> prev(read.size() + 1), next(read.size() + 1);
    for (int j = 0; j <= read.size(); ++j)
        prev[j] = j;
    for (int i = 1; i <= word.size(); ++i) {
        next[0] = i;
        for (int j = 1; j <= read.size(); ++j)
            next[j] = std::min({prev[j] + 1, next[j - 1] + 1, prev[j - 1] + (word[i - 1] == read[j - 1] ? 0 : 1)});
        std::swap(prev, next);
    }
    return std::max(0.0, 1.0 - static_cast<double>(prev[read.size()]) / word.size());
}

void save_shot(const QString &folder, const QString &name, const RgbImage &prepared, const RgbImage &logo)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const auto big = [](const RgbImage &p) {
        return render::image_of(p).scaled(p.width * 2, p.height * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    big(prepared).save(folder + QLatin1Char('/') + name + QStringLiteral("-source.png"));
    big(logo).save(folder + QLatin1Char('/') + name + QStringLiteral("-logo.png"));
}

struct Totals {
    double ssim = 0, deltaE = 0;
    double plain = 0; // words: SSIM against the font's own drawing
    int count = 0;
    void add(const quality::Glance &g)
    {
        ssim += g.ssim;
        deltaE += g.deltaE;
        ++count;
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString shots;
    bool floor = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shots = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--floor") == 0)
            floor = true;
        else if (std::strcmp(argv[i], "--shape") == 0)
            pictureOptions.mode = MatchMode::Shape;
        else if (std::strcmp(argv[i], "--green") == 0)
            pictureSettings.colours = ColourFamily::Green;
        else if (std::strcmp(argv[i], "--fill-width") == 0)
            pictureSettings.fit = Fit::FillWidth;
    }

    int lossy = 0;
    Totals drawn, installed, text;
    double ocr = 0;
    int ocrCount = 0;
    std::printf("%-8s %-18s %7s %7s %7s %6s %5s %5s  %s\n", "kind", "item", "ssim", "dE", "lost%", "move", "rows",
                "ocr", "plain (words: ssim against the font's own drawing), read");
    const auto report = [&](const char *kind, const QString &name, const Converted &c, Totals &totals,
                            int rowsAsked, double read, const QString &word = {}, const QString &seen = {}) {
        const RgbImage logo = logo_of(c.match);
        const quality::Glance g = quality::glance(c.prepared, logo, c.match.right, c.match.down);
        const double lost = quality::lost_ink(c.prepared, c.match.right, c.match.down);
        if (lost > 0)
            ++lossy;
        totals.add(g);
        const std::string rows = std::to_string(rows_used(c.match)) + "/" + std::to_string(rowsAsked);
        std::printf("%-8s %-18s %7.3f %7.2f %7.2f %3d,%-2d %5s", kind, name.toUtf8().constData(), g.ssim,
                    g.deltaE, 100 * lost, c.match.right, c.match.down, rows.c_str());
        if (read >= 0)
            std::printf(" %5.2f", read);
        else if (!word.isEmpty())
            std::printf(" %5s", "");
        if (!word.isEmpty()) {
            const quality::Glance plain = quality::glance(plain_word(word, c.prepared), logo, c.match.right,
                                                          c.match.down);
            totals.plain += plain.ssim;
            if (!shots.isEmpty())
                render::image_of(plain_word(word, c.prepared))
                    .scaled(c.prepared.width * 2, c.prepared.height * 2)
                    .save(shots + QLatin1Char('/') + name + QStringLiteral("-plain.png"));
            std::printf("  %5.3f", plain.ssim);
            if (read >= 0)
                std::printf("  \"%s\"", seen.toUtf8().constData());
        }
        std::printf("\n");
        save_shot(shots, name, c.prepared, logo);
        return logo;
    };
    for (const quality::SetPicture &p : quality::drawn_pictures())
        report("drawn", p.name, convert_picture(p.image), drawn, kFieldRows, -1);
    for (const quality::SetPicture &p : quality::installed_pictures())
        report("package", p.name, convert_picture(p.image), installed, kFieldRows, -1);
    for (const quality::SetWord &w : quality::words()) {
        const Converted c = convert_word(w.text, w.rows);
        const QString name = w.text + QLatin1Char('-') + QString::number(w.rows);
        double read = -1;
        QString seen;
        if (w.rows == 4) {
            const QString shot =
                shots.isEmpty() ? QString() : shots + QLatin1Char('/') + name + QStringLiteral("-seen.png");
            if (!shot.isEmpty())
                QDir().mkpath(shots);
            read = ocr_read(logo_of(c.match), w.text, seen, shot);
            if (read >= 0) {
                ocr += read;
                ++ocrCount;
            }
        }
        report("word", name, c, text, w.rows, read, w.text, seen);
    }
    const auto mean = [](const char *what, const Totals &t) {
        if (t.count > 0)
            std::printf("mean %-22s ssim %.3f  dE %.2f  (%d)\n", what, t.ssim / t.count, t.deltaE / t.count, t.count);
    };
    Totals pictures = drawn;
    pictures.ssim += installed.ssim;
    pictures.deltaE += installed.deltaE;
    pictures.count += installed.count;
    mean("drawn pictures", drawn);
    mean("package pictures", installed);
    mean("all pictures", pictures);
    mean("words", text);
    if (text.count > 0)
        std::printf("mean words against the font's own drawing  ssim %.3f\n", text.plain / text.count);
    if (ocrCount > 0)
        std::printf("mean OCR of 4-row bold words %.2f (%d)\n", ocr / ocrCount, ocrCount);
    else
        std::printf("OCR: tesseract is not installed\n");
    std::printf("items that lose ink off the frame: %d\n", lossy);
    return floor && lossy > 0 ? 1 : 0;
}
