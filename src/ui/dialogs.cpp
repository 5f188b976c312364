#include "ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace glintmark::ui {

QString withScriptSuffix(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".cfg");
}

std::optional<QString> QtDialogs::askSavePath(const QString &preset, const QString &folder)
{
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    dialog.setDirectory(folder);
    dialog.setNameFilters({QStringLiteral("Logo scripts (*.cfg)"), QStringLiteral("All files (*)")});
    // The name is preset at every save: the dialog never remembers the last.
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

void QtDialogs::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Glintmark"), text, QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtDialogs::askOpenPath(const QString &folder)
{
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder);
    dialog.setNameFilters({QStringLiteral("Logo scripts (*.cfg)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

Dialogs::SaveChanges QtDialogs::askSaveChanges()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Glintmark"),
                    QStringLiteral("Save changes to the logo?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner_);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChanges::Save;
    case QMessageBox::Discard:
        return SaveChanges::Discard;
    default:
        return SaveChanges::Cancel;
    }
}

Dialogs::Restore QtDialogs::askRestore(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Glintmark"), text, QMessageBox::NoButton,
                    owner_);
    box.setTextFormat(Qt::PlainText);
    QPushButton *restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    return box.clickedButton() == discard ? Restore::Discard : Restore::Restore;
}

} // namespace glintmark::ui
