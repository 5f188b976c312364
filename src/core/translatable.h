#pragma once

// Marks an English text of the model for translation: the model keeps the
// English text, the window looks it up under `context` when it shows it.
// lupdate reads this macro as QT_TRANSLATE_NOOP (see src/ui/CMakeLists.txt).
#define GLINTMARK_TRANSLATE_NOOP(context, text) text
