// The statistics page: eight figures of a curve's y values.

#include "dataplot.h"
#include "columncurve.h"

#include <QTableWidgetItem>
#include <cmath>
#include <limits>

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

    size_t n = 0;
    double minimum = 0, maximum = 0, largest = 0;
    eachY([&](double v) {
        if (n++ == 0)
            minimum = maximum = v;
        if (v > maximum)
            maximum = v;
        if (v < minimum)
            minimum = v;
        largest = std::fmax(largest, std::fabs(v));
    });
    // The sums run over the values divided by a power of two at least as large
    // as the largest of them: finite data near the top of the double range
    // (1e308, 1e308, -1e308) then gives a finite mean, sigma, norm and RMS
    // where the plain sums overflow. Dividing by a power of two is exact, so
    // ordinary data gets the very same figures as unscaled sums.
    int exponent = 0;
    if (largest > 0)
        std::frexp(largest, &exponent);
    double s1 = 0, s2 = 0;
    eachY([&](double y) {
        const double v = std::ldexp(y, -exponent);
        s1 += v;
        s2 += v * v;
    });
    const double count = double(n);
    const double scaledMean = n ? s1 / count : 0;
    // The spread around the mean is summed separately: the shortcut
    // (N*S2 - S1*S1) / N^2 loses every digit when the values sit far from
    // zero, and can even turn negative.
    double spread = 0;
    eachY([&](double y) {
        const double d = std::ldexp(y, -exponent) - scaledMean;
        spread += d * d;
    });
    const double scaledVariance = n ? spread / count : 0;
    const double scaledPower = n ? s2 / count : 0;

    entry->sampleCount = unsigned(n);
    entry->minimum = minimum;
    entry->maximum = maximum;
    entry->mean = std::ldexp(scaledMean, exponent);
    // The squares (variance, energy, power) can lie beyond the double range
    // though their roots do not: those fields then hold infinity, and their
    // cells are written from the scaled sums.
    entry->variance = std::ldexp(scaledVariance, 2 * exponent);
    entry->energy = std::ldexp(s2, 2 * exponent);
    entry->power = std::ldexp(scaledPower, 2 * exponent);
    entry->norm = std::ldexp(std::sqrt(s2), exponent);
    entry->rms = std::ldexp(std::sqrt(scaledPower), exponent);
    // Sigma is the population standard deviation (divided by N, not N - 1).
    const double sigma = std::ldexp(std::sqrt(scaledVariance), exponent);

    // The table shows the figures of the curve added last.
    if (id != lastCurveId)
        return;

    // A curve without samples has no minimum, maximum, mean or spread: those
    // cells show "-" rather than a figure that was never measured.
    const auto text = [n](double value, bool needsSamples) {
        return (needsSamples && n == 0) ? QStringLiteral("-") : QString::number(value, 'g', 6);
    };
    // v x 2^twos in six significant digits, also where it lies beyond the
    // double's normal range either way (the energy of values near 1e308 is
    // about 1e616, that of values near 1e-160 lies among the subnormals).
    const auto scaledText = [&text](double v, int twos) {
        const double whole = std::ldexp(v, twos);
        if (!std::isfinite(v) || v <= 0 || (std::isfinite(whole) && std::fabs(whole) >= std::numeric_limits<double>::min()))
            return text(whole, false);
        const double decimals = std::log10(v) + twos * std::log10(2.0);
        double power10 = std::floor(decimals);
        QString mantissa = QString::number(std::pow(10.0, decimals - power10), 'g', 6);
        if (mantissa == QLatin1String("10")) {
            mantissa = QStringLiteral("1");
            power10 += 1;
        }
        return QStringLiteral("%1e%2%3").arg(mantissa, power10 < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            .arg(qint64(std::fabs(power10)), 2, 10, QLatin1Char('0'));
    };
    const struct { int row, column; QString text; } cells[] = {
        {0, 1, text(entry->minimum, true)},
        {1, 1, text(entry->maximum, true)},
        {2, 1, text(entry->mean, true)},
        {3, 1, text(sigma, true)},
        {0, 3, scaledText(s2, 2 * exponent)},
        {1, 3, n ? scaledText(scaledPower, 2 * exponent) : text(0, true)},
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
