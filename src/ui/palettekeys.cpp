/*
 * Puts keyboard navigation and pick marks on a palette frame. A transparent overlay sized to the
 * frame filters the frame's key, focus and resize events, keeps a focus index and a picked index
 * into the entry list, and paints a mark around each. Left and Right move the focus cell in list
 * order, while Up and Down move it between rows found from the entries' tops. Space, Return and
 * Enter emit chosen for the focus cell, and keys with modifiers or outside that set pass through.
 */
#include "ui/palettekeys.h"

#include "ui/focusframe.h"
#include "ui/glyphcell.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cstdlib>
#include <limits>

namespace glintmark::ui {

namespace {

// Entries of one row differ in top by less than this (in pixels).
constexpr int kRowTolerance = 8;

// The keys the overlay takes from the frame; every other key goes through, so shortcuts and typing
// still reach the window.
bool isPaletteKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

// The overlay covers the frame's whole rect and lets the mouse through, so clicks still land on
// the entries. It is raised so its marks draw over them, and the filter on the frame is what
// routes keys here.
PaletteKeys::PaletteKeys(QWidget *frame, std::vector<QWidget *> entries, const QString &name)
    : QWidget(frame), frame_(frame), entries_(std::move(entries))
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    frame->setFocusPolicy(Qt::TabFocus);
    setGeometry(frame->rect());
    frame->installEventFilter(this);
    raise();
}

// Indices past the end become -1. Any negative value is stored as it is, and paintEvent treats it
// as none. Repeating the current value skips the repaint. A real entry also moves the focus cell,
// while -1 leaves focus_ alone.
void PaletteKeys::setPicked(int entry)
{
    if (entry >= static_cast<int>(entries_.size()))
        entry = -1;
    if (entry == picked_)
        return;
    picked_ = entry;
    if (entry >= 0)
        focus_ = entry;
    update();
}

QRect PaletteKeys::entryRect(int entry) const
{
    // A widened letter shows only the part its neighbour leaves: the marks
    // go around that, centred on what the user sees.
    QWidget *widget = entries_[entry];
    // Only GlyphCell entries are narrowed; their shown rect is moved by the cell's position into
    // the coordinates geometry() gives other entries.
    if (auto *cell = qobject_cast<GlyphCell *>(widget))
        return cell->shownRect().translated(cell->pos());
    return widget->geometry();
}

int PaletteKeys::entryTowards(int from, int key) const
{
    const int last = static_cast<int>(entries_.size()) - 1;
    switch (key) {
    // Left and Right stop at the ends: Left from 0 stays 0.
    case Qt::Key_Left:
        return std::max(0, from - 1);
    case Qt::Key_Right:
        return std::min(last, from + 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The nearest row above or below, and in it the entry nearest in x.
        const QRect here = entryRect(from);
        const bool down = key == Qt::Key_Down;
        // Tops within kRowTolerance of the current one count as the same row. Of the tops beyond
        // it, the closest wins: going down from top 10 past tops 15, 40 and 70, 15 is the same
        // row, so rowTop is 40.
        int rowTop = -1;
        for (int i = 0; i <= last; ++i) {
            const int top = entryRect(i).top();
            const bool beyond = down ? top > here.top() + kRowTolerance : top < here.top() - kRowTolerance;
            if (beyond && (rowTop < 0 || (down ? top < rowTop : top > rowTop)))
                rowTop = top;
        }
        // No row beyond this one, so the focus stays where it is.
        if (rowTop < 0)
            return from;
        int best = from;
        int bestDistance = std::numeric_limits<int>::max();
        // Of the entries in that row, the one whose centre x is closest wins; the strict compare
        // keeps the first on a tie.
        for (int i = 0; i <= last; ++i) {
            const QRect r = entryRect(i);
            if (std::abs(r.top() - rowTop) > kRowTolerance)
                continue;
            const int distance = std::abs(r.center().x() - here.center().x());
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }
    default:
        return from;
    }
}

// Always reports the key as used, even when the focus cannot move, so an arrow at an edge is not
// passed on to the frame.
bool PaletteKeys::keyPressed(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit chosen(focus_);
        return true;
    }
    const int to = entryTowards(focus_, key);
    if (to != focus_) {
        focus_ = to;
        update();
    }
    return true;
}

bool PaletteKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != frame_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad modifier is masked off so keypad arrows and Enter count as plain keys; any
        // other modifier leaves the key to the frame.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier || !isPaletteKey(key->key()))
            return false;
        // Accepting the override stops a shortcut on the same key from taking it; the move itself
        // happens on the KeyPress that follows.
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        return keyPressed(key->key());
    }
    // Focus changes only repaint, to show or hide the focus frame; returning false lets the frame
    // handle them too.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        return false;
    // The overlay follows the frame's size so its marks keep covering every entry.
    case QEvent::Resize:
        setGeometry(frame_->rect());
        return false;
    default:
        return false;
    }
}

// The picked mark shows with or without focus. The focus frame shows only while the frame has
// focus, and sits one pixel further out so both marks can show on the same entry.
void PaletteKeys::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (picked_ >= 0) {
        // Yellow, as the labels that show values.
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        painter.drawRect(entryRect(picked_).adjusted(-2, -2, 1, 1));
    }
    if (frame_->hasFocus())
        drawFocusFrame(painter, entryRect(focus_).adjusted(-3, -3, 2, 2));
}

} // namespace glintmark::ui
