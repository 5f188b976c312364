// Packs the program's own PNG artwork into a C++ source of ready pixels, so
// the programs draw their glyphs, title and icon without decoding a PNG at
// start:
//
//   glintmark_artworkpack OUTPUT.cpp PICTURE.png...
//
// Each picture becomes one constant array of 0xAARRGGBB words, row after
// row, named after its file without ".png", with its width, height and
// whether it is opaque; the table lists them sorted by name, as
// packed_picture (assets/packedartwork.h) looks them up. The build runs this
// whenever a PNG or this tool changes.

#include "packing.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Named {
    std::string name;
    std::string file;
    glintmark::artworkpack::Packed packed;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PICTURE.png...\n", argv[0]);
        return 2;
    }
    std::vector<Named> pictures;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage image(path, "PNG");
        if (image.isNull()) {
            std::fprintf(stderr, "%s: not a PNG picture that can be read\n", argv[i]);
            return 1;
        }
        const QFileInfo info(path);
        const std::string name = info.completeBaseName().toStdString();
        // The name is written into the source as it is.
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            })) {
            std::fprintf(stderr, "%s: name the picture with letters, digits and _ only\n", argv[i]);
            return 1;
        }
        pictures.push_back({name, info.fileName().toStdString(), glintmark::artworkpack::pack(image)});
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Named &a, const Named &b) { return a.name < b.name; });
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        if (pictures[i].name == pictures[i - 1].name) {
            std::fprintf(stderr, "two pictures are named %s\n", pictures[i].name.c_str());
            return 1;
        }
    }

    std::string source =
        "// The program's artwork as ready pixels, packed from assets/glyphs by\n"
        "// glintmark_artworkpack when the program is built. Change the PNG files,\n"
        "// not this.\n\n"
        "#include \"packedartwork.h\"\n\n"
        "#include <cstdint>\n\n"
        "namespace glintmark {\n\n"
        "namespace {\n\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Named &p = pictures[i];
        source += "// " + p.file + ", " + std::to_string(p.packed.width) + " x "
                  + std::to_string(p.packed.height) + (p.packed.opaque ? ", opaque" : ", with alpha") + "\n";
        source += "const std::uint32_t picture_" + std::to_string(i) + "[] = {\n";
        source += glintmark::artworkpack::words_text(p.packed);
        source += "};\n\n";
    }
    source += "constexpr PackedPicture kPictures[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Named &p = pictures[i];
        source += "    {\"" + p.name + "\", " + std::to_string(p.packed.width) + ", "
                  + std::to_string(p.packed.height) + ", " + (p.packed.opaque ? "true" : "false")
                  + ", picture_" + std::to_string(i) + "},\n";
    }
    source += "};\n\n"
              "} // namespace\n\n"
              "std::span<const PackedPicture> packed_artwork()\n"
              "{\n"
              "    return kPictures;\n"
              "}\n\n"
              "} // namespace glintmark\n";

    // All or nothing: a failed run leaves no half source for the next build.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(source.data(), qint64(source.size())) != qint64(source.size()) || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], out.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
