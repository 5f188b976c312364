// The windows driven through their controls, as a user would, with a fake
// for the dialogs. Each test starts the main frame in a folder of its own.

#include "ui/captionframe.h"
#include "ui/confirmwindow.h"
#include "ui/consolepreviewwindow.h"
#include "frame_test.h"
#include "layout_check.h"
#include "ui/dialogs.h"
#include "ui/focusmark.h"
#include "ui/glyphcell.h"
#include "ui/gridoverlay.h"
#include "ui/mainframe.h"
#include "render/logoimage.h"
#include "render/picturecache.h"
#include "ui/predefform.h"
#include "ui/scriptbox.h"
#include "ui/translations.h"
#include "predef/predefeditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTableWidget>
#include <QToolBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>
#include <ostream>

// Readable failures for texts.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glintmark;
using namespace glintmark::ui;

namespace {

// Places are designed in twips, 15 to the pixel.
int tw(int twips)
{
    // Rounds to the nearest pixel, halves away from zero, so designed places that are not
    // multiples of 15 still map to one pixel: 405 twips give 27, 315 give 21, and -460 give
    // -30.67, which rounds to -31.
    return static_cast<int>(std::lround(twips / 15.0));
}

// Each of the four values is rounded on its own, so the right edge is tw(left) + tw(width), which
// can differ by a pixel from tw(left + width); twRect(120, 4000, 2895, 2655) gives 8, 267, 193,
// 177.
QRect twRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

// A file that is missing or cannot be opened yields an empty array instead of a failure, so
// comparing before and after for a file that never existed compares two empty arrays.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The value lines of a .pd file.
QList<QByteArray> pdValues(const QString &path)
{
    // Splitting on the line feed leaves the carriage return on each piece, which is why values
    // compare as "65\r"; the first 42 pieces are the 40 cell codes, then the width at index 40 and
    // the height at index 41.
    return readFile(path).split('\n').mid(0, 42);
}

// Fixture that adds helpers for writing character files, clicking, reading cell codes and scripts,
// and working out the frame's outer size; each test calls start() itself, so any file written
// before that call is there when the frame reads its folder.
class UiTest : public FrameTest {
protected:
    // A .pd file: the given cells (all others blank), width, height.
    void writePd(const QString &name, const std::map<int, int> &cells, int width, int height)
    {
        // The predefs folder is made first, so the first file written into a fresh temporary
        // folder can be opened.
        QDir(dir.path()).mkpath(QStringLiteral("predefs"));
        QByteArray bytes;
        // Exactly 40 value lines are written, and a cell missing from the map gets 32; {{0, 65},
        // {1, 66}} writes "65", "66" and then 38 lines of "32".
        for (int k = 0; k < 40; ++k) {
            const auto found = cells.find(k);
            bytes += QByteArray::number(found == cells.end() ? 32 : found->second) + "\r\n";
        }
        // The width and height follow the 40 cells, and the file closes with two empty CRLF lines
        // after the height.
        bytes += QByteArray::number(width) + "\r\n" + QByteArray::number(height) + "\r\n\r\n\r\n";
        QFile file(path(QStringLiteral("predefs/") + name));
        // A failed ASSERT inside this helper returns from the helper only; the calling test goes
        // on with no file written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void click(QWidget *widget)
    {
        // A missing control fails here instead of being passed to QTest; with no position given,
        // the click lands on the widget's centre.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Clicks the row where the list draws it, inside the viewport, so the list handles a real
    // press and release with its selection and signals; setCurrentRow, by contrast, sets the row
    // directly.
    void clickListEntry(int row)
    {
        auto *list = control<QListWidget>("pre_def_form", "predef_list");
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The code of logo cell k as decimal text.
    std::string codeAt(int k) const
    {
        // The code comes back as decimal text, so tests compare against strings such as "32" for a
        // blank cell or "65" for the letter A.
        return std::to_string(frame->session().logo().cell(k).code);
    }
    // Expected script texts are taken from the session's logo instead of being written out, so the
    // boxes are checked against whatever the model produced.
    const Scripts &scripts() const { return frame->session().logo().scripts(); }

    // The frame's outer size: the designed one, grown by the menu bar above
    // the client area, the status line below it and the tool strip left of
    // it.
    QSize outer(int width, int height) const
    {
        // The tool strip counts only while it is visible. With a hidden strip, a 20-pixel menu bar
        // and a 22-pixel status line, outer(711, 518) would be 711 x 560.
        const int strip = frame->toolStrip()->isVisible() ? frame->toolStrip()->width() : 0;
        return {width + strip, height + frame->menuBar()->height() + frame->statusLine()->height()};
    }

    QString scriptBox(const char *name) const
    {
        // Reads an output box of the "glintmark" window by object name, as the plain text the box
        // shows, with its paragraphs joined by '\n'.
        return control<ScriptBox>("glintmark", name)->toPlainText();
    }
};

// A script as the output boxes show it: one paragraph per line.
QString asShown(const std::string &script)
{
    // Latin-1 turns each byte into the character with the same number, so a code such as 145 stays
    // character 145, which the column checks of the field test rely on.
    QString text = QString::fromLatin1(script.data(), static_cast<qsizetype>(script.size()));
    // CRLF pairs are replaced before lone CRs; in the other order each "\r\n" would first become
    // "\n\n" and add an empty line. For example, "say \"\rA\"\r\n" becomes "say \"\nA\"\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}


// A default-constructed look, used as the expected look of every cell that should show nothing.
const CellLook kBlank{};

} // namespace

// ---- Start-up ---------------------------------------------------------------

TEST_F(UiTest, StartsBlankWithTheComposingLayout)
{
    start();
    // The editor's window is built when first needed; built now, it shows
    // what it would have shown from the start.
    frame->editForm();
    EXPECT_EQ(frame->objectName(), "mdi_tesk");
    EXPECT_EQ(frame->windowTitle(), "Glintmark v1.2[*]");
    EXPECT_FALSE(frame->isWindowModified());
    // frameGeometry includes the window's own decoration, and outer() adds the bars and the strip,
    // so the whole window is the designed 711 x 518 grown by those parts.
    EXPECT_EQ(frame->frameGeometry().size(), outer(711, 518));
    // frameGeometry minus size is the decoration alone; adding it to the client area must give the
    // designed size, so the client area is 711 x 518 less the decoration.
    EXPECT_EQ(frame->clientArea()->size() + (frame->frameGeometry().size() - frame->size()), QSize(711, 518));

    // The field has 160 cells, four rows of 40, and each blank one is 14 x 14 pixels, which is
    // tw(210).
    for (int k = 0; k < 160; ++k) {
        GlyphCell *c = cell("logo_field_form", "select", k);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->look(), kBlank) << k;
        EXPECT_EQ(c->size(), QSize(14, 14)) << k;
    }
    // The status window's preview cells are numbered 40 to 79, so its k-th cell is looked up as 40
    // + k, while the list window's cells run from 0 to 39.
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(cell("pre_def_form", "predef", k)->look(), kBlank) << k;
        EXPECT_EQ(cell("info_form", "predef", 40 + k)->look(), kBlank) << k;
    }
    auto *current = control<GlyphCell>("info_form", "current");
    // The large current cell starts empty and bordered at 405 x 315 twips, which makes the 27 x 21
    // pixels checked next.
    EXPECT_EQ(current->look(), (CellLook{Picture::empty(), true, 405, 315}));
    EXPECT_EQ(current->size(), QSize(27, 21));

    EXPECT_EQ(control<QLabel>("pre_def_form", "predef_width")->text(), "0");
    EXPECT_EQ(control<QLabel>("pre_def_form", "predef_height")->text(), "0");
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->text(), "testing");
    EXPECT_TRUE(control<QRadioButton>("info_form", "Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("info_form", "Option2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("info_form", "ignorename")->isChecked());
    EXPECT_EQ(control<QListWidget>("pre_def_form", "predef_list")->count(), 0);
    // -1 means that no library entry is selected.
    EXPECT_EQ(frame->library().selectedIndex(), -1);

    // The output window holds the scripts of an all-blank field.
    const QString blankLine = QStringLiteral("say \"") + QString(40, QLatin1Char(' ')) + "\"";
    // Each of the four script lines ends in CRLF, which the box shows as '\n', so the joined text
    // needs a final '\n' as well.
    EXPECT_EQ(scriptBox("saysave"), QStringList(4, blankLine).join('\n') + '\n');
    // The no-name script is not spelled out here; it is whatever the session built, converted the
    // way the box shows it.
    EXPECT_EQ(scriptBox("sayteam_noname_save"), asShown(scripts().sayteam_noname_save));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Shown and hidden windows of the composing layout.
    for (const char *name : {"vorad_logo", "special_char_form", "letters_form", "logo_field_form",
                             "pre_def_form", "info_form", "glintmark"})
        EXPECT_TRUE(window(name)->isVisible()) << name;
    // In the composing layout the editor's window exists, but it is both hidden and disabled.
    EXPECT_FALSE(window("edit_form")->isVisible());
    EXPECT_FALSE(window("edit_form")->isEnabled());
}

TEST_F(UiTest, PaletteCellsAreWidenedAtStartUp)
{
    start();
    struct Row {
        const char *window;
        const char *array;
        int k;
        CellLook look;
    };
    const Row rows[] = {
        {"special_char_form", "special", 0, {Picture::special(0), false, 405, 360}},  // 24 x 24
        {"special_char_form", "special", 2, {Picture::special(2), false, 405, 315}},  // 18 x 21
        {"special_char_form", "special", 12, {Picture::special(12), false, 405, 315}}, // 27 x 21
        {"special_char_form", "special", 23, {Picture::special(23), false, 405, 360}}, // 18 x 24
        {"letters_form", "letters_normal", 0, {Picture::letter(0), true, 270, 270}},
        {"letters_form", "letters_normal", 29, {Picture::letter(29), true, 270, 270}},
        {"letters_form", "letters_normal", 90, {Picture::letter(90), true, 270, 270}},
    };
    for (const Row &row : rows) {
        GlyphCell *c = cell(row.window, row.array, row.k);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->look(), row.look) << row.array << row.k;
        // The widget's pixel size comes from the look's twips: 405 x 360 gives 27 x 24, and a
        // letter at 270 x 270 gives 18 x 18.
        EXPECT_EQ(c->size(), QSize(tw(row.look.width), tw(row.look.height))) << row.array << row.k;
    }
}

TEST_F(UiTest, WindowsAndControlsStandWhereDesigned)
{
    start();
    // The editor's window, built before it was ever opened, stands where
    // the composing layout keeps it.
    frame->editForm();
    struct Row {
        const char *window; // nullptr: a child window of the frame
        const char *name;
        QRect place;
    };
    const Row rows[] = {
        {nullptr, "vorad_logo", twRect(1200, 120, 9195, 480)},
        {nullptr, "special_char_form", twRect(120, 600, 6555, 1275)},
        {nullptr, "letters_form", twRect(120, 1920, 7290, 1725)},
        {nullptr, "logo_field_form", twRect(120, 4000, 9900, 1275)},
        {nullptr, "pre_def_form", twRect(7440, 600, 2625, 3075)},
        {nullptr, "info_form", twRect(120, 5880, 8385, 1320)},
        {nullptr, "edit_form", twRect(120, 4000, 2895, 2655)},
        {nullptr, "glintmark", twRect(0, 16000, 8115, 4815)},
        {"vorad_logo", "Image67", twRect(960, 0, 6750, 450)},
        {"special_char_form", "Frame2", twRect(0, 0, 6495, 1215)},
        {"special_char_form", "special_1", twRect(600, 240, 405, 360)},
        {"special_char_form", "special_13", twRect(120, 720, 405, 315)},
        {"special_char_form", "special_22", twRect(4440, 720, 405, 360)},
        {"special_char_form", "Label3", twRect(5880, 720, 375, 375)},
        {"letters_form", "Letters", twRect(0, 0, 7215, 1695)},
        {"letters_form", "letters_normal_28", twRect(6840, 240, 270, 270)},
        {"letters_form", "letters_normal_30", twRect(360, 600, 270, 270)},
        {"letters_form", "letters_normal_80", twRect(6120, 960, 270, 270)},
        {"letters_form", "letters_normal_81", twRect(120, 1320, 270, 270)},
        {"logo_field_form", "Frame3", twRect(0, 0, 9855, 1215)},
        {"logo_field_form", "select_39", twRect(9480, 240, 210, 210)},
        {"logo_field_form", "select_41", twRect(360, 480, 210, 210)},
        {"logo_field_form", "select_159", twRect(9480, 960, 210, 210)},
        {"pre_def_form", "Frame5", twRect(0, 0, 2535, 3015)},
        {"pre_def_form", "predef_19", twRect(2280, 480, 210, 210)},
        {"pre_def_form", "Label1", twRect(120, 1200, 495, 255)},
        {"pre_def_form", "predef_width", twRect(720, 1200, 255, 255)},
        {"pre_def_form", "Label8", twRect(1560, 1200, 495, 255)},
        {"pre_def_form", "predef_height", twRect(2160, 1200, 255, 255)},
        {"pre_def_form", "predef_list", twRect(120, 1440, 2295, 1200)},
        {"pre_def_form", "edit_button", twRect(120, 2640, 495, 255)},
        {"pre_def_form", "new_button", twRect(960, 2640, 615, 255)},
        {"pre_def_form", "Command4", twRect(1920, 2640, 495, 255)},
        {"info_form", "Frame4", twRect(0, 0, 1575, 1215)},
        {"info_form", "Label2", twRect(360, 240, 735, 375)},
        {"info_form", "current", twRect(480, 720, 405, 315)},
        {"info_form", "Frame1", twRect(1680, 0, 2775, 1215)},
        {"info_form", "Option1", twRect(120, 360, 1095, 255)},
        {"info_form", "Option2", twRect(120, 720, 1095, 195)},
        {"info_form", "ignorename", twRect(1440, 480, 1215, 255)},
        {"info_form", "Frame6", twRect(4560, 0, 2535, 1215)},
        {"info_form", "predef_40", twRect(120, 240, 210, 210)},
        {"info_form", "predef_75", twRect(1320, 960, 210, 210)},
        {"info_form", "Command2", twRect(7440, 120, 855, 255)},
        {"info_form", "Command3", twRect(7440, 480, 855, 255)},
        {"info_form", "Command1", twRect(7440, 960, 855, 255)},
        {"edit_form", "Frame1", twRect(120, 120, 2655, 2415)},
        {"edit_form", "predef_39", twRect(2280, 960, 210, 210)},
        {"edit_form", "Label1_0", twRect(120, 1320, 975, 255)},
        {"edit_form", "File_Name", twRect(960, 1320, 855, 285)},
        {"edit_form", "Label1_2", twRect(120, 1680, 975, 255)},
        {"edit_form", "predef_width", twRect(840, 1680, 255, 255)},
        {"edit_form", "Label1_1", twRect(1320, 1680, 975, 255)},
        {"edit_form", "predef_height", twRect(1920, 1680, 255, 255)},
        {"edit_form", "predef_save", twRect(120, 2040, 615, 255)},
        {"edit_form", "predef_clear", twRect(960, 2040, 735, 255)},
        {"edit_form", "predef_cancel", twRect(1920, 2040, 615, 255)},
        {"glintmark", "Label4", twRect(0, 0, 1215, 255)},
        {"glintmark", "saysave", twRect(0, 240, 3975, 975)},
        {"glintmark", "Label6", twRect(4080, 0, 1935, 255)},
        {"glintmark", "sayteamsave", twRect(4080, 240, 3975, 1005)},
        {"glintmark", "Label7", twRect(0, 1320, 1575, 255)},
        {"glintmark", "say_noname_save", twRect(0, 1560, 3975, 1005)},
        {"glintmark", "Label5", twRect(4080, 1320, 2055, 255)},
        {"glintmark", "sayteam_noname_save", twRect(4080, 1560, 3975, 1005)},
    };
    // A row without a window names a direct window of the frame, found by window(); otherwise the
    // control is looked up inside the named window. Places are compared exactly, in the parent's
    // coordinates.
    for (const Row &row : rows) {
        QWidget *w = row.window ? control(row.window, row.name) : window(row.name);
        ASSERT_NE(w, nullptr) << row.name;
        // "mdi_tesk", the frame's object name checked at start-up, stands for the parent in the
        // failure text of a window row.
        EXPECT_EQ(w->geometry(), row.place) << (row.window ? row.window : "mdi_tesk") << " "
                                            << row.name;
    }
}

TEST_F(UiTest, CaptionsColoursAndFit)
{
    start();
    frame->editForm();
    struct Caption {
        const char *window;
        const char *name;
        const char *text;
        QColor colour;
    };
    const Caption frames[] = {
        {"special_char_form", "Frame2", "Special Chars", QColor(0, 255, 0)},
        {"logo_field_form", "Frame3", "Logo Field", QColor(0, 255, 0)},
        {"info_form", "Frame1", "Other Options", QColor(192, 0, 0)},
        {"info_form", "Frame6", "Currently Selected Pre-Defined", QColor(0, 255, 0)},
        {"edit_form", "Frame1", "Edit Pre-Defined Character", QColor(255, 0, 0)},
    };
    // A CaptionFrame draws its own caption, so both the text and the colour are read from the
    // frame itself and not from a palette.
    for (const Caption &f : frames) {
        auto *captioned = control<CaptionFrame>(f.window, f.name);
        ASSERT_NE(captioned, nullptr);
        EXPECT_EQ(captioned->caption(), f.text);
        EXPECT_EQ(captioned->captionColour(), f.colour) << f.name;
    }
    const Caption labels[] = {
        {"special_char_form", "Label3", "NO PIC", QColor(255, 0, 0)},
        {"pre_def_form", "predef_width", "0", QColor(255, 255, 0)},
        {"pre_def_form", "Label8", "Height", QColor(255, 0, 0)},
        {"info_form", "Label2", "Currently Selected:", QColor(128, 128, 255)},
        {"edit_form", "Label1_0", "File Name", QColor(255, 0, 0)},
        {"glintmark", "Label5", "Say_Team without Name", QColor(0, 255, 0)},
    };
    // For plain labels the caption colour is the palette's WindowText.
    for (const Caption &l : labels) {
        auto *label = control<QLabel>(l.window, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour) << l.name;
    }
    EXPECT_EQ(control<QRadioButton>("info_form", "Option2")->text(), "Say_Team");
    EXPECT_EQ(control<QRadioButton>("info_form", "Option2")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->palette().color(QPalette::Text),
              QColor(0, 0, 255));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0, 0, 0));

    // Called on the client area, so every window of the composing layout is checked in one call.
    expectCaptionsFit(frame->clientArea());
    // The status line has room for a line of text.
    EXPECT_GE(frame->statusLine()->height(), frame->statusLine()->fontMetrics().height());
}

