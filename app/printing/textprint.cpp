#include "textprint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTextLayout>
#include <QtMath>

#include "calc/units.h"

TextPrintout printPlainText(const QString &text, const QFont &font, QPrinter *printer,
                            const std::function<bool(int, int)> &keepGoing)
{
    TextPrintout printout;
    // A sheet without margins of its own keeps 2 mm clear of its edges.
    if (printer->pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(printer))
        return printout;

    // Measured where it is drawn: at the printer's resolution.
    const QFont printed(font, printer);
    const qreal dpiX = printer->logicalDpiX(), dpiY = printer->logicalDpiY();
    const qreal marginX = 2 / units::centimetresPerInch * dpiX, marginY = 2 / units::centimetresPerInch * dpiY;
    const qreal width = printer->width() - 2 * marginX;
    const qreal top = marginY, bottom = printer->height() - marginY;
    const QFontMetricsF metrics(printed, printer);
    const qreal numberBaseline = bottom + metrics.ascent() + 5 * dpiY / 72;
    painter.setFont(printed);
    const auto numberSheet = [&] {
        const QString number = QString::number(printout.sheets);
        painter.drawText(QPointF(qRound(printer->width() - marginX - metrics.horizontalAdvance(number)),
                                 qRound(numberBaseline)),
                         number);
    };

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int total = text.count(QLatin1Char('\n')) + 1;
    printout.sheets = 1;
    qreal y = top;
    for (int from = 0; printout.lines < total;) {
        int end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        QTextLayout layout(text.mid(from, end - from), printed, printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line that would reach into the foot's margin begins the next
            // sheet.
            if (y + line.height() > bottom && y > top) {
                numberSheet();
                if (!printer->newPage())
                    return printout;
                ++printout.sheets;
                y = top;
            }
            line.draw(&painter, QPointF(marginX, y - line.y()));
            y += qCeil(line.ascent() + line.descent() + line.leading());
        }
        ++printout.lines;
        from = end + 1;
        if (printout.lines % 64 == 0 && printout.lines < total && !keepGoing(printout.lines, total)) {
            printout.stopped = true;
            if (printer->abort())
                printout.sheets = 0;
            break;
        }
    }
    if (printout.sheets > 0)
        numberSheet();
    painter.end();
    return printout;
}
