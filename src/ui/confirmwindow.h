#pragma once

#include "core/picture.h"
#include "ui/cellarray.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace glintmark::ui {

class CaptionFrame;

// `exist_edit_predef`: asks whether a stored predefined character is to be
// replaced, showing it above the new drawing. A top-level window of its own,
// made anew for every question.
class ConfirmWindow : public QWidget {
    Q_OBJECT
public:
    // `compare` holds "Original" in 0 to 39 and "New" in 40 to 79. The
    // window is transient for `frame`, kept above it. A `note` (the file
    // changed since it was loaded) shows in a strip below the buttons.
    ConfirmWindow(const std::array<CellLook, 80> &compare, QWidget *frame, const QString &note = {});

    QLabel *Label1_0;
    CaptionFrame *Frame1;
    CellArray original; // predef 0 to 39
    QLabel *Label1_1;
    CaptionFrame *Frame2;
    CellArray replacement; // predef 40 to 79
    QPushButton *yes_edit;
    QPushButton *no_edit;
    QLabel *note = nullptr; // only while there is a note

    // Once the answer has been handled the window closes without asking.
    void markAnswered() { answered_ = true; }

signals:
    // The window was closed other than by its buttons.
    void closedUnanswered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *frame_;
    bool answered_ = false;
};

} // namespace glintmark::ui
