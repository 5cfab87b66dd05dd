#pragma once
// Syntax highlighter of the math script language, attached to the math editor's
// document (which owns it).

#include <QSyntaxHighlighter>

class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};
