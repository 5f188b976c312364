#include "ui/glyphcell.h"

#include "ui/controls.h"
#include "ui/spokennames.h"
#include "render/picturecache.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace glintmark::ui {

GlyphCell::GlyphCell(int index, QWidget *parent)
    : QWidget(parent), index_(index)
{
    // A blank cell: nothing drawn, border shown, 210 x 210 twips.
    placeTwips(this, 0, 0, look_.width, look_.height);
}

void GlyphCell::setLook(const CellLook &look)
{
    if (look == look_)
        return;
    look_ = look;
    image_ = QImage();
    imageLoaded_ = false;
    QRect place = designedPlace(this);
    if (place.size() != QSize(look.width, look.height)) {
        place.setSize(QSize(look.width, look.height));
        placeTwips(this, place);
    }
    update();
}

QString GlyphCell::spokenName() const
{
    if (spokenRow_ < 0)
        return spokenName_;
    return cellName(spokenRow_, spokenColumn_, spokenText(spokenGlyph_));
}

void GlyphCell::setSpokenName(const QString &name)
{
    if (spokenRow_ < 0 && name == spokenName_)
        return;
    spokenName_ = name;
    spokenRow_ = spokenColumn_ = -1;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void GlyphCell::setSpokenGlyph(int row, int column, const SpokenName &glyph)
{
    if (row == spokenRow_ && column == spokenColumn_ && glyph == spokenGlyph_)
        return;
    spokenRow_ = row;
    spokenColumn_ = column;
    spokenGlyph_ = glyph;
    spokenName_.clear();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void GlyphCell::setImage(const QImage &image, bool border)
{
    image_ = image;
    imageLoaded_ = true;
    look_.border = border;
    update();
}

void GlyphCell::setShownWidth(int twips)
{
    if (twips == shownWidth_)
        return;
    shownWidth_ = twips;
    update();
}

QRect GlyphCell::shownRect() const
{
    if (shownWidth_ <= 0)
        return rect();
    const double zoom = zoomOf(this);
    const QRect place = designedPlace(this);
    const QRect shown = scaledRect(QRect(place.topLeft(), QSize(shownWidth_, place.height())), zoom);
    // One pixel more: the right line is the neighbour's left line.
    return QRect(0, 0, std::min(width(), shown.width() + 1), height());
}

void GlyphCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pixel art stays crisp: no smoothing, never stretched.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The cache's image, drawn as it is: a pixmap would be a copy of its
    // pixels per picture.
    if (!imageLoaded_) {
        image_ = render::PictureCache::image(look_.picture);
        imageLoaded_ = true;
    }
    const QRect shown = shownRect();
    if (!image_.isNull()) {
        // At the composer's zoom the picture's edges fall on the scaled
        // grid, as the cell's own do; nearest neighbour keeps it crisp.
        const double zoom = zoomOf(this);
        const QRect place = designedPlace(this);
        const QRect picture(place.topLeft(), image_.size() * kTwipsPerPixel);
        QRect target = scaledRect(picture, zoom).translated(-scaledRect(place, zoom).topLeft());
        // Fewer pixels than the picture has would drop whole rows and
        // columns of the glyph ("a" would read "m"): it is drawn at a whole
        // multiple of its pixels instead, centred where it stood, and the
        // cell keeps what fits.
        if (target.width() < image_.width() || target.height() < image_.height()) {
            const QSize whole = image_.size() * std::max(1, qRound(zoom));
            const QPoint corner(target.left() + int(std::floor((target.width() - whole.width()) / 2.0)),
                                target.top() + int(std::floor((target.height() - whole.height()) / 2.0)));
            target = QRect(corner, whole);
        }
        // A cell shown narrower than it is centres its picture between its
        // lines, so no line of a neighbour runs through the glyph.
        if (shownWidth_ > 0)
            target.moveCenter(QRectF(shown).center().toPoint());
        painter.drawImage(target, image_);
    }
    if (look_.border)
        drawOutline(painter, shown, colour::grey);
}

void GlyphCell::mousePressEvent(QMouseEvent *event)
{
    // A cell of a grid whose container takes the pointer passes it on.
    if (testAttribute(Qt::WA_TransparentForMouseEvents)) {
        event->ignore();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void GlyphCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (testAttribute(Qt::WA_TransparentForMouseEvents)) {
        event->ignore();
        return;
    }
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && clickHandler_)
        (*clickHandler_)(index_);
}

} // namespace glintmark::ui
