#pragma once

#include "core/changes.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class ConfirmWindow;
class Dialogs;
class EditForm;
class GridInput;
class PreDefForm;

// The character editor's flow: "New" and "Edit" open it, its grid takes
// strokes, "Clear", "Return" and "Save", and the overwrite question that a
// save of an existing file asks in a window of its own while the frame
// waits minimised and disabled. Each handler calls one session operation
// and hands what it changed to the frame to redraw.
class EditorController : public QObject {
public:
    struct Parts {
        // The frame: minimised and disabled while the question asks.
        QWidget *frame;
        PreDefForm *list;
    };
    using Redraw = std::function<void(const Changes &)>;

    EditorController(Session &session, Dialogs &dialogs, Parts parts, Redraw redraw);
    ~EditorController() override;

    // The editor's window, which the frame builds when it is first needed,
    // and the pointer on its grid: their controls go to the handlers below.
    // Once only.
    void attach(EditForm *editor, GridInput *input);
    // The overwrite question, while it is open.
    ConfirmWindow *confirmWindow() const { return confirm_.data(); }
    // Draws the editor as the session has it: grid, width, height, name.
    // Nothing before the window is attached.
    void syncEditor();

    // pre_def_form.
    void new_button_Click();
    void edit_button_Click();
    // edit_form.
    void predef_Click(int k, Qt::MouseButton button);
    void predef_clear_Click();
    void predef_cancel_Click();
    void predef_save_Click();
    // exist_edit_predef.
    void yes_edit_Click();
    void no_edit_Click();

private:
    void openQuestion(const QString &note);
    void closeQuestion();

    Session &session_;
    Dialogs &dialogs_;
    Parts parts_;
    EditForm *editor_ = nullptr;
    Redraw redraw_;
    QPointer<ConfirmWindow> confirm_;
};

} // namespace glintmark::ui
