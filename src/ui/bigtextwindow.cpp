/*
 * Turns a line of text into field cells, either from the predefined character library or by
 * drawing it in a font, and emits placeRequested with the cells when the user places them. Every
 * control change goes to relayout, which saves the choices to settings. For predefined characters
 * it lays out the text at once; for a font it starts fontJob_, whose result returns through
 * fontConverted. The last conversion is kept in fontDone_, so a change of position alone reuses it
 * instead of drawing again. display stores each result, updates the preview, the usage line and
 * the red problem line, and enables Place only for a result marked ok. Choices are restored before
 * any signal is connected, and the constructor ends with fontChanged for the first layout.
 */
#include "ui/bigtextwindow.h"

#include "core/block.h"
#include "render/fontfamilies.h"
#include "render/textpicture.h"
#include "ui/controls.h"
#include "ui/conversionsettings.h"
#include "render/picturecache.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace glintmark::ui {

namespace {

// Each preview cell is a square of this many pixels: a glyph picture is at
// most 14 pixels high, and a pixel more keeps neighbours apart.
constexpr int kPreviewCell = 16;

// The families the font list offers, read once, when Big Text first opens:
// nothing about fonts is loaded before then.
const QStringList &font_families()
{
    // Loaded on the first call and kept for the life of the process; later windows reuse the same
    // list.
    static const QStringList families = render::font_family_names();
    return families;
}

} // namespace

// Starts from a blank field until the first layout arrives through setCells.
FieldPreview::FieldPreview(QWidget *parent) : QWidget(parent), cells_(blank_field())
{
    setObjectName(QStringLiteral("big_text_preview"));
    // The extra pixel in sizeHint leaves room for the last column's right border and the last
    // row's bottom border. A 40 by 4 field gives 641 by 65 pixels.
    setFixedSize(sizeHint());
}

QSize FieldPreview::sizeHint() const
{
    return {kFieldColumns * kPreviewCell + 1, kFieldRows * kPreviewCell + 1};
}

void FieldPreview::setCells(const FieldCells &cells)
{
    // An identical field is not repainted.
    if (cells == cells_)
        return;
    cells_ = cells;
    update();
}

