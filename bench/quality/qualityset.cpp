/*
 * Builds a fixed test set for judging picture-to-glyph conversion: seven emblems painted in memory
 * with QPainter, a few icons read from fixed system paths when they exist, and fifteen pairs of
 * word and height. Each painting helper starts from canvas(), which returns a filled ARGB32 image,
 * and star_path() is shared by the star and the cog. drawn_pictures() returns the same seven
 * images in the same order on every call. installed_pictures() returns whatever the machine has.
 * Nothing is cached, so every call paints or reads afresh.
 */
#include "quality/qualityset.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>

#include <cmath>

namespace glintmark::quality {

namespace {

// Every emblem starts here. ARGB32 keeps an alpha channel, so a transparent ground stays
// transparent wherever nothing is painted, as around the star and the banner.
QImage canvas(int width, int height, QColor ground)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ground);
    return image;
}

// Alternates the outer and inner radius over 2 * points vertices spaced pi / points apart,
// starting straight up (angle -pi/2 with y growing downward). With points = 5, vertex 0 lies at
// the outer radius above the centre, and vertex 1 lies at the inner radius 36 degrees clockwise
// from it.
QPainterPath star_path(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points - M_PI / 2;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        // The first vertex opens the path, and closeSubpath joins the last inner vertex back to
        // it.
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QImage star()
{
    QImage image = canvas(256, 256, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 70, 0), 8));
    p.setBrush(QColor(255, 196, 0));
    // With the point upward, the top point lands at y 134 - 120 = 14 and the two lower points near
    // y 231, all inside the 256-pixel canvas together with half of the 8-pixel pen.
    p.drawPath(star_path({128, 134}, 120, 48, 5));
    return image;
}

QImage shield()
{
    QImage image = canvas(200, 240, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(20, 20);
    path.lineTo(180, 20);
    path.lineTo(180, 120);
    // Two quadratic curves round the lower half down to the point at (100, 230).
    path.quadTo(180, 200, 100, 230);
    path.quadTo(20, 200, 20, 120);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 170));
    p.drawPath(path);
    // The cross is painted in the ground colour over the blue shape, so it shows as a cut-out.
    p.setBrush(Qt::white);
    p.drawRect(88, 40, 24, 160);
    p.drawRect(45, 90, 110, 24);
    return image;
}

QImage banner()
{
    QImage image = canvas(480, 120, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    QPainterPath ribbon;
    ribbon.moveTo(10, 15);
    ribbon.lineTo(470, 15);
    ribbon.lineTo(445, 60);
    ribbon.lineTo(470, 105);
    ribbon.lineTo(10, 105);
    // The inward notches at x 445 and x 35 give the ribbon its forked ends.
    ribbon.lineTo(35, 60);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(70);
    p.setFont(font);
    p.setPen(Qt::white);
    // The word is centred in the ribbon's band from y 15 to 105, in the family that word_family()
    // returns.
    p.drawText(QRect(0, 15, 480, 90), Qt::AlignCenter, QStringLiteral("GLINT"));
    return image;
}

QImage skull()
{
    QImage image = canvas(240, 240, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 230, 215));
    p.drawEllipse(QRectF(30, 15, 180, 160));
    p.drawRoundedRect(QRectF(70, 140, 100, 80), 15, 15);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(62, 80, 48, 52));
    p.drawEllipse(QRectF(130, 80, 48, 52));
    QPolygonF nose({QPointF(120, 135), QPointF(108, 162), QPointF(132, 162)});
    p.drawPolygon(nose);
    // Four black gaps 8 pixels wide, at x 84, 104, 124 and 144, are cut into the jaw.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(84 + i * 20, 190, 8, 30));
    return image;
}

