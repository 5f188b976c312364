#include "ui/mainframe.h"

#include "core/version.h"
#include "render/filepath.h"
#include "script/scriptwriter.h"
#include "ui/accessiblegrid.h"
#include "ui/busycursor.h"
#include "ui/captionframe.h"
#include "ui/composecontroller.h"
#include "ui/consolewidthmark.h"
#include "ui/confirmwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/editorcontroller.h"
#include "ui/escapekey.h"
#include "ui/filetype.h"
#include "ui/glyphcell.h"
#include "ui/graphicsform.h"
#include "ui/gridinput.h"
#include "ui/gridoverlay.h"
#include "ui/infoform.h"
#include "ui/lettersform.h"
#include "ui/logofieldform.h"
#include "ui/mainactions.h"
#include "ui/outputview.h"
#include "ui/palettekeys.h"
#include "ui/predefform.h"
#include "ui/recoverystore.h"
#include "ui/settings.h"
#include "ui/shortcutswindow.h"
#include "ui/spokennames.h"
#include "ui/statusline.h"
#include "ui/taborder.h"
#include "ui/toolcontroller.h"
#include "ui/voradlogo.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <initializer_list>

namespace glintmark::ui {

namespace {

// "Glintmark v1.2": the frame's caption, from the project's version.
QString programTitle()
{
    return QStringLiteral("Glintmark v") + QString::fromUtf8(kVersionShort.data(), qsizetype(kVersionShort.size()));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}


// Cells of the logo field and of the 4 x 10 grids stand 240 twips apart,
// the first at 120, 240 in their frame.
constexpr int kPitchTwips = 240;
const QPoint kGridOrigin(120, 240);

} // namespace

MainFrame::MainFrame(Dialogs &dialogs, std::filesystem::path workingDir, QWidget *parent)
    : MainFrame(dialogs, workingDir,
                std::async(std::launch::deferred, [workingDir] { return Session(workingDir); }),
                parent)
{
}

MainFrame::MainFrame(Dialogs &dialogs, std::filesystem::path workingDir,
                     std::future<Session> started, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), workingDir_(std::move(workingDir)),
      startedSession_(std::move(started))
{
    // Before the first cell is named: a reader listening from the start asks
    // for the cells' interfaces while the forms are built.
    AccessibleGrid::installFactory();
    setObjectName(QStringLiteral("mdi_tesk"));
    setWindowTitle(programTitle());
    setBackground(this, colour::black);
    setFont(compactFont());

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menu_bar"));
    {
        // Light text on dark grey, so the bar reads on the black frame; its
        // menus take the same colours.
        QPalette palette = menuBar_->palette();
        palette.setColor(QPalette::Window, QColor(40, 40, 40));
        palette.setColor(QPalette::Base, QColor(40, 40, 40));
        palette.setColor(QPalette::Button, QColor(40, 40, 40));
        palette.setColor(QPalette::WindowText, colour::lightGrey);
        palette.setColor(QPalette::ButtonText, colour::lightGrey);
        palette.setColor(QPalette::Text, colour::lightGrey);
        palette.setColor(QPalette::Highlight, QColor(0, 96, 0));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, colour::grey);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, colour::grey);
        palette.setColor(QPalette::Disabled, QPalette::Text, colour::grey);
        menuBar_->setPalette(palette);
        menuBar_->setAutoFillBackground(true);
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client_area"));
    setBackground(client_, colour::black);
    StatusLine::installFactory();
    statusLine_ = new StatusLine(this);
    statusLine_->setObjectName(QStringLiteral("status_line"));
    statusLine_->setIndent(4);
    statusLine_->setFixedHeight(statusLine_->fontMetrics().height() + 4);
    {
        QPalette palette = statusLine_->palette();
        palette.setColor(QPalette::WindowText, colour::lightGrey);
        statusLine_->setPalette(palette);
    }

    // As designed: a client area of 10545 x 7365 at 390, 1005 on the screen.
    const QRect designed = twipsRect(390, 1005, 10545, 7365);
    clientSize_ = designed.size();
    setGeometry(designed.adjusted(0, 0, 0, 0));

    vorad_logo = new VoradLogo(client_);
    special_char_form = new GraphicsForm(client_);
    letters_form = new LettersForm(client_);
    logo_field_form = new LogoFieldForm(client_);
    pre_def_form = new PreDefForm(client_);
    info_form = new InfoForm(client_);
    glintmark = new OutputView(client_);
    nameControls();

