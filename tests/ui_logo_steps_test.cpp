// The logo's steps as the window shows them: the options are a change of
// the logo (the mark, one undo step, the unsaved-change question), a click
// that changes no code is no change, Undo and Redo name their step, and New
// Logo drops the selection.

#include "frame_test.h"
#include "ui/gridoverlay.h"
#include "ui/mainactions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

class LogoStepsUiTest : public FrameTest {
protected:
    QAbstractButton *option(const char *name) const { return control<QAbstractButton>("info_form", name); }
    bool sayTeam() const { return option("Option2")->isChecked(); }
    bool ignoreName() const { return option("ignorename")->isChecked(); }

    void paint(int k)
    {
        QTest::mouseClick(cell("letters_form", "letters_normal", 29), Qt::LeftButton);
        QTest::mouseClick(cell("logo_field_form", "select", k), Qt::LeftButton);
        ASSERT_EQ(frame->session().logo().cell(k).code, 'A');
    }
    QString undoText() const { return frame->actions().undoAction->text(); }
    QString redoText() const { return frame->actions().redoAction->text(); }
};

} // namespace

TEST_F(LogoStepsUiTest, AnOptionChangeMarksTheLogoAndUndoBringsTheButtonsBack)
{
    start();
    ASSERT_FALSE(frame->isWindowModified());
    option("Option2")->click();
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(frame->actions().undoAction->isEnabled());
    option("ignorename")->click();
    EXPECT_TRUE(sayTeam());
    EXPECT_TRUE(ignoreName());

    // One step each, undone in turn; the buttons follow.
    frame->actions().undoAction->trigger();
    EXPECT_TRUE(sayTeam());
    EXPECT_FALSE(ignoreName());
    EXPECT_TRUE(frame->isWindowModified());
    frame->actions().undoAction->trigger();
    EXPECT_FALSE(sayTeam());
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_FALSE(frame->actions().undoAction->isEnabled());
    frame->actions().redoAction->trigger();
    EXPECT_TRUE(sayTeam());
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_TRUE(frame->isWindowModified());
    // What the undo did not reach is kept for the save.
    EXPECT_EQ(frame->session().options(), (LogoOptions{Command::SayTeam, NameChoice::WithName}));
}

TEST_F(LogoStepsUiTest, QuitAfterChangingOnlyAnOptionAsksFirst)
{
    for (const char *name : {"Option2", "ignorename"}) {
        SCOPED_TRACE(name);
        dialogs = FakeDialogs{};
        start();
        option(name)->click();
        dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Cancel};
        frame->actions().quitAction->trigger();
        EXPECT_EQ(dialogs.saveChangesAsked, 1);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(frame->isWindowModified());

        // Saved, the option is what the file holds: nothing more to ask.
        dialogs.savePaths = {path(QStringLiteral("Options.cfg"))};
        frame->actions().saveAction->trigger();
        EXPECT_FALSE(frame->isWindowModified());
        frame->actions().quitAction->trigger();
        EXPECT_EQ(dialogs.saveChangesAsked, 1);
        EXPECT_FALSE(frame->isVisible());
        stop();
    }
}

TEST_F(LogoStepsUiTest, AClickThatChangesNoCodeLeavesTheLogoUnchanged)
{
    start();
    // The start-up brush on a blank cell.
    QTest::mouseClick(cell("logo_field_form", "select", 12), Qt::LeftButton);
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_FALSE(frame->actions().undoAction->isEnabled());
    // The eraser on a blank cell, and the right button.
    QTest::mouseClick(control("special_char_form", "Label3"), Qt::LeftButton);
    QTest::mouseClick(cell("logo_field_form", "select", 13), Qt::LeftButton);
    QTest::mouseClick(cell("logo_field_form", "select", 14), Qt::RightButton);
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_FALSE(frame->actions().undoAction->isEnabled());
    // A click that changes a code is a change.
    paint(15);
    EXPECT_TRUE(frame->isWindowModified());
}

TEST_F(LogoStepsUiTest, UndoAndRedoNameTheirStepInTheEditMenu)
{
    start();
    EXPECT_EQ(undoText(), "&Undo");
    EXPECT_EQ(redoText(), "&Redo");
    paint(3);
    EXPECT_EQ(undoText(), "&Undo Stroke");
    option("Option2")->click();
    EXPECT_EQ(undoText(), "&Undo Options");
    frame->actions().resetAction->trigger();
    EXPECT_EQ(undoText(), "&Undo Reset");

    frame->actions().undoAction->trigger();
    EXPECT_EQ(undoText(), "&Undo Options");
    EXPECT_EQ(redoText(), "&Redo Reset");
    frame->actions().undoAction->trigger();
    frame->actions().undoAction->trigger();
    EXPECT_EQ(undoText(), "&Undo");
    EXPECT_EQ(redoText(), "&Redo Stroke");

    // The list of keys names the command, not the step of the moment.
    frame->actions().shortcutsAction->trigger();
    auto *table = frame->findChild<QTableWidget *>(QStringLiteral("shortcuts"));
    ASSERT_NE(table, nullptr);
    QStringList commands;
    for (int row = 0; row < table->rowCount(); ++row)
        commands << table->item(row, 1)->text();
    EXPECT_TRUE(commands.contains(QStringLiteral("Edit > Redo"))) << commands.join('|').toStdString();
    EXPECT_TRUE(commands.contains(QStringLiteral("Edit > Undo"))) << commands.join('|').toStdString();
}

TEST_F(LogoStepsUiTest, NewLogoDropsTheSelection)
{
    start();
    frame->actions().selectAllAction->trigger();
    ASSERT_TRUE(frame->session().composer().selection());
    auto *overlay = frame->findChild<GridOverlay *>(QStringLiteral("field_overlay"));
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->selection().isEmpty());
    frame->actions().newAction->trigger();
    EXPECT_FALSE(frame->session().composer().selection());
    EXPECT_TRUE(overlay->selection().isEmpty());
}
