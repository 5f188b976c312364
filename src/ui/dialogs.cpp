/*
 * Implements the Dialogs interface with Qt's file dialogs, message boxes and one small dialog of
 * its own, plus helpers for suffixes, shortened paths and message box setup. Each ask method
 * builds a modal dialog on the stack, runs exec(), and turns the result into an optional or an
 * enum; cancelling, Escape and closing map to the "nothing" or Cancel answer. Every dialog except
 * the picture-open dialog takes its parent from shownOwner, which is the owner only while it is
 * visible and not minimised. Text that may hold names or paths is set as plain text.
 */
#include "ui/dialogs.h"

#include "ui/filetype.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace glintmark::ui {

QString withScriptSuffix(const QString &path)
{
    return kLogoScriptFile.withSuffix(path);
}

QString withPngSuffix(const QString &path)
{
    return kPngFile.withSuffix(path);
}

QString elidedPath(const QString &path, int most)
{
    if (path.size() <= most)
        return path;
    const QString dots = QStringLiteral("...");
    // Take most = 10 and a 20-character path: keep is 7, tail is 4 and head is 3, so 3 characters,
    // "..." and 4 characters make 10. When most is below 3, keep is 0 and only "..." is returned.
    const qsizetype keep = std::max<qsizetype>(0, most - dots.size());
    qsizetype tail = keep / 2 + keep % 2; // the file name matters most
    qsizetype head = keep - tail;
    // Never half a character: a pair of surrogates stays whole or goes.
    if (tail > 0 && path.at(path.size() - tail).isLowSurrogate())
        --tail;
    // If the head would end on the high half of a pair, its low half would be lost to the dots, so
    // the head drops it.
    if (head > 0 && path.at(head - 1).isHighSurrogate())
        --head;
    return path.left(head) + dots + path.right(tail);
}

void prepareMessageBox(QMessageBox &box, const QString &text, const QString &details)
{
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QCoreApplication::translate("glintmark::ui::QtDialogs", "Glintmark"));
    // OK is the only way out, and the caller's exec returns only once the user has pressed it or
    // closed the box.
    box.setStandardButtons(QMessageBox::Ok);
    // Names and paths are the user's: "<h1>" in a name is shown, not obeyed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // A long list (skipped files) goes into the scrollable details, so the
    // box keeps its size whatever the folder holds.
    if (!details.isEmpty())
        box.setDetailedText(details);
}

