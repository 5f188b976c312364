// The list says where each character comes from once they come from more
// than one folder.
#include "frame_test.h"
#include "predef/pdformat.h"
#include "predef/predefsearch.h"

#include <QListWidget>

#include <fstream>
#include <future>

namespace glintmark::ui {
namespace {

namespace fs = std::filesystem;

class PredefFoldersTest : public FrameTest {
protected:
    // Writes name.pd into folder, creating the folder if absent, holding one 1x1 character whose
    // first code is 65.
    void put(const fs::path &folder, const std::string &name)
    {
        fs::create_directories(folder);
        Predef predef;
        predef.codes[0] = 65;
        predef.width = predef.height = 1;
        std::ofstream(folder / (name + ".pd"), std::ios::binary) << pd_bytes(predef);
    }
    void startWith(const PredefSearch &search)
    {
        // The session is built from search on the thread that first calls get or wait, as
        // std::launch::deferred does. The lambda holds its own copy of search.
        frame = std::make_unique<MainFrame>(dialogs, fs::path(dir.path().toStdString()),
                                            std::async(std::launch::deferred, [search] { return Session(search); }));
        frame->show();
    }
    QStringList tooltips() const
    {
        // Each entry reads "name: tooltip", so an empty tooltip leaves "A: ".
        QStringList tips;
        auto *list = control<QListWidget>("pre_def_form", "predef_list");
        for (int i = 0; i < list->count(); ++i)
            tips << list->item(i)->text() + ": " + list->item(i)->toolTip();
        return tips;
    }
};

TEST_F(PredefFoldersTest, TooltipsNameTheFolderOnlyWhenThereAreSeveral)
{
    const fs::path own = fs::path(dir.path().toStdString()) / "predefs";
    const fs::path shared = fs::path(dir.path().toStdString()) / "share/glintmark/predefs";
    put(own, "A");
    put(shared, "A");
    put(shared, "B");

    // With one folder the tooltip stays empty, and the A in shared is never seen.
    startWith(single_folder(own));
    EXPECT_EQ(tooltips(), QStringList{QStringLiteral("A: ")});
    stop();

    PredefSearch search;
    // A is in both folders and is listed once, from own, the first folder. B is only in shared,
    // which is not the save folder, so its tip says a save goes to own.
    search.folders = {own, shared};
    search.save_folder = own;
    startWith(search);
    EXPECT_EQ(tooltips(), (QStringList{QString::fromStdString("A: A.pd in " + own.string()),
                                       QString::fromStdString("B: B.pd in " + shared.string()
                                                              + " (only read: a save goes to " + own.string() + ")")}));
}

} // namespace
} // namespace glintmark::ui
