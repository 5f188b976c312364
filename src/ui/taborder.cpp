#include "ui/taborder.h"

#include <QChildEvent>
#include <QEvent>
#include <QHash>
#include <QVariant>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace glintmark::ui {

namespace {

// Rows of controls differ in top by less than this (in pixels).
constexpr int kRowTolerance = 8;

// The focus policy of a control taken out of the chain while out of sight.
const char kPolicyOutOfSight[] = "glintmark_policy_out_of_sight";

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
           || w->property(kPolicyOutOfSight).isValid();
}

// The control a control follows in the Tab order, if one was set.
const char kTabAfter[] = "glintmark_tab_after";

// A control placed wholly outside the root's area (the script boxes the
// layouts keep below the client area) would take the focus unseen: it
// takes none until a layout brings it into sight.
void keepOutOfSightOut(QWidget *root, QWidget *control)
{
    const QRect place(control->mapTo(root, QPoint(0, 0)), control->size());
    const bool inSight = place.intersects(root->rect());
    const QVariant kept = control->property(kPolicyOutOfSight);
    if (!inSight && !kept.isValid()) {
        control->setProperty(kPolicyOutOfSight, static_cast<int>(control->focusPolicy()));
        control->setFocusPolicy(Qt::NoFocus);
    } else if (inSight && kept.isValid()) {
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
        control->setProperty(kPolicyOutOfSight, QVariant());
    }
}

bool holdsTabStops(const QWidget *w)
{
    if (takesTab(w))
        return true;
    const QObjectList &children = w->children();
    return std::any_of(children.begin(), children.end(), [](const QObject *child) {
        return child->isWidgetType() && holdsTabStops(static_cast<const QWidget *>(child));
    });
}

void collect(QWidget *container, std::vector<QWidget *> &chain)
{
    std::vector<QWidget *> children;
    std::vector<QRect> places;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !holdsTabStops(child))
            continue;
        children.push_back(child);
        places.push_back(child->geometry());
    }
    for (int i : readingOrder(places, kRowTolerance)) {
        // A control that takes the focus is one stop, whatever it holds.
        if (takesTab(children[i]))
            chain.push_back(children[i]);
        else
            collect(children[i], chain);
    }
}

} // namespace

std::vector<int> readingOrder(const std::vector<QRect> &places, int rowTolerance)
{
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return places[a].top() < places[b].top(); });
    std::vector<int> result;
    result.reserve(order.size());
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const int top = places[*rowStart].top();
        auto rowEnd = std::find_if(rowStart, order.end(), [&](int i) {
            return places[i].top() - top > rowTolerance;
        });
        std::vector<int> row(rowStart, rowEnd);
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return places[a].left() < places[b].left(); });
        result.insert(result.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return result;
}

void followInTabOrder(QWidget *control, QWidget *anchor)
{
    control->setProperty(kTabAfter, QVariant::fromValue(static_cast<QObject *>(anchor)));
}

std::vector<QWidget *> tabChain(QWidget *root)
{
    std::vector<QWidget *> chain;
    collect(root, chain);
    return chain;
}

TabOrderKeeper::TabOrderKeeper(QWidget *root) : QObject(root), root_(root)
{
    root->installEventFilter(this);
    for (QWidget *window : root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        window->installEventFilter(this);
    // A root not shown yet is ordered when it is shown, once its windows
    // stand where they are shown; no key reaches it before.
    if (root->isVisible())
        apply();
}

void TabOrderKeeper::apply()
{
    pending_ = false;
    const std::vector<QWidget *> chain = tabChain(root_);
    for (QWidget *control : chain)
        keepOutOfSightOut(root_, control);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    QHash<QWidget *, QWidget *> lastAfter;
    for (QWidget *control : chain) {
        auto *anchor = qobject_cast<QWidget *>(control->property(kTabAfter).value<QObject *>());
        if (!anchor)
            continue;
        QWidget::setTabOrder(lastAfter.value(anchor, anchor), control);
        lastAfter[anchor] = control;
    }
}

bool TabOrderKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // A window built later (the character editor's, when first opened) is
    // watched like those that were there.
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded && watched == root_) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    // A layout moves several windows at once: the chain is ordered once
    // they have all moved.
    if ((type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize) && !pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, &TabOrderKeeper::apply);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glintmark::ui
