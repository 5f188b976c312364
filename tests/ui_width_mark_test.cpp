// The console's width on the logo field: the marker follows the options and
// the Console Preview's name and width, and the status line says which row
// the console breaks while one does.

#include "frame_test.h"
#include "ui/captionframe.h"
#include "ui/consolepreviewwindow.h"
#include "ui/gridoverlay.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "ui/infoform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

class WidthMarkTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        dialogs.saveChangesDefault = Dialogs::SaveChanges::Discard;
        start();
    }
    GridOverlay *overlay() const { return frame->findChild<GridOverlay *>(QStringLiteral("field_overlay")); }
    QString status() const { return frame->statusLine()->text(); }
    void paint(int k)
    {
        QTest::mouseClick(cell("letters_form", "letters_normal", 29), Qt::LeftButton); // "A"
        QWidget *field = frame->logo_field_form->Frame3;
        QTest::mouseClick(field, Qt::LeftButton, {}, overlay()->cellRect(k).center());
    }
    ConsolePreviewWindow *openPreview()
    {
        frame->actions().previewAction->trigger();
        return frame->views().consolePreview();
    }
};

using Columns = std::array<int, 4>;

} // namespace

TEST_F(WidthMarkTest, TheMarkerFollowsTheOptionsAndThePreviewsNameAndWidth)
{
    // The default Say with the name "player": "player: " leaves 32 columns.
    EXPECT_EQ(overlay()->wrapColumns(), (Columns{32, 32, 32, 32}));
    control<QAbstractButton>("info_form", "Option2")->click(); // Say_Team: "(player): "
    EXPECT_EQ(overlay()->wrapColumns(), (Columns{30, 30, 30, 30}));
    control<QCheckBox>("info_form", "ignorename")->setChecked(true);
    EXPECT_EQ(overlay()->wrapColumns(), (Columns{40, 40, 40, 40})) << "without the name every row fits";
    control<QCheckBox>("info_form", "ignorename")->setChecked(false);

    ConsolePreviewWindow *preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Sharpshooter"));
    EXPECT_EQ(overlay()->wrapColumns(), (Columns{24, 24, 24, 24}));
    preview->findChild<QSpinBox *>(QStringLiteral("width"))->setValue(60);
    EXPECT_EQ(overlay()->wrapColumns(), (Columns{40, 40, 40, 40}));
}

TEST_F(WidthMarkTest, TheStatusLineNamesTheRowWhileAGlyphPassesTheMarker)
{
    paint(cell_index(1, 31)); // column 32 of row 2: still on the first line
    EXPECT_FALSE(status().contains(QStringLiteral("wraps"))) << status().toStdString();
    paint(cell_index(1, 33)); // column 34
    EXPECT_EQ(status(), QStringLiteral("Row 2 wraps in the console after column 32"));
    // A shorter name lets it fit: the note goes.
    openPreview()->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Bo"));
    EXPECT_FALSE(status().contains(QStringLiteral("wraps"))) << status().toStdString();
    openPreview()->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("player"));
    EXPECT_EQ(status(), QStringLiteral("Row 2 wraps in the console after column 32"));
    // Undo takes the glyph back, and the note with it.
    QApplication::setActiveWindow(frame.get());
    QTest::keySequence(frame.get(), QKeySequence::Undo);
    EXPECT_FALSE(status().contains(QStringLiteral("wraps"))) << status().toStdString();
}
