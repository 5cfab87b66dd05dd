#include "pageprint.h"
#include "windowfit.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPaintEngine>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

// The size of what a scrolling view holds, at its present width where it
// wraps its text to that width.
QSize contentSize(QAbstractScrollArea *view)
{
    const QSize shown = view->viewport()->size();
    if (auto *area = qobject_cast<QScrollArea *>(view)) {
        QWidget *inner = area->widget();
        if (!inner)
            return shown;
        // A resizable area gives its widget the view's size, never less than
        // the widget may have.
        return area->widgetResizable() ? QLayout::closestAcceptableSize(inner, shown) : inner->size();
    }
    if (auto *text = qobject_cast<QTextEdit *>(view)) {
        const QSizeF whole = text->document()->size();   // laid out to its end
        return QSize(qCeil(whole.width()), qCeil(whole.height()));
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(view)) {
        // Its layout measures the height in lines; the blocks' rectangles give
        // pixels.
        QTextDocument *doc = plain->document();
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        qreal height = 0, width = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QRectF box = layout->blockBoundingRect(block);
            height += box.height();
            width = qMax(width, box.width());
        }
        // The view scrolls unless the last line ends a pixel above the
        // document's margin.
        const qreal margin = doc->documentMargin();
        return QSize(qCeil(width + margin), qCeil(height + margin) + 1);
    }
    return shown;
}

int depthOf(const QWidget *w)
{
    int depth = 0;
    for (; w; w = w->parentWidget())
        ++depth;
    return depth;
}

// The page grown until every scrolling view in it shows all it holds (a
// colour chart, a list of materials), without scroll bars, for as long as
// this lives; then as it was, scrolled where it was. The page is drawn
// beyond its place meanwhile; no event runs in between, so the window shows
// nothing of it.
class GrownPage
{
    // The largest widget the framework makes.
    static constexpr QSize largest{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

public:
    explicit GrownPage(QWidget *page)
        : page(page)
        , geometry(page->geometry())
    {
        for (QAbstractScrollArea *view : page->findChildren<QAbstractScrollArea *>()) {
            if (!view->isVisibleTo(page) || view->window() != page->window())
                continue;
            views.push_back({view, view->minimumSize(), view->horizontalScrollBarPolicy(),
                             view->verticalScrollBarPolicy(), view->horizontalScrollBar()->value(),
                             view->verticalScrollBar()->value()});
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->horizontalScrollBar()->setValue(0);
            view->verticalScrollBar()->setValue(0);
            const QSize frame = view->size() - view->viewport()->size();
            const QSize whole = contentSize(view).expandedTo(view->viewport()->size()) + frame;
            view->setMinimumSize(view->minimumSize().expandedTo(whole).boundedTo(largest));
        }
        if (views.empty())
            return;
        forgetMeasures();
        layOut(QRect(geometry.topLeft(), QLayout::closestAcceptableSize(page, geometry.size()).boundedTo(largest)));
    }

    ~GrownPage()
    {
        if (views.empty())
            return;
        for (const View &v : views) {
            v.view->setMinimumSize(v.minimum);
            v.view->setHorizontalScrollBarPolicy(v.horizontalPolicy);
            v.view->setVerticalScrollBarPolicy(v.verticalPolicy);
        }
        forgetMeasures();
        layOut(geometry);
        for (const View &v : views) {
            v.view->horizontalScrollBar()->setValue(v.horizontalValue);
            v.view->verticalScrollBar()->setValue(v.verticalValue);
        }
    }

    GrownPage(const GrownPage &) = delete;
    GrownPage &operator=(const GrownPage &) = delete;

private:
    struct View
    {
        QAbstractScrollArea *view;
        QSize minimum;
        Qt::ScrollBarPolicy horizontalPolicy, verticalPolicy;
        int horizontalValue, verticalValue;
    };

    // The sizes measured on the way from each view up to the page no longer
    // hold.
    void forgetMeasures()
    {
        for (const View &v : views) {
            for (QWidget *w = v.view; w; w = w->parentWidget()) {
                w->updateGeometry();
                if (w->layout())
                    WindowFit::invalidateNested(w->layout());
                if (w == page)
                    break;
            }
        }
    }

    // The page at rect, every layout in it run anew (a container that keeps
    // its size would keep its children where they were).
    void layOut(const QRect &rect)
    {
        page->setGeometry(rect);
        QList<QWidget *> laidOut{page};
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->layout() && w->window() == page->window())
                laidOut << w;
        std::stable_sort(laidOut.begin(), laidOut.end(),
                         [](const QWidget *a, const QWidget *b) { return depthOf(a) < depthOf(b); });
        for (QWidget *w : laidOut)
            if (w->layout())
                w->layout()->activate();
    }

