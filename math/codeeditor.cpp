#include "codeeditor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

CodeEditor::CodeEditor(QWidget *parent)
    : QPlainTextEdit(parent), gutter(new LineNumberArea(this))
{
    connect(this, SIGNAL(blockCountChanged(int)), this, SLOT(updateLineNumberAreaWidth(int)));
    connect(this, SIGNAL(updateRequest(QRect,int)), this, SLOT(updateLineNumberArea(QRect,int)));
    connect(this, SIGNAL(cursorPositionChanged()), this, SLOT(highlightCurrentLine()));
    // Before the document's layout hears of the change, so that a long line
    // is never laid out word by word.
    connect(document(), &QTextDocument::contentsChange, this, &CodeEditor::watchLineLengths);
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    highlightCurrentLine();
}

// A script is Latin text in a fixed-pitch font: shaping it (kerning,
// ligatures) changes nothing a reader sees, and shaping is the largest part of
// laying out a long line again on every key.
void CodeEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        QFont unshaped = font();
        unshaped.setStyleStrategy(QFont::StyleStrategy(unshaped.styleStrategy() | QFont::PreferNoShaping));
        setFont(unshaped);
    }
}

int CodeEditor::lineNumberWidth()
{
    int n = qMax(1, blockCount());
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 3;
}

void CodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

void CodeEditor::updateLineNumberArea(const QRect &rect, int dy)
{
    if (dy)
        gutter->scroll(0, dy);
    else
        gutter->update(0, rect.y(), gutter->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

// Breaking a line between words, Qt looks for the next word boundary from the
// start of every screen line it lays out, to the end of the unbroken run, so a
// line without a blank costs the square of its length: 200,000 characters took
// 47 s, a megabyte more than 20 minutes. While the text holds a line longer
// than longLine, lines break anywhere (which costs what the line is long);
// the lines of a script break between words as before.
//
// A long line also keeps its glyphs once laid out. By default Qt drops them
// at the end of every layout, and the cursor, the caret's paint and the
// cursor's rectangle each shaped the whole line again: a key typed at the end
// of a line of a megabyte took four layouts of it instead of one.
//
// The wrap mode follows the longest line the text holds after each change
// that leaves text, whatever made it: typing, Undo, a deletion, new text.
//
// The memory of a layout is Qt's and the allocator's: glibc keeps a freed
// layout's block in its heap for the next key up to 32 MiB, the layout of a
// line of some 970,000 characters, and maps a larger one afresh on every
// key: some 9,600 pages a key at the longest line a script may hold, a few
// hundred milliseconds. Setting the allocator's bounds from here would keep
// that block too, but for the rest of the session: glibc stops adjusting its
// bounds once a program sets one, and while the long line was held a closed
// plot's arrays of up to 128 MiB stayed in the heap.
void CodeEditor::watchLineLengths(int position, int, int added)
{
    QTextDocument *text = document();
    // New text goes in two steps: the old text goes, then the new text comes,
    // and Qt lays out its first line (moving a cursor over it) before the
    // editor hears of it. Empty, the text has no line to lay out: the wrap
    // mode waits for the new text, or a long line loaded over another was
    // laid out between words (40 s for a megabyte).
    if (text->isEmpty())
        return;
    const bool replaced = position == 0 && added >= text->characterCount() - 1;
    bool longLines = false;
    for (QTextBlock block = text->findBlock(position);
         block.isValid() && block.position() <= position + added; block = block.next()) {
        const bool isLong = block.length() > longLine;
        longLines = longLines || isLong;
        if (isLong)
            block.layout()->setCacheEnabled(true);
    }
    // The changed lines hold no long one: one may be left elsewhere.
    if (!longLines && !replaced && wordWrapMode() == QTextOption::WrapAnywhere)
        longLines = holdsLongLine();
    setWordWrapMode(longLines ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Whether any line of the text is long. Asked only while one was held and the
// changed lines hold none: a key typed in a script of a few lines looks at a
// few lines.
bool CodeEditor::holdsLongLine() const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (block.length() > longLine)
            return true;
    return false;
}

QString CodeEditor::heldText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString CodeEditor::asHeld(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar newLine : {QChar(QLatin1Char('\r')), QChar(QChar::ParagraphSeparator),
                                QChar(0xFDD0), QChar(0xFDD1)})
        text.replace(newLine, QLatin1Char('\n'));
    return text;
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_F6 && others == Qt::NoModifier) {
        // (the editor's own focusNextPrevChild keeps the focus, for Tab's sake)
        QWidget::focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    gutter->setGeometry(QRect(cr.left(), cr.top(), lineNumberWidth(), cr.height()));
}

void CodeEditor::highlightCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection line;
        line.format.setBackground(QColor(Qt::yellow).lighter(160));
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = textCursor();
        line.cursor.clearSelection();
        selections.append(line);
    }
    setExtraSelections(selections);
}

void CodeEditor::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(gutter);
    painter.fillRect(event->rect(), Qt::lightGray);

    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(block).height());

    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(Qt::black);
            painter.drawText(0, top, gutter->width(), fontMetrics().height(),
                             Qt::AlignRight, QString::number(number + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(block).height());
        ++number;
    }
}
