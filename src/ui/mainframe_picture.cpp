// The main frame's way into Picture to Logo: File > Import Picture, a picture
// dropped on the frame, and a picture pasted from another program. The
// window places through the same session operation as Big Text, so a placed
// picture is one undo step. A logo script dropped on the frame opens instead.

#include "ui/mainframe.h"

#include "core/blockclip.h"
#include "render/picturereader.h"
#include "ui/filecontroller.h"
#include "ui/dialogs.h"
#include "ui/filedrop.h"
#include "ui/captionframe.h"
#include "ui/logofieldform.h"
#include "ui/picturetologowindow.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace glintmark::ui {

namespace {

// The picture of a paste or a drop: its encoded bytes where the other
// program offers them, so they meet the same checks and messages as a file;
// otherwise the picture Qt decoded, with the same size limits.
render::PictureRead pictureOf(const QMimeData *data, const QString &name)
{
    for (const QString &format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/")) || format == QLatin1String(kBlockMimeType))
            continue;
        if (const QByteArray bytes = data->data(format); !bytes.isEmpty())
            return render::read_picture_bytes(bytes, name);
    }
    return render::picture_from_image(qvariant_cast<QImage>(data->imageData()));
}

} // namespace

PictureToLogoWindow *MainFrame::pictureWindow() const
{
    return pictureWindow_.data();
}

void MainFrame::importPicture()
{
    if (session_.state().layout != Layout::Compose)
        return;
    if (const std::optional<QString> path = dialogs_.askOpenPicture(files_->dialogFolder()))
        importPictureFile(*path);
}

bool MainFrame::importPictureFile(const QString &path)
{
    const render::PictureRead read = render::read_picture_file(path);
    if (!read.ok()) {
        dialogs_.message(read.message);
        return false;
    }
    openPictureWindow(*read.picture);
    return true;
}

bool MainFrame::pastePicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Our own blocks carry a picture too; they paste as blocks.
    if (!data || !data->hasImage() || data->hasFormat(QString::fromLatin1(kBlockMimeType))
        || session_.state().layout != Layout::Compose)
        return false;
    const render::PictureRead read = pictureOf(data, QStringLiteral("The pasted picture"));
    if (read.ok())
        openPictureWindow(*read.picture);
    else
        dialogs_.message(read.message);
    return true;
}

void MainFrame::openPictureWindow(const RgbImage &picture)
{
    if (session_.state().layout != Layout::Compose)
        return;
    // One picture at a time: a new one replaces the window's.
    if (pictureWindow_)
        pictureWindow_->close();
    apply(session_.endTyping());
    pictureWindow_ = new PictureToLogoWindow(picture, session_.document().cells(), session_.selection(), this);
    pictureWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(pictureWindow_, &PictureToLogoWindow::placeRequested, this,
            [this](const FieldCells &cells) { apply(session_.placeBigText(cells)); });
    connect(pictureWindow_, &QDialog::finished, this, [this] {
        activateWindow();
        logo_field_form->Frame3->setFocus(Qt::OtherFocusReason);
    });
    pictureWindow_->open();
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
    if (!file.isEmpty()) {
        importPictureFile(file);
        return;
    }
    const render::PictureRead read = pictureOf(data, QStringLiteral("The dropped picture"));
    if (read.ok())
        openPictureWindow(*read.picture);
    else
        dialogs_.message(read.message);
}

} // namespace glintmark::ui
