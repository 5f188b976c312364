#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace glintmark::quality {

// The fixed set the conversion is judged on: emblems drawn here with
// QPainter, pictures that Debian packages install (where they are), and
// words drawn in DejaVu Sans.

struct SetPicture {
    QString name;
    QImage image;
};
std::vector<SetPicture> drawn_pictures();
// Pictures from installed packages; those missing are left out.
std::vector<SetPicture> installed_pictures();

struct SetWord {
    QString text;
    int rows = 4;
};
// Each word at 2, 3 and 4 rows.
std::vector<SetWord> words();
// The family the words are drawn in.
QString word_family();

} // namespace glintmark::quality
