// The main frame's keyboard side of the logo field: the cursor, typing,
// selected blocks on the clipboard, centring and shifting, Big Text and a new
// character from a selection. Each handler calls one session operation and
// redraws what it changed, as everywhere in the frame.

#include "ui/mainframe.h"

#include "cli/logoimage.h"
#include "core/blockclip.h"
#include "core/letters.h"
#include "ui/bigtextwindow.h"
#include "ui/captionframe.h"
#include "ui/dialogs.h"
#include "ui/gridinput.h"
#include "ui/gridoverlay.h"
#include "ui/logofieldform.h"
#include "ui/picturestore.h"
#include "render/picturereader.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <functional>

namespace glintmark::ui {

namespace {

// Hands the events of one widget to a function.
class EventHook : public QObject {
public:
    // Parenting the hook to the watched object deletes it along with that object, so no caller
    // keeps or frees it.
    EventHook(QObject *watched, std::function<bool(QEvent *)> handler)
        : QObject(watched), handler_(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    // One hook watches one object, so the watched argument is ignored; true from the handler stops
    // the event before the widget sees it, false passes it on.
    bool eventFilter(QObject *, QEvent *event) override { return handler_(event); }

private:
    std::function<bool(QEvent *)> handler_;
};

// Cells of the clipboard picture are as large as those of an exported logo.
constexpr int kImageCell = render::kCellPixels;

// Draws each cell's picture into a square of kImageCell pixels, so a block 3 cells wide and 2 high
// gives an image 3 × kImageCell by 2 × kImageCell.
QImage blockImage(const Block &block)
{
    QImage image(block.width * kImageCell, block.height * kImageCell, QImage::Format_RGB32);
    // Cells whose look has no pixmap are skipped below, so they stay this black.
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) {
            const QPixmap pixmap = PictureStore::pixmap(block.at(row, column).look.picture);
            if (pixmap.isNull())
                continue;
            const QRect place(column * kImageCell, row * kImageCell, kImageCell, kImageCell);
            // The clip keeps a pixmap larger than a cell from painting over its neighbours.
            painter.setClipRect(place);
            painter.drawPixmap(place.topLeft(), pixmap);
        }
    }
    return image;
}

// Any key that is not a cursor key gives nullopt, so callers can use the result as a test as well
// as a value.
std::optional<CursorKey> cursorKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CursorKey::Left;
    case Qt::Key_Right:
        return CursorKey::Right;
    case Qt::Key_Up:
        return CursorKey::Up;
    case Qt::Key_Down:
        return CursorKey::Down;
    case Qt::Key_Home:
        return CursorKey::Home;
    case Qt::Key_End:
        return CursorKey::End;
    // The main Return key and the keypad's Enter both count as Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CursorKey::Enter;
    default:
        return std::nullopt;
    }
}

// The printable characters a key types, if it types any.
std::u32string typedText(const QKeyEvent *event)
{
    const QString text = event->text();
    std::u32string out;
    for (char32_t ch : text.toStdU32String()) {
        // Keeps code points from 0x20 up except 0x7f, so control characters such as tab, backspace
        // or escape type nothing; text "a\t" gives "a".
        if (ch >= 0x20 && ch != 0x7f)
            out += ch;
    }
    return out;
}

// A key the field handles itself while it has the focus, before any
// window-wide shortcut: plain or shifted cursor keys, editing keys and
// typing.
bool isFieldKey(const QKeyEvent *event)
{
    // Shift and the keypad flag are masked out, so Shift+Left or a keypad digit still belong to
    // the field; any Ctrl, Alt or Meta leaves the key to the window's shortcuts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    const int key = event->key();
    if (cursorKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return true;
    // A key that types nothing printable, such as F2, is not the field's.
    return !typedText(event).empty();
}

} // namespace

BigTextWindow *MainFrame::bigTextWindow() const
{
    // Null once the window has closed, since it deletes itself on close and the pointer tracks
    // that.
    return bigText_.data();
}

