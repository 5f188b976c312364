/*
 * Builds the info window, placing each control in twips. A frame shows the currently selected
 * glyph in a bordered cell. An options frame holds the Say and Say_Team choices and an Ignore Name
 * box. A third frame holds a grid of predefined blocks built by CellArray::blockGrid, and three
 * buttons, Quit, Reset and Save, stand at the right. The constructor only creates and places the
 * controls and connects none of them.
 */
#include "ui/infoform.h"

#include "ui/captionframe.h"
#include "ui/controls.h"
#include "ui/glyphcell.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace glintmark::ui {

InfoForm::InfoForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "info_form", QStringLiteral("info"), 8385, 1320);

    Frame4 = new CaptionFrame("Frame4", QString(), colour::green, colour::black, this);
    placeTwips(Frame4, 0, 0, 1575, 1215);
    Label2 = makeLabel(Frame4, "Label2", tr("Currently Selected:"), colour::lightBlue,
                       twipsRect(360, 240, 735, 375));
    // Index -1 sets this cell apart from the palette cells; it starts blank and bordered at 405 x
    // 315 twips.
    current = new GlyphCell(-1, Frame4);
    current->setObjectName(QStringLiteral("current"));
    moveTwips(current, 480, 720);
    current->setLook({Picture::empty(), true, 405, 315});

    Frame1 = new CaptionFrame("Frame1", tr("Other Options"), colour::darkRed,
                              colour::black, this);
    placeTwips(Frame1, 1680, 0, 2775, 1215);
    // The two options are one group because they share their frame.
    Option1 = makeOption(Frame1, "Option1", tr("Say"), colour::red,
                         twipsRect(120, 360, 1095, 255));
    Option1->setToolTip(tr("Save a script of say commands"));
    // Say starts checked, so one of the two options is chosen from the start.
    Option1->setChecked(true);
    Option2 = makeOption(Frame1, "Option2", tr("Say_Team"), colour::red,
                         twipsRect(120, 720, 1095, 195));
    Option2->setToolTip(tr("Save a script of say_team commands"));
    ignorename = makeCheckBox(Frame1, "ignorename", tr("Ignore Name"), colour::red,
                              twipsRect(1440, 480, 1215, 255));
    ignorename->setToolTip(tr("Start every line on a new line, after the player's name"));

    Frame6 = new CaptionFrame("Frame6", tr("Currently Selected Pre-Defined"),
                              colour::green, colour::black, this);
    placeTwips(Frame6, 4560, 0, 2535, 1215);
    predef = CellArray::blockGrid(Frame6, QStringLiteral("predef"), 40);

    // The buttons stand on the form itself, outside every frame, in one column at x 7440 twips.
    Command2 = makeButton(this, "Command2", tr("Quit"),
                          tr("Close Glintmark"), twipsRect(7440, 120, 855, 255));
    Command3 = makeButton(this, "Command3", tr("Reset"),
                          tr("Blank the whole logo field"),
                          twipsRect(7440, 480, 855, 255));
    Command1 = makeButton(this, "Command1", tr("Save"),
                          tr("Save the logo as a console script (.cfg)"),
                          twipsRect(7440, 960, 855, 255));
}

} // namespace glintmark::ui