TEST_F(UiTest, GlyphCellPaintsItsPictureUnscaledInsideAThinBorder)
{
    start();
    // The letter A's artwork as the cache holds it, 14 x 14, is the reference the cell's drawing
    // is compared with.
    const QImage art = render::PictureCache::pixmap(Picture::letter(29)).toImage();
    ASSERT_EQ(art.size(), QSize(14, 14)) << "artwork of A";

    // A cell made on its own, outside any window; at 270 twips a side it is 18 x 18 pixels.
    GlyphCell c(0);
    c.setLook({Picture::letter(29), true, 270, 270});
    const QImage shown = c.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(18, 18));
    const QRgb grey = qRgb(128, 128, 128);
    // The outermost ring (rows 0 and 17, columns 0 and 17) is the grey border of 128, 128, 128.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(shown.pixel(i, 0), grey);
        EXPECT_EQ(shown.pixel(17, i), grey);
        EXPECT_EQ(shown.pixel(i, 17), grey);
        EXPECT_EQ(shown.pixel(0, i), grey);
    }
    // Inside the line, pixel for pixel the picture from the top left.
    for (int y = 1; y < 14; ++y)
        for (int x = 1; x < 14; ++x)
            ASSERT_EQ(shown.pixel(x, y), art.pixel(x, y)) << x << "," << y;

    c.setLook({Picture::letter(29), false, 210, 210});
    // Without a border, the corner pixel is the artwork's own corner. Together with the loop
    // above, this shows that the picture is drawn from the cell's top left and that the border is
    // painted over its outer ring.
    EXPECT_EQ(c.grab().toImage().pixel(0, 0), art.pixel(0, 0));
}