    actions_ = new MainActions(this, menuBar_);
    files_ = new FileController(
        session_, dialogs_, workingDir_, *actions_,
        {[this](const Changes &changes) { apply(changes); },
         [this] {
             syncOptions();
             views_->syncPreview();
         },
         [this](const QString &trouble) { showRecoveryTrouble(trouble); },
         [this](const QString &text) { statusLine_->announce(text); }},
        this);
    views_ = new ViewController(session_, dialogs_, *files_, this);
    connectActions();
    connectControls();
    connectGrids();
    compose_ = std::make_unique<ComposeController>(
        session_, dialogs_,
        ComposeController::Parts{this, logo_field_form->Frame3, fieldOverlay_, statusLine_,
                                 actions_},
        [this](const Changes &changes) { apply(changes); }, [this] { return session_.tools().pointer(); });
    setUpTools();
    // Owned by the action, so it goes before the controllers do.
    new EscapeKey(session_, *compose_, actions_->escapeAction, [this](const Changes &changes) { apply(changes); },
                  [this] { showPreview(); });
    MDIForm_Load();
    session_.setSkipBlankCells(actions_->skipBlanksAction->isChecked());
    updateTitle();
    restorePosition();
    setUpZoom();
}

MainFrame::~MainFrame()
{
    editors_.reset();
    // The child windows go with the QWidget part of the frame, after its own
    // part is gone: nothing they do on the way (hide, lose the focus) may
    // reach the frame's handlers any more.
    tools_.reset();
    compose_.reset();
    for (QObject *child : findChildren<QObject *>())
        child->blockSignals(true);
}


QToolBar *MainFrame::toolStrip() const
{
    return tools_ ? tools_->strip() : nullptr;
}

ConfirmWindow *MainFrame::confirmWindow() const
{
    return editors_->confirmWindow();
}

BigTextWindow *MainFrame::bigTextWindow() const
{
    return compose_->bigTextWindow();
}

QLabel *MainFrame::positionLine() const
{
    return compose_->positionLine();
}

// Every action to its handler: the frame's own, the composer's, the file
// flows' and the views'.
void MainFrame::connectActions()
{
    const MainActions &a = *actions_;
    connect(a.newAction, &QAction::triggered, files_, &FileController::newLogo);
    connect(a.openAction, &QAction::triggered, files_, &FileController::openLogo);
    connect(a.saveAction, &QAction::triggered, files_, [this] { files_->saveLogo(); });
    connect(a.saveAsAction, &QAction::triggered, files_, [this] { files_->saveLogoAs(); });
    connect(a.exportAction, &QAction::triggered, views_, [this] {
        if (const std::optional<QString> written = views_->exportLogoPng())
            statusLine_->announce(tr("Exported %1").arg(QFileInfo(*written).fileName()));
    });
    connect(a.quitAction, &QAction::triggered, this, [this] { close(); });

    connect(a.undoAction, &QAction::triggered, this, &MainFrame::undo);
    connect(a.redoAction, &QAction::triggered, this, &MainFrame::redo);
    connect(a.resetAction, &QAction::triggered, this, &MainFrame::Command3_Click);
    const auto compose = [this](void (ComposeController::*handler)()) {
        return [this, handler] { (compose_.get()->*handler)(); };
    };
    connect(a.selectAllAction, &QAction::triggered, this, compose(&ComposeController::selectAll));
    connect(a.copyAction, &QAction::triggered, this, compose(&ComposeController::copyBlock));
    connect(a.cutAction, &QAction::triggered, this, compose(&ComposeController::cutBlock));
    // ---- Picture to Logo (mainframe_picture.cpp): a picture pasted from
    // another program opens it.
    connect(a.importPictureAction, &QAction::triggered, this, &MainFrame::importPicture);
    connect(a.pasteAction, &QAction::triggered, this, [this] {
        if (!pastePicture())
            compose_->pasteBlock();
    });
    setAcceptDrops(true);
    // ---- End of Picture to Logo.
    connect(a.deleteAction, &QAction::triggered, this, compose(&ComposeController::deleteBlock));
    connect(a.centreAction, &QAction::triggered, this, compose(&ComposeController::centreLogo));
    connect(a.shiftLeftAction, &QAction::triggered, this, [this] { compose_->shiftColumns(false); });
    connect(a.shiftRightAction, &QAction::triggered, this, [this] { compose_->shiftColumns(true); });
    connect(a.bigTextAction, &QAction::triggered, this, compose(&ComposeController::openBigText));
    connect(a.newFromSelectionAction, &QAction::triggered, this,
            compose(&ComposeController::newFromSelection));

    connect(a.previewAction, &QAction::triggered, views_, &ViewController::showConsolePreview);
    connect(a.zoomAction(kFitToWindow), &QAction::triggered, this, [this] { chooseZoom(kFitToWindow); });
    for (double choice : fixedZoomChoices())
        connect(a.zoomAction(choice), &QAction::triggered, this, [this, choice] { chooseZoom(choice); });
    connect(a.zoomInAction, &QAction::triggered, this, [this] { stepZoom(+1); });
    connect(a.zoomOutAction, &QAction::triggered, this, [this] { stepZoom(-1); });
    connect(a.zoomMenu, &QMenu::aboutToShow, this, &MainFrame::syncZoomMenu);
    connect(a.fullScreenAction, &QAction::triggered, this, [this](bool on) {
        setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
    });

    connect(a.flipHorizontalAction, &QAction::triggered, this,
            [this] { apply(session_.flipArea(FlipAxis::Horizontal)); });
    connect(a.flipVerticalAction, &QAction::triggered, this,
            [this] { apply(session_.flipArea(FlipAxis::Vertical)); });
    connect(a.replaceGlyphAction, &QAction::triggered, this, [this] { apply(session_.replaceGlyph()); });
    connect(a.toolStripAction, &QAction::toggled, this, &MainFrame::showToolStrip);
    connect(a.skipBlanksAction, &QAction::toggled, this, [this](bool skip) {
        settings::setSkipBlankCells(skip);
        session_.setSkipBlankCells(skip);
        showPreview();
    });
    connect(a.stampAtCursorAction, &QAction::triggered, this, [this] { apply(session_.stampAtCursor()); });

    connect(a.shortcutsAction, &QAction::triggered, this, &MainFrame::showShortcuts);
    connect(a.aboutAction, &QAction::triggered, this, &MainFrame::showAbout);
}

