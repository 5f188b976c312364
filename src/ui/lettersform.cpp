#include "ui/lettersform.h"

#include "core/glyphs.h"
#include "ui/captionframe.h"
#include "ui/controls.h"
#include "ui/glyphcell.h"
#include "ui/spokennames.h"

namespace glintmark::ui {

namespace {

// The palette rows: signs, "A" to "Z", "a" to "z", "0" to "9".
constexpr int kRowStart[] = {0, 29, 55, 81, 91};
constexpr int kLetterPitch = 240;

QPoint letterPlace(int k)
{
    int row = 0;
    while (k >= kRowStart[row + 1])
        ++row;
    return {120 + kLetterPitch * (k - kRowStart[row]), 240 + 360 * row};
}

} // namespace

LettersForm::LettersForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "letters_form", tr("Letters"), 7290, 1725);
    Letters = new CaptionFrame("Letters", tr("Letters"), colour::green,
                               colour::black, this);
    placeTwips(Letters, 0, 0, 7215, 1695);

    letters_normal = CellArray(Letters, QStringLiteral("letters_normal"), 0, kLetterCount,
                               letterPlace);
    const GlyphCodes codes = make_glyph_codes();
    for (int k = 0; k < kLetterCount; ++k) {
        const Picture picture = Picture::letter(k);
        // As designed, a cell is a little wider than its picture and 270 high.
        const int width = picture_size(picture).width * kTwipsPerPixel + 60;
        letters_normal.at(k)->setLook({picture, true, width, 270});
        // The glyph's name from the glyph table: the same words a listener
        // hears for it on the field.
        const QString name = spokenText(spoken_name(picture));
        letters_normal.at(k)->setSpokenName(name);
        letters_normal.at(k)->setToolTip(QStringLiteral("%1  %2").arg(name).arg(codes[kSpecialCount + k]));
    }
}

void LettersForm::widenCells()
{
    for (int k = 0; k < letters_normal.size(); ++k) {
        CellLook look = letters_normal.at(k)->look();
        look.width = 270;
        letters_normal.at(k)->setLook(look);
        // The cells stand 240 apart: each shows the 240 its neighbour
        // leaves, so the grid lines fall between the glyphs.
        letters_normal.at(k)->setShownWidth(kLetterPitch);
    }
}

} // namespace glintmark::ui
