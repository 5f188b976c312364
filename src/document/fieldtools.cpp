/*
 * Routes pointer presses, moves and releases on the logo field to the chosen tool and reports the
 * tool's status text and its preview. The state held between calls is the tool, the kind of drag
 * under way (none, a selection or a shape), the pressed and current cells, the brush of a shape
 * drag and the last pointer cell. A press is sorted by button and keys first, then by tool; a
 * shape is written only at the release, as one step through applyWrites, while a selection drag
 * starts in the composer at the first move to another cell. With no drag, moves and the release go
 * to the logo's brush stroke. The preview uses the same shape writes the release would apply.
 */
#include "document/fieldtools.h"

#include "core/drawing.h"
#include "document/session.h"

namespace glintmark {

// The right button always erases, whatever brush is chosen.
Brush press_brush(const Brush &brush, PointerButton button)
{
    return button == PointerButton::Right ? Brush{EraserBrush{}} : brush;
}

std::string ToolStatus::english() const
{
    // Only the first "%1" is replaced; with text "%1" the result is the argument alone.
    std::string words(text);
    if (const std::size_t at = words.find("%1"); at != std::string::npos)
        words.replace(at, 2, argument);
    return words;
}

Changes FieldTools::choose(Session &session, Tool tool)
{
    Changes changes;
    // Dropped first so a drag begun with the old tool cannot finish under the new one; a Select
    // drag also loses its selection.
    dropDrag(session, changes);
    tool_ = tool;
    changes.status = true;
    // The stamp's hover comes and goes with the Brush tool.
    changes.brush = true;
    return changes;
}

Changes FieldTools::stampArmed(Session &session, std::string name)
{
    stampName_ = std::move(name);
    // Arming a stamp switches to the Brush tool only when another tool is chosen; with Brush
    // already chosen nothing is reported.
    return tool_ == Tool::Brush ? Changes{} : choose(session, Tool::Brush);
}

Changes FieldTools::pick(Session &session, int k) { return session.pickFromField(k); }

Changes FieldTools::press(Session &session, int k, PointerButton button, PointerKeys keys)
{
    // Ctrl+click and the middle button pick with any tool; Shift+drag
    // selects a block and paints nothing.
    if (button == PointerButton::Middle || (button == PointerButton::Left && keys.control))
        return pick(session, k);
    Composer *composer = session.compose();
    if (button == PointerButton::Left && keys.shift)
        return composer ? composer->startSelectionDrag(k) : Changes{};
    const Brush brush = press_brush(session.brush_.brush, button);
    if (tool_ == Tool::Pick)
        return button == PointerButton::Left ? pick(session, k) : Changes{};
    // Every other press places the keyboard cursor first.
    Changes changes = composer ? composer->placeCursor(k) : Changes{};
    switch (tool_) {
    case Tool::Brush:
        changes |= session.composer_.pressField(k, brush);
        break;
    case Tool::Select:
        if (button == PointerButton::Left) {
            // A Select press only remembers the cell; the selection starts at the first move to
            // another cell.
            drag_ = Drag::Select;
            from_ = to_ = k;
        }
        break;
    case Tool::Fill:
        changes |= session.applyWrites(fill_writes(session.logo().cells(), brush, k), tool_name(Tool::Fill));
        break;
    case Tool::Line:
    case Tool::Rectangle:
    case Tool::FilledRectangle:
    case Tool::Frame:
        // With a brush the tool refuses the status line already says why
        // nothing happens.
        if (tool_works(tool_, brush)) {
            drag_ = Drag::Shape;
            from_ = to_ = k;
            // Kept because the release carries no button, so a right-press eraser has to be
            // remembered for the shape.
            shapeBrush_ = brush;
        }
        break;
    case Tool::Pick:
        break;
    }
    return changes;
}

Changes FieldTools::move(Session &session, int k)
{
    pointer_ = k;
    Composer &composer = session.composer_;
    Changes changes;
    if (drag_ == Drag::None) {
        // With no drag the move goes to the logo's stroke, which ignores it when none is open.
        changes |= composer.logo().move(k);
    } else if (k != to_) {
        to_ = k;
        // A Select drag selects from the pressed cell; a click only placed
        // the cursor.
        Composer *composing = session.compose();
        // Starts at most once per drag, since afterwards isSelectingByDrag is true.
        if (drag_ == Drag::Select && composing && !composing->isSelectingByDrag())
            changes |= composing->startSelectionDrag(from_);
    }
    // Stretches a selection drag begun either by Shift+press or by the Select tool.
    if (composer.isSelectingByDrag())
        changes |= composer.dragSelectionTo(k);
    return changes;
}

Changes FieldTools::release(Session &session)
{
    Changes changes;
    switch (drag_) {
    case Drag::Shape: {
        // The shape is written once, at the release, as one step named after the tool.
        const std::vector<CellWrite> writes = shapeWrites(session);
        drag_ = Drag::None;
        changes |= session.applyWrites(writes, tool_name(tool_));
        break;
    }
    case Drag::Select:
        drag_ = Drag::None;
        break;
    case Drag::None:
        // No drag: the release ends the brush stroke, if one is open.
        changes |= session.composer_.logo().release();
        break;
    }
    // Runs for every release, so a Shift+drag ends whatever the tool.
    changes |= session.composer_.endSelectionDrag();
    return changes;
}

bool FieldTools::dropDrag(Session &session, Changes &changes)
{
    // The result tells cancel whether Escape was used up by a drag.
    if (drag_ == Drag::None)
        return false;
    const bool selecting = drag_ == Drag::Select;
    drag_ = Drag::None;
    if (selecting)
        session.dropSelection(changes);
    return true;
}

bool FieldTools::cancel(Session &session, Changes &changes)
{
    if (dropDrag(session, changes))
        return true;
    // A stroke is cancelled only when no drag took the Escape.
    if (!session.isStroking())
        return false;
    changes |= session.cancelStroke();
    return true;
}

std::vector<CellWrite> FieldTools::shapeWrites(const Session &session) const
{
    return drag_writes(tool_, session.logo().cells(), shapeBrush_, from_, to_);
}

ToolStatus FieldTools::status(const Session &session) const
{
    // Outside the Compose layout the status is empty.
    if (session.state().layout != Layout::Compose)
        return {};
    const Brush &brush = session.brush().brush;
    if (tool_ == Tool::Brush && is_stamp(brush))
        return {kStampStatus, stampName_.empty() ? std::string() : " \"" + stampName_ + "\""};
    return {"%1", tool_status(tool_, brush)};
}

ToolPreview FieldTools::preview(const Session &session) const
{
    ToolPreview preview;
    // A shape drag marks the cells its release would write.
    if (drag_ == Drag::Shape) {
        for (const CellWrite &write : shapeWrites(session))
            preview.cells.push_back(write.index);
        preview.kind = ToolPreview::Kind::Lands;
        return preview;
    }
    // A stamp lands only with the Brush tool.
    if (drag_ != Drag::None || tool_ != Tool::Brush)
        return preview;
    StampHover hover = session.stampHover(pointer_);
    if (hover.cells.empty())
        return preview;
    preview.cells = std::move(hover.cells);
    // A stamp that does not fit is shown as refused, on the clipped cells it would cover.
    preview.kind = hover.fits ? ToolPreview::Kind::Lands : ToolPreview::Kind::Refused;
    return preview;
}

} // namespace glintmark