void MainFrame::connectControls()
{
    special_char_form->special.onClick([this](int k) { special_Click(k); });
    connect(special_char_form, &GraphicsForm::noPicClicked, this, &MainFrame::Label3_Click);
    letters_form->letters_normal.onClick([this](int k) { letters_normal_Click(k); });

    connect(info_form->Command1, &QPushButton::clicked, this, &MainFrame::Command1_Click);
    connect(info_form->Command2, &QPushButton::clicked, this, &MainFrame::Command2_Click);
    connect(info_form->Command3, &QPushButton::clicked, this, &MainFrame::Command3_Click);

    // The preview follows every change of the selected entry, by mouse,
    // keyboard or code, and a click on the entry that is already selected.
    // Selection, not the current row: a list that merely gets the focus
    // makes its first row current without selecting anything.
    connect(pre_def_form->predef_list, &QListWidget::itemSelectionChanged, this,
            &MainFrame::predef_list_Click);
    connect(pre_def_form, &PreDefForm::selectedEntryClicked, this, &MainFrame::predef_list_Click);
    connect(pre_def_form, &PreDefForm::useRequested, this, &MainFrame::Command4_Click);
    connect(pre_def_form->Command4, &QPushButton::clicked, this, &MainFrame::Command4_Click);
    for (QAbstractButton *option : std::initializer_list<QAbstractButton *>{
             info_form->Option1, info_form->Option2, info_form->ignorename})
        connect(option, &QAbstractButton::toggled, this, &MainFrame::optionsChanged);
}

void MainFrame::connectGrids()
{
    const int pitch = kPitchTwips;
    QWidget *field = logo_field_form->Frame3;
    for (int k = 0; k < logo_field_form->select.size(); ++k)
        logo_field_form->select.at(k)->setAttribute(Qt::WA_TransparentForMouseEvents);
    fieldInput_ = new GridInput(field, kGridOrigin, pitch, kFieldColumns, kFieldRows);
    fieldOverlay_ = new GridOverlay(field, kGridOrigin, pitch, kFieldColumns);
    fieldOverlay_->setObjectName(QStringLiteral("field_overlay"));
    widthMark_ = std::make_unique<ConsoleWidthMark>(fieldOverlay_, settings::playerName(),
                                                    settings::consoleWidth());
    views_->onConsoleChanged([this](const QString &player, int width) {
        widthMark_->setConsole(player, width);
        syncStatus();
    });
    // The pointer on the field goes to the session's field tools, each
    // event through one handler.
    connect(fieldInput_, &GridInput::pressed, this, &MainFrame::select_Click);
    connect(fieldInput_, &GridInput::moved, this, &MainFrame::fieldMoved);
    connect(fieldInput_, &GridInput::released, this, &MainFrame::fieldReleased);
    connect(fieldInput_, &GridInput::hovered, this, &MainFrame::fieldHovered);

    editors_ = std::make_unique<EditorController>(session_, dialogs_, EditorController::Parts{this, pre_def_form},
                                                  [this](const Changes &changes) { apply(changes); });
}

