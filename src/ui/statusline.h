#pragma once

#include <QLabel>

namespace glintmark::ui {

// The line below the composer: what the last operation did or could not
// do, and what the tool does. A screen reader finds it as the window's
// status bar, named by its text, so a reader's "read the status bar" says
// the line as it stands. A message that matters (a refusal, a result, a
// warning) is also announced: a notification object inside the line takes
// the text and shows itself, which a reader speaks at once whatever has the
// focus, as it speaks a desktop notification.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Shows `text` and announces it; the same refusal twice is said twice.
    // An empty text clears the line and announces nothing.
    void announce(const QString &text);
    // The text last announced, which the notification object carries.
    QString announcement() const { return announcement_; }
    // The object a reader hears an announcement from.
    QObject *notice() const { return notice_; }

    // Teaches QAccessible the status bar and its notification; once per
    // process, before the first interface is asked for.
    static void installFactory();

private:
    QObject *notice_;
    QString announcement_;
};

} // namespace glintmark::ui
