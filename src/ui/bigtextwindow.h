#pragma once

#include "core/cell.h"
#include "predef/bigtext.h"
#include "predef/predef.h"
#include "render/textpicture.h"
#include "ui/latestjob.h"

#include <QDialog>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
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

// "Big Text": a word typed into the field, as predefined characters or
// drawn in an installed font and matched to glyphs, from a chosen row and
// at the left edge, the cursor's column or centred. The window lays the
// text out with every change and previews it; text in a font is drawn and
// matched on a worker, and a newer key replaces a conversion still waiting,
// so typing stays smooth. Return places it (when it can be placed) and
// closes, Escape closes without placing. The text and the settings are
// kept for the next time the window opens.
class BigTextWindow : public QDialog {
    Q_OBJECT
public:
    BigTextWindow(std::vector<Predef> library, const FieldCells &cells, int cursorColumn,
                  QWidget *parent = nullptr);

    const BigTextResult &result() const { return result_; }
    // True while text in a font is being drawn and matched.
    bool isConverting() const { return fontJob_.isBusy(); }

signals:
    // The field with the text placed: one change for the caller to apply.
    void placeRequested(FieldCells result);

private:
    // What a font conversion is asked for.
    struct FontRequest {
        QString text;
        render::TextFont font;
        int rows = 0;
        ColourFamily colours = ColourFamily::Green;
        bool operator==(const FontRequest &other) const
        {
            return text == other.text && font.family == other.font.family && font.bold == other.font.bold
                   && font.italic == other.font.italic && rows == other.rows && colours == other.colours;
        }
    };
    struct FontConversion {
        FontRequest request;
        render::TextBlock block;
    };

    void restoreChoices();
    void keepChoices() const;
    BigTextOptions options() const;
    FontRequest fontRequest() const;
    void relayout();
    void fontConverted(const FontConversion &conversion);
    void display(const BigTextResult &result);
    void place();

    std::vector<Predef> library_;
    FieldCells cells_;
    int cursorColumn_;
    BigTextResult result_;

    QLineEdit *text_;
    QSpinBox *gap_;
    QSpinBox *space_;
    QRadioButton *left_;
    QRadioButton *fromCursor_;
    QRadioButton *centred_;
    QSpinBox *row_;
    FieldPreview *preview_;
    QLabel *usage_;
    QLabel *problem_;
    QPushButton *placeButton_;

    // Text in a font instead of the predefined characters.
    void fontChanged();
    // At a height no glyph arrangement makes legible: the advice, and the
    // two roads that read.
    void showAdvice();
    void placePlainLetters();
    QLabel *advice_;
    QPushButton *usePredefined_;
    QPushButton *plainLetters_;
    QRadioButton *predefinedSource_;
    QRadioButton *fontSource_;
    QComboBox *font_; // each family once, without foundry twins
    QCheckBox *bold_;
    QCheckBox *italic_;
    QSpinBox *rows_;
    QComboBox *colours_;
    bool restoring_ = false;
    // The last text drawn in a font, reused while only the place changes.
    std::optional<FontConversion> fontDone_;
    // Declared last: waits for its worker before the rest goes.
    LatestJob<FontConversion> fontJob_;
};

} // namespace glintmark::ui
