#pragma once

#include "core/block.h"
#include "core/cell.h"
#include "core/glyphmatcher.h"
#include "core/preparepicture.h"
#include "core/rgbimage.h"

#include <QDialog>
#include <QFutureWatcher>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace glintmark::ui {

class FieldPreview;

// What a picture conversion is asked to do.
struct PictureRequest {
    PictureSettings settings;
    MatchOptions options;
    bool operator==(const PictureRequest &) const = default;
};

// The field with a picture's glyphs placed: in the whole field, or in the
// target block with the picture fitted to it. Nothing changes outside the
// target.
FieldCells place_picture(const RgbImage &source, const PictureRequest &request, const FieldCells &field,
                         const std::optional<Selection> &target);

// "Picture to Logo": a picture turned into glyphs, previewed as the field
// would show it, with the source beside it. Every change of a setting
// converts again on a worker, so the window never freezes; a newer request
// replaces one still waiting. "Place" hands the field with the picture
// placed to the caller and closes; Escape and "Cancel" change nothing.
class PictureToLogoWindow : public QDialog {
    Q_OBJECT
public:
    // `target`: the selected block the picture goes into, or nothing for the
    // whole field.
    PictureToLogoWindow(RgbImage source, const FieldCells &field, std::optional<Selection> target,
                        QWidget *parent = nullptr);
    ~PictureToLogoWindow() override;

    // The settings as the controls have them.
    PictureRequest request() const;
    // True while a conversion runs or waits.
    bool isConverting() const;
    // The field as the preview shows it.
    const FieldCells &previewCells() const;

signals:
    // The field with the picture placed: one change for the caller to apply.
    void placeRequested(FieldCells result);

private:
    struct Conversion {
        int generation = 0;
        FieldCells cells;
    };

    void settingsChanged();
    void startNext();
    void converted();
    void place();

    std::shared_ptr<const RgbImage> source_;
    FieldCells field_;
    std::optional<Selection> target_;
    // Every request gets the next number; the preview shows the newest
    // result that has come back.
    int generation_ = 0;
    int shownGeneration_ = -1;
    std::optional<PictureRequest> waiting_;
    // A conversion is on the worker and its result not yet taken.
    bool running_ = false;
    QFutureWatcher<Conversion> watcher_;

    QComboBox *fit_;
    QComboBox *colours_;
    QSlider *brightness_;
    QSlider *contrast_;
    QCheckBox *invert_;
    QComboBox *glyphs_;
    QCheckBox *position_;
    QLabel *sourceView_;
    FieldPreview *preview_;
    QLabel *state_;
    QPushButton *placeButton_;
};

} // namespace glintmark::ui
