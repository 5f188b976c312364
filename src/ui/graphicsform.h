#pragma once

#include "ui/cellarray.h"

#include <QWidget>

class QLabel;

namespace glintmark::ui {

class CaptionFrame;

// `special_char_form`: the palette of the 24 special glyphs and the eraser
// "NO PIC".
class GraphicsForm : public QWidget {
    Q_OBJECT
public:
    explicit GraphicsForm(QWidget *parent);

    // Start-up makes every cell equally wide; heights stay as designed.
    void widenCells();

    CaptionFrame *Frame2;
    CellArray special;
    QLabel *Label3;

signals:
    void noPicClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace glintmark::ui
