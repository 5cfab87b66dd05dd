// The statistics page: eight figures of a curve's y values.

#include "dataplot.h"

#include <QTableWidgetItem>
#include <QVector>
#include <cmath>

#include <qwt_plot_curve.h>

void DataPlot::computeStatistics(int id)
{
    PlotCurveEntry *entry = curves.value(id);
    if (!entry)
        return;
    const size_t n = entry->curve->dataSize();
    QVector<double> x(static_cast<int>(n)), y(static_cast<int>(n));
    copySamples(id, x.data(), y.data());

    double minimum = 0, maximum = 0, s1 = 0, s2 = 0;
    if (n > 0)
        minimum = maximum = y[0];
    for (size_t i = 0; i < n; ++i) {
        const double v = y[int(i)];
        if (v > maximum)
            maximum = v;
        if (v < minimum)
            minimum = v;
        s1 += v;
        s2 += v * v;
    }
    const double count = double(n);
    const double mean = n ? s1 / count : 0;
    // The spread around the mean is summed separately: the shortcut
    // (N*S2 - S1*S1) / N^2 loses every digit when the values sit far from
    // zero, and can even turn negative.
    double spread = 0;
    for (size_t i = 0; i < n; ++i) {
        const double d = y[int(i)] - mean;
        spread += d * d;
    }

    entry->sampleCount = unsigned(n);
    entry->minimum = minimum;
    entry->maximum = maximum;
    entry->mean = mean;
    entry->variance = n ? spread / count : 0;
    entry->energy = s2;
    entry->power = n ? s2 / count : 0;
    entry->norm = std::sqrt(s2);
    entry->rms = std::sqrt(entry->power);

    // A curve without samples has no minimum, maximum, mean or spread: those
    // cells show "-" rather than a figure that was never measured.
    const auto text = [n](double value, bool needsSamples) {
        return (needsSamples && n == 0) ? QStringLiteral("-") : QString::number(value, 'g', 6);
    };
    const struct { int row, column; QString text; } cells[] = {
        {0, 1, text(entry->minimum, true)},
        {1, 1, text(entry->maximum, true)},
        {2, 1, text(entry->mean, true)},
        {3, 1, text(std::sqrt(entry->variance), true)},
        {0, 3, text(entry->energy, false)},
        {1, 3, text(entry->power, true)},
        {2, 3, text(entry->norm, false)},
        {3, 3, text(entry->rms, true)},
    };
    for (const auto &cell : cells) {
        auto *item = new QTableWidgetItem(cell.text);
        // Centred both ways, so a figure stands on the line of its label.
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(QBrush(Qt::darkRed));
        ui.tableWidget->setItem(cell.row, cell.column, item);
    }
}
