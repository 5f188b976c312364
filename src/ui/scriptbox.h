#pragma once

#include <QFrame>
#include <QString>

namespace glintmark::ui {

// A read-only multi-line text box that holds one console script, as a text
// box shows it: one line per paragraph, a carriage return ending a line as
// a line feed does. It draws its lines in the palette's Text on Base
// without wrapping, and a screen reader finds the script as its value.
// The output view's four boxes stand below the visible part of the frame:
// a full text editor for each would cost more at every start than the rest
// of that window, for text nobody edits.
class ScriptBox : public QFrame {
    Q_OBJECT
public:
    explicit ScriptBox(QWidget *parent = nullptr);

    void setPlainText(const QString &text);
    const QString &toPlainText() const { return text_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};

} // namespace glintmark::ui
