#pragma once

// The dialogs of the widget tests: every question is answered from a queue
// (an empty queue cancels, or gives the default answer), every message is
// recorded.

#include "ui/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace glintmark::ui {

struct FakeDialogs : Dialogs {
    // A queued nullopt answers one question with a cancel, just as an empty queue does.
    std::deque<std::optional<QString>> savePaths;
    std::deque<PngExportChoice> exportAnswers;
    std::deque<std::optional<QString>> openPaths;
    std::deque<std::optional<QString>> picturePaths;
    std::deque<SaveChanges> saveChangesAnswers;
    SaveChanges saveChangesDefault = SaveChanges::Cancel;
    std::deque<Restore> restoreAnswers;

    QStringList presets;
    QStringList folders;
    QStringList messages;
    QStringList details; // beside each message, empty for none
    QStringList restoreQuestions;
    std::deque<bool> saveOverAnswers; // an empty queue cancels
    QStringList saveOverQuestions;
    // Counts every askSaveChanges call, whether answered from the queue or by the default.
    int saveChangesAsked = 0;
    std::function<void(const QString &)> onMessage;

    // Takes the front answer out of the queue, or gives nullopt when the queue is empty; the value
    // is copied out before it is popped.
    template <typename T>
    static std::optional<T> next(std::deque<T> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }

    std::optional<QString> askSavePath(const QString &preset, const QString &folder) override
    {
        presets << preset;
        folders << folder;
        // next gives an optional of an optional, and value_or flattens it, so an empty queue and a
        // queued nullopt both give nullopt.
        return next(savePaths).value_or(std::nullopt);
    }
    std::optional<PngExportChoice> askExportPng(const QString &preset, const QString &folder) override
    {
        presets << preset;
        folders << folder;
        return next(exportAnswers);
    }
    void message(const QString &text, const QString &detailText = {}) override
    {
        messages << text;
        details << detailText;
        // onMessage runs after the text is recorded, so it sees messages already holding it.
        if (onMessage)
            onMessage(text);
    }
    std::optional<QString> askOpenPath(const QString &folder) override
    {
        folders << folder;
        return next(openPaths).value_or(std::nullopt);
    }
    std::optional<QString> askOpenPicture(const QString &folder) override
    {
        folders << folder;
        return next(picturePaths).value_or(std::nullopt);
    }
    SaveChanges askSaveChanges() override
    {
        ++saveChangesAsked;
        return next(saveChangesAnswers).value_or(saveChangesDefault);
    }
    Restore askRestore(const QString &text) override
    {
        restoreQuestions << text;
        return next(restoreAnswers).value_or(Restore::Restore);
    }
    bool askSaveOver(const QString &text) override
    {
        saveOverQuestions << text;
        return next(saveOverAnswers).value_or(false);
    }
};

} // namespace glintmark::ui
