// How long Evaluate takes on the resistor finder page over E96, from the click to
// the last report line in the log pane (the real window, offscreen).
//
//   QT_QPA_PLATFORM=offscreen build/bin/resistorpage_bench [rounds]
//
// Prints the mean and the slowest time of one Evaluate.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Quarvel &window = QuarvelFixture::window();
    Ui_QuarvelClass &ui = window.ui;
    bringToFront(ui.RESADJ);   // the finder's item, wherever the form places it
    ui.resAdjSeriesCB->setCurrentIndex(2);     // E96
    ui.resAdjDesideredValueUnitCB->setCurrentIndex(1); // Ω

    double total = 0.0, slowest = 0.0;
    int clicks = 0;
    for (int round = 0; round < rounds; ++round) {
        for (double exponent = 0.0; exponent < 6.0; exponent += 0.37) {
            ui.resAdjDesideredValue->setValue(std::pow(10.0, exponent) + round);
            QuarvelFixture::clearLog();
            QElapsedTimer timer;
            timer.start();
            ui.evaluatePB->click();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            slowest = std::max(slowest, ms);
            ++clicks;
        }
    }
    std::printf("resistor finder page, E96, Evaluate to last log line: %d clicks, mean %.3f ms, slowest %.3f ms\n",
                clicks, total / clicks, slowest);
    return 0;
}
