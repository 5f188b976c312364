// The main frame as a screen reader finds it: the accessibility tree walked
// from the main window, the glyph grids as tables whose cells say their row,
// column and glyph, and what a reader finds after a stroke and a cursor move.

#include "frame_test.h"
#include "ui/controls.h"
#include "ui/glyphcell.h"
#include "ui/mainframe.h"
#include "ui/scriptbox.h"
#include "ui/statusline.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// Every interface below `root`, each once.
std::vector<QAccessibleInterface *> walk(QAccessibleInterface *root)
{
    std::vector<QAccessibleInterface *> all;
    std::set<QAccessibleInterface *> seen;
    std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *at) {
        if (!at || !seen.insert(at).second)
            return;
        all.push_back(at);
        for (int i = 0; i < at->childCount(); ++i)
            visit(at->child(i));
    };
    visit(root);
    return all;
}

class AccessUiTest : public StarterFrameTest {
protected:
    QWidget *field() const { return control("logo_field_form", "Frame3"); }
    QWidget *editorGrid() const { return control("edit_form", "Frame1"); }

    static QString nameOf(QObject *object)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QString();
    }
    // The table a grid's container shows among its children.
    static QAccessibleTableInterface *tableIn(QWidget *container)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(container);
        for (int i = 0; face && i < face->childCount(); ++i) {
            if (QAccessibleInterface *child = face->child(i); child && child->tableInterface())
                return child->tableInterface();
        }
        return nullptr;
    }
    static QPoint cellPoint(int k, int columns)
    {
        return {8 + 16 * (k % columns) + 5, 16 + 16 * (k / columns) + 5};
    }
};

} // namespace

TEST_F(AccessUiTest, EveryFocusableControlAndEveryGlyphCellHasAName)
{
    // The editor's window too, built here as "New" would build it.
    frame->editForm();
    const std::vector<QAccessibleInterface *> all = walk(QAccessible::queryAccessibleInterface(frame.get()));
    std::set<QObject *> reached;
    for (QAccessibleInterface *face : all) {
        reached.insert(face->object());
        const QString name = face->text(QAccessible::Name);
        const QObject *object = face->object();
        const QString what = object ? object->objectName() + " (" + object->metaObject()->className() + ")"
                                    : QStringLiteral("?");
        if (face->state().focusable && !face->state().invisible) {
            EXPECT_FALSE(name.trimmed().isEmpty()) << what.toStdString();
        }
    }
    // Every glyph cell of the palettes, the field, the preview and the
    // editor is reached through the tree and says what it shows.
    int cells = 0;
    for (GlyphCell *cell : frame->findChildren<GlyphCell *>()) {
        const QString name = cell->objectName();
        if (!name.startsWith(QLatin1String("select_")) && !name.startsWith(QLatin1String("special_"))
            && !name.startsWith(QLatin1String("letters_normal_")) && !name.startsWith(QLatin1String("predef_")))
            continue;
        ++cells;
        EXPECT_TRUE(reached.count(cell)) << name.toStdString();
        EXPECT_FALSE(nameOf(cell).isEmpty()) << name.toStdString();
    }
    // 160 field cells, 115 palette glyphs, and three grids of 40.
    EXPECT_EQ(cells, 160 + 115 + 3 * 40);
}

TEST_F(AccessUiTest, TheFieldIsATableWhoseCellsFollowAStroke)
{
    QAccessibleTableInterface *table = tableIn(field());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 40);
    QAccessibleInterface *at = table->cellAt(1, 13);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->role(), QAccessible::Cell);
    EXPECT_EQ(at->text(QAccessible::Name), "row 2, column 14: empty");
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "row 1, column 1: empty");
    ASSERT_NE(at->tableCellInterface(), nullptr);
    EXPECT_EQ(at->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(at->tableCellInterface()->columnIndex(), 13);
    EXPECT_EQ(at->parent()->tableInterface(), table);
    EXPECT_EQ(table->cellAt(4, 0), nullptr);

    // A stroke of gold 4 over three cells of row 2: each names its new glyph.
    // (A listener hears it through Qt's NameChanged event, which the
    // offscreen platform has no bridge to carry.)
    GlyphCell *gold = cell("special_char_form", "special", 5);
    ASSERT_EQ(nameOf(gold), "gold digit 4");
    QTest::mouseClick(gold, Qt::LeftButton);
    QTest::mousePress(field(), Qt::LeftButton, {}, cellPoint(53, 40));
    QTest::mouseMove(field(), cellPoint(54, 40));
    QTest::mouseMove(field(), cellPoint(55, 40));
    QTest::mouseRelease(field(), Qt::LeftButton, {}, cellPoint(55, 40));
    for (int k : {53, 54, 55}) {
        QWidget *painted = cell("logo_field_form", "select", k);
        EXPECT_EQ(nameOf(painted), QStringLiteral("row 2, column %1: gold digit 4").arg(k - 40 + 1));
    }
    EXPECT_EQ(table->cellAt(1, 16)->text(QAccessible::Name), "row 2, column 17: empty");

    // Undo takes the names back.
    QApplication::setActiveWindow(frame.get());
    QTest::keySequence(frame.get(), QKeySequence::Undo);
    EXPECT_EQ(at->text(QAccessible::Name), "row 2, column 14: empty");
}

