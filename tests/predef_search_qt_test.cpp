// The command line finds the data folders without Qt; the answer must be
// the one QStandardPaths gives the window's toolkit for the same
// environment.
#include "predef/predefsearch.h"
#include "support.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace glintmark {
namespace {

namespace fs = std::filesystem;

void set(const char *name, const std::string &value)
{
    if (value.empty())
        qunsetenv(name);
    else
        qputenv(name, QByteArray::fromStdString(value));
}

TEST(PredefSearchAgreesWithQt, LocateAll)
{
    testing::TempDir root;
    const fs::path r = root.path();
    for (const char *folder : {"home/.local/share", "data", "a", "b", "c"})
        fs::create_directories(r / folder / "glintmark/predefs");
    fs::create_directories(r / "empty");
    struct Case {
        std::string data_home;
        std::string data_dirs;
    };
    const Case cases[] = {
        {"", (r / "a").string() + ":" + (r / "b").string()},
        {(r / "data").string(), (r / "c").string() + "/:" + (r / "empty").string() + ":" + (r / "a").string()},
        // (A relative XDG_DATA_HOME is ignored, as the base directory rules
        // say; Qt 6.4 would take it from the working folder.)
        {"", (r / "b").string() + ":" + (r / "b").string() + ":relative"},
        // The user's folder named again among the shared ones.
        {(r / "data").string(), (r / "data").string() + ":" + (r / "a").string()},
    };
    const std::string home = (r / "home").string();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data_home + " | " + c.data_dirs);
        set("HOME", home);
        set("XDG_DATA_HOME", c.data_home);
        set("XDG_DATA_DIRS", c.data_dirs);
        QStringList expected;
        for (const QString &folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                               QStringLiteral("glintmark/predefs"),
                                                               QStandardPaths::LocateDirectory))
            expected << QDir::cleanPath(folder);
        expected.removeDuplicates();
        // The working folder has no predefs: only the data folders count.
        const PredefSearch search = predef_search(r / "empty", DataEnvironment::current());
        QStringList found;
        for (const fs::path &folder : search.folders)
            found << QString::fromStdString(folder.string());
        EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(search.save_folder.string(),
                  QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                  + QStringLiteral("/glintmark/predefs"))
                      .toStdString());
    }
}

} // namespace
} // namespace glintmark
