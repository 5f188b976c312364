#include "ui/picturetologowindow.h"

#include "render/glyphtiles.h"
#include "render/picturereader.h"
#include "ui/bigtextwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace glintmark::ui {

namespace {

// The source is shown at most this large beside the preview.
constexpr int kSourceViewWidth = 280;
constexpr int kSourceViewHeight = 140;

QPixmap sourcePixmap(const RgbImage &source)
{
    const QImage image = render::image_of(source);
    const QSize shown = image.size().scaled(kSourceViewWidth, kSourceViewHeight, Qt::KeepAspectRatio);
    // Small pictures (pixel art) grow without blurring; large ones shrink
    // smoothly.
    const Qt::TransformationMode mode =
        shown.width() > image.width() ? Qt::FastTransformation : Qt::SmoothTransformation;
    return QPixmap::fromImage(image.scaled(shown, Qt::KeepAspectRatio, mode));
}

QSlider *toneSlider(const char *name, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(-100, 100);
    slider->setValue(0);
    slider->setPageStep(10);
    return slider;
}

} // namespace

FieldCells place_picture(const RgbImage &source, const PictureRequest &request, const FieldCells &field,
                         const std::optional<Selection> &target)
{
    const Selection area = target.value_or(Selection{0, 0, kFieldRows - 1, kFieldColumns - 1});
    const auto match = render::picture_to_codes(source, request.settings, request.options, area.width(),
                                                area.height());
    if (!match)
        return field;
    Block block;
    block.width = match->columns;
    block.height = match->rows;
    for (const Code code : match->codes)
        block.cells.push_back(cell_for_code(code));
    return paste_block(field, block, Cursor{area.top, area.left});
}

PictureToLogoWindow::PictureToLogoWindow(RgbImage source, const FieldCells &field,
                                         std::optional<Selection> target, QWidget *parent)
    : QDialog(parent), source_(std::make_shared<const RgbImage>(std::move(source))), field_(field),
      target_(target)
{
    setObjectName(QStringLiteral("picture_to_logo_window"));
    setWindowTitle(QStringLiteral("Picture to Logo"));

    fit_ = new QComboBox(this);
    fit_->setObjectName(QStringLiteral("picture_fit"));
    fit_->addItem(QStringLiteral("Keep proportions"), static_cast<int>(Fit::Keep));
    fit_->addItem(target_ ? QStringLiteral("Stretch to the block") : QStringLiteral("Stretch to 40 x 4"),
                  static_cast<int>(Fit::Stretch));

    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("picture_colours"));
    colours_->addItem(QStringLiteral("As they are"), static_cast<int>(ColourFamily::Keep));
    colours_->addItem(QStringLiteral("Green"), static_cast<int>(ColourFamily::Green));
    colours_->addItem(QStringLiteral("Grey"), static_cast<int>(ColourFamily::Grey));
    colours_->addItem(QStringLiteral("Gold"), static_cast<int>(ColourFamily::Gold));
    colours_->addItem(QStringLiteral("Brown"), static_cast<int>(ColourFamily::Brown));

    brightness_ = toneSlider("picture_brightness", this);
    contrast_ = toneSlider("picture_contrast", this);

    invert_ = new QCheckBox(QStringLiteral("&Invert"), this);
    invert_->setObjectName(QStringLiteral("picture_invert"));

    glyphs_ = new QComboBox(this);
    glyphs_->setObjectName(QStringLiteral("picture_glyphs"));
    glyphs_->addItem(QStringLiteral("All glyphs"), static_cast<int>(GlyphChoice::All));
    glyphs_->addItem(QStringLiteral("Letters only"), static_cast<int>(GlyphChoice::Letters));
    glyphs_->addItem(QStringLiteral("Specials only"), static_cast<int>(GlyphChoice::Specials));

    position_ = new QCheckBox(QStringLiteral("Find the best &position"), this);
    position_->setObjectName(QStringLiteral("picture_position"));
    position_->setToolTip(QStringLiteral("Tries the picture moved by 0 to 13 pixels right and down"));
    position_->setChecked(MatchOptions{}.findPosition);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Fit:"), fit_);
    form->addRow(QStringLiteral("&Colours:"), colours_);
    form->addRow(QStringLiteral("&Brightness:"), brightness_);
    form->addRow(QStringLiteral("C&ontrast:"), contrast_);
    form->addRow(QString(), invert_);
    form->addRow(QStringLiteral("&Glyphs:"), glyphs_);
    form->addRow(QString(), position_);

    sourceView_ = new QLabel(this);
    sourceView_->setObjectName(QStringLiteral("picture_source"));
    sourceView_->setFixedSize(kSourceViewWidth, kSourceViewHeight);
    sourceView_->setAlignment(Qt::AlignCenter);
    sourceView_->setStyleSheet(QStringLiteral("background: black"));
    sourceView_->setPixmap(sourcePixmap(*source_));
    sourceView_->setToolTip(QStringLiteral("%1 x %2 pixels").arg(source_->width).arg(source_->height));

    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(sourceView_, 0, Qt::AlignTop);

    preview_ = new FieldPreview(this);
    preview_->setObjectName(QStringLiteral("picture_preview"));
    preview_->setCells(field_);

    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("picture_state"));

    auto *buttons = new QDialogButtonBox(this);
    placeButton_ = buttons->addButton(QStringLiteral("Place"), QDialogButtonBox::AcceptRole);
    placeButton_->setObjectName(QStringLiteral("picture_place"));
    placeButton_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("picture_cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PictureToLogoWindow::place);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(preview_);
    layout->addWidget(state_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&watcher_, &QFutureWatcher<Conversion>::finished, this, &PictureToLogoWindow::converted);
    for (QComboBox *box : {fit_, colours_, glyphs_})
        connect(box, &QComboBox::currentIndexChanged, this, &PictureToLogoWindow::settingsChanged);
    for (QSlider *slider : {brightness_, contrast_})
        connect(slider, &QSlider::valueChanged, this, &PictureToLogoWindow::settingsChanged);
    for (QCheckBox *box : {invert_, position_})
        connect(box, &QCheckBox::toggled, this, &PictureToLogoWindow::settingsChanged);
    settingsChanged();
}