TEST_F(UiTest, ThePreviewDrawsEveryCodeItHolds)
{
    // A code without a picture shows the placeholder box and the palette's
    // apostrophe (96) its picture, drawn as the field and the PNG draw them.
    writePd(QStringLiteral("odd.pd"), {{0, 200}, {1, 96}}, 2, 1);
    start();
    // Selecting the only entry by code puts it into the list window's preview cells.
    control<QListWidget>("pre_def_form", "predef_list")->setCurrentRow(0);
    const struct {
        int cell;
        QImage art;
    } cases[] = {{0, render::placeholder_image()}, {1, render::PictureCache::image(Picture::letter(8))}};
    for (const auto &c : cases) {
        ASSERT_FALSE(c.art.isNull());
        const QImage shown = cell("pre_def_form", "predef", c.cell)->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
        // The size is asserted first, so a size mismatch stops that case before the pixel
        // comparison.
        ASSERT_EQ(shown.size(), c.art.size()) << c.cell;
        EXPECT_EQ(shown, c.art) << c.cell;
    }
}

// ---- Brushes and the logo field ---------------------------------------------

TEST_F(UiTest, PaletteAndFieldClicksChangeTheModelAndTheCells)
{
    start();
    // The tooltip gives a palette cell's name and its code: letter 29 is A, 65.
    EXPECT_EQ(cell("letters_form", "letters_normal", 29)->toolTip(), "letter A  65");
    EXPECT_EQ(cell("special_char_form", "special", 4)->toolTip(), "gold digit 3  149");

    struct Step {
        const char *window; // the palette clicked, or nullptr for "NO PIC"
        const char *array;
        int k;
        int fieldCell;
        const char *code;
        CellLook large; // what "Currently Selected:" shows
        CellLook placed;
    };
    const Step steps[] = {
        {"special_char_form", "special", 0, 5, "145", {Picture::special(0), true, 360, 360},
         {Picture::smallSpecial(0), false, 210, 210}},
        {"special_char_form", "special", 1, 6, "146", {Picture::special(1), true, 405, 360},
         {Picture::smallSpecial(1), false, 240, 210}},
        {"letters_form", "letters_normal", 29, 40, "65", {Picture::letter(29), true, 210, 210},
         {Picture::letter(29), false, 210, 210}},
        {"letters_form", "letters_normal", 83, 159, "50", {Picture::letter(83), true, 210, 210},
         {Picture::letter(83), false, 210, 210}},
        // The eraser blanks the cell again at 210 x 210.
        {nullptr, nullptr, 0, 6, "32", {Picture::empty(), true, 360, 360}, kBlank},
    };
    // Each step picks a brush, either from a palette or from the "NO PIC" label that serves as
    // eraser, and checks the large current cell before clicking one field cell.
    for (const Step &s : steps) {
        if (s.window)
            click(cell(s.window, s.array, s.k));
        else
            click(control("special_char_form", "Label3"));
        auto *current = control<GlyphCell>("info_form", "current");
        EXPECT_EQ(current->look(), s.large) << s.code;
        EXPECT_EQ(current->size(), QSize(tw(s.large.width), tw(s.large.height)));

        GlyphCell *target = cell("logo_field_form", "select", s.fieldCell);
        click(target);
        // Special 0 places code 145 and letter 29 places 65; the eraser in the last step puts 32
        // back.
        EXPECT_EQ(codeAt(s.fieldCell), s.code);
        // A placed special uses its small picture and its own width, 240 x 210 for special 1, and
        // a placed cell has no border.
        EXPECT_EQ(target->look(), s.placed) << s.code;
        EXPECT_EQ(target->size(), QSize(tw(s.placed.width), tw(s.placed.height)));
        EXPECT_EQ(target->hasBorder(), s.placed.border);
        EXPECT_EQ(scriptBox("saysave"), asShown(scripts().saysave));
        EXPECT_EQ(scriptBox("sayteam_noname_save"),
                  asShown(scripts().sayteam_noname_save));
    }
    // Row 0 holds 145 at column 5; row 1 starts with A; row 3 ends in "2".
    const QStringList lines = scriptBox("saysave").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // A script line starts with the five characters say and a quote, so field column c sits at
    // index 5 + c; cell 5 is at index 10.
    EXPECT_EQ(lines[0].at(5 + 5).unicode(), 145);
    // Cell 6 held 146 until the eraser step set it back to a space.
    EXPECT_EQ(lines[0].at(5 + 6), QLatin1Char(' '));
    // Cell 40 is the first cell of row 1, which got A.
    EXPECT_EQ(lines[1].at(5), QLatin1Char('A'));
    // Cell 159 is row 3, column 39, so it sits at index 5 + 39 = 44; letter 83 placed code 50, the
    // digit '2'.
    EXPECT_EQ(lines[3].at(44), QLatin1Char('2'));
}

TEST_F(UiTest, TheConsolePreviewFollowsTheLogoAndKeepsThePlayersName)
{
    start();
    frame->actions().previewAction->trigger();
    // The preview window is reached through the frame's views after the action has opened it.
    ConsolePreviewWindow *preview = frame->views().consolePreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    // A window of its own, given the logo as the session holds it.
    FakeDialogs spare;
    // A second, separate window with its own fake dialogs. Its first picture is the empty
    // baseline, and each check hands it the session's codes, command and name, so both windows
    // should draw the same picture.
    ConsolePreviewWindow expected(spare);
    const QImage blank = expected.picture();
    // The expected window is refilled from the session on every call, so the check follows option
    // changes such as the ignore-name box.
    const auto expectShowsTheLogo = [&] {
        const Session::LogoOptions &options = frame->session().options();
        expected.setLogo(frame->session().logo().codes(), options.command, options.name);
        EXPECT_EQ(preview->picture(), expected.picture());
    };
    click(cell("letters_form", "letters_normal", 29));
    click(cell("logo_field_form", "select", 3));
    expectShowsTheLogo();
    EXPECT_NE(preview->picture(), blank);
    // Toggling the ignore-name box changes the session's options, and the open preview must redraw
    // to match.
    click(control("info_form", "ignorename"));
    expectShowsTheLogo();

    // The name given in the window is the next run's.
    preview->setPlayerName(QStringLiteral("ace"));
    // stop() and start() build a new frame in the same folder, so the name read back comes from a
    // window that was never given it.
    stop();
    start();
    frame->actions().previewAction->trigger();
    ASSERT_NE(frame->views().consolePreview(), nullptr);
    EXPECT_EQ(frame->views().consolePreview()->playerName(), QStringLiteral("ace"));
}

TEST_F(UiTest, ResetBlanksTheFieldAndQuitClosesTheFrame)
{
    start();
    click(cell("letters_form", "letters_normal", 29));
    // Three cells of the field hold A before the reset: the first, one in row 1 and the last.
    for (int k : {0, 77, 159})
        click(cell("logo_field_form", "select", k));
    ASSERT_EQ(codeAt(77), "65");

    // Command3 resets the field: every cell goes back to 32 and to the blank look.
    click(control("info_form", "Command3"));
    for (int k = 0; k < 160; ++k) {
        EXPECT_EQ(codeAt(k), "32");
        EXPECT_EQ(cell("logo_field_form", "select", k)->look(), kBlank);
    }
    // blank_scripts() is the model's script set for an all-blank field.
    EXPECT_EQ(scriptBox("saysave"), asShown(blank_scripts().saysave));

    // The clicks are unsaved work: Quit asks first.
    dialogs.saveChangesAnswers = {Dialogs::SaveChanges::Discard};
    // Command2 is Quit.
    click(control("info_form", "Command2"));
    EXPECT_EQ(dialogs.saveChangesAsked, 1);
    EXPECT_FALSE(frame->isVisible());
}

// ---- Saving the logo script --------------------------------------------------

TEST_F(UiTest, SaveWritesTheChosenScript)
{
    start();
    click(cell("letters_form", "letters_normal", 29));
    click(cell("logo_field_form", "select", 0));

    struct Row {
        bool sayTeam;
        bool ignoreName;
        const char *name;  // as the dialog returns it
        const char *file;  // as written
        int bytes;
        QByteArray start;
    };
    // The byte counts follow from the script's form. Each of the four say lines holds say, a
    // quote, 40 cells, a quote and CRLF, which is 48 bytes; four of them make 192, and the closing
    // empty CRLF line brings the total to 194. Say_team adds five characters per line, 20 in all
    // (214), and ignoring the name puts one CR after each opening quote, 4 more (198).
    const Row rows[] = {
        {false, false, "one.cfg", "one.cfg", 194, "say \"A "},
        {true, false, "two.cfg", "two.cfg", 214, "say_team \"A "},
        {false, true, "three", "three.cfg", 198, "say \"\rA "},
        {true, true, "four.txt", "four.txt", 218, "say_team \"\rA "},
    };
    for (const Row &row : rows) {
        // click() on a radio button acts as a user's click, while setChecked changes the box
        // directly; the bytes written show that both reached the session's options.
        control<QAbstractButton>("info_form", row.sayTeam ? "Option2" : "Option1")->click();
        control<QCheckBox>("info_form", "ignorename")->setChecked(row.ignoreName);
        // The fake's save dialog returns queued paths, one per call, exactly as named, so "three"
        // checks that the extension is added.
        dialogs.savePaths.push_back(path(QString::fromLatin1(row.name)));
        // Runs when the fake shows a message; the busy pointer must already be gone by then.
        dialogs.onMessage = [](const QString &) {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy pointer left on";
        };
        click(control("info_form", "Command1"));

        // "three" is written as three.cfg, while "four.txt" keeps its own extension.
        const QString written = path(QString::fromLatin1(row.file));
        const QByteArray bytes = readFile(written);
        EXPECT_EQ(bytes.size(), row.bytes) << row.file;
        EXPECT_TRUE(bytes.startsWith(row.start)) << row.file;
        EXPECT_TRUE(bytes.endsWith("\"\r\n\r\n")) << row.file;
        ASSERT_FALSE(dialogs.messages.isEmpty());
        // The success message names the written path, with any added ".cfg", in both places.
        EXPECT_EQ(dialogs.messages.last(),
                  written + " was saved.\r\nTo use the logo, bind a key to exec " + written);
    }
    // Each of the four saves offered "Logo.cfg" as the proposed name and the working folder as the
    // place to start.
    EXPECT_EQ(dialogs.presets, QStringList(4, QStringLiteral("Logo.cfg")));
    EXPECT_EQ(dialogs.folders, QStringList(4, dir.path()));
    EXPECT_EQ(dialogs.messages.size(), 4);
}

