#pragma once

#include "core/tool.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace glintmark::ui {

// Every command of the main frame's menus and keys, made in one place: the
// menus in their order, each action with its text, keys and name. The
// actions do nothing by themselves; the frame routes each one to its
// handler, and the Keyboard Shortcuts window reads the keys from here.
class MainActions : public QObject {
    Q_OBJECT
public:
    // Fills `bar` with the menus; actions that no menu shows (Escape) are
    // added to `frame`, so their keys work window-wide.
    MainActions(QWidget *frame, QMenuBar *bar);

    // The menus of the bar, left to right.
    std::vector<QMenu *> menus() const;
    // The View > Zoom entry of a choice: kFitToWindow or a fixed factor;
    // nullptr outside them.
    QAction *zoomAction(double choice) const;
    // Fills File > Open Recent with one numbered entry per file, then
    // Clear List (disabled when there are none).
    void fillRecentMenu(const QStringList &files);
    // Undo and Redo name the step they would take ("Undo Stroke"); without
    // a name they read plain "Undo" and "Redo". Their icon texts stay plain,
    // for lists of commands.
    void nameSteps(const QString &undoStep, const QString &redoStep);

    QMenu *fileMenu;
    QAction *newAction;
    QAction *openAction;
    QMenu *recentMenu;
    QAction *importPictureAction; // Picture to Logo
    QAction *saveAction;
    QAction *saveAsAction;
    QAction *exportAction;
    QAction *quitAction;

    QMenu *editMenu;
    QAction *undoAction;
    QAction *redoAction;
    QAction *resetAction;
    QAction *selectAllAction;
    QAction *copyAction;
    QAction *cutAction;
    QAction *pasteAction;
    QAction *deleteAction;
    QAction *centreAction;
    QAction *shiftLeftAction;
    QAction *shiftRightAction;
    QAction *bigTextAction;
    QAction *newFromSelectionAction;
    QAction *flipHorizontalAction;
    QAction *flipVerticalAction;
    QAction *replaceGlyphAction;

    QMenu *viewMenu;
    QAction *previewAction;
    QMenu *zoomMenu;
    QAction *zoomInAction;
    QAction *zoomOutAction;
    QAction *fullScreenAction;
    // Shows or hides the tool strip (checked: shown).
    QAction *toolStripAction;

    // The field tools, checkable and exclusive, in the order of kTools.
    QMenu *toolsMenu;
    std::array<QAction *, kTools.size()> toolActions{};
    QAction *toolAction(Tool tool) const;
    QAction *skipBlanksAction;
    QAction *stampAtCursorAction;

    QMenu *helpMenu;
    QAction *shortcutsAction;
    QAction *aboutAction;

    // Escape: cancels a stroke, else drops the selection, else leaves stamp
    // mode. No menu shows it.
    QAction *escapeAction;

signals:
    // An Open Recent entry was chosen.
    void recentFileChosen(const QString &file);
    // Open Recent > Clear List was chosen.
    void recentListCleared();

private:
    std::vector<QAction *> zoomActions_;
};

} // namespace glintmark::ui
