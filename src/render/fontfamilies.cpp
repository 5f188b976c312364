/*
 * Turns a font family name the user asked for into one Qt can draw, or into a message saying why
 * not. choose_font_family matches over plain lists, so it needs no installed fonts.
 * resolve_font_family feeds it Qt's families first and asks fontconfig only when that fails, to
 * tell a Type 1-only family from a missing one and to suggest near families. A foundry tag in
 * brackets is ignored wherever names are compared.
 */
#include "render/fontfamilies.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace glintmark::render {

namespace {

// " [urw]" at the end of a family name.
const QRegularExpression &foundry_suffix()
{
    // Built once and reused, it matches a bracketed tag and the blanks around it, at the end only.
    static const QRegularExpression suffix(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    return suffix;
}

QString suggestion(const QStringList &qtFamilies, const QStringList &nearest)
{
    // Up to three of fontconfig's nearest families that Qt also lists, compared without tag and
    // case, each once, giving for example `; try "A", "B"`.
    QStringList drawable;
    for (const QString &family : nearest) {
        const QString plain = without_foundry(family);
        if (drawable.contains(plain, Qt::CaseInsensitive))
            continue;
        const bool drawn = std::any_of(qtFamilies.begin(), qtFamilies.end(), [&](const QString &qt) {
            return without_foundry(qt).compare(plain, Qt::CaseInsensitive) == 0;
        });
        if (drawn)
            drawable.push_back(plain);
        if (drawable.size() == 3)
            break;
    }
    if (drawable.isEmpty())
        return {};
    return QStringLiteral("; try \"%1\"").arg(drawable.join(QStringLiteral("\", \"")));
}

// The deleter for unique_ptr, with one overload per fontconfig type, so that each object is
// destroyed on every return path.
struct FcFree {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
    void operator()(FcFontSet *s) const { FcFontSetDestroy(s); }
    void operator()(FcObjectSet *o) const { FcObjectSetDestroy(o); }
};

QString family_of(FcPattern *pattern)
{
    FcChar8 *family = nullptr;
    // Empty when the pattern holds no family.
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}

// The families of the asked name that fontconfig has, each with whether any
// of its files is in a format Qt draws.
QStringList undrawable_families(const QString &asked)
{
    QStringList undrawable;
    std::unique_ptr<FcPattern, FcFree> pattern(FcPatternCreate());
    const QByteArray name = without_foundry(asked).toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    std::unique_ptr<FcObjectSet, FcFree> objects(FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr));
    std::unique_ptr<FcFontSet, FcFree> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts)
        return undrawable;
    // Only TrueType and CFF count as drawable. At most one name, the first font's family, is
    // returned, and only when fonts exist and none of them is drawable.
    bool drawable = false;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *format = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch)
            continue;
        const QByteArray f(reinterpret_cast<const char *>(format));
        if (f == "TrueType" || f == "CFF")
            drawable = true;
    }
    if (fonts->nfont > 0 && !drawable)
        undrawable.push_back(family_of(fonts->fonts[0]));
    return undrawable;
}

// Fontconfig's substitutes for the asked name, best first.
QStringList nearest_families(const QString &asked)
{
    QStringList nearest;
    const QByteArray name = without_foundry(asked).toUtf8();
    // An empty pattern plus the family. The config and default substitutions fill in aliases and
    // defaults, so that the sort ranks fonts as fontconfig's matching would.
    std::unique_ptr<FcPattern, FcFree> pattern(FcNameParse(reinterpret_cast<const FcChar8 *>("")));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    std::unique_ptr<FcFontSet, FcFree> fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts)
        return nearest;
    // Up to 40 distinct family names, in sort order.
    for (int i = 0; i < fonts->nfont && nearest.size() < 40; ++i) {
        const QString family = family_of(fonts->fonts[i]);
        if (!family.isEmpty() && !nearest.contains(family))
            nearest.push_back(family);
    }
    return nearest;
}

} // namespace

QString without_foundry(const QString &family)
{
    // "Nimbus Sans [urw] " becomes "Nimbus Sans".
    return QString(family).remove(foundry_suffix()).trimmed();
}

FontFamilyChoice choose_font_family(const QString &asked, const QStringList &qtFamilies,
                                    const QStringList &undrawable, const QStringList &nearest)
{
    const QString wanted = asked.trimmed();
    const QString plain = without_foundry(wanted);
    FontFamilyChoice choice;
    if (plain.isEmpty()) {
        choice.problem = QStringLiteral("no font family named");
        return choice;
    }
    // An exact match, with the foundry tag included and case ignored, wins at once.
    for (const QString &family : qtFamilies) {
        if (family.compare(wanted, Qt::CaseInsensitive) == 0) {
            choice.family = family;
            return choice;
        }
    }
    // Otherwise a family that matches once the tag is removed: the first one not ending in [UKWN],
    // or the last match when all of them do.
    for (const QString &family : qtFamilies) {
        if (without_foundry(family).compare(plain, Qt::CaseInsensitive) != 0)
            continue;
        if (choice.family.isEmpty() || choice.family.endsWith(QLatin1String("[UKWN]")))
            choice.family = family;
    }
    if (!choice.family.isEmpty())
        return choice;
    // With no match, the message tells a family that fontconfig has only in undrawable formats
    // from one that is not installed, then adds any suggestion.
    const bool type = std::any_of(undrawable.begin(), undrawable.end(), [&](const QString &family) {
        return without_foundry(family).compare(plain, Qt::CaseInsensitive) == 0;
    });
    choice.problem = type ? QStringLiteral("the font family \"%1\" is installed in a format Qt does not draw "
                                           "(Type 1)")
                                .arg(plain)
                          : QStringLiteral("the font family \"%1\" is not installed").arg(plain);
    choice.problem += suggestion(qtFamilies, nearest);
    return choice;
}

FontFamilyChoice resolve_font_family(const QString &asked)
{
    const QStringList qt = QFontDatabase::families();
    // The cheap pass with empty lists is enough whenever Qt has the family; fontconfig is asked
    // only to word a problem.
    FontFamilyChoice choice = choose_font_family(asked, qt, {}, {});
    if (!choice.problem.isEmpty())
        choice = choose_font_family(asked, qt, undrawable_families(asked), nearest_families(asked));
    return choice;
}

QStringList font_family_names()
{
    QStringList names;
    // Each family once by its plain name, ignoring case, sorted without regard to case.
    for (const QString &family : QFontDatabase::families()) {
        const QString plain = without_foundry(family);
        if (!names.contains(plain, Qt::CaseInsensitive))
            names.push_back(plain);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace glintmark::render
