#include "columncurve.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <qwt_painter.h>
#include <qwt_point_data.h>
#include <qwt_scale_map.h>
#include <qwt_series_data.h>
#include <qwt_symbol.h>

namespace {

// Fewer samples than this many per pixel column are drawn as they are.
constexpr double SamplesPerColumnWorthReducing = 4;

// Puts a series in the curve's place while the line is drawn, and the
// curve's own series back afterwards, whatever happens in between.
class SeriesSwap
{
public:
    SeriesSwap(QwtPlotCurve *curve, QwtSeriesData<QPointF> *standIn)
        : curve(curve), own(curve->swapData(standIn))
    {
    }
    ~SeriesSwap() { curve->swapData(own); }

private:
    QwtPlotCurve *curve;
    QwtSeriesData<QPointF> *own;
};

// The samples of one pixel column as they come, in order: its ends, where its
// lowest and highest y are, and how often the line turned between up and
// down (only whether that was twice or more counts).
struct ColumnRun
{
    int first = -1, last = -1, lowest = -1, highest = -1, turns = 0;
    double low = 0, high = 0, previous = 0, rising = 0;

    void start(int i, double y)
    {
        first = last = lowest = highest = i;
        low = high = previous = y;
        turns = 0;
        rising = 0;
    }

    void take(int i, double y)
    {
        const double step = y - previous;
        if (step != 0 && turns < 2) {
            turns += rising != 0 && (step > 0) != (rising > 0);
            rising = step;
        }
        previous = y;
        last = i;
        if (y < low) {
            low = y;
            lowest = i;
        } else if (y > high) {
            high = y;
            highest = i;
        }
    }
};

// The shaping samples, gathered one pixel column (one group of neighbouring
// samples) at a time.
template <typename X, typename Y>
class Shaping
{
public:
    Shaping(X x, Y y, double left, double right, bool shaded)
        : x(x), y(y), left(left), right(right), shaded(shaded)
    {
        kept.reserve(int(5 * (right - left + 4)));
    }

    // A sample that is no number: drawn as the base curve draws it.
    void lone(int i) { kept.push_back(QPointF(x(i), y(i))); }

    // The samples of one run, all in pixel column `column`.
    void group(double column, const ColumnRun &run)
    {
        add(run.first);
        if (column >= left && column <= right) {
            // The extremes between the ends, in the order they came.
            const int a = std::min(run.lowest, run.highest), b = std::max(run.lowest, run.highest);
            if (a != run.first && a != run.last)
                add(a);
            if (b != run.first && b != run.last && b != a) {
                add(b);
                // A line that went up and down the column many times is
                // drawn over itself as often, which a shading (antialiasing)
                // painter shows darker: here it goes up and down once more
                // (over the same pixels).
                if (shaded && run.turns >= 2) {
                    add(a);
                    add(b);
                }
            }
        }
        // Left or right of the plot area only the ends count: no line
        // between two samples there can be seen.
        if (run.last != run.first)
            add(run.last);
    }

    QVector<QPointF> kept;

private:
    void add(int i) { kept.push_back(QPointF(x(i), y(i))); }

