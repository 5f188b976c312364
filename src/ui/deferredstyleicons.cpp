#include "ui/deferredstyleicons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace glintmark::ui {

namespace {

// An icon that asks the base style for the real one the first time it is
// drawn or measured, and from then on is that icon.
class DeferredIconEngine : public QIconEngine {
public:
    // The option keeps the asker's layout direction, which picks the
    // arrow's way.
    DeferredIconEngine(QStyle *base, QStyle::StandardPixmap which, const QStyleOption &option)
        : base_(base), which_(which), option_(option)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("glintmark-deferred"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!made_)
            made_ = base_ ? base_->standardIcon(which_, &option_) : QIcon();
        return *made_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    QStyleOption option_;
    std::optional<QIcon> made_;
};

} // namespace

DeferredStyleIcons::DeferredStyleIcons(const QString &key) : QProxyStyle(key) {}

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        QStyleOption asked;
        if (option)
            asked = *option;
        else if (widget)
            asked.initFrom(widget);
        else
            asked.direction = QGuiApplication::layoutDirection();
        return QIcon(new DeferredIconEngine(baseStyle(), icon, asked));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace glintmark::ui
