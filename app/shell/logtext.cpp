#include "logtext.h"

#include <QEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
bool isControl(ushort c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString printableLogText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            continue; // the line feed that follows ends the line
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (isControl(c.unicode()) || c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
bool endsParagraph(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar(QChar::ParagraphSeparator);
}
} // namespace

QString boundedLogText(const QString &text)
{
    const int n = text.size();
    if (n <= logLineLimit)
        return text;
    QString out;
    int start = 0;
    while (start <= n) {
        int end = start;
        while (end < n && !endsParagraph(text.at(end)))
            ++end;
        const int length = end - start;
        if (length <= logLineLimit) {
            out += QStringView(text).mid(start, length);
        } else {
            // Never half a character: a pair of surrogates stays whole or goes.
            int kept = logLineLimit;
            if (text.at(start + kept - 1).isHighSurrogate())
                --kept;
            out += QStringView(text).mid(start, kept);
            // Characters as the user counts them: a surrogate pair is one.
            int left = 0;
            for (int i = start + kept; i < end; ++i) {
                if (!(text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()))
                    ++left;
            }
            out += QStringLiteral(" \u2026 [%1 more %2 not shown]")
                       .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(left),
                            left == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
        }
        if (end < n)
            out += text.at(end);
        start = end + 1;
    }
    return out;
}

void appendToLogPane(QPlainTextEdit *pane, const QString &text)
{
    pane->appendPlainText(printableLogText(boundedLogText(text)));
    pane->ensureCursorVisible();
    if (pane->textCursor().atEnd()) {
        QScrollBar *sideways = pane->horizontalScrollBar();
        sideways->setValue(sideways->minimum());
    }
}

namespace {
// Watches the pane's view: the sideways bar shows a moment after the line that
// needs it is in (the pane shows or hides its bars once the change is done),
// so the view gets lower after the newest line was scrolled into it.
class NewestLineKeeper : public QObject
{
public:
    explicit NewestLineKeeper(QPlainTextEdit *pane)
        : QObject(pane)
        , pane(pane)
    {
        pane->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view is destroyed with the pane's children, after the pane has
        // stopped being a text pane: nothing looks into the pane before the
        // event is known to be a resize of a view that a text pane still holds.
        if (event->type() == QEvent::Resize && qobject_cast<QPlainTextEdit *>(watched->parent()) == pane) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            const int was = resize->oldSize().height();
            const int is = resize->size().height();
            const int newestEnds = pane->cursorRect().bottom();
            if (is < was && pane->textCursor().atEnd() && newestEnds < was && newestEnds >= is) {
                // After the pane has taken its new size in (its scroll range).
                QMetaObject::invokeMethod(
                    pane,
                    [p = pane]() {
                        if (!p->textCursor().atEnd())
                            return;
                        // Down to the newest line, not sideways to its end.
                        QScrollBar *sideways = p->horizontalScrollBar();
                        const int across = sideways->value();
                        p->ensureCursorVisible();
                        sideways->setValue(across);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QPlainTextEdit *pane;
};
} // namespace

namespace {
// Showing the pane does not move it sideways. Its first show scrolls to the
// text cursor, at the end of the newest line: a line wider than the pane made
// it open scrolled to that line's end, without the start of every line.
class ShowKeepsSideways : public QObject
{
public:
    explicit ShowKeepsSideways(QPlainTextEdit *pane)
        : QObject(pane)
        , pane(pane)
    {
        pane->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == pane && event->type() == QEvent::Show) {
            // Seen before the pane handles its show; put back after it.
            const int across = pane->horizontalScrollBar()->value();
            QMetaObject::invokeMethod(
                pane, [p = pane, across] { p->horizontalScrollBar()->setValue(across); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPlainTextEdit *pane;
};
} // namespace

void setUpLogPane(QPlainTextEdit *pane)
{
    pane->setTabChangesFocus(true);
    new NewestLineKeeper(pane);
    new ShowKeepsSideways(pane);
}
