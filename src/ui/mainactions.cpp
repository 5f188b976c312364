/*
 * Creates the main frame's menu bar and every command action, each owned by MainActions, whose
 * parent is the frame. Helpers give each menu and action a fixed object name and window-wide keys.
 * The constructor builds File, Edit, View, Tools and Help in that order and groups the zoom and
 * tool entries so one of each set can be checked. The zoom entries are kept in zoomActions_ with
 * Fit first. Afterwards the frame calls nameSteps when the undo history changes and fillRecentMenu
 * when the recent list does; zoomAction and toolAction map a choice back to its entry.
 */
#include "ui/mainactions.h"

#include "ui/toolstrip.h"
#include "ui/zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QVariant>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace glintmark::ui {

namespace {

// The object name is fixed Latin-1 text, unlike the translated title, so it is the same in every
// language.
QMenu *addMenu(QMenuBar *bar, const QString &title, const char *name)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An action with its keys, window-wide, so they work whichever control has
// the focus; added to `menu` when one is given.
QAction *makeAction(QObject *owner, QMenu *menu, const QString &text, const char *name,
                    const QList<QKeySequence> &keys = {})
{
    // Parented to owner, which deletes it. Qt::WindowShortcut fires the keys while any widget of
    // the window has focus, once the action sits in a widget of that window: a menu, or the frame
    // itself for Escape.
    auto *action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty())
        action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (menu)
        menu->addAction(action);
    return action;
}

// Undo and Redo, before the name of the step they take.
QString undoText()
{
    // A function rather than a literal, so nameSteps builds the same translated prefix that the
    // constructor used.
    return MainActions::tr("&Undo");
}

QString redoText()
{
    return MainActions::tr("&Redo");
}

// A step's name from the model, in the window's language.
QString stepName(const QString &step)
{
    // Looked up in the StepNames context; a name with no translation comes back unchanged.
    return QCoreApplication::translate("StepNames", step.toUtf8().constData());
}

QString stepText(const QString &action, const QString &step)
{
    // An empty step gives the bare action, e.g. "&Undo"; the step "Stroke" gives "&Undo Stroke".
    return step.isEmpty() ? action : action + QLatin1Char(' ') + step;
}

QKeySequence ctrl(Qt::Key key)
{
    // Combines the modifier flags with the key, e.g. ctrl(Qt::Key_N) is Ctrl+N.
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

} // namespace

