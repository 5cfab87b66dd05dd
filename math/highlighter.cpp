#include "highlighter.h"

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void Highlighter::highlightBlock(const QString &) {}
