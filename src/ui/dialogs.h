#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QMessageBox;
class QWidget;

namespace glintmark::ui {

// A picture export the user asked for: where, and how many times enlarged.
struct PngExportChoice {
    QString path;
    int scale = 1;
};

// Every question and message the program puts to the user passes here, so
// the windows can be driven without anyone at the keyboard.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The file-save dialog for a logo script: opens in `folder` with `preset`
    // as the name. Nothing when the user cancels.
    virtual std::optional<QString> askSavePath(const QString &preset, const QString &folder) = 0;
    // The file-save dialog for a PNG picture, with the scale (1 to 8) chosen
    // in it: opens in `folder` with `preset` as the name and says `what`
    // picture it writes ("Writes the logo."). Nothing when the user cancels.
    virtual std::optional<PngExportChoice> askExportPng(const QString &preset, const QString &folder,
                                                        const QString &what) = 0;
    // A message box titled "Glintmark" with only an OK button; returns when
    // the user has closed it. Text is shown as plain text, never as markup.
    // `details`, when given, go into a scrollable area the user can open.
    virtual void message(const QString &text, const QString &details = {}) = 0;

    // The file-open dialog for a logo script, in `folder`. Nothing when the
    // user cancels.
    virtual std::optional<QString> askOpenPath(const QString &folder) = 0;
    // The file-open dialog for a picture to turn into glyphs, in `folder`.
    // Nothing when the user cancels.
    virtual std::optional<QString> askOpenPicture(const QString &folder) = 0;
    // "Save changes to the logo?" with Save, Discard and Cancel (Escape).
    enum class SaveChanges { Save, Discard, Cancel };
    virtual SaveChanges askSaveChanges() = 0;
    // Unsaved work was left by a run that ended abnormally: Restore (the
    // default) or Discard; Escape or closing the question answers Later,
    // which keeps the work for the next start. `picture` shows the work
    // (the logo at 1x).
    enum class Restore { Restore, Discard, Later };
    virtual Restore askRestore(const QString &text, const QImage &picture) = 0;

    // A question titled "Glintmark" before the logo is saved over a file
    // that another program changed, or that this run never opened or saved:
    // Save, or Cancel (the default and Escape). True for Save.
    virtual bool askSaveOver(const QString &text) = 0;
};

// The platform's dialogs.
class QtDialogs final : public Dialogs {
public:
    // Every dialog and box opens centred over `owner`, the main frame; while
    // that is minimised or hidden a box has no owner, so that it is seen.
    explicit QtDialogs(QWidget *owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget *owner) { owner_ = owner; }

    std::optional<QString> askSavePath(const QString &preset, const QString &folder) override;
    std::optional<PngExportChoice> askExportPng(const QString &preset, const QString &folder,
                                                const QString &what) override;
    void message(const QString &text, const QString &details = {}) override;
    std::optional<QString> askOpenPath(const QString &folder) override;
    std::optional<QString> askOpenPicture(const QString &folder) override;
    SaveChanges askSaveChanges() override;
    Restore askRestore(const QString &text, const QImage &picture) override;
    bool askSaveOver(const QString &text) override;

private:
    // The owner a dialog centres on now, or none.
    QWidget *shownOwner() const;

    QWidget *owner_;
};

// Fills a message box as QtDialogs shows it: plain text, the details (if
// any) in the box's scrollable details area.
void prepareMessageBox(QMessageBox &box, const QString &text, const QString &details);

// Adds ".cfg" to a chosen name that has no extension (FileType::withSuffix).
QString withScriptSuffix(const QString &path);
// The same for ".png".
QString withPngSuffix(const QString &path);

// The longest a path stands in a question; a longer one keeps its start and
// its end, joined by "...", so the box stays on the screen and both the
// folder and the file name show.
inline constexpr int kQuestionPathLength = 100;
QString elidedPath(const QString &path, int most = kQuestionPathLength);

} // namespace glintmark::ui