void MainFrame::buildComposeActions()
{
    // Every action is added to the Edit menu in the order built here; an empty key sequence leaves
    // the action without a shortcut.
    auto action = [this](const QString &text, QKeySequence key, auto slot) {
        auto *a = new QAction(text, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        // Window-wide, so the shortcuts work from any child; the field still takes its own keys
        // first through ShortcutOverride in fieldEvent.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        editMenu->addAction(a);
        return a;
    };
    editMenu->addSeparator();
    selectAllAction = action(QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        apply(session_.selectAll());
    });
    copyAction = action(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &MainFrame::copyBlock);
    cutAction = action(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &MainFrame::cutBlock);
    pasteAction = action(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &MainFrame::pasteBlock);
    // Plain Delete also counts as a field key, so while the field has the focus the key reaches
    // fieldKeyPressed instead of this action.
    deleteAction = action(QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), &MainFrame::deleteBlock);
    editMenu->addSeparator();
    centreAction = action(QStringLiteral("C&entre Logo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                          &MainFrame::centreLogo);
    shiftLeftAction = action(QStringLiteral("Shift &Left"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left),
                             [this] { shiftColumns(false); });
    shiftRightAction = action(QStringLiteral("Shift &Right"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), [this] { shiftColumns(true); });
    editMenu->addSeparator();
    bigTextAction = action(QStringLiteral("&Big Text..."), QKeySequence(Qt::CTRL | Qt::Key_T), &MainFrame::openBigText);
    newFromSelectionAction = action(QStringLiteral("&New Character from Selection"), QKeySequence(),
                                    &MainFrame::newFromSelection);
}

void MainFrame::connectFieldKeys()
{
    QWidget *field = logo_field_form->Frame3;
    // Strong focus lets the field take the keyboard by click and by Tab, which the cursor overlay
    // in syncCursor depends on.
    field->setFocusPolicy(Qt::StrongFocus);
    fieldKeyHook_ = new EventHook(field, [this](QEvent *event) { return fieldEvent(event); });
    connect(fieldInput_, &GridInput::moved, this, [this](int k) {
        // A drag extends a selection only while one that a Shift-press started is in progress; the
        // position line follows the pointer either way.
        if (session_.isSelectingByDrag())
            apply(session_.dragSelectionTo(k));
        syncCursor();
    });
    connect(fieldInput_, &GridInput::released, this, [this](int) { apply(session_.endSelectionDrag()); });
    connect(fieldInput_, &GridInput::hovered, this, [this](int) { syncCursor(); });

    // The positions stand at the right of the status line; the message
    // keeps the room left of them.
    positionLine_ = new QLabel(statusLine_);
    positionLine_->setObjectName(QStringLiteral("status_position"));
    positionLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    positionLine_->setPalette(statusLine_->palette());
    // The position label is anchored to the status line's right edge, so it is placed again on
    // each resize; false lets the status line handle the resize too.
    new EventHook(statusLine_, [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            syncCursor();
        return false;
    });
}

void MainFrame::fieldPressed(int k, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Focus first, so that syncCursor, reached through the redraws below, finds the field focused
    // and shows the cursor.
    logo_field_form->Frame3->setFocus(Qt::MouseFocusReason);
    if (button == Qt::LeftButton && (modifiers & Qt::ShiftModifier)) {
        // Shift+drag selects and paints nothing.
        apply(session_.startSelectionDrag(k));
        return;
    }
    // The cursor moves to the pressed cell before select_Click acts on that cell.
    apply(session_.placeCursor(k));
    select_Click(k, button);
}

bool MainFrame::fieldEvent(QEvent *event)
{
    switch (event->type()) {
    // Accepting the override makes Qt deliver the key to the field as a KeyPress instead of firing
    // a window shortcut: typing "c" types it, and Delete deletes here.
    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isFieldKey(key)) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return fieldKeyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        syncCursor();
        return false;
    // Leaving the field closes the typing run and hides the cursor cell.
    case QEvent::FocusOut:
        apply(session_.endTyping());
        syncCursor();
        return false;
    default:
        return false;
    }
}

bool MainFrame::fieldKeyPressed(QKeyEvent *event)
{
    // Passing the key on lets the window's shortcuts and other handlers still see it.
    if (!isFieldKey(event)) {
        // Any other key ends a run of typing.
        apply(session_.endTyping());
        return false;
    }
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (const auto move = cursorKey(key)) {
        // Shift+Enter is no selection key: Enter only moves.
        apply(session_.moveCursor(*move, shift && *move != CursorKey::Enter));
        return true;
    }
    if (key == Qt::Key_Backspace) {
        apply(session_.typeBackspace());
        return true;
    }
    if (key == Qt::Key_Delete) {
        // Delete removes the selection when there is one, otherwise the character at the cursor.
        apply(session_.selection() ? session_.deleteSelection() : session_.typeDelete());
        return true;
    }
    // One key can type several characters, as from an input method; their changes are merged so
    // one apply redraws them all.
    Changes changes;
    for (char32_t ch : typedText(event))
        changes |= session_.typeChar(ch);
    apply(changes);
    return true;
}

bool MainFrame::escapeSelection()
{
    // Escape is no typing key: it ends a run of typing as well.
    Changes changes = session_.endTyping();
    // With no selection to drop this returns false and nothing is redrawn, leaving Escape to other
    // handlers.
    if (!session_.dropSelection(changes))
        return false;
    apply(changes);
    return true;
}

