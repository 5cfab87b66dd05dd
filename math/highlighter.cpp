#include "highlighter.h"

namespace {
// Block state: the block ends inside a "/*" comment that no "*/" closed.
const int insideBlockComment = 1;
} // namespace

const QStringList &Highlighter::keywords()
{
    static const QStringList words = {
        QStringLiteral("def"),   QStringLiteral("expr"),    QStringLiteral("iterate"),
        QStringLiteral("step"),  QStringLiteral("var"),     QStringLiteral("x"),
        QStringLiteral("y"),     QStringLiteral("title"),   QStringLiteral("xLegend"),
        QStringLiteral("yLegend"), QStringLiteral("sin"),   QStringLiteral("cos"),
        QStringLiteral("tan"),   QStringLiteral("log"),     QStringLiteral("pi"),
        QStringLiteral("log10"), QStringLiteral("atan"),    QStringLiteral("asin"),
        QStringLiteral("acos"),  QStringLiteral("sqrt"),    QStringLiteral("abs"),
        QStringLiteral("sinh"),  QStringLiteral("cosh"),    QStringLiteral("tanh"),
        QStringLiteral("ceil"),  QStringLiteral("floor"),   QStringLiteral("rand"),
        QStringLiteral("sum"),   QStringLiteral("max"),     QStringLiteral("min"),
        QStringLiteral("fact"),  QStringLiteral("avg"),     QStringLiteral("hex"),
        QStringLiteral("bin"),
    };
    return words;
}

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    keywordStyle.setForeground(Qt::darkBlue);
    keywordStyle.setFontWeight(QFont::Bold);
    qtClassStyle.setFontWeight(QFont::Bold);
    qtClassStyle.setForeground(Qt::darkMagenta);
    lineCommentStyle.setForeground(Qt::red);
    blockCommentStyle.setForeground(Qt::red);
    quoteStyle.setForeground(Qt::darkGreen);
    callStyle.setFontItalic(true);
    callStyle.setForeground(Qt::blue);

    for (const QString &word : keywords())
        rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")),
                      keywordStyle});
    rules.append({QRegularExpression(QStringLiteral("\\bQ[A-Za-z]+\\b")), qtClassStyle});
    rules.append({QRegularExpression(QStringLiteral("//[^\n]*")), lineCommentStyle});
    rules.append({QRegularExpression(QStringLiteral("\".*\"")), quoteStyle});
    rules.append({QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), callStyle});
}

Highlighter::~Highlighter() = default;

// Only the first colouredLength characters of a line are coloured. Every
// coloured piece is a piece of its own for the line's layout, and a long line
// of short names (x+x+x+...) has one for every other character: coloured
// whole, a line of 2 MB took five times as long to lay out (16 s instead of
// 3). The rules look no further than a little past that head, so a key typed
// into a line of a megabyte does not search the whole line 38 times; a piece
// that runs on past where they look is coloured to the end of the head all the
// same, unless it is a quoted text closed only farther on. The block comments
// are still followed to the end of the line, with a plain search, so that the
// lines after it are coloured right.
void Highlighter::highlightBlock(const QString &text)
{
    const int coloured = qMin(text.length(), colouredLength);
    const auto colour = [this, coloured](int start, int length, const QTextCharFormat &format) {
        if (start < coloured)
            setFormat(start, qMin(length, coloured - start), format);
    };
    const QStringRef head = text.leftRef(colouredLength + lookPastHead);
    for (const HighlightRule &rule : qAsConst(rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(head);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (match.capturedStart() >= coloured)
                break;
            colour(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }

    setCurrentBlockState(0);
    const QLatin1String open("/*"), close("*/");
    int start = 0;
    if (previousBlockState() != insideBlockComment)
        start = text.indexOf(open);
    while (start >= 0) {
        const int end = text.indexOf(close, start);
        int length;
        if (end < 0) {
            setCurrentBlockState(insideBlockComment);
            length = text.length() - start;
        } else {
            length = end + close.size() - start;
        }
        colour(start, length, blockCommentStyle);
        start = text.indexOf(open, start + length);
    }
}
