#include "axisscale.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text_engine.h>
#include <qwt_transform.h>

namespace {

const double Largest = std::numeric_limits<double>::max();

// Narrower than this, the plot's pixels per unit are beyond a double.
const double NarrowestWidth = 1e-300;

// Eight steps of the doubles: ticks no closer than one step (see majorStep)
// are 1, 2 or 5 times a power of ten, so at most 2.5 steps apart, and three
// of them fit.
const double NarrowestSteps = 8;

// More ticks than this on one axis come from no sensible request.
const int MostTicks = 1000;

// A hair taken off a width before it is divided into steps, as the plotting
// library does, so that 0 .. 100 in ten steps takes steps of 10, not of 20.
const double Hair = 1e-6;

// The distance from v (0 or more) to the next larger double.
double doubleStep(double v)
{
    if (v < std::numeric_limits<double>::min())
        return std::numeric_limits<double>::denorm_min();
    return std::ldexp(1.0, std::ilogb(v) - (std::numeric_limits<double>::digits - 1));
}

double largerEnd(double low, double high)
{
    return std::max(std::fabs(low), std::fabs(high));
}

double narrowestWidth(double low, double high)
{
    return std::max(NarrowestSteps * doubleStep(largerEnd(low, high)), NarrowestWidth);
}

bool wideEnough(double low, double high)
{
    return high - low >= narrowestWidth(low, high);   // a width beyond a double is wide enough
}

// A step between ticks as the decimal it stands for, digits x 10^exponent,
// with the double nearest to it. Ticks are whole multiples of the decimal,
// each worked out as a decimal and only then rounded to a double, so that a
// tick's label reads back as the very tick: 3 x 1e23 taken in doubles is
// 2.9999999999999997e23, while "3e+23" reads as 3.0000000000000001e23.
struct DecimalStep
{
    unsigned long long digits = 1;
    int exponent = 0;
    double value = 1;
};

// The double nearest to the decimal digits x 10^exponent, the digits a
// whole number however large: inf beyond the largest double.
double decimalValue(bool negative, unsigned __int128 digits, int exponent)
{
    char text[64];
    char *at = text + sizeof text;
    *--at = '\0';
    // The exponent, then the digits before it, written from the end.
    for (unsigned e = unsigned(std::abs(exponent)); ; e /= 10) {
        *--at = char('0' + e % 10);
        if (e < 10)
            break;
    }
    if (exponent < 0)
        *--at = '-';
    *--at = 'e';
    do {
        *--at = char('0' + unsigned(digits % 10));
        digits /= 10;
    } while (digits > 0);
    if (negative)
        *--at = '-';
    return std::strtod(at, nullptr);   // no decimal point: the locale's is never read
}

DecimalStep decimalStep(unsigned long long digits, int exponent)
{
    return {digits, exponent, decimalValue(false, digits, exponent)};
}

// A step given as a double (v > 0): the shortest decimal that reads as it.
DecimalStep decimalOf(double v)
{
    char text[64];
    const std::to_chars_result written
        = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    const std::string_view scientific(text, size_t(written.ptr - text));
    const size_t e = scientific.find('e');
    unsigned long long digits = 0;
    int fraction = 0;
    bool point = false;
    for (size_t i = 0; i < e; ++i) {
        if (scientific[i] == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + unsigned(scientific[i] - '0');
        fraction += point;
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.end(), exponent);
    return {digits, exponent - fraction, v};
}

// The smallest of 1, 2 and 5 times a power of ten that is v or more (v > 0);
// 1e308 for anything beyond it.
DecimalStep roundStep(double v)
{
    if (!(v < 1e308))
        return decimalStep(1, 308);
    // The decade below v, or one lower where the logarithm rounded up.
    const int decade = int(std::floor(std::log10(v))) - 1;
    for (int exponent : {decade, decade + 1, decade + 2})
        for (unsigned long long times : {1ULL, 2ULL, 5ULL}) {
            const DecimalStep step = decimalStep(times, exponent);
            if (step.value >= v)
                return step;
        }
    return decimalStep(1, decade + 3);
}

// The step between major ticks: the width divided into at most maxSteps
// round steps, but never finer than the doubles at the ends, where
// neighbouring ticks would be one number.
DecimalStep majorStep(double low, double high, int maxSteps)
{
    const int steps = std::max(maxSteps, 1);
    // Each end divided first: the width itself may be beyond a double.
    const double perStep = high / steps - low / steps;
    const DecimalStep byWidth = roundStep(perStep * (1 - Hair));
    const DecimalStep byDoubles = roundStep(doubleStep(largerEnd(low, high)));
    return byWidth.value >= byDoubles.value ? byWidth : byDoubles;
}

// The double nearest to k times the step's decimal (k a whole number).
double multiple(double k, const DecimalStep &step)
{
    const auto times = static_cast<unsigned __int128>(std::fabs(k));
    return decimalValue(k < 0, times * step.digits, step.exponent) + 0.0;   // + 0.0: no "-0"
}

// The whole multiples k * step from low to high, in order, each the double
// nearest to the decimal it stands for. Where the doubles are as coarse as
// the step, k is found only to within one: the multiples are taken from one
// before to one after, and those outside the ends left out, as is one that
// the rounding made equal to the one before. A multiple beyond the largest
// double is no tick, nor is one a hair outside an end: put on the end, its
// label would read as a number the axis does not reach.
template <typename Take>
void forEachMultiple(double low, double high, const DecimalStep &step, Take take)
{
    const double first = std::ceil(low / step.value) - 1;
    const double last = std::floor(high / step.value) + 1;
    bool any = false;
    double previous = 0;
    int count = 0;
    // k stays below 2^53 (step is no finer than the doubles at the ends), so
    // it counts in whole numbers.
    for (double k = first; k <= last && count < MostTicks; ++k) {
        const double value = multiple(k, step);
        if (value < low || value > high || (any && value == previous))
            continue;
        take(k, value);
        previous = value;
        any = true;
        ++count;
    }
}

// A number as the range boxes read it back: a point for the decimal mark and
// no thousands separators, whatever the locale ("1,000" reads as 1).
QString plainNumber(double value, int digits)
{
    return QLocale::c().toString(value, 'g', digits);
}

// The double a number text reads as, as a range box reads it; false for a
// number beyond the doubles.
bool readNumber(const QString &text, double &read)
{
    const QByteArray bytes = text.toLatin1();
    const char *end = bytes.constData() + bytes.size();
    const std::from_chars_result done = std::from_chars(bytes.constData(), end, read);
    return done.ec == std::errc() && done.ptr == end;
}

bool readsAs(const QString &text, double value)
{
    double read = 0;
    return readNumber(text, read) && read == value;
}

// The margin the plotting library leaves between the canvas's frame and the
// ends of its axes; the layout widens it where an end label needs more.
const int CanvasMargin = 4;

// Scale values are halved on their way to the screen: the widest axis is
// twice as wide as a double reaches, its half is not. Halving is exact but
// for the last bit of numbers below 2.2e-308, which no axis is narrow enough
// to show.
class HalvedValues : public QwtTransform
{
public:
    double transform(double value) const override { return value / 2; }
    double invTransform(double value) const override { return value * 2; }
    QwtTransform *copy() const override { return new HalvedValues; }
};

} // namespace

bool keptAxisSpan(double from, double to, AxisSpan &kept)
{
    if (std::isnan(from) || std::isnan(to))
        return false;
    double low = std::clamp(std::min(from, to), -Largest, Largest);
    double high = std::clamp(std::max(from, to), -Largest, Largest);
    bool widened = false;
    if (low == high) {
        // A flat curve: a tenth of its value on either side, 1 around zero.
        const double margin = low == 0 ? 1 : std::max(std::fabs(low) / 10, NarrowestWidth);
        low = std::max(low - margin, -Largest);
        high = std::min(high + margin, Largest);
    } else {
        widened = !wideEnough(low, high);
    }
    // Widened around the middle; the wider ends may lie where the doubles
    // step twice as far, and then it takes another round.
    for (int round = 0; round < 8 && !wideEnough(low, high); ++round) {
        const double width = narrowestWidth(low, high);
        const double middle = low / 2 + high / 2;
        low = middle - width / 2;
        high = middle + width / 2;
        // The ends rounded to doubles may lie a hair closer than the width.
        for (int hair = 0; hair < 4 && high - low < width; ++hair)
            high = std::nextafter(high, Largest);
        if (high > Largest) {
            high = Largest;
            low = Largest - width;
        } else if (low < -Largest) {
            low = -Largest;
            high = -Largest + width;
        }
    }
    const bool upsideDown = from > to;
    kept.from = upsideDown ? high : low;
    kept.to = upsideDown ? low : high;
    kept.widened = widened;
    return true;
}

AxisScaleEngine::AxisScaleEngine(const QwtPlot *plot, int axis)
    : plot(plot), axis(axis)
{
    setTransformation(new HalvedValues);
}

void AxisScaleEngine::autoScale(int maxSteps, double &x1, double &x2, double &stepSize) const
{
    AxisSpan kept;
    if (!keptAxisSpan(x1, x2, kept))
        return;   // divideScale keeps the axis as it is
    const double low = std::min(kept.from, kept.to), high = std::max(kept.from, kept.to);
    const DecimalStep step = majorStep(low, high, maxSteps);
    // Out to whole steps, the ticks the division will put there, as far as
    // the doubles reach. A step that the division rounds can land a whole
    // step inside an end: the end stays.
    x1 = std::max(std::min(low, multiple(std::floor(low / step.value), step)), -Largest);
    x2 = std::min(std::max(high, multiple(std::ceil(high / step.value), step)), Largest);
    stepSize = step.value;
}

QwtScaleDiv AxisScaleEngine::divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                                         double stepSize) const
{
    AxisSpan kept;
    if (!keptAxisSpan(x1, x2, kept)) {
        const QwtScaleDiv &now = plot->axisScaleDiv(axis);
        if (!keptAxisSpan(now.lowerBound(), now.upperBound(), kept))
            keptAxisSpan(0, 1000, kept);   // the plotting library's first axis
        kept.widened = false;
    }
    if (kept.widened && widened)
        widened();

    const double low = std::min(kept.from, kept.to), high = std::max(kept.from, kept.to);
    DecimalStep step = majorStep(low, high, maxMajorSteps);
    // A step the caller gives counts when it is no finer and gives no more ticks.
    const double given = std::fabs(stepSize);
    if (given >= step.value && std::isfinite(given))
        step = decimalOf(given);

    QList<double> ticks[QwtScaleDiv::NTickTypes];
    forEachMultiple(low, high, step, [&](double, double value) { ticks[QwtScaleDiv::MajorTick] << value; });

    // Minor ticks divide a major step into whole parts, none finer than the
    // doubles; the middle one of an even division is a medium tick.
    if (maxMinorSteps > 0) {
        DecimalStep minor = roundStep(step.value / maxMinorSteps * (1 - Hair));
        double parts = std::round(step.value / minor.value);
        if (std::fabs(parts * minor.value - step.value) > Hair * step.value) {
            minor = decimalStep(step.digits * 5, step.exponent - 1);   // half the step
            parts = 2;
        }
        if (parts >= 2 && minor.value >= doubleStep(largerEnd(low, high))) {
            forEachMultiple(low, high, minor, [&](double k, double value) {
                const double part = std::fabs(std::fmod(k, parts));
                if (part == 0)
                    return;   // a major tick
                const bool medium = std::fmod(parts, 2) == 0 && part == parts / 2;
                ticks[medium ? QwtScaleDiv::MediumTick : QwtScaleDiv::MinorTick] << value;
            });
        }
    }

    QwtScaleDiv division(low, high, ticks);
    if (kept.from > kept.to)
        division.invert();
    return division;
}