    QWidget *page;
    QRect geometry;
    std::vector<View> views;
};

// The rows of the page that a cut between two sheets must not go through, as
// (top, bottom) of the page: each line of text in a text view, each row of a
// list, and every other widget no taller than a quarter of a sheet (a
// caption, a box, a picture's row of text) whole.
std::vector<std::pair<int, int>> unbreakableRows(QWidget *whole, int sheet)
{
    std::vector<std::pair<int, int>> rows;
    const auto add = [&rows, whole](QWidget *from, int top, int height) {
        const int y = from->mapTo(whole, QPoint(0, top)).y();
        rows.emplace_back(y, y + height);
    };
    // The lines of a document laid out from blockTop(block) in the view.
    const auto addLines = [&add](QWidget *viewport, QTextDocument *doc, const auto &blockTop) {
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!block.isVisible() || !layout)
                continue;
            const qreal top = blockTop(block);
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QRectF line = layout->lineAt(i).rect();
                add(viewport, qFloor(top + line.top()), qCeil(line.height()));
            }
        }
    };
    for (QWidget *w : whole->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(whole))
            continue;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            // Its blocks are laid out one below the other from where the
            // first one's first line stands.
            QTextDocument *doc = plain->document();
            const QTextBlock first = doc->firstBlock();
            qreal top = 0;
            if (first.layout() && first.layout()->lineCount() > 0)
                top = plain->cursorRect(QTextCursor(first)).top() - first.layout()->lineAt(0).y();
            QAbstractTextDocumentLayout *layout = doc->documentLayout();
            addLines(plain->viewport(), doc, [&top, layout](const QTextBlock &block) {
                const qreal at = top;
                top += layout->blockBoundingRect(block).height();
                return at;
            });
        } else if (auto *text = qobject_cast<QTextEdit *>(w)) {
            QAbstractTextDocumentLayout *layout = text->document()->documentLayout();
            const int scrolled = text->verticalScrollBar()->value();
            addLines(text->viewport(), text->document(), [layout, scrolled](const QTextBlock &block) {
                return layout->blockBoundingRect(block).top() - scrolled;
            });
        } else if (!qobject_cast<QAbstractScrollArea *>(w) && w->height() <= sheet / 4) {
            add(w, 0, w->height());
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Where the sheets that begin at page row 0 end, each at most slice rows
// long: at the lowest row that cuts through none of rows, and no higher than
// half a sheet down (a row taller than that is cut where the sheet ends).
std::vector<int> sheetEnds(const std::vector<std::pair<int, int>> &rows, int height, int slice)
{
    std::vector<int> ends;
    for (int top = 0; top < height;) {
        int end = top + slice;
        if (end < height) {
            for (bool moved = true; moved;) {
                moved = false;
                for (const auto &row : rows) {
                    if (row.first >= end)
                        break;
                    if (row.first < end && end < row.second && row.first > top + slice / 2) {
                        end = row.first;
                        moved = true;
                    }
                }
            }
        }
        end = std::min(end, height);
        ends.push_back(end);
        top = end;
    }
    return ends;
}

// The painter hands each engine the state it paints with; the recording
// engine that PartPicture passes its work to reads that same state.
struct EngineState : QPaintEngine
{
    static QPaintEngineState *QPaintEngine::*member() { return &EngineState::state; }
};

// Records for a picture exactly what the picture's own engine records, less
// the lines of text that stand outside the part being printed. A text view
// draws, beside the lines within the part, the line that ends where the
// part begins and the one that begins where it ends; the clip hides them on
// the paper, but their text stayed in the PDF, so that copying, searching or
// extracting the text of a long script gave the line at each sheet's cut
// twice.
class PartEngine : public QPaintEngine
{
public:
    PartEngine(QPaintEngine *recorder, const QRect &part)
        : QPaintEngine(AllFeatures)
        , recorder(recorder)
        , part(part)
    {
    }

    bool begin(QPaintDevice *device) override
    {
        follow();
        recorder->setPaintDevice(device);
        const bool begun = recorder->begin(device);
        recorder->setActive(begun);
        return begun;
    }
    bool end() override
    {
        follow();
        const bool ended = recorder->end();
        recorder->setActive(false);
        return ended;
    }
    void updateState(const QPaintEngineState &changed) override
    {
        follow();
        recorder->updateState(changed);
    }

    // A line of text of which the part holds less than a row of pixels is
    // the neighbour's, above or below.
    void drawTextItem(const QPointF &p, const QTextItem &text) override
    {
        const QRectF rows =
            state->transform().mapRect(QRectF(p.x(), p.y() - text.ascent(), 1, text.ascent() + text.descent()));
        if (qMin(rows.bottom(), qreal(part.y() + part.height())) - qMax(rows.top(), qreal(part.y())) < 1)
            return;
        follow();
        recorder->drawTextItem(p, text);
    }

    void drawRects(const QRect *rects, int count) override { follow(); recorder->drawRects(rects, count); }
    void drawRects(const QRectF *rects, int count) override { follow(); recorder->drawRects(rects, count); }
    void drawLines(const QLine *lines, int count) override { follow(); recorder->drawLines(lines, count); }
    void drawLines(const QLineF *lines, int count) override { follow(); recorder->drawLines(lines, count); }
    void drawEllipse(const QRectF &r) override { follow(); recorder->drawEllipse(r); }
    void drawEllipse(const QRect &r) override { follow(); recorder->drawEllipse(r); }
    void drawPath(const QPainterPath &path) override { follow(); recorder->drawPath(path); }
    void drawPoints(const QPointF *points, int count) override { follow(); recorder->drawPoints(points, count); }
    void drawPoints(const QPoint *points, int count) override { follow(); recorder->drawPoints(points, count); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        follow();
        recorder->drawPolygon(points, count, mode);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        follow();
        recorder->drawPolygon(points, count, mode);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        follow();
        recorder->drawPixmap(r, pm, sr);
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s) override
    {
        follow();
        recorder->drawTiledPixmap(r, pixmap, s);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override
    {
        follow();
        recorder->drawImage(r, image, sr, flags);
    }
    QPoint coordinateOffset() const override { return recorder->coordinateOffset(); }
    Type type() const override { return recorder->type(); }

private:
    void follow() { recorder->*EngineState::member() = state; }

    QPaintEngine *recorder;
    QRect part;
};

// A picture of the part of a widget (in the widget's coordinates) recorded
// through PartEngine.
class PartPicture : public QPicture
{
public:
    explicit PartPicture(const QRect &part)
        : engine(QPicture::paintEngine(), part)
    {
    }
    QPaintEngine *paintEngine() const override { return &engine; }

private:
    mutable PartEngine engine;
};

// Draws the part of w (standing at origin, in the painter's coordinates)
// that lies within part, and then each widget inside it, as drawing commands.
// A widget rendered straight onto a printer is drawn into a picture of pixels
// at the printer's resolution first (some 140 MB for an A4 sheet at 600 dpi),
// so its text would reach the paper as an image: slow to make, megabytes a
// sheet, blurred when enlarged and not found by a search. Recorded commands
// keep text as text and lines as lines. Each widget is recorded on its own,
// where it stands untransformed: a recording puts a clip that was set under a
// moved origin in the wrong place when it is restored, and the script's text
// went missing below the editor's current-line mark.
void drawWidgetTree(QPainter &painter, QWidget *w, const QPoint &origin, const QRect &part,
                    QWidget::RenderFlags flags = {})
{
    const QRect shown = part & QRect(origin, w->size());
    if (shown.isEmpty())
        return;
    const QRect own = shown.translated(-origin);
    PartPicture drawing(own);
    QPainter recorder(&drawing);
    w->render(&recorder, own.topLeft(), own, flags);
    recorder.end();
    painter.save();
    painter.setClipRect(shown);
    painter.translate(origin);
    // A recording plays at the resolution of the device it is played on,
    // while the painter's scale already brings the page's pixels to the
    // printer's.
    painter.scale(double(drawing.logicalDpiX()) / painter.device()->logicalDpiX(),
                  double(drawing.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, drawing);
    painter.restore();
    for (QObject *object : w->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !child->isHidden())
            drawWidgetTree(painter, child, origin + child->pos(), shown);
    }
}

} // namespace

QWidget *wholePageOf(QWidget *page)
{
    for (QWidget *w = page; w;) {
        if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            if (!stack->currentWidget())
                return w;
            w = stack->currentWidget();
            continue;
        }
        QWidget *inner = PageScrollArea::pageOf(w);
        if (inner == w)
            return w;
        w = inner;
    }
    return page;
}

