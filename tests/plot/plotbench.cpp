// plotbench: the time and memory it takes to add a long curve to a plot
// window and render the plot to an image.
//
//   plotbench [points] [--no-antialias]     (default 1000000 points, antialiased)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVector>
#include <cmath>
#include <cstdio>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include "appearance.h"
#include "plot/dataplot.h"

// Resident and peak resident memory of this process, in MiB.
static void memory(double &resident, double &peak)
{
    resident = peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "VmRSS:")
            resident = words[1].toDouble() / 1024;
        if (words.size() >= 2 && words[0] == "VmHWM:")
            peak = words[1].toDouble() / 1024;
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const bool antialias = !(argc > 2 && QByteArray(argv[2]) == "--no-antialias");

    QVector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i * 1e-3;
        y[i] = std::sin(x[i] * 7) + 0.3 * std::sin(x[i] * 131);
    }
    DataPlot window(QStringLiteral("Benchmark"), QStringLiteral("x"), QStringLiteral("y"), QString());
    window.resize(930, 555);
    window.show();
    app.processEvents();
    double before, peakBefore;
    memory(before, peakBefore);

    QElapsedTimer timer;
    timer.start();
    window.addCurve(QStringLiteral("long"), n, x.constData(), y.constData(), 0, 0);
    const qint64 addMs = timer.elapsed();
    app.processEvents();
    const qint64 showMs = timer.elapsed();
    if (!antialias)
        window.aliasingSlot();  // the curve menu's toggle, on the one curve
    timer.restart();
    QwtPlot *plot = window.findChild<QwtPlot *>();
    QImage image(plot->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QwtPlotRenderer().render(plot, &painter, QRectF(QPointF(0, 0), plot->size()));
    }
    const qint64 renderMs = timer.elapsed();

    timer.restart();
    const QPixmap grabbed = plot->grab();
    const qint64 grabMs = timer.elapsed();

    double after, peak;
    memory(after, peak);
    std::printf("points %d%s\n", n, antialias ? "" : ", antialiasing off");
    std::printf("addCurve (copy, bounds, statistics, replot): %lld ms\n", addMs);
    std::printf("addCurve and first paint on screen: %lld ms\n", showMs);
    std::printf("render to a %dx%d image: %lld ms\n", image.width(), image.height(), renderMs);
    std::printf("grab of the plot widget: %lld ms (%dx%d)\n", grabMs, grabbed.width(), grabbed.height());
    std::printf("memory: resident %.1f MiB before the curve, %.1f MiB after, peak %.1f MiB\n",
                before, after, peak);
    return 0;
}