EditForm *MainFrame::editForm()
{
    // Some 190 KB of frames, buttons and cells that many runs never show:
    // built when "New" or "Edit" first opens it, then kept.
    if (edit_form)
        return edit_form;
    edit_form = new EditForm(client_);
    stowEditForm();
    followZoom(edit_form);
    nameEditForm();
    // The pointer on the grid goes to the session's editor, as on the field.
    for (int k = 0; k < edit_form->predef.size(); ++k)
        edit_form->predef.at(k)->setAttribute(Qt::WA_TransparentForMouseEvents);
    editorInput_ = new GridInput(edit_form->Frame1, kGridOrigin, kPitchTwips, kBlockColumns, kBlockRows);
    editors_->attach(edit_form, editorInput_);
    editors_->syncEditor();
    return edit_form;
}

void MainFrame::stowEditForm()
{
    // Below the other windows, as the composing layout leaves it when it
    // raises them.
    edit_form->lower();
    edit_form->hide();
    edit_form->setEnabled(false);
    moveTwips(edit_form, 120, 4000);
}

void MainFrame::MDIForm_Load()
{
    letters_form->widenCells();
    special_char_form->widenCells();
    session_ = startedSession_.get();
    syncAll();
    show_compose_layout();
}

void MainFrame::reportSkippedFiles()
{
    if (skippedReported_)
        return;
    skippedReported_ = true;
    const std::string folderError = folder_error_message(session_.loadReport());
    if (!folderError.empty())
        dialogs_.message(fromUtf8(folderError));
    const std::string text = skipped_files_message(session_.loadReport());
    if (!text.empty())
        dialogs_.message(fromUtf8(text), fromUtf8(skipped_files_details(session_.loadReport())));
}

// ---- Layouts --------------------------------------------------------------

bool MainFrame::isNormalState() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

int MainFrame::chromeHeight() const
{
    return menuBar_->sizeHint().height() + statusLine_->height();
}

QSize MainFrame::chromeSize() const
{
    return {stripWidth(), chromeHeight()};
}

void MainFrame::setOuterSize(int widthTwips, int heightTwips)
{
    wantedOuterSize_ = QSize(px(widthTwips), px(heightTwips));
    // The window manager's title bar and borders count towards the size.
    // Before the frame is up they are not known yet: the size is set again
    // once they are (see event).
    outerSizePending_ = !isVisible();
    clientSize_ = wantedOuterSize_ - decorationSize();
    // The least size follows the layout's designed one.
    setMinimumSize(minimumFrameSize());
    // The composer keeps its zoom from one layout to the other.
    sizeFrameFor(zoom_);
    // A layout that makes the frame larger keeps it on the screen.
    QMetaObject::invokeMethod(this, &MainFrame::keepOnScreen, Qt::QueuedConnection);
}

QSize MainFrame::decorationSize() const
{
    // Qt counts the decoration in only once the frame is shown; a window
    // already made but not yet shown knows what the show will find.
    if (!isVisible() && windowHandle()) {
        const QMargins margins = windowHandle()->frameMargins();
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    return frameGeometry().size() - geometry().size();
}

void MainFrame::fitOuterSize()
{
    if (!isVisible())
        return;
    sizeForScreen();
    keepOnScreen();
}

void MainFrame::sizeForScreen()
{
    if (!isNormalState() || !wantedOuterSize_.isValid())
        return;
    clientSize_ = wantedOuterSize_ - decorationSize();
    // Now the decoration is known, the least size is the designed one.
    setMinimumSize(minimumFrameSize());
    // At start-up: the largest step of the choice that the screen has room
    // for, and less than 1x only where not even that fits.
    sizeFrameFor(startingZoom(clientSize_, roomOnScreen(),
                              zoomChoice_ == kFitToWindow ? kMaxZoom : zoomChoice_));
}

void MainFrame::placeChrome()
{
    const int menuHeight = menuBar_->sizeHint().height();
    const int statusHeight = statusLine_->height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    // Between the bars, right of the tool strip, the composer is drawn at
    // the largest factor that fits (or the fixed one chosen, where it fits),
    // centred on black.
    const QRect room = clientRoom();
    const double zoom = effectiveZoom(zoomChoice_, clientSize_, room.size());
    if (zoom != zoom_) {
        zoom_ = zoom;
        setZoom(client_, zoom_);
    }
    QRect client = centredClient(room, scaledSize(clientSize_, zoom_));
    client.setHeight(std::min(client.height(), room.height()));
    client_->setGeometry(client);
    // The tool strip stands left of the composer, never over it, and keeps
    // its own size.
    if (QToolBar *strip = toolStrip())
        strip->setGeometry(0, room.y(), room.x(), std::min(strip->sizeHint().height(), room.height()));
    statusLine_->setGeometry(0, room.y() + room.height(), width(), statusHeight);
}

QRect MainFrame::clientRoom() const
{
    const int menuHeight = menuBar_->sizeHint().height();
    const int strip = stripWidth();
    return {strip, menuHeight, std::max(0, width() - strip),
            std::max(0, height() - menuHeight - statusLine_->height())};
}

void MainFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChrome();
    if (!isNormalState() && actions_) {
        syncZoomMenu();
        noteFixedZoom();
    }
}

