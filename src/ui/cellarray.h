#pragma once

#include "core/picture.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace glintmark::ui {

class GlyphCell;

// An indexed array of image cells under one name: member k is the widget
// `name_k`, and a click on any member reaches one handler with k.
class CellArray {
public:
    // Where member k stands, in twips, relative to its container.
    using Place = std::function<QPoint(int k)>;

    CellArray() = default;
    CellArray(QWidget *parent, const QString &name, int first, int count, const Place &place);

    // The 4 x 10 grid of a predefined character: member first + j at
    // 120 + 240 * (j mod 10), 240 + 240 * (j div 10).
    static CellArray blockGrid(QWidget *parent, const QString &name, int first);

    int first() const { return first_; }
    int size() const { return static_cast<int>(cells_.size()); }
    GlyphCell *at(int k) const { return cells_[k - first_]; }

    // Shows looks[i] on member first + i.
    void show(std::span<const CellLook> looks);
    // A left click on any member reaches `handler` with the member's index.
    void onClick(std::function<void(int)> handler);

private:
    int first_ = 0;
    std::vector<GlyphCell *> cells_;
    // Shared by the members, which point at it; it stays where it is when
    // the array is moved.
    std::shared_ptr<const std::function<void(int)>> onClick_;
};

} // namespace glintmark::ui
