// The log pane's tools: resistance values with an automatic unit prefix, showing
// and hiding the pane, its context menu and printing the log.

#include "quarvel.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QTextDocument>

#include "calc/textformat.h"
#include "textprint.h"
#include "quarvelform.h"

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
    // The log as it is now: lines that arrive while it prints wait for the
    // next print.
    const QString text = ui.outputLog->toPlainText();
    const int lines = text.count(QLatin1Char('\n')) + 1;
    // A long log shows its progress once printing takes more than a moment,
    // and can be stopped; the dialog blocks the window meanwhile, which
    // answers all the same.
    QProgressDialog progress(QStringLiteral("Printing %1 lines of the log").arg(lines), QStringLiteral("Cancel"),
                             0, lines, this);
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);
    QElapsedTimer clock;
    clock.start();
    qint64 lastLook = 0;
    // Paper does not scroll sideways as the pane does: a long line goes on in
    // the rows below (a word wider than the sheet is broken inside).
    const TextPrintout printed = printPlainText(
        text, ui.outputLog->document()->defaultFont(), printer, [&](int done, int) {
            if (clock.elapsed() - lastLook < 50)
                return true;
            lastLook = clock.elapsed();
            progress.setValue(done);
            if (progress.isVisible())
                QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    progress.reset();
    if (!printed.stopped)
        return;
    if (printed.sheets == 0)
        logPrint("Print of the log cancelled: nothing was printed.");
    else if (printed.sheets == 1)
        logPrint("Print of the log cancelled after %d of %d lines: sheet 1 went to the printer.", printed.lines,
                 lines);
    else
        logPrint("Print of the log cancelled after %d of %d lines: sheets 1 to %d went to the printer.",
                 printed.lines, lines, printed.sheets);
}