    X x;
    Y y;
    double left, right;
    bool shaded;
};

// Any series: the column of every sample worked out.
template <typename X, typename Y, typename Column>
QVector<QPointF> shapeEachSample(int from, int to, X x, Y y, Column column, double left, double right, bool shaded)
{
    Shaping<X, Y> shaping(x, y, left, right, shaded);
    double current = 0;
    ColumnRun run;
    auto close = [&]() {
        if (run.first >= 0)
            shaping.group(current, run);
        run.first = -1;
    };
    for (int i = from; i <= to; ++i) {
        const double xi = x(i), yi = y(i);
        if (!drawnSample(xi, yi)) {
            close();
            shaping.lone(i);
            continue;
        }
        const double c = column(xi);
        if (run.first < 0 || c != current) {
            close();
            current = c;
            run.start(i, yi);
        } else {
            run.take(i, yi);
        }
    }
    close();
    return shaping.kept;
}

// Samples in order of x (no x is a NaN): a column's samples are one run,
// whose end a binary search finds, so the column is worked out only a few
// times per pixel and the samples in between are read for their y alone.
QVector<QPointF> shapeSortedSamples(int from, int to, const double *xs, const double *ys,
                                    const std::function<double(double)> &column, double left, double right,
                                    bool shaded)
{
    auto x = [xs](int i) { return xs[i]; };
    auto y = [ys](int i) { return ys[i]; };
    Shaping<decltype(x), decltype(y)> shaping(x, y, left, right, shaded);
    int i = from;
    while (i <= to) {
        if (!drawnSample(xs[i], ys[i])) {
            shaping.lone(i);
            ++i;
            continue;
        }
        const double c = column(xs[i]);
        // The run of samples in the same column: column() is monotonic in x.
        const int end = int(std::partition_point(xs + i + 1, xs + to + 1,
                                                 [&](double v) { return std::isfinite(v) && column(v) == c; })
                            - xs);
        ColumnRun run;
        run.start(i, ys[i]);
        int k = i + 1;
        for (; k < end && std::isfinite(ys[k]); ++k)   // a gap ends the column's line
            run.take(k, ys[k]);
        shaping.group(c, run);
        i = k;
    }
    return shaping.kept;
}

} // namespace

ColumnReducedCurve::ColumnReducedCurve(const QString &title) : QwtPlotCurve(title) {}

QVector<QPointF> ColumnReducedCurve::shapingSamples(const QwtScaleMap &xMap, const QRectF &canvasRect,
                                                    int from, int to, const PixelColumns &device) const
{
    const QwtSeriesData<QPointF> *series = data();
    if (!series || from > to)
        return {};

    // A column is the device pixel a sample's x is drawn at: mapped to the
    // plot area, rounded there when the painter rounds, then scaled to the
    // device. Everything left of the plot area is one column, and so is
    // everything right of it.
    const double left = std::floor(canvasRect.left() * device.scale + device.offset) - 1;
    const double right = std::ceil(canvasRect.right() * device.scale + device.offset) + 1;
    auto clamp = [left, right](double pixel) {
        return pixel < left ? left - 1 : (pixel > right ? right + 1 : pixel);
    };
    std::function<double(double)> column = [&xMap, device, clamp](double x) {
        double position = xMap.transform(x);
        if (device.rounded)
            position = std::floor(position + 0.5);   // as qRound
        return clamp(std::floor(position * device.scale + device.offset));
    };

    const auto *arrays = dynamic_cast<const QwtPointArrayData *>(series);
    if (!arrays) {
        return shapeEachSample(from, to, [series](int i) { return series->sample(size_t(i)).x(); },
                               [series](int i) { return series->sample(size_t(i)).y(); }, column, left, right,
                               device.shaded);
    }
    const double *xs = arrays->xData().constData();
    const double *ys = arrays->yData().constData();
    // Samples in order of x, the usual case, go the short way.
    for (int i = from; i < to; ++i)
        if (!(xs[i + 1] >= xs[i]))
            return shapeEachSample(from, to, [xs](int k) { return xs[k]; }, [ys](int k) { return ys[k]; },
                                   column, left, right, device.shaded);
    return shapeSortedSamples(from, to, xs, ys, column, left, right, device.shaded);
}

void ColumnReducedCurve::dataChanged()
{
    measured = false;
    runs.clear();
    QwtPlotCurve::dataChanged();
}

