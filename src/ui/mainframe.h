#pragma once

#include "core/changes.h"
#include "core/filestamp.h"
#include "document/session.h"
#include "ui/mainactions.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QLabel;
class QMenuBar;
class QTimer;
class QToolBar;

namespace glintmark::ui {

class BigTextWindow;
class ComposeController;
class ConfirmWindow;
class ConsolePreviewWindow;
class RecoveryStore;
class Dialogs;
class EditForm;
class GridInput;
class GridOverlay;
class InfoForm;
class LettersForm;
class LogoFieldForm;
class OutputView;
class PreDefForm;
class GraphicsForm;
class PaletteKeys;
class ToolController;
class VoradLogo;

// `mdi_tesk`, the main frame: a menu bar above the designed client area, a
// status line below it. It owns the session, every child window, the menus'
// actions and the controllers; it lays the windows out, routes each
// control's event and each action to its handler, and redraws what the
// session says changed. No widget keeps state of its own.
class MainFrame : public QWidget {
    Q_OBJECT
public:
    // Starts the session before the frame is first shown; the predefined
    // characters are read from `workingDir`/predefs.
    explicit MainFrame(Dialogs &dialogs,
                       std::filesystem::path workingDir = std::filesystem::current_path(),
                       QWidget *parent = nullptr);
    // The same with the session already being started elsewhere (the
    // program starts it on a worker while Qt starts): the frame takes it
    // where it would have started its own.
    MainFrame(Dialogs &dialogs, std::filesystem::path workingDir, std::future<Session> started,
              QWidget *parent = nullptr);
    ~MainFrame() override;

    const Session &session() const { return session_; }
    const State &state() const { return session_.state(); }
    const LoadReport &loadReport() const { return session_.loadReport(); }
    // The predefined characters: list, selection, preview, editor draft.
    const PredefWorkspace &predefs() const { return session_.predefs(); }
    // The overwrite question, while it is open.
    ConfirmWindow *confirmWindow() const;

    // Once the frame is up: one message naming the predefs files that could
    // not be loaded, if any.
    void reportSkippedFiles();

    void show_compose_layout();
    void show_edit_layout();

    // ---- The logo as a file.
    // Opens a logo script; false, with one message naming the line and the
    // reason, when it is refused (the logo then stays as it was).
    bool openFile(const QString &path);
    // The same, after the unsaved-change question.
    bool openFileAsked(const QString &path) { return maybeSave() && openFile(path); }
    // At start: offers to restore unsaved work that runs left behind: the
    // newest few, one after another until one is restored.
    void offerRecovery();
    RecoveryStore &recovery() { return *recovery_; }
    // Tests hand in a store whose folder answers as they need.
    void setRecoveryStore(std::unique_ptr<RecoveryStore> store);

    // ---- Seeing the logo as the game shows it, and as a picture.
    // The Console Preview window (made when first shown).
    ConsolePreviewWindow *consolePreview() const { return consolePreview_; }
    void showConsolePreview();
    // File > Export PNG: false when nothing was written.
    bool exportLogoPng();

    // The designed client area, between the menu bar and the status line.
    QWidget *clientArea() const { return client_; }
    QMenuBar *menuBar() const { return menuBar_; }
    QLabel *statusLine() const { return statusLine_; }
    // The field tools' strip, left of the client area (View can hide it).
    QToolBar *toolStrip() const { return toolStrip_; }
    const ToolController &tools() const { return *tools_; }
    // The keyboard on the special glyphs (with "NO PIC" last) and on the
    // letters.
    PaletteKeys *specialKeys() const { return specialKeys_; }
    PaletteKeys *lettersKeys() const { return lettersKeys_; }

    VoradLogo *vorad_logo;
    GraphicsForm *special_char_form;
    LettersForm *letters_form;
    LogoFieldForm *logo_field_form;
    PreDefForm *pre_def_form;
    InfoForm *info_form;
    EditForm *edit_form;
    OutputView *glintmark;

    // The menus and every action of the frame.
    const MainActions &actions() const { return *actions_; }

