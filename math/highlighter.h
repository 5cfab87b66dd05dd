#pragma once
// Syntax highlighter of the math script language, attached to the math editor's
// document (which owns it). It colours the script keywords and the common
// function names, Qt class names, "//" line comments, quoted texts, calls (a
// name directly followed by "(") and "/* ... */" block comments, which may span
// lines.

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter(QTextDocument *document);
    ~Highlighter() override;

    // The words shown as keywords, in the order their rules apply.
    static const QStringList &keywords();

    // How much of a line is coloured, in characters; the rest shows plain.
    static constexpr int colouredLength = 10000;
    // How far past the coloured head the rules look for the end of a piece
    // that begins in it.
    static constexpr int lookPastHead = 1000;

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    QVector<HighlightRule> rules;   // applied in order; a later rule wins where they overlap
    QTextCharFormat keywordStyle;
    QTextCharFormat qtClassStyle;
    QTextCharFormat lineCommentStyle;
    QTextCharFormat blockCommentStyle;
    QTextCharFormat quoteStyle;
    QTextCharFormat callStyle;
};