TEST_F(AccessUiTest, TheKeyboardCursorIsTheTablesFocusedCell)
{
    QTest::mouseClick(field(), Qt::LeftButton, {}, cellPoint(41, 40));
    QAccessibleTableInterface *table = tableIn(field());
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *at = table->cellAt(1, 1);
    EXPECT_TRUE(at->state().focused);

    QTest::keyClick(field(), Qt::Key_Right);
    QWidget *next = cell("logo_field_form", "select", 42);
    EXPECT_TRUE(table->cellAt(1, 2)->state().focused);
    EXPECT_FALSE(at->state().focused);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field())->focusChild(), table->cellAt(1, 2));

    // Typing names the cell it writes.
    QTest::keyClicks(field(), "A");
    EXPECT_EQ(nameOf(next), "row 2, column 3: letter A");
}

TEST_F(AccessUiTest, TheEditorGridNamesTheCellsItsStrokesPaint)
{
    QTest::mouseClick(control("pre_def_form", "new_button"), Qt::LeftButton);
    QAccessibleTableInterface *table = tableIn(editorGrid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 10);
    // The editor's other controls stay in the tree beside the table.
    QAccessibleInterface *frameFace = QAccessible::queryAccessibleInterface(editorGrid());
    bool nameBox = false;
    for (int i = 0; i < frameFace->childCount(); ++i)
        nameBox |= frameFace->child(i)->object() == control("edit_form", "File_Name");
    EXPECT_TRUE(nameBox);

    QTest::mouseClick(cell("letters_form", "letters_normal", 29), Qt::LeftButton); // A
    QTest::mouseClick(editorGrid(), Qt::LeftButton, {}, cellPoint(12, 10));
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "row 2, column 3: letter A");
    EXPECT_EQ(table->cellAt(1, 3)->text(QAccessible::Name), "row 2, column 4: empty");
}

// ---- What a listener hears ------------------------------------------------

namespace {

// The events the window sends a screen reader, caught where the platform's
// bridge would take them (the offscreen platform has none).
struct Heard {
    QObject *object;
    QAccessible::Event type;
    QString name; // the object's name as the event left it
};

std::vector<Heard> &heard()
{
    static std::vector<Heard> events;
    return events;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    heard().push_back({event->object(), event->type(), face ? face->text(QAccessible::Name) : QString()});
}

void readerListens(bool listens)
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(listens);
}

class ListenerUiTest : public AccessUiTest {
protected:
    void SetUp() override
    {
        AccessUiTest::SetUp();
        heard().clear();
        // Qt passes events on only while the platform says a reader is
        // there (the offscreen platform never does): the handler stands in
        // for one.
        QAccessible::installUpdateHandler(listen);
        readerListens(true);
    }
    void TearDown() override
    {
        readerListens(false);
        QAccessible::installUpdateHandler(nullptr);
        AccessUiTest::TearDown();
    }

