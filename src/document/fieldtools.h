#pragma once

#include "core/brush.h"
#include "core/changes.h"
#include "core/field.h"
#include "core/tool.h"
#include "core/translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

class Session;

enum class PointerButton { Left, Right, Middle };

// The keys held with a press: Shift+drag selects a block, Ctrl+click picks.
struct PointerKeys {
    bool shift = false;
    bool control = false;
};

// The brush a press paints with: the right button erases whatever the brush.
Brush press_brush(const Brush &brush, PointerButton button);

// What the field shows over its cells while the pointer is on it: the shape
// being dragged, or where the armed stamp would land.
struct ToolPreview {
    enum class Kind { None, Lands, Refused };
    std::vector<int> cells;
    Kind kind = Kind::None;
};

// The status line's words for the tool: `text` with "%1" standing for
// `argument`. The window translates `text` under "FieldTools".
struct ToolStatus {
    std::string_view text;
    std::string argument;
    // The words as they stand, untranslated.
    std::string english() const;
};

// The pointer on the logo field: the current tool, the drag it has under
// way, and the cell the pointer is over. Every press, move and release of
// the field comes here and is one case of the tool: Brush strokes or stamps
// (Shift+drag selects, Ctrl+click and the middle button pick with any
// tool), Pick, Select, Line, Rectangle, Filled Rectangle, Frame and Fill. Each
// drawing case writes one undo step named after it. The tools work on the
// session that owns them, handed to every operation.
class FieldTools {
public:
    // The Brush tool is the tool at start.
    Tool tool() const { return tool_; }
    // Another tool; a drag under way is dropped first.
    Changes choose(Session &session, Tool tool);
    // "Use" armed the stamp of the entry named `name`: the Brush tool
    // places it.
    Changes stampArmed(Session &session, std::string name);

    Changes press(Session &session, int k, PointerButton button, PointerKeys keys = {});
    // The pointer moved to cell k with a button held.
    Changes move(Session &session, int k);
    Changes release(Session &session);
    // Escape: a shape being dragged is dropped, a Select drag drops its
    // selection, a stroke gives back the field as the press found it; false
    // when nothing was under way.
    bool cancel(Session &session, Changes &changes);
    // A shape (the Frame is one) or a Select drag is under way (a stroke is the logo's).
    bool isDragging() const { return drag_ != Drag::None; }

    // The pointer rests over cell k, no button held; -1 off the field.
    void hover(int k) { pointer_ = k; }
    // The cell the pointer was last over, -1 for none.
    int pointer() const { return pointer_; }

    // What a click does now, for the status line while nothing else is
    // said; empty outside the composing layout.
    ToolStatus status(const Session &session) const;
    // The cells to tint over the field.
    ToolPreview preview(const Session &session) const;

private:
    enum class Drag { None, Shape, Select };

    Changes pick(Session &session, int k);
    std::vector<CellWrite> shapeWrites(const Session &session) const;
    // A drag dropped; true when there was one.
    bool dropDrag(Session &session, Changes &changes);

    Tool tool_ = Tool::Brush;
    Drag drag_ = Drag::None;
    // The cell the drag was pressed on and the one it reaches now.
    int from_ = -1;
    int to_ = -1;
    Brush shapeBrush_;
    int pointer_ = -1;
    std::string stampName_;
};

// The stamp's words while one is armed with the Brush tool; "%1" is its
// quoted name, or nothing.
inline constexpr std::string_view kStampStatus =
    GLINTMARK_TRANSLATE_NOOP("FieldTools", "Stamp%1: click a cell for its top left corner; Escape stops");

} // namespace glintmark
