#pragma once

// Layout invariants the widget tests check at any zoom: every control
// inside its parent, no two apart from known pairs over each other, and
// every caption fitting its place.

#include "ui/captionframe.h"
#include "ui/focusmark.h"
#include "ui/gridoverlay.h"
#include "ui/palettekeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace glintmark::ui {

// Every label, button and frame caption under `root` fits the place it was
// given, in the font the windows use.
inline void expectCaptionsFit(const QWidget *root)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text());
        EXPECT_TRUE(label->contentsRect().contains(needed))
            << label->objectName().toStdString() << " needs " << needed.width() << "x"
            << needed.height();
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        // A radio button or check box needs room for its indicator too.
        const int extra = qobject_cast<QPushButton *>(button) ? 4 : 16;
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + extra)
            << button->objectName().toStdString();
        EXPECT_GE(button->height(), button->fontMetrics().ascent())
            << button->objectName().toStdString();
    }
    for (CaptionFrame *f : root->findChildren<CaptionFrame *>())
        EXPECT_LT(f->fontMetrics().horizontalAdvance(f->caption()) + 12, f->width())
            << f->objectName().toStdString();
}

// The controls a layout places: named by the windows, shown, and not one
// of Qt's own parts (a list's viewport, a box's scroll bars) or a mark
// drawn over the others (the field's overlay, the focus outline, a
// palette's keyboard mark).
inline bool isPlacedControl(const QWidget *w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) && !w->isHidden()
           && !qobject_cast<const GridOverlay *>(w) && !qobject_cast<const FocusMark *>(w)
           && !qobject_cast<const PaletteKeys *>(w);
}

// Where a control shows something in its parent: a label only where its
// caption is drawn (a label's box may reach under the control beside it,
// as designed, as long as the words do not), any other control all of it.
inline QRect inkIn(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || label->text().isEmpty())
        return w->geometry();
    const QRect box = label->contentsRect();
    const QRect text = label->fontMetrics().boundingRect(
        box, Qt::TextWordWrap | int(label->alignment()), label->text());
    return text.intersected(box).translated(w->pos());
}

// Siblings that overlap as designed, by at most `most`: names, or the
// members of a cell array as "array_*".
struct KnownOverlap {
    const char *first;
    const char *second;
    QSize most;
};
inline constexpr int kAnyLength = 100000;

inline bool nameMatches(const QString &name, const char *pattern)
{
    const QString p = QString::fromLatin1(pattern);
    return p.endsWith(QLatin1Char('*')) ? name.startsWith(p.chopped(1)) : name == p;
}

// Every placed control shown under `root` lies wholly inside its parent
// (but those named in `mayLeave`), and no two siblings show over each other
// but a known pair, by no more than known (pixels at 1x, scaled by `zoom`).
inline void expectLaidOutCleanly(const QWidget *root, std::initializer_list<KnownOverlap> known = {},
                                 std::initializer_list<const char *> mayLeave = {}, double zoom = 1)
{
    std::vector<const QWidget *> parents{root};
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isVisibleTo(root))
            parents.push_back(w);
    }
    for (const QWidget *parent : parents) {
        std::vector<const QWidget *> placed;
        for (const QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (isPlacedControl(w))
                placed.push_back(w);
        }
        const std::string in = parent->objectName().toStdString();
        for (const QWidget *w : placed) {
            const QString name = w->objectName();
            if (std::any_of(mayLeave.begin(), mayLeave.end(), [&](const char *p) { return nameMatches(name, p); }))
                continue;
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << name.toStdString() << " leaves " << in;
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const QRect shared = inkIn(placed[i]).intersected(inkIn(placed[j]));
                if (shared.isEmpty())
                    continue;
                const QString a = placed[i]->objectName(), b = placed[j]->objectName();
                const std::string pair = a.toStdString() + " and " + b.toStdString() + " in " + in;
                const auto designed = std::find_if(known.begin(), known.end(), [&](const KnownOverlap &k) {
                    return (nameMatches(a, k.first) && nameMatches(b, k.second))
                           || (nameMatches(a, k.second) && nameMatches(b, k.first));
                });
                if (designed == known.end()) {
                    ADD_FAILURE() << pair << " overlap by " << shared.width() << "x" << shared.height();
                    continue;
                }
                EXPECT_LE(shared.width(), std::ceil(designed->most.width() * zoom)) << pair;
                EXPECT_LE(shared.height(), std::ceil(designed->most.height() * zoom)) << pair;
            }
        }
    }
}

// The cells of the letters palette are widened at start-up to 270 twips on
// their 240-twip pitch: each reaches 2 pixels under the next, as designed.
inline constexpr KnownOverlap kWidenedLetters{"letters_normal_*", "letters_normal_*", {2, kAnyLength}};

} // namespace glintmark::ui
