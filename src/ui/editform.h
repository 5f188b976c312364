#pragma once

#include "ui/cellarray.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace glintmark::ui {

class CaptionFrame;

// `edit_form`: the editor of a predefined character.
class EditForm : public QWidget {
    Q_OBJECT
public:
    explicit EditForm(QWidget *parent);

    CaptionFrame *Frame1;
    CellArray predef; // the editor grid, 0 to 39
    QLabel *Label1_0;
    QLineEdit *File_Name;
    QLabel *Label1_2;
    QLabel *predef_width;
    QLabel *Label1_1;
    QLabel *predef_height;
    QPushButton *predef_save;
    QPushButton *predef_clear;
    QPushButton *predef_cancel;
};

} // namespace glintmark::ui
