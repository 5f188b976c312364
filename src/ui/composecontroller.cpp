/*
 * Connects the composing field's keys and focus to the session's composer and keeps the status
 * line, grid overlay and menu actions in step with it. An event filter on the field claims typing,
 * editing and cursor keys ahead of window shortcuts, turns them into composer calls and hands the
 * returned Changes to the redraw callback. Focus changes and status-line resizes re-sync the
 * cursor display and the actions. Copy and cut put blocks on the clipboard in a private format, as
 * text and as a picture; paste prefers the private format and falls back to text.
 */
#include "ui/composecontroller.h"

#include "render/logoimage.h"
#include "core/blockclip.h"
#include "core/letters.h"
#include "document/session.h"
#include "ui/accessiblegrid.h"
#include "ui/bigtextwindow.h"
#include "ui/dialogs.h"
#include "ui/gridoverlay.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "render/picturecache.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace glintmark::ui {

namespace {

// Hands the events of one widget to a function.
class EventHook : public QObject {
public:
    // The hook is a child of the watched object, so it goes with that object unless deleted first.
    EventHook(QObject *watched, std::function<bool(QEvent *)> handler)
        : QObject(watched), handler_(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    // Returning true from the handler swallows the event; false lets the watched widget handle it
    // as usual.
    bool eventFilter(QObject *, QEvent *event) override { return handler_(event); }

private:
    std::function<bool(QEvent *)> handler_;
};

// Cells of the clipboard picture are as large as those of an exported logo.
constexpr int kImageCell = render::kCellPixels;

QImage blockImage(const Block &block)
{
    // Each cell becomes a kImageCell square, so a block w cells wide gives an image w * kImageCell
    // pixels wide, black wherever a cell has no picture.
    QImage image(block.width * kImageCell, block.height * kImageCell, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) {
            const QImage picture = render::PictureCache::image(block.at(row, column).look.picture);
            if (picture.isNull())
                continue;
            const QRect place(column * kImageCell, row * kImageCell, kImageCell, kImageCell);
            // The clip keeps a picture larger than a cell from painting over its neighbours.
            painter.setClipRect(place);
            painter.drawImage(place.topLeft(), picture);
        }
    }
    return image;
}

// Both Return and the keypad Enter give CursorKey::Enter; any key not listed gives nothing.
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
        // Control characters below space and DEL are dropped, so Tab or Escape type nothing.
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
    // Shift and the keypad flag are ignored, so shifted keys and keypad digits still count; any
    // other modifier, such as Ctrl or Alt, leaves the key to shortcuts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    const int key = event->key();
    if (cursorKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return true;
    return !typedText(event).empty();
}

} // namespace

ComposeController::ComposeController(Session &session, Dialogs &dialogs, Parts parts, Redraw redraw,
                                     HoverCell hoverCell)
    : session_(session), dialogs_(dialogs), parts_(parts), redraw_(std::move(redraw)),
      hoverCell_(std::move(hoverCell))
{
    QWidget *field = parts_.field;
    field->setFocusPolicy(Qt::StrongFocus);
    // Every event of the field passes through fieldEvent first; the destructor deletes this hook
    // explicitly.
    fieldHook_ = new EventHook(field, [this](QEvent *event) { return fieldEvent(event); });

    // The positions stand at the right of the status line; the message
    // keeps the room left of them.
    QLabel *statusLine = parts_.statusLine;
    positionLine_ = new QLabel(statusLine);
    positionLine_->setObjectName(QStringLiteral("status_position"));
    positionLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    positionLine_->setPalette(statusLine->palette());
    // A resize of the status line moves the position label to its new right edge; returning false
    // lets the status line handle the resize too.
    statusHook_ = new EventHook(statusLine, [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            syncCursor();
        return false;
    });
}

ComposeController::~ComposeController()
{
    // The frame's windows go after the controller: nothing they do on the
    // way (lose the focus, resize) may reach it any more.
    delete fieldHook_;
    delete statusHook_;
}

BigTextWindow *ComposeController::bigTextWindow() const
{
    return bigText_.data();
}

