#include "ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace glintmark::ui {

QString withScriptSuffix(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".cfg");
}

void prepareMessageBox(QMessageBox &box, const QString &text, const QString &details)
{
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QStringLiteral("Glintmark"));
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
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    dialog.setDirectory(folder);
    // The name is preset at every save: the dialog never remembers the last.
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

void QtDialogs::message(const QString &text, const QString &details)
{
    QMessageBox box;
    prepareMessageBox(box, text, details);
    box.exec();
}

} // namespace glintmark::ui
