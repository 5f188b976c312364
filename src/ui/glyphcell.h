#pragma once

#include "core/glyphs.h"
#include "core/picture.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace glintmark::ui {

// One image cell: a picture drawn unscaled from the top left, and a thin
// single line around the cell while its border is shown. The model's cell
// look decides picture, border and size; a left click released inside the
// cell reports the cell's index to the cell's click handler.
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
    void setImage(const QImage &image, bool border);
    // The picture the cell draws, sharing the pixels of where it came from
    // (the picture cache, the packed title): a cell keeps none of its own.
    // Null until a glyph cell is first drawn.
    const QImage &image() const { return image_; }

    // A cell its right-hand neighbour overlaps (the widened letters) shows
    // only its first `twips`: the border closes there, on the neighbour's
    // own left line, and the picture is centred inside. 0 shows it whole.
    void setShownWidth(int twips);
    // What the cell shows, in its own pixels: the part a neighbour leaves
    // visible, border lines included.
    QRect shownRect() const;

    QSize sizeHint() const override { return size(); }

    // What a listener hears for the cell ("row 2, column 14: gold digit 4",
    // "letter A"). Kept here rather than as the widget's accessible name:
    // a name set on a widget makes Qt build its accessibility object even
    // when no reader listens, and the window has several hundred cells. A
    // reader that listens hears each change.
    QString spokenName() const;
    void setSpokenName(const QString &name);
    // Names a grid's cell after the glyph it shows and its place (rows and
    // columns count from 0). The words are put together when a reader asks
    // for them, not each time the cell changes.
    void setSpokenGlyph(int row, int column, const SpokenName &glyph);

    // Who hears a left click released inside the cell, with the cell's
    // index: one handler that the cells of a palette share, so no cell
    // carries a connection of its own. Null: the click goes nowhere.
    void setClickHandler(const std::function<void(int)> *handler) { clickHandler_ = handler; }

    // The table a screen reader finds the cell in, if any (`AccessibleGrid`
    // marks its cells): only compared with the grids that exist, never
    // followed on its own.
    const QObject *gridMark() const { return gridMark_; }
    void setGridMark(const QObject *grid) { gridMark_ = grid; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int index_;
    CellLook look_;
    QImage image_;
    // The picture is taken when the cell is first drawn, so cells that
    // start hidden or blank cost nothing at start-up.
    bool imageLoaded_ = true;
    bool pressed_ = false;
    const std::function<void(int)> *clickHandler_ = nullptr;
    const QObject *gridMark_ = nullptr;
    int shownWidth_ = 0;
    QString spokenName_;
    // A grid cell's name, while `spokenRow_` is not -1.
    SpokenName spokenGlyph_;
    int spokenRow_ = -1;
    int spokenColumn_ = -1;
    // Where the cell stands at zoom 1, in twips (`placeTwips`): a member
    // rather than a dynamic property, which would cost each cell its own
    // property table.
    QRect designedPlace_;
    friend void placeTwips(QWidget *, const QRect &);
    friend QRect designedPlace(const QWidget *);
};

} // namespace glintmark::ui
