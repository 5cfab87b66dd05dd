#pragma once
// What a plot axis can show, and the scale that shows it.
//
// Every change of an axis ends in its scale engine: a curve added, a zoom, a
// step back through the zooms, a pan, the wheel or a magnifier key, a range
// box typed in or stepped, the horizontal calibration and autoscaling. So the
// rule below holds whichever way an axis is set:
//  - both ends are finite doubles: a request beyond the largest double stops
//    at it, and a request that is not a number leaves the axis as it was;
//  - the axis is never narrower than eight steps of the doubles at its ends
//    (nor than 1e-300, below which the plot's pixels per unit overflow): the
//    narrowest axis on which the scale still has three ticks whose labels
//    differ. A narrower request is widened to that around its middle, and the
//    engine tells the window, which says so;
//  - equal ends get a tenth of their value on either side (1 around zero).
// The widest axis runs from minus to plus the largest double, so it holds
// every finite point; its width, beyond what a double holds, is mapped to
// the screen through halved values.

#include <functional>

#include <qwt_scale_div.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>

class QwtPlot;

struct AxisSpan
{
    double from = 0;
    double to = 0;
    bool widened = false;   // the request was narrower than an axis can be
};

// The axis shown for a request from..to (from above to: the axis upside
// down). False when either end is not a number.
bool keptAxisSpan(double from, double to, AxisSpan &kept);

class AxisScaleEngine : public QwtLinearScaleEngine
{
public:
    // The plot and axis whose present bounds stand when a request is no number.
    AxisScaleEngine(const QwtPlot *plot, int axis);

    void autoScale(int maxSteps, double &x1, double &x2, double &stepSize) const override;
    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;

    // Called when a request was widened to the narrowest axis.
    void setWidenedHandler(std::function<void()> handler) { widened = std::move(handler); }

private:
    const QwtPlot *plot;
    int axis;
    std::function<void()> widened;
};

// Tick labels with as many significant digits as it takes (six at least,
// seventeen at most) for every label to read back as its very tick, and so
// neighbouring ticks differently, written as the range boxes read numbers
// back: a point for the decimal mark and no thousands separators (a box
// reads "1,000" as 1). Typed into a range box, a label puts the bound on its
// tick; the ticks are the doubles nearest to round decimals (3e+23, not
// 3 times the double of 1e23), so their labels stay short. A label
// that would run into the one drawn before it is left out (its tick stays):
// long labels, 17 digits of 1e15, side by side would be read as none.
class AxisScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
    void draw(QPainter *painter, const QPalette &palette) const override;
    // With the room of a whole line of the font for a label beside a
    // horizontal axis: what lies below the baseline (or, on a top axis,
    // above the digits), which the plotting library leaves out.
    double extent(const QFont &font) const override;

protected:
    void drawLabel(QPainter *painter, double value) const override;

private:
    mutable QwtScaleDiv measured;   // the division the digits were found for
    mutable int digits = 6;
    mutable QRectF lastLabel;       // drawn in this pass
};

// One coordinate under the mouse, with the digits one pixel of its axis can
// tell apart (pixelWidth: the axis's units per pixel), four at least and
// seventeen at most, written as the tick labels are. A fixed count of decimals wrote 309 digits near the
// largest double, running off the canvas, and 0.0000 below a ten-thousandth.
// The number is always one the range boxes take: an infinite value (the
// canvas beyond the largest double) is the largest double, and no rounding
// takes a value past it ("1.79769e+308", not "1.798e+308").
QString pointerNumber(double value, double pixelWidth);

// The plot's layout: each side of the canvas keeps room for the end labels
// of the axes along it, so that the lowest and the highest label are drawn
// whole on screen, in a saved picture and in print. Left to itself the
// plotting library counts a label from the top of its digits to its
// baseline only, and may run a label past the end of its scale widget (where
// the widget cuts it, or the axis beside it covers it): the lowest label of
// a vertical axis lost what lies below its baseline.
class AxisLayout : public QwtPlotLayout
{
public:
    void activate(const QwtPlot *plot, const QRectF &plotRect, Options options = Options()) override;
};

// Gives the plot the layout above, and its vertical axes the room of a whole
// line of their font past their ends.
void keepEndLabelsWhole(QwtPlot *plot);

// The plot's coordinate tracker: "x, y" under the mouse in pointerNumber's
// digits.
class CoordinateTracker : public QwtPlotPicker
{
public:
    using QwtPlotPicker::QwtPlotPicker;
    using QwtPlotPicker::trackerText;   // what it shows at a canvas point

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};
