#include "pageprint.h"
#include "windowfit.h"

#include <QPainter>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextEdit>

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

void printWholePage(QWidget *page, QPrinter *printer)
{
    if (!page)
        return;
    if (auto *text = qobject_cast<QTextEdit *>(page)) {
        text->print(printer);
        return;
    }
    QWidget *whole = wholePageOf(page);
    if (whole->width() <= 0 || whole->height() <= 0)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const double xscale = double(area.width()) / double(whole->width());
    const double yscale = double(area.height()) / double(whole->height());
    const double scale = qMin(xscale, yscale);
    painter.translate(area.width() / 2 + paper.x(), area.height() / 2 + paper.y());
    painter.scale(scale, scale);
    painter.translate(-whole->width() / 2, -whole->height() / 2);
    whole->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
}
