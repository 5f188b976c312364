/*
 * Builds the window for editing a predefined character: a captioned frame holding the cell grid, a
 * file-name entry, width and height readouts, and Save, Clear and Return buttons. The constructor
 * only lays out and styles the controls. EditorController::attach later connects the buttons and
 * the name entry to their handlers, and EditorController::syncEditor fills the grid, the two
 * readouts and the name from the session.
 */
#include "ui/editform.h"

#include "ui/captionframe.h"
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace glintmark::ui {

EditForm::EditForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "edit_form", tr("Edit Predef"), 2895, 2655);
    Frame1 = new CaptionFrame("Frame1", tr("Edit Pre-Defined Character"), colour::red,
                              colour::black, this);
    placeTwips(Frame1, 120, 120, 2655, 2415);

    predef = CellArray::blockGrid(Frame1, QStringLiteral("predef"), 0);

    Label1_0 = makeLabel(Frame1, "Label1_0", tr("File Name"), colour::red,
                         twipsRect(120, 1320, 975, 255));
    // "testing" is only the first text; syncEditor replaces it with the session's name as soon as
    // the two differ.
    File_Name = new QLineEdit(QStringLiteral("testing"), Frame1);
    File_Name->setObjectName(QStringLiteral("File_Name"));
    placeTwips(File_Name, 960, 1320, 855, 285);
    File_Name->setToolTip(tr("The character's name, saved as <name>.pd"));
    File_Name->setFrame(true);
    File_Name->setTextMargins(0, 0, 0, 0);
    // The designed blue where it reads on the theme's entry background; a
    // dark theme keeps its own text colour.
    QPalette palette = File_Name->palette();
    palette.setColor(QPalette::Text, readableOn(colour::blue, palette.color(QPalette::Base),
                                                palette.color(QPalette::Text)));
    File_Name->setPalette(palette);

    Label1_2 = makeLabel(Frame1, "Label1_2", tr("Width"), colour::red,
                         twipsRect(120, 1680, 975, 255));
    // Starts empty; syncEditor writes the grid's width_text here, and the session's height_text
    // into predef_height below.
    predef_width = makeLabel(Frame1, "predef_width", QString(), colour::yellow,
                             twipsRect(840, 1680, 255, 255));
    Label1_1 = makeLabel(Frame1, "Label1_1", tr("Height"), colour::red,
                         twipsRect(1320, 1680, 975, 255));
    predef_height = makeLabel(Frame1, "predef_height", QString(), colour::yellow,
                              twipsRect(1920, 1680, 255, 255));

    predef_save = makeButton(Frame1, "predef_save", tr("Save"),
                             tr("Save the character under its name"),
                             twipsRect(120, 2040, 615, 255));
    predef_clear = makeButton(Frame1, "predef_clear", tr("Clear"),
                              tr("Blank the whole grid"),
                              twipsRect(960, 2040, 735, 255));
    // Wired to predef_cancel_Click, which leaves the editor through the session without saving.
    predef_cancel = makeButton(Frame1, "predef_cancel", tr("Return"),
                               tr("Back to the logo, without saving"),
                               twipsRect(1920, 2040, 615, 255));
}

} // namespace glintmark::ui
