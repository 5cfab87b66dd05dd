// plotshot: opens a plot window with a few curves and saves a picture of it,
// so that the window can be looked at without a display.
//
//   plotshot <out.png> [--stats]     (--stats: the statistics page instead of the plot)

#include <QApplication>
#include <QToolButton>
#include <QVector>
#include <cmath>
#include <cstdio>

#include "appearance.h"
#include "plot/dataplot.h"

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: plotshot <out.png> [--stats]\n");
        return 2;
    }
    QApplication app(argc, argv);
    setupApplication(app);

    DataPlot window(QStringLiteral("Damped oscillation"), QStringLiteral("t [ms]"), QStringLiteral("U [V]"),
                    QString());
    const int n = 400;
    QVector<double> x(n), sine(n), damped(n), envelope(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i * 0.05;
        sine[i] = std::sin(x[i]);
        envelope[i] = std::exp(-x[i] / 8);
        damped[i] = envelope[i] * std::cos(2 * x[i]);
    }
    window.addCurve(QStringLiteral("sin(t)"), n, x.constData(), sine.constData(), 0, 0);
    window.addCurve(QStringLiteral("exp(-t/8)"), n, x.constData(), envelope.constData(), 0, 0);
    window.lineDashSlot();   // acts on the current curve, the first one
    window.addCurve(QStringLiteral("exp(-t/8)*cos(2t)"), n, x.constData(), damped.constData(), 0, 0);

    window.show();
    if (argc > 2 && QByteArray(argv[2]) == "--stats")
        window.findChild<QToolButton *>(QStringLiteral("plotStatTB"))->click();
    app.processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "plotshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