QwtText AxisScaleDraw::label(double value) const
{
    if (!(scaleDiv() == measured)) {
        // The fewest digits, from six on, with which every major tick's
        // label reads back as that very tick: what a range box takes when
        // the label is typed into it. Distinct ticks then read differently.
        measured = scaleDiv();
        const QList<double> ticks = measured.ticks(QwtScaleDiv::MajorTick);
        for (digits = 6; digits < std::numeric_limits<double>::max_digits10; ++digits) {
            bool exact = true;
            for (int i = 0; i < ticks.size() && exact; ++i)
                exact = readsAs(plainNumber(ticks[i], digits), ticks[i]);
            if (exact)
                break;
        }
    }
    return plainNumber(value, digits);
}

double AxisScaleDraw::extent(const QFont &font) const
{
    double whole = QwtScaleDraw::extent(font);
    if (orientation() == Qt::Horizontal && hasComponent(Labels)) {
        double left = 0, right = 0, top = 0, bottom = 0;
        QwtText::textEngine(QwtText::PlainText)->textMargins(font, QString(), left, right, top, bottom);
        whole += alignment() == TopScale ? top : bottom;
    }
    return whole;
}

void AxisScaleDraw::draw(QPainter *painter, const QPalette &palette) const
{
    lastLabel = QRectF();
    QwtScaleDraw::draw(painter, palette);
}