TEST_F(UiTest, CancelledSaveWritesAndSaysNothing)
{
    start();
    // nullopt stands for a save dialog that was cancelled.
    dialogs.savePaths.push_back(std::nullopt);
    click(control("info_form", "Command1"));
    // The dialog was still offered once, but after the cancel nothing is written, not even
    // Logo.cfg, and no message is shown.
    EXPECT_EQ(dialogs.presets.size(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("Logo.cfg")));
}

TEST_F(UiTest, FailedSaveNamesThePathAndTheReason)
{
    start();
    // A folder named folder.cfg stands in the way of a file with that name.
    QDir(dir.path()).mkpath(QStringLiteral("folder.cfg"));
    const struct {
        const char *what;
        QString target;
    } cases[] = {
        {"missing folder", path(QStringLiteral("missing/folder/Logo.cfg"))},
        {"folder in the way", path(QStringLiteral("folder.cfg"))},
        {"name the file system refuses", path(QString(300, QLatin1Char('n')) + QStringLiteral(".cfg"))},
    };
    for (const auto &c : cases) {
        dialogs.messages.clear();
        dialogs.savePaths.push_back(c.target);
        click(control("info_form", "Command1"));
        ASSERT_EQ(dialogs.messages.size(), 1) << c.what;
        // The message is two CRLF-separated lines: the path followed by "could not be saved.", and
        // then a reason that is not empty.
        const QStringList lines = dialogs.messages.first().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 2) << c.what;
        EXPECT_EQ(lines[0], c.target + " could not be saved.") << c.what;
        EXPECT_FALSE(lines[1].trimmed().isEmpty()) << c.what;
        EXPECT_FALSE(dialogs.messages.first().contains(QStringLiteral("was saved"))) << c.what;
        // No file is left behind; in the folder case the path is still a folder and not a file.
        EXPECT_FALSE(QFileInfo(c.target).isFile()) << c.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
        // Still responsive: the next click works as ever.
        click(cell("letters_form", "letters_normal", 29 + (&c - cases)));
        EXPECT_EQ(std::get<GlyphBrush>(frame->session().brush().brush).code, 65 + (&c - cases)) << c.what;
    }
}

// ---- Layouts -------------------------------------------------------------------

TEST_F(UiTest, NewAndReturnSwitchTheLayouts)
{
    start();
    click(control("pre_def_form", "new_button"));
    ASSERT_EQ(frame->state().layout, Layout::Edit);
    // The edit layout's frame is 510 x 453 by design, with the same bars and strip added by
    // outer().
    EXPECT_EQ(frame->frameGeometry().size(), outer(510, 453));
    EXPECT_EQ(frame->clientArea()->size() + (frame->frameGeometry().size() - frame->size()), QSize(510, 453));
    // The editor opens at 120, 3650 twips, that is 8, 243 pixels, above its stowed place at 4000
    // twips.
    EXPECT_EQ(window("edit_form")->geometry().topLeft(), QPoint(tw(120), tw(3650)));
    EXPECT_TRUE(window("edit_form")->isVisible());
    EXPECT_TRUE(window("edit_form")->isEnabled());
    EXPECT_EQ(window("info_form")->pos(), QPoint(tw(3000), tw(3750)));
    // The title moves to -460 twips, -31 pixels, partly beyond the client area's left edge.
    EXPECT_EQ(window("vorad_logo")->pos(), QPoint(tw(-460), tw(120)));
    for (const char *name : {"logo_field_form", "pre_def_form"}) {
        EXPECT_FALSE(window(name)->isVisible()) << name;
        EXPECT_FALSE(window(name)->isEnabled()) << name;
    }
    // Of the status window only Frame4 stays; the option frames and the three buttons are hidden
    // and disabled.
    for (const char *name : {"Frame1", "Frame6", "Command1", "Command2", "Command3"}) {
        QWidget *w = control("info_form", name);
        EXPECT_FALSE(w->isVisible()) << name;
        EXPECT_FALSE(w->isEnabled()) << name;
    }
    EXPECT_TRUE(control("info_form", "Frame4")->isVisible());
    EXPECT_TRUE(window("special_char_form")->isVisible());
    EXPECT_TRUE(window("letters_form")->isVisible());
    // A new character starts with an empty name and a width of 0, whereas the editor built at
    // start-up shows "testing".
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->text(), "");
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "0");

    // predef_cancel is the editor's return button, and every place goes back to the composing
    // layout's.
    click(control("edit_form", "predef_cancel"));
    ASSERT_EQ(frame->state().layout, Layout::Compose);
    EXPECT_EQ(frame->frameGeometry().size(), outer(711, 518));
    EXPECT_EQ(frame->clientArea()->size() + (frame->frameGeometry().size() - frame->size()), QSize(711, 518));
    EXPECT_EQ(window("vorad_logo")->pos(), QPoint(tw(1200), tw(120)));
    EXPECT_EQ(window("info_form")->pos(), QPoint(tw(120), tw(5880)));
    EXPECT_EQ(window("edit_form")->pos(), QPoint(tw(120), tw(4000)));
    EXPECT_FALSE(window("edit_form")->isVisible());
    for (const char *name : {"logo_field_form", "pre_def_form"})
        EXPECT_TRUE(window(name)->isVisible() && window(name)->isEnabled()) << name;
    for (const char *name : {"Frame1", "Frame6", "Command1", "Command2", "Command3"})
        EXPECT_TRUE(control("info_form", name)->isVisible()) << name;
}

namespace {

// The window in a language: the translations of the default locale are
// installed for the test and English comes back after it.
class LanguageUiTest : public UiTest, public ::testing::WithParamInterface<const char *> {
protected:
    // UiTest::SetUp runs first. The old default locale is then kept, the parameter's locale
    // becomes the default, and its translations are installed; whether any were found is kept in
    // translated_.
    void SetUp() override
    {
        UiTest::SetUp();
        before_ = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        translated_ = installTranslations(*QCoreApplication::instance());
    }
    void TearDown() override
    {
        // After the fixture's own teardown, the saved locale comes back, and installing
        // translations again for it returns the later tests to English.
        UiTest::TearDown();
        QLocale::setDefault(before_);
        installTranslations(*QCoreApplication::instance());
    }
    // Any locale name that begins with "en" counts as the untranslated source.
    bool isEnglish() const { return std::string_view(GetParam()).starts_with("en"); }
    bool translated_ = false;
    QLocale before_;
};

} // namespace

// Every test of LanguageUiTest runs once in US English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageUiTest, ::testing::Values("en_US", "de_DE"));

TEST_P(LanguageUiTest, BothLayoutsKeepEveryControlInsideItsWindowAndApart)
{
    // English is the source and needs no translation; German must be found,
    // so that the checks below see the German captions.
    EXPECT_EQ(translated_, !isEnglish());
    start();
    // The German caption shows that the built windows really use the translation.
    EXPECT_EQ(control<CaptionFrame>("logo_field_form", "Frame3")->caption(),
              isEnglish() ? "Logo Field" : "Logofeld");
    QWidget *client = frame->clientArea();
    // The output window stands below the visible part of the frame, as
    // designed.
    expectLaidOutCleanly(client, {kWidenedLetters}, {"glintmark"});
    expectCaptionsFit(client);

    click(control("pre_def_form", "new_button"));
    ASSERT_EQ(frame->state().layout, Layout::Edit);
    // In the smaller frame the title moves left, and only the status
    // window's current-selection frame is shown; the rest of that window
    // stands beyond the frame. The editor's right edge meets the status
    // window's left edge by one pixel column, as the places are designed.
    expectLaidOutCleanly(client, {kWidenedLetters, {"edit_form", "info_form", {1, kAnyLength}}},
                         {"glintmark", "vorad_logo", "info_form"});
    QWidget *shown = control("info_form", "Frame4");
    // Frame4 is mapped into client coordinates and must lie wholly inside the client area, while
    // the rest of info_form may stand outside it.
    EXPECT_TRUE(client->rect().contains(QRect(shown->mapTo(client, QPoint()), shown->size())));
    expectCaptionsFit(window("edit_form"));
}

TEST_F(UiTest, AMaximisedFrameKeepsItsSizeAndTheTitleItsPlace)
{
    start();
    // The frame is maximised before the switch, so the layout change must keep its size.
    frame->showMaximized();
    const QSize maximised = frame->size();
    click(control("pre_def_form", "new_button"));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->size(), maximised);
    // In a maximised frame the title keeps its composing place of 1200 twips, instead of moving to
    // -460 as it does in a normal frame.
    EXPECT_EQ(window("vorad_logo")->pos(), QPoint(tw(1200), tw(120)));
    EXPECT_TRUE(window("edit_form")->isVisible());

    click(control("edit_form", "predef_cancel"));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->size(), maximised);
    EXPECT_TRUE(window("logo_field_form")->isVisible());
}

// ---- Predefined characters -------------------------------------------------------

class PredefUiTest : public UiTest {
protected:
    // Two entries are on disk before start(), so the list reads both. AB is 2 x 1 with codes 65
    // and 66; bar is 3 x 2, with 157 to 159 in its top row and 96 at cell 10, the first cell of
    // its second row.
    void SetUp() override
    {
        UiTest::SetUp();
        writePd(QStringLiteral("AB.pd"), {{0, 65}, {1, 66}}, 2, 1);
        writePd(QStringLiteral("bar.pd"), {{0, 157}, {1, 158}, {2, 159}, {10, 96}}, 3, 2);
        start();
    }
    QListWidget *list() const { return control<QListWidget>("pre_def_form", "predef_list"); }
};

