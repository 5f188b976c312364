/*
 * Builds the special-glyph palette window: a captioned frame holding a two-row array of picture
 * cells and the NO PIC label. Each cell is sized to its picture, and its spoken name and tool tip
 * come from the glyph table. The form filters the label's mouse releases and emits noPicClicked
 * for a left click released inside it.
 */
#include "ui/graphicsform.h"

#include "core/glyphs.h"
#include "ui/captionframe.h"
#include "ui/controls.h"
#include "ui/glyphcell.h"
#include "ui/spokennames.h"

#include <QLabel>
#include <QMouseEvent>

namespace glintmark::ui {

GraphicsForm::GraphicsForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "special_char_form", tr("Special Chars"), 6555, 1275);
    Frame2 = new CaptionFrame("Frame2", tr("Special Chars"), colour::green,
                              colour::black, this);
    placeTwips(Frame2, 0, 0, 6495, 1215);

    special = CellArray(Frame2, QStringLiteral("special"), 0, kSpecialCount, [](int k) {
        // Cells 0 to 12 fill the first row and the rest a second row 480 twips lower, 480 twips
        // apart from x 120; for example, k = 15 sits at (1080, 720).
        return k < 13 ? QPoint(120 + 480 * k, 240) : QPoint(120 + 480 * (k - 13), 720);
    });
    const GlyphCodes codes = make_glyph_codes();
    for (int k = 0; k < kSpecialCount; ++k) {
        const Picture picture = Picture::special(k);
        const PixelSize size = picture_size(picture);
        // As designed, each cell is as large as its picture.
        special.at(k)->setLook({picture, false, size.width * kTwipsPerPixel,
                                size.height * kTwipsPerPixel});
        // The glyph's name from the glyph table: the same words a listener
        // hears for it on the field.
        const QString name = spokenText(spoken_name(picture));
        special.at(k)->setSpokenName(name);
        // The tool tip joins the spoken name and the glyph's code from the table, two spaces
        // apart.
        special.at(k)->setToolTip(QStringLiteral("%1  %2").arg(name).arg(codes[k]));
    }

    Label3 = makeLabel(Frame2, "Label3", tr("NO PIC"), colour::red,
                       twipsRect(5880, 720, 375, 375), Qt::AlignCenter);
    Label3->setToolTip(tr("Eraser: a click on a cell blanks it"));
    Label3->installEventFilter(this);
}

void GraphicsForm::widenCells()
{
    for (int k = 0; k < special.size(); ++k) {
        CellLook look = special.at(k)->look();
        // Every cell takes a width of 405 twips; setLook repaints only the cells whose look
        // changes.
        look.width = 405;
        special.at(k)->setLook(look);
    }
}

bool GraphicsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the label, as after a press dragged off it, counts as no click.
        if (mouse->button() == Qt::LeftButton
            && Label3->rect().contains(mouse->position().toPoint())) {
            emit noPicClicked();
            // Returning true keeps the release from reaching the label itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace glintmark::ui
