#pragma once

// What every widget test of the main frame starts from: a folder of its own
// (its predefs, its state folder for recovery files), cleared settings, the
// fake dialogs, and the frame started on request.

#include "fake_dialogs.h"
#include "ui/editform.h"
#include "ui/glyphcell.h"
#include "ui/mainframe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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

    void TearDown() override { stop(); }

    void start()
    {
        frame = std::make_unique<MainFrame>(dialogs, std::filesystem::path(dir.path().toStdString()));
        frame->show();
    }

    // The frame goes without a question: unsaved work is dropped.
    void stop()
    {
        if (frame && frame->session().isModified())
            dialogs.saveChangesDefault = Dialogs::SaveChanges::Discard;
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // A child window of the client area, by name.
    QWidget *window(const char *name) const
    {
        auto *found = frame->clientArea()->findChild<QWidget *>(QString::fromLatin1(name),
                                                                Qt::FindDirectChildrenOnly);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    template <typename T = QWidget>
    T *control(const char *windowName, const char *name) const
    {
        QWidget *in = window(windowName);
        T *found = in ? in->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << windowName << " " << name;
        return found;
    }

    // The character editor's window if it was built: the frame builds it the
    // first time "New" or "Edit" opens it (or editForm() is asked).
    EditForm *builtEditor() const
    {
        return frame->clientArea()->findChild<EditForm *>(QStringLiteral("edit_form"),
                                                           Qt::FindDirectChildrenOnly);
    }

    // Member k of a cell array, `array_k`.
    GlyphCell *cell(const char *windowName, const char *array, int k) const
    {
        const QByteArray name = QByteArray(array) + '_' + QByteArray::number(k);
        return control<GlyphCell>(windowName, name.constData());
    }
};

// The point of logo cell k in the field's container, at 1x.
inline QPoint fieldPoint(int k)
{
    return {8 + 16 * (k % kFieldColumns) + 5, 16 + 16 * (k / kFieldColumns) + 5};
}

#ifdef GLINTMARK_SOURCE_DIR
// A frame on the repository's starter characters, up and active, whose
// unsaved-change question answers Discard: the start of every test that
// composes on the field.
class StarterFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        dialogs.saveChangesDefault = Dialogs::SaveChanges::Discard;
        const std::filesystem::path to = std::filesystem::path(dir.path().toStdString()) / "predefs";
        std::filesystem::copy(std::filesystem::path(GLINTMARK_SOURCE_DIR) / "predefs", to,
                              std::filesystem::copy_options::recursive);
        start();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
};
#endif

} // namespace glintmark::ui
