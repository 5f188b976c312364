/*
 * Shows the four logo rows as the game's chat would, and writes that picture out as a PNG.
 * CrispPicture holds one image and sizes itself to it. Edits to the name box and the width box,
 * and setLogo, all run refresh, which rebuilds the preview from the stored codes, command and name
 * choice, repaints the picture and sets the red wrap message. The name and width edits also pass
 * the new value on through their signals. exportPng renders a copy of the preview taken at the
 * click, at the scale the dialog asks for, and remembers the written file's folder.
 */
#include "ui/consolepreviewwindow.h"

#include "render/logoimage.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/filetype.h"
#include "ui/pngexport.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace glintmark::ui {

CrispPicture::CrispPicture(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills every pixel itself, black first, so Qt need not clear the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CrispPicture::setImage(const QImage &image)
{
    image_ = image;
    // A fixed size equal to the image makes the scroll area scroll a wide console rather than
    // squeeze the picture; an empty image gives a zero size.
    setFixedSize(image_.size());
    update();
}

QSize CrispPicture::sizeHint() const { return image_.size(); }

void CrispPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Smoothing stays off so any scaling the painter does, such as on a high-density screen, keeps
    // hard cell edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), image_);
}

ConsolePreviewWindow::ConsolePreviewWindow(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("console_preview"));
    setWindowTitle(tr("Console Preview"));

    // The name box starts with the default player name, built from its data and size.
    nameEdit_ = new QLineEdit(QString::fromLatin1(kDefaultPlayerName.data(),
                                                  static_cast<int>(kDefaultPlayerName.size())),
                              this);
    nameEdit_->setObjectName(QStringLiteral("name"));
    nameEdit_->setMaxLength(kPlayerNameLimit); // what the console shows
    widthBox_ = new QSpinBox(this);
    widthBox_->setObjectName(QStringLiteral("width"));
    widthBox_->setRange(kConsoleWidthMin, kConsoleWidthMax);
    widthBox_->setValue(kConsoleWidthDefault);
    widthBox_->setSuffix(tr(" characters"));

    picture_ = new CrispPicture;
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("picture"));
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(scroll_, colour::black);
    // The Window role makes the black palette set just above show around a picture smaller than
    // the view.
    scroll_->setBackgroundRole(QPalette::Window);

    wrapMessage_ = new QLabel(this);
    wrapMessage_->setObjectName(QStringLiteral("wrapMessage"));
    QPalette red = wrapMessage_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    wrapMessage_->setPalette(red);

    exportButton_ = new QPushButton(tr("&Export PNG..."), this);
    exportButton_->setObjectName(QStringLiteral("exportPng"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Name:"), nameEdit_);
    form->addRow(tr("Console &width:"), widthBox_);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(wrapMessage_, 1);
    bottom->addWidget(exportButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scroll_, 1);
    layout->addLayout(bottom);

    // Refreshing before the signal means a listener that reads preview() or picture() in its
    // handler already sees the new name.
    connect(nameEdit_, &QLineEdit::textChanged, this, [this](const QString &text) {
        refresh();
        emit playerNameChanged(text);
    });
    connect(widthBox_, &QSpinBox::valueChanged, this, [this](int width) {
        refresh();
        emit consoleWidthChanged(width);
    });
    connect(exportButton_, &QPushButton::clicked, this, &ConsolePreviewWindow::exportPng);
    // Escape closes the window, as it does a dialog.
    auto *closeKey = new QShortcut(QKeySequence::Cancel, this);
    closeKey->setObjectName(QStringLiteral("close_key"));
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // One refresh at construction so the picture and the message exist before any edit, here for
    // the blank field and its default options.
    refresh();
    // Room for a 40-character console and the eight lines a wrapped logo takes.
    resize(40 * render::kCellPixels + 40, 8 * render::kCellPixels + 140);
}

QString ConsolePreviewWindow::playerName() const { return nameEdit_->text(); }

int ConsolePreviewWindow::consoleWidth() const { return widthBox_->value(); }

const QImage &ConsolePreviewWindow::picture() const { return picture_->image(); }

void ConsolePreviewWindow::setLogo(const FieldCodes &codes, Command command, NameChoice name)
{
    codes_ = codes;
    command_ = command;
    name_ = name;
    refresh();
}

void ConsolePreviewWindow::setPlayerName(const QString &name)
{
    // Setting only a different name stops an echo: a view sending back the name this window just
    // emitted causes no second textChanged.
    if (name != nameEdit_->text())
        nameEdit_->setText(name); // refreshes and tells through textChanged
}

// QSpinBox emits valueChanged only on a real change, so an echoed width needs no guard.
void ConsolePreviewWindow::setConsoleWidth(int width) { widthBox_->setValue(width); }

void ConsolePreviewWindow::refresh()
{
    // The player's name goes to console_preview as a UTF-8 std::string from toStdString.
    preview_ = console_preview(codes_, command_, name_, nameEdit_->text().toStdString(),
                               widthBox_->value());
    picture_->setImage(render::preview_image(preview_));
    wrapMessage_->setText(QString::fromStdString(preview_.message));
}

void ConsolePreviewWindow::exportPng()
{
    const QString folder = exportFolder_.isEmpty() ? QDir::currentPath() : exportFolder_;
    // The renderer handed to the dialog draws this copy at each scale tried, so the file matches
    // what was on screen when Export was clicked.
    const ConsolePreview shown = preview_;
    const QString player = nameEdit_->text();
    // The dialog's description leaves the name out when the option is WithoutName or the name box
    // is empty.
    const PngPicture picture{
        exportName_.isEmpty() ? kPngFile.defaultName() : exportName_,
        name_ == NameChoice::WithoutName || player.isEmpty()
            ? tr("Writes the chat preview, without a player's name.")
            : tr("Writes the chat preview, with the player's name \"%1\".").arg(player)};
    const auto path = ui::exportPng(dialogs_, folder, picture,
                                    [&shown](int scale) { return render::preview_image(shown, scale); });
    // Without a path nothing was written, so the remembered folder stays as it was.
    if (!path)
        return;
    exportFolder_ = QFileInfo(*path).absolutePath();
    emit exported(*path);
}

} // namespace glintmark::ui
