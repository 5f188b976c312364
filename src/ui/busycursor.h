#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace glintmark::ui {

// The busy pointer over all windows for as long as the guard lives.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace glintmark::ui
