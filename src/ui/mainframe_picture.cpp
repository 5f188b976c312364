// The main frame's way into Picture to Logo: File > Import Picture, a picture
// dropped on the frame, and a picture pasted from another program. The
// window places through the same session operation as Big Text, so a placed
// picture is one undo step.

#include "ui/mainframe.h"

#include "core/blockclip.h"
#include "render/picturereader.h"
#include "ui/filecontroller.h"
#include "ui/dialogs.h"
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

// The first local file a drop carries, if any.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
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
    const render::PictureRead read = render::picture_from_image(qvariant_cast<QImage>(data->imageData()));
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
    if (session_.state().layout == Layout::Compose && (data->hasImage() || !droppedFile(data).isEmpty()))
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (session_.state().layout != Layout::Compose)
        return;
    event->acceptProposedAction();
    if (const QString file = droppedFile(data); !file.isEmpty()) {
        importPictureFile(file);
        return;
    }
    const render::PictureRead read = render::picture_from_image(qvariant_cast<QImage>(data->imageData()));
    if (read.ok())
        openPictureWindow(*read.picture);
    else
        dialogs_.message(read.message);
}

} // namespace glintmark::ui