std::optional<QString> QtDialogs::askSavePath(const QString &preset, const QString &folder)
{
    QFileDialog dialog(shownOwner());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the script suffix from the dialog itself, which is
    // why this path is returned without withScriptSuffix.
    dialog.setDefaultSuffix(kLogoScriptFile.defaultSuffix());
    dialog.setDirectory(folder);
    dialog.setNameFilters(kLogoScriptFile.nameFilters());
    // The name is preset at every save: the dialog never remembers the last.
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog with no name, or an empty one, is treated as a cancel.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<PngExportChoice> QtDialogs::askExportPng(const QString &preset, const QString &folder,
                                                       const QString &what)
{
    // Qt's own dialog, so the scale can sit in its grid below the file type.
    QFileDialog dialog(shownOwner(), QCoreApplication::translate("glintmark::ui::QtDialogs", "Export PNG"));
    // Qt's own dialog is asked for because its layout is the QGridLayout that the scale row is
    // added to below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(kPngFile.nameFilters());
    dialog.setDefaultSuffix(kPngFile.defaultSuffix());
    dialog.setDirectory(folder);
    dialog.selectFile(preset);
    auto *scale = new QSpinBox(&dialog);
    scale->setObjectName(QStringLiteral("scale"));
    scale->setRange(1, 8);
    scale->setSuffix(QStringLiteral(" x"));
    // If the layout is not a grid, the spin box gets no place and the answer carries its initial
    // value of 1, since setRange lifts it to 1.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        // The rows are appended under the dialog's existing rows, with the label in column 0 and
        // the box in column 1.
        const int row = grid->rowCount();
        auto *label = new QLabel(QCoreApplication::translate("glintmark::ui::QtDialogs", "&Scale:"), &dialog);
        label->setBuddy(scale);
        grid->addWidget(label, row, 0);
        grid->addWidget(scale, row, 1);
        auto *picture = new QLabel(what, &dialog);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setTextFormat(Qt::PlainText);
        // The note on what is written spans every column of the grid.
        grid->addWidget(picture, row + 1, 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    // The spin box is a child of the dialog, which still exists here, so its value can still be
    // read after exec.
    return PngExportChoice{withPngSuffix(chosen.first()), scale->value()};
}

QWidget *QtDialogs::shownOwner() const
{
    // A dialog with a parent opens centred over it.
    return owner_ && owner_->isVisible() && !owner_->isMinimized() ? owner_ : nullptr;
}

void QtDialogs::message(const QString &text, const QString &details)
{
    QMessageBox box(shownOwner());
    prepareMessageBox(box, text, details);
    box.exec();
}

std::optional<QString> QtDialogs::askOpenPath(const QString &folder)
{
    QFileDialog dialog(shownOwner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder);
    dialog.setNameFilters(kLogoScriptFile.nameFilters());
    // ExistingFile mode accepts only a file that already exists, so no empty-name check follows
    // here.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogs::askOpenPicture(const QString &folder)
{
    // This dialog is parented to owner_ itself, even while the owner is hidden or minimised.
    QFileDialog dialog(owner_);
    dialog.setWindowTitle(QCoreApplication::translate("glintmark::ui::QtDialogs", "Import Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder);
    // The picture filter comes first, so it is the one selected when the dialog opens.
    dialog.setNameFilters({pictureFilter(),
                           QCoreApplication::translate("glintmark::ui::QtDialogs", "All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

Dialogs::SaveChanges QtDialogs::askSaveChanges()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("glintmark::ui::QtDialogs", "Glintmark"),
                    QCoreApplication::translate("glintmark::ui::QtDialogs", "Save changes to the logo?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, shownOwner());
    // Enter saves, and Escape gives Cancel.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChanges::Save;
    case QMessageBox::Discard:
        return SaveChanges::Discard;
    // Any other result, including closing the box, counts as Cancel.
    default:
        return SaveChanges::Cancel;
    }
}

Dialogs::Restore QtDialogs::askRestore(const QString &text, const QImage &picture)
{
    // A small dialog of its own: a message box has no place for a picture
    // as wide as the logo below its text.
    QDialog box(shownOwner());
    box.setWindowTitle(QCoreApplication::translate("glintmark::ui::QtDialogs", "Glintmark"));
    auto *layout = new QVBoxLayout(&box);
    auto *question = new QLabel(text, &box);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    layout->addWidget(question);
    if (!picture.isNull()) {
        auto *shown = new QLabel(&box);
        shown->setObjectName(QStringLiteral("picture"));
        shown->setPixmap(QPixmap::fromImage(picture));
        shown->setAlignment(Qt::AlignCenter);
        layout->addWidget(shown);
    }
    auto *buttons = new QDialogButtonBox(&box);
    QPushButton *restore = buttons->addButton(QCoreApplication::translate("glintmark::ui::QtDialogs", "Restore"), QDialogButtonBox::AcceptRole);
    QPushButton *discard = buttons->addButton(QCoreApplication::translate("glintmark::ui::QtDialogs", "Discard"), QDialogButtonBox::DestructiveRole);
    restore->setDefault(true);
    // This is a result code apart from Rejected (0) and Accepted (1), so that Discard can be told
    // from Escape and from closing.
    constexpr int kDiscarded = 2;
    QObject::connect(restore, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(discard, &QPushButton::clicked, &box, [&box] { box.done(kDiscarded); });
    layout->addWidget(buttons);
    // Only Discard removes the work: Escape and closing the box ask again
    // at the next start.
    switch (box.exec()) {
    case QDialog::Accepted:
        return Restore::Restore;
    case kDiscarded:
        return Restore::Discard;
    default:
        return Restore::Later;
    }
}

bool QtDialogs::askSaveOver(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("glintmark::ui::QtDialogs", "Glintmark"), text, QMessageBox::NoButton,
                    shownOwner());
    box.setTextFormat(Qt::PlainText);
    QPushButton *save = box.addButton(QCoreApplication::translate("glintmark::ui::QtDialogs", "Save"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so Enter alone never saves over the file.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Any way out other than the Save button returns false.
    return box.clickedButton() == save;
}

} // namespace glintmark::ui
