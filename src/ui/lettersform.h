#pragma once

#include "ui/cellarray.h"

#include <QWidget>

namespace glintmark::ui {

class CaptionFrame;

// `letters_form`: the palette of the 91 letters, digits and signs.
class LettersForm : public QWidget {
    Q_OBJECT
public:
    explicit LettersForm(QWidget *parent);

    // Start-up makes every cell equally wide; heights stay as designed.
    void widenCells();

    CaptionFrame *Letters;
    CellArray letters_normal;
};

} // namespace glintmark::ui
