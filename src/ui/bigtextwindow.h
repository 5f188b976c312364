#pragma once

#include "core/cell.h"
#include "predef/bigtext.h"
#include "predef/predef.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace glintmark::ui {

// A 4 x 40 picture of field cells, drawn crisp from the glyph pictures, each
// in a fixed square so the whole field shows at once.
class FieldPreview : public QWidget {
    Q_OBJECT
public:
    explicit FieldPreview(QWidget *parent = nullptr);

    void setCells(const FieldCells &cells);
    const FieldCells &cells() const { return cells_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FieldCells cells_;
};

// "Big Text": a word typed along the top row, as predefined characters or
// drawn in an installed font and matched to glyphs. The window lays the text
// out with every change and previews it; Return places it (when it can be
// placed) and closes, Escape closes without placing.
class BigTextWindow : public QDialog {
    Q_OBJECT
public:
    BigTextWindow(std::vector<Predef> library, const FieldCells &cells, int cursorColumn,
                  QWidget *parent = nullptr);

    const BigTextResult &result() const { return result_; }

signals:
    // The field with the text placed: one change for the caller to apply.
    void placeRequested(FieldCells result);

private:
    void relayout();
    void place();

    std::vector<Predef> library_;
    FieldCells cells_;
    int cursorColumn_;
    BigTextResult result_;

    QLineEdit *text_;
    QSpinBox *gap_;
    QSpinBox *space_;
    QRadioButton *fromCursor_;
    QRadioButton *centred_;
    FieldPreview *preview_;
    QLabel *usage_;
    QLabel *problem_;
    QPushButton *placeButton_;

    // Text in a font instead of the predefined characters.
    void fontChanged();
    QRadioButton *predefinedSource_;
    QRadioButton *fontSource_;
    QFontComboBox *font_;
    QCheckBox *bold_;
    QCheckBox *italic_;
    QSpinBox *rows_;
    QComboBox *colours_;
};

} // namespace glintmark::ui
