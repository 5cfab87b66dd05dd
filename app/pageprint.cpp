#include "pageprint.h"
#include "windowfit.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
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
    const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    if (yscale >= xscale / 2) {
        // On one sheet, at no less than half the size that fills its width.
        const double scale = qMin(xscale, yscale);
        painter.translate(area.width() / 2 + paper.x(), area.height() / 2 + paper.y());
        painter.scale(scale, scale);
        painter.translate(-size.width() / 2, -size.height() / 2);
        whole->render(&painter, QPoint(), QRegion(), flags);
        painter.end();
        return PagePrinting::Whole;
    }

    // Grown much longer than a sheet (a long script in the calculator's
    // editor): the page goes on over further sheets at the sheet's width, one
    // slice after the other; past maxSheetsPerPage it is drawn smaller.
    double scale = xscale;
    int slice = qMax(1, int(area.height() / scale));   // of the page, on each sheet
    PagePrinting result = PagePrinting::Whole;
    if ((size.height() + slice - 1) / slice > maxSheetsPerPage) {
        slice = (size.height() + maxSheetsPerPage - 1) / maxSheetsPerPage;
        scale = double(area.height()) / slice;
        result = PagePrinting::Smaller;
    }
    for (int top = 0; top < size.height(); top += slice) {
        if (top > 0 && !printer->newPage())
            break;
        painter.save();
        painter.translate(area.width() / 2 + paper.x(), paper.y());
        painter.scale(scale, scale);
        painter.translate(-size.width() / 2, 0);
        whole->render(&painter, QPoint(), QRegion(0, top, size.width(), qMin(slice, size.height() - top)), flags);
        painter.restore();
    }
    painter.end();
    return result;
}
