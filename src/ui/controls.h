#pragma once

// Small helpers shared by the windows: twips to pixels, the colours of the
// windows, and the few kinds of plain control they hold.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace glintmark::ui {

// Places and sizes are designed in twips, 15 to the pixel.
int px(int twips);
QRect twipsRect(int left, int top, int width, int height);
void placeTwips(QWidget *widget, int left, int top, int width, int height);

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

// Paints the widget's own background in `background`; its controls keep
// their own colours.
void setBackground(QWidget *widget, const QColor &background);

// A borderless child window of the main frame: black, fixed size. Its caption
// is kept as the window title although no title bar ever shows it.
void setUpChildWindow(QWidget *window, const char *name, const QString &caption,
                      int widthTwips, int heightTwips);

// A label without a background of its own, so the container's colour shows;
// its text wraps at word boundaries within the designed width.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &textColour,
                  const QRect &place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text,
                        const QString &tip, const QRect &place);

QRadioButton *makeOption(QWidget *parent, const char *name, const QString &text,
                         const QColor &textColour, const QRect &place);

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &text,
                        const QColor &textColour, const QRect &place);

// The font of every caption, label, button and box: small enough that each
// caption fits the place it was designed for.
QFont compactFont();

} // namespace glintmark::ui
