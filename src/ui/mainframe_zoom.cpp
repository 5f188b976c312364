// The main frame's zoom menu, full screen, its place on the screen, the
// restart that hands the logo on, and the focus marks and Tab order.

#include "ui/mainframe.h"

#include "ui/dialogs.h"
#include "ui/focusmark.h"
#include "ui/logohandover.h"
#include "ui/mainactions.h"
#include "ui/taborder.h"
#include "ui/zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>

namespace glintmark::ui {

void MainFrame::setUpZoom()
{
    FocusMark::installEverywhere();
    new TabOrderKeeper(client_);

    startProcess = [dir = workingDir_](const QStringList &arguments) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                       QString::fromStdString(dir.string()));
    };

    syncZoomMenu();
}

void MainFrame::syncZoomMenu()
{
    // Factors that do not fit the screen the frame is on are offered
    // disabled: chosen, they would shrink to one that fits anyway.
    const int fits = largestFittingZoom(designedFrameSize(), availableAt1x(screen()));
    const int choice = savedZoomChoice();
    for (int k = kAutomaticZoom; k <= kMaxZoom; ++k) {
        actions_->zoomAction(k)->setChecked(k == choice);
        actions_->zoomAction(k)->setEnabled(k <= fits);
    }
    actions_->zoomAction(kAutomaticZoom)->setText(QStringLiteral("&Automatic (%1x)").arg(fits));
}

void MainFrame::chooseZoom(int choice)
{
    saveZoomChoice(choice);
    syncZoomMenu();
    const int wanted = effectiveZoom(choice, designedFrameSize(), availableAt1x(screen()));
    if (wanted == activeZoom())
        return;
    const QString question =
        QStringLiteral("Glintmark shows the new zoom (%1x) when it starts again.\n\n"
                       "Restart Glintmark now? The logo on the field is kept.")
            .arg(wanted);
    if (dialogs_.askRestart(question))
        restartWithLogo();
}

void MainFrame::stepZoom(int delta)
{
    const QSize frame = designedFrameSize();
    const QSize available = availableAt1x(screen());
    const int now = effectiveZoom(savedZoomChoice(), frame, available);
    const int next = std::clamp(now + delta, 1, largestFittingZoom(frame, available));
    if (next != now)
        chooseZoom(next);
}

void MainFrame::restartWithLogo()
{
    // The logo goes across as unsaved work does (codes, options, its own
    // file), so nothing is asked about saving it first.
    const std::optional<QString> path = write_handover(session_.recoveryData());
    if (!path) {
        dialogs_.message(QStringLiteral("The logo could not be kept for a restart, so Glintmark "
                                        "goes on at this zoom. The new zoom shows at the next start."));
        return;
    }
    if (!startProcess || !startProcess({QString::fromLatin1(kRestoreLogoFlag), *path})) {
        QFile::remove(*path);
        dialogs_.message(QStringLiteral("Glintmark could not be started again, so it goes on at "
                                        "this zoom. The new zoom shows at the next start."));
        return;
    }
    restarting_ = true;
    if (!close())
        restarting_ = false;
}

bool MainFrame::restoreLogo(const QString &path)
{
    QString refusal;
    const std::optional<RecoveryData> data = take_handover(path, handover_folder(), &refusal);
    if (!data) {
        if (!refusal.isEmpty())
            dialogs_.message(QStringLiteral("The logo handed over for the new zoom was not restored.\n") + refusal);
        return false;
    }
    apply(session_.restoreLogo(*data));
    syncOptions();
    recoveryChanged();
    return true;
}

void MainFrame::keepOnScreen()
{
    if (!isVisible() || !isNormalState() || !screen())
        return;
    const QRect outer = frameGeometry();
    const QPoint place = placeOnScreen(outer, screen()->availableGeometry());
    if (place != outer.topLeft())
        move(place);
}

} // namespace glintmark::ui
