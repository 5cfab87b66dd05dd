#include "codeeditor.h"

#include <QPainter>
#include <QTextBlock>
#include <private/qtextengine_p.h>

#include <cstdlib>
#include <limits>

CodeEditor::CodeEditor(QWidget *parent)
    : QPlainTextEdit(parent), gutter(new LineNumberArea(this)), heldBlocks(document()->blockCount())
{
    connect(this, SIGNAL(blockCountChanged(int)), this, SLOT(updateLineNumberAreaWidth(int)));
    connect(this, SIGNAL(updateRequest(QRect,int)), this, SLOT(updateLineNumberArea(QRect,int)));
    connect(this, SIGNAL(cursorPositionChanged()), this, SLOT(highlightCurrentLine()));
    // Before the document's layout hears of the change, so that a long line
    // is never laid out word by word.
    connect(document(), &QTextDocument::contentsChange, this, &CodeEditor::watchLineLengths);
    // After the document's layout has laid the changed lines out.
    connect(document(), &QTextDocument::contentsChanged, this, &CodeEditor::releaseLentLayout);
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    highlightCurrentLine();
}

CodeEditor::~CodeEditor()
{
    releaseLentLayout();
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

namespace {
// The largest block glibc keeps in its heap for the next one once it has
// seen one as large freed (32 MiB on 64 bits, less what it asks for its own).
constexpr std::size_t keptBlock = std::size_t(4) * 1024 * 1024 * sizeof(long) - 65536;

// glibc keeps a freed block in its heap for the next one only up to a bound
// it learns from the blocks it mapped on their own and saw freed, and gives
// the top of its heap back to the system past twice that bound. A key at a
// long line takes and frees blocks of the line's size (two copies of its
// text, 2 bytes a character; the analysis of its items, 4), which glibc
// keeps from key to key once it has seen a larger block freed: a line below
// some 972,000 characters shows it its own layout's block, freed on its first
// layout. A longer line lays out in memory of its own, never freed from key
// to key, and glibc learned only from those blocks themselves, a few MiB at
// a time, mapping and trimming them afresh for the first sixteen keys (some
// 10,000 pages). So the editor shows glibc, once, the block a shorter line
// would: one of the largest size it learns from, mapped and freed untouched
// (glibc writes its header, one page). That is glibc's own adjustment, which
// any block of that size freed makes; no bound is set, and glibc goes on
// adjusting its bounds from what the program frees.
void showAllocatorALayoutBlock()
{
    static void *volatile block;   // (kept from the compiler, which may drop a block nobody reads)
    static bool shown = false;
    if (shown)
        return;
    shown = true;
    block = std::malloc(keptBlock);
    std::free(block);
    block = nullptr;
}

// The words of memory a layout of `characters` characters and `glyphs`
// glyphs takes, laid out as Qt lays out memory it is given: the characters'
// attributes, their glyph indices, then the glyphs.
std::size_t layoutWords(std::size_t characters, std::size_t glyphs)
{
    return (sizeof(QCharAttributes) * characters / sizeof(void *) + 1)
        + (sizeof(unsigned short) * characters / sizeof(void *) + 1)
        + (glyphs * QGlyphLayout::SpaceNeeded + sizeof(void *) - 1) / sizeof(void *);
}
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
// A line so long that Qt's memory for its layout is more than the allocator
// keeps between keys has memory of its own for it (see lendLayoutMemory),
// kept from key to key and given back with the line; the allocator's bounds
// are left alone. Setting them from here kept the memory too, but for the
// rest of the session: glibc stops adjusting its bounds once a program sets
// one, and while the long line was held a closed plot's arrays of up to
// 128 MiB stayed in the heap.
void CodeEditor::watchLineLengths(int position, int removed, int added)
{
    releaseLentLayout();
    QTextDocument *text = document();
    const int blocksBefore = heldBlocks;
    heldBlocks = text->blockCount();
    bool longLines = false;
    for (QTextBlock block = text->findBlock(position);
         block.isValid() && block.position() <= position + added; block = block.next()) {
        const bool isLong = block.length() > longLine;
        longLines = longLines || isLong;
        if (isLong)
            block.layout()->setCacheEnabled(true);
        if (!outgrowsKeptMemory(block))
            dropLayoutMemory(block);
        else
            showAllocatorALayoutBlock();   // before the line is laid out
    }
    // New text goes in two steps: the old text goes, then the new text comes,
    // and Qt lays out its first line (moving a cursor over it) before the
    // editor hears of it. Empty, the text has no line to lay out: the wrap
    // mode waits for the new text, or a long line loaded over another was
    // laid out between words (40 s for a megabyte).
    if (text->isEmpty())
        return;
    const bool replaced = position == 0 && added >= text->characterCount() - 1;
    // The changed lines hold no long one: one may be left elsewhere.
    if (!longLines && !replaced && wordWrapMode() == QTextOption::WrapAnywhere)
        longLines = holdsLongLine();
    setWordWrapMode(longLines ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);

    // A change within one line (a key typed, a line loaded into an empty
    // text) has the document's layout lay that line out again at once; other
    // changes are laid out when shown.
    const QTextBlock changed = text->findBlock(position);
    if (heldBlocks == blocksBefore
        && text->findBlock(qMax(0, position + removed + added - 1)) == changed
        && outgrowsKeptMemory(changed))
        lendLayoutMemory(changed);
}

// The memory of a long line's layout, kept as the line's user data: the
// document frees a line's layout first and then its user data, whatever
// takes the line away (a deletion, Undo, new text, the editor closed), so the
// memory goes with the line and never before its layout.
class CodeEditor::LineLayoutMemory : public QTextBlockUserData
{
public:
    ~LineLayoutMemory() override
    {
        if (lentBy)
            *lentBy = nullptr;
        std::free(memory);
    }

    void **memory = nullptr;
    std::size_t words = 0;
    int items = 0;                          // the pieces of the line's last layout
    LineLayoutMemory **lentBy = nullptr;    // the editor's note of it while lent
};


// Qt lays a line out in one block of memory, freed and taken again on every
// key typed into the line, which it sizes for one and a half glyphs a
// character: some 35 bytes a character. glibc keeps such a block in its heap
// for the next key once it has learnt its size from the blocks freed, but it
// learns only up to 32 MiB (on 64 bits), the layout of a line of some 972,000
// characters; a larger block it maps afresh on every key: some 9,000 pages
// taken fresh from the system, 270 to 730 ms a key, at the longest line a
// script may hold.
bool CodeEditor::outgrowsKeptMemory(const QTextBlock &block)
{
    const std::size_t characters = std::size_t(block.length());
    return characters > std::size_t(longLine)
        && layoutWords(characters, ((characters * 3 / 2 + 15) >> 4) << 4) * sizeof(void *) > keptBlock;
}

// Such a line holds memory of its own, which Qt lays the line out in as it
// does a layout made on the stack, and leaves alone when it drops the layout:
// one glyph a character (a script is Latin text, laid out unshaped) and a
// sixteenth more for the keys to come, sized again when the line outgrows it
// or shrinks to less than half of it. Should a text take more glyphs, Qt
// takes a block of its own for it. (Sized to the largest block glibc keeps
// and still taken and freed on every key, the layout's block moved about in
// the heap among the other blocks of a key, grew the heap now and then, and
// glibc trimmed it again: up to 9,400 fresh pages a key.) The layout's list
// of pieces keeps its size from key to key too.
//
// The memory is lent before the layout of the line that a change within it
// brings, and the layout is held until the change is laid out: starting a
// layout drops the one there, and with it the memory lent. Other layouts of
// the line (a resize, a change of several lines) are Qt's own; the line keeps
// its memory for its next key.
void CodeEditor::lendLayoutMemory(QTextBlock block)
{
    auto *kept = dynamic_cast<LineLayoutMemory *>(block.userData());
    if (!kept && block.userData())
        return;
    QTextEngine *engine = block.layout()->engine();
    engine->invalidate();
    engine->validate();
    const QString line = engine->layoutData->string;
    const std::size_t characters = std::size_t(line.size());
    const std::size_t needed = layoutWords(characters, characters);
    const std::size_t roomy = layoutWords(characters, characters + characters / 16 + 256);
    // (Qt counts the words in an int, and their bytes too.)
    if (roomy > std::size_t(std::numeric_limits<int>::max()) / sizeof(void *)) {
        dropLayoutMemory(block);
        return;
    }
    if (!kept) {
        kept = new LineLayoutMemory;
        block.setUserData(kept);
    }
    if (kept->words < needed || kept->words > 2 * roomy) {
        void **resized = static_cast<void **>(std::realloc(kept->memory, roomy * sizeof(void *)));
        if (!resized) {
            dropLayoutMemory(block);
            return;
        }
        kept->memory = resized;
        kept->words = roomy;
    }
    delete engine->layoutData;
    engine->layoutData = new QTextEngine::LayoutData(line, kept->memory, int(kept->words));
    engine->layoutData->items.reserve(kept->items + kept->items / 16 + 64);
    engine->stackEngine = true;
    lentLayout = engine;
    lentMemory = kept;
    kept->lentBy = &lentMemory;
}

// A line gives its memory back, once its layout is no longer laid out in it:
// when its layout no longer outgrows what the allocator keeps, or when no
// memory of its own can be had for it.
void CodeEditor::dropLayoutMemory(QTextBlock block)
{
    if (!dynamic_cast<LineLayoutMemory *>(block.userData()))
        return;
    QTextEngine *engine = block.layout()->engine();
    if (engine->layoutData && engine->layoutData->memory_on_stack)
        engine->invalidate();
    block.setUserData(nullptr);
}

void CodeEditor::releaseLentLayout()
{
    if (lentLayout) {
        lentLayout->stackEngine = false;
        if (lentMemory && lentLayout->layoutData)
            lentMemory->items = lentLayout->layoutData->items.size();
    }
    if (lentMemory)
        lentMemory->lentBy = nullptr;
    lentLayout = nullptr;
    lentMemory = nullptr;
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