TEST_F(UiTest, TakesTheSessionStartedOnAWorker)
{
    // The program reads the predefined characters while Qt starts: the
    // frame shows what that session read, and reads nothing of its own
    // (its working folder here has no predefs at all).
    writePd(QStringLiteral("AB.pd"), {{0, 65}, {1, 66}}, 2, 1);
    // The frame gets this empty folder, not the one that holds AB.pd.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const std::filesystem::path read(dir.path().toStdString());
    // The frame is built here instead of by start(). Its folder is the empty one, and its session
    // comes from a std::async task that runs on another thread and reads the folder holding AB.pd.
    frame = std::make_unique<MainFrame>(
        dialogs, std::filesystem::path(empty.path().toStdString()),
        std::async(std::launch::async, [read] { return Session(read); }));
    frame->show();
    auto *list = control<QListWidget>("pre_def_form", "predef_list");
    // A single entry, AB, shows that the frame used the worker's session.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "AB");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PredefUiTest, ListSelectionShowsThePreview)
{
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), "AB");
    EXPECT_EQ(list()->item(1)->text(), "bar");

    struct Way {
        const char *how;
        std::function<void()> select;
        int row;
    };
    // The three ways run in order and depend on it: the click selects row 1, Up then moves to row
    // 0, and setCurrentRow selects row 1 again.
    const Way ways[] = {
        {"click", [this] { clickListEntry(1); }, 1},
        {"keyboard", [this] { QTest::keyClick(list(), Qt::Key_Up); }, 0},
        {"code", [this] { list()->setCurrentRow(1); }, 1},
    };
    for (const Way &way : ways) {
        way.select();
        EXPECT_EQ(frame->library().selectedIndex(), way.row) << way.how;
        // Row 0 is AB, 2 x 1; row 1 is bar, 3 x 2.
        const bool ab = way.row == 0;
        EXPECT_EQ(control<QLabel>("pre_def_form", "predef_width")->text(), ab ? "2" : "3") << way.how;
        EXPECT_EQ(control<QLabel>("pre_def_form", "predef_height")->text(), ab ? "1" : "2");
        // Cell 0 of AB is A (letter 29), while cell 0 of bar holds code 157, shown with its small
        // special picture at its own size.
        EXPECT_EQ(cell("pre_def_form", "predef", 0)->look(),
                  ab ? (CellLook{Picture::letter(29), false, 210, 210})
                     : (CellLook{Picture::smallSpecial(12), false, 240, 195}))
            << way.how;
        // Blank cells keep the border; the palette's apostrophe (96) shows its
        // picture.
        EXPECT_EQ(cell("pre_def_form", "predef", 5)->look(), kBlank);
        // Only bar has a code in cell 10, the 96.
        EXPECT_EQ(cell("pre_def_form", "predef", 10)->look(),
                  ab ? kBlank : (CellLook{Picture::letter(8), false, 120, 210}))
            << way.how;
    }
}

TEST_F(PredefUiTest, FocusOnTheListSelectsNothing)
{
    // Keyboard focus makes the first row current; only a selection previews.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // A FocusIn event is sent straight to the list, as tabbing to it would send one.
    QCoreApplication::sendEvent(list(), &focusIn);
    EXPECT_EQ(frame->library().selectedIndex(), -1);
    EXPECT_EQ(control<QLabel>("pre_def_form", "predef_width")->text(), "0");
    EXPECT_EQ(cell("pre_def_form", "predef", 0)->look(), kBlank);
}

TEST_F(PredefUiTest, AClickOnTheSelectedEntryDrawsItAgain)
{
    auto *form = qobject_cast<PreDefForm *>(window("pre_def_form"));
    ASSERT_NE(form, nullptr);
    QSignalSpy again(form, &PreDefForm::selectedEntryClicked);
    // currentRowChanged counts new selections, and selectedEntryClicked counts clicks on the row
    // that is already selected.
    QSignalSpy changed(list(), &QListWidget::currentRowChanged);

    clickListEntry(0); // a new selection: drawn once, through the row change
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(again.count(), 0);
    clickListEntry(0); // the same entry: drawn again
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(again.count(), 1);
    clickListEntry(1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(again.count(), 1);
    // After the third click bar is selected, and its width of 3 is shown.
    EXPECT_EQ(frame->library().selectedIndex(), 1);
    EXPECT_EQ(control<QLabel>("pre_def_form", "predef_width")->text(), "3");
}

TEST_F(PredefUiTest, UseThenAFieldClickStampsTheBlock)
{
    clickListEntry(0);
    // Command4 arms the selected entry as a stamp brush.
    click(control("pre_def_form", "Command4"));
    EXPECT_TRUE(is_stamp(frame->session().brush().brush));
    // While a stamp is armed, the large current cell is empty at 360 x 360.
    EXPECT_EQ(control<GlyphCell>("info_form", "current")->look(),
              (CellLook{Picture::empty(), true, 360, 360}));
    // The status window's preview cells, numbered from 40, show the stamp's cells with borders.
    EXPECT_EQ(cell("info_form", "predef", 40)->look(), (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(cell("info_form", "predef", 41)->look(), (CellLook{Picture::letter(30), true, 210, 210}));
    EXPECT_EQ(cell("info_form", "predef", 42)->look(), kBlank);

    click(cell("logo_field_form", "select", 39)); // 39 + 2 > 40: refused
    EXPECT_EQ(codeAt(39), "32");
    EXPECT_EQ(cell("logo_field_form", "select", 39)->look(), kBlank);

    // Cell 120 is row 3, column 0, so the stamp writes 65 and 66 into cells 120 and 121.
    click(cell("logo_field_form", "select", 120));
    EXPECT_EQ(codeAt(120), "65");
    EXPECT_EQ(codeAt(121), "66");
    EXPECT_EQ(cell("logo_field_form", "select", 120)->look(),
              (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(cell("logo_field_form", "select", 121)->look(),
              (CellLook{Picture::letter(30), true, 210, 210}));
    EXPECT_TRUE(scriptBox("saysave").split('\n').value(3).startsWith(QStringLiteral("say \"AB ")));
}

TEST_F(PredefUiTest, EditCopiesTheEntryAndReturnGoesBack)
{
    click(control("pre_def_form", "edit_button")); // nothing selected: nothing happens
    EXPECT_EQ(frame->state().layout, Layout::Compose);
    EXPECT_TRUE(window("pre_def_form")->isVisible());
    // The editor's window is not shown, nor even built.
    EXPECT_EQ(builtEditor(), nullptr);

    clickListEntry(1);
    click(control("pre_def_form", "edit_button"));
    ASSERT_EQ(frame->state().layout, Layout::Edit);
    EXPECT_TRUE(window("edit_form")->isVisible());
    EXPECT_FALSE(window("pre_def_form")->isVisible());
    // The editor takes the entry's name, width and height.
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->text(), "bar");
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "3");
    EXPECT_EQ(control<QLabel>("edit_form", "predef_height")->text(), "2");
    // Pictures only: every editor cell keeps its border and blank size.
    EXPECT_EQ(cell("edit_form", "predef", 2)->look(),
              (CellLook{Picture::smallSpecial(14), true, 210, 210}));

    // Clear empties the drawing and its size but keeps the name.
    click(control("edit_form", "predef_clear"));
    EXPECT_EQ(cell("edit_form", "predef", 2)->look(), kBlank);
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "0");
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->text(), "bar");

    click(control("edit_form", "predef_cancel"));
    EXPECT_EQ(frame->state().layout, Layout::Compose);
    EXPECT_TRUE(window("pre_def_form")->isVisible());
    EXPECT_FALSE(window("edit_form")->isVisible());
    // After the return the library is unchanged and still has two entries.
    EXPECT_EQ(list()->count(), 2);
}

TEST_F(PredefUiTest, TheEditorsWindowIsBuiltTheFirstTimeNewOrEditOpensIt)
{
    struct Opening {
        const char *button;
        int entry; // the list entry selected first, or -1
        const char *name;
    };
    const Opening openings[] = {
        {"new_button", -1, ""},
        {"edit_button", 1, "bar"},
    };
    for (const Opening &o : openings) {
        // Each opening starts from a fresh frame, so the editor's window has never been built.
        stop();
        start();
        // Composing leaves it unbuilt: a brush, a stroke, an entry
        // previewed.
        EXPECT_EQ(builtEditor(), nullptr) << o.button;
        // A brush pick and one field click, plus a previewed entry for Edit, must all leave the
        // editor unbuilt.
        click(cell("letters_form", "letters_normal", 29));
        click(cell("logo_field_form", "select", 0));
        if (o.entry >= 0)
            clickListEntry(o.entry);
        ASSERT_EQ(builtEditor(), nullptr) << o.button;

        click(control("pre_def_form", o.button));
        ASSERT_EQ(frame->state().layout, Layout::Edit) << o.button;
        // builtEditor() is null until the window is built. Here frame->editForm() must return that
        // same window, and the client area must hold exactly one.
        EditForm *editor = builtEditor();
        ASSERT_NE(editor, nullptr) << o.button;
        EXPECT_EQ(frame->editForm(), editor) << o.button;
        EXPECT_EQ(frame->clientArea()->findChildren<EditForm *>().size(), 1) << o.button;
        EXPECT_TRUE(editor->isVisible()) << o.button;
        EXPECT_TRUE(editor->isEnabled()) << o.button;
        // The editor opens at the edit layout's place, 120, 3650 twips.
        EXPECT_EQ(editor->pos(), QPoint(tw(120), tw(3650))) << o.button;
        EXPECT_EQ(editor->File_Name->text(), o.name) << o.button;
        // Its grid takes the pointer from the first press.
        click(cell("edit_form", "predef", 12));
        EXPECT_EQ(editor->predef.at(12)->look(), (CellLook{Picture::letter(29), false, 210, 210})) << o.button;

        // Return stows it where the composing layout keeps it; opening
        // again shows the same window.
        click(editor->predef_cancel);
        ASSERT_EQ(frame->state().layout, Layout::Compose) << o.button;
        EXPECT_FALSE(editor->isVisible()) << o.button;
        EXPECT_FALSE(editor->isEnabled()) << o.button;
        // Return stows it at the composing place, 4000 twips down, hidden and disabled.
        EXPECT_EQ(editor->pos(), QPoint(tw(120), tw(4000))) << o.button;
        click(control("pre_def_form", "new_button"));
        // The second opening reuses the window instead of building another.
        EXPECT_EQ(builtEditor(), editor) << o.button;
        EXPECT_TRUE(editor->isVisible()) << o.button;
    }
}

TEST_F(UiTest, TheEditorsWindowBuiltBeforeItOpensStandsAsItStoodAtStartUp)
{
    start();
    ASSERT_EQ(builtEditor(), nullptr);
    // editForm() builds the editor's window when it is first asked for.
    EditForm *editor = frame->editForm();
    ASSERT_NE(editor, nullptr);
    // One window, built once.
    EXPECT_EQ(builtEditor(), editor);
    EXPECT_EQ(frame->editForm(), editor);
    EXPECT_EQ(frame->clientArea()->findChildren<EditForm *>().size(), 1);
    EXPECT_EQ(frame->state().layout, Layout::Compose);
    // Hidden and disabled, in its place of the composing layout, under the
    // layout's windows.
    EXPECT_TRUE(editor->isHidden());
    EXPECT_FALSE(editor->isEnabled());
    // This is the same place as in the table of designed places: 8, 267, 193, 177 pixels.
    EXPECT_EQ(editor->geometry(), twRect(120, 4000, 2895, 2655));
    const QList<QWidget *> windows = frame->clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(windows.isEmpty());
    // A widget's children are listed in stacking order, lowest first, so the editor coming first
    // means it lies under the other windows.
    EXPECT_EQ(windows.first(), editor);
    // Its grid lets the pointer through its cells to the grid, and shows
    // the session's editor.
    for (int k = 0; k < editor->predef.size(); ++k) {
        EXPECT_TRUE(editor->predef.at(k)->testAttribute(Qt::WA_TransparentForMouseEvents)) << k;
        EXPECT_EQ(editor->predef.at(k)->look(), kBlank) << k;
    }
    const GridView shown = frame->editor().view();
    // The name and size labels start from the session editor's own name and view, whatever those
    // are.
    EXPECT_EQ(editor->File_Name->text(), QString::fromStdString(frame->editor().name()));
    EXPECT_EQ(editor->predef_width->text(), QString::fromStdString(shown.width_text));
    EXPECT_EQ(editor->predef_height->text(), QString::fromStdString(shown.height_text));
}

TEST_F(PredefUiTest, NewDrawSaveAddsAnEntry)
{
    click(control("pre_def_form", "new_button"));
    click(control("edit_form", "predef_save"));
    // Saving with an empty name only shows a message.
    EXPECT_EQ(dialogs.messages.value(0), "No File Name Entered!");

    click(cell("letters_form", "letters_normal", 29));
    click(cell("edit_form", "predef", 12));
    EXPECT_EQ(cell("edit_form", "predef", 12)->look(), (CellLook{Picture::letter(29), false, 210, 210}));
    // The editor grid is 10 cells wide, so cell 12 is row 1, column 2; the drawing spans columns 0
    // to 2 and rows 0 to 1, which makes 3 x 2.
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "3");
    EXPECT_EQ(control<QLabel>("edit_form", "predef_height")->text(), "2");

    QTest::keyClicks(control("edit_form", "File_Name"), QStringLiteral("Zed"));
    // Typing into the name field updates the session editor's name at once.
    EXPECT_EQ(frame->editor().name(), "Zed");
    click(control("edit_form", "predef_save"));
    EXPECT_EQ(dialogs.messages.value(1), "Zed has been saved successfully.");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QList<QByteArray> values = pdValues(path(QStringLiteral("predefs/Zed.pd")));
    // pdValues keeps the CR on each value; value 12 is the A that was drawn, and values 40 and 41
    // are the width and height.
    EXPECT_EQ(values.value(12), "65\r");
    EXPECT_EQ(values.value(40), "3\r");
    EXPECT_EQ(values.value(41), "2\r");
    // A new name is saved without the overwrite question.
    EXPECT_EQ(frame->confirmWindow(), nullptr);

    click(control("edit_form", "predef_cancel"));
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(2)->text(), "Zed");
    // After the return the new entry is last and nothing is selected, so the preview width shows
    // 0.
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_EQ(control<QLabel>("pre_def_form", "predef_width")->text(), "0");
}