PictureToLogoWindow::~PictureToLogoWindow()
{
    // The worker reads the source this window owns.
    waiting_.reset();
    watcher_.waitForFinished();
}

PictureRequest PictureToLogoWindow::request() const
{
    PictureRequest request;
    request.settings.fit = static_cast<Fit>(fit_->currentData().toInt());
    request.settings.colours = static_cast<ColourFamily>(colours_->currentData().toInt());
    request.settings.brightness = brightness_->value();
    request.settings.contrast = contrast_->value();
    request.settings.invert = invert_->isChecked();
    request.options.glyphs = static_cast<GlyphChoice>(glyphs_->currentData().toInt());
    request.options.findPosition = position_->isChecked();
    return request;
}

bool PictureToLogoWindow::isConverting() const
{
    return running_ || waiting_.has_value();
}

const FieldCells &PictureToLogoWindow::previewCells() const
{
    return preview_->cells();
}

void PictureToLogoWindow::settingsChanged()
{
    ++generation_;
    waiting_ = request();
    state_->setText(QStringLiteral("Converting..."));
    if (!running_)
        startNext();
}

void PictureToLogoWindow::startNext()
{
    if (!waiting_)
        return;
    const PictureRequest request = *waiting_;
    waiting_.reset();
    running_ = true;
    watcher_.setFuture(QtConcurrent::run(
        [source = source_, request, field = field_, target = target_, generation = generation_] {
            return Conversion{generation, place_picture(*source, request, field, target)};
        }));
}

void PictureToLogoWindow::converted()
{
    running_ = false;
    const Conversion done = watcher_.result();
    if (done.generation > shownGeneration_) {
        shownGeneration_ = done.generation;
        preview_->setCells(done.cells);
    }
    if (waiting_) {
        startNext();
        return;
    }
    state_->clear();
}

void PictureToLogoWindow::place()
{
    // The field as the settings now say, even when the worker has not
    // caught up yet.
    if (shownGeneration_ != generation_) {
        waiting_.reset();
        watcher_.waitForFinished();
        shownGeneration_ = generation_;
        preview_->setCells(place_picture(*source_, request(), field_, target_));
    }
    emit placeRequested(preview_->cells());
    accept();
}

} // namespace glintmark::ui
