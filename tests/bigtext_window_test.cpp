/*
 * Drives the Big Text window through Qt Test. Each test opens a BigTextWindow over a two-character
 * library and a field with one letter at index 8, with cursor column 5. It then types, clicks
 * controls found by object name, and checks the usage and problem labels and the cells sent
 * through placeRequested. Stored settings are cleared before each window is built; one test then
 * checks that a second window brings them back. Font tests compare the window's result with
 * render::text_to_codes and lay_out_glyph_block called directly, and they wait on isConverting
 * because a conversion can finish after the key that started it.
 */
#include "ui/bigtextwindow.h"

#include "core/brush.h"
#include "render/textpicture.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include "render/fontfamilies.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// Fills a width-by-height block with one code; codes are indexed row * kBlockColumns + column, so
// each row keeps the block's stride, not the character's width.
Predef character(std::string name, Code code, int width, int height)
{
    Predef p;
    p.name = std::move(name);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            p.codes[r * kBlockColumns + c] = code;
    }
    p.width = width;
    p.height = height;
    return p;
}

// What the window remembers is forgotten before each test's window opens.
struct ForgottenSettings {
    // Members are built in declaration order, and forgotten comes before window, so the settings
    // are cleared before the window reads them.
    ForgottenSettings() { QSettings().clear(); }
};

struct BigTextWindowTest : ::testing::Test {
    ForgottenSettings forgotten;
    // "H" 3 x 2 and "I" 1 x 2, over a field with a letter in the gap.
    std::vector<Predef> library{character("H", 'H', 3, 2), character("I", 'I', 1, 2)};
    // Index 8 is row 0, column 8 of the 40-column field: the gap between "H" at columns 5 to 7 and
    // "I" at column 9 when the gap is 1.
    FieldCells field = [] {
        FieldCells cells = blank_field();
        cells[8] = cell_for_code('x');
        return cells;
    }();
    // The last argument, 5, is the cursor's column, where text placed from the cursor begins.
    BigTextWindow window{library, field, 5};
    // Stays empty unless placeRequested fires, so each test can tell a placement from a refusal.
    std::optional<FieldCells> placed;