TEST_F(PredefUiTest, FailedCharacterWritesChangeNothingAndSaySo)
{
    click(control("pre_def_form", "new_button"));
    click(cell("letters_form", "letters_normal", 29));
    click(cell("edit_form", "predef", 0));

    // A name the file system refuses: the save is written at once and fails.
    const QString longName(300, QLatin1Char('z'));
    QTest::keyClicks(control("edit_form", "File_Name"), longName);
    click(control("edit_form", "predef_save"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral(" could not be saved.")));
    EXPECT_FALSE(dialogs.messages.first().contains(QStringLiteral("successfully")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The library still holds only AB and bar.
    EXPECT_EQ(frame->library().size(), 2);

    // A folder in the way of the file: the question comes, "Yes" fails, and
    // the frame still comes back.
    QDir(dir.path()).mkpath(QStringLiteral("predefs/Zed.pd"));
    QLineEdit *name = control<QLineEdit>("edit_form", "File_Name");
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Zed"));
    click(control("edit_form", "predef_save"));
    ASSERT_NE(frame->confirmWindow(), nullptr);
    // While the question is open, the frame is disabled.
    EXPECT_FALSE(frame->isEnabled());
    click(frame->confirmWindow()->findChild<QPushButton *>(QStringLiteral("yes_edit")));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("Zed.pd could not be saved.")));
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("folder")));
    // Deferred deletions are run now, so a question window deleted later is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->confirmWindow(), nullptr);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frame->library().names(), (std::vector<std::string>{"AB", "bar"}));
    // The editor stays open after the failure.
    EXPECT_EQ(frame->state().layout, Layout::Edit);
}

// How the overwrite question is answered.
enum class Answer { Yes, No, CloseWindow, Escape };

// Runs SavingAnExistingNameAsksFirst once for each way of answering.
class OverwriteTest : public PredefUiTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(OverwriteTest, SavingAnExistingNameAsksFirst)
{
    // A new drawing under the name of the stored "AB".
    click(control("pre_def_form", "new_button"));
    // Special 21 goes into editor cell 0, to be saved under the name of AB, which is already on
    // disk.
    click(cell("special_char_form", "special", 21));
    click(cell("edit_form", "predef", 0));
    QTest::keyClicks(control("edit_form", "File_Name"), QStringLiteral("AB"));
    // The stored bytes before the question, compared afterwards whenever the answer is not Yes.
    const QByteArray before = readFile(path(QStringLiteral("predefs/AB.pd")));

    click(control("edit_form", "predef_save"));
    // No message yet: the question comes first.
    ASSERT_TRUE(dialogs.messages.isEmpty());
    QPointer<ConfirmWindow> asking = frame->confirmWindow();
    ASSERT_FALSE(asking.isNull());
    EXPECT_EQ(asking->objectName(), "exist_edit_predef");
    EXPECT_EQ(asking->windowTitle(), "File Already Exists");
    EXPECT_TRUE(asking->isWindow());
    EXPECT_TRUE(asking->isVisible());
    EXPECT_TRUE(asking->windowFlags() & Qt::FramelessWindowHint);
    // Transient for the frame, so the window manager keeps it above.
    ASSERT_NE(asking->windowHandle(), nullptr);
    EXPECT_EQ(asking->windowHandle()->transientParent(), frame->windowHandle());
    EXPECT_EQ(asking->note, nullptr); // the file is as it was loaded
    expectLaidOutCleanly(asking);
    expectCaptionsFit(asking);
    // 4365, 2490, 2955 and 3795 twips are 291, 166, 197 and 253 pixels.
    EXPECT_EQ(asking->geometry(), twRect(4365, 2490, 2955, 3795));
    EXPECT_EQ(asking->palette().color(QPalette::Window), QColor(192, 192, 192));
    // While the question is asked, the frame is minimised and disabled.
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_FALSE(frame->isEnabled());
    // "Original" shows what is stored, "New" the drawing; borders as loaded.
    EXPECT_EQ(asking->original.at(0)->look(), (CellLook{Picture::letter(29), true, 210, 210}));
    EXPECT_EQ(asking->original.at(1)->look(), (CellLook{Picture::letter(30), true, 210, 210}));
    // The replacement grid's cells are numbered 40 to 79, so the new drawing's cell 0 is
    // replacement 40 and predef_79 is its last cell.
    EXPECT_EQ(asking->replacement.at(40)->look(), (CellLook{Picture::smallSpecial(21), true, 210, 210}));
    EXPECT_EQ(asking->replacement.at(41)->look(), kBlank);
    EXPECT_EQ(asking->findChild<QWidget *>(QStringLiteral("predef_79")), asking->replacement.at(79));
    expectCaptionsFit(asking);
    // The main frame cannot be closed meanwhile.
    frame->close();
    // close() is refused while the question is open.
    EXPECT_TRUE(frame->isVisible());