    // The events of `type` about `object`, in order, by the name they left.
    static QStringList namesHeard(const QObject *object, QAccessible::Event type)
    {
        QStringList names;
        for (const Heard &event : heard())
            if (event.object == object && event.type == type)
                names << event.name;
        return names;
    }
    // Whether a notification of the status line said `text`.
    bool announced(const QString &text) const
    {
        QObject *notice = frame->statusLine()->notice();
        return namesHeard(notice, QAccessible::ObjectShow).contains(text);
    }
    void pickListEntry(int row)
    {
        auto *list = control<QListWidget>("pre_def_form", "predef_list");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

} // namespace

// A reader that listens before the window opens hears the cells named while
// the forms are built; the grids, made after, still stand as tables of cells.
class EarlyListenerUiTest : public AccessUiTest {
protected:
    void SetUp() override
    {
        heard().clear();
        QAccessible::installUpdateHandler(listen);
        readerListens(true);
        AccessUiTest::SetUp();
    }
    void TearDown() override
    {
        readerListens(false);
        QAccessible::installUpdateHandler(nullptr);
        AccessUiTest::TearDown();
    }
};

TEST_F(EarlyListenerUiTest, CellsNamedWhileTheWindowWasBuiltAreTheTablesCells)
{
    EXPECT_FALSE(heard().empty());
    // The editor's window is built when first needed, here with the reader
    // listening all along; its grid too stands as a table of cells.
    frame->editForm();
    for (QWidget *grid : {field(), editorGrid()}) {
        QAccessibleTableInterface *table = tableIn(grid);
        ASSERT_NE(table, nullptr) << grid->objectName().toStdString();
        QAccessibleInterface *at = table->cellAt(1, 3);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->role(), QAccessible::Cell);
        EXPECT_EQ(at->text(QAccessible::Name), "row 2, column 4: empty");
        EXPECT_EQ(at->parent()->tableInterface(), table);
    }
    EXPECT_EQ(nameOf(cell("special_char_form", "special", 5)), "gold digit 4");
}

TEST_F(ListenerUiTest, AStrokeRenamesEachCellItPaintsAndNoOther)
{
    QTest::mouseClick(cell("special_char_form", "special", 5), Qt::LeftButton); // gold digit 4
    heard().clear();
    QTest::mousePress(field(), Qt::LeftButton, {}, cellPoint(53, 40));
    QTest::mouseMove(field(), cellPoint(54, 40));
    QTest::mouseRelease(field(), Qt::LeftButton, {}, cellPoint(54, 40));

    for (int k = 0; k < kFieldCells; ++k) {
        const QStringList names = namesHeard(cell("logo_field_form", "select", k), QAccessible::NameChanged);
        if (k == 53 || k == 54)
            EXPECT_EQ(names, QStringList{QStringLiteral("row 2, column %1: gold digit 4").arg(k - 39)}) << k;
        else
            EXPECT_TRUE(names.isEmpty()) << k << ": " << names.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(ListenerUiTest, ACursorMoveFocusesTheCellItReaches)
{
    QTest::mouseClick(field(), Qt::LeftButton, {}, cellPoint(41, 40));
    heard().clear();
    QTest::keyClick(field(), Qt::Key_Down);
    QTest::keyClick(field(), Qt::Key_Right);

    std::vector<std::pair<QObject *, QString>> focused;
    for (const Heard &event : heard())
        if (event.type == QAccessible::Focus)
            focused.emplace_back(event.object, event.name);
    ASSERT_EQ(focused.size(), 2u);
    EXPECT_EQ(focused[0].first, cell("logo_field_form", "select", 81));
    EXPECT_EQ(focused[0].second, "row 3, column 2: empty");
    EXPECT_EQ(focused[1].first, cell("logo_field_form", "select", 82));
    EXPECT_EQ(focused[1].second, "row 3, column 3: empty");
}

TEST_F(ListenerUiTest, RefusalsAndResultsAreAnnouncedAndToolHintsAreNot)
{
    StatusLine *line = frame->statusLine();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StatusBar);

    // Arming a stamp changes the tool's hint: shown, not announced.
    pickListEntry(1); // "bar": 3 x 2
    QTest::mouseClick(control("pre_def_form", "Command4"), Qt::LeftButton);
    EXPECT_TRUE(namesHeard(line->notice(), QAccessible::ObjectShow).isEmpty());
    EXPECT_EQ(face->text(QAccessible::Name), line->text());

    // A refused stamp is said at once, and said again at a second try.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::mousePress(field(), Qt::LeftButton, {}, cellPoint(38, 40));
        QTest::mouseRelease(field(), Qt::LeftButton, {}, cellPoint(38, 40));
        const QString refusal = line->text();
        ASSERT_TRUE(refusal.contains(QStringLiteral("past the end of the row"))) << refusal.toStdString();
        EXPECT_EQ(namesHeard(line->notice(), QAccessible::ObjectShow), QStringList(attempt, refusal));
        // The notification is a child of the status bar, named by the text.
        QAccessibleInterface *notice = face->child(face->childCount() - 1);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        EXPECT_EQ(notice->text(QAccessible::Name), refusal);
        EXPECT_EQ(face->indexOfChild(notice), face->childCount() - 1);
    }

    QTest::keyClick(field(), Qt::Key_Escape); // the stamp goes; the brush before it comes back

    // Results of File > Save and Export PNG, and what a flip left alone.
    QTest::mouseClick(field(), Qt::LeftButton, {}, cellPoint(0, 40));
    QTest::keyClicks(field(), QStringLiteral("B"));
    dialogs.savePaths = {path(QStringLiteral("Said.cfg"))};
    frame->actions().saveAction->trigger();
    EXPECT_TRUE(announced(QStringLiteral("Saved Said.cfg")));
    dialogs.exportAnswers = {PngExportChoice{path(QStringLiteral("Said.png")), 1}};
    frame->actions().exportAction->trigger();
    EXPECT_TRUE(announced(QStringLiteral("Exported Said.png")));
    frame->actions().flipHorizontalAction->trigger();
    ASSERT_TRUE(line->text().contains(QStringLiteral("could not be mirrored"))) << line->text().toStdString();
    EXPECT_TRUE(announced(line->text()));

    // A cursor move clears the line quietly.
    heard().clear();
    QTest::keyClick(field(), Qt::Key_Right);
    EXPECT_TRUE(namesHeard(line->notice(), QAccessible::ObjectShow).isEmpty());
}

