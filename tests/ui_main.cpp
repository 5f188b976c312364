#include "ui/picturestore.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs this program without the test environment, so the
    // platform is chosen here, before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings go to a folder of the test run, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("GlintmarkTest"));
    QApplication::setApplicationName(QStringLiteral("GlintmarkTest"));
    glintmark::ui::PictureStore::registerArtwork();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
