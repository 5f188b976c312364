#include "ui/confirmwindow.h"

#include "ui/captionframe.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <span>

namespace glintmark::ui {

ConfirmWindow::ConfirmWindow(const std::array<CellLook, 80> &compare, QWidget *frame, const QString &noteText)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), frame_(frame)
{
    // A tool window: no task bar button, and not hidden with the main frame
    // while that is minimised. It is transient for the frame (set when it is
    // shown), so the window manager keeps it above the frame.
    setObjectName(QStringLiteral("exist_edit_predef"));
    setWindowTitle(tr("File Already Exists"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(compactFont());
    setBackground(this, colour::lightGrey);
    setGeometry(twipsRect(4365, 2490, 2955, 3795));

    Label1_0 = makeLabel(this, "Label1_0", tr("Do You Want to Replace "),
                         colour::black, twipsRect(120, 120, 1815, 255));
    Frame1 = new CaptionFrame("Frame1", tr("Original"), colour::yellow,
                              colour::lightGrey, this);
    placeTwips(Frame1, 120, 360, 2655, 1215);
    original = CellArray::blockGrid(Frame1, QStringLiteral("predef"), 0);

    Label1_1 = makeLabel(this, "Label1_1", tr("With This One?"), colour::black,
                         twipsRect(120, 1680, 1815, 255));
    Frame2 = new CaptionFrame("Frame2", tr("New"), colour::yellow, colour::lightGrey,
                              this);
    placeTwips(Frame2, 120, 1920, 2655, 1215);
    replacement = CellArray::blockGrid(Frame2, QStringLiteral("predef"), 40);

    yes_edit = makeButton(this, "yes_edit", tr("Yes"),
                          tr("Replace the stored character with the new one"),
                          twipsRect(360, 3240, 855, 375));
    no_edit = makeButton(this, "no_edit", tr("No"),
                         tr("Keep the stored character; nothing is saved"),
                         twipsRect(1680, 3240, 855, 375));

    if (!noteText.isEmpty()) {
        // Below the designed area: the window grows by the strip.
        note = makeLabel(this, "note", noteText, colour::black, twipsRect(120, 3720, 2715, 900));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setGeometry(twipsRect(4365, 2490, 2955, 3795 + 960));
    }

    if (frame_ && frame_->windowHandle()) {
        winId(); // makes the native window, so it can name its parent
        windowHandle()->setTransientParent(frame_->windowHandle());
    }

    const std::span<const CellLook> looks(compare);
    original.show(looks.first(40));
    replacement.show(looks.last(40));
}

void ConfirmWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    raise();
    activateWindow();
}

void ConfirmWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape answers "No".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        no_edit->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConfirmWindow::closeEvent(QCloseEvent *event)
{
    if (answered_) {
        event->accept();
        return;
    }
    // Closing by other means is the same as "No", which hides the window.
    event->ignore();
    emit closedUnanswered();
}

} // namespace glintmark::ui
