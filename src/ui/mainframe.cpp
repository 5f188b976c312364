#include "ui/mainframe.h"

#include "core/field.h"
#include "predef/predefeditor.h"
#include "predef/predeflist.h"
#include "predef/predefsave.h"
#include "script/scriptwriter.h"
#include "ui/busycursor.h"
#include "ui/captionframe.h"
#include "ui/confirmwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/editform.h"
#include "ui/glyphcell.h"
#include "ui/infoform.h"
#include "ui/lettersform.h"
#include "ui/logofieldform.h"
#include "ui/outputview.h"
#include "ui/predefform.h"
#include "ui/graphicsform.h"
#include "ui/voradlogo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <initializer_list>

namespace glintmark::ui {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

void setLabelText(QLabel *label, const std::string &text)
{
    const QString shown = fromUtf8(text);
    if (label->text() != shown)
        label->setText(shown);
}

} // namespace

MainFrame::MainFrame(Dialogs &dialogs, std::filesystem::path workingDir, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), workingDir_(std::move(workingDir))
{
    setObjectName(QStringLiteral("mdi_tesk"));
    setWindowTitle(QStringLiteral("Glintmark v1.2"));
    setBackground(this, colour::black);
    setFont(compactFont());
    // As designed: a client area of 10545 x 7365 at 390, 1005 on the screen.
    setGeometry(twipsRect(390, 1005, 10545, 7365));

    vorad_logo = new VoradLogo(this);
    special_char_form = new GraphicsForm(this);
    letters_form = new LettersForm(this);
    logo_field_form = new LogoFieldForm(this);
    pre_def_form = new PreDefForm(this);
    info_form = new InfoForm(this);
    edit_form = new EditForm(this);
    glintmark = new OutputView(this);

    connectControls();
    MDIForm_Load();
}

MainFrame::~MainFrame()
{
    delete confirm_.data();
}

ConfirmWindow *MainFrame::confirmWindow() const
{
    return confirm_.data();
}

void MainFrame::connectControls()
{
    special_char_form->special.onClick(this, [this](int k) { special_Click(k); });
    connect(special_char_form, &GraphicsForm::noPicClicked, this, &MainFrame::Label3_Click);
    letters_form->letters_normal.onClick(this, [this](int k) { letters_normal_Click(k); });
    logo_field_form->select.onClick(this, [this](int k) { select_Click(k); });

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
    connect(pre_def_form->Command4, &QPushButton::clicked, this, &MainFrame::Command4_Click);
    connect(pre_def_form->new_button, &QPushButton::clicked, this, &MainFrame::new_button_Click);
    connect(pre_def_form->edit_button, &QPushButton::clicked, this, &MainFrame::edit_button_Click);

    edit_form->predef.onClick(this, [this](int k) { predef_Click(k); });
    connect(edit_form->predef_clear, &QPushButton::clicked, this, &MainFrame::predef_clear_Click);
    connect(edit_form->predef_cancel, &QPushButton::clicked, this,
            &MainFrame::predef_cancel_Click);
    connect(edit_form->predef_save, &QPushButton::clicked, this, &MainFrame::predef_save_Click);
    connect(edit_form->File_Name, &QLineEdit::textEdited, this,
            [this](const QString &text) { predefs_.draft.predef.name = text.toStdString(); });
}

void MainFrame::MDIForm_Load()
{
    state_init(state_);
    letters_form->widenCells();
    special_char_form->widenCells();
    loadReport_ = predefs_.library.load(workingDir_);
    syncFromModel();
    show_compose_layout();
}

void MainFrame::reportSkippedFiles()
{
    if (skippedReported_)
        return;
    skippedReported_ = true;
    const std::string folderError = folder_error_message(loadReport_);
    if (!folderError.empty())
        dialogs_.message(fromUtf8(folderError));
    const std::string text = skipped_files_message(loadReport_);
    if (!text.empty())
        dialogs_.message(fromUtf8(text), fromUtf8(skipped_files_details(loadReport_)));
}

// ---- Layouts --------------------------------------------------------------

bool MainFrame::isNormalState() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void MainFrame::setOuterSize(int widthTwips, int heightTwips)
{
    wantedOuterSize_ = QSize(px(widthTwips), px(heightTwips));
    // The window manager's title bar and borders count towards the size.
    // Before the frame is up they are not known yet: the size is set again
    // once they are (see event).
    outerSizePending_ = !isVisible();
    resize(wantedOuterSize_ - decorationSize());
}

