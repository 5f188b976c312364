#pragma once

#include "script/script.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace glintmark::ui {

// `glintmark` ("Output View"): the four console scripts as the model last
// built them. It stands below the visible part of the main frame.
class OutputView : public QWidget {
    Q_OBJECT
public:
    explicit OutputView(QWidget *parent);

    // Shows the scripts; a box whose text is unchanged is left alone.
    void showScripts(const Scripts &scripts);

    QLabel *Label4;
    QPlainTextEdit *saysave;
    QLabel *Label6;
    QPlainTextEdit *sayteamsave;
    QLabel *Label7;
    QPlainTextEdit *say_noname_save;
    QLabel *Label5;
    QPlainTextEdit *sayteam_noname_save;

private:
    Scripts shown_;
};

} // namespace glintmark::ui