    // The message is seen while the frame is still down.
    bool frameDownDuringMessage = false;
    // Records the frame's state at the moment the result message is shown, which proves the frame
    // is restored only after the message.
    dialogs.onMessage = [&](const QString &) {
        frameDownDuringMessage = frame->isMinimized() && !frame->isEnabled();
    };
    // Yes writes the file; No, closing the window and Escape all abort.
    switch (GetParam()) {
    case Answer::Yes:
        click(asking->yes_edit);
        break;
    case Answer::No:
        click(asking->no_edit);
        break;
    case Answer::CloseWindow:
        asking->close();
        break;
    case Answer::Escape:
        QTest::keyClick(asking.data(), Qt::Key_Escape);
        break;
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(frameDownDuringMessage);
    const QByteArray after = readFile(path(QStringLiteral("predefs/AB.pd")));
    if (GetParam() == Answer::Yes) {
        EXPECT_EQ(dialogs.messages.first(), "AB has been saved successfully.");
        // The first value line now holds the new drawing's code.
        EXPECT_EQ(pdValues(path(QStringLiteral("predefs/AB.pd"))).value(0), "139\r");
    } else {
        EXPECT_EQ(dialogs.messages.first(), "File Save Aborted");
        EXPECT_EQ(after, before);
    }
    // Afterwards the frame is back in its normal state, neither minimised nor maximised.
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(frame->confirmWindow(), nullptr);
    // The QPointer may already be null; either way the question must not be visible.
    EXPECT_FALSE(asking && asking->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(asking.isNull());
    // The editor stays open with its drawing; the list rests on "AB".
    EXPECT_EQ(frame->state().layout, Layout::Edit);
    EXPECT_EQ(control<QLineEdit>("edit_form", "File_Name")->text(), "AB");
    // After the question the list selects AB's row, 0.
    EXPECT_EQ(list()->currentRow(), 0);

    click(control("edit_form", "predef_cancel"));
    // After the return the preview shows what the file holds: the new special after Yes, and AB's
    // A otherwise.
    EXPECT_EQ(cell("pre_def_form", "predef", 0)->look().picture,
              GetParam() == Answer::Yes ? Picture::smallSpecial(21) : Picture::letter(29));
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest,
                         ::testing::Values(Answer::Yes, Answer::No, Answer::CloseWindow, Answer::Escape));

TEST_F(UiTest, DamagedFilesAreReportedOnceAfterStartUp)
{
    writePd(QStringLiteral("good.pd"), {{0, 65}}, 1, 1);
    QDir(dir.path()).mkpath(QStringLiteral("predefs"));
    QFile broken(path(QStringLiteral("predefs/broken.pd")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The first line is not a number, so the file is skipped.
    broken.write("not a number\r\n");
    broken.close();

    start();
    // Start-up itself shows nothing; the report waits for reportSkippedFiles.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "nothing is said before the frame is up";
    frame->reportSkippedFiles();
    // The second call adds nothing, because the skipped files are reported once.
    frame->reportSkippedFiles();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // One short line; the names and reasons wait in the details.
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("1 file in predefs was skipped."));
    EXPECT_EQ(dialogs.details.first(), QStringLiteral("broken.pd: line 1 is not a whole number"));
    // Only good.pd is listed.
    EXPECT_EQ(control<QListWidget>("pre_def_form", "predef_list")->count(), 1);
}

TEST_F(UiTest, AFullListRefusesNewAndEdit)
{
    for (int i = 0; i < 101; ++i)
        writePd(QStringLiteral("c%1.pd").arg(i, 3, 10, QLatin1Char('0')), {{0, 65}}, 1, 1);
    start();
    ASSERT_EQ(control<QListWidget>("pre_def_form", "predef_list")->count(), 101);
    // New is refused because the list is full; Edit on row 3 is then refused with the same
    // message.
    click(control("pre_def_form", "new_button"));
    control<QListWidget>("pre_def_form", "predef_list")->setCurrentRow(3);
    click(control("pre_def_form", "edit_button"));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QString::fromStdString(list_full_message()));
    EXPECT_EQ(dialogs.messages[1], dialogs.messages[0]);
    EXPECT_EQ(frame->state().layout, Layout::Compose);
    EXPECT_TRUE(window("pre_def_form")->isVisible());
    // The editor's window is not shown, nor even built.
    EXPECT_EQ(builtEditor(), nullptr);
}

// ---- Strokes, undo and the armed stamp ---------------------------------------

namespace {

// The point of logo cell k (or editor cell k) in its grid's container.
QPoint cellPoint(int k, int columns)
{
    // Cells sit tw(240) = 16 pixels apart, from a left edge at tw(120) = 8 and a top at 16, and
    // the 5 moves the point inside the cell. For k = 49 and 40 columns (column 9, row 1), that is
    // 157, 37.
    return {tw(120) + tw(240) * (k % columns) + 5, tw(240) + tw(240) * (k / columns) + 5};
}

} // namespace

class StrokeTest : public PredefUiTest {
protected:
    // The field's container, Frame3, receives the presses, at points from cellPoint.
    QWidget *field() const { return control("logo_field_form", "Frame3"); }
    // The editor's grid container, which is used with 10 columns.
    QWidget *grid() const { return control("edit_form", "Frame1"); }
    void press(QWidget *on, int k, int columns = 40, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(on, b, {}, cellPoint(k, columns));
    }
    void move(QWidget *on, int k, int columns = 40) { QTest::mouseMove(on, cellPoint(k, columns)); }
    void release(QWidget *on, int k, int columns = 40, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(on, b, {}, cellPoint(k, columns));
    }
    // A key as the frame's window gets it, whichever control has the focus.
    void key(QKeySequence seq)
    {
        // Making the frame active lets its window-wide shortcuts fire, whichever child has the
        // focus.
        QApplication::setActiveWindow(frame.get());
        QTest::keySequence(frame.get(), seq);
    }
    // Reads the field codes of row r, from column from to column to inclusive, as characters from
    // cell r * 40 + c.
    std::string row(int r, int from, int to) const
    {
        std::string out;
        for (int c = from; c <= to; ++c)
            out += static_cast<char>(frame->session().logo().cell(r * 40 + c).code);
        return out;
    }
};

TEST_F(StrokeTest, ADragPaintsEveryCellPassedAlsoSkippedOnesAsOneStep)
{
    click(cell("letters_form", "letters_normal", 29)); // A
    press(field(), 2);
    move(field(), 9); // a fast move skips 3..8
    move(field(), 49); // down a row, diagonally: 9 -> 49 is one step down and none across
    release(field(), 49);
    // Cells 2 to 9, eight in all, hold A; columns 0, 1 and 10 stay blank.
    EXPECT_EQ(row(0, 0, 10), "  AAAAAAAA ");
    // Cell 49 is row 1, column 9, directly below the end of the drag along row 0.
    EXPECT_EQ(row(1, 9, 9), "A");
    EXPECT_EQ(cell("logo_field_form", "select", 5)->look().picture, Picture::letter(29));
    EXPECT_EQ(scriptBox("saysave"), asShown(scripts().saysave));

    // The whole stroke is one undo step; redo brings it back.
    key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    EXPECT_EQ(cell("logo_field_form", "select", 5)->look(), kBlank);
    EXPECT_EQ(scriptBox("saysave"), asShown(blank_scripts().saysave));
    // Ctrl+Y redoes the stroke, and below, Ctrl+Shift+Z redoes it as well.
    key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(row(0, 2, 9), "AAAAAAAA");
    key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(row(0, 2, 9), "AAAAAAAA");
}

TEST_F(StrokeTest, RightButtonErasesWhateverTheBrushAndEscapeCancelsAStroke)
{
    click(cell("letters_form", "letters_normal", 30)); // B
    press(field(), 0);
    move(field(), 5);
    release(field(), 5);
    // The right button erases cells 2 and 3, although the brush is B.
    press(field(), 2, 40, Qt::RightButton);
    move(field(), 3);
    release(field(), 3, 40, Qt::RightButton);
    EXPECT_EQ(row(0, 0, 5), "BB  BB");
    EXPECT_EQ(cell("logo_field_form", "select", 2)->look(), kBlank);
    EXPECT_EQ(std::get<GlyphBrush>(frame->session().brush().brush).code, 'B'); // the brush stays

    // Escape during a stroke: the field as before the press, nothing to redo.
    press(field(), 40);
    move(field(), 45);
    key(QKeySequence(Qt::Key_Escape));
    release(field(), 45);
    EXPECT_EQ(row(1, 0, 6), "       ");
    EXPECT_FALSE(frame->session().canRedo());
    // The last undo step is the erasing stroke, so undoing it brings back cells 2 and 3.
    key(QKeySequence(Qt::CTRL | Qt::Key_Z)); // undoes the erasing stroke
    EXPECT_EQ(row(0, 0, 5), "BBBBBB");
}

TEST_F(StrokeTest, StampHoverShowsWhereItLandsAndARefusedStampSaysWhy)
{
    clickListEntry(1); // "bar": 3 x 2
    click(control("pre_def_form", "Command4"));
    auto *overlay = frame->findChild<GridOverlay *>(QStringLiteral("field_overlay"));
    ASSERT_NE(overlay, nullptr);

    QTest::mouseMove(field(), cellPoint(10, 40));
    // At cell 10 the stamp covers cells 10 to 12 and the row below, 50 to 52, tinted green because
    // it fits.
    EXPECT_EQ(overlay->tinted(), (std::vector<int>{10, 11, 12, 50, 51, 52}));
    EXPECT_EQ(overlay->tintColour().green(), 255);
    QTest::mouseMove(field(), cellPoint(38, 40));
    // At column 38 only columns 38 and 39 remain, so four cells are tinted, in red because the
    // stamp does not fit.
    EXPECT_EQ(overlay->tinted(), (std::vector<int>{38, 39, 78, 79}));
    EXPECT_EQ(overlay->tintColour().red(), 255);

    // A click where it does not fit changes nothing and says why, no box.
    press(field(), 38);
    release(field(), 38);
    EXPECT_EQ(frame->session().logo().cells(), blank_field());
    // The reason appears in the status line and not in a message box.
    EXPECT_TRUE(frame->statusLine()->text().contains(QStringLiteral("past the end of the row")));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Dragging a stamp stamps only the pressed cell.
    press(field(), 0);
    move(field(), 20);
    release(field(), 20);
    // Only the pressed cell, 0, takes the stamp: bar's top row of codes 157 to 159, followed by a
    // blank at column 3.
    EXPECT_EQ(row(0, 0, 3), "\x9d\x9e\x9f ");
    EXPECT_EQ(row(0, 20, 22), "   ");
    // The refusal goes; the line says the stamp is still armed.
    EXPECT_EQ(frame->statusLine()->text(),
              QStringLiteral("Stamp \"bar\": click a cell for its top left corner; Escape stops"));

    // Escape leaves stamp mode for the start-up brush; the tint goes.
    key(QKeySequence(Qt::Key_Escape));
    // Escape leaves stamp mode for a default glyph brush, and the tint goes.
    EXPECT_EQ(frame->session().brush().brush, Brush{GlyphBrush{}});
    EXPECT_TRUE(overlay->tinted().empty());
}

TEST_F(StrokeTest, EnterOrADoubleClickOnAnEntryUsesIt)
{
    clickListEntry(0);
    list()->setFocus();
    // Return on a selected entry arms it as a stamp, as Use does.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(is_stamp(frame->session().brush().brush));
    // Picking a letter replaces the stamp brush.
    click(cell("letters_form", "letters_normal", 29));
    EXPECT_FALSE(is_stamp(frame->session().brush().brush));
    const QRect place = list()->visualItemRect(list()->item(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_TRUE(is_stamp(frame->session().brush().brush));
    // The double click on row 1 armed bar, which is 3 wide.
    EXPECT_EQ(std::get<StampBrush>(frame->session().brush().brush).block.width, 3);
}

TEST_F(StrokeTest, TheEditorGridHasStrokesAndAHistoryOfItsOwn)
{
    click(cell("letters_form", "letters_normal", 29));
    press(field(), 0);
    release(field(), 0);
    click(control("pre_def_form", "new_button"));
    // On the editor grid, with its 10 columns, the stroke covers cells 0 to 3.
    press(grid(), 0, 10);
    move(grid(), 3, 10);
    release(grid(), 3, 10);
    // Four cells in one row give a width of 4.
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "4");
    click(control("edit_form", "predef_clear"));
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "0");
    // The editor's first undo takes back Clear, and the next one takes back the stroke.
    key(QKeySequence(Qt::CTRL | Qt::Key_Z)); // undoes "Clear"
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "4");
    EXPECT_EQ(cell("edit_form", "predef", 2)->look().picture, Picture::letter(29));
    key(QKeySequence(Qt::CTRL | Qt::Key_Z)); // undoes the stroke
    EXPECT_EQ(control<QLabel>("edit_form", "predef_width")->text(), "0");
    // The field's history is untouched by the editor's.
    click(control("edit_form", "predef_cancel"));
    EXPECT_EQ(row(0, 0, 0), "A");
    // Back in the field, Ctrl+Z undoes the A that was placed before the editor opened.
    key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(row(0, 0, 0), " ");
}

TEST_F(PredefUiTest, TheQuestionSaysWhenTheFileChangedSinceItWasLoaded)
{
    clickListEntry(0);
    click(control("pre_def_form", "edit_button"));
    // Another program writes AB meanwhile.
    writePd(QStringLiteral("AB.pd"), {{0, 67}}, 1, 1);
    click(control("edit_form", "predef_save"));
    QPointer<ConfirmWindow> asking = frame->confirmWindow();
    ASSERT_FALSE(asking.isNull());
    ASSERT_NE(asking->note, nullptr);
    EXPECT_EQ(asking->note->text(),
              "AB.pd has changed on disk since it was loaded; \"Original\" shows it as it is now.");
    // The note is plain text, so the file name is not read as markup.
    EXPECT_EQ(asking->note->textFormat(), Qt::PlainText);
    EXPECT_TRUE(asking->note->isVisible());
    expectCaptionsFit(asking); // the note too, below the designed area
    // The window grows to hold the note.
    EXPECT_GE(asking->height(), asking->note->geometry().bottom());
    EXPECT_EQ(asking->original.at(0)->look().picture, Picture::letter(31)); // the "C" on disk now
    EXPECT_EQ(asking->original.at(1)->look(), kBlank);
    click(asking->no_edit);
}

TEST_F(PredefUiTest, APressOnARowThatIsOnlyCurrentPreviewsOnce)
{
    auto *form = qobject_cast<PreDefForm *>(window("pre_def_form"));
    ASSERT_NE(form, nullptr);
    // Focus makes row 0 current without selecting it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list(), &focusIn);
    // NoUpdate makes row 0 current without selecting it.
    list()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(list()->currentRow(), 0);
    ASSERT_TRUE(list()->selectedItems().isEmpty());
    QSignalSpy again(form, &PreDefForm::selectedEntryClicked);
    // Selection changes are counted to show that the preview is drawn once.
    QSignalSpy selection(list(), &QListWidget::itemSelectionChanged);

    clickListEntry(0); // selects: drawn once, by the selection change only
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(again.count(), 0);
    EXPECT_EQ(frame->library().selectedIndex(), 0);
}

TEST_F(UiTest, AnEmptyListShowsHowToMakeACharacter)
{
    start(); // no predefs folder: nothing is said
    frame->reportSkippedFiles();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    auto *hint = control<QLabel>("pre_def_form", "empty_hint");
    ASSERT_NE(hint, nullptr);
    // The hint is shown while the list is empty.
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QStringLiteral("\"New\"")));

    // The first character saved fills the list and the hint goes.
    click(control("pre_def_form", "new_button"));
    click(cell("letters_form", "letters_normal", 29));
    click(cell("edit_form", "predef", 0));
    QTest::keyClicks(control("edit_form", "File_Name"), QStringLiteral("A"));
    click(control("edit_form", "predef_save"));
    // After the first character is saved, the list has one entry and the hint is hidden.
    EXPECT_EQ(control<QListWidget>("pre_def_form", "predef_list")->count(), 1);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(UiTest, AnUnreadableFolderIsNamedWithTheReason)
{
    // A working folder the system will not open: one part of 300 bytes.
    const std::filesystem::path tooLong = std::filesystem::path(dir.path().toStdString()) / std::string(300, 'w');
    // Built directly, without a session future, so the frame reads the predefs folder under this
    // path itself; the failure is shown only by reportSkippedFiles.
    frame = std::make_unique<MainFrame>(dialogs, tooLong);
    frame->show();
    frame->reportSkippedFiles();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message names the predefs folder below the given path, followed by the reason.
    EXPECT_EQ(dialogs.messages.first(),
              QString::fromStdString("The folder " + (tooLong / "predefs").string()
                                     + " could not be read: the path is too long."));
}

