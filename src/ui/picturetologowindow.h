#pragma once

#include "core/block.h"
#include "core/cell.h"
#include "core/cursor.h"
#include "core/field.h"
#include "core/glyphmatcher.h"
#include "core/glyphplacement.h"
#include "core/preparepicture.h"
#include "core/rgbimage.h"
#include "ui/latestjob.h"

#include <QDialog>
#include <QImage>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace glintmark::ui {

class CellPictureView;

// What a picture conversion is asked to do.
struct PictureRequest {
    PictureSettings settings;
    MatchOptions options;
    bool operator==(const PictureRequest &other) const
    {
        return settings == other.settings && options.glyphs == other.options.glyphs
               && options.findPosition == other.options.findPosition && options.mode == other.options.mode;
    }
};

// A picture converted for the cells it fills.
struct PictureConversion {
    bool ok = false;
    // The field with the glyphs laid into the area; the field as it was
    // when the picture could not be converted.
    FieldCells cells;
    // What was matched: the picture fitted to the area, its tones and
    // colours adjusted.
    RgbImage matched;
};

// The picture made into glyphs for `area` and laid into the field there,
// keeping the field under blank cells when `blanks` skips them. The same
// conversion and the same placing rule as `glintmark picture`.
PictureConversion convert_picture(const RgbImage &source, const PictureRequest &request, const FieldCells &field,
                                  Selection area, StampBlanks blanks);

// "Picture to Logo": a picture turned into glyphs and shown twice at one
// scale, what is matched above the glyphs it gives, before it is placed.
// Every change of a setting converts again on a worker, so the window never
// freezes; only the newest request's result is shown. The settings are kept
// for the next picture. "Place" hands the field with the picture placed to
// the caller and closes; Escape and "Cancel" change nothing.
class PictureToLogoWindow : public QDialog {
    Q_OBJECT
public:
    // `selected`: the block the picture goes into; without one it goes
    // with its top left corner at `corner` (the keyboard cursor or the cell
    // it was dropped on) or centred, as the user picks. `zoom`: the
    // composer's factor, which the pictures open at.
    PictureToLogoWindow(RgbImage source, const FieldCells &field, std::optional<Selection> selected, Cursor corner,
                        double zoom = 1, QWidget *parent = nullptr);
    ~PictureToLogoWindow() override;

    // The settings as the controls have them.
    PictureRequest request() const;
    // The cells the picture fills, and what stays under its blank cells.
    Selection area() const;
    StampBlanks blanks() const;
    // True while a conversion runs or waits.
    bool isConverting() const;
    // The field as the preview shows it.
    const FieldCells &previewCells() const;
    // Says in the window why something was refused; it stays open.
    void showRefusal(const QString &why);

signals:
    // The field with the picture placed: one change for the caller to apply.
    void placeRequested(FieldCells result);

protected:
    void done(int result) override;

private:
    void buildControls();
    void restoreChoices();
    void resetSettings();
    void settingsChanged();
    void display(const PictureConversion &conversion);
    void place();
    void placeOverParent(QWidget *parent);

    std::shared_ptr<const RgbImage> source_;
    FieldCells field_;
    std::optional<Selection> selected_;
    Cursor corner_;
    double zoom_;
    PictureConversion shown_;
    bool restoring_ = false;

    QComboBox *fit_;
    QSlider *crop_;
    QComboBox *colours_;
    QLabel *coloursNote_; // which glyphs the chosen colours draw with
    QComboBox *match_;
    QSlider *brightness_;
    QSlider *contrast_;
    QCheckBox *invert_;
    QComboBox *glyphs_;
    QCheckBox *position_;
    QPushButton *reset_;
    QRadioButton *atCorner_;
    QRadioButton *centre_;
    QCheckBox *keepLogo_;
    CellPictureView *matchedView_;
    CellPictureView *preview_;
    QLabel *state_;
    QPushButton *placeButton_;

    // Declared last: its worker reads what the window holds, and it waits
    // for the worker before anything else goes.
    LatestJob<PictureConversion> job_;
};

} // namespace glintmark::ui
