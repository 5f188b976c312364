// The style's deferred menu bar arrow: the same picture as the style it
// wraps, each way, made only when it is first drawn.

#include "ui/deferredstyleicons.h"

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
