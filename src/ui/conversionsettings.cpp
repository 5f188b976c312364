/*
 * Reads and writes what Picture to Logo and Big Text remember, through QSettings, with one key for
 * each field. Each reader starts from a default-built struct and passes each field's default on as
 * the fallback. A number or enumerator replaces its default only when the kept value converts to
 * an int inside its range, so a missing, mangled or out-of-range key reads as the default.
 * Enumerators are kept as their int values. The writers store every field as it is, and each
 * writer must use the same key for a field as its reader.
 */
#include "ui/conversionsettings.h"

#include "render/textpicture.h"

#include <QSettings>

#include <algorithm>

namespace glintmark::ui::settings {

namespace {
// Every key these windows keep; the defaults are the structs' own.
const QString kFit = QStringLiteral("picture/fit");
const QString kCrop = QStringLiteral("picture/crop");
const QString kPictureColours = QStringLiteral("picture/colours");
const QString kBrightness = QStringLiteral("picture/brightness");
const QString kContrast = QStringLiteral("picture/contrast");
const QString kInvert = QStringLiteral("picture/invert");
const QString kGlyphs = QStringLiteral("picture/glyphs");
const QString kPosition = QStringLiteral("picture/findPosition");
const QString kMatch = QStringLiteral("picture/match");
const QString kPlaceAt = QStringLiteral("picture/placeAt");
const QString kPictureSize = QStringLiteral("picture/windowSize");
const QString kText = QStringLiteral("bigText/text");
const QString kFont = QStringLiteral("bigText/font");
const QString kFamily = QStringLiteral("bigText/family");
const QString kBold = QStringLiteral("bigText/bold");
const QString kItalic = QStringLiteral("bigText/italic");
const QString kFontRows = QStringLiteral("bigText/fontRows");
const QString kTextColours = QStringLiteral("bigText/colours");
const QString kGap = QStringLiteral("bigText/gap");
const QString kSpace = QStringLiteral("bigText/space");
const QString kColumn = QStringLiteral("bigText/column");
const QString kRow = QStringLiteral("bigText/row");

// A kept number in [least, most], else the default.
int number(const QSettings &kept, const QString &key, int fallback, int least, int most)
{
    bool ok = false;
    const int value = kept.value(key, fallback).toInt(&ok);
    // A value that is not a number, such as "abc", leaves ok false. A number outside the range,
    // such as 150 for -100 to 100, fails the bounds. Either way the caller gets the fallback.
    return ok && value >= least && value <= most ? value : fallback;
}

// A kept enumerator up to `last`, else the default.
template <typename Enum>
Enum choice(const QSettings &kept, const QString &key, Enum fallback, Enum last)
{
    // Only ints from 0 up to the int of `last` are accepted. With a `last` whose int is 2, a kept
    // 7 or -1 reads as the default.
    return static_cast<Enum>(number(kept, key, static_cast<int>(fallback), 0, static_cast<int>(last)));
}

bool flag(const QSettings &kept, const QString &key, bool fallback)
{
    // There is no range to check here: toBool turns whatever is kept into true or false, and only
    // a missing key gives the fallback.
    return kept.value(key, fallback).toBool();
}
} // namespace

PictureChoices pictureChoices()
{
    const QSettings kept;
    // The struct's own member defaults serve as the fallback for every read below.
    PictureChoices c;
    // The last enumerator named in each read is the upper bound of the accepted int, so an
    // enumerator past it would read back as the default.
    c.settings.fit = choice(kept, kFit, c.settings.fit, Fit::FillWidth);
    c.settings.crop = number(kept, kCrop, c.settings.crop, -100, 100);
    c.settings.colours = choice(kept, kPictureColours, c.settings.colours, ColourFamily::Brown);
    c.settings.brightness = number(kept, kBrightness, c.settings.brightness, -100, 100);
    c.settings.contrast = number(kept, kContrast, c.settings.contrast, -100, 100);
    c.settings.invert = flag(kept, kInvert, c.settings.invert);
    c.options.glyphs = choice(kept, kGlyphs, c.options.glyphs, GlyphChoice::Specials);
    c.options.findPosition = flag(kept, kPosition, c.options.findPosition);
    c.options.mode = choice(kept, kMatch, c.options.mode, MatchMode::Shape);
    c.at = choice(kept, kPlaceAt, c.at, PlaceAt::Centre);
    return c;
}

// Every field is written, changed or not, and none is checked here. A value outside its range is
// stored, and the next read turns it back into the default.
void setPictureChoices(const PictureChoices &c)
{
    QSettings kept;
    kept.setValue(kFit, static_cast<int>(c.settings.fit));
    kept.setValue(kCrop, c.settings.crop);
    kept.setValue(kPictureColours, static_cast<int>(c.settings.colours));
    kept.setValue(kBrightness, c.settings.brightness);
    kept.setValue(kContrast, c.settings.contrast);
    kept.setValue(kInvert, c.settings.invert);
    kept.setValue(kGlyphs, static_cast<int>(c.options.glyphs));
    kept.setValue(kPosition, c.options.findPosition);
    kept.setValue(kMatch, static_cast<int>(c.options.mode));
    kept.setValue(kPlaceAt, static_cast<int>(c.at));
}

std::optional<QSize> pictureWindowSize()
{
    const QSize size = QSettings().value(kPictureSize).toSize();
    // A missing key gives an invalid QSize, so there is nothing before the first save. A kept size
    // that is valid but empty, such as 0 by 300, is also treated as none.
    return size.isValid() && !size.isEmpty() ? std::optional(size) : std::nullopt;
}

void setPictureWindowSize(QSize size)
{
    // The size is stored as a QSize variant, which pictureWindowSize reads back with toSize.
    QSettings().setValue(kPictureSize, size);
}

BigTextChoices bigTextChoices()
{
    const QSettings kept;
    BigTextChoices c;
    // The text and the family take any kept string, with no check.
    c.text = kept.value(kText, c.text).toString();
    c.font = flag(kept, kFont, c.font);
    c.family = kept.value(kFamily, c.family).toString();
    c.bold = flag(kept, kBold, c.bold);
    c.italic = flag(kept, kItalic, c.italic);
    // The row count is bounded by the renderer's own limits, render::kTextRowsMin to
    // render::kTextRowsMax.
    c.fontRows = number(kept, kFontRows, c.fontRows, render::kTextRowsMin, render::kTextRowsMax);
    c.colours = choice(kept, kTextColours, c.colours, ColourFamily::Brown);
    c.gap = number(kept, kGap, c.gap, 0, 3);
    c.space = number(kept, kSpace, c.space, 1, 10);
    c.column = choice(kept, kColumn, c.column, BigTextColumn::Centre);
    // The top row can be at most kFieldRows - 1, so a kept value equal to kFieldRows reads as the
    // default.
    c.row = number(kept, kRow, c.row, 0, kFieldRows - 1);
    return c;
}

// This mirrors bigTextChoices key by key, with the enumerator stored as its int.
void setBigTextChoices(const BigTextChoices &c)
{
    QSettings kept;
    kept.setValue(kText, c.text);
    kept.setValue(kFont, c.font);
    kept.setValue(kFamily, c.family);
    kept.setValue(kBold, c.bold);
    kept.setValue(kItalic, c.italic);
    kept.setValue(kFontRows, c.fontRows);
    kept.setValue(kTextColours, static_cast<int>(c.colours));
    kept.setValue(kGap, c.gap);
    kept.setValue(kSpace, c.space);
    kept.setValue(kColumn, static_cast<int>(c.column));
    kept.setValue(kRow, c.row);
}

} // namespace glintmark::ui::settings
