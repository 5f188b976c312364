#pragma once

// What every widget test of the main frame starts from: a folder of its own
// (its predefs, its state folder for recovery files), cleared settings, the
// fake dialogs, and the frame started on request.

#include "fake_dialogs.h"
#include "ui/mainframe.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace glintmark::ui {

class FrameTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<MainFrame> frame;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Recovery files and settings of each test stay in its own folder.
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
        QSettings().clear();
    }

    void start()
    {
        frame = std::make_unique<MainFrame>(dialogs, std::filesystem::path(dir.path().toStdString()));
        frame->show();
    }
};

} // namespace glintmark::ui
