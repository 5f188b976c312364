/*
 * Each read hands job_ a closure that decodes the picture and carries the corner through,
 * capturing its input by value. job_ calls answered with the result, and answered turns it into
 * one of two signals.
 */
#include "ui/pictureimport.h"

namespace glintmark::ui {

// The job's callback is bound to answered, so every result ends up there.
PictureImport::PictureImport(QObject *parent)
    : QObject(parent), job_([this](Answer answer) { answered(answer); })
{
}

void PictureImport::readFile(const QString &path, Cursor corner)
{
    job_.start([path, corner] { return Answer{render::read_picture_file(path), corner}; });
}

void PictureImport::readImage(const QImage &image, Cursor corner)
{
    job_.start([image, corner] { return Answer{render::picture_from_image(image), corner}; });
}

void PictureImport::readBytes(const QByteArray &bytes, const QString &name, Cursor corner)
{
    job_.start([bytes, name, corner] { return Answer{render::read_picture_bytes(bytes, name), corner}; });
}

void PictureImport::cancel()
{
    job_.cancel();
}

bool PictureImport::isReading() const
{
    return job_.isBusy();
}

// A failed read emits only the reader's message; the corner is dropped.
void PictureImport::answered(const Answer &answer)
{
    if (answer.read.ok())
        emit pictureRead(*answer.read.picture, answer.corner);
    else
        emit pictureRefused(answer.read.message);
}

} // namespace glintmark::ui
