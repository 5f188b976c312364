#pragma once

#include <QObject>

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
    // View > Console Preview: shows the window, the first time beside the
    // frame, and brings it up.
    void showConsolePreview();
    // The logo or its options changed: the preview follows.
    void syncPreview();
    // File > Export PNG: false when nothing was written.
    bool exportLogoPng();

private:
    const Session &session_;
    Dialogs &dialogs_;
    const FileController &files_;
    QWidget *frame_;
    ConsolePreviewWindow *consolePreview_ = nullptr;
};

} // namespace glintmark::ui
