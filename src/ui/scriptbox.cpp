/*
 * Shows a console script as unwrapped lines inside a sunken frame and exposes it to screen
 * readers. setPlainText normalises line endings into text_ and asks for a repaint only on a
 * change. paintEvent draws text_ line by line. A factory registered once per process gives
 * accessibility an interface that reports text_ as the value.
 */
#include "ui/scriptbox.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStringTokenizer>

namespace glintmark::ui {

namespace {

// The box as a reader meets a read-only text box: its script is its value.
class ScriptBoxInterface : public QAccessibleWidget {
public:
    explicit ScriptBoxInterface(ScriptBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const ScriptBox *>(widget())->toPlainText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
};

QAccessibleInterface *scriptBoxFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<ScriptBox *>(object))
        return new ScriptBoxInterface(box);
    return nullptr;
}

} // namespace

ScriptBox::ScriptBox(QWidget *parent) : QFrame(parent)
{
    // A function-local static runs this lambda only for the first box built, so the factory is
    // installed once however many boxes exist.
    static const bool installed = [] {
        QAccessible::installFactory(scriptBoxFactory);
        return true;
    }();
    (void)installed;
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void ScriptBox::setPlainText(const QString &text)
{
    QString shown = text;
    // CRLF goes first: replacing lone CR first would turn "a\r\nb" into "a\n\nb", one empty line
    // too many.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (shown == text_)
        return;
    text_ = std::move(shown);
    update();
}

void ScriptBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, palette().color(QPalette::Base));
        painter.setClipRect(inside);
        painter.setPen(palette().color(QPalette::Text));
        const QFontMetrics metrics = fontMetrics();
        // The margin a text box keeps inside its frame.
        constexpr int kMargin = 4;
        int baseline = inside.top() + kMargin + metrics.ascent();
        for (const QStringView line : QStringTokenizer(text_, QLatin1Char('\n'))) {
            // Drawing stops at the first line whose top falls below the contents, since every
            // later line sits lower still.
            if (baseline - metrics.ascent() > inside.bottom())
                break;
            painter.drawText(inside.left() + kMargin, baseline, line.toString());
            baseline += metrics.lineSpacing();
        }
    }
    QFrame::paintEvent(event);
}

} // namespace glintmark::ui