// Each cell is a 16-pixel square at column*16, row*16, painted on black. A 0-width pen is cosmetic
// and outlines a rect one pixel past its width, so neighbouring squares share border lines.
void FieldPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pixel art stays crisp: no smoothing, never stretched.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect(), colour::black);
    for (int k = 0; k < kFieldCells; ++k) {
        const QRect place(column_of(k) * kPreviewCell, row_of(k) * kPreviewCell, kPreviewCell, kPreviewCell);
        const CellLook &look = cells_[k].look;
        // A cell without a picture gets only its border drawn. The clip keeps a picture wider than
        // 16 pixels from spilling into the next cell.
        const QImage picture = render::PictureCache::image(look.picture);
        if (!picture.isNull()) {
            painter.save();
            painter.setClipRect(place);
            painter.drawImage(place.topLeft(), picture);
            painter.restore();
        }
        // Cells whose look asks for a border get a grey outline; the others get a dark grey one
        // that only separates them.
        painter.setPen(QPen(look.border ? colour::grey : QColor(40, 40, 40), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(place);
    }
}

// cells_ is the field as it stands, which every layout builds on; cursorColumn_ counts from 0.
// fontJob_ delivers each finished conversion to fontConverted, with this window as its parent.
BigTextWindow::BigTextWindow(std::vector<Predef> library, const FieldCells &cells, int cursorColumn,
                             QWidget *parent)
    : QDialog(parent), library_(std::move(library)), cells_(cells), cursorColumn_(cursorColumn),
      fontJob_([this](FontConversion conversion) { fontConverted(conversion); }, this)
{
    setObjectName(QStringLiteral("big_text_window"));
    setWindowTitle(tr("Big Text"));

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("big_text"));
    text_->setToolTip(tr("Each character becomes the predefined character of that name"));

    gap_ = new QSpinBox(this);
    gap_->setObjectName(QStringLiteral("big_text_gap"));
    gap_->setRange(0, 3);
    gap_->setValue(BigTextOptions{}.gap);

    space_ = new QSpinBox(this);
    space_->setObjectName(QStringLiteral("big_text_space"));
    space_->setRange(1, 10);
    space_->setValue(BigTextOptions{}.space);

    left_ = new QRadioButton(tr("&Left edge"), this);
    left_->setObjectName(QStringLiteral("big_text_left"));
    // The label counts columns from 1, while cursorColumn_ counts from 0.
    fromCursor_ = new QRadioButton(tr("From the cursor's column (%1)").arg(cursorColumn + 1), this);
    fromCursor_->setObjectName(QStringLiteral("big_text_from_cursor"));
    fromCursor_->setChecked(true);
    centred_ = new QRadioButton(tr("Centred in the row"), this);
    centred_->setObjectName(QStringLiteral("big_text_centred"));
    auto *columns = new QButtonGroup(this);
    for (QRadioButton *button : {left_, fromCursor_, centred_})
        columns->addButton(button);
    auto *alignment = new QHBoxLayout;
    alignment->addWidget(left_);
    alignment->addWidget(fromCursor_);
    alignment->addWidget(centred_);
    alignment->addStretch();

    row_ = new QSpinBox(this);
    row_->setObjectName(QStringLiteral("big_text_row"));
    // The spin box counts from 1; options() and keepChoices subtract 1.
    row_->setRange(1, kFieldRows);
    row_->setToolTip(tr("The row the top of the text goes in, for text of fewer rows than the field"));

    // The source: the predefined characters (as always) or a font.
    predefinedSource_ = new QRadioButton(tr("&Predefined characters"), this);
    predefinedSource_->setObjectName(QStringLiteral("big_text_predefined"));

    fontSource_ = new QRadioButton(tr("F&ont:"), this);
    fontSource_->setObjectName(QStringLiteral("big_text_font_source"));
    // A group of their own, apart from the alignment's two buttons.
    auto *sources = new QButtonGroup(this);
    sources->addButton(predefinedSource_);
    sources->addButton(fontSource_);
    predefinedSource_->setChecked(true);
    font_ = new QComboBox(this);
    font_->setObjectName(QStringLiteral("big_text_font"));
    font_->addItems(font_families());
    // Until a family is chosen: the desktop's own, as Qt lists it.
    const int desktop = font_->findText(render::without_foundry(font().family()), Qt::MatchFixedString);
    if (desktop >= 0)
        font_->setCurrentIndex(desktop);
    bold_ = new QCheckBox(tr("B&old"), this);
    bold_->setObjectName(QStringLiteral("big_text_bold"));
    italic_ = new QCheckBox(tr("&Italic"), this);
    italic_->setObjectName(QStringLiteral("big_text_italic"));
    rows_ = new QSpinBox(this);
    rows_->setObjectName(QStringLiteral("big_text_rows"));
    rows_->setRange(render::kTextRowsMin, render::kTextRowsMax);
    rows_->setValue(render::kTextRowsMax);
    rows_->setSuffix(tr(" rows"));
    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("big_text_colours"));
    colours_->addItem(tr("Green"), static_cast<int>(ColourFamily::Green));
    colours_->addItem(tr("Grey"), static_cast<int>(ColourFamily::Grey));
    colours_->addItem(tr("Gold"), static_cast<int>(ColourFamily::Gold));
    colours_->addItem(tr("Brown"), static_cast<int>(ColourFamily::Brown));
    auto *fontLine = new QHBoxLayout;
    fontLine->addWidget(fontSource_);
    fontLine->addWidget(font_, 1);
    fontLine->addWidget(bold_);
    fontLine->addWidget(italic_);
    auto *fontLook = new QHBoxLayout;
    fontLook->addWidget(rows_);
    fontLook->addWidget(colours_);
    fontLook->addStretch();

    auto *form = new QFormLayout;
    form->addRow(tr("&Text:"), text_);
    form->addRow(tr("Source:"), predefinedSource_);
    form->addRow(QString(), fontLine);
    form->addRow(tr("Font height and colour:"), fontLook);
    form->addRow(tr("&Gap between characters (columns):"), gap_);
    form->addRow(tr("&Width of a space (columns):"), space_);
    form->addRow(tr("Alignment:"), alignment);
    form->addRow(tr("Top &row:"), row_);

    preview_ = new FieldPreview(this);

    usage_ = new QLabel(this);
    usage_->setObjectName(QStringLiteral("big_text_usage"));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("big_text_problem"));
    problem_->setWordWrap(true);
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, colour::red);
    problem_->setPalette(red);

    advice_ = new QLabel(this);
    advice_->setObjectName(QStringLiteral("big_text_advice"));
    advice_->setWordWrap(true);
    usePredefined_ = new QPushButton(tr("Use the Pre&defined Characters"), this);
    usePredefined_->setObjectName(QStringLiteral("big_text_use_predefined"));
    // Without auto-default these buttons would take Return from Place, which is the default
    // button.
    usePredefined_->setAutoDefault(false);
    // Clicking the radio button unchecks fontSource_, whose toggled signal runs fontChanged.
    connect(usePredefined_, &QPushButton::clicked, predefinedSource_, &QRadioButton::click);
    plainLetters_ = new QPushButton(tr("Place as Plain &Letters"), this);
    plainLetters_->setObjectName(QStringLiteral("big_text_plain_letters"));
    plainLetters_->setAutoDefault(false);
    connect(plainLetters_, &QPushButton::clicked, this, &BigTextWindow::placePlainLetters);
    auto *adviceLine = new QHBoxLayout;
    adviceLine->addWidget(usePredefined_);
    adviceLine->addWidget(plainLetters_);
    adviceLine->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    placeButton_ = buttons->addButton(tr("Place"), QDialogButtonBox::AcceptRole);
    placeButton_->setObjectName(QStringLiteral("big_text_place"));
    placeButton_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("big_text_close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &BigTextWindow::place);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview_);
    layout->addWidget(usage_);
    layout->addWidget(problem_);
    layout->addWidget(advice_);
    layout->addLayout(adviceLine);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog follow its layout, so it shrinks and grows as the advice line
    // is hidden and shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs before any signal is connected; restoring_ also stops relayout for the span, should it
    // be reached.
    restoreChoices();
    connect(text_, &QLineEdit::textChanged, this, &BigTextWindow::relayout);
    connect(gap_, &QSpinBox::valueChanged, this, &BigTextWindow::relayout);
    connect(space_, &QSpinBox::valueChanged, this, &BigTextWindow::relayout);
    connect(row_, &QSpinBox::valueChanged, this, &BigTextWindow::relayout);
    connect(centred_, &QRadioButton::toggled, this, &BigTextWindow::relayout);
    connect(left_, &QRadioButton::toggled, this, &BigTextWindow::relayout);
    connect(fontSource_, &QRadioButton::toggled, this, &BigTextWindow::fontChanged);
    connect(font_, &QComboBox::currentIndexChanged, this, &BigTextWindow::fontChanged);
    connect(bold_, &QCheckBox::toggled, this, &BigTextWindow::relayout);
    connect(italic_, &QCheckBox::toggled, this, &BigTextWindow::relayout);
    connect(rows_, &QSpinBox::valueChanged, this, &BigTextWindow::relayout);
    connect(colours_, &QComboBox::currentIndexChanged, this, &BigTextWindow::relayout);
    // Sets which controls are enabled for the restored source and makes the first layout.
    fontChanged();
}

