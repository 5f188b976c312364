/*
 * Builds the Output View child window: four green captions and four script boxes, placed in twips,
 * for Say and Say_Team, each with and without the player's name. showScripts hands each script to
 * its box through showScript, which keeps the last text shown in the matching field of shown_. A
 * box is rewritten only when its script has changed, so unchanged boxes keep their own scroll
 * position and selection.
 */
#include "ui/outputview.h"

#include "ui/controls.h"
#include "ui/scriptbox.h"

#include <QLabel>

namespace glintmark::ui {

namespace {

ScriptBox *makeScriptBox(QWidget *parent, const char *name, const QRect &twips)
{
    auto *box = new ScriptBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    placeTwips(box, twips);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour::black);
    palette.setColor(QPalette::Text, colour::grey);
    box->setPalette(palette);
    return box;
}

// shown holds the last text given to this box, so an unchanged script costs no redraw.
void showScript(ScriptBox *box, std::string &shown, const std::string &script)
{
    if (shown == script)
        return;
    shown = script;
    // Scripts are bytes; codes 128 to 255 are single Latin-1 characters.
    box->setPlainText(QString::fromLatin1(script.data(), static_cast<qsizetype>(script.size())));
}

} // namespace

OutputView::OutputView(QWidget *parent) : QWidget(parent)
{
    // Window size and every position below are in twips.
    setUpChildWindow(this, "glintmark", tr("Output View"), 8115, 4815);
    Label4 = makeLabel(this, "Label4", tr("Say with Name"), colour::green,
                       twipsRect(0, 0, 1215, 255));
    // The script boxes take their rectangle straight as a QRect, while the labels go through
    // twipsRect.
    saysave = makeScriptBox(this, "saysave", QRect(0, 240, 3975, 975));
    Label6 = makeLabel(this, "Label6", tr("Say_Team with Name"), colour::green,
                       twipsRect(4080, 0, 1935, 255));
    sayteamsave = makeScriptBox(this, "sayteamsave", QRect(4080, 240, 3975, 1005));
    Label7 = makeLabel(this, "Label7", tr("Say without Name"), colour::green,
                       twipsRect(0, 1320, 1575, 255));
    say_noname_save = makeScriptBox(this, "say_noname_save", QRect(0, 1560, 3975, 1005));
    Label5 = makeLabel(this, "Label5", tr("Say_Team without Name"), colour::green,
                       twipsRect(4080, 1320, 2055, 255));
    sayteam_noname_save =
        makeScriptBox(this, "sayteam_noname_save", QRect(4080, 1560, 3975, 1005));
}

// Each of the four scripts is compared with its own cached copy, so only the boxes that changed
// are rewritten.
void OutputView::showScripts(const Scripts &scripts)
{
    showScript(saysave, shown_.saysave, scripts.saysave);
    showScript(sayteamsave, shown_.sayteamsave, scripts.sayteamsave);
    showScript(say_noname_save, shown_.say_noname_save, scripts.say_noname_save);
    showScript(sayteam_noname_save, shown_.sayteam_noname_save, scripts.sayteam_noname_save);
}

} // namespace glintmark::ui
