#pragma once

#include <QObject>
#include <QRect>

#include <vector>

class QWidget;

namespace glintmark::ui {

// Indices of `places` in reading order: rows from the top, each row from the
// left. A place joins a row when its top is within `rowTolerance` of the
// row's first top.
std::vector<int> readingOrder(const std::vector<QRect> &places, int rowTolerance);

// The controls under `root` that Tab reaches, in reading order: the windows
// and group frames are ordered first, then the controls inside each.
std::vector<QWidget *> tabChain(QWidget *root);

// Puts `control` after `anchor` in the Tab order, after any control put
// there before it, wherever the reading order would place it.
void followInTabOrder(QWidget *control, QWidget *anchor);

// Keeps the Tab order of the controls under `root` running from the top left
// to the bottom right, also when a layout moves its windows or a window is
// added to the root.
class TabOrderKeeper : public QObject {
    Q_OBJECT
public:
    explicit TabOrderKeeper(QWidget *root);

    // Orders the chain now.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *root_;
    bool pending_ = false;
};

} // namespace glintmark::ui