bool ComposeController::fieldEvent(QEvent *event)
{
    switch (event->type()) {
    // Accepting ShortcutOverride makes Qt deliver the key to the field as a KeyPress instead of
    // firing a shortcut bound to the same key, such as Delete.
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
    case QEvent::FocusOut:
        // Losing the focus ends a run of typing, and the re-sync hides the cursor.
        redraw_(session_.endTyping());
        syncCursor();
        return false;
    default:
        return false;
    }
}

bool ComposeController::fieldKeyPressed(QKeyEvent *event)
{
    if (!isFieldKey(event)) {
        // Any other key ends a run of typing.
        redraw_(session_.endTyping());
        return false;
    }
    // Outside the composing layout the field's keys change nothing.
    Composer *composer = session_.compose();
    // The key is still consumed, so the field widget never acts on it.
    if (!composer)
        return true;
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (const auto move = cursorKey(key)) {
        // Shift+Enter is no selection key: Enter only moves.
        redraw_(composer->moveCursor(*move, shift && *move != CursorKey::Enter));
        return true;
    }
    if (key == Qt::Key_Backspace) {
        redraw_(composer->typeBackspace());
        return true;
    }
    if (key == Qt::Key_Delete) {
        // With a selection, Delete removes it; otherwise it falls to typeDelete.
        redraw_(composer->selection() ? composer->deleteSelection() : composer->typeDelete());
        return true;
    }
    Changes changes;
    // One key can type several characters; their changes are merged so one redraw covers them all.
    for (char32_t ch : typedText(event))
        changes |= composer->typeChar(ch);
    redraw_(changes);
    return true;
}

bool ComposeController::escapeSelection()
{
    // Escape is no typing key: it ends a run of typing as well.
    Changes changes = session_.endTyping();
    // With no selection to drop, this returns false without redrawing, leaving Escape to other
    // handlers.
    if (!session_.dropSelection(changes))
        return false;
    redraw_(changes);
    return true;
}

void ComposeController::syncCursor()
{
    QWidget *field = parts_.field;
    // The frame's focus, not the application's: the cursor stays in view
    // while the Big Text window is up, and without a window manager that
    // ever activates the frame.
    const bool shown = parts_.frame->focusWidget() == field && session_.state().layout == Layout::Compose;
    // -1 hides the cursor both in the overlay and in the accessible grid.
    parts_.overlay->setCursorCell(shown ? session_.composer().cursor().cell() : -1);
    if (AccessibleGrid *grid = AccessibleGrid::ofContainer(field))
        grid->setCurrent(shown ? session_.composer().cursor().cell() : -1);
    const auto &selection = session_.composer().selection();
    // The selection goes to the overlay in cells as column, row, width and height; an empty QRect
    // clears the outline.
    parts_.overlay->setSelection(selection ? QRect(selection->left, selection->top, selection->width(),
                                                  selection->height())
                                          : QRect());

    const QString position = session_.state().layout == Layout::Compose
                                 ? QString::fromStdString(session_.composer().positionText(hoverCell_()))
                                 : QString();
    if (positionLine_->text() != position)
        positionLine_->setText(position);
    // Room for the longest position text, so the line does not jump.
    const int width = positionLine_->fontMetrics().horizontalAdvance(
                          QStringLiteral("cursor: column 40, row 4    pointer: column 40, row 4"))
                      + 8;
    QLabel *statusLine = parts_.statusLine;
    // The label sits at the right of the status line; a right margin of the same width keeps the
    // message text from running under it.
    const QRect place(statusLine->width() - width, 0, width, statusLine->height());
    if (positionLine_->geometry() != place)
        positionLine_->setGeometry(place);
    positionLine_->setContentsMargins(0, 0, 4, 0);
    statusLine->setContentsMargins(0, 0, width, 0);
    syncActions();
}

void ComposeController::syncActions()
{
    const MainActions &a = *parts_.actions;
    const bool composing = session_.state().layout == Layout::Compose;
    const bool selected = composing && session_.composer().selection().has_value();
    // These actions follow the layout alone; the next group also needs a selection.
    for (QAction *action : {a.selectAllAction, a.pasteAction, a.centreAction, a.shiftLeftAction,
                            a.shiftRightAction, a.bigTextAction})
        action->setEnabled(composing);
    for (QAction *action : {a.copyAction, a.cutAction, a.deleteAction, a.newFromSelectionAction})
        action->setEnabled(selected);
}

