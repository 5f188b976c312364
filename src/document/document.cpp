#include "document/document.h"

namespace glintmark {

Document::Document() : cells_(blank_field()), scripts_(blank_scripts()) {}

Changes Document::rebuilt(Changes changes)
{
    bool patched = true;
    for (int k = 0; patched && k < kFieldCells; ++k) {
        if (changes.cells.test(k))
            patched = patch_scripts(scripts_, k, cells_[k].code);
    }
    if (!patched)
        rebuild_scripts(codes_of(cells_), scripts_);
    changes.scripts = true;
    changes.modified = true;
    return changes;
}

Changes Document::write(std::span<const CellWrite> writes, Step step)
{
    Edit edit;
    Changes changes;
    for (const CellWrite &w : writes) {
        if (!is_field_cell(w.index))
            continue;
        Cell &cell = cells_[w.index];
        if (cell == w.cell)
            continue;
        edit.changes.push_back({w.index, cell, w.cell});
        cell = w.cell;
        changes.cells.set(w.index);
    }
    if (!edit.empty())
        history_.push(std::move(edit), step == Step::Merge);
    return rebuilt(changes);
}

Changes Document::replace(const FieldCells &cells)
{
    history_.close();
    Changes changes = write(field_writes(cells_, cells), Step::New);
    history_.close();
    return changes;
}

Changes Document::apply(const Edit &edit, bool forward)
{
    Changes changes;
    if (forward) {
        for (const CellChange &c : edit.changes) {
            cells_[c.index] = c.after;
            changes.cells.set(c.index);
        }
    } else {
        for (auto c = edit.changes.rbegin(); c != edit.changes.rend(); ++c) {
            cells_[c->index] = c->before;
            changes.cells.set(c->index);
        }
    }
    return rebuilt(changes);
}

Changes Document::cancelStep()
{
    const Edit *open = history_.dropOpen();
    return open ? apply(*open, false) : Changes{};
}

Changes Document::undo()
{
    const Edit *step = history_.undo();
    return step ? apply(*step, false) : Changes{};
}

Changes Document::redo()
{
    const Edit *step = history_.redo();
    return step ? apply(*step, true) : Changes{};
}

} // namespace glintmark
