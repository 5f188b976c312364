/*
 * Builds the logo field window: a captioned frame holding kFieldCells cells laid out row by row,
 * kFieldColumns to a row, 240 twips apart.
 */
#include "ui/logofieldform.h"

#include "script/script.h"
#include "ui/captionframe.h"
#include "ui/controls.h"

namespace glintmark::ui {

LogoFieldForm::LogoFieldForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "logo_field_form", QStringLiteral("Form1"), 9900, 1275);
    Frame3 = new CaptionFrame("Frame3", tr("Logo Field"), colour::green,
                              colour::black, this);
    placeTwips(Frame3, 0, 0, 9855, 1215);
    select = CellArray(Frame3, QStringLiteral("select"), 0, kFieldCells, [](int k) {
        // Cell k lands in column k mod kFieldColumns and row k div kFieldColumns; for example, k =
        // kFieldColumns + 1 sits at (360, 480).
        return QPoint(120 + 240 * (k % kFieldColumns), 240 + 240 * (k / kFieldColumns));
    });
}

} // namespace glintmark::ui
