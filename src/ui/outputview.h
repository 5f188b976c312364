#pragma once

#include "script/script.h"

#include <QWidget>

class QLabel;

namespace glintmark::ui {

class ScriptBox;

// `glintmark` ("Output View"): the four console scripts as the model last
// built them. It stands below the visible part of the main frame.
class OutputView : public QWidget {
    Q_OBJECT
public:
    explicit OutputView(QWidget *parent);

    // Shows the scripts; a box whose text is unchanged is left alone.
    void showScripts(const Scripts &scripts);

    QLabel *Label4;
    ScriptBox *saysave;
    QLabel *Label6;
    ScriptBox *sayteamsave;
    QLabel *Label7;
    ScriptBox *say_noname_save;
    QLabel *Label5;
    ScriptBox *sayteam_noname_save;

private:
    Scripts shown_;
};

} // namespace glintmark::ui
