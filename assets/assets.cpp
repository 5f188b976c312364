#include "assets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
void glintmark_init_assets()
{
    Q_INIT_RESOURCE(glyphs);
}
