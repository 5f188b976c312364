/*
 * Keeps one outline widget per top-level window around the control with the keyboard focus. One
 * application-wide focusChanged connection calls focusMoved. focusMoved hides the marks of every
 * other window, makes the focused window's mark on first need, and hands it the control. follow
 * installs the mark as an event filter on that control and each container below the window. Their
 * moves, resizes, shows, hides and reparents call place, which sets the mark's geometry to the
 * control's rectangle grown by kMargin and clipped to the window. paintEvent then fills a
 * kWidth-wide ring at that margin.
 */
#include "ui/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace glintmark::ui {

namespace {

const char kMarkName[] = "focus_mark";

} // namespace

void FocusMark::installEverywhere()
{
    // The static flag keeps a second call from adding a second connection, which would run
    // focusMoved twice for each focus change.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget *, QWidget *now) { focusMoved(now); });
}

FocusMark *FocusMark::of(const QWidget *window)
{
    // Only direct children are searched, by the object name the constructor sets, so a mark is
    // found only on the window it was made for.
    return window ? window->findChild<FocusMark *>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QColor FocusMark::colour()
{
    // Cyan: bright on black, and no caption or glyph of the windows uses it.
    return {0, 255, 255};
}

FocusMark::FocusMark(QWidget *window) : QWidget(window)
{
    setObjectName(QLatin1String(kMarkName));
    // Transparent to the mouse and never focused, the mark takes no clicks and never takes the
    // focus it outlines; it stays hidden until follow places it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::focusMoved(QWidget *now)
{
    // Menus and their bars show their own highlight.
    if (now && (now->windowType() == Qt::Popup || now == now->window()))
        now = nullptr;
    QWidget *window = now ? now->window() : nullptr;
    // Every other top-level window's mark drops its control and hides, so only the focused
    // window's mark can show.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        FocusMark *mark = of(top);
        if (mark && top != window)
            mark->follow(nullptr);
    }
    if (!window)
        return;
    FocusMark *mark = of(window);
    if (!mark)
        mark = new FocusMark(window);
    mark->follow(now);
}

void FocusMark::follow(QWidget *control)
{
    // The previous control's filters go first, so a control that lost the focus no longer moves
    // the mark.
    unwatch();
    target_ = control;
    if (!control) {
        hide();
        return;
    }
    // The control and each of its containers up to the window: a move of
    // any of them moves the control on the window.
    for (QWidget *w = control; w && w != window(); w = w->parentWidget()) {
        // The loop stops before the window itself, whose own moves do not shift the control within
        // it.
        w->installEventFilter(this);
        watched_ << w;
    }
    place();
}

void FocusMark::unwatch()
{
    for (const QPointer<QWidget> &w : std::as_const(watched_)) {
        if (w)
            w->removeEventFilter(this);
    }
    watched_.clear();
}

void FocusMark::place()
{
    QWidget *control = target_.data();
    // A control hidden by itself or by any container up to the window hides the mark as well.
    if (!control || !control->isVisibleTo(window())) {
        hide();
        return;
    }
    // Example: a control at (10, 20) sized 80 x 24 gives, with kMargin 3, the rectangle at (7, 17)
    // sized 86 x 30.
    const QRect around = QRect(control->mapTo(window(), QPoint(0, 0)), control->size())
                             .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    setGeometry(around.intersected(window()->rect()));
    // raise keeps the mark above sibling widgets made after it.
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        // Only widgets of the current chain move the mark; the event is never consumed, since the
        // base class's answer is passed on.
        if (watched_.contains(qobject_cast<QWidget *>(watched)))
            place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    if (!target_)
        return;
    QPainter painter(this);
    // The outline lies just outside the control, over the black around it.
    const QRect control(target_->mapTo(window(), QPoint(0, 0)) - pos(), target_->size());
    const QRect outline = control.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // Four bands kWidth thick: top, bottom, left, right; with kWidth 2 the bottom band starts at
    // bottom() - 1.
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), kWidth), colour());
    painter.fillRect(QRect(outline.left(), outline.bottom() - kWidth + 1, outline.width(), kWidth), colour());
    painter.fillRect(QRect(outline.left(), outline.top(), kWidth, outline.height()), colour());
    painter.fillRect(QRect(outline.right() - kWidth + 1, outline.top(), kWidth, outline.height()), colour());
}

} // namespace glintmark::ui
