#pragma once

#include <QDialog>

class QTableWidget;

namespace glintmark::ui {

class MainActions;

// Help > Keyboard Shortcuts: every key of the program in one table, the
// menus' keys read from the frame's actions so the list never falls behind
// them, then the keys of the logo field and the mouse.
class ShortcutsWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutsWindow(const MainActions &actions, QWidget *frame);
    QTableWidget *table() const { return table_; }

private:
    QTableWidget *table_;
};

} // namespace glintmark::ui