void MainFrame::showChild(QWidget *window, int leftTwips, int topTwips)
{
    window->show();
    window->raise();
    moveTwips(window, leftTwips, topTwips);
}

void MainFrame::show_compose_layout()
{
    if (isNormalState())
        setOuterSize(10665, 7770);

    if (edit_form)
        stowEditForm();

    const std::initializer_list<QWidget *> options = {info_form->Frame1, info_form->Command1,
                                                      info_form->Command2, info_form->Command3};
    for (QWidget *w : options)
        w->setVisible(true);
    for (QWidget *w : options)
        w->setEnabled(true);

    showChild(special_char_form, 120, 600);
    showChild(letters_form, 120, 1920);
    showChild(logo_field_form, 120, 4000);
    showChild(pre_def_form, 7440, 600);
    showChild(info_form, 120, 5880);
    showChild(vorad_logo, 1200, 120);
    showChild(glintmark, 0, 16000);

    logo_field_form->setEnabled(true);
    logo_field_form->setVisible(true);
    pre_def_form->setEnabled(true);
    pre_def_form->setVisible(true);

    info_form->Frame6->setEnabled(true);
    info_form->Frame6->setVisible(true);
    shownLayout_ = Layout::Compose;
}

void MainFrame::show_edit_layout()
{
    logo_field_form->setEnabled(false);
    logo_field_form->hide();
    pre_def_form->setEnabled(false);
    pre_def_form->hide();

    const std::initializer_list<QWidget *> hidden = {info_form->Frame6, info_form->Frame1,
                                                     info_form->Command1, info_form->Command2,
                                                     info_form->Command3};
    for (QWidget *w : hidden)
        w->hide();
    for (QWidget *w : hidden)
        w->setEnabled(false);

    editForm()->setEnabled(true);
    showChild(edit_form, 120, 3650);
    moveTwips(info_form, 3000, 3750);

    if (isNormalState()) {
        setOuterSize(7650, 6800);
        moveTwips(vorad_logo, -460, designedPlace(vorad_logo).y());
    }
    shownLayout_ = Layout::Edit;
}

bool MainFrame::event(QEvent *event)
{
    // The frame is polished just before it is first shown: sized for its
    // screen then, the composer's several hundred controls take the starting
    // zoom while hidden, where a move costs them no events and no repaint,
    // and the show below finds everything in place. It works the size out
    // again with what it knows then; only where that differs (a decoration
    // the window manager gave meanwhile) does the composer move once more.
    if (event->type() == QEvent::Polish && outerSizePending_ && actions_ && !isVisible()) {
        fitToScreen();
        sizeForScreen();
    }
    // The window manager's decoration is known once the frame is shown on
    // some platforms, only by its first paint on others (X11): the outer
    // size is set again with it.
    // Whether 1x fits, and how large the tool strip is drawn, depend on the
    // screen the frame is on.
    if ((event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) && actions_)
        fitToScreen();
    if (event->type() == QEvent::Show && outerSizePending_)
        fitOuterSize();
    if (event->type() == QEvent::Paint && outerSizePending_) {
        outerSizePending_ = false;
        QMetaObject::invokeMethod(this, &MainFrame::fitOuterSize, Qt::QueuedConnection);
    }
    // While the question asks, the frame is disabled: bringing the frame up
    // (from the task bar, by a click) brings the question up above it.
    if (ConfirmWindow *confirm = editors_ ? editors_->confirmWindow() : nullptr;
        confirm && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange)
        && !isMinimized()) {
        confirm->raise();
        confirm->activateWindow();
    }
    if (event->type() == QEvent::WindowStateChange && actions_)
        actions_->fullScreenAction->setChecked(isFullScreen());
    return QWidget::event(event);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // While the overwrite question is open the frame is disabled and stays.
    if (confirmWindow() || !files_->maybeSave()) {
        event->ignore();
        return;
    }
    files_->closing();
    settings::setFramePosition(pos());
    event->accept();
}

// ---- Drawing the state ----------------------------------------------------

