// polynomialbench: the interpolation polynomial of a point file through the
// Polynomials page, from the Evaluate click until the log pane has painted the
// report, with the length and form of the polynomial's line.
//
//   polynomialbench [points]   (default 5000: the lines i,i%7 for i = 0 .. points-1)
//   polynomialbench FILE       (a point file of your own)
//   polynomialbench N debug    (with the page's Debug box checked)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

#include <cstdio>
#include <cstdlib>

#include "bringtofront.h"
#include "modaltools.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString path = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        const long points = path.isEmpty() ? 5000 : std::atol(argv[1]);
        path = dir.filePath("points.txt");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (long i = 0; i < points; ++i)
            file.write(QByteArray::number(qlonglong(i)) + ',' + QByteArray::number(qlonglong(i % 7)) + '\n');
    }

    Quarvel &w = QuarvelFixture::window();
    w.resize(925, 979);
    w.show();
    bringToFront(w.ui.polynomials);
    w.ui.poliDebugCB->setChecked(argc > 2 && qstrcmp(argv[2], "debug") == 0);
    ModalTools::answeringFileDialog(path, [&w] { w.MathPolynomialsFile(); });
    QuarvelFixture::clearLog();
    app.processEvents();

    QElapsedTimer timer;
    timer.start();
    w.ui.evaluatePB->click();
    const double reportMs = timer.nsecsElapsed() / 1e6;
    w.ui.outputLog->repaint();
    app.processEvents();
    const double paintedMs = timer.nsecsElapsed() / 1e6;

    std::printf("\n");   // after the slot's trace of the table's columns on standard output
    // The polynomial's line ends the report, or stands before the note that
    // it misses its points.
    QTextBlock block = w.ui.outputLog->document()->lastBlock();
    if (block.text().startsWith(QLatin1String("Note: ")))
        block = block.previous();
    const QString line = block.text();
    const char *form = line.contains(QLatin1String(" is not printed"))        ? "not printed (a note)"
                       : line.contains(QLatin1String(" + (x "))               ? "nested"
                                                                              : "expanded";
    std::printf("%d points: report written in %.0f ms, log painted after %.0f ms; "
                "%d log lines, the polynomial's line %d characters, %s\n",
                w.plotCount, reportMs, paintedMs, w.ui.outputLog->document()->blockCount(),
                int(line.size()), form);
    return 0;
}