    // The Big Text window while it is open.
    BigTextWindow *bigTextWindow() const;
    // The cursor's and the pointer's column and row, at the right of the
    // status line.
    QLabel *positionLine() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // ---- Zoom, full screen, placement on the screen and the focus marks
    // (mainframe_zoom.cpp).
public:
    // Keeps the choice; when it comes to another factor than the running
    // one, asks to restart Glintmark with the logo kept.
    void chooseZoom(int choice);
    // Ctrl++ and Ctrl+-: the next factor up or down that fits the screen.
    void stepZoom(int delta);
    // Lays the logo a restarting Glintmark handed on (kRestoreLogoFlag) on
    // the field; false when `path` holds no such logo.
    bool restoreLogo(const QString &path);
    // Places the frame wholly on the screen it is on.
    void keepOnScreen();
    // Starts the new Glintmark of a restart with these arguments; true when
    // it started. Tests put a recorder here.
    std::function<bool(const QStringList &arguments)> startProcess;

private:
    void setUpZoom();
    void syncZoomMenu();
    void restartWithLogo();
    // Closing for a restart that carries the logo on: no question to save.
    bool restarting_ = false;
    // ---- End of zoom.

private:
    void MDIForm_Load();

    // Palettes and logo field.
    void special_Click(int k);
    void letters_normal_Click(int k);
    void Label3_Click();
    void select_Click(int k, Qt::MouseButton button);
    // info_form.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // pre_def_form.
    void predef_list_Click();
    void Command4_Click();
    void new_button_Click();
    void edit_button_Click();
    // edit_form.
    void predef_Click(int k, Qt::MouseButton button);
    void predef_clear_Click();
    void predef_cancel_Click();
    void predef_save_Click();
    // exist_edit_predef.
    void yes_edit_Click();
    void no_edit_Click();

    void connectActions();
    void rebuildRecentMenu();
    void newLogo();
    void openLogo();
    // File > Save: to the logo's own file, else as Save As. False when
    // nothing was written.
    bool saveLogo();
    bool saveLogoAs();
    bool writeLogo(const QString &path, bool ownFile);
    // Asks before unsaved work is dropped; false for Cancel or a failed save.
    bool maybeSave();
    void updateTitle();
    void syncOptions();
    void optionsChanged();
    void recoveryChanged();
    void writeRecovery();
    void restorePosition();
    QString dialogFolder() const;
    void connectControls();
    void connectGrids();
    void undo();
    void redo();
    void escape();
    void showStampHover(int cell);
    // The field tools, the strip and the palettes' keys.
    void setUpTools();
    void showToolStrip(bool shown);
    int stripWidth() const;
    void syncPicked();
    void showShortcuts();
    void showAbout();

    // Redraws what changed.
    void apply(const Changes &changes);
    void syncAll();
    void syncList();
    void syncEditor();
    void syncStatus();
    void syncActions();
    void openQuestion(const QString &note);
    void closeQuestion();

    bool isNormalState() const;
    // Sets the size of the whole frame, title bar and borders included, as
    // designed; the menu bar and the status line come on top.
    void setOuterSize(int widthTwips, int heightTwips);
    QSize decorationSize() const;
    int chromeHeight() const;
    void fitOuterSize();
    void placeChrome();
    void showChild(QWidget *window, int leftTwips, int topTwips);

    Session session_;
    Dialogs &dialogs_;
    std::filesystem::path workingDir_;
    // The session with its predefined characters, taken at load time.
    std::future<Session> startedSession_;
    Layout shownLayout_ = Layout::Compose;
    QSize wantedOuterSize_;
    QSize clientSize_;
    bool outerSizePending_ = false;
    bool skippedReported_ = false;
    QPointer<ConfirmWindow> confirm_;
    QWidget *client_;
    QMenuBar *menuBar_;
    MainActions *actions_ = nullptr;
    QLabel *statusLine_;
    GridInput *fieldInput_;
    GridOverlay *fieldOverlay_;
    GridInput *editorInput_;
    int hoverCell_ = -1;
    std::unique_ptr<RecoveryStore> recovery_;
    ConsolePreviewWindow *consolePreview_ = nullptr;
    void syncPreview();
    QTimer *recoveryTimer_;
    // Recovery could not be written last time (said once, until it can).
    bool recoveryFailing_ = false;
    // The files this run opened or saved, as they were then: Save asks
    // before it replaces one that another program changed since, or one
    // this run never saw.
    QHash<QString, FileStamp> seenFiles_;
    // The cursor, typing, blocks and Big Text of the logo field; gone
    // before the frame's windows are.
    std::unique_ptr<ComposeController> compose_;
    std::unique_ptr<ToolController> tools_;
    QToolBar *toolStrip_ = nullptr;
    PaletteKeys *specialKeys_ = nullptr;
    PaletteKeys *lettersKeys_ = nullptr;
};

} // namespace glintmark::ui
