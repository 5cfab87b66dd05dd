// calculatorbench: how long an iterate run of the Calculator page takes, from
// Evaluate to the plot window painted, and how much of it is the parser; and
// how long the script editor takes to answer a key typed at the end of a
// long line, and how many pages of memory it takes fresh for it: a line of
// 970,000 characters and one of 1,048,576 (a script of the largest size it
// loads, one line).
//
//   calculatorbench [points] [expression]   (default 1000000, "sin(x * pi / 180)")

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

#include "bringtofront.h"
#include "calc/math/calculator.h"
#include "codeeditor.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "qtmathparser.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

// Types keys at the end of a line of `length` characters and prints the
// time a key takes and the pages taken fresh from the system for it.
static bool timeKeys(QApplication &app, CodeEditor *editor, int length)
{
    QString line = QStringLiteral("expr = ");
    while (line.size() < length - 1)
        line += QStringLiteral("x+");
    line.truncate(length - 1);
    line += QLatin1Char('x');
    QElapsedTimer timer;
    timer.start();
    editor->setPlainText(QString());
    app.processEvents();
    timer.restart();
    editor->setPlainText(line);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    editor->repaint();
    app.processEvents();
    const double loadMs = timer.nsecsElapsed() / 1e6;
    // The processor time too: on a busy machine the time on the clock
    // varies by more than the editor's own work. And the pages taken fresh
    // from the system on the way (a fault each), which a key costs when the
    // allocator hands the layout's memory back between keys.
    std::vector<double> keys, processor;
    const auto pagesTaken = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    constexpr int keyCount = 15;
    const long pagesBefore = pagesTaken();
    for (int k = 0; k < keyCount; ++k) {
        timer.restart();
        const std::clock_t start = std::clock();
        QTest::keyClick(editor, Qt::Key_Y);
        app.processEvents();
        keys.push_back(timer.nsecsElapsed() / 1e6);
        processor.push_back(double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
    }
    const long pages = pagesTaken() - pagesBefore;
    std::sort(keys.begin(), keys.end());
    std::sort(processor.begin(), processor.end());
    std::printf("editor: a line of %d characters shown in %.1f ms; a key typed at its end answered in %.1f ms "
                "(median of %zu, slowest %.1f ms; processor time %.1f ms; %ld page faults a key)\n",
                length, loadMs, keys[keys.size() / 2], keys.size(), keys.back(),
                processor[processor.size() / 2], pages / long(keys.size()));
    return editor->document()->characterCount() == length + keyCount + 1;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int points = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const QString expression = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                        : QStringLiteral("sin(x * pi / 180)");

    // The parser alone: compile once, run the program for every point.
    {
        QtMathParser parser(true);
        double x = 0, y = 0;
        parser.defineVar("x", &x);
        parser.defineVar("y", &y);
        const std::string text = replaceUnitSuffixes(expression.toStdString());
        QElapsedTimer timer;
        timer.start();
        bool ok = false;
        y = parser.evaluate(text.c_str(), &ok);
        for (int k = 1; k < points; ++k) {
            x = k;
            y = parser.evaluate();
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("parser: %d points in %.1f ms (%.1f ns a point)%s\n", points, ms,
                    ms * 1e6 / points, ok ? "" : ", the expression failed");
    }

    Quarvel &w = QuarvelFixture::window();
    w.show();
    w.ui.calculatorEasyGB->setChecked(true);
    w.ui.calculatorExpertGB->setChecked(false);
    w.ui.calculatorIterGB->setChecked(true);
    w.ui.calculateIterations->setValue(points);
    w.ui.calculatorCB->setEditText(expression);
    app.processEvents();

    QElapsedTimer timer;
    timer.start();
    w.MathCalculatorEval();
    const double evalMs = timer.nsecsElapsed() / 1e6;
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    if (plots.isEmpty()) {
        std::printf("no plot window opened\n");
        return 1;
    }
    // The first paint of the new window.
    plots.first()->repaint();
    app.processEvents();
    const double totalMs = timer.nsecsElapsed() / 1e6;
    std::printf("page: %d points evaluated, plot window opened in %.1f ms; painted after %.1f ms\n",
                w.plotCount, evalMs, totalMs);
    ModalTools::closePlots();

    // A key at the end of one long line, from the key to the editor painted.
    CodeEditor *editor = w.ui.calculatorEditor;
    w.ui.calculatorEasyGB->setChecked(false);
    w.ui.calculatorExpertGB->setChecked(true);
    bringToFront(editor);
    for (const int length : {1 << 20, 970000})
        if (!timeKeys(app, editor, length))
            return 1;
    return 0;
}