void MainFrame::updateTitle()
{
    const std::filesystem::path &file = session_.logoFile();
    const QString title = file.empty()
        ? programTitle() + QStringLiteral("[*]")
        : QFileInfo(render::from_path(file)).fileName() + QStringLiteral("[*] - ") + programTitle();
    if (windowTitle() != title)
        setWindowTitle(title);
    setWindowModified(session_.isModified());
}

void MainFrame::syncOptions()
{
    const Session::LogoOptions &options = session_.options();
    const QSignalBlocker a(info_form->Option1), b(info_form->Option2), c(info_form->ignorename);
    info_form->Option1->setChecked(options.command == Command::Say);
    info_form->Option2->setChecked(options.command == Command::SayTeam);
    info_form->ignorename->setChecked(options.name == NameChoice::WithoutName);
}

void MainFrame::optionsChanged()
{
    // The options are read at each save, and they are part of the logo: a
    // change marks it, is one undo step and is kept with unsaved work.
    apply(session_.setOptions(info_form->Option1->isChecked() ? Command::Say : Command::SayTeam,
                              info_form->ignorename->isChecked() ? NameChoice::WithoutName
                                                                 : NameChoice::WithName));
}

void MainFrame::showRecoveryTrouble(const QString &trouble)
{
    // Said once when it starts failing, in the status line and in the
    // title's tool tip, which keeps it while it lasts.
    if (!trouble.isEmpty())
        statusLine_->announce(trouble);
    statusLine_->setToolTip(trouble);
    vorad_logo->setToolTip(trouble);
}

void MainFrame::apply(const Changes &changes)
{
    if (changes.cells.any()) {
        const FieldCells &cells = session_.logo().cells();
        for (int k = 0; k < kFieldCells; ++k) {
            if (changes.cells.test(k)) {
                logo_field_form->select.at(k)->setLook(cells[k].look);
                nameCell(logo_field_form->select.at(k), k, kFieldColumns, spoken_name(cells[k].code));
            }
        }
    }
    if (changes.scripts)
        glintmark->showScripts(session_.logo().scripts());
    if (changes.brush) {
        info_form->current->setLook(session_.brush().view.large);
        info_form->predef.show(session_.brush().view.predef);
        for (int k = 0; k < kBlockCells; ++k)
            nameCell(info_form->predef.at(info_form->predef.first() + k), k, kBlockColumns,
                     spoken_name(session_.brush().view.predef[k].picture));
        showPreview();
        syncPicked();
    }
    if (changes.list)
        syncList();
    if (changes.preview) {
        const GridView &preview = session_.library().preview();
        pre_def_form->predef.show(preview.cells);
        for (int k = 0; k < kBlockCells; ++k)
            nameCell(pre_def_form->predef.at(pre_def_form->predef.first() + k), k, kBlockColumns,
                     spoken_name(preview.cells[k].picture));
        setLabelText(pre_def_form->predef_width, preview.width_text);
        setLabelText(pre_def_form->predef_height, preview.height_text);
    }
    if (changes.editor)
        editors_->syncEditor();
    if (changes.layout && session_.state().layout != shownLayout_) {
        if (session_.state().layout == Layout::Edit)
            show_edit_layout();
        else
            show_compose_layout();
    }
    bool wrapNoteChanged = false;
    if (changes.scripts || changes.options)
        wrapNoteChanged = syncWidthMark();
    // The status line names the tool and what a click does with the brush.
    // A brush picked after a refusal shows the refusal still, without
    // saying it again.
    if (changes.status || changes.brush || changes.layout || wrapNoteChanged)
        syncStatus(changes.status && !changes.brush);
    if (changes.modified) {
        updateTitle();
        files_->logoChanged();
    }
    if (changes.options)
        syncOptions();
    // The preview shows the codes with the options, and its export is named
    // after the logo's file, which a save can change.
    if (changes.scripts || changes.options || changes.modified)
        views_->syncPreview();
    syncActions();
}

void MainFrame::syncAll()
{
    Changes all;
    all.cells.set();
    all.scripts = all.brush = all.list = all.preview = all.editor = all.layout = all.modified =
        all.status = true;
    apply(all);
}

bool MainFrame::syncWidthMark()
{
    const Session::LogoOptions &options = session_.options();
    return widthMark_->follow(session_.logo().codes(), options.command, options.name);
}