// The order of the addMenu calls sets the menus' order on the bar, which menus() repeats. Within a
// menu, the order of the makeAction calls is the order of its entries.
MainActions::MainActions(QWidget *frame, QMenuBar *bar) : QObject(frame)
{
    fileMenu = addMenu(bar, tr("&File"), "file_menu");
    newAction = makeAction(this, fileMenu, tr("&New Logo"), "new_action", {ctrl(Qt::Key_N)});
    openAction = makeAction(this, fileMenu, tr("&Open..."), "open_action", {ctrl(Qt::Key_O)});
    // Its entries follow the settings; the file flows fill it.
    recentMenu = fileMenu->addMenu(tr("Open &Recent"));
    recentMenu->setObjectName(QStringLiteral("recent_menu"));
    importPictureAction = makeAction(this, fileMenu, tr("Import &Picture..."),
                                     "import_picture_action", {ctrl(Qt::Key_I)});
    fileMenu->addSeparator();
    saveAction = makeAction(this, fileMenu, tr("&Save"), "save_action", {ctrl(Qt::Key_S)});
    saveAsAction = makeAction(this, fileMenu, tr("Save &As..."), "save_as_action",
                              {ctrlShift(Qt::Key_S)});
    fileMenu->addSeparator();
    exportAction = makeAction(this, fileMenu, tr("&Export PNG..."), "export_action",
                              {ctrl(Qt::Key_E)});
    fileMenu->addSeparator();
    quitAction = makeAction(this, fileMenu, tr("&Quit"), "quit_action", {ctrl(Qt::Key_Q)});

    editMenu = addMenu(bar, tr("&Edit"), "edit_menu");
    undoAction = makeAction(this, editMenu, undoText(), "undo_action", {QKeySequence::Undo});
    // Redo takes two keys; the first, Ctrl+Shift+Z, is the one the menu shows.
    redoAction = makeAction(this, editMenu, redoText(), "redo_action",
                            {ctrlShift(Qt::Key_Z), ctrl(Qt::Key_Y)});
    // Their texts name the step (nameSteps); lists of commands take these.
    undoAction->setIconText(tr("Undo"));
    redoAction->setIconText(tr("Redo"));
    editMenu->addSeparator();
    // Reset has no keys, so only the menu reaches it.
    resetAction = makeAction(this, editMenu, tr("Reset &Field"), "reset_action");
    editMenu->addSeparator();
    selectAllAction = makeAction(this, editMenu, tr("Select &All"), "select_all_action",
                                 {ctrl(Qt::Key_A)});
    copyAction = makeAction(this, editMenu, tr("&Copy"), "copy_action", {ctrl(Qt::Key_C)});
    cutAction = makeAction(this, editMenu, tr("Cu&t"), "cut_action", {ctrl(Qt::Key_X)});
    pasteAction = makeAction(this, editMenu, tr("&Paste"), "paste_action", {ctrl(Qt::Key_V)});
    deleteAction = makeAction(this, editMenu, tr("&Delete"), "delete_action",
                              {QKeySequence(Qt::Key_Delete)});
    editMenu->addSeparator();
    centreAction = makeAction(this, editMenu, tr("C&entre Logo"), "centre_action",
                              {ctrlShift(Qt::Key_C)});
    shiftLeftAction = makeAction(this, editMenu, tr("Shift &Left"), "shift_left_action",
                                 {ctrlShift(Qt::Key_Left)});
    shiftRightAction = makeAction(this, editMenu, tr("Shift &Right"), "shift_right_action",
                                  {ctrlShift(Qt::Key_Right)});
    editMenu->addSeparator();
    bigTextAction = makeAction(this, editMenu, tr("&Big Text..."), "big_text_action",
                               {ctrl(Qt::Key_T)});
    newFromSelectionAction = makeAction(this, editMenu, tr("&New Character from Selection"),
                                        "new_from_selection_action");
    editMenu->addSeparator();
    flipHorizontalAction = makeAction(this, editMenu, tr("Flip &Horizontally"),
                                      "flip_horizontal_action", {ctrlShift(Qt::Key_H)});
    flipVerticalAction = makeAction(this, editMenu, tr("Flip &Vertically"), "flip_vertical_action",
                                    {ctrlShift(Qt::Key_J)});
    replaceGlyphAction = makeAction(this, editMenu, tr("Replace &Glyph"), "replace_glyph_action");

    viewMenu = addMenu(bar, tr("&View"), "view_menu");
    previewAction = makeAction(this, viewMenu, tr("&Console Preview"), "preview_action",
                               {QKeySequence(Qt::Key_F5)});
    zoomMenu = viewMenu->addMenu(tr("&Zoom"));
    zoomMenu->setObjectName(QStringLiteral("zoom_menu"));
    // A QActionGroup is exclusive by default, so checking one zoom entry unchecks the others.
    auto *zoomGroup = new QActionGroup(this);
    // The fitting entry names the factor it comes to once the frame knows
    // its room.
    QAction *fit = makeAction(this, zoomMenu, tr("&Fit to Window"), "zoom_fit_action");
    fit->setCheckable(true);
    fit->setActionGroup(zoomGroup);
    // Fit must go in first: zoomAction returns zoomActions_.front() for kFitToWindow, and Fit is
    // the only zoom entry without data.
    zoomActions_.push_back(fit);
    zoomMenu->addSeparator();
    for (double choice : fixedZoomChoices()) {
        QAction *action = makeAction(this, zoomMenu, QStringLiteral("&") + zoomText(choice),
                                     "zoom_choice_action");
        // One name for each factor: "zoom_1_5_action" is 1.5x.
        action->setObjectName(QStringLiteral("zoom_%1_action").arg(zoomText(choice).chopped(1).replace(QLatin1Char('.'), QLatin1Char('_'))));
        action->setCheckable(true);
        action->setActionGroup(zoomGroup);
        // The factor is stored as the entry's data. zoomAction compares it exactly, so callers
        // must pass the same double that fixedZoomChoices gave.
        action->setData(choice);
        zoomActions_.push_back(action);
    }
    zoomMenu->addSeparator();
    // Ctrl+= as well: on most keyboards + needs the shift key.
    zoomInAction = makeAction(this, zoomMenu, tr("Zoom &In"), "zoom_in_action",
                              {QKeySequence::ZoomIn, ctrl(Qt::Key_Equal)});
    zoomOutAction = makeAction(this, zoomMenu, tr("Zoom &Out"), "zoom_out_action",
                               {QKeySequence::ZoomOut});
    fullScreenAction = makeAction(this, viewMenu, tr("&Full Screen"), "full_screen_action",
                                  {QKeySequence(Qt::Key_F11)});
    fullScreenAction->setCheckable(true);
    toolStripAction = makeAction(this, viewMenu, tr("&Tool Strip"), "tool_strip_action");
    toolStripAction->setCheckable(true);
    toolStripAction->setChecked(true);

    toolsMenu = addMenu(bar, tr("&Tools"), "tools_menu");
    auto *toolGroup = new QActionGroup(this);
    // Exclusive, so checking one tool unchecks the one checked before.
    toolGroup->setExclusive(true);
    // The menu texts with their access letters, in the order of kTools.
    const char *const toolTexts[] = {QT_TR_NOOP("&Brush"), QT_TR_NOOP("&Line"), QT_TR_NOOP("&Rectangle"),
                                     QT_TR_NOOP("Filled Rec&tangle"), QT_TR_NOOP("Fr&ame"), QT_TR_NOOP("&Fill"),
                                     QT_TR_NOOP("&Pick"), QT_TR_NOOP("&Select")};
    // The build fails if kTools gains a tool without a menu text here.
    static_assert(std::size(toolTexts) == kTools.size());
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        // Digit key codes are consecutive, so Qt::Key_0 plus the tool's digit is that digit's key;
        // digit 3 gives Qt::Key_3, used as Ctrl+3.
        const Qt::Key digit = static_cast<Qt::Key>(Qt::Key_0 + tool_digit(kTools[i]));
        // tr() translates the text that QT_TR_NOOP marked above, in this class's context.
        QAction *action = makeAction(this, toolsMenu, tr(toolTexts[i]), "tool_action",
                                     {ctrl(digit)});
        // One name for each tool: "tool_filled_rectangle_action".
        action->setObjectName(QStringLiteral("tool_%1_action")
                                  .arg(QString::fromLatin1(tool_name(kTools[i]).data(),
                                                           static_cast<int>(tool_name(kTools[i]).size()))
                                           .toLower()
                                           .replace(QLatin1Char(' '), QLatin1Char('_'))));
        action->setCheckable(true);
        action->setActionGroup(toolGroup);
        action->setIcon(toolIcon(kTools[i]));
        // The tool tip names the tool in the StepNames context, the words undo uses for its steps,
        // followed by its key in the platform's own notation in brackets.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(stepName(QString::fromUtf8(tool_name(kTools[i]).data(),
                                                                           static_cast<int>(tool_name(kTools[i]).size()))),
                                                          ctrl(digit).toString(QKeySequence::NativeText)));
        // Indexed like kTools, so toolAction can map a tool to its action by position.
        toolActions[i] = action;
    }
    // The first tool in kTools starts checked, so the group begins with a selection.
    toolActions[0]->setChecked(true);
    toolsMenu->addSeparator();
    skipBlanksAction = makeAction(this, toolsMenu, tr("Skip &Blank Cells"), "skip_blanks_action",
                                  {ctrlShift(Qt::Key_B)});
    skipBlanksAction->setCheckable(true);
    // Both the main Return key and the keypad's Enter are bound.
    stampAtCursorAction = makeAction(this, toolsMenu, tr("Stamp at &Cursor"), "stamp_at_cursor_action",
                                     {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)});

    helpMenu = addMenu(bar, tr("&Help"), "help_menu");
    shortcutsAction = makeAction(this, helpMenu, tr("&Keyboard Shortcuts"), "shortcuts_action");
    aboutAction = makeAction(this, helpMenu, tr("&About Glintmark"), "about_action");

    // Escape belongs to no menu, so it is added to the frame directly; otherwise no widget would
    // carry its key.
    escapeAction = makeAction(this, nullptr, tr("Cancel"), "escape_action",
                              {QKeySequence(Qt::Key_Escape)});
    frame->addAction(escapeAction);
}

