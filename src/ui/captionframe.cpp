#include "ui/captionframe.h"

#include "ui/controls.h"

#include <QPainter>

namespace glintmark::ui {

CaptionFrame::CaptionFrame(const char *name, const QString &caption, const QColor &captionColour,
                           const QColor &background, QWidget *parent)
    : QWidget(parent), caption_(caption), captionColour_(captionColour)
{
    setObjectName(QString::fromLatin1(name));
    setBackground(this, background);
    // A group is known by its caption, to a listener as on the screen.
    setAccessibleName(caption);
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The line runs through the middle of the caption, as group frames do.
    const int lineTop = caption_.isEmpty() ? 0 : metrics.height() / 2;
    drawOutline(painter, QRect(0, lineTop, width(), height() - lineTop), colour::grey);
    if (caption_.isEmpty())
        return;
    const int left = 6;
    const int textWidth = metrics.horizontalAdvance(caption_);
    const QRect textRect(left, 0, textWidth + 4, metrics.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(captionColour_);
    painter.drawText(textRect, Qt::AlignCenter, caption_);
}

} // namespace glintmark::ui