PagePrinting printWholePage(QWidget *page, QPrinter *printer)
{
    if (!page)
        return PagePrinting::Whole;
    if (auto *text = qobject_cast<QTextEdit *>(page)) {
        text->print(printer);
        return PagePrinting::Whole;
    }
    QWidget *whole = wholePageOf(page);
    if (whole->width() <= 0 || whole->height() <= 0)
        return PagePrinting::Whole;
    const GrownPage grown(whole);
    QPainter painter;
    if (!painter.begin(printer))
        return PagePrinting::Whole;
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const QSize size = whole->size();
    const double xscale = double(area.width()) / double(size.width());
    const double yscale = double(area.height()) / double(size.height());
    if (yscale >= xscale / 2) {
        // On one sheet, at no less than half the size that fills its width.
        const double scale = qMin(xscale, yscale);
        painter.translate(area.width() / 2 + paper.x(), area.height() / 2 + paper.y());
        painter.scale(scale, scale);
        painter.translate(-size.width() / 2, -size.height() / 2);
        drawWidgetTree(painter, whole, QPoint(), whole->rect(), QWidget::DrawWindowBackground);
        painter.end();
        return PagePrinting::Whole;
    }

    // Grown much longer than a sheet (a long script in the calculator's
    // editor): the page goes on over further sheets at the sheet's width, one
    // slice after the other, each ending between two lines of text; past
    // maxSheetsPerPage it is drawn smaller.
    double scale = xscale;
    int slice = qMax(1, int(area.height() / scale));   // of the page, on each sheet
    const std::vector<std::pair<int, int>> rows = unbreakableRows(whole, slice);
    std::vector<int> ends = sheetEnds(rows, size.height(), slice);
    PagePrinting result = PagePrinting::Whole;
    if (int(ends.size()) > maxSheetsPerPage) {
        result = PagePrinting::Smaller;
        slice = (size.height() + maxSheetsPerPage - 1) / maxSheetsPerPage;
        for (;;) {
            ends = sheetEnds(rows, size.height(), slice);
            if (int(ends.size()) <= maxSheetsPerPage)
                break;
            slice += qMax(1, slice / 50);
        }
        scale = double(area.height()) / slice;
    }
    int top = 0;
    for (const int end : ends) {
        if (top > 0 && !printer->newPage())
            break;
        painter.save();
        painter.translate(area.width() / 2 + paper.x(), paper.y());
        painter.scale(scale, scale);
        painter.translate(-size.width() / 2, -top);
        drawWidgetTree(painter, whole, QPoint(), QRect(0, top, size.width(), end - top), QWidget::DrawWindowBackground);
        painter.restore();
        top = end;
    }
    painter.end();
    return result;
}
