#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace glintmark::ui {

// A group frame: a thin line around its controls, broken at the top left by
// its caption in the caption colour. Controls are placed in it absolutely.
class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    CaptionFrame(const char *name, const QString &caption, const QColor &captionColour,
                 const QColor &background, QWidget *parent);

    QString caption() const { return caption_; }
    QColor captionColour() const { return captionColour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    QColor captionColour_;
};

} // namespace glintmark::ui