QSize MainFrame::decorationSize() const
{
    return frameGeometry().size() - geometry().size();
}

void MainFrame::fitOuterSize()
{
    if (!isVisible() || !isNormalState() || !wantedOuterSize_.isValid())
        return;
    const QSize inner = wantedOuterSize_ - decorationSize();
    if (size() != inner)
        resize(inner);
}

void MainFrame::showChild(QWidget *window, int leftTwips, int topTwips)
{
    window->show();
    window->raise();
    window->move(px(leftTwips), px(topTwips));
}

void MainFrame::show_compose_layout()
{
    if (isNormalState())
        setOuterSize(10665, 7770);

    edit_form->hide();
    edit_form->setEnabled(false);
    edit_form->move(px(120), px(4000));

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

    edit_form->setEnabled(true);
    showChild(edit_form, 120, 3650);
    info_form->move(px(3000), px(3750));

    if (isNormalState()) {
        setOuterSize(7650, 6800);
        vorad_logo->move(px(-460), vorad_logo->y());
    }
    shownLayout_ = Layout::Edit;
}

bool MainFrame::event(QEvent *event)
{
    // The window manager's decoration is known once the frame is shown on
    // some platforms, only by its first paint on others (X11): the outer
    // size is set again with it.
    if (event->type() == QEvent::Show && outerSizePending_)
        fitOuterSize();
    if (event->type() == QEvent::Paint && outerSizePending_) {
        outerSizePending_ = false;
        QMetaObject::invokeMethod(this, &MainFrame::fitOuterSize, Qt::QueuedConnection);
    }
    // While the question asks, the frame is disabled: bringing the frame up
    // (from the task bar, by a click) brings the question up above it.
    if (confirm_
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange)
        && !isMinimized()) {
        confirm_->raise();
        confirm_->activateWindow();
    }
    return QWidget::event(event);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // While the overwrite question is open the frame is disabled and stays.
    if (confirm_) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---- Drawing the state ----------------------------------------------------

void MainFrame::syncFromModel()
{
    logo_field_form->select.show(state_.field);

    info_form->current->setLook(state_.brush.large);
    info_form->predef.show(state_.brush.predef);

    const GridView &preview = predefs_.library.preview();
    pre_def_form->predef.show(preview.cells);
    setLabelText(pre_def_form->predef_width, preview.width_text);
    setLabelText(pre_def_form->predef_height, preview.height_text);
    syncList();

    const PredefDraft &draft = predefs_.draft;
    edit_form->predef.show(draft.grid.cells);
    setLabelText(edit_form->predef_width, draft.grid.width_text);
    setLabelText(edit_form->predef_height, draft.grid.height_text);
    const QString name = fromUtf8(draft.predef.name);
    if (edit_form->File_Name->text() != name)
        edit_form->File_Name->setText(name);

    glintmark->showScripts(state_.scripts);

    if (state_.layout != shownLayout_) {
        if (state_.layout == Layout::Edit)
            show_edit_layout();
        else
            show_compose_layout();
    }
}