void AxisScaleDraw::drawLabel(QPainter *painter, double value) const
{
    // Where the label goes, with the room of a blank on either side.
    const qreal blank = QFontMetricsF(painter->font()).horizontalAdvance(QLatin1Char(' '));
    const QRectF place = labelRect(painter->font(), value).translated(labelPosition(value))
                             .adjusted(-blank, 0, blank, 0);
    if (place.isEmpty() || (!lastLabel.isNull() && place.intersects(lastLabel)))
        return;
    lastLabel = place;
    QwtScaleDraw::drawLabel(painter, value);
}

QString pointerNumber(double value, double pixelWidth)
{
    // Past an end of the widest axis the canvas lies beyond the doubles
    // (its top rows above 1.7976931348623157e308 doubled to inf): the
    // coordinate there is the largest double.
    if (std::isinf(value))
        value = std::copysign(Largest, value);
    int digits = std::numeric_limits<double>::max_digits10;
    if (std::isfinite(value) && std::isfinite(pixelWidth) && pixelWidth > 0) {
        const double told = std::max(std::fabs(value), pixelWidth) / pixelWidth;
        digits = std::clamp(int(std::floor(std::log10(told))) + 2, 4, digits);
    }
    // Rounded to few digits, a coordinate near the largest double would read
    // as one past it ("1.798e+308", which no range box takes): it gets the
    // digits that keep it within the doubles.
    double read = 0;
    QString text = plainNumber(value, digits);
    while (digits < std::numeric_limits<double>::max_digits10 && !readNumber(text, read))
        text = plainNumber(value, ++digits);
    return text;
}