QImage heart()
{
    QImage image = canvas(200, 200, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(100, 180);
    // Two cubic curves run from the bottom tip (100, 180) to the dip at (100, 55) and back.
    // Control points outside the canvas (x -20 and 220) make the lobes bulge.
    path.cubicTo(-20, 100, 20, 0, 100, 55);
    path.cubicTo(180, 0, 220, 100, 100, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 16, 40));
    p.drawPath(path);
    return image;
}

QImage cog()
{
    // A dark symbolic icon on a light ground.
    QImage image = canvas(128, 128, QColor(238, 238, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 52, 54));
    // An 8-point star with radii 54 and 40 sits under a disc of radius 44, which leaves eight
    // teeth 10 pixels high. The small disc in the ground colour then makes the hole.
    p.drawPath(star_path({64, 64}, 54, 40, 8));
    p.drawEllipse(QPointF(64, 64), 44, 44);
    p.setBrush(QColor(238, 238, 236));
    p.drawEllipse(QPointF(64, 64), 18, 18);
    return image;
}

QImage sunset()
{
    QImage image = canvas(640, 160, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over all 160 rows, dark at the top and light at the bottom. The sun and
    // the hills are painted over it afterwards, so the hills cover the sun's lower part.
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(30, 20, 90));
    sky.setColorAt(0.6, QColor(240, 110, 40));
    sky.setColorAt(1, QColor(255, 220, 120));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 180));
    p.drawEllipse(QPointF(420, 110), 40, 40);
    p.setBrush(QColor(20, 40, 20));
    QPainterPath hills;
    hills.moveTo(0, 160);
    hills.cubicTo(120, 60, 260, 150, 360, 120);
    hills.cubicTo(460, 90, 560, 140, 640, 100);
    hills.lineTo(640, 160);
    hills.closeSubpath();
    p.drawPath(hills);
    return image;
}

} // namespace

std::vector<SetPicture> drawn_pictures()
{
    // Always seven pictures in this order, each painted anew.
    return {{QStringLiteral("star"), star()},   {QStringLiteral("shield"), shield()},
            {QStringLiteral("banner"), banner()}, {QStringLiteral("skull"), skull()},
            {QStringLiteral("heart"), heart()}, {QStringLiteral("cog"), cog()},
            {QStringLiteral("sunset"), sunset()}};
}

std::vector<SetPicture> installed_pictures()
{
    // Fixed absolute paths. A missing or unreadable file gives a null image and is left out, so
    // the result may be empty.
    const std::pair<const char *, const char *> files[] = {
        {"debian-logo", "/usr/share/pixmaps/debian-logo.png"},
        {"openbox", "/usr/share/pixmaps/openbox.png"},
        {"imagemagick", "/usr/share/icons/hicolor/48x48/apps/display-im6.q16.png"},
        {"adwaita-folder", "/usr/share/icons/Adwaita/256x256/places/folder.png"},
        {"adwaita-symbolic", "/usr/share/icons/Adwaita/scalable/places/network-workgroup-symbolic.svg"},
    };
    std::vector<SetPicture> found;
    for (const auto &[name, path] : files) {
        QImageReader reader(QString::fromLatin1(path));
        // A vector file is rasterised at a fixed 256 x 256 instead of at its own default size.
        if (QString::fromLatin1(path).endsWith(QLatin1String(".svg")))
            reader.setScaledSize(QSize(256, 256));
        QImage image = reader.read();
        if (!image.isNull())
            found.push_back({QString::fromLatin1(name), image});
    }
    return found;
}

std::vector<SetWord> words()
{
    std::vector<SetWord> all;
    // Five texts times three heights gives 15 entries, with all heights of one text listed before
    // the next text.
    for (const char *text : {"GLINT", "Hello", "jump", "ZAP", "Logo"})
        for (const int rows : {2, 3, 4})
            all.push_back({QString::fromLatin1(text), rows});
    return all;
}

QString word_family()
{
    // The same family the banner emblem is painted in.
    return QStringLiteral("DejaVu Sans");
}

} // namespace glintmark::quality
