// calculatorbench: how long an iterate run of the Calculator page takes, from
// Evaluate to the plot window painted, and how much of it is the parser; and
// how long the script editor takes to answer a key typed at the end of a
// long line, and how many pages of memory it takes fresh for it: a line of
// 970,000 characters and one of 1,048,576 (a script of the largest size it
// loads, one line).
//
//   calculatorbench [points] [expression] [--pages]
//   (default 1000000, "sin(x * pi / 180)"; --pages: the pages of every key)
//
// The line is "expr = " and "x+" repeated; BENCH_HEAD and BENCH_UNIT change
// those two, and BENCH_FIRST the length of the first line (1,048,576), to
// see a line's cost in a process that has held no longer one.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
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
// time a key takes and the pages taken fresh from the system for it: the
// first key on its own (the allocator may learn a size there), then the
// median, mean and worst of the others. With `perKey`, the pages of every key
// in order too.
static bool timeKeys(QApplication &app, CodeEditor *editor, int length, bool perKey)
{
    QString line = qEnvironmentVariable("BENCH_HEAD", QStringLiteral("expr = "));
    const QString unit = qEnvironmentVariable("BENCH_UNIT", QStringLiteral("x+"));
    while (line.size() < length - 1)
        line += unit;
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
    // from the system (a fault each), which a key costs when the allocator
    // hands memory back between keys and takes it again; a busy machine does
    // not change that count.
    const auto pagesTaken = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return long(usage.ru_minflt);
    };
    constexpr int keyCount = 100;
    std::vector<double> keys, processor;
    std::vector<long> pages;
    for (int k = 0; k < keyCount; ++k) {
        const long pagesBefore = pagesTaken();
        timer.restart();
        const std::clock_t start = std::clock();
        QTest::keyClick(editor, Qt::Key_Y);
        app.processEvents();
        keys.push_back(timer.nsecsElapsed() / 1e6);
        processor.push_back(double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC);
        pages.push_back(pagesTaken() - pagesBefore);
    }
    if (perKey) {
        std::printf("pages a key at %d characters:", length);
        for (const long key : pages)
            std::printf(" %ld", key);
        std::printf("\n");
    }
    const long firstPages = pages.front();
    pages.erase(pages.begin());
    const double meanPages = std::accumulate(pages.begin(), pages.end(), 0.0) / double(pages.size());
    std::sort(keys.begin(), keys.end());
    std::sort(processor.begin(), processor.end());
    std::sort(pages.begin(), pages.end());
    std::printf("editor: a line of %d characters shown in %.1f ms; a key typed at its end answered in %.1f ms "
                "(median of %zu, slowest %.1f ms; processor time %.1f ms)\n"
                "        page faults: %ld the first key, then %ld a key (median of %zu), mean %.1f, worst %ld\n",
                length, loadMs, keys[keys.size() / 2], keys.size(), keys.back(),
                processor[processor.size() / 2], firstPages, pages[pages.size() / 2], pages.size(),
                meanPages, pages.back());
    return editor->document()->characterCount() == length + keyCount + 1;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool perKey = arguments.removeAll(QStringLiteral("--pages")) > 0;
    const int points = arguments.size() > 0 ? arguments[0].toInt() : 1000000;
    const QString expression = arguments.size() > 1 ? arguments[1] : QStringLiteral("sin(x * pi / 180)");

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
    const int first = qEnvironmentVariableIntValue("BENCH_FIRST");
    for (const int length : {first > 0 ? first : 1 << 20, 970000})
        if (!timeKeys(app, editor, length, perKey))
            return 1;
    return 0;
}
