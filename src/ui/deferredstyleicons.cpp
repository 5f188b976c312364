/*
 * Forwards every standard icon to the base style except the two toolbar extension arrows. For
 * those it returns deferred icons, which ask the base style for the picture only the first time
 * the icon is used.
 */
#include "ui/deferredstyleicons.h"

#include "ui/deferredicon.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

namespace glintmark::ui {

DeferredStyleIcons::DeferredStyleIcons(const QString &key) : QProxyStyle(key) {}

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option keeps the asker's layout direction, which picks the
    // arrow's way.
    QStyleOption asked;
    if (option)
        asked = *option;
    else if (widget)
        asked.initFrom(widget);
    else
        asked.direction = QGuiApplication::layoutDirection();
    // The option is captured by value because the pointer passed in need not outlive this call.
    // The base style is held in a QPointer, so if that style is gone the icon stays null. Once
    // made is non-null, every later use keeps it as it is.
    return deferredIcon([base = QPointer<QStyle>(baseStyle()), icon, asked](QIcon &made, QSize) {
        if (made.isNull() && base)
            made = base->standardIcon(icon, &asked);
    });
}

} // namespace glintmark::ui
