// The style's deferred menu bar arrow: the same picture as the style it
// wraps, each way, made only when it is first drawn.

#include "ui/deferredstyleicons.h"
#include "ui/toolstrip.h"
#include "core/tool.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleOption>

#include <gtest/gtest.h>

using glintmark::ui::DeferredStyleIcons;

TEST(DeferredStyleIcons, ArrowsDrawAsTheWrappedStyleDrawsThem)
{
    const QString key = QApplication::style()->name();
    DeferredStyleIcons deferred(key);
    const struct {
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
    } cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
    };
    for (const auto &c : cases) {
        QStyleOption option;
        option.direction = c.direction;
        const QIcon expected = deferred.baseStyle()->standardIcon(c.which, &option);
        const QIcon icon = deferred.standardIcon(c.which, &option);
        ASSERT_FALSE(expected.isNull());
        ASSERT_FALSE(icon.isNull());
        for (int size : {16, 32}) {
            EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
            EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage())
                << "icon " << c.which << " direction " << c.direction << " size " << size;
        }
    }
    // The other icons are the wrapped style's own.
    EXPECT_EQ(deferred.standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
              deferred.baseStyle()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}

// A tool's icon asked cold for a size gives the picture the icon with every
// scale drawn gives: the scales drawn on demand are the ones it would pick.
TEST(DeferredStyleIcons, ToolIconsDrawnOnDemandMatchTheFullIcon)
{
    using glintmark::Tool;
    const struct {
        int side;
        qreal ratio;
    } asks[] = {{12, 1}, {18, 1}, {20, 1}, {36, 1}, {40, 1}, {54, 1}, {72, 1}, {100, 1}, {18, 2}, {30, 2}, {36, 2}};
    for (Tool tool : {Tool::Brush, Tool::Fill, Tool::Select}) {
        QIcon full = glintmark::ui::toolIcon(tool);
        EXPECT_EQ(full.availableSizes().size(), glintmark::ui::kMaxStripScale);
        for (const auto &ask : asks) {
            const QIcon cold = glintmark::ui::toolIcon(tool);
            const QSize size(ask.side, ask.side);
            EXPECT_EQ(cold.actualSize(size), full.actualSize(size)) << ask.side;
            const QPixmap got = glintmark::ui::toolIcon(tool).pixmap(size, ask.ratio);
            const QPixmap expected = full.pixmap(size, ask.ratio);
            EXPECT_EQ(got.devicePixelRatio(), expected.devicePixelRatio()) << ask.side << " at " << ask.ratio;
            EXPECT_EQ(got.toImage(), expected.toImage()) << ask.side << " at " << ask.ratio;
            for (QIcon::Mode mode : {QIcon::Disabled, QIcon::Active, QIcon::Selected})
                EXPECT_EQ(glintmark::ui::toolIcon(tool).pixmap(size, ask.ratio, mode).toImage(),
                          full.pixmap(size, ask.ratio, mode).toImage())
                    << ask.side << " mode " << mode;
        }
    }
}