// ---- Readable on light and dark themes ----------------------------------

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme as a desktop's dark colour scheme gives it.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241), button(49, 54, 59);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    }
    return p;
}

// The colour a widget's text stands on: its own background where it paints
// one, else the nearest container's that does.
QColor backgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

struct TextOn {
    QColor text;
    QColor background;
};

// The text and background colours of a control that shows text, if it is one.
std::optional<TextOn> colours(const QWidget *w)
{
    const QPalette &p = w->palette();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return TextOn{p.color(label->foregroundRole()), backgroundBehind(label)};
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return TextOn{p.color(w->foregroundRole()), backgroundBehind(w)};
    if (qobject_cast<const QPushButton *>(w))
        return TextOn{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const ScriptBox *>(w))
        return TextOn{p.color(QPalette::Text), p.color(QPalette::Base)};
    return std::nullopt;
}

class ThemeUiTest : public StarterFrameTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(std::string_view(GetParam()) == "dark" ? darkPalette()
                                                                         : QApplication::style()->standardPalette());
        StarterFrameTest::SetUp();
    }
    void TearDown() override
    {
        StarterFrameTest::TearDown();
        QApplication::setPalette(saved_);
    }

    // Every shown, enabled text of every window up now, at 4.5:1 or more.
    void expectReadable(const char *where)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QWidget *w : top->findChildren<QWidget *>()) {
                if (!w->isVisible() || !w->isEnabled())
                    continue;
                const std::optional<TextOn> c = colours(w);
                if (!c)
                    continue;
                EXPECT_GE(contrast(c->text, c->background), 4.5)
                    << where << ": " << w->objectName().toStdString() << " ("
                    << w->metaObject()->className() << ") " << c->text.name().toStdString() << " on "
                    << c->background.name().toStdString();
            }
        }
    }

private:
    QPalette saved_;
};

} // namespace

TEST_P(ThemeUiTest, EveryTextReadsOnItsBackgroundInBothLayouts)
{
    expectReadable("composing");
    QTest::mouseClick(control("pre_def_form", "new_button"), Qt::LeftButton);
    ASSERT_TRUE(control("edit_form", "File_Name")->isVisible());
    expectReadable("editing");
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeUiTest, ::testing::Values("light", "dark"));

// The program's contrast works from a table of linear light per 8-bit
// level; it gives what the luminance formula gives, at every level of each
// channel and for the designed colours on both themes' backgrounds.
TEST(ContrastRatio, AgreesWithTheLuminanceFormula)
{
    // The formula here reads QColor's float channels: agreement to 1e-6.
    for (int level = 0; level < 256; ++level) {
        for (const QColor &c : {QColor(level, 0, 0), QColor(0, level, 0), QColor(0, 0, level),
                                QColor(level, level, level)}) {
            EXPECT_NEAR(contrastRatio(c, Qt::black), contrast(c, Qt::black), 1e-6) << c.name().toStdString();
            EXPECT_NEAR(contrastRatio(Qt::white, c), contrast(Qt::white, c), 1e-6) << c.name().toStdString();
        }
    }
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-6);
    EXPECT_DOUBLE_EQ(contrastRatio(colour::blue, colour::blue), 1.0);
    for (const QColor &background : {QColor(35, 38, 41), QColor(Qt::white)})
        for (const QColor &designed : {colour::blue, colour::lightGrey, colour::grey})
            EXPECT_NEAR(contrastRatio(designed, background), contrast(designed, background), 1e-6);
}
