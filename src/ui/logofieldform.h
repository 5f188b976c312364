#pragma once

#include "ui/cellarray.h"

#include <QWidget>

namespace glintmark::ui {

class CaptionFrame;

// `logo_field_form`: the 4 x 40 logo field.
class LogoFieldForm : public QWidget {
    Q_OBJECT
public:
    explicit LogoFieldForm(QWidget *parent);

    CaptionFrame *Frame3;
    CellArray select;
};

} // namespace glintmark::ui
