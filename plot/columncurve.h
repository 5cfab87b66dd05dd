#pragma once
// A plot curve that draws a long series as fast as a short one. Before its
// line is painted, each pixel column of the plot is reduced to the samples
// that give it its shape: the first and the last sample in the column and
// the lowest and the highest one. A line through those covers exactly the
// pixels the line through every sample covers, so a curve of a million
// samples looks the same and redraws (zoom, pan, resize) in a few
// milliseconds. The curve keeps all its samples: statistics and exports read
// them unchanged.
//
// A sample that is not a number or is infinite (in x or in y) has no place
// on the plot: the line stops before it and starts again after it, and the
// curve's extent (what autoscaling sees) holds the finite samples only.

#include <QPair>
#include <QVector>
#include <cmath>

#include <qwt_plot_curve.h>

// Whether the plot draws a sample: both its coordinates are finite. Any other
// sample is a gap in the curve, and so it is in everything made of the
// curve's points: its extent, its statistics and every file it is written to.
inline bool drawnSample(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

class ColumnReducedCurve : public QwtPlotCurve
{
public:
    explicit ColumnReducedCurve(const QString &title = QString());

    // On by default; off draws every sample as the base curve does.
    void setColumnReduction(bool on) { reduction = on; }
    bool columnReduction() const { return reduction; }

    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

    // The smallest rectangle around the finite samples; an invalid rectangle
    // (negative width) when there is none.
    QRectF boundingRect() const override;

    // Where the plot area's x lands on the device's pixels: device x = scale
    // * x + offset, x rounded first when the painter draws at whole pixels;
    // shaded when the painter antialiases.
    struct PixelColumns
    {
        double scale = 1;
        double offset = 0;
        bool rounded = false;
        bool shaded = false;
    };

    // The samples from..to that shape the line in the given plot area, in
    // their order.
    QVector<QPointF> shapingSamples(const QwtScaleMap &xMap, const QRectF &canvasRect, int from, int to,
                                    const PixelColumns &device) const;

protected:
    void dataChanged() override;

private:
    // The runs of neighbouring finite samples, as first and last index.
    const QVector<QPair<int, int>> &finiteRuns() const;
    void drawRun(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                 const QRectF &canvasRect, int from, int to) const;
    void drawLoneSample(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                        const QRectF &canvasRect, int i) const;

    bool reduction = true;
    // Worked out from the samples when first needed, forgotten when they change.
    mutable bool measured = false;
    mutable QVector<QPair<int, int>> runs;
    mutable QRectF extent;
};
