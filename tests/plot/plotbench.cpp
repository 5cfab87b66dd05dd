// plotbench: the time and memory it takes to add a long curve to a plot
// window, render the plot to an image and redraw it after a zoom, a pan and a
// resize.
//
//   plotbench [points] [--no-antialias] [--every-sample]
//
// Default 1000000 points, antialiased; --every-sample draws the line through
// every sample instead of each pixel column's shaping samples (for comparison).

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVector>
#include <cmath>
#include <cstdio>

#include <algorithm>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_renderer.h>

#include "appearance.h"
#include "plot/columncurve.h"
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
    int n = 1000000;
    bool antialias = true, everySample = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--no-antialias")
            antialias = false;
        else if (arg == "--every-sample")
            everySample = true;
        else
            n = std::atoi(argv[i]);
    }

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
    QwtPlot *plot = window.findChild<QwtPlot *>();
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (auto *curve = dynamic_cast<ColumnReducedCurve *>(item))
            curve->setColumnReduction(!everySample);
    timer.restart();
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

    // Redraws as the mouse makes them: the plot's own replot, which paints
    // the canvas at once. Median of several, in milliseconds.
    auto redraw = [&](auto change) {
        QVector<double> times;
        for (int k = 0; k < 9; ++k) {
            change(k);
            QElapsedTimer t;
            t.start();
            plot->replot();
            app.processEvents();
            times << t.nsecsElapsed() / 1e6;
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    const double xSpan = x.last() - x.first();
    const double zoomMs = redraw([&](int k) {
        const double width = xSpan / (2 + k);   // ever closer, around the middle
        plot->setAxisScale(QwtPlot::xBottom, x[n / 2] - width / 2, x[n / 2] + width / 2);
    });
    plot->setAxisScale(QwtPlot::xBottom, x.first(), x.last());
    const double panMs = redraw([&](int k) {
        const double shift = xSpan * 0.05 * (k + 1);
        plot->setAxisScale(QwtPlot::xBottom, x.first() + shift, x.last() + shift);
    });
    plot->setAxisScale(QwtPlot::xBottom, x.first(), x.last());
    const double resizeMs = redraw([&](int k) { window.resize(930 - 20 * (k % 3), 555 + 15 * (k % 2)); });

    double after, peak;
    memory(after, peak);
    std::printf("points %d%s%s\n", n, antialias ? "" : ", antialiasing off",
                everySample ? ", line through every sample" : "");
    std::printf("addCurve (copy, bounds, statistics, replot): %lld ms\n", addMs);
    std::printf("addCurve and first paint on screen: %lld ms\n", showMs);
    std::printf("render to a %dx%d image: %lld ms\n", image.width(), image.height(), renderMs);
    std::printf("grab of the plot widget: %lld ms (%dx%d)\n", grabMs, grabbed.width(), grabbed.height());
    std::printf("redraw after a zoom: %.1f ms, a pan: %.1f ms, a resize: %.1f ms (median of 9)\n",
                zoomMs, panMs, resizeMs);
    std::printf("memory: resident %.1f MiB before the curve, %.1f MiB after, peak %.1f MiB\n",
                before, after, peak);
    return 0;
}
