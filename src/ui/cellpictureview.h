#pragma once

#include "core/block.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace glintmark::ui {

// A picture of the whole 40 x 4 field (560 x 56 pixels at 1x) drawn crisp at
// the largest scale its widget has room for, with the cells a picture fills
// outlined. The pointer names the cell it rests on, and one cell can be
// marked, so two views side by side point at the same cell.
class CellPictureView : public QWidget {
    Q_OBJECT
public:
    explicit CellPictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    // The outlined cells; nothing outlines none.
    void setArea(std::optional<Selection> area);
    // The marked cell, -1 for none.
    void setMarkedCell(int k);
    int markedCell() const { return marked_; }
    // The factor the view asks room for (the composer's zoom).
    void setPreferredZoom(double zoom);

    // The field cell under a point of the view, -1 outside the picture.
    int cellAt(QPoint point) const;
    // The rectangle cell k takes in the view.
    QRect cellRect(int k) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The pointer rests on cell k; -1 when it leaves the picture.
    void hovered(int k);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Where the picture is drawn: centred, as large as fits.
    QRect pictureRect() const;

    QImage picture_;
    std::optional<Selection> area_;
    int marked_ = -1;
    double zoom_ = 1;
};

} // namespace glintmark::ui
