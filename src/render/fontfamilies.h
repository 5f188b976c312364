#pragma once

#include <QString>
#include <QStringList>

namespace glintmark::render {

// Font families by the names users see: `fc-list` prints "Nimbus Sans",
// Qt lists "Nimbus Sans [urw]" and "Nimbus Sans [UKWN]" when two foundries
// share a family. Fonts need a QGuiApplication.

// A family name without Qt's foundry suffix: "Nimbus Sans [urw]" gives
// "Nimbus Sans".
QString without_foundry(const QString &family);

// The family to draw with, or why none.
struct FontFamilyChoice {
    QString family;  // the name to give QFont; empty when refused
    QString problem; // empty when a family was found
};

// The family asked for, as fc-list or Qt prints it (with or without the
// foundry, in any case), among the families Qt draws. A family that
// fontconfig has only in formats Qt does not draw (`undrawable`, such as
// Type 1 fonts) is refused with that reason, any other unknown one as not
// installed; both suggest the first three of `nearest` (fontconfig's order
// of substitutes) that Qt draws. A foundry asked for is kept when Qt lists
// it; else, of several foundries, the first Qt lists that is not "UKWN".
FontFamilyChoice choose_font_family(const QString &asked, const QStringList &qtFamilies,
                                    const QStringList &undrawable, const QStringList &nearest);

// The same with the installed fonts: Qt's families, and what fontconfig
// lists and orders.
FontFamilyChoice resolve_font_family(const QString &asked);

// Each family Qt draws once, without foundry twins, sorted: for a font list.
QStringList font_family_names();

} // namespace glintmark::render
