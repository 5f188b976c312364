#pragma once

#include <QDialog>

class QTableWidget;

namespace glintmark::ui {

// Help > Keyboard Shortcuts: every key of the program in one table, the
// menus' keys read from their actions so the list never falls behind them,
// then the keys of the logo field and the mouse.
class ShortcutsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ShortcutsWindow(QWidget *frame);
    QTableWidget *table() const { return table_; }

private:
    QTableWidget *table_;
};

} // namespace glintmark::ui
