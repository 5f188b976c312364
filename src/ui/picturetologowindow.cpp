/*
 * Builds the Picture to Logo dialog and runs its conversions. convert_picture does one request: it
 * prepares the fitted picture for display, matches glyphs for the area's columns and rows, and
 * lays them into a copy of the field. The window reads its controls into a request, saves them as
 * the kept choices, and starts convert_picture on job_ with copies of all it needs; display then
 * shows the answer and enables Place only for a good one. restoring_ keeps settingsChanged quiet
 * while many controls are set in a row, and place converts here when the worker has not finished.
 */
#include "ui/picturetologowindow.h"

#include "render/glyphtiles.h"
#include "render/logoimage.h"
#include "render/picturereader.h"
#include "ui/busycursor.h"
#include "ui/cellpictureview.h"
#include "ui/controls.h"
#include "ui/conversionsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

namespace glintmark::ui {

namespace {

// A slider of -100 to 100 that shows its value beside it and goes back to
// its default on a double-click.
class SettingSlider : public QSlider {
public:
    // The caller gives the default; a page step of 10 makes twenty steps across the range.
    SettingSlider(const QString &name, int fallback, QWidget *parent)
        : QSlider(Qt::Horizontal, parent), fallback_(fallback)
    {
        setObjectName(name);
        setRange(-100, 100);
        setValue(fallback);
        setPageStep(10);
        setToolTip(QSlider::tr("Double-click for the default"));
    }

protected:
    // The event is accepted so it goes no further once the default is back.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        setValue(fallback_);
        event->accept();
    }

private:
    int fallback_;
};

// The slider and its value, side by side.
QWidget *withValue(QSlider *slider, QWidget *parent)
{
    // The label is sized for "-100", the widest value, so the slider does not shift as the number
    // changes. It follows the slider through valueChanged, and its name is the slider's name with
    // "_value" added.
    auto *value = new QLabel(parent);
    value->setObjectName(slider->objectName() + QStringLiteral("_value"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-100")) + 4);
    value->setNum(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    auto *box = new QWidget(parent);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(slider, 1);
    line->addWidget(value);
    return box;
}

// A value not in the box leaves its current choice as it is.
void selectData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// The whole field's picture with what is matched in the area's cells; the
// cells outside the area are dimmed, since the picture does not reach them.
QImage matchedPicture(const RgbImage &matched, Selection area)
{
    // The image is the whole field's size. The dark fill stays on cells the area does not cover,
    // and on everything when matched is empty.
    QImage picture(kLogoPixelWidth, kLogoPixelHeight, QImage::Format_RGB32);
    picture.fill(QColor(24, 24, 24));
    if (matched.width > 0) {
        QPainter painter(&picture);
        // The picture starts at the area's top-left cell in pixels: area.left 2 puts it at x = 2 *
        // kTileSide.
        painter.drawImage(QPoint(area.left * kTileSide, area.top * kTileSide), render::image_of(matched));
    }
    return picture;
}

} // namespace

PictureConversion convert_picture(const RgbImage &source, const PictureRequest &request, const FieldCells &field,
                                  Selection area, StampBlanks blanks)
{
    // The result starts as the unchanged field, so a failed match returns ok false with the field
    // as it was.
    PictureConversion conversion;
    conversion.cells = field;
    const int columns = area.width();
    const int rows = area.height();
    // Prepared at the area's pixel size, before the match and whatever it gives, so the window can
    // show it even on a failure.
    conversion.matched = prepare_picture(source, request.settings, columns * kTileSide, rows * kTileSide);
    const auto match = render::picture_to_codes(source, request.settings, request.options, columns, rows);
    if (!match)
        return conversion;
    conversion.ok = true;
    conversion.cells = lay_glyphs(field, match->codes, area, blanks);
    return conversion;
}

PictureToLogoWindow::PictureToLogoWindow(RgbImage source, const FieldCells &field, std::optional<Selection> selected,
                                         Cursor corner, double zoom, QWidget *parent)
    : QDialog(parent), source_(std::make_shared<const RgbImage>(std::move(source))), field_(field),
      selected_(selected), corner_(corner), zoom_(zoom),
      job_([this](PictureConversion conversion) { display(conversion); }, this)
{
    setObjectName(QStringLiteral("picture_to_logo_window"));
    setWindowTitle(tr("Picture to Logo"));
    setSizeGripEnabled(true);
    // The preview has the unchanged field before the first answer arrives.
    shown_.cells = field_;
    buildControls();
    // Runs with restoring_ set, so the controls take the kept values without starting conversions.
    restoreChoices();

    // A saved size wins; otherwise the layout's size hint.
    if (const std::optional<QSize> size = settings::pictureWindowSize())
        resize(*size);
    else
        resize(sizeHint());
    // Centred after the resize, since the centring uses the final size.
    placeOverParent(parent);
    // The one first conversion, started after everything is set up.
    settingsChanged();
}

PictureToLogoWindow::~PictureToLogoWindow() = default;

void PictureToLogoWindow::buildControls()
{
    fit_ = new QComboBox(this);
    fit_->setObjectName(QStringLiteral("picture_fit"));
    fit_->addItem(tr("Keep proportions"), static_cast<int>(Fit::Keep));
    // The Stretch item names the block when one is selected, and the cells otherwise.
    fit_->addItem(selected_ ? tr("Stretch to the block") : tr("Stretch to the cells"), static_cast<int>(Fit::Stretch));
    fit_->addItem(tr("Fill the width"), static_cast<int>(Fit::FillWidth));
    // Each slider's double-click default is a default PictureSettings' value.
    crop_ = new SettingSlider(QStringLiteral("picture_crop"), PictureSettings{}.crop, this);
    crop_->setToolTip(tr("Where the picture is cut when it fills the width: -100 keeps the top, 100 the bottom. "
                         "Double-click for the middle"));

    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("picture_colours"));
    colours_->addItem(tr("As they are"), static_cast<int>(ColourFamily::Keep));
    colours_->addItem(tr("Green"), static_cast<int>(ColourFamily::Green));
    colours_->addItem(tr("Grey"), static_cast<int>(ColourFamily::Grey));
    colours_->addItem(tr("Gold"), static_cast<int>(ColourFamily::Gold));
    colours_->addItem(tr("Brown"), static_cast<int>(ColourFamily::Brown));

    match_ = new QComboBox(this);
    match_->setObjectName(QStringLiteral("picture_match"));
    match_->addItem(tr("Colour"), static_cast<int>(MatchMode::Colour));
    match_->addItem(tr("Shape"), static_cast<int>(MatchMode::Shape));
    match_->setToolTip(tr("Colour: the closest colours. Shape: keeps outlines such as letters"));

    brightness_ = new SettingSlider(QStringLiteral("picture_brightness"), PictureSettings{}.brightness, this);
    contrast_ = new SettingSlider(QStringLiteral("picture_contrast"), PictureSettings{}.contrast, this);

    invert_ = new QCheckBox(tr("&Invert"), this);
    invert_->setObjectName(QStringLiteral("picture_invert"));

    glyphs_ = new QComboBox(this);
    glyphs_->setObjectName(QStringLiteral("picture_glyphs"));
    glyphs_->addItem(tr("All glyphs"), static_cast<int>(GlyphChoice::All));
    glyphs_->addItem(tr("Letters only"), static_cast<int>(GlyphChoice::Letters));
    glyphs_->addItem(tr("Specials only"), static_cast<int>(GlyphChoice::Specials));

    position_ = new QCheckBox(tr("Find the best &position"), this);
    position_->setObjectName(QStringLiteral("picture_position"));
    position_->setToolTip(tr("Tries the picture moved by 0 to 13 pixels right and down"));

    reset_ = new QPushButton(tr("&Reset"), this);
    reset_->setObjectName(QStringLiteral("picture_reset"));
    reset_->setToolTip(tr("Puts the default settings back"));
    reset_->setAutoDefault(false);

    // Where it goes.
    atCorner_ = new QRadioButton(
        tr("Top left corner at column %1, row %2").arg(corner_.column + 1).arg(corner_.row + 1), this);
    // The label shows columns and rows counting from 1, while corner_ counts from 0.
    atCorner_->setObjectName(QStringLiteral("picture_at_corner"));
    centre_ = new QRadioButton(tr("C&entre in the field"), this);
    centre_->setObjectName(QStringLiteral("picture_centre"));
    // One group, so checking one button unchecks the other. Only centre_'s toggled is connected
    // below, and it fires on either change.
    auto *places = new QButtonGroup(this);
    places->addButton(atCorner_);
    places->addButton(centre_);
    atCorner_->setChecked(true);
    auto *placeLine = new QHBoxLayout;
    // With a selected block both buttons are hidden, but they stay in the layout and keep their
    // checked state, which area() still reads.
    if (selected_) {
        auto *into = new QLabel(tr("Into the selected block: columns %1 to %2, rows %3 to %4")
                                    .arg(selected_->left + 1)
                                    .arg(selected_->right + 1)
                                    .arg(selected_->top + 1)
                                    .arg(selected_->bottom + 1),
                                this);
        into->setObjectName(QStringLiteral("picture_into_block"));
        placeLine->addWidget(into);
        atCorner_->hide();
        centre_->hide();
    }
    placeLine->addWidget(atCorner_);
    placeLine->addWidget(centre_);
    placeLine->addStretch();
    keepLogo_ = new QCheckBox(tr("&Keep the logo under blank cells"), this);
    keepLogo_->setObjectName(QStringLiteral("picture_keep_logo"));
    // Starts from default_picture_blanks for this field; this box is not among the kept choices
    // restored later.
    keepLogo_->setChecked(default_picture_blanks(field_) == StampBlanks::Skip);
    placeLine->addWidget(keepLogo_);

    auto *left = new QFormLayout;
    left->addRow(tr("&Fit:"), fit_);
    left->addRow(tr("C&rop:"), withValue(crop_, this));
    left->addRow(tr("&Colours:"), colours_);
    coloursNote_ = new QLabel(this);
    coloursNote_->setObjectName(QStringLiteral("picture_colours_note"));
    coloursNote_->setWordWrap(true);
    // Runs once now and again on each colour change. The Latin-1 note is passed with its length,
    // since a string_view need not end in a zero.
    const auto noteColours = [this] {
        const std::string_view note =
            family_glyphs_note(static_cast<ColourFamily>(colours_->currentData().toInt()));
        coloursNote_->setText(QString::fromLatin1(note.data(), static_cast<qsizetype>(note.size())));
    };
    noteColours();
    connect(colours_, &QComboBox::currentIndexChanged, this, noteColours);
    left->addRow(QString(), coloursNote_);
    left->addRow(tr("&Match:"), match_);
    auto *right = new QFormLayout;
    right->addRow(tr("&Brightness:"), withValue(brightness_, this));
    right->addRow(tr("C&ontrast:"), withValue(contrast_, this));
    right->addRow(QString(), invert_);
    right->addRow(tr("&Glyphs:"), glyphs_);
    auto *last = new QVBoxLayout;
    last->addWidget(position_);
    last->addStretch();
    last->addWidget(reset_, 0, Qt::AlignRight);
    auto *settingsLine = new QHBoxLayout;
    settingsLine->addLayout(left, 1);
    settingsLine->addSpacing(12);
    settingsLine->addLayout(right, 1);
    settingsLine->addSpacing(12);
    settingsLine->addLayout(last);

    matchedView_ = new CellPictureView(this);
    matchedView_->setObjectName(QStringLiteral("picture_matched"));
    matchedView_->setToolTip(tr("%1 x %2 pixels").arg(source_->width).arg(source_->height));
    preview_ = new CellPictureView(this);
    preview_->setObjectName(QStringLiteral("picture_preview"));
    // Both views open at the composer's zoom factor.
    for (CellPictureView *view : {matchedView_, preview_}) {
        view->setPreferredZoom(zoom_);
        // The pointer over a cell of one picture marks it in both.
        connect(view, &CellPictureView::hovered, this, [this](int k) {
            matchedView_->setMarkedCell(k);
            preview_->setMarkedCell(k);
        });
    }
    auto *matchedCaption = new QLabel(tr("What is matched:"), this);
    auto *previewCaption = new QLabel(tr("The glyphs it gives, in the logo:"), this);

    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("picture_state"));
    state_->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    placeButton_ = buttons->addButton(tr("Place"), QDialogButtonBox::AcceptRole);
    placeButton_->setObjectName(QStringLiteral("picture_place"));
    placeButton_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("picture_cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PictureToLogoWindow::place);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(settingsLine);
    layout->addLayout(placeLine);
    layout->addWidget(matchedCaption);
    layout->addWidget(matchedView_, 1);
    layout->addWidget(previewCaption);
    layout->addWidget(preview_, 1);
    layout->addWidget(state_);
    layout->addWidget(buttons);

    // Every control that changes the result starts a new conversion. atCorner_ is left out because
    // the group toggles centre_ whenever the place changes.
    for (QComboBox *box : {fit_, colours_, match_, glyphs_})
        connect(box, &QComboBox::currentIndexChanged, this, &PictureToLogoWindow::settingsChanged);
    for (QSlider *slider : {crop_, brightness_, contrast_})
        connect(slider, &QSlider::valueChanged, this, &PictureToLogoWindow::settingsChanged);
    for (QAbstractButton *box : std::initializer_list<QAbstractButton *>{invert_, position_, centre_, keepLogo_})
        connect(box, &QAbstractButton::toggled, this, &PictureToLogoWindow::settingsChanged);
    connect(reset_, &QPushButton::clicked, this, &PictureToLogoWindow::resetSettings);
}

// Without restoring_, each setValue and setChecked below would save and convert with half the
// values restored.
void PictureToLogoWindow::restoreChoices()
{
    const settings::PictureChoices kept = settings::pictureChoices();
    restoring_ = true;
    selectData(fit_, static_cast<int>(kept.settings.fit));
    crop_->setValue(kept.settings.crop);
    selectData(colours_, static_cast<int>(kept.settings.colours));
    selectData(match_, static_cast<int>(kept.options.mode));
    brightness_->setValue(kept.settings.brightness);
    contrast_->setValue(kept.settings.contrast);
    invert_->setChecked(kept.settings.invert);
    selectData(glyphs_, static_cast<int>(kept.options.glyphs));
    position_->setChecked(kept.options.findPosition);
    (kept.at == PlaceAt::Centre ? centre_ : atCorner_)->setChecked(true);
    restoring_ = false;
}

// The default choices are saved with the current place kept, then read back into the controls.
// restoring_ silences those changes, so settingsChanged runs just once at the end.
void PictureToLogoWindow::resetSettings()
{
    settings::PictureChoices defaults;
    defaults.at = centre_->isChecked() ? PlaceAt::Centre : PlaceAt::Corner;
    settings::setPictureChoices(defaults);
    restoreChoices();
    settingsChanged();
}

PictureRequest PictureToLogoWindow::request() const
{
    PictureRequest request;
    // The combo boxes hold their enum values as item data, cast back here.
    request.settings.fit = static_cast<Fit>(fit_->currentData().toInt());
    request.settings.crop = crop_->value();
    request.settings.colours = static_cast<ColourFamily>(colours_->currentData().toInt());
    request.settings.brightness = brightness_->value();
    request.settings.contrast = contrast_->value();
    request.settings.invert = invert_->isChecked();
    request.options.glyphs = static_cast<GlyphChoice>(glyphs_->currentData().toInt());
    request.options.findPosition = position_->isChecked();
    request.options.mode = static_cast<MatchMode>(match_->currentData().toInt());
    return request;
}

Selection PictureToLogoWindow::area() const
{
    // Corner or centre follows the radio button; selected_ and corner_ stay fixed for the window's
    // life.
    return picture_area(selected_, corner_, centre_->isChecked() ? PlaceAt::Centre : PlaceAt::Corner);
}

StampBlanks PictureToLogoWindow::blanks() const
{
    return keepLogo_->isChecked() ? StampBlanks::Skip : StampBlanks::Write;
}

bool PictureToLogoWindow::isConverting() const
{
    return job_.isBusy();
}

const FieldCells &PictureToLogoWindow::previewCells() const
{
    return shown_.cells;
}

void PictureToLogoWindow::showRefusal(const QString &why)
{
    QPalette red = state_->palette();
    red.setColor(QPalette::WindowText, colour::red);
    state_->setPalette(red);
    state_->setText(why);
}

void PictureToLogoWindow::settingsChanged()
{
    // Each change saves the choices at once, so they are kept even when the window is cancelled.
    if (restoring_)
        return;
    const PictureRequest asked = request();
    settings::PictureChoices choices{asked.settings, asked.options,
                                     centre_->isChecked() ? PlaceAt::Centre : PlaceAt::Corner};
    settings::setPictureChoices(choices);
    // Crop matters only for Fill the width and is disabled otherwise.
    crop_->setEnabled(asked.settings.fit == Fit::FillWidth);
    const Selection where = area();
    matchedView_->setArea(where);
    preview_->setArea(where);
    // Clears the red a refusal may have left.
    state_->setPalette(QPalette());
    state_->setText(tr("Converting..."));
    // The worker gets the shared source and copies of the request, field, area and blanks, so it
    // never reads the controls.
    job_.start([source = source_, asked, field = field_, where, blanks = blanks()] {
        return convert_picture(*source, asked, field, where, blanks);
    });
}

void PictureToLogoWindow::display(const PictureConversion &conversion)
{
    // Set first: shown_ is what Place hands on and what previewCells returns.
    shown_ = conversion;
    // Uses area() as the controls now are, matching the newest request whose answer is the one
    // shown.
    matchedView_->setPicture(matchedPicture(conversion.matched, area()));
    preview_->setPicture(render::logo_image(codes_of(conversion.cells)));
    placeButton_->setEnabled(conversion.ok);
    if (conversion.ok) {
        state_->setPalette(QPalette());
        state_->clear();
    } else {
        showRefusal(tr("This picture gives no glyphs for these cells; nothing would be placed."));
    }
}

void PictureToLogoWindow::place()
{
    // The field as the settings now say, even when the worker has not
    // caught up yet.
    if (job_.isBusy()) {
        // job_ is settled first. The conversion then runs here under the busy pointer, from the
        // controls as they now stand, and display updates shown_.
        job_.settle();
        const BusyCursor busy;
        display(convert_picture(*source_, request(), field_, area(), blanks()));
    }
    if (!shown_.ok)
        return; // the reason is on show; the window stays open
    emit placeRequested(shown_.cells);
    accept();
}

void PictureToLogoWindow::done(int result)
{
    // Runs on accept and reject alike: the size is saved for the next window and any conversion is
    // cancelled before the dialog closes.
    settings::setPictureWindowSize(size());
    job_.cancel();
    QDialog::done(result);
}

// Centres on the parent's top window, then clamps into the screen's free area; the max is applied
// last, so a window larger than the screen shows its top-left corner. Example: room 0..1919 wide,
// width 800 at left 1500 gives min(1500, 1119) = 1119.
void PictureToLogoWindow::placeOverParent(QWidget *parent)
{
    if (!parent)
        return;
    const QWidget *frame = parent->window();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(frame->frameGeometry().center());
    if (const QScreen *screen = frame->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - placed.width())));
        placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height())));
    }
    move(placed.topLeft());
}

} // namespace glintmark::ui
