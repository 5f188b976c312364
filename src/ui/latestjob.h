#pragma once

#include "ui/busycursor.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>
#include <utility>

namespace glintmark::ui {

// Work on a worker thread of which only the newest request counts, so the
// interface never waits for it. One runs at a time and one more waits; a
// newer request replaces the waiting one, and the result of a request that
// has been overtaken or cancelled is dropped unseen. The pointer shows busy
// while work runs: over `busyOn` only, so its controls stay at hand, or
// over every window when there is none.
template <typename Result>
class LatestJob {
public:
    using Work = std::function<Result()>;
    using Done = std::function<void(Result)>;

    explicit LatestJob(Done done, QWidget *busyOn = nullptr)
        : done_(std::move(done)), busyOn_(busyOn), overWidget_(busyOn != nullptr)
    {
        QObject::connect(&watcher_, &QFutureWatcherBase::finished, &watcher_, [this] { finished(); });
    }
    // The work may use what its owner holds: wait for the running one.
    ~LatestJob()
    {
        waiting_.reset();
        watcher_.waitForFinished();
        showBusy(false);
    }
    LatestJob(const LatestJob &) = delete;
    LatestJob &operator=(const LatestJob &) = delete;

    void start(Work work)
    {
        waiting_ = std::move(work);
        stale_ = true; // a running request is now overtaken
        if (!running_)
            next();
        showBusy(true);
    }
    // Drops the waiting request and the running one's result.
    void cancel()
    {
        waiting_.reset();
        stale_ = true;
        if (!running_)
            showBusy(false);
    }
    // Waits for the running work without taking its result.
    void settle()
    {
        cancel();
        watcher_.waitForFinished();
        running_ = false;
        showBusy(false);
    }
    bool isBusy() const { return running_ || waiting_.has_value(); }

private:
    void next()
    {
        Work work = std::move(*waiting_);
        waiting_.reset();
        stale_ = false;
        running_ = true;
        watcher_.setFuture(QtConcurrent::run(std::move(work)));
    }
    void finished()
    {
        if (!running_)
            return; // settled: nobody waits for this one
        running_ = false;
        const bool stale = stale_;
        Result result = watcher_.result();
        if (waiting_)
            next();
        else
            showBusy(false);
        if (!stale)
            done_(std::move(result));
    }
    void showBusy(bool busy)
    {
        if (overWidget_) {
            if (!busyOn_)
                return;
            if (busy)
                busyOn_->setCursor(Qt::BusyCursor);
            else
                busyOn_->unsetCursor();
        } else if (busy && !busy_) {
            busy_.emplace();
        } else if (!busy) {
            busy_.reset();
        }
    }

    Done done_;
    QPointer<QWidget> busyOn_;
    bool overWidget_;
    std::optional<BusyCursor> busy_;
    std::optional<Work> waiting_;
    bool running_ = false;
    bool stale_ = false;
    QFutureWatcher<Result> watcher_;
};

} // namespace glintmark::ui