void ComposeController::putOnClipboard(const Block &block)
{
    // Three formats at once: the private block format for pasting back with its looks, plain text
    // and a picture. The clipboard takes ownership of the mime data.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kBlockMimeType), QByteArray::fromStdString(block_to_clip(block)));
    data->setText(QString::fromStdString(block_text(block)));
    data->setImageData(blockImage(block));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ComposeController::selectAll()
{
    if (Composer *composer = session_.compose())
        redraw_(composer->selectAll());
}

// Copy and Cut end a run of typing in either layout; only the composer
// copies.
void ComposeController::copyBlock()
{
    Changes changes = session_.endTyping();
    Composer *composer = session_.compose();
    if (const std::optional<Block> block = composer ? composer->copySelection() : std::nullopt)
        putOnClipboard(*block);
    changes.status = true;
    redraw_(changes);
}

void ComposeController::cutBlock()
{
    Changes changes = session_.endTyping();
    changes.status = true;
    Composer *composer = session_.compose();
    // cutSelection receives the changes from ending the typing run and adds its own, so one redraw
    // covers both.
    if (const std::optional<Block> block = composer ? composer->cutSelection(changes) : std::nullopt)
        putOnClipboard(*block);
    redraw_(changes);
}

void ComposeController::pasteBlock()
{
    Composer *composer = session_.compose();
    if (!composer)
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kBlockMimeType);
    if (data && data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        // A block format that does not parse falls through to text; with no clipboard data at all,
        // an empty text is pasted.
        if (const auto block = block_from_clip(std::string_view(bytes.constData(), bytes.size()))) {
            redraw_(composer->pasteBlock(*block));
            return;
        }
    }
    const QByteArray text = data && data->hasText() ? data->text().toUtf8() : QByteArray();
    redraw_(composer->pasteText(std::string_view(text.constData(), text.size())));
}

void ComposeController::deleteBlock()
{
    if (Composer *composer = session_.compose())
        redraw_(composer->deleteSelection());
}

void ComposeController::centreLogo()
{
    if (Composer *composer = session_.compose())
        redraw_(composer->centreLogo());
}

void ComposeController::shiftColumns(bool right)
{
    if (Composer *composer = session_.compose())
        redraw_(composer->shiftColumns(right ? ShiftDirection::Right : ShiftDirection::Left));
}

void ComposeController::openBigText()
{
    if (session_.state().layout != Layout::Compose)
        return;
    // A second request brings the open window forward instead of making another.
    if (bigText_) {
        bigText_->raise();
        bigText_->activateWindow();
        return;
    }
    // Typing ends before the window opens, so the window starts from the field as it stands.
    redraw_(session_.endTyping());
    bigText_ = new BigTextWindow(session_.predefLibrary(), session_.logo().cells(),
                                 session_.composer().cursor().column, parts_.frame);
    bigText_->setAttribute(Qt::WA_DeleteOnClose);
    connect(bigText_, &BigTextWindow::placeRequested, this,
            [this](const FieldCells &cells) {
                // The placement is applied only if the session is still composing when it arrives.
                if (Composer *composer = session_.compose())
                    redraw_(composer->placeBigText(cells));
            });
    connect(bigText_, &QDialog::finished, this, [this] {
        // Back to the frame, ready for the next keys.
        parts_.frame->activateWindow();
        parts_.field->setFocus(Qt::OtherFocusReason);
    });
    // open() shows the dialog window-modal and returns at once; the window deletes itself when
    // closed.
    bigText_->open();
}

void ComposeController::newFromSelection()
{
    EditorStart start = EditorStart::Started;
    redraw_(session_.newFromSelection(start));
    // When the list of editors is full, the user gets a message instead of a new editor.
    if (start == EditorStart::ListFull)
        dialogs_.message(QString::fromStdString(list_full_message()));
}

} // namespace glintmark::ui