void AxisLayout::activate(const QwtPlot *plot, const QRectF &plotRect, Options options)
{
    // What each side of the canvas needs between the end of an axis along it
    // and the canvas's edge: the room that axis's end label takes past the
    // end (its scale widget's border hint). With that much margin the label
    // stays beside the canvas, within its own scale widget and the plot.
    int room[QwtPlot::axisCnt] = {};
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!plot->axisEnabled(axis))
            continue;
        int start = 0, end = 0;
        plot->axisWidget(axis)->getBorderDistHint(start, end);
        const bool vertical = axis == QwtPlot::yLeft || axis == QwtPlot::yRight;
        int &before = room[vertical ? QwtPlot::xTop : QwtPlot::yLeft];
        int &after = room[vertical ? QwtPlot::xBottom : QwtPlot::yRight];
        before = std::max(before, start);
        after = std::max(after, end);
    }
    int frame[QwtPlot::axisCnt] = {};
    if (!(options & IgnoreFrames)) {
        const QMargins margins = plot->canvas()->contentsMargins();
        frame[QwtPlot::yLeft] = margins.left();
        frame[QwtPlot::yRight] = margins.right();
        frame[QwtPlot::xTop] = margins.top();
        frame[QwtPlot::xBottom] = margins.bottom();
    }
    for (int side = 0; side < QwtPlot::axisCnt; ++side)
        setCanvasMargin(std::max(CanvasMargin, room[side] - frame[side]), side);
    QwtPlotLayout::activate(plot, plotRect, options);
}

void keepEndLabelsWhole(QwtPlot *plot)
{
    plot->setPlotLayout(new AxisLayout);
    // A label sits centred on its tick, measured from the top of its digits
    // to its baseline; a whole line of the font reaches further: above, to
    // the font's ascent, below, by its descent.
    for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
        QwtScaleWidget *scale = plot->axisWidget(axis);
        const QFont font = scale->font();
        QwtText digits(QStringLiteral("0123456789"));
        digits.setLayoutAttribute(QwtText::MinimumLayout);
        const double half = digits.textSize(font).height() / 2;
        double left = 0, right = 0, top = 0, bottom = 0;
        QwtText::textEngine(QwtText::PlainText)->textMargins(font, digits.text(), left, right, top, bottom);
        scale->setMinBorderDist(int(std::ceil(half + top)), int(std::ceil(half + bottom)));
    }
}

QwtText CoordinateTracker::trackerTextF(const QPointF &pos) const
{
    // Units per pixel of an axis; halved on the way, as the widest axis
    // spans more than one double holds.
    const auto pixelWidth = [this](int axis) {
        const QwtScaleMap map = plot()->canvasMap(axis);
        const double pixels = std::fabs(map.p2() - map.p1());
        return pixels > 0 ? std::fabs(map.s2() / 2 - map.s1() / 2) / pixels * 2 : 0.0;
    };
    return QwtText(pointerNumber(pos.x(), pixelWidth(xAxis())) + QStringLiteral(", ")
                   + pointerNumber(pos.y(), pixelWidth(yAxis())));
}