void BigTextWindow::restoreChoices()
{
    const settings::BigTextChoices kept = settings::bigTextChoices();
    restoring_ = true;
    text_->setText(kept.text);
    text_->selectAll();
    (kept.font ? fontSource_ : predefinedSource_)->setChecked(true);
    // A family kept by an earlier list may carry Qt's foundry.
    const int family = font_->findText(render::without_foundry(kept.family), Qt::MatchFixedString);
    if (family >= 0)
        font_->setCurrentIndex(family);
    bold_->setChecked(kept.bold);
    italic_->setChecked(kept.italic);
    rows_->setValue(kept.fontRows);
    const int colour = colours_->findData(static_cast<int>(kept.colours));
    if (colour >= 0)
        colours_->setCurrentIndex(colour);
    gap_->setValue(kept.gap);
    space_->setValue(kept.space);
    switch (kept.column) {
    case settings::BigTextColumn::Left: left_->setChecked(true); break;
    case settings::BigTextColumn::Cursor: fromCursor_->setChecked(true); break;
    case settings::BigTextColumn::Centre: centred_->setChecked(true); break;
    }
    // Settings keep the row counting from 0; the spin box counts from 1.
    row_->setValue(kept.row + 1);
    restoring_ = false;
}

// Called on every relayout, so the settings always hold what the window last showed. With neither
// Left nor Centred checked, the column is saved as Cursor.
void BigTextWindow::keepChoices() const
{
    settings::BigTextChoices kept;
    kept.text = text_->text();
    kept.font = fontSource_->isChecked();
    kept.family = font_->currentText();
    kept.bold = bold_->isChecked();
    kept.italic = italic_->isChecked();
    kept.fontRows = rows_->value();
    kept.colours = static_cast<ColourFamily>(colours_->currentData().toInt());
    kept.gap = gap_->value();
    kept.space = space_->value();
    kept.column = left_->isChecked()     ? settings::BigTextColumn::Left
                  : centred_->isChecked() ? settings::BigTextColumn::Centre
                                          : settings::BigTextColumn::Cursor;
    kept.row = row_->value() - 1;
    settings::setBigTextChoices(kept);
}

BigTextOptions BigTextWindow::options() const
{
    BigTextOptions options;
    options.gap = gap_->value();
    options.space = space_->value();
    options.centre = centred_->isChecked();
    // Left starts at column 0. Both Cursor and Centred carry the cursor's column, and Centred also
    // sets centre.
    options.start_column = left_->isChecked() ? 0 : cursorColumn_;
    options.start_row = row_->value() - 1;
    return options;
}

