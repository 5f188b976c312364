#include "ui/controls.h"

#include "ui/glyphcell.h"

#include "core/picture.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace glintmark::ui {

int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

namespace {

const char kDesignedPlace[] = "glintmarkTwips";

// A place given in pixels at 1x, as the designed twips it came from.
QRect twipsOf(const QRect &pixels)
{
    return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
            pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

// The desktop's style with the parts it draws at a fixed size (the marks
// of option buttons and check boxes, scroll bars) scaled by the zoom of
// the control they belong to.
class ZoomStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ScrollBarExtent:
            return widget ? qRound(base * zoomOf(widget)) : base;
        default:
            return base;
        }
    }
};

QStyle *zoomStyle()
{
    // Made once, after the application, and kept for the program's run.
    static ZoomStyle *style = [] {
        auto *made = new ZoomStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace

int px(int twips, double zoom)
{
    return qRound(twips * zoom / kTwipsPerPixel);
}

QRect scaledRect(const QRect &twips, double zoom)
{
    const int left = px(twips.x(), zoom);
    const int top = px(twips.y(), zoom);
    return {left, top, px(twips.x() + twips.width(), zoom) - left,
            px(twips.y() + twips.height(), zoom) - top};
}

namespace {

// The widgets setZoom was called on, with their zoom: a few at most, asked
// for every control placed, so a list beats a property looked up by name on
// each ancestor.
std::vector<std::pair<const QWidget *, double>> &zoomRoots()
{
    static std::vector<std::pair<const QWidget *, double>> roots;
    return roots;
}

// The zoomed root nearest above `widget` (or the widget itself), if any.
const std::pair<const QWidget *, double> *zoomRootOf(const QWidget *widget)
{
    const auto &roots = zoomRoots();
    if (roots.empty())
        return nullptr;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        for (const auto &root : roots)
            if (root.first == w)
                return &root;
    }
    return nullptr;
}

// One control under a zoomed root: the style that scales its marks, and
// its designed place at the zoom.
void zoomControl(QWidget *w, double zoom)
{
    // Glyph cells draw themselves without the style; a style of their
    // own would cost each of the several hundred cells its extra data.
    if (!qobject_cast<GlyphCell *>(w) && w->style() != zoomStyle())
        w->setStyle(zoomStyle());
    const QRect place = designedPlace(w);
    if (!place.isNull())
        w->setGeometry(scaledRect(place, zoom));
}

} // namespace

double zoomOf(const QWidget *widget)
{
    const auto *root = zoomRootOf(widget);
    return root ? root->second : 1;
}

void setZoom(QWidget *root, double zoom)
{
    auto &roots = zoomRoots();
    const auto known = std::find_if(roots.begin(), roots.end(), [root](const auto &r) { return r.first == root; });
    if (known != roots.end()) {
        known->second = zoom;
    } else {
        roots.emplace_back(root, zoom);
        QObject::connect(root, &QObject::destroyed, [root] {
            auto &all = zoomRoots();
            all.erase(std::remove_if(all.begin(), all.end(), [root](const auto &r) { return r.first == root; }),
                      all.end());
        });
    }
    root->setFont(compactFont(zoom));
    for (QWidget *w : root->findChildren<QWidget *>())
        zoomControl(w, zoom);
}

void followZoom(QWidget *window)
{
    const auto *root = zoomRootOf(window->parentWidget());
    if (!root)
        return;
    zoomControl(window, root->second);
    for (QWidget *w : window->findChildren<QWidget *>())
        zoomControl(w, root->second);
}

void placeTwips(QWidget *widget, const QRect &twips)
{
    if (auto *cell = qobject_cast<GlyphCell *>(widget))
        cell->designedPlace_ = twips;
    else
        widget->setProperty(kDesignedPlace, twips);
    widget->setGeometry(scaledRect(twips, zoomOf(widget->parentWidget())));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    placeTwips(widget, QRect(left, top, width, height));
}

void moveTwips(QWidget *widget, int left, int top)
{
    QRect place = designedPlace(widget);
    place.moveTo(left, top);
    placeTwips(widget, place);
}

QRect designedPlace(const QWidget *widget)
{
    if (auto *cell = qobject_cast<const GlyphCell *>(widget))
        return cell->designedPlace_;
    return widget->property(kDesignedPlace).toRect();
}

namespace {

// y^(1/5) for y in (0, 1], by Newton's steps from above.
constexpr double fifthRoot(double y)
{
    double r = 1.0;
    for (int step = 0; step < 200; ++step)
        r -= (r - y / (r * r * r * r)) / 5.0;
    return r;
}

// The linear light of each 8-bit sRGB level, worked out by the compiler:
// the colours are checked at every start, and a power function there would
// page in the maths library's tables for four calls.
constexpr std::array<double, 256> kLinearLight = [] {
    std::array<double, 256> light{};
    for (int level = 0; level < 256; ++level) {
        const double v = level / 255.0;
        if (v <= 0.03928) {
            light[level] = v / 12.92;
        } else {
            // ((v + 0.055) / 1.055)^2.4 as the fifth root of the 12th power.
            const double x = (v + 0.055) / 1.055;
            const double x4 = x * x * x * x;
            light[level] = fifthRoot(x4 * x4 * x4);
        }
    }
    return light;
}();

double relativeLuminance(const QColor &c)
{
    return 0.2126 * kLinearLight[c.red()] + 0.7152 * kLinearLight[c.green()]
           + 0.0722 * kLinearLight[c.blue()];
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &designed, const QColor &background, const QColor &themed)
{
    constexpr double kReadable = 4.5;
    return contrastRatio(designed, background) >= kReadable ? designed : themed;
}

void drawOutline(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (painter.device()->devicePixelRatio() != 1) {
        painter.setPen(QPen(colour, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        return;
    }
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

void setBackground(QWidget *widget, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setUpChildWindow(QWidget *window, const char *name, const QString &caption,
                      int widthTwips, int heightTwips)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    placeTwips(window, 0, 0, widthTwips, heightTwips);
    setBackground(window, colour::black);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &textColour,
                  const QRect &place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    placeTwips(label, twipsOf(place));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &tip, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    placeTwips(button, twipsOf(place));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

namespace {

template <typename Button>
Button *makeTextButton(QWidget *parent, const char *name, const QString &text,
                       const QColor &textColour, const QRect &place)
{
    auto *button = new Button(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    placeTwips(button, twipsOf(place));
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, textColour);
    palette.setColor(QPalette::ButtonText, textColour);
    button->setPalette(palette);
    return button;
}

} // namespace

QRadioButton *makeOption(QWidget *parent, const char *name, const QString &text,
                         const QColor &textColour, const QRect &place)
{
    return makeTextButton<QRadioButton>(parent, name, text, textColour, place);
}

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text,
                        const QColor &textColour, const QRect &place)
{
    return makeTextButton<QCheckBox>(parent, name, text, textColour, place);
}

QFont compactFont(double zoom)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7 * zoom);
    return font;
}

void setLabelText(QLabel *label, const std::string &text)
{
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown)
        label->setText(shown);
}

} // namespace glintmark::ui
