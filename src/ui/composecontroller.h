#pragma once

#include "core/changes.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QKeyEvent;
class QLabel;
class QWidget;

namespace glintmark {
class Session;
struct Block;
} // namespace glintmark

namespace glintmark::ui {

class BigTextWindow;
class Dialogs;
class GridOverlay;
class MainActions;

// The keyboard side of the logo field beside the composer: the cursor,
// typing, selected blocks on the clipboard, centring and shifting, Big Text
// and a new character from a selection. Each handler calls one operation
// of the composer the session gives while composing (none in the editor's
// layout, where the handlers change nothing), or of the session where more
// than the field is involved (a new character opens the editor), and hands
// what it changed to the frame to redraw.
class ComposeController : public QObject {
public:
    // What the controller works on; the frame owns all of it.
    struct Parts {
        // The frame: the focus it keeps, the owner of Big Text.
        QWidget *frame;
        // The logo field's container and its overlay.
        QWidget *field;
        GridOverlay *overlay;
        // The status line; the positions stand at its right.
        QLabel *statusLine;
        const MainActions *actions;
    };
    using Redraw = std::function<void(const Changes &)>;
    using HoverCell = std::function<int()>;

    ComposeController(Session &session, Dialogs &dialogs, Parts parts, Redraw redraw,
                      HoverCell hoverCell);
    ~ComposeController() override;

    // Escape: drops the selection; false when there was none.
    bool escapeSelection();
    // The cursor, the selection and the position text as the session has them.
    void syncCursor();
    // Blocks, centring, shifting and Big Text work while composing; copy,
    // cut, delete and a new character need a selection.
    void syncActions();

    void selectAll();
    void copyBlock();
    void cutBlock();
    void pasteBlock();
    void deleteBlock();
    void centreLogo();
    void shiftColumns(bool right);
    void openBigText();
    void newFromSelection();

    // The Big Text window while it is open.
    BigTextWindow *bigTextWindow() const;
    // The cursor's and the pointer's column and row.
    QLabel *positionLine() const { return positionLine_; }

private:
    bool fieldEvent(QEvent *event);
    bool fieldKeyPressed(QKeyEvent *event);
    void putOnClipboard(const Block &block);

    Session &session_;
    Dialogs &dialogs_;
    Parts parts_;
    Redraw redraw_;
    HoverCell hoverCell_;
    QLabel *positionLine_;
    // The hooks on the field's and the status line's events, gone before
    // the controller is.
    QObject *fieldHook_;
    QObject *statusHook_;
    QPointer<BigTextWindow> bigText_;
};

} // namespace glintmark::ui
