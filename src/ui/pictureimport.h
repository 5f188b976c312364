#pragma once

#include "core/cursor.h"
#include "core/rgbimage.h"
#include "render/picturereader.h"
#include "ui/latestjob.h"

#include <QImage>
#include <QObject>
#include <QString>

namespace glintmark::ui {

// Pictures on their way to Picture to Logo: a file read and decoded, or a
// picture from the clipboard or a drop made ready, on a worker with the
// busy pointer, so the window never freezes over a large picture. Only
// the newest request counts: another picture, or cancel(), drops the one
// before it unseen.
class PictureImport : public QObject {
    Q_OBJECT
public:
    explicit PictureImport(QObject *parent = nullptr);

    // `corner`: the cell the picture goes to, carried to the answer.
    void readFile(const QString &path, Cursor corner);
    void readImage(const QImage &image, Cursor corner);
    // A picture's encoded bytes (a paste or a drop that offers them), read
    // with the same checks and messages as a file; `name` stands for them.
    void readBytes(const QByteArray &bytes, const QString &name, Cursor corner);
    void cancel();
    bool isReading() const;

signals:
    void pictureRead(const glintmark::RgbImage &picture, glintmark::Cursor corner);
    // The reader's message: why the picture is refused.
    void pictureRefused(const QString &why);

private:
    struct Answer {
        render::PictureRead read;
        Cursor corner;
    };
    void answered(const Answer &answer);

    LatestJob<Answer> job_;
};

} // namespace glintmark::ui
