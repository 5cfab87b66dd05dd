// printbench: what PRINT and the log's Print cost, through the code the print
// preview and the log's menu run, into a PDF: the calculator page with a
// script of some lengths and the physical-constants page on A4 at 600 dpi (as
// the preview sets its printer up), and a long log. For each: the time, the
// file's size, its sheets, and the process's peak memory so far; and the time
// PRINT's preview takes to open with the script's sheets drawn.
//
//   printbench [--keep FOLDER] [script lines...]      (default 300 1000 3000)
//
// --keep leaves the PDF files in the folder, to be looked at.

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

#include "bringtofront.h"
#include "printout.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

namespace {

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void report(const char *what, const QString &pdf, qint64 ns)
{
    std::printf("%-36s %7.2f s %9.1f KB %4d sheets, peak %5ld MB\n", what, ns / 1e9, QFileInfo(pdf).size() / 1024.0,
                Printout::sheets(pdf), peakMegabytes());
    std::fflush(stdout);
}

// The page in front printed as the preview's print button prints it.
void printPage(Quarvel &w, const QString &what, const QString &pdf)
{
    w.exposedWidget(false);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QElapsedTimer timer;
    timer.start();
    w.paintRequested(&printer);
    report(qPrintable(what), pdf, timer.nsecsElapsed());
}

// PRINT's preview opened on the page in front, its sheets drawn in view, and
// closed.
void openPreview(Quarvel &w, const QString &what)
{
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(0, &w, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (auto *view = preview->findChild<QPrintPreviewWidget *>())
            (void)view->grab();
        preview->reject();
    });
    w.printSlot();
    std::printf("%-36s %7.2f s\n", qPrintable(what), timer.nsecsElapsed() / 1e9);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QList<int> lengths;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--keep") && i + 1 < argc)
            keep = QString::fromLocal8Bit(argv[++i]);
        else
            lengths << arg.toInt();
    }
    if (lengths.isEmpty())
        lengths = {300, 1000, 3000};

    Quarvel &w = QuarvelFixture::window();
    w.show();
    app.processEvents();
    QTemporaryDir dir;
    const QDir out(keep.isEmpty() ? dir.path() : keep);
    const auto pdfFile = [&out](const QString &name) { return out.filePath(name + QStringLiteral(".pdf")); };

    auto *constants = w.findChild<QWidget *>(QStringLiteral("physicalConstantsTB"));
    bringToFront(constants);
    app.processEvents();
    printPage(w, QStringLiteral("physical constants page"), pdfFile(QStringLiteral("constants")));

    auto *editor = w.findChild<QPlainTextEdit *>(QStringLiteral("calculatorEditor"));
    bringToFront(editor);
    w.ui.calculatorExpertGB->setChecked(true);
    for (int lines : lengths) {
        QStringList script;
        for (int i = 0; i < lines; ++i)
            script << QStringLiteral("a%1 = %1 * sin(%1)").arg(i);
        editor->setPlainText(script.join('\n'));
        app.processEvents();
        printPage(w, QStringLiteral("calculator page, %1 script lines").arg(lines),
                  pdfFile(QStringLiteral("script%1").arg(lines)));
        openPreview(w, QStringLiteral("  its preview opened and drawn"));
    }

    QuarvelFixture::clearLog();
    for (int i = 0; i < 100000; ++i)
        w.logPrint("\tline %d of the log: R1 = %7.3f kOhm", i + 1, i * 0.001);
    const QString pdf = pdfFile(QStringLiteral("log"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QElapsedTimer timer;
    timer.start();
    w.printLogOn(&printer);
    report("log of 100,000 lines", pdf, timer.nsecsElapsed());
    return 0;
}
