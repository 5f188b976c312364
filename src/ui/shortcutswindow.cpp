/*
 * Fills a read-only dialog with a two-column table of keys and what they do. The constructor first
 * walks every menu from MainActions recursively, adding one row per action that has shortcuts,
 * labelled with its menu path. It then appends the fixed rows of kFieldKeys for keys handled by
 * controls. menuText tidies each label and addRow appends each row at the bottom, so the table
 * keeps menu order.
 */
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
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Arrow keys"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: move the cursor")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Home, End"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: start, end of the row")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Enter"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: start of the next row")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Letters, digits, signs"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: type their glyph at the cursor")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Space"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: blank the cell, move right")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Backspace"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: blank the cell left of the cursor")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Delete"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: blank the cell at the cursor, or the selection")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Shift+arrow keys, Shift+drag"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: select a block")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Escape"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Cancel a stroke; drop the selection; leave stamp mode")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Enter, double click"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Character list: use the selected character")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Drag"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field, editor grid: paint a stroke (one undo step)")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Right button"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field, editor grid: erase")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Ctrl+click, middle button"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Logo field: pick the glyph under the pointer")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Arrow keys, Home, End"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Palettes: move the focus cell")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Space, Return"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Palettes: pick the glyph in the focus cell")},
    {QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("glintmark::ui::ShortcutsWindow", "Next, previous control")},
};

// Strips mnemonic ampersands and a trailing ellipsis of three dots, so "&Export PNG..." becomes
// "Export PNG".
QString menuText(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

void addRow(QTableWidget *table, const QString &keys, const QString &what)
{
    // The new row goes after the current last one, so rows keep the order of the calls.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(keys));
    table->setItem(row, 1, new QTableWidgetItem(what));
}

void addMenu(QTableWidget *table, QMenu *menu, const QString &path)
{
    for (QAction *action : menu->actions()) {
        // A submenu adds no row of its own; its entries are listed under the longer path, such as
        // "Menu > Submenu".
        if (action->menu()) {
            addMenu(table, action->menu(), path + QStringLiteral(" > ") + menuText(action->text()));
            continue;
        }
        const QList<QKeySequence> keys = action->shortcuts();
        // Actions without a key, separators among them, get no row.
        if (keys.isEmpty())
            continue;
        QStringList texts;
        // NativeText gives each key in the platform's own spelling; several keys for one action
        // share a row, joined by commas.
        for (const QKeySequence &key : keys)
            texts << key.toString(QKeySequence::NativeText);
        // The icon text: the menu's own text may name the step Undo takes.
        addRow(table, texts.join(QStringLiteral(", ")), path + QStringLiteral(" > ") + menuText(action->iconText()));
    }
}

} // namespace

// Menus come first and control keys after them, each group in its given order.
ShortcutsWindow::ShortcutsWindow(const MainActions &actions, QWidget *frame) : QDialog(frame)
{
    setObjectName(QStringLiteral("shortcuts_window"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("shortcuts"));
    table_->setHorizontalHeaderLabels({tr("Keys"), tr("What they do")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No edits and no selection: the table is only read.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    for (QMenu *menu : actions.menus())
        addMenu(table_, menu, menuText(menu->title()));
    // QT_TRANSLATE_NOOP only marked these strings; tr translates them here in this class's
    // context, the one they were marked with.
    for (const auto &row : kFieldKeys)
        addRow(table_, tr(row[0]), tr(row[1]));
    // Columns are sized to their contents first; stretching the last one then gives the
    // descriptions all the width left over.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives as rejected and closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // A starting size of 560 by 520 pixels; the table scrolls within it when its rows overflow.
    resize(560, 520);
}

} // namespace glintmark::ui
