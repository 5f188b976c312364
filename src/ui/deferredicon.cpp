/*
 * Puts a grow callback behind a QIconEngine, so that an icon's pictures are made on demand. Every
 * entry point of the engine first calls grown(), which hands the callback the icon made so far and
 * the size asked for, and then forwards the request to that icon. The callback alone decides
 * whether anything is added. The engine owns both the callback and the growing icon.
 */
#include "ui/deferredicon.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace glintmark::ui {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<void(QIcon &, QSize)> grow) : grow_(std::move(grow)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Painting needs device pixels. A 16-by-16 rect at ratio 1.25 asks for 20 by 20, and at
        // ratio 1.5 a width of 15 gives 22.5; ceil rounds that to 23, so the picture never falls
        // short of the rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        grown(QSize(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio))))
            .paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return grown(size).pixmap(size, 1.0, mode, state);
    }
    // The size comes in device pixels, as QIcon hands it on.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return grown(size).pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return grown(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // An empty size tells the callback that every picture is wanted, because the list must be
        // complete.
        return grown(QSize()).availableSizes(mode, state);
    }
    // Any one picture says whether there is one.
    bool isNull() override { return grown(QSize(1, 1)).isNull(); }
    QString key() const override { return QStringLiteral("glintmark-deferred"); }
    // The copy takes the callback and the icon made so far, and after that the two grow
    // separately.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &grown(QSize wanted)
    {
        // The callback runs on every use, so it must itself skip work that is already done.
        grow_(made_, wanted);
        return made_;
    }

    std::function<void(QIcon &, QSize)> grow_;
    QIcon made_;
};

} // namespace

QIcon deferredIcon(std::function<void(QIcon &made, QSize wanted)> grow)
{
    return QIcon(new DeferredIconEngine(std::move(grow)));
}

} // namespace glintmark::ui