    void SetUp() override
    {
        // Connected before the window is shown, so no placement made after showing can be missed.
        QObject::connect(&window, &BigTextWindow::placeRequested, [this](FieldCells cells) { placed = cells; });
        window.show();
        // The window must be exposed before key clicks and visibility checks mean anything.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <typename T> T *child(const char *name) { return window.findChild<T *>(QString::fromLatin1(name)); }
    QLineEdit *text() { return child<QLineEdit>("big_text"); }
    QString usage() { return child<QLabel>("big_text_usage")->text(); }
    QString problem() { return child<QLabel>("big_text_problem")->text(); }
    // qWaitFor gives false if the conversion is still running at its timeout, and the tests assert
    // on that.
    bool converted() { return QTest::qWaitFor([this] { return !window.isConverting(); }); }
};

TEST_F(BigTextWindowTest, TypedTextIsPlacedFromTheCursorsColumnOnReturn)
{
    EXPECT_EQ(window.windowTitle(), "Big Text");
    EXPECT_EQ(child<QSpinBox>("big_text_gap")->value(), 1);
    EXPECT_EQ(child<QSpinBox>("big_text_space")->value(), 3);
    text()->setFocus();
    QTest::keyClicks(text(), "hi");
    // The library has only upper-case "H" and "I", so lower-case "hi" is matched by the other
    // case: 3 + gap 1 + 1 = 5 columns.
    EXPECT_EQ(usage(), "uses 5 of 40 columns");
    EXPECT_EQ(problem(), "");
    QTest::keyClick(text(), Qt::Key_Return);

    ASSERT_TRUE(placed.has_value());
    EXPECT_FALSE(window.isVisible());
    FieldCells expected = field;
    // "H" fills columns 5 to 7 and "I" column 9, in rows 0 and 1.
    for (int row = 0; row < 2; ++row) {
        for (int column = 5; column < 8; ++column)
            expected[cell_index(row, column)] = stamped_cell('H');
        expected[cell_index(row, 9)] = stamped_cell('I');
    }
    // The gap column keeps its letter.
    EXPECT_EQ(expected[8], cell_for_code('x'));
    EXPECT_EQ(*placed, expected);
}

TEST_F(BigTextWindowTest, CentredWithAnotherGap)
{
    child<QRadioButton>("big_text_centred")->click();
    child<QSpinBox>("big_text_gap")->setValue(0);
    QTest::keyClicks(text(), "HI");
    EXPECT_EQ(usage(), "uses 4 of 40 columns");
    child<QPushButton>("big_text_place")->click();
    ASSERT_TRUE(placed.has_value());
    // With gap 0 the text uses 4 columns, so centred it starts at (40 - 4) / 2 = 18: "H" covers 18
    // to 20 and "I" lands at 21.
    EXPECT_EQ((*placed)[cell_index(0, 18)], stamped_cell('H'));
    EXPECT_EQ((*placed)[cell_index(1, 21)], stamped_cell('I'));
}

TEST_F(BigTextWindowTest, MissingCharactersAreNamedInRedAndNothingIsPlaced)
{
    QTest::keyClicks(text(), "HZ?");
    EXPECT_EQ(problem(), "no predefined character for \"Z\", \"?\"");
    // A refusal is shown in red, and the place button is disabled so Return places nothing.
    EXPECT_EQ(child<QLabel>("big_text_problem")->palette().color(QPalette::WindowText), colour::red);
    EXPECT_FALSE(child<QPushButton>("big_text_place")->isEnabled());
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_FALSE(placed.has_value());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BigTextWindowTest, TooWideIsRefusedWithHowMuch)
{
    // Nine fit from column 6 (35 columns, up to the last); ten do not.
    QTest::keyClicks(text(), "HHHHHHHHH");
    // Nine "H" with gap 1 take 9 × 3 + 8 = 35 columns, from column 5 through 39.
    EXPECT_EQ(usage(), "uses 35 of 40 columns");
    EXPECT_EQ(problem(), "");
    QTest::keyClicks(text(), "H");
    // Ten take 10 × 3 + 9 = 39 columns; 5 + 39 = 44 reaches 4 past the 40 columns.
    EXPECT_EQ(usage(), "uses 39 of 40 columns");
    EXPECT_EQ(problem(), "too wide by 4 columns");
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_FALSE(placed.has_value());
}

TEST_F(BigTextWindowTest, EscapeClosesWithoutPlacing)
{
    QTest::keyClicks(text(), "HI");
    QTest::keyClick(text(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(placed.has_value());
}

} // namespace

// Text in an installed font: drawn, matched to glyphs and laid out as the
// predefined characters are, measured in columns and refused when too wide.
TEST_F(BigTextWindowTest, TextInAFontIsMatchedToGlyphsAndPlacedFromTheCursor)
{
    const QString family = QStringLiteral("DejaVu Sans");
    // The font must be installed, or every comparison below would be meaningless; ASSERT stops the
    // test.
    ASSERT_TRUE(render::is_font_installed(family));
    // The defaults are predefined characters placed from the cursor, with the font list disabled
    // until a font is the source.
    EXPECT_TRUE(child<QRadioButton>("big_text_predefined")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("big_text_from_cursor")->isChecked());
    EXPECT_FALSE(child<QComboBox>("big_text_font")->isEnabled());

    child<QRadioButton>("big_text_font_source")->click();
    EXPECT_TRUE(child<QRadioButton>("big_text_from_cursor")->isChecked());
    // With a font as the source the gap spin box is disabled, while placing from the cursor stays
    // chosen.
    EXPECT_FALSE(child<QSpinBox>("big_text_gap")->isEnabled());
    child<QComboBox>("big_text_font")->setCurrentText(family);
    child<QCheckBox>("big_text_bold")->click();
    child<QSpinBox>("big_text_rows")->setValue(3);
    EXPECT_EQ(child<QComboBox>("big_text_colours")->currentText(), "Green");
    text()->setFocus();
    QTest::keyClicks(text(), "Hi");
    ASSERT_TRUE(converted());

    // The same text, family, three rows and Green colours are converted directly, with the bold
    // flag set as the box was ticked.
    const render::TextBlock block =
        render::text_to_codes("Hi", {family, true, false}, 3, ColourFamily::Green);
    ASSERT_GT(block.columns, 0);
    ASSERT_EQ(block.rows, 3);
    BigTextOptions options;
    options.start_column = 5;
    // Laid out from column 5, the window's cursor column, to give the cells the window should
    // send.
    const BigTextResult expected = lay_out_glyph_block(block.codes, block.columns, block.rows, field, options);
    ASSERT_TRUE(expected.ok) << expected.error;
    EXPECT_EQ(usage(), QStringLiteral("uses %1 of 40 columns").arg(block.columns));
    EXPECT_EQ(problem(), "");
    // Green text gives green glyphs, not only blanks; the fourth row and
    // everything left of the cursor stay as they were.
    int glyphs = 0;
    for (int k = 0; k < kFieldCells; ++k) {
        // The block is three rows tall and starts at column 5, so row 3 and every column outside 5
        // to 5 + columns - 1 must keep the field's cells.
        if (row_of(k) == 3 || column_of(k) < 5 || column_of(k) >= 5 + block.columns)
            EXPECT_EQ(expected.cells[k], field[k]) << k;
        else if (!expected.cells[k].isBlank())
            ++glyphs;
    }
    EXPECT_GT(glyphs, 0);

    QTest::keyClick(text(), Qt::Key_Return);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(*placed, expected.cells);
}

TEST_F(BigTextWindowTest, TextInAFontTooWideIsRefusedByItsColumns)
{
    child<QRadioButton>("big_text_font_source")->click();
    child<QComboBox>("big_text_font")->setCurrentText(QStringLiteral("DejaVu Sans"));
    text()->setText(QStringLiteral("Far too wide a word"));
    ASSERT_TRUE(converted());
    // The usage text reads "uses N of 40 columns", so the second space-separated word is N.
    const int columns = usage().section(' ', 1, 1).toInt();
    // From column 5 the text must run past column 39, or the refusal checked below would not
    // apply.
    ASSERT_GT(columns + 5, 40) << usage().toStdString();
    EXPECT_EQ(problem(), QStringLiteral("too wide by %1 columns").arg(columns + 5 - 40));
    EXPECT_FALSE(child<QPushButton>("big_text_place")->isEnabled());
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_FALSE(placed.has_value());
}

// Where the text goes: its top row and the left edge, both kept with the
// text for the next time the window opens.
TEST_F(BigTextWindowTest, TextGoesInTheChosenRowAndComesBackWithItsSettings)
{
    // Left edge with row spin value 3 places the two-row text in rows 2 and 3; gap 2 puts "H" at
    // columns 0 to 2 and "I" at column 5.
    child<QRadioButton>("big_text_left")->click();
    child<QSpinBox>("big_text_row")->setValue(3);
    child<QSpinBox>("big_text_gap")->setValue(2);
    QTest::keyClicks(text(), "HI");
    EXPECT_EQ(problem(), "");
    child<QPushButton>("big_text_place")->click();
    ASSERT_TRUE(placed.has_value());
    FieldCells expected = field;
    for (int row = 2; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            expected[cell_index(row, column)] = stamped_cell('H');
        expected[cell_index(row, 5)] = stamped_cell('I');
    }
    EXPECT_EQ(*placed, expected);

    // A new window with another cursor column reads the stored text and choices; placed from the
    // left edge, its result matches the earlier placement.
    BigTextWindow again(library, field, 12);
    auto find = [&again](const char *name) { return again.findChild<QWidget *>(QString::fromLatin1(name)); };
    EXPECT_EQ(static_cast<QLineEdit *>(find("big_text"))->text(), "HI");
    EXPECT_TRUE(static_cast<QRadioButton *>(find("big_text_left"))->isChecked());
    EXPECT_EQ(static_cast<QSpinBox *>(find("big_text_row"))->value(), 3);
    EXPECT_EQ(static_cast<QSpinBox *>(find("big_text_gap"))->value(), 2);
    EXPECT_EQ(again.result().cells, expected);

    // From the fourth row the two-row letters would leave the field.
    static_cast<QSpinBox *>(find("big_text_row"))->setValue(4);
    EXPECT_FALSE(again.result().ok);
    EXPECT_EQ(static_cast<QLabel *>(find("big_text_problem"))->text(), "too tall by 1 row from row 4");
}

// Keys typed faster than the font converts: only the newest text is shown.
TEST_F(BigTextWindowTest, AConversionOvertakenByANewerKeyIsDropped)
{
    const QString family = QStringLiteral("DejaVu Sans");
    child<QRadioButton>("big_text_font_source")->click();
    child<QComboBox>("big_text_font")->setCurrentText(family);
    child<QSpinBox>("big_text_rows")->setValue(2);
    QTest::keyClicks(text(), "Glint");
    ASSERT_TRUE(converted());
    // The bold box was never ticked here, and the settings were cleared, so the direct conversion
    // uses plain style.
    const render::TextBlock block = render::text_to_codes("Glint", {family, false, false}, 2, ColourFamily::Green);
    BigTextOptions options;
    options.start_column = 5;
    // After waiting, the result must match the whole word "Glint", not a conversion of a shorter
    // prefix typed earlier.
    EXPECT_EQ(window.result().cells, lay_out_glyph_block(block.codes, block.columns, block.rows, field, options).cells);
    EXPECT_EQ(usage(), QStringLiteral("uses %1 of 40 columns").arg(block.columns));
}

TEST_F(BigTextWindowTest, TheFontListNamesEachFamilyOnceAsUsersKnowIt)
{
    const QComboBox *fonts = child<QComboBox>("big_text_font");
    QStringList listed;
    for (int i = 0; i < fonts->count(); ++i)
        listed.push_back(fonts->itemText(i));
    EXPECT_EQ(listed, render::font_family_names());
    for (const QString &family : listed) {
        // Each listed family must be a plain name, without a bracketed suffix, and appear only
        // once.
        EXPECT_FALSE(family.contains(QLatin1Char('['))) << family.toStdString();
        EXPECT_EQ(listed.count(family), 1) << family.toStdString();
    }
    EXPECT_TRUE(listed.contains(QStringLiteral("DejaVu Sans")));
}

// At 2 rows no glyphs make a word legible: the window says so while a font
// is the source, and offers the predefined characters and plain letters.
TEST_F(BigTextWindowTest, TwoRowsOfAFontOfferTheRoadsThatRead)
{
    auto *advice = child<QLabel>("big_text_advice");
    auto *usePredefined = child<QPushButton>("big_text_use_predefined");
    auto *plainLetters = child<QPushButton>("big_text_plain_letters");
    child<QComboBox>("big_text_font")->setCurrentText(QStringLiteral("DejaVu Sans"));
    QTest::keyClicks(text(), "Hi");
    struct Case {
        bool font;
        int rows;
        bool advised;
    };
    // Predefined source at 2 rows gives no advice, a font at 2 rows gives it, 3 rows hides it, and
    // returning to 2 shows it again.
    for (const Case c : {Case{false, 2, false}, Case{true, 2, true}, Case{true, 3, false}, Case{true, 2, true}}) {
        (c.font ? child<QRadioButton>("big_text_font_source") : child<QRadioButton>("big_text_predefined"))->click();
        child<QSpinBox>("big_text_rows")->setValue(c.rows);
        ASSERT_TRUE(converted());
        EXPECT_EQ(advice->isVisible(), c.advised) << c.font << " " << c.rows;
        EXPECT_EQ(advice->text(), c.advised ? render::text_rows_advice(2) : QString());
        EXPECT_EQ(usePredefined->isVisible(), c.advised);
        EXPECT_EQ(plainLetters->isVisible(), c.advised);
    }

    // This button switches the source back to predefined characters and hides the advice, but
    // places nothing.
    usePredefined->click();
    EXPECT_TRUE(child<QRadioButton>("big_text_predefined")->isChecked());
    EXPECT_FALSE(advice->isVisible());
    EXPECT_FALSE(placed.has_value());

    child<QRadioButton>("big_text_font_source")->click();
    ASSERT_TRUE(converted());
    // This button places the typed characters one per cell, from the cursor's column in the top
    // row, and closes the window.
    plainLetters->click();
    ASSERT_TRUE(placed.has_value());
    // "Hi" as typing places it, from the cursor's column in the top row.
    FieldCells expected = field;
    expected[cell_index(0, 5)] = cell_for_code('H');
    expected[cell_index(0, 6)] = cell_for_code('i');
    EXPECT_EQ(*placed, expected);
    EXPECT_FALSE(window.isVisible());
}
