#include "ui/controls.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace glintmark::ui {

int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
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
    window->resize(px(widthTwips), px(heightTwips));
    setBackground(window, colour::black);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &textColour,
                  const QRect &place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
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
    button->setGeometry(place);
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
    button->setGeometry(place);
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

QFont compactFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(7);
    return font;
}

} // namespace glintmark::ui