TEST(QtDialogsTest, MessagesShowNamesAsPlainTextAndListsInTheDetails)
{
    QMessageBox box;
    // A text that starts with markup must still be shown as plain text, and with no details given,
    // no detailed text is set.
    prepareMessageBox(box, QStringLiteral("<h1>Disk error has been saved successfully."), QString());
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.windowTitle(), "Glintmark");
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box.detailedText().isEmpty());

    QStringList lines;
    // 1000 detail lines are built, followed by a closing "and 99000 more".
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("c%1.pd: the file is empty").arg(i, 6, 10, QLatin1Char('0'));
    lines << QStringLiteral("and 99000 more");
    QMessageBox many;
    prepareMessageBox(many, QStringLiteral("100000 files in predefs were skipped."), lines.join('\n'));
    EXPECT_EQ(many.text(), "100000 files in predefs were skipped.");
    EXPECT_EQ(many.detailedText(), lines.join('\n'));
    // The box stays small: the list waits behind "Show Details...".
    many.show();
    // The box stays under 400 pixels high, however long the details are.
    EXPECT_LT(many.height(), 400);
    many.hide();
}

TEST_F(PredefUiTest, RestoringTheFrameWhileItAsksBringsTheQuestionUp)
{
    click(control("pre_def_form", "new_button"));
    QTest::keyClicks(control("edit_form", "File_Name"), QStringLiteral("AB"));
    // AB exists, so the question opens and the frame is minimised.
    click(control("edit_form", "predef_save"));
    QPointer<ConfirmWindow> asking = frame->confirmWindow();
    ASSERT_FALSE(asking.isNull());
    ASSERT_TRUE(frame->isMinimized());

    // From the task bar: the frame comes back; the question comes up above it.
    frame->showNormal();
    frame->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(asking->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), asking.data());
    EXPECT_FALSE(frame->isEnabled());
    QTest::keyClick(asking.data(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), "File Save Aborted");
}

TEST_F(UiTest, EveryKeyBelongsToOneActionAndEveryActionHasItsOwnName)
{
    start();
    // Two actions on one key are ambiguous: Qt runs neither.
    std::map<QString, QString> owner;
    std::set<QString> names;
    // Every QAction under the frame is checked; separators and actions that own a submenu are
    // skipped.
    for (const QAction *action : frame->findChildren<QAction *>()) {
        if (action->isSeparator() || action->menu())
            continue;
        for (const QKeySequence &key : action->shortcuts()) {
            const QString text = key.toString(QKeySequence::PortableText);
            // emplace fails for a key that already has an owner, and at then points to that first
            // owner, which the failure names.
            const auto [at, fresh] = owner.emplace(text, action->text());
            EXPECT_TRUE(fresh) << text.toStdString() << ": " << at->second.toStdString() << " and "
                               << action->text().toStdString();
        }
        // Only actions owned by the frame's action set must have distinct object names.
        if (action->parent() == &frame->actions()) {
            EXPECT_TRUE(names.insert(action->objectName()).second) << action->objectName().toStdString();
        }
    }
    // At least one shortcut was seen, so the loop really checked something.
    EXPECT_FALSE(owner.empty());
}

TEST_F(UiTest, KeyboardShortcutsListsEveryKeyOfTheMenus)
{
    start();
    frame->actions().shortcutsAction->trigger();
    auto *window = frame->findChild<QDialog *>(QStringLiteral("shortcuts_window"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Keyboard Shortcuts");
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("shortcuts"));
    ASSERT_NE(table, nullptr);
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row)
        listed << table->item(row, 0)->text();
    // Every key a menu action answers to stands in the table.
    int keys = 0;
    for (QAction *action : frame->findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts()) {
            const QList<QObject *> in = action->associatedObjects();
            // Only actions placed in some menu are counted.
            if (std::none_of(in.begin(), in.end(), [](QObject *o) { return qobject_cast<QMenu *>(o); }))
                continue; // not in a menu (Escape is listed with the field's keys)
            ++keys;
            // NativeText is the form matched against the table, whereas PortableText above keys
            // the map by a platform-independent form.
            const QString text = key.toString(QKeySequence::NativeText);
            EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                                    [&](const QString &l) { return l.split(QStringLiteral(", ")).contains(text); }))
                << text.toStdString() << " " << action->text().toStdString();
        }
    }
    // More than 20 menu keys must have been found and checked.
    EXPECT_GT(keys, 20);
    EXPECT_TRUE(listed.contains(QStringLiteral("Escape")));
}
