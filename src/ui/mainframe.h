#pragma once

#include "core/changes.h"
#include "core/filestamp.h"
#include "core/rgbimage.h"
#include "document/session.h"
#include "ui/filecontroller.h"
#include "ui/mainactions.h"
#include "ui/statusline.h"
#include "ui/zoom.h"
#include "ui/viewcontroller.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QLabel;
class QMenuBar;
class QToolBar;

namespace glintmark::ui {

class BigTextWindow;
class ComposeController;
class ConsoleWidthMark;
class PictureToLogoWindow;
class PictureImport;
class ConfirmWindow;
class Dialogs;
class EditForm;
class EditorController;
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
    // The predefined characters: list, selection, preview.
    const PredefLibrary &library() const { return session_.library(); }
    // The character editor: drawing, name, the entry it edits.
    const CharacterEditor &editor() const { return session_.editor(); }
    // The overwrite question, while it is open.
    ConfirmWindow *confirmWindow() const;

    // Once the frame is up: one message naming the predefs files that could
    // not be loaded, if any.
    void reportSkippedFiles();

    void show_compose_layout();
    void show_edit_layout();

    // The logo as a file: opening, saving, Open Recent, recovery.
    FileController &files() const { return *files_; }

    // The logo as the game shows it, and as a picture.
    ViewController &views() const { return *views_; }

    // The designed client area, between the menu bar and the status line.
    QWidget *clientArea() const { return client_; }
    QMenuBar *menuBar() const { return menuBar_; }
    StatusLine *statusLine() const { return statusLine_; }
    // The field tools' strip, left of the client area (View can hide it).
    QToolBar *toolStrip() const;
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
    OutputView *glintmark;
    // `edit_form`, the character editor's window. It stays hidden until
    // "New" or "Edit" and is built the first time it is asked for, as it
    // would stand after start-up: hidden and disabled in its place of the
    // composing layout.
    EditForm *editForm();

    // The menus and every action of the frame.
    const MainActions &actions() const { return *actions_; }

    // The Big Text window while it is open.
    BigTextWindow *bigTextWindow() const;
    // The cursor's and the pointer's column and row, at the right of the
    // status line.
    QLabel *positionLine() const;

    // ---- Picture to Logo (mainframe_picture.cpp): File > Import Picture,
    // a dropped picture, a pasted picture.
    // The Picture to Logo window while it is open.
    PictureToLogoWindow *pictureWindow() const;
    // Reads the picture in a file on a worker and opens the window for it,
    // its top left corner at `corner` (the keyboard cursor when none is
    // given); a refused file is said in one message, or in the window when
    // it is open.
    void importPictureFile(const QString &path, std::optional<Cursor> corner = std::nullopt);
    // True while a picture is being read.
    bool isReadingPicture() const;
    // ---- End of Picture to Logo.

protected:
    bool event(QEvent *event) override;
    // A logo script dropped on the window opens, after the unsaved-change
    // question; a picture opens Picture to Logo (mainframe_picture.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // ---- Zoom, full screen, placement on the screen and the focus marks
    // (mainframe_zoom.cpp).
public:
    // Keeps the choice (kFitToWindow or a fixed factor) and shows it at
    // once: a frame in its normal state takes the size of a fixed factor.
    void chooseZoom(double choice);
    // Ctrl++ and Ctrl+-: the next fixed factor up or down that the frame
    // has room for.
    void stepZoom(int direction);
    // The factor the composer is drawn at now.
    double zoom() const { return zoom_; }
    // Lays a logo handed over by another Glintmark (kRestoreLogoFlag) on
    // the field; false when `path` holds no such logo.
    bool restoreLogo(const QString &path);
    // Places the frame wholly on the screen it is on.
    void keepOnScreen();

private:
    void setUpZoom();
    void syncZoomMenu();
    // Where the composer may stand: between the menu bar and the status
    // line, right of the tool strip. The zoom that fits is worked out from this room, not from the
    // frame.
    QRect clientRoom() const;
    // The room the frame's screen leaves the composer in the normal state.
    QSize roomOnScreen() const;
    // The least frame that shows every control: the composer at its least
    // zoom and the parts around it.
    QSize minimumFrameSize() const;
    // The largest factor the frame has room for as it stands.
    double zoomLimit() const;
    // Sizes a frame in its normal state for the composer at `zoom`, never
    // beyond its screen.
    void sizeFrameFor(double zoom);
    // A maximised or full-screen frame with a fixed factor that leaves room
    // for more: the status line says so.
    void noteFixedZoom();
    // The least size and the tool strip's scale for the frame's screen.
    void fitToScreen();
    double zoomChoice_ = kFitToWindow;
    double zoom_ = 1;
    // ---- End of zoom.

private:
    void MDIForm_Load();

