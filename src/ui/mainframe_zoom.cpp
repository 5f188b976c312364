// The main frame's live zoom, full screen, its place on the screen, the
// logo another Glintmark hands over, and the focus marks and Tab order.

#include "ui/mainframe.h"
#include "ui/dialogs.h"

#include "ui/controls.h"
#include "ui/focusmark.h"
#include "ui/logohandover.h"
#include "ui/mainactions.h"
#include "ui/settings.h"
#include "ui/taborder.h"
#include "ui/toolstrip.h"
#include "ui/zoom.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace glintmark::ui {

void MainFrame::setUpZoom()
{
    FocusMark::installEverywhere();
    new TabOrderKeeper(client_);

    zoomChoice_ = savedZoomChoice();
    setMinimumSize(minimumFrameSize());
    syncZoomMenu();
    // A fixed factor from an earlier run keeps the composer at that size
    // even when the window grows: say where it comes from and how to undo it.
    if (zoomChoice_ != kFitToWindow)
        statusLine_->setText(tr("Zoom fixed at %1, kept from the last run: View > Zoom > Fit to Window "
                                "follows the window")
                                 .arg(zoomText(zoomChoice_)));
}

void MainFrame::fitToScreen()
{
    // The strip's pictures grow by whole steps with the factor the screen
    // gives the composer (3x on a 3840 x 2160 screen), not with each
    // resize: a strip that grew with the window would take the room the
    // fitting factor was worked out from.
    if (QToolBar *strip = toolStrip(); strip && screen()) {
        const int scale = int(fittingZoom(clientSize_, roomOnScreen()));
        scaleToolStrip(strip, scale);
    }
    setMinimumSize(minimumFrameSize());
}

void MainFrame::noteFixedZoom()
{
    if (zoomChoice_ == kFitToWindow || isNormalState())
        return;
    const double fit = fittingZoom(clientSize_, clientRoom().size());
    if (fit > zoom_)
        statusLine_->setText(tr("Zoom fixed at %1: View > Zoom > Fit to Window takes %2 here")
                                 .arg(zoomText(zoom_), zoomText(fit)));
}

QSize MainFrame::minimumFrameSize() const
{
    // Below 1x the glyph pictures lose pixels ("a" reads "m"): on a screen
    // with room for the composer at 1x, the frame keeps at least its
    // designed size at 1x. On a screen too small for that, the composer at
    // its least zoom, so every control stays on show. The bars above and
    // below and the tool strip keep their own size.
    if (fittingZoom(clientSize_, roomOnScreen()) >= kMinZoom)
        return scaledSize(clientSize_, kMinZoom) + chromeSize();
    return scaledSize(QSize(px(10665), px(7770)), kLeastZoom) + chromeSize();
}

QSize MainFrame::roomOnScreen() const
{
    if (!screen())
        return scaledSize(clientSize_, kMaxZoom);
    return screen()->availableGeometry().size() - decorationSize() - chromeSize();
}

double MainFrame::zoomLimit() const
{
    // A frame in its normal state grows up to its screen; a maximised or
    // full-screen one keeps the room it has.
    const QSize room = isNormalState() ? roomOnScreen() : clientRoom().size();
    return fittingZoom(clientSize_, room);
}

void MainFrame::sizeFrameFor(double zoom)
{
    if (isNormalState()) {
        QSize inner = scaledSize(clientSize_, zoom) + chromeSize();
        if (screen())
            inner = inner.boundedTo(screen()->availableGeometry().size() - decorationSize());
        if (size() != inner)
            resize(inner);
    }
    placeChrome();
}

void MainFrame::syncZoomMenu()
{
    // Factors the frame has no room for are offered disabled: chosen, they
    // would shrink to the one that fits anyway.
    const double limit = zoomLimit();
    for (double choice : fixedZoomChoices()) {
        QAction *action = actions_->zoomAction(choice);
        action->setChecked(choice == zoomChoice_);
        action->setEnabled(choice <= std::max(limit, kMinZoom));
    }
    QAction *fit = actions_->zoomAction(kFitToWindow);
    fit->setChecked(zoomChoice_ == kFitToWindow);
    fit->setText(tr("&Fit to Window (%1)")
                     .arg(zoomText(zoomChoice_ == kFitToWindow ? zoom_ : fittingZoom(clientSize_, clientRoom().size()))));
}

void MainFrame::chooseZoom(double choice)
{
    zoomChoice_ = choice;
    saveZoomChoice(choice);
    if (choice != kFitToWindow && isNormalState()) {
        sizeFrameFor(choice);
        keepOnScreen();
    } else {
        placeChrome();
    }
    syncZoomMenu();
}

void MainFrame::stepZoom(int direction)
{
    const double next = steppedZoom(zoom_, direction, std::max(zoomLimit(), kMinZoom));
    if (next != zoom_) {
        chooseZoom(next);
        return;
    }
    // Ctrl++ and Ctrl+- at the end of the range still answer.
    statusLine_->setText(direction > 0 ? tr("Largest zoom for this screen")
                                       : tr("Smallest zoom offered: %1").arg(zoomText(zoom_)));
}

bool MainFrame::restoreLogo(const QString &path)
{
    QString refusal;
    const std::optional<RecoveryData> data = take_handover(path, handover_folder(), &refusal);
    if (!data) {
        if (!refusal.isEmpty())
            dialogs_.message(tr("The logo handed over with --restore-logo was not restored.\n") + refusal);
        return false;
    }
    apply(session_.restoreLogo(*data));
    syncOptions();
    files_->logoChanged();
    return true;
}

void MainFrame::restorePosition()
{
    const std::optional<QPoint> kept = settings::framePosition();
    if (!kept)
        return;
    // Never off screen: the frame goes where it was, moved inside the screen
    // that holds that place (or the primary one).
    QScreen *screen = QGuiApplication::screenAt(*kept);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(placeOnScreen(QRect(*kept, frameGeometry().size()), area));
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
