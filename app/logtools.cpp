// The log pane's tools: resistance values with an automatic unit prefix, showing
// and hiding the pane, its context menu and printing the log.

#include "quarvel.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStackedWidget>
#include <QTextDocument>

#include <memory>

#include "calc/textformat.h"

namespace {
// Characters before the first "." of v printed with fmt, read as an integer.
bool integerPartIsZero(const char *fmt, double v)
{
    const QString text = QString::asprintf(fmt, v);
    return text.section(QLatin1Char('.'), 0, 0).toLongLong() == 0;
}

} // namespace

int integerDigits(const char *fmt, double v)
{
    const QString text = QString::asprintf(fmt, v);
    return text.section(QLatin1Char('.'), 0, 0).length();
}

int Quarvel::subUnitPrefixIndex(const char *fmt, double v)
{
    const double scales[4] = {1, 1e3, 1e6, 1e9};
    for (int k = 0; k < 4; ++k) {
        if (!integerPartIsZero(fmt, v * scales[k]))
            return k;
    }
    return 4;
}

int multipleUnitPrefixIndex(const char *fmt, double v)
{
    const double scales[4] = {1, 1e3, 1e6, 1e9};
    for (int k = 0; k < 4; ++k) {
        if (integerDigits(fmt, v / scales[k]) < 4)
            return k;
    }
    return 4;
}

void Quarvel::logPrintOhm(const char *fmt, double ohms)
{
    logPrint("%s", formatOhm(fmt, ohms).c_str());
}

void Quarvel::showLog()
{
    ui.logStackedWidget->setVisible(ui.logStackedWidget->isHidden());
}

void Quarvel::hideLog()
{
    ui.logStackedWidget->hide();
}

void Quarvel::LogContextMenu(const QPoint &)
{
    QMenu menu(tr("LOG MENU"), this);
    menu.addAction(tr("Clear"), ui.outputLog, &QPlainTextEdit::clear);
    menu.addAction(tr("Copy"), ui.outputLog, &QPlainTextEdit::copy);
    menu.addAction(tr("Hide"), this, &Quarvel::hideLog);
    menu.addAction(tr("Print"), this, &Quarvel::printLog);
    menu.addAction(tr("Select All"), ui.outputLog, &QPlainTextEdit::selectAll);
    menu.exec(QCursor::pos());
}

void Quarvel::printLog()
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        logPrint("No printer is available: the log was not printed.");
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printLogOn(&printer);
}

void Quarvel::printLogOn(QPrinter *printer)
{
    printer->setPageSize(QPageSize(QPageSize::A4));
    // The pane keeps each report line on one row and scrolls sideways; paper
    // cannot, so there a long line goes on in the rows below (a word wider
    // than the sheet is broken inside).
    const std::unique_ptr<QTextDocument> copy(ui.outputLog->document()->clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    copy->print(printer);
}
