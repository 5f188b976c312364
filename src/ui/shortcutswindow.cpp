#include "ui/shortcutswindow.h"

#include "ui/mainactions.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace glintmark::ui {

namespace {

// Keys that belong to a control rather than to a menu.
const char *const kFieldKeys[][2] = {
    {"Arrow keys", "Logo field: move the cursor"},
    {"Home, End", "Logo field: start, end of the row"},
    {"Enter", "Logo field: start of the next row"},
    {"Letters, digits, signs", "Logo field: type their glyph at the cursor"},
    {"Space", "Logo field: blank the cell, move right"},
    {"Backspace", "Logo field: blank the cell left of the cursor"},
    {"Delete", "Logo field: blank the cell at the cursor, or the selection"},
    {"Shift+arrow keys, Shift+drag", "Logo field: select a block"},
    {"Escape", "Cancel a stroke; drop the selection; leave stamp mode"},
    {"Enter, double click", "Character list: use the selected character"},
    {"Drag", "Logo field, editor grid: paint a stroke (one undo step)"},
    {"Right button", "Logo field, editor grid: erase"},
    {"Ctrl+click, middle button", "Logo field: pick the glyph under the pointer"},
    {"Arrow keys, Home, End", "Palettes: move the focus cell"},
    {"Space, Return", "Palettes: pick the glyph in the focus cell"},
    {"Tab, Shift+Tab", "Next, previous control"},
};

QString menuText(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

void addRow(QTableWidget *table, const QString &keys, const QString &what)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(keys));
    table->setItem(row, 1, new QTableWidgetItem(what));
}

void addMenu(QTableWidget *table, QMenu *menu, const QString &path)
{
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            addMenu(table, action->menu(), path + QStringLiteral(" > ") + menuText(action->text()));
            continue;
        }
        const QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty())
            continue;
        QStringList texts;
        for (const QKeySequence &key : keys)
            texts << key.toString(QKeySequence::NativeText);
        // The icon text: the menu's own text may name the step Undo takes.
        addRow(table, texts.join(QStringLiteral(", ")), path + QStringLiteral(" > ") + menuText(action->iconText()));
    }
}

} // namespace

ShortcutsWindow::ShortcutsWindow(const MainActions &actions, QWidget *frame) : QDialog(frame)
{
    setObjectName(QStringLiteral("shortcuts_window"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("shortcuts"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    for (QMenu *menu : actions.menus())
        addMenu(table_, menu, menuText(menu->title()));
    for (const auto &row : kFieldKeys)
        addRow(table_, QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(560, 520);
}

} // namespace glintmark::ui
