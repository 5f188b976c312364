#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace glintmark {
class Session;
} // namespace glintmark

namespace glintmark::ui {

class ConsolePreviewWindow;
class Dialogs;
class FileController;

// The logo seen beside the field: the Console Preview window, which follows
// every change of the logo and its options, and the PNG export.
class ViewController : public QObject {
public:
    // `frame` owns the controller and the preview window; the file dialogs
    // open where `files` says.
    ViewController(const Session &session, Dialogs &dialogs, const FileController &files, QWidget *frame);

    // The Console Preview window (made when first shown).
    ConsolePreviewWindow *consolePreview() const { return consolePreview_; }
    // View > Console Preview: shows the window, the first time where the
    // user last put it or else beside the frame, and brings it up.
    void showConsolePreview();
    // Called with the preview's player name and console width whenever the
    // user changes either.
    void onConsoleChanged(std::function<void(const QString &, int)> follow) { consoleChanged_ = std::move(follow); }
    // The logo or its options changed: the preview follows.
    void syncPreview();
    // File > Export PNG: the file written, or nothing.
    std::optional<QString> exportLogoPng();

protected:
    // Keeps the place the user moves the preview window to.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePreview();
    // The folder the PNG exports open in: the pictures' own, else the
    // logos'.
    QString pictureFolder() const;

    const Session &session_;
    Dialogs &dialogs_;
    const FileController &files_;
    QWidget *frame_;
    ConsolePreviewWindow *consolePreview_ = nullptr;
    std::function<void(const QString &, int)> consoleChanged_;
};

} // namespace glintmark::ui
