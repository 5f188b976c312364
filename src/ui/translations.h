#pragma once

class QCoreApplication;

namespace glintmark::ui {

// Loads the window's texts and Qt's own (its buttons and dialogs) in the
// language of the default locale (the system's, unless set otherwise) and
// installs them on the application. English needs none; a language without
// a translation stays English. Returns whether ours was found.
bool installTranslations(QCoreApplication &app);

} // namespace glintmark::ui