// One pass over the samples: where the finite runs are, and their extent.
static void measureSeries(const QwtSeriesData<QPointF> *series, QVector<QPair<int, int>> &runs, QRectF &extent)
{
    runs.clear();
    extent = QRectF(1.0, 1.0, -2.0, -2.0);   // invalid, as Qwt's empty series
    if (!series)
        return;
    const int n = int(series->size());
    const auto *arrays = dynamic_cast<const QwtPointArrayData *>(series);
    const double *xs = arrays ? arrays->xData().constData() : nullptr;
    const double *ys = arrays ? arrays->yData().constData() : nullptr;
    double left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    int first = -1;
    for (int i = 0; i < n; ++i) {
        double x, y;
        if (arrays) {
            x = xs[i];
            y = ys[i];
        } else {
            const QPointF p = series->sample(size_t(i));
            x = p.x();
            y = p.y();
        }
        if (!drawnSample(x, y)) {
            if (first >= 0)
                runs.append(qMakePair(first, i - 1));
            first = -1;
            continue;
        }
        if (!any) {
            left = right = x;
            top = bottom = y;
            any = true;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        if (first < 0)
            first = i;
    }
    if (first >= 0)
        runs.append(qMakePair(first, n - 1));
    if (any)
        extent = QRectF(QPointF(left, top), QPointF(right, bottom));
}

const QVector<QPair<int, int>> &ColumnReducedCurve::finiteRuns() const
{
    if (!measured) {
        measureSeries(data(), runs, extent);
        measured = true;
    }
    return runs;
}

QRectF ColumnReducedCurve::boundingRect() const
{
    finiteRuns();
    return extent;
}

void ColumnReducedCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                    const QRectF &canvasRect, int from, int to) const
{
    const int count = int(dataSize());
    if (!painter || count <= 0)
        return;
    if (to < 0 || to >= count)
        to = count - 1;
    if (from < 0)
        from = 0;
    // Each run of finite samples is a curve of its own: nothing joins the
    // last sample before a gap to the first one after it.
    for (const QPair<int, int> &run : finiteRuns()) {
        const int first = std::max(from, run.first), last = std::min(to, run.second);
        if (first == run.second && run.first == run.second)
            drawLoneSample(painter, xMap, yMap, canvasRect, first);
        else if (first <= last)
            drawRun(painter, xMap, yMap, canvasRect, first, last);
    }
}

void ColumnReducedCurve::drawLoneSample(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                        const QRectF &canvasRect, int i) const
{
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, i, i);
    // A line or steps through one sample draw nothing; a sample standing
    // alone between gaps (1/(x - 2.5) beside its pole) is shown as a dot of
    // the line's colour instead of vanishing.
    const bool hasSymbol = symbol() && symbol()->style() != QwtSymbol::NoSymbol;
    if (hasSymbol || (style() != Lines && style() != Steps))
        return;
    const QPointF sample = data()->sample(size_t(i));
    const QPointF at(xMap.transform(sample.x()), yMap.transform(sample.y()));
    if (!canvasRect.adjusted(-1, -1, 1, 1).contains(at))
        return;
    QPen dot = pen();
    dot.setWidthF(std::max(dot.widthF(), 1.0) + 4.0);
    dot.setCapStyle(Qt::RoundCap);
    painter->save();
    painter->setPen(dot);
    QwtPainter::drawPoint(painter, at);
    painter->restore();
}

void ColumnReducedCurve::drawRun(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                 const QRectF &canvasRect, int from, int to) const
{
    // Lines, sticks and steps through the column's samples cover the same
    // pixels as through all of them; dots, a fitted curve and a filled area
    // are drawn from every sample.
    const QTransform toDevice = painter->combinedTransform();
    const bool reducible = reduction && from <= to && !toDevice.isRotating()
                           && (style() == Lines || style() == Sticks || style() == Steps)
                           && !testCurveAttribute(Fitted) && brush().style() == Qt::NoBrush
                           && to - from + 1 > SamplesPerColumnWorthReducing * canvasRect.width();
    if (!reducible) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }

    const PixelColumns device{toDevice.m11(), toDevice.dx(), QwtPainter::roundingAlignment(painter),
                              painter->testRenderHint(QPainter::Antialiasing)};
    QwtPointSeriesData shaping(shapingSamples(xMap, canvasRect, from, to, device));
    if (shaping.size() > 0) {
        SeriesSwap swap(const_cast<ColumnReducedCurve *>(this), &shaping);
        painter->save();
        painter->setPen(pen());
        drawCurve(painter, style(), xMap, yMap, canvasRect, 0, int(shaping.size()) - 1);
        painter->restore();
    }
    // Symbols mark every sample.
    if (symbol() && symbol()->style() != QwtSymbol::NoSymbol) {
        painter->save();
        drawSymbols(painter, *symbol(), xMap, yMap, canvasRect, from, to);
        painter->restore();
    }
}