void MainFrame::syncStatus(bool fresh)
{
    QString text = fromUtf8(session_.status());
    // What the last operation could not do, or a note on what it did (the
    // cells a flip could not mirror), is said to a screen reader at once.
    bool announce = fresh && !text.isEmpty();
    // While a row passes the console's width, that is what a newcomer must
    // know before what the tool does; it is said when it first shows and
    // when the column changes, not at every stroke.
    const QString widthNote = widthMark_ ? widthMark_->note() : QString();
    const bool widthNoteNew = widthNote != widthNote_;
    widthNote_ = widthNote;
    if (text.isEmpty() && session_.state().layout == Layout::Compose) {
        text = widthNote;
        announce = widthNoteNew && !text.isEmpty();
    }
    if (text.isEmpty()) {
        const ToolStatus status = session_.tools().status(session_);
        if (!status.text.empty())
            text = QCoreApplication::translate("FieldTools", std::string(status.text).c_str())
                       .arg(fromUtf8(status.argument));
    }
    if (announce)
        statusLine_->announce(text);
    else if (statusLine_->text() != text)
        statusLine_->setText(text);
    if (compose_)
        compose_->syncCursor();
}

void MainFrame::syncActions()
{
    actions_->undoAction->setEnabled(session_.canUndo());
    actions_->redoAction->setEnabled(session_.canRedo());
    actions_->nameSteps(fromUtf8(session_.undoName()), fromUtf8(session_.redoName()));
    const bool composing = session_.state().layout == Layout::Compose;
    // Flips, Replace Glyph and Import Picture (mainframe_picture.cpp) work
    // on the logo field.
    for (QAction *action : {actions_->flipHorizontalAction, actions_->flipVerticalAction,
                            actions_->replaceGlyphAction, actions_->importPictureAction})
        action->setEnabled(composing);
    actions_->stampAtCursorAction->setEnabled(composing && is_stamp(session_.brush().brush));
    if (tools_)
        tools_->syncActions();
    if (compose_)
        compose_->syncActions();
}

void MainFrame::syncList()
{
    QListWidget *list = pre_def_form->predef_list;
    // The model has already run the steps of a selection; drawing it must
    // not run them again.
    const QSignalBlocker blocker(list);
    const PredefLibrary &library = session_.library();
    const int count = library.size();
    // Where each character comes from, once they come from several folders.
    const bool several = library.hasSeveralFolders();
    for (int i = 0; i < count; ++i) {
        const QString name = fromUtf8(library.entry(i).predef.name);
        if (i < list->count()) {
            if (list->item(i)->text() != name)
                list->item(i)->setText(name);
        } else {
            list->addItem(name);
        }
        list->item(i)->setToolTip(several ? fromUtf8(predef_origin(library, i)) : QString());
    }
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
    pre_def_form->showEmptyHint(count == 0 ? fromUtf8(empty_list_hint(session_.loadReport())) : QString());
    const int selected = library.selectedIndex();
    if (list->currentRow() != selected) {
        if (selected < 0) {
            list->setCurrentRow(-1);
            list->clearSelection();
        } else {
            list->setCurrentRow(selected);
        }
    }
}

void MainFrame::showPreview()
{
    // The shape being dragged, or where the armed stamp would land: green
    // where it lands, red where it does not fit.
    const ToolPreview preview = session_.tools().preview(session_);
    switch (preview.kind) {
    case ToolPreview::Kind::None:
        fieldOverlay_->setTint({}, QColor());
        break;
    case ToolPreview::Kind::Lands:
        fieldOverlay_->setTint(preview.cells, QColor(0, 255, 0, 70));
        break;
    case ToolPreview::Kind::Refused:
        fieldOverlay_->setTint(preview.cells, QColor(255, 0, 0, 110));
        break;
    }
}

// ---- Field tools, the tool strip and the palettes' keys --------------------

void MainFrame::setUpTools()
{
    tools_ = std::make_unique<ToolController>(
        session_, *actions_, [this](const Changes &changes) { apply(changes); }, this, menuBar_->palette());
    {
        const QSignalBlocker blocker(actions_->skipBlanksAction);
        actions_->skipBlanksAction->setChecked(settings::skipBlankCells());
    }

    // The special glyphs with "NO PIC" after them, then the letters; both
    // follow the logo field in the Tab order.
    std::vector<QWidget *> specials;
    for (int k = 0; k < special_char_form->special.size(); ++k)
        specials.push_back(special_char_form->special.at(k));
    specials.push_back(special_char_form->Label3);
    specialKeys_ = new PaletteKeys(special_char_form->Frame2, specials, QStringLiteral("special_keys"));
    connect(specialKeys_, &PaletteKeys::chosen, this, [this](int entry) {
        if (entry < kSpecialCount)
            special_Click(entry);
        else
            Label3_Click();
    });
    std::vector<QWidget *> letters;
    for (int k = 0; k < letters_form->letters_normal.size(); ++k)
        letters.push_back(letters_form->letters_normal.at(k));
    lettersKeys_ = new PaletteKeys(letters_form->Letters, letters, QStringLiteral("letters_keys"));
    connect(lettersKeys_, &PaletteKeys::chosen, this, [this](int k) { letters_normal_Click(k); });
    followInTabOrder(special_char_form->Frame2, logo_field_form->Frame3);
    followInTabOrder(letters_form->Letters, logo_field_form->Frame3);
}

