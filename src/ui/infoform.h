#pragma once

#include "ui/cellarray.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace glintmark::ui {

class CaptionFrame;
class GlyphCell;

// `info_form`: the current selection, the script options, "Save", "Quit" and
// "Reset", and the predefined character that is the brush.
class InfoForm : public QWidget {
    Q_OBJECT
public:
    explicit InfoForm(QWidget *parent);

    CaptionFrame *Frame4;
    QLabel *Label2;
    GlyphCell *current;

    CaptionFrame *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QCheckBox *ignorename;

    CaptionFrame *Frame6;
    CellArray predef; // the predefined brush, 40 to 79

    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command1;
};

} // namespace glintmark::ui
