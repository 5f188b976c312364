#pragma once

#include "core/picture.h"

#include <QPixmap>
#include <QWidget>

namespace glintmark::ui {

// One image cell: a picture drawn unscaled from the top left, and a thin
// single line around the cell while its border is shown. The model's cell
// look decides picture, border and size; a left click released inside the
// cell reports the cell's index.
class GlyphCell : public QWidget {
    Q_OBJECT
public:
    explicit GlyphCell(int index, QWidget *parent = nullptr);

    int index() const { return index_; }
    const CellLook &look() const { return look_; }
    bool hasBorder() const { return look_.border; }

    // Repaints only when the look differs from the one shown.
    void setLook(const CellLook &look);
    // A picture that is no glyph (the title picture), at its own size.
    void setImage(const QPixmap &image, bool border);

    QSize sizeHint() const override { return size(); }

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int index_;
    CellLook look_;
    QPixmap pixmap_;
    // The picture is loaded when the cell is first drawn, so cells that
    // start hidden or blank cost nothing at start-up.
    bool pixmapLoaded_ = true;
    bool pressed_ = false;
};

} // namespace glintmark::ui
