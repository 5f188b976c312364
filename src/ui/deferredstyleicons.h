#pragma once

#include <QProxyStyle>

namespace glintmark::ui {

// The application's style with the menu bar's extension arrow drawn from
// an icon made on first use. Every QMenuBar asks for that arrow when it is
// made, and Qt reads its picture through QImageReader, which loads every
// image plugin (SVG, JPEG, GIF, ICO and their libraries) before the first
// window shows; the arrow itself shows only when the menus do not fit.
class DeferredStyleIcons : public QProxyStyle {
public:
    // Over the style named `key` (the one the application would use).
    explicit DeferredStyleIcons(const QString &key);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace glintmark::ui
