
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs this program without the test environment, so the
    // platform is chosen here, before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of this test program's own, never the user's,
    // and never one that a test running beside it writes at the same time.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("GlintmarkTest"));
    QApplication::setApplicationName(QStringLiteral("GlintmarkTest"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
