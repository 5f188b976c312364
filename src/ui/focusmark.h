#pragma once

#include <QPointer>
#include <QWidget>

namespace glintmark::ui {

// A bright outline around the control that has the keyboard focus, so the
// focus reads on the black windows. One mark per window, made the first time
// a control of that window takes the focus; it follows the control when it
// or one of its windows moves, and hides with it.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    // Marks the focus in every window of the program from now on.
    static void installEverywhere();

    // The mark of `window`, if one was made.
    static FocusMark *of(const QWidget *window);
    // The control the mark is drawn around, if any.
    QWidget *marked() const { return target_.data(); }

    // A ring kWidth pixels wide, kGap pixels off the control, so that it
    // reads also against light controls (buttons, lists).
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;
    static constexpr int kMargin = kGap + kWidth;
    static QColor colour();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusMark(QWidget *window);
    static void focusMoved(QWidget *now);
    void follow(QWidget *control);
    void place();
    void unwatch();

    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> watched_;
};

} // namespace glintmark::ui
