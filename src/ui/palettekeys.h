#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace glintmark::ui {

// The keyboard on a palette, drawn over its frame without taking the
// pointer. The frame takes the focus by Tab (a click leaves it where it
// was, so typing on the field goes on after a pick). While it has the
// focus one entry is the focus cell: the arrows move it, Home and End go to
// the first and the last entry, Space or Return picks it. The entry the
// brush came from shows as picked, with or without the focus.
class PaletteKeys : public QWidget {
    Q_OBJECT
public:
    // `entries` are controls inside `frame`, in the palette's order.
    PaletteKeys(QWidget *frame, std::vector<QWidget *> entries, const QString &name);

    int focusEntry() const { return focus_; }
    // The picked entry, -1 for none; the focus cell moves there too.
    void setPicked(int entry);
    int picked() const { return picked_; }

    // The entry an arrow key leads to from `from`.
    int entryTowards(int from, int key) const;

signals:
    void chosen(int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool keyPressed(int key);
    QRect entryRect(int entry) const;

    QWidget *frame_;
    std::vector<QWidget *> entries_;
    int focus_ = 0;
    int picked_ = -1;
};

} // namespace glintmark::ui
