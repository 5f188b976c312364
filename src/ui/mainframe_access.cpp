// What a screen reader finds in the main frame: the names of the controls
// that have no caption of their own, and the three glyph grids as tables.
#include "ui/mainframe.h"

#include "ui/accessiblegrid.h"
#include "ui/captionframe.h"
#include "ui/editform.h"
#include "ui/glyphcell.h"
#include "ui/infoform.h"
#include "ui/logofieldform.h"
#include "ui/outputview.h"
#include "ui/predefform.h"
#include "ui/scriptbox.h"
#include "ui/voradlogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace glintmark::ui {

void MainFrame::nameControls()
{
    // Each table takes its frame's caption as its name.
    new AccessibleGrid(logo_field_form->Frame3, logo_field_form->select, kFieldColumns,
                       logo_field_form->Frame3->caption());
    new AccessibleGrid(pre_def_form->Frame5, pre_def_form->predef, kBlockColumns,
                       tr("Preview"));
    new AccessibleGrid(info_form->Frame6, info_form->predef, kBlockColumns,
                       info_form->Frame6->caption());

    // The controls that a label beside them names.
    glintmark->saysave->setAccessibleName(glintmark->Label4->text());
    glintmark->sayteamsave->setAccessibleName(glintmark->Label6->text());
    glintmark->say_noname_save->setAccessibleName(glintmark->Label7->text());
    glintmark->sayteam_noname_save->setAccessibleName(glintmark->Label5->text());
    pre_def_form->predef_list->setAccessibleName(tr("Predefined characters"));
    info_form->current->setAccessibleName(tr("Current glyph"));
    statusLine_->setAccessibleDescription(tr("Status line"));
}

void MainFrame::nameEditForm()
{
    new AccessibleGrid(edit_form->Frame1, edit_form->predef, kBlockColumns,
                       edit_form->Frame1->caption());
    edit_form->File_Name->setAccessibleName(edit_form->Label1_0->text());
}

} // namespace glintmark::ui