    // Palettes and logo field.
    void special_Click(int k);
    void letters_normal_Click(int k);
    void Label3_Click();
    void select_Click(int k, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The pointer's moves and release on the field, and where it rests.
    void fieldMoved(int k);
    void fieldReleased();
    void fieldHovered(int k);
    // info_form.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // pre_def_form ("New" and "Edit" are the editor's, see EditorController).
    void predef_list_Click();
    void Command4_Click();

    void connectActions();
    void updateTitle();
    void syncOptions();
    void optionsChanged();
    // Unsaved work cannot be kept for recovery: the status line and the
    // title's tool tip say why; empty once it can again.
    void showRecoveryTrouble(const QString &trouble);
    void restorePosition();
    void connectControls();
    void connectGrids();
    void undo();
    void redo();
    // The field tools' preview over the field's cells.
    void showPreview();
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
    // Accessible names and the grids' tables for a screen reader.
    void nameControls();
    // The same for the editor's window, once it is built.
    void nameEditForm();
    // The editor's window out of sight: hidden, disabled, where the
    // composing layout keeps it.
    void stowEditForm();
    // `fresh`: the status comes from an operation just done, so a refusal or
    // note of the model is announced to a screen reader.
    void syncStatus(bool fresh = false);
    void syncActions();

    bool isNormalState() const;
    // Sets the size of the whole frame, title bar and borders included, as
    // designed, times the composer's zoom; the menu bar, the status line
    // and the tool strip come on top.
    void setOuterSize(int widthTwips, int heightTwips);
    QSize decorationSize() const;
    int chromeHeight() const;
    // What the frame holds besides the composer: the tool strip's width
    // and the height of the bars above and below.
    QSize chromeSize() const;
    // The designed outer size again once the frame is up, with the
    // decoration the window manager gave it, kept on its screen.
    void fitOuterSize();
    // A frame in its normal state sized for the composer at its starting
    // zoom on its screen, with the decoration as known now.
    void sizeForScreen();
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
    // The character editor's flow and its overwrite question.
    std::unique_ptr<EditorController> editors_;
    QWidget *client_;
    QMenuBar *menuBar_;
    MainActions *actions_ = nullptr;
    StatusLine *statusLine_;
    // The console-width note as last worked out: said once when it changes.
    QString widthNote_;
    GridInput *fieldInput_;
    GridOverlay *fieldOverlay_;
    // Null until editForm() first builds them.
    EditForm *edit_form = nullptr;
    GridInput *editorInput_ = nullptr;
    FileController *files_ = nullptr;
    ViewController *views_ = nullptr;
    // The cursor, typing, blocks and Big Text of the logo field; gone
    // before the frame's windows are.
    std::unique_ptr<ComposeController> compose_;
    std::unique_ptr<ToolController> tools_;
    // The console's width over the field and its note in the status line.
    std::unique_ptr<ConsoleWidthMark> widthMark_;
    // True when the status line's note changed.
    bool syncWidthMark();
    PaletteKeys *specialKeys_ = nullptr;
    PaletteKeys *lettersKeys_ = nullptr;
    // ---- Picture to Logo (mainframe_picture.cpp).
    void importPicture();
    // Ctrl+V with a picture on the clipboard and no block: true when it
    // went to Picture to Logo.
    bool pastePicture();
    void openPictureWindow(const RgbImage &picture, Cursor corner);
    void pictureRefused(const QString &why);
    // The cell under a point of the frame, if it is over the field.
    std::optional<Cursor> fieldCellAt(QPoint point) const;
    PictureImport *pictureImport();
    void readPictureData(const QMimeData *data, const QString &name, Cursor corner);
    QPointer<PictureToLogoWindow> pictureWindow_;
    PictureImport *pictureImport_ = nullptr;
    // ---- End of Picture to Logo.
};

} // namespace glintmark::ui