int MainFrame::stripWidth() const
{
    QToolBar *strip = toolStrip();
    return strip && actions_->toolStripAction->isChecked() ? strip->sizeHint().width() : 0;
}

void MainFrame::showToolStrip(bool shown)
{
    tools_->showStrip(shown);
    // The frame grows or shrinks by the strip; the composer keeps its zoom.
    setMinimumSize(minimumFrameSize());
    if (isNormalState() && wantedOuterSize_.isValid())
        sizeFrameFor(zoom_);
    else
        placeChrome();
    syncZoomMenu();
}

void MainFrame::syncPicked()
{
    // The palette entry the brush came from shows as picked.
    int special = -1;
    int letter = -1;
    const Brush &brush = session_.brush().brush;
    if (const auto *glyph = std::get_if<GlyphBrush>(&brush)) {
        if (glyph->small.set == PictureSet::SmallSpecial)
            special = glyph->small.index;
        else if (glyph->small.set == PictureSet::Letters)
            letter = glyph->small.index;
    } else if (std::holds_alternative<EraserBrush>(brush)) {
        special = kSpecialCount;
    }
    if (specialKeys_) {
        specialKeys_->setPicked(special);
        lettersKeys_->setPicked(letter);
    }
}

// ---- Menus and keys -------------------------------------------------------

void MainFrame::undo()
{
    apply(session_.undo());
}

void MainFrame::redo()
{
    apply(session_.redo());
}

void MainFrame::showShortcuts()
{
    // One window, kept: a second call brings it up again.
    auto *window = findChild<ShortcutsWindow *>(QStringLiteral("shortcuts_window"));
    if (!window)
        window = new ShortcutsWindow(*actions_, this);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainFrame::showAbout()
{
    dialogs_.message(tr(
        "Glintmark %1\n\n"
        "Composes logos of 4 rows by 40 characters from the game console's glyphs and "
        "saves the console script that prints them.\n\n"
        "Copyright the Glintmark developers. Free software under the MIT licence: "
        "use, copy, change and share it freely; it comes without any warranty.")
                         .arg(QApplication::applicationVersion()));
}

// ---- Palettes and logo field ----------------------------------------------

// special_Click: a special glyph becomes the brush.
void MainFrame::special_Click(int k)
{
    apply(session_.pickSpecial(k));
}

// letters_normal_Click: a letter, digit or sign becomes the brush.
void MainFrame::letters_normal_Click(int k)
{
    apply(session_.pickLetter(k));
}

// Label3_Click: "NO PIC", the eraser becomes the brush.
void MainFrame::Label3_Click()
{
    apply(session_.pickEraser());
}

// select_Click: a press on a logo field cell, handed to the current tool
// (with the Brush tool it applies the brush, or erases with the right
// button, and starts a stroke).
void MainFrame::select_Click(int k, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    logo_field_form->Frame3->setFocus(Qt::MouseFocusReason);
    apply(session_.pressField(k, pointer_button(button),
                              {bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier)}));
    if (session_.tools().isDragging())
        showPreview();
}

void MainFrame::fieldMoved(int k)
{
    apply(session_.moveField(k));
    showPreview();
    compose_->syncCursor();
}

void MainFrame::fieldReleased()
{
    const bool dragging = session_.tools().isDragging();
    apply(session_.releaseField());
    if (dragging)
        showPreview();
}

void MainFrame::fieldHovered(int k)
{
    session_.hoverField(k);
    showPreview();
    compose_->syncCursor();
}

// ---- info_form ------------------------------------------------------------

// Command1_Click: "Save", the chosen script into a .cfg file.
void MainFrame::Command1_Click()
{
    files_->saveScript();
}

// Command2_Click: "Quit".
void MainFrame::Command2_Click()
{
    close();
}

// Command3_Click: "Reset", the whole field blank, as one undo step.
void MainFrame::Command3_Click()
{
    apply(session_.resetField());
}

// ---- pre_def_form ---------------------------------------------------------

// predef_list_Click: the selected entry is previewed.
void MainFrame::predef_list_Click()
{
    const QList<QListWidgetItem *> chosen = pre_def_form->predef_list->selectedItems();
    if (chosen.isEmpty())
        return;
    const int row = pre_def_form->predef_list->row(chosen.first());
    apply(session_.selectEntry(row));
}

// Command4_Click: "Use", the selected character becomes the brush.
void MainFrame::Command4_Click()
{
    apply(session_.useSelected());
}

} // namespace glintmark::ui