std::vector<QMenu *> MainActions::menus() const
{
    // The same order in which the constructor added them to the bar.
    return {fileMenu, editMenu, viewMenu, toolsMenu, helpMenu};
}

QAction *MainActions::toolAction(Tool tool) const
{
    // A linear search over kTools, since toolActions holds each action at its tool's index; a tool
    // outside kTools gives nullptr.
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        if (kTools[i] == tool)
            return toolActions[i];
    }
    return nullptr;
}

void MainActions::nameSteps(const QString &undoStep, const QString &redoStep)
{
    // Builds the full text, e.g. "&Undo" plus the translated step, and sets it only when it
    // differs from what is shown.
    const QString undo = stepText(undoText(), stepName(undoStep));
    if (undoAction->text() != undo)
        undoAction->setText(undo);
    const QString redo = stepText(redoText(), stepName(redoStep));
    if (redoAction->text() != redo)
        redoAction->setText(redo);
}

void MainActions::fillRecentMenu(const QStringList &files)
{
    // Clearing deletes the old entries the menu owns, along with their connections, before new
    // ones are made.
    recentMenu->clear();
    int number = 1;
    for (const QString &file : files) {
        // The number is the mnemonic; the path is shown as it is.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(file)
                                         : QStringLiteral("1&0 %1").arg(file);
        QAction *entry = recentMenu->addAction(text);
        // The lambda holds its own copy of the path, so the signal carries this entry's file.
        connect(entry, &QAction::triggered, this, [this, file] { emit recentFileChosen(file); });
        ++number;
    }
    if (!files.isEmpty())
        recentMenu->addSeparator();
    QAction *clear = recentMenu->addAction(tr("Clear List"));
    // Clear List is always present; it is disabled when the list is empty, so the menu is never
    // bare.
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, &MainActions::recentListCleared);
    recentMenu->setEnabled(true);
}

QAction *MainActions::zoomAction(double choice) const
{
    // Fit is matched before the loop because its entry carries no data to compare.
    if (choice == kFitToWindow)
        return zoomActions_.front();
    for (QAction *action : zoomActions_) {
        // Exact double equality: the choice must be the very value the entry was made with.
        if (action->data().isValid() && action->data().toDouble() == choice)
            return action;
    }
    return nullptr;
}

} // namespace glintmark::ui
