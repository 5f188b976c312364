// The main frame's way into Picture to Logo: File > Import Picture, a picture
// dropped on the frame, and a picture pasted from another program. Pictures
// are read on a worker; the window goes with its top left corner at the
// keyboard cursor, or at the cell a picture was dropped on, and places
// through the session as one undo step, "Picture". A logo script dropped on
// the frame opens instead.

#include "ui/mainframe.h"

#include "core/blockclip.h"
#include "render/picturereader.h"
#include "ui/filecontroller.h"
#include "ui/dialogs.h"
#include "ui/filedrop.h"
#include "ui/captionframe.h"
#include "ui/gridinput.h"
#include "ui/logofieldform.h"
#include "ui/pictureimport.h"
#include "ui/picturetologowindow.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace glintmark::ui {

// The picture of a paste or a drop: its encoded bytes where the other
// program offers them, so they meet the same checks and messages as a file;
// otherwise the picture Qt decoded, with the same size limits.
void MainFrame::readPictureData(const QMimeData *data, const QString &name, Cursor corner)
{
    for (const QString &format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/")) || format == QLatin1String(kBlockMimeType))
            continue;
        if (const QByteArray bytes = data->data(format); !bytes.isEmpty()) {
            pictureImport()->readBytes(bytes, name, corner);
            return;
        }
    }
    pictureImport()->readImage(qvariant_cast<QImage>(data->imageData()), corner);
}

PictureToLogoWindow *MainFrame::pictureWindow() const
{
    return pictureWindow_.data();
}

PictureImport *MainFrame::pictureImport()
{
    if (!pictureImport_) {
        pictureImport_ = new PictureImport(this);
        connect(pictureImport_, &PictureImport::pictureRead, this, &MainFrame::openPictureWindow);
        connect(pictureImport_, &PictureImport::pictureRefused, this, &MainFrame::pictureRefused);
    }
    return pictureImport_;
}

bool MainFrame::isReadingPicture() const
{
    return pictureImport_ && pictureImport_->isReading();
}

void MainFrame::importPicture()
{
    if (session_.state().layout != Layout::Compose)
        return;
    if (const std::optional<QString> path = dialogs_.askOpenPicture(files_->dialogFolder()))
        importPictureFile(*path);
}

void MainFrame::importPictureFile(const QString &path, std::optional<Cursor> corner)
{
    pictureImport()->readFile(path, corner.value_or(session_.composer().cursor()));
}

bool MainFrame::pastePicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Our own blocks carry a picture too; they paste as blocks.
    if (!data || !data->hasImage() || data->hasFormat(QString::fromLatin1(kBlockMimeType))
        || session_.state().layout != Layout::Compose)
        return false;
    readPictureData(data, QStringLiteral("The pasted picture"), session_.composer().cursor());
    return true;
}

void MainFrame::pictureRefused(const QString &why)
{
    // An open window keeps its picture and says why the new one is refused.
    if (pictureWindow_)
        pictureWindow_->showRefusal(why);
    else
        dialogs_.message(why);
}

void MainFrame::openPictureWindow(const RgbImage &picture, Cursor corner)
{
    if (session_.state().layout != Layout::Compose)
        return;
    // One picture at a time: a new one replaces the window's.
    if (pictureWindow_)
        pictureWindow_->close();
    apply(session_.endTyping());
    pictureWindow_ = new PictureToLogoWindow(picture, session_.logo().cells(), session_.composer().selection(), corner,
                                             zoom(), this);
    pictureWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(pictureWindow_, &PictureToLogoWindow::placeRequested, this,
            [this](const FieldCells &cells) {
                if (Composer *composer = session_.compose())
                    apply(composer->placePicture(cells));
            });
    connect(pictureWindow_, &QDialog::finished, this, [this] {
        activateWindow();
        logo_field_form->Frame3->setFocus(Qt::OtherFocusReason);
    });
    pictureWindow_->open();
}

std::optional<Cursor> MainFrame::fieldCellAt(QPoint point) const
{
    QWidget *field = fieldInput_->container();
    if (!field->isVisible())
        return std::nullopt;
    const int k = fieldInput_->cellAt(field->mapFrom(this, point));
    if (!is_field_cell(k))
        return std::nullopt;
    return Cursor{row_of(k), column_of(k)};
}

void MainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!droppedLogoScript(data).isEmpty()
        || (session_.state().layout == Layout::Compose
            && (data->hasImage() || !droppedPictureFile(data).isEmpty())))
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (const QString script = droppedLogoScript(data); !script.isEmpty()) {
        event->acceptProposedAction();
        // Opened once the drop is over: the question and a failure message
        // are modal, and the program the file came from waits for the
        // drop's end.
        QMetaObject::invokeMethod(this, [this, script] { files_->openFileAsked(script); },
                                  Qt::QueuedConnection);
        return;
    }
    const QString file = droppedPictureFile(data);
    if (session_.state().layout != Layout::Compose || (file.isEmpty() && !data->hasImage()))
        return;
    event->acceptProposedAction();
    // Dropped on the field, the picture goes with its top left corner at
    // that cell; elsewhere at the keyboard cursor.
    const Cursor corner = fieldCellAt(event->position().toPoint()).value_or(session_.composer().cursor());
    if (!file.isEmpty())
        importPictureFile(file, corner);
    else
        readPictureData(data, QStringLiteral("The dropped picture"), corner);
}

} // namespace glintmark::ui
