#pragma once

#include "core/glyphmatcher.h"
#include "core/glyphplacement.h"
#include "core/preparepicture.h"

#include <QSize>
#include <QString>

#include <optional>

namespace glintmark::ui::settings {

// What Picture to Logo and Big Text remember from one use to the next, kept
// with QSettings beside the program's other settings. A kept value outside
// its range reads as the default.

// Picture to Logo: how the picture is prepared and matched, and where it
// goes when no block is selected.
struct PictureChoices {
    PictureSettings settings;
    MatchOptions options;
    PlaceAt at = PlaceAt::Corner;
};
PictureChoices pictureChoices();
void setPictureChoices(const PictureChoices &choices);

// The size the window was last given; nothing before the first time.
std::optional<QSize> pictureWindowSize();
void setPictureWindowSize(QSize size);

// Where Big Text's columns start.
enum class BigTextColumn { Left, Cursor, Centre };

// Big Text: the text and how it is laid out.
struct BigTextChoices {
    QString text;
    bool font = false; // a font instead of the predefined characters
    QString family;    // empty: the font box's first
    bool bold = false;
    bool italic = false;
    int fontRows = 4;
    ColourFamily colours = ColourFamily::Green;
    int gap = 1;
    int space = 3;
    BigTextColumn column = BigTextColumn::Cursor;
    int row = 0; // the top row, 0 to 3
    bool operator==(const BigTextChoices &) const = default;
};
BigTextChoices bigTextChoices();
void setBigTextChoices(const BigTextChoices &choices);

} // namespace glintmark::ui::settings
