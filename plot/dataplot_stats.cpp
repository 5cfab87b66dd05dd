// The statistics page: eight figures of a curve's y values.

#include "dataplot.h"
#include "columncurve.h"

#include "calc/math/statistics.h"

#include <QTableWidgetItem>

#include <qwt_plot_curve.h>
#include <qwt_point_data.h>

void DataPlot::computeStatistics(int id)
{
    PlotCurveEntry *entry = curves.value(id);
    if (!entry)
        return;
    // The figures are those of the points the plot draws: a sample with a NaN
    // or an infinity in either coordinate is a gap in the curve and takes no
    // part. They are read where the curve keeps them, without a copy (a long
    // curve may have used up the memory for one).
    const QwtSeriesData<QPointF> *data = entry->curve->data();
    const auto *arrays = dynamic_cast<const QwtPointArrayData *>(data);
    const size_t samples = data ? data->size() : 0;
    const auto eachY = [data, arrays, samples](auto &&take) {
        const double *xs = arrays ? arrays->xData().constData() : nullptr;
        const double *ys = arrays ? arrays->yData().constData() : nullptr;
        for (size_t i = 0; i < samples; ++i) {
            const QPointF p = arrays ? QPointF(xs[i], ys[i]) : data->sample(i);
            if (drawnSample(p.x(), p.y()))
                take(p.y());
        }
    };

    // The sums are exact, and each figure is rounded once from them
    // (calc/math/statistics.h): a sum taken in doubles drifts with the number
    // of points, and the spread measured around its mean with it.
    SampleSums sums;
    eachY([&sums](double v) { sums.add(v); });
    const SampleStatistics figures = sums.statistics();

    entry->sampleCount = unsigned(figures.count);
    entry->minimum = figures.minimum;
    entry->maximum = figures.maximum;
    entry->mean = figures.mean;
    // The squares (variance, energy, power) and the norm can lie beyond the
    // double range: those fields then hold infinity; the cells write them
    // as the numbers they are.
    entry->variance = figures.variance;
    entry->energy = figures.energy;
    entry->power = figures.power;
    entry->norm = figures.norm;
    entry->rms = figures.rms;

    // The table shows the figures of the curve added last.
    if (id != lastCurveId)
        return;

    const struct { int row, column; const std::string &text; } cells[] = {
        {0, 1, figures.minimumText},
        {1, 1, figures.maximumText},
        {2, 1, figures.meanText},
        {3, 1, figures.sigmaText},
        {0, 3, figures.energyText},
        {1, 3, figures.powerText},
        {2, 3, figures.normText},
        {3, 3, figures.rmsText},
    };
    for (const auto &cell : cells) {
        auto *item = new QTableWidgetItem(QString::fromStdString(cell.text));
        // Centred both ways, so a figure stands on the line of its label.
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(QBrush(Qt::darkRed));
        ui.tableWidget->setItem(cell.row, cell.column, item);
    }
}
