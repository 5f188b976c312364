#include "ui/predefform.h"

#include "ui/captionframe.h"
#include "ui/controls.h"

#include <QLabel>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace glintmark::ui {

PreDefForm::PreDefForm(QWidget *parent) : QWidget(parent)
{
    setUpChildWindow(this, "pre_def_form", QStringLiteral("Pre_Def_Form"), 2625, 3075);
    Frame5 = new CaptionFrame("Frame5", tr("Pre-Defined Characters"), colour::green,
                              colour::black, this);
    placeTwips(Frame5, 0, 0, 2535, 3015);

    predef = CellArray::blockGrid(Frame5, QStringLiteral("predef"), 0);

    Label1 = makeLabel(Frame5, "Label1", tr("Width"), colour::red,
                       twipsRect(120, 1200, 495, 255));
    predef_width = makeLabel(Frame5, "predef_width", QStringLiteral("0"), colour::yellow,
                             twipsRect(720, 1200, 255, 255));
    Label8 = makeLabel(Frame5, "Label8", tr("Height"), colour::red,
                       twipsRect(1560, 1200, 495, 255));
    predef_height = makeLabel(Frame5, "predef_height", QStringLiteral("0"), colour::yellow,
                              twipsRect(2160, 1200, 255, 255));

    predef_list = new QListWidget(Frame5);
    predef_list->setObjectName(QStringLiteral("predef_list"));
    // 30 twips shorter than first drawn, so that its bottom meets the buttons
    // below instead of running under them.
    placeTwips(predef_list, 120, 1440, 2295, 1200);
    predef_list->setSelectionMode(QAbstractItemView::SingleSelection);
    predef_list->setToolTip(tr("Click a character to see it above"));
    predef_list->viewport()->installEventFilter(this);
    predef_list->installEventFilter(this);
    connect(predef_list, &QListWidget::itemDoubleClicked, this, [this] { emit useRequested(); });
    // Shown while the list is empty, on the list itself.
    empty_hint = new QLabel(tr("No characters yet: \"New\" makes one."), predef_list->viewport());
    empty_hint->setObjectName(QStringLiteral("empty_hint"));
    empty_hint->setTextFormat(Qt::PlainText);
    empty_hint->setWordWrap(true);
    empty_hint->setAlignment(Qt::AlignCenter);
    empty_hint->setGeometry(predef_list->viewport()->rect().adjusted(4, 4, -4, -4));
    empty_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    empty_hint->hide();

    edit_button = makeButton(Frame5, "edit_button", tr("Edit"),
                             tr("Change the selected character in the editor"),
                             twipsRect(120, 2640, 495, 255));
    new_button = makeButton(Frame5, "new_button", tr("New"),
                            tr("Draw a new character in the editor"),
                            twipsRect(960, 2640, 615, 255));
    Command4 = makeButton(Frame5, "Command4", tr("Use"),
                          tr("Stamp the selected character with the next click on the logo field"),
                          twipsRect(1920, 2640, 495, 255));
}

bool PreDefForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == predef_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !predef_list->selectedItems().isEmpty()) {
            emit useRequested();
            return true;
        }
    }
    if (watched == predef_list->viewport()) {
        if (event->type() == QEvent::Resize)
            empty_hint->setGeometry(predef_list->viewport()->rect().adjusted(4, 4, -4, -4));
        // Whether the pressed entry was selected is noted before the press
        // changes the selection, so that the release can tell a click on the
        // selected entry from one that selected another (which the selection
        // change already handled). The current row is no guide: focus alone
        // makes a row current without selecting it.
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex at = predef_list->indexAt(mouse->position().toPoint());
            rowAtPress_ = at.isValid() && predef_list->selectionModel()->isSelected(at) ? at.row() : -1;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex at = predef_list->indexAt(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton && at.isValid() && at.row() == rowAtPress_)
                emit selectedEntryClicked();
            rowAtPress_ = -1;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreDefForm::showEmptyHint(const QString &text)
{
    // A path may break after each separator, so a long one wraps on the
    // small list instead of running off it.
    QString wrapping = text;
    wrapping.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    if (empty_hint->text() != wrapping)
        empty_hint->setText(wrapping);
    const bool shown = !text.isEmpty();
    if (empty_hint->isVisible() != shown)
        empty_hint->setVisible(shown);
}

} // namespace glintmark::ui
