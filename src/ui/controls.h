#pragma once

#include <string>

// Small helpers shared by the windows: twips to pixels, the colours of the
// windows, and the few kinds of plain control they hold.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace glintmark::ui {

// Places and sizes are designed in twips, 15 to the pixel at 1x.
int px(int twips);
QRect twipsRect(int left, int top, int width, int height);

// The composer's live zoom: one factor in the twips-to-pixels conversion.
// Each edge is rounded from the scaled grid, so places that meet or stand
// apart as designed still do at any factor.
int px(int twips, double zoom);
QRect scaledRect(const QRect &twips, double zoom);
// The zoom a widget is drawn at: the one set on its nearest ancestor by
// setZoom, 1 where none is.
double zoomOf(const QWidget *widget);
// Lays every control under `root` out again at `zoom` from its designed
// place, and scales the font by the same factor.
void setZoom(QWidget *root, double zoom);
// A window built under a root after setZoom was called on it takes its
// place and font from its parents as it is built, but not the style that
// draws the marks at the zoom: this gives it and its controls what setZoom
// gave the controls that were there. Nothing where no root above it was
// zoomed.
void followZoom(QWidget *window);

// The designed place of a control in twips, kept on it for a new zoom.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
void placeTwips(QWidget *widget, const QRect &twips);
// Moves a control to a designed place, keeping its designed size.
void moveTwips(QWidget *widget, int left, int top);
// The designed place of a control; empty when it has none.
QRect designedPlace(const QWidget *widget);

namespace colour {
inline const QColor black{0, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor darkRed{192, 0, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor lightBlue{128, 128, 255};
inline const QColor grey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};
} // namespace colour

// How far two colours stand apart for a reader, from 1 (the same) to 21
// (black on white), by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// A designed text colour where it reads on `background` (4.5:1 at least),
// else the theme's own text colour: a fixed colour on a background the
// theme chooses may vanish on a dark theme.
QColor readableOn(const QColor &designed, const QColor &background, const QColor &themed);

// Paints the widget's own background in `background`; its controls keep
// their own colours.
void setBackground(QWidget *widget, const QColor &background);

// A line one pixel wide just inside each edge of `rect`, as a cosmetic pen
// draws rect.adjusted(0, 0, -1, -1). Where a logical pixel is one device
// pixel the four lines are filled as spans, a fraction of what a stroked
// outline costs (the window draws several hundred at start); elsewhere the
// pen draws them, and stays set.
void drawOutline(QPainter &painter, const QRect &rect, const QColor &colour);

// A borderless child window of the main frame: black, fixed size. Its caption
// is kept as the window title although no title bar ever shows it.
void setUpChildWindow(QWidget *window, const char *name, const QString &caption,
                      int widthTwips, int heightTwips);

// A label without a background of its own, so the container's colour shows;
// its text wraps at word boundaries within the designed width.
// Shows `text` on `label`, leaving it alone when it already shows it (no
// repaint, no accessibility event for an unchanged text).
void setLabelText(QLabel *label, const std::string &text);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &textColour,
                  const QRect &place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &tip, const QRect &place);

QRadioButton *makeOption(QWidget *parent, const char *name, const QString &text,
                         const QColor &textColour, const QRect &place);

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text,
                        const QColor &textColour, const QRect &place);

// The font of every caption, label, button and box: small enough that each
// caption fits the place it was designed for; its point size scales with
// the zoom.
QFont compactFont(double zoom = 1);

} // namespace glintmark::ui