BigTextWindow::FontRequest BigTextWindow::fontRequest() const
{
    // The list's name without a foundry; drawn in the foundry Qt draws it in.
    const render::FontFamilyChoice family = render::resolve_font_family(font_->currentText());
    return {text_->text(),
            render::TextFont{family.family.isEmpty() ? font_->currentText() : family.family, bold_->isChecked(),
                             italic_->isChecked()},
            rows_->value(), static_cast<ColourFamily>(colours_->currentData().toInt())};
}

void BigTextWindow::relayout()
{
    if (restoring_)
        return;
    keepChoices();
    showAdvice();
    // Any font job is cancelled first, so a late result cannot overwrite this layout. The text
    // goes in as UTF-8 bytes.
    if (!fontSource_->isChecked()) {
        fontJob_.cancel();
        const QByteArray text = text_->text().toUtf8();
        display(lay_out_big_text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                 library_, cells_, options()));
        return;
    }
    const FontRequest request = fontRequest();
    // A request holds only the text, the font, the rows and the colours. A change of gap,
    // alignment or top row therefore reuses the finished drawing and is only laid out again.
    if (fontDone_ && fontDone_->request == request) {
        // Only the place changed: no need to draw the text again.
        fontJob_.cancel();
        fontConverted(*fontDone_);
        return;
    }
    usage_->setText(tr("Drawing the text..."));
    // Return before the worker is done places the text as it now reads.
    placeButton_->setEnabled(!request.text.isEmpty());
    // The request is captured by value, so the worker never reads the window's controls.
    fontJob_.start([request] {
        return FontConversion{request, render::text_to_codes(request.text, request.font, request.rows,
                                                             request.colours)};
    });
}

void BigTextWindow::fontConverted(const FontConversion &conversion)
{
    // The conversion is kept before laying out, so later layout-only changes can reuse it through
    // fontDone_.
    fontDone_ = conversion;
    display(lay_out_glyph_block(conversion.block.codes, conversion.block.columns, conversion.block.rows, cells_,
                                options()));
}

void BigTextWindow::display(const BigTextResult &result)
{
    result_ = result;
    preview_->setCells(result_.cells);
    usage_->setText(QString::fromStdString(big_text_status(result_)));
    // An empty line is no problem yet, only nothing to place.
    const bool nothing = text_->text().isEmpty();
    // The problem line stays empty while the text is empty, even if the result carries an error.
    problem_->setText(nothing ? QString() : QString::fromStdString(result_.error));
    placeButton_->setEnabled(result_.ok);
}

void BigTextWindow::fontChanged()
{
    // The gap and the space belong to the predefined characters, the rest
    // to the font.
    const bool font = fontSource_->isChecked();
    // Only the font's own controls are enabled while the font source is checked; the gap and space
    // boxes are enabled only without it.
    for (QWidget *w : std::initializer_list<QWidget *>{font_, bold_, italic_, rows_, colours_})
        w->setEnabled(font);
    for (QWidget *w : std::initializer_list<QWidget *>{gap_, space_})
        w->setEnabled(!font);
    relayout();
}

void BigTextWindow::showAdvice()
{
    // Advice appears only for the font source, from the chosen row count. The two advice buttons
    // show and hide with it, offering the way back to predefined characters or plain letters.
    const QString advice = fontSource_->isChecked() ? render::text_rows_advice(rows_->value()) : QString();
    advice_->setText(advice);
    advice_->setVisible(!advice.isEmpty());
    usePredefined_->setVisible(!advice.isEmpty());
    plainLetters_->setVisible(!advice.isEmpty());
}

void BigTextWindow::placePlainLetters()
{
    // The text as typing would place it: a row of letter glyphs.
    const QByteArray text = text_->text().toUtf8();
    // block_from_text gives the letter glyphs as cells of a width by height block, whose codes are
    // laid out like a drawn font block.
    const Block letters = block_from_text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    std::vector<Code> codes;
    for (const Cell &cell : letters.cells)
        codes.push_back(cell.code);
    const BigTextResult laid = lay_out_glyph_block(codes, letters.width, letters.height, cells_, options());
    // Empty text or a layout that fails is shown in the window, which stays open with the reason
    // in view.
    if (text.isEmpty() || !laid.ok) {
        display(laid);
        return;
    }
    // Cancelling before the emit keeps a finished worker from redrawing a window that is closing.
    fontJob_.cancel();
    emit placeRequested(laid.cells);
    accept();
}

void BigTextWindow::place()
{
    // Return straight after a key: the text as it now reads, not as the
    // worker last had it.
    if (fontJob_.isBusy()) {
        fontJob_.settle();
        const FontRequest request = fontRequest();
        fontConverted({request, render::text_to_codes(request.text, request.font, request.rows, request.colours)});
    }
    // Return with text that cannot be placed keeps the window open, so the
    // reason in red stays in view.
    if (!result_.ok)
        return;
    emit placeRequested(result_.cells);
    accept();
}

} // namespace glintmark::ui
