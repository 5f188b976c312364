/*
 * Gives the status line accessible interfaces of its own. A factory, installed once, maps a
 * StatusLine to a status-bar interface, and maps its named child QObject to a notification
 * interface. announce stores the text, then raises name-change, show and alert events so that a
 * screen reader speaks it. The notification appears as the line's extra last child. It reports
 * itself invisible until something has been announced.
 */
#include "ui/statusline.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace glintmark::ui {

namespace {

// The factory recognises the notification object only by this name and a StatusLine parent, so the
// constructor must set exactly this name.
const QString kNoticeName = QStringLiteral("status_announcement");

StatusLine *lineOfNotice(QObject *object)
{
    if (!object || object->objectName() != kNoticeName)
        return nullptr;
    // qobject_cast gives null when the parent is not a StatusLine, so another object with the same
    // name gets no interface here.
    return qobject_cast<StatusLine *>(object->parent());
}

// The notification: named by the last announcement, shown while there is one.
class NoticeInterface : public QAccessibleObject {
public:
    NoticeInterface(QObject *notice, StatusLine *line) : QAccessibleObject(notice), line_(line) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(line_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? line_->announcement() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Hidden while the line is hidden or before the first announcement. announcement_ is only
        // ever set to non-empty text, so afterwards it is visible whenever the line is.
        state.invisible = !line_->isVisible() || line_->announcement().isEmpty();
        state.readOnly = true;
        return state;
    }
    QRect rect() const override
    {
        // Covers the whole line, in screen coordinates.
        return QRect(line_->mapToGlobal(QPoint(0, 0)), line_->size());
    }
    QWindow *window() const override
    {
        QAccessibleInterface *up = parent();
        return up ? up->window() : nullptr;
    }

private:
    StatusLine *line_;
};

// The line as the window's status bar: its text is its name, and the
// notification is its last child.
class LineInterface : public QAccessibleWidget {
public:
    explicit LineInterface(StatusLine *line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    StatusLine *line() const { return static_cast<StatusLine *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set explicitly still wins; otherwise the label's current text serves
        // as the name.
        if (t == QAccessible::Name && line()->accessibleName().isEmpty())
            return line()->text();
        return QAccessibleWidget::text(t);
    }
    // The notification is appended after the real children. With 2 widget children, it is index 2
    // and childCount is 3.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(line()->notice());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->object() == line()->notice())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

// Returns null for any other object, so QAccessible falls back to its other factories and default
// interfaces.
QAccessibleInterface *statusFactory(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<StatusLine *>(object))
        return new LineInterface(line);
    if (StatusLine *line = lineOfNotice(object))
        return new NoticeInterface(object, line);
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget *parent) : QLabel(parent), notice_(new QObject(this))
{
    notice_->setObjectName(kNoticeName);
}

void StatusLine::announce(const QString &text)
{
    setText(text);
    if (text.isEmpty())
        return;
    // Stored only when non-empty, so clearing the line keeps the last announcement as the
    // notification's name.
    announcement_ = text;
    // Qt 6.4 has no announcement event: the notification is renamed and
    // shown again, which the Linux bridge passes on as a name change and
    // "showing" of a notification; other bridges hear the alert.
    QAccessibleEvent renamed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StatusLine::installFactory()
{
    // A function-local static is initialised once per process, so later calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(statusFactory);
        return true;
    }();
    (void)installed;
}

} // namespace glintmark::ui
