#pragma once
// The math script editor: a plain-text editor with a gutter of line numbers on
// its left and the cursor's line highlighted. Tab types a tab, as in any text;
// F6 leaves the editor for the next control and Shift+F6 for the one before
// (the keys that move between the parts of a window in desktop programs:
// Ctrl+Tab, which other programs' editors leave by, goes to the next page of
// the window's tabs here).

#include <QPlainTextEdit>

class LineNumberArea;

class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    int lineNumberWidth();
    void paintLineNumbers(QPaintEvent *event);

    // The text as the document holds it, lines ended by "\n". Unlike
    // toPlainText(), which turns a no-break space (U+00A0) into a blank and a
    // line separator (U+2028) into a line end, it keeps every character the
    // document holds: what compares with a file's text, and what is saved.
    QString heldText() const;
    // The text the document holds once text is set into it (heldText() after
    // setPlainText(text)): a paragraph separator (U+2029), CR LF, a lone CR
    // and a frame mark (U+FDD0, U+FDD1) each start a new line there.
    static QString asHeld(QString text);

    // From this length on (in characters) a line breaks anywhere, not only
    // between words.
    static constexpr int longLine = 10000;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void updateLineNumberAreaWidth(int blockCount);
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect &rect, int dy);
    void watchLineLengths(int position, int removed, int added);

private:
    bool holdsLongLine() const;

    LineNumberArea *gutter;
};

// The gutter: paints through its editor, which knows the visible blocks.
class LineNumberArea : public QWidget
{
public:
    explicit LineNumberArea(CodeEditor *owner) : QWidget(owner), editor(owner) {}
    ~LineNumberArea() override = default;
    QSize sizeHint() const override { return QSize(editor->lineNumberWidth(), 0); }

protected:
    void paintEvent(QPaintEvent *event) override { editor->paintLineNumbers(event); }

private:
    CodeEditor *editor;
};
