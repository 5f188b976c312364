#pragma once

#include "core/geometry.h"
#include "script/consolepreview.h"
#include "script/script.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace glintmark::ui {

class Dialogs;

// Draws one picture unscaled and unsmoothed from the top left, on black.
class CrispPicture : public QWidget {
    Q_OBJECT
public:
    explicit CrispPicture(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
};

// "Console Preview": the four rows as the game's chat shows them, after the
// player's name, wrapped at the console's width, with a red note when they
// wrap, and an export of what it shows as a PNG picture.
class ConsolePreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsolePreviewWindow(Dialogs &dialogs, QWidget *parent = nullptr);

    QString playerName() const;
    int consoleWidth() const;
    const ConsolePreview &preview() const { return preview_; }
    const QImage &picture() const;
    // The folder the export dialog opens in.
    void setExportFolder(const QString &folder) { exportFolder_ = folder; }
    QString exportFolder() const { return exportFolder_; }
    // The name the export dialog offers ("Logo.png" until set).
    void setExportName(const QString &name) { exportName_ = name; }

public slots:
    void setLogo(const glintmark::FieldCodes &codes, glintmark::Command command,
                 glintmark::NameChoice name);
    void setPlayerName(const QString &name);
    void setConsoleWidth(int width);
    // Asks for a file and a scale and writes the picture; a failure is
    // reported through the dialogs.
    void exportPng();

signals:
    void playerNameChanged(const QString &name);
    void consoleWidthChanged(int width);
    // A picture was written; the folder is the one to open next time.
    void exported(const QString &path);

private:
    void refresh();

    Dialogs &dialogs_;
    FieldCodes codes_ = blank_field_codes();
    Command command_ = Command::Say;
    NameChoice name_ = NameChoice::WithName;
    ConsolePreview preview_;
    QString exportFolder_;
    QString exportName_;

    QLineEdit *nameEdit_;
    QSpinBox *widthBox_;
    QScrollArea *scroll_;
    CrispPicture *picture_;
    QLabel *wrapMessage_;
    QPushButton *exportButton_;
};

} // namespace glintmark::ui