void MainFrame::syncCursor()
{
    // The position label is built in connectFieldKeys; until then there is nothing to place.
    if (!positionLine_)
        return;
    QWidget *field = logo_field_form->Frame3;
    // The frame's focus, not the application's: the cursor stays in view
    // while the Big Text window is up, and without a window manager that
    // ever activates the frame.
    const bool shown = focusWidget() == field && session_.state().layout == Layout::Compose;
    // -1 hides the cursor cell on the overlay.
    fieldOverlay_->setCursorCell(shown ? session_.cursor().cell() : -1);
    const auto &selection = session_.selection();
    fieldOverlay_->setSelection(selection ? QRect(selection->left, selection->top, selection->width(),
                                                  selection->height())
                                          : QRect());

    // Outside the composing layout the label is emptied.
    const QString position = session_.state().layout == Layout::Compose
                                 ? QString::fromStdString(session_.positionText(hoverCell_))
                                 : QString();
    if (positionLine_->text() != position)
        positionLine_->setText(position);
    // Room for the longest position text, so the line does not jump.
    const int width = positionLine_->fontMetrics().horizontalAdvance(
                          QStringLiteral("cursor: column 40, row 4    pointer: column 40, row 4"))
                      + 8;
    const QRect place(statusLine_->width() - width, 0, width, statusLine_->height());
    if (positionLine_->geometry() != place)
        positionLine_->setGeometry(place);
    positionLine_->setContentsMargins(0, 0, 4, 0);
    // The status line's right margin keeps its message out from under the label.
    statusLine_->setContentsMargins(0, 0, width, 0);
    syncComposeActions();
}

void MainFrame::syncComposeActions()
{
    // Returns until the Edit menu's compose actions exist.
    if (!newFromSelectionAction)
        return;
    const bool composing = session_.state().layout == Layout::Compose;
    const bool selected = composing && session_.selection().has_value();
    for (QAction *a : {selectAllAction, pasteAction, centreAction, shiftLeftAction, shiftRightAction,
                       bigTextAction})
        a->setEnabled(composing);
    if (importPictureAction)
        importPictureAction->setEnabled(composing);
    // These act on a selection, so they need both the composing layout and a selection.
    for (QAction *a : {copyAction, cutAction, deleteAction, newFromSelectionAction})
        a->setEnabled(selected);
}

void MainFrame::putOnClipboard(const Block &block)
{
    // Three forms: the program's own type for an exact copy between its windows, plain text for
    // other programs, and a picture.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kBlockMimeType), QByteArray::fromStdString(block_to_clip(block)));
    data->setText(QString::fromStdString(block_text(block)));
    data->setImageData(blockImage(block));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainFrame::copyBlock()
{
    const std::optional<Block> block = session_.copySelection();
    if (block)
        putOnClipboard(*block);
    Changes changes;
    // The status always counts as changed, so the status line shows the outcome even when nothing
    // was copied.
    changes.status = true;
    apply(changes);
}

void MainFrame::cutBlock()
{
    Changes changes;
    const std::optional<Block> block = session_.cutSelection(changes);
    if (block)
        putOnClipboard(*block);
    apply(changes);
}

void MainFrame::pasteBlock()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kBlockMimeType);
    // The program's own format is tried first; data that fails to read as a block falls through to
    // the picture and text cases.
    if (data && data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        if (const auto block = block_from_clip(std::string_view(bytes.constData(), bytes.size()))) {
            apply(session_.pasteBlock(*block));
            return;
        }
    }
    // A picture from another program goes to Picture to Logo.
    if (data && data->hasImage()) {
        const render::PictureRead read = render::picture_from_image(qvariant_cast<QImage>(data->imageData()));
        if (read.ok())
            openPictureWindow(*read.picture);
        else
            dialogs_.message(read.message);
        return;
    }
    // With no clipboard data or no text, an empty string is passed to pasteText.
    const QByteArray text = data && data->hasText() ? data->text().toUtf8() : QByteArray();
    apply(session_.pasteText(std::string_view(text.constData(), text.size())));
}

void MainFrame::deleteBlock()
{
    apply(session_.deleteSelection());
}

void MainFrame::centreLogo()
{
    apply(session_.centreLogo());
}

void MainFrame::shiftColumns(bool right)
{
    apply(session_.shiftColumns(right ? ShiftDirection::Right : ShiftDirection::Left));
}

void MainFrame::openBigText()
{
    if (session_.state().layout != Layout::Compose)
        return;
    // A second call raises the open window instead of building another.
    if (bigText_) {
        bigText_->raise();
        bigText_->activateWindow();
        return;
    }
    // The typing run ends before the window takes the keyboard, so it is not continued after the
    // window closes.
    apply(session_.endTyping());
    bigText_ = new BigTextWindow(session_.predefLibrary(), session_.document().cells(),
                                 session_.cursor().column, this);
    // Deleted on close; the pointer then reads null and the next call builds a fresh window.
    bigText_->setAttribute(Qt::WA_DeleteOnClose);
    connect(bigText_, &BigTextWindow::placeRequested, this,
            [this](const FieldCells &cells) { apply(session_.placeBigText(cells)); });
    connect(bigText_, &QDialog::finished, this, [this] {
        // Back to the frame, ready for the next keys.
        activateWindow();
        logo_field_form->Frame3->setFocus(Qt::OtherFocusReason);
    });
    // open() shows it window-modal to the frame and returns at once; placing is reported through
    // placeRequested.
    bigText_->open();
}

void MainFrame::newFromSelection()
{
    EditorStart start = EditorStart::Started;
    // The session reports through start whether the editor could be started; a full list is told
    // in a message.
    apply(session_.newFromSelection(start));
    if (start == EditorStart::ListFull)
        dialogs_.message(QString::fromStdString(list_full_message()));
}

} // namespace glintmark::ui
