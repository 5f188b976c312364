/*
 * Connects the character list's New and Edit buttons at construction, and the editor's buttons,
 * name entry and grid input once attach is called. Each handler calls one Session operation and
 * passes the Changes it returns to redraw_. A save that needs an answer opens a ConfirmWindow.
 * Yes, No or closing it unanswered then run confirmOverwrite or abortOverwrite, bring the frame
 * back and close the question. confirm_ is a QPointer, so it reads null once the window is gone,
 * and the handlers ignore clicks that come after the question has closed.
 */
#include "ui/editorcontroller.h"

#include "document/session.h"
#include "ui/busycursor.h"
#include "ui/cellarray.h"
#include "ui/confirmwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/glyphcell.h"
#include "ui/gridinput.h"
#include "ui/predefform.h"
#include "ui/spokennames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace glintmark::ui {

namespace {

QString fromUtf8(const std::string &text)
{
    // QString::fromStdString decodes the bytes as UTF-8.
    return QString::fromStdString(text);
}

} // namespace

EditorController::EditorController(Session &session, Dialogs &dialogs, Parts parts, Redraw redraw)
    : session_(session), dialogs_(dialogs), parts_(parts), redraw_(std::move(redraw))
{
    connect(parts_.list->new_button, &QPushButton::clicked, this, &EditorController::new_button_Click);
    connect(parts_.list->edit_button, &QPushButton::clicked, this, &EditorController::edit_button_Click);
}

EditorController::~EditorController()
{
    // If the window was already destroyed, the QPointer is null, and deleting null does nothing.
    delete confirm_.data();
}

void EditorController::attach(EditForm *form, GridInput *input)
{
    editor_ = form;
    connect(form->predef_clear, &QPushButton::clicked, this, &EditorController::predef_clear_Click);
    connect(form->predef_cancel, &QPushButton::clicked, this, &EditorController::predef_cancel_Click);
    connect(form->predef_save, &QPushButton::clicked, this, &EditorController::predef_save_Click);
    // textEdited fires only on user edits, not on setText, so syncEditor writing the name does not
    // feed back into the session.
    connect(form->File_Name, &QLineEdit::textEdited, this,
            [this](const QString &text) { session_.setFileName(text.toStdString()); });

    connect(input, &GridInput::pressed, this, [this](int k, Qt::MouseButton button, Qt::KeyboardModifiers) {
        // Middle-button presses do not paint; moves and the release still go to the session.
        if (button != Qt::MiddleButton)
            predef_Click(k, button);
    });
    connect(input, &GridInput::moved, this, [this](int k) { redraw_(session_.moveEditor(k)); });
    connect(input, &GridInput::released, this, [this](int) { redraw_(session_.releaseEditor()); });
}

void EditorController::syncEditor()
{
    if (!editor_)
        return;
    EditForm *form = editor_;
    const CharacterEditor &editor = session_.editor();
    const GridView grid = editor.view();
    form->predef.show(grid.cells);
    for (int k = 0; k < kBlockCells; ++k)
        nameCell(form->predef.at(k), k, kBlockColumns, spoken_name(editor.cell(k).code));
    setLabelText(form->predef_width, grid.width_text);
    setLabelText(form->predef_height, grid.height_text);
    const QString name = fromUtf8(editor.name());
    // Only a real difference is written, because setText would reset the cursor in a name the user
    // is typing.
    if (form->File_Name->text() != name)
        form->File_Name->setText(name);
}

// ---- pre_def_form ---------------------------------------------------------

// new_button_Click: "New", the editor with a blank grid.
void EditorController::new_button_Click()
{
    // The session reports through this out parameter; the redraw happens first, and only ListFull
    // adds a message.
    EditorStart start = EditorStart::Started;
    redraw_(session_.startNew(start));
    if (start == EditorStart::ListFull)
        dialogs_.message(fromUtf8(list_full_message()));
}

// edit_button_Click: "Edit", the editor with the selected character.
void EditorController::edit_button_Click()
{
    EditorStart start = EditorStart::Started;
    redraw_(session_.startEdit(start));
    if (start == EditorStart::ListFull)
        dialogs_.message(fromUtf8(list_full_message()));
}

// ---- edit_form ------------------------------------------------------------

// predef_Click: a press on an editor cell paints it and starts a stroke.
void EditorController::predef_Click(int k, Qt::MouseButton button)
{
    redraw_(session_.pressEditor(k, pointer_button(button)));
}

// predef_clear_Click: "Clear", a blank grid, as one undo step.
void EditorController::predef_clear_Click()
{
    redraw_(session_.clearEditor());
}

// predef_cancel_Click: "Return", back to the logo without saving.
void EditorController::predef_cancel_Click()
{
    redraw_(session_.leaveEditor());
}

// predef_save_Click: "Save", the character into its .pd file.
void EditorController::predef_save_Click()
{
    SaveStep step;
    Changes changes;
    {
        // The busy cursor covers only the save, so it is gone before any question or message
        // appears.
        const BusyCursor busy;
        step = session_.savePredef(changes);
    }
    redraw_(changes);
    // Asking means the file exists and the user must choose; any other step only carries a message
    // to show.
    if (step.kind == SaveStep::Kind::Asking)
        openQuestion(fromUtf8(step.message));
    else
        dialogs_.message(fromUtf8(step.message));
}

// ---- exist_edit_predef ----------------------------------------------------

void EditorController::openQuestion(const QString &note)
{
    // A question is no modal dialog: the frame goes down and is disabled
    // until the answer.
    QWidget *frame = parts_.frame;
    frame->showMinimized();
    confirm_ = new ConfirmWindow(session_.editor().compare(), frame, note);
    connect(confirm_->yes_edit, &QPushButton::clicked, this, &EditorController::yes_edit_Click);
    connect(confirm_->no_edit, &QPushButton::clicked, this, &EditorController::no_edit_Click);
    // Closing the window without an answer counts as No.
    connect(confirm_, &ConfirmWindow::closedUnanswered, this, &EditorController::no_edit_Click);
    confirm_->show();
    frame->setEnabled(false);
}

void EditorController::closeQuestion()
{
    if (!confirm_)
        return;
    ConfirmWindow *window = confirm_;
    // confirm_ is cleared first, so any handler reached while the window hides finds no question
    // open and returns.
    confirm_ = nullptr;
    window->markAnswered();
    window->hide();
    // deleteLater, because this usually runs inside the window's own button signal.
    window->deleteLater();
}

// yes_edit_Click: "Yes", the file is replaced.
void EditorController::yes_edit_Click()
{
    // Guards against a second answer after the question has already closed.
    if (!confirm_)
        return;
    SaveStep step;
    Changes changes;
    {
        const BusyCursor busy;
        step = session_.confirmOverwrite(changes);
    }
    redraw_(changes);
    // An empty message means there is nothing to say after the overwrite.
    if (!step.message.empty())
        dialogs_.message(fromUtf8(step.message));
    parts_.frame->showNormal();
    parts_.frame->setEnabled(true);
    closeQuestion();
}

// no_edit_Click: "No", nothing is written.
void EditorController::no_edit_Click()
{
    if (!confirm_)
        return;
    Changes changes;
    const SaveStep step = session_.abortOverwrite(changes);
    redraw_(changes);
    dialogs_.message(fromUtf8(step.message));
    parts_.frame->setEnabled(true);
    parts_.frame->showNormal();
    closeQuestion();
}

} // namespace glintmark::ui
