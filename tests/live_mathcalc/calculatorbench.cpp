// calculatorbench: how long an iterate run of the Calculator page takes, from
// Evaluate to the plot window painted, and how much of it is the parser.
//
//   calculatorbench [points] [expression]   (default 1000000, "sin(x * pi / 180)")

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "calc/math/calculator.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "qtmathparser.h"
#include "quarvelfixture.h"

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
    return 0;
}
