/*
 * Builds indexed arrays of glyph cells under one parent: each member is a GlyphCell named `name_k`
 * and placed in twips by the Place function. The array keeps raw pointers to the members, whose
 * parent widget holds them, and one click handler is shared by all members.
 */
#include "ui/cellarray.h"

#include "ui/controls.h"
#include "ui/glyphcell.h"

namespace glintmark::ui {

CellArray::CellArray(QWidget *parent, const QString &name, int first, int count, const Place &place)
    : first_(first)
{
    cells_.reserve(count);
    for (int k = first; k < first + count; ++k) {
        auto *cell = new GlyphCell(k, parent);
        cell->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
        const QPoint at = place(k);
        moveTwips(cell, at.x(), at.y());
        cells_.push_back(cell);
    }
}

CellArray CellArray::blockGrid(QWidget *parent, const QString &name, int first)
{
    // Example: with first 40, member 53 has j 13, so it stands at 120 + 240 * 3 = 840 and 240 +
    // 240 * 1 = 480 twips.
    return CellArray(parent, name, first, 40, [first](int k) {
        const int j = k - first;
        return QPoint(120 + 240 * (j % 10), 240 + 240 * (j / 10));
    });
}

void CellArray::show(std::span<const CellLook> looks)
{
    // Only the shorter of the two lengths is shown; surplus looks or surplus members are left as
    // they are.
    const std::size_t n = std::min(looks.size(), cells_.size());
    for (std::size_t i = 0; i < n; ++i)
        cells_[i]->setLook(looks[i]);
}

void CellArray::onClick(std::function<void(int)> handler)
{
    // The handler lives on the heap so the address every member holds stays put when the array is
    // moved; a later call replaces it and repoints all members.
    onClick_ = std::make_shared<const std::function<void(int)>>(std::move(handler));
    for (GlyphCell *cell : cells_)
        cell->setClickHandler(onClick_.get());
}

} // namespace glintmark::ui