void MainFrame::syncList()
{
    QListWidget *list = pre_def_form->predef_list;
    // The model has already run the steps of a selection; drawing it must
    // not run them again.
    const QSignalBlocker blocker(list);
    const PredefLibrary &library = predefs_.library;
    const int count = library.size();
    for (int i = 0; i < count; ++i) {
        const QString name = fromUtf8(library.entry(i).predef.name);
        if (i < list->count()) {
            if (list->item(i)->text() != name)
                list->item(i)->setText(name);
        } else {
            list->addItem(name);
        }
    }
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
    pre_def_form->showEmptyHint(count == 0);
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

// ---- Palettes and logo field ----------------------------------------------

void MainFrame::special_Click(int k)
{
    brush_set_special(state_, k);
    syncFromModel();
}

void MainFrame::letters_normal_Click(int k)
{
    brush_set_letter(state_, k);
    syncFromModel();
}

void MainFrame::Label3_Click()
{
    brush_set_eraser(state_);
    syncFromModel();
}

void MainFrame::select_Click(int k)
{
    if (field_click(state_, k))
        syncFromModel();
}

// ---- info_form ------------------------------------------------------------

void MainFrame::Command1_Click()
{
    const auto chosen = dialogs_.askSavePath(QStringLiteral("Logo.cfg"),
                                             QString::fromStdString(workingDir_.string()));
    if (!chosen || chosen->isEmpty())
        return; // cancelled: nothing is written and nothing is said
    const QString path = withScriptSuffix(*chosen);
    // The options are read now; they have no action of their own.
    const Command command = info_form->Option1->isChecked() ? Command::Say : Command::SayTeam;
    const NameChoice name =
        info_form->ignorename->isChecked() ? NameChoice::WithoutName : NameChoice::WithName;

    FileResult result;
    {
        const BusyCursor busy;
        result = write_logo_script(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                   state_.scripts, command, name);
    }
    if (result.ok)
        dialogs_.message(fromUtf8(logo_saved_message(path.toStdString())));
    else
        dialogs_.message(path + QStringLiteral(" could not be saved.\r\n") + fromUtf8(result.error));
}

void MainFrame::Command2_Click()
{
    close();
}

void MainFrame::Command3_Click()
{
    field_reset(state_);
    syncFromModel();
}

// ---- pre_def_form ---------------------------------------------------------

void MainFrame::predef_list_Click()
{
    const QList<QListWidgetItem *> chosen = pre_def_form->predef_list->selectedItems();
    if (chosen.isEmpty())
        return;
    const int row = pre_def_form->predef_list->row(chosen.first());
    predefs_.library.select(row);
    syncFromModel();
}

void MainFrame::Command4_Click()
{
    predef_use(state_, predefs_.library);
    syncFromModel();
}

void MainFrame::new_button_Click()
{
    const EditorStart start = start_new_predef(state_, predefs_);
    syncFromModel();
    if (start == EditorStart::ListFull)
        dialogs_.message(fromUtf8(list_full_message()));
}

void MainFrame::edit_button_Click()
{
    const EditorStart start = start_edit_predef(state_, predefs_);
    syncFromModel();
    if (start == EditorStart::ListFull)
        dialogs_.message(fromUtf8(list_full_message()));
}

// ---- edit_form ------------------------------------------------------------

void MainFrame::predef_Click(int k)
{
    paint_editor_cell(state_.brush, predefs_.draft, k);
    syncFromModel();
}

void MainFrame::predef_clear_Click()
{
    clear_editor(predefs_.draft);
    syncFromModel();
}

void MainFrame::predef_cancel_Click()
{
    leave_editor(state_);
    syncFromModel();
}

void MainFrame::predef_save_Click()
{
    SaveStep step;
    {
        const BusyCursor busy;
        step = save_predef(predefs_);
    }
    syncFromModel();
    if (step.kind == SaveStep::Kind::Asking)
        openQuestion(fromUtf8(step.message));
    else
        dialogs_.message(fromUtf8(step.message));
}

// ---- exist_edit_predef ----------------------------------------------------

void MainFrame::openQuestion(const QString &note)
{
    // A question is no modal dialog: the frame goes down and is disabled
    // until the answer.
    showMinimized();
    confirm_ = new ConfirmWindow(predefs_.compare, this, note);
    connect(confirm_->yes_edit, &QPushButton::clicked, this, &MainFrame::yes_edit_Click);
    connect(confirm_->no_edit, &QPushButton::clicked, this, &MainFrame::no_edit_Click);
    connect(confirm_, &ConfirmWindow::closedUnanswered, this, &MainFrame::no_edit_Click);
    confirm_->show();
    setEnabled(false);
}

void MainFrame::closeQuestion()
{
    if (!confirm_)
        return;
    ConfirmWindow *window = confirm_;
    confirm_ = nullptr;
    window->markAnswered();
    window->hide();
    window->deleteLater();
}

void MainFrame::yes_edit_Click()
{
    if (!confirm_)
        return;
    SaveStep step;
    {
        const BusyCursor busy;
        step = confirm_overwrite(predefs_);
    }
    syncFromModel();
    if (!step.message.empty())
        dialogs_.message(fromUtf8(step.message));
    showNormal();
    setEnabled(true);
    closeQuestion();
}

void MainFrame::no_edit_Click()
{
    if (!confirm_)
        return;
    const SaveStep step = abort_overwrite(predefs_);
    syncFromModel();
    dialogs_.message(fromUtf8(step.message));
    setEnabled(true);
    showNormal();
    closeQuestion();
}

} // namespace glintmark::ui
