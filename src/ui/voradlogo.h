#pragma once

#include <QWidget>

namespace glintmark::ui {

class GlyphCell;

// `vorad_logo`: the title picture.
class VoradLogo : public QWidget {
    Q_OBJECT
public:
    explicit VoradLogo(QWidget *parent);
    GlyphCell *Image67;
};

} // namespace glintmark::ui
