#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace glintmark::ui {

bool installTranslations(QCoreApplication &app)
{
    // Made once and kept for the run: the application only borrows them.
    // A second call (a test switching languages) replaces the first ones.
    static QTranslator qt;
    static QTranslator ours;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&ours);
    const QLocale locale;
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt);
    const bool found = ours.load(locale, QStringLiteral("glintmark"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n"));
    if (found)
        app.installTranslator(&ours);
    return found;
}

} // namespace glintmark::ui
