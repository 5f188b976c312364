// A script box holds a script as a text box shows it, draws its lines, and
// gives a reader the script as a read-only value.

#include "ui/scriptbox.h"

#include <QAccessible>
#include <QImage>

#include <gtest/gtest.h>

using glintmark::ui::ScriptBox;

TEST(ScriptBox, HoldsTheScriptOneLinePerParagraph)
{
    struct Case {
        QString given;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("say \"AB\"\r\nsay \"CD\"\r\n"), QStringLiteral("say \"AB\"\nsay \"CD\"\n")},
        // A script without the name: the carriage return after the quote
        // ends a line too.
        {QStringLiteral("say \"\r  A\"\r\n"), QStringLiteral("say \"\n  A\"\n")},
        // Codes 128 to 255, the no-break space among them, stay as they are.
        {QString::fromLatin1("say \"\x91\xa0\xff\"\r\n"), QString::fromLatin1("say \"\x91\xa0\xff\"\n")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        ScriptBox box;
        box.setPlainText(c.given);
        EXPECT_EQ(box.toPlainText(), c.shown) << c.given.toStdString();
    }
}

TEST(ScriptBox, DrawsItsLinesInTextOnBase)
{
    ScriptBox box;
    box.resize(200, 60);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    box.setPalette(palette);
    const auto inked = [&box] {
        QImage image(box.size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        box.render(&image);
        // Pixels inside the frame: Base, and Text where a line is drawn.
        int ink = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) {
                const QRgb p = image.pixel(x, y);
                EXPECT_EQ(qRed(p), qBlue(p)) << x << "," << y << " is neither Base nor Text";
                ink += qGray(p) > 128;
            }
        return ink;
    };
    EXPECT_EQ(inked(), 0);
    box.setPlainText(QStringLiteral("say \"HELLO\"\r\nsay \"HELLO\"\r\n"));
    const int twoLines = inked();
    EXPECT_GT(twoLines, 0);
    box.setPlainText(QStringLiteral("say \"HELLO\"\r\n"));
    EXPECT_LT(inked(), twoLines);
}

TEST(ScriptBox, AReaderFindsTheScriptAsAReadOnlyMultiLineValue)
{
    ScriptBox box;
    box.setAccessibleName(QStringLiteral("Say with Name"));
    box.setPlainText(QStringLiteral("say \"A\"\r\n"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Say with Name"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("say \"A\"\n"));
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
}
