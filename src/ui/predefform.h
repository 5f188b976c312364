#pragma once

#include "ui/cellarray.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace glintmark::ui {

class CaptionFrame;

// `pre_def_form`: the list of predefined characters with the preview of the
// selected one, "Edit", "New" and "Use".
class PreDefForm : public QWidget {
    Q_OBJECT
public:
    explicit PreDefForm(QWidget *parent);

    CaptionFrame *Frame5;
    CellArray predef; // the preview, 0 to 39
    QLabel *Label1;
    QLabel *predef_width;
    QLabel *Label8;
    QLabel *predef_height;
    QLabel *empty_hint; // on the list while it is empty: "New" makes a character
    QListWidget *predef_list;
    QPushButton *edit_button;
    QPushButton *new_button;
    QPushButton *Command4;

signals:
    // A click on the entry that is already selected: the selection does not
    // change, but the preview is drawn again all the same.
    void selectedEntryClicked();
    // Enter or a double click on an entry: what "Use" does.
    void useRequested();

public:
    // The hint on the empty list; an empty text hides it.
    void showEmptyHint(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowAtPress_ = -1; // the pressed entry, when it was already selected
};

} // namespace glintmark::ui
