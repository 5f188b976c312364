#pragma once

#include "core/state.h"
#include "predef/predefworkspace.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>

namespace glintmark::ui {

class ConfirmWindow;
class Dialogs;
class EditForm;
class InfoForm;
class LettersForm;
class LogoFieldForm;
class OutputView;
class PreDefForm;
class GraphicsForm;
class VoradLogo;

// `mdi_tesk`, the main frame: it owns the program state and every child
// window, binds each control's event to one model operation and then draws
// the windows again from the state. No widget keeps state of its own.
class MainFrame : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up sequence before the frame is first shown; the
    // predefined characters are read from `workingDir`/predefs.
    explicit MainFrame(Dialogs &dialogs,
                       std::filesystem::path workingDir = std::filesystem::current_path(),
                       QWidget *parent = nullptr);
    ~MainFrame() override;

    const State &state() const { return state_; }
    // The predefined characters: list, selection, preview, editor draft.
    const PredefWorkspace &predefs() const { return predefs_; }
    const LoadReport &loadReport() const { return loadReport_; }
    // The overwrite question, while it is open.
    ConfirmWindow *confirmWindow() const;

    // Once the frame is up: one message naming the predefs files that could
    // not be loaded, if any.
    void reportSkippedFiles();

    void show_compose_layout();
    void show_edit_layout();

    VoradLogo *vorad_logo;
    GraphicsForm *special_char_form;
    LettersForm *letters_form;
    LogoFieldForm *logo_field_form;
    PreDefForm *pre_def_form;
    InfoForm *info_form;
    EditForm *edit_form;
    OutputView *glintmark;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load();

    // Palettes and logo field.
    void special_Click(int k);
    void letters_normal_Click(int k);
    void Label3_Click();
    void select_Click(int k);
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
    void predef_Click(int k);
    void predef_clear_Click();
    void predef_cancel_Click();
    void predef_save_Click();
    // exist_edit_predef.
    void yes_edit_Click();
    void no_edit_Click();

    void connectControls();
    void syncFromModel();
    void syncList();
    void openQuestion(const QString &note);
    void closeQuestion();

    bool isNormalState() const;
    // Sets the size of the whole frame, title bar and borders included.
    void setOuterSize(int widthTwips, int heightTwips);
    QSize decorationSize() const;
    void fitOuterSize();
    void showChild(QWidget *window, int leftTwips, int topTwips);

    State state_;
    PredefWorkspace predefs_;
    Dialogs &dialogs_;
    std::filesystem::path workingDir_;
    LoadReport loadReport_;
    Layout shownLayout_ = Layout::Compose;
    QSize wantedOuterSize_;
    bool outerSizePending_ = false;
    bool skippedReported_ = false;
    QPointer<ConfirmWindow> confirm_;
};

} // namespace glintmark::ui
