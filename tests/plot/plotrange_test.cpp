// The plot window's axes and four range boxes at any magnitude: the boxes
// show the axes' bounds as they are (from the first paint, and after a zoom,
// a pan or the wheel too), take what is typed in the notations they show, and
// an arrow click steps from the real bound by a round share of the axis's
// span. However an axis is set, out to the largest doubles and in to the
// finest, it stays finite, holds the curve when zoomed out, is never
// narrower than the doubles can tell apart (a zoom stops there and says so)
// and has tick labels that read back as their very ticks (and so differ),
// written as the boxes read numbers (no thousands separators) and drawn
// whole at both ends of an axis. The
// magnifier keys step the axes as the wheel does. Driven with real mouse,
// wheel and key events on the window, also as the Math pages open it.

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include "memorycap.h"
#include "modaltools.h"
#include "plot/axisscale.h"
#include "plot/dataplot.h"
#include "plot/rangebox.h"
#include "quarvelfixture.h"
#include "wheelguard.h"
#include "quarvelform.h"

namespace {

QwtPlot *plotOf(DataPlot &w) { return w.findChild<QwtPlot *>(QStringLiteral("qwtPlot")); }

// The picker that writes the coordinates under the mouse.
CoordinateTracker *trackerOf(DataPlot &w)
{
    for (QwtPlotPicker *p : w.findChildren<QwtPlotPicker *>())
        if (auto *t = dynamic_cast<CoordinateTracker *>(p))
            return t;
    return nullptr;
}

RangeBox *box(DataPlot &w, const QString &name)
{
    auto *found = w.findChild<RangeBox *>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

QPair<double, double> axisRange(DataPlot &w, int axis)
{
    const QwtScaleDiv div = plotOf(w)->axisScaleDiv(axis);
    return qMakePair(div.lowerBound(), div.upperBound());
}

// The four boxes as (Y Low, Y High, X Start, X End).
QVector<double> boxValues(DataPlot &w)
{
    return {box(w, "leftLowSB")->value(), box(w, "leftHighSB")->value(), box(w, "rightStartSB")->value(),
            box(w, "rightStopSB")->value()};
}

QVector<double> axisValues(DataPlot &w)
{
    const auto y = axisRange(w, QwtPlot::yLeft), x = axisRange(w, QwtPlot::xBottom);
    return {y.first, y.second, x.first, x.second};
}

const double Largest = std::numeric_limits<double>::max();

void showActive(DataPlot &plot)
{
    plot.show();
    plot.activateWindow();   // a click gives a box the focus in the active window only
    if (!QTest::qWaitForWindowActive(&plot))
        qFatal("the plot window does not show");
}

struct Window
{
    DataPlot plot{QString(), QString(), QString(), QString()};

    Window(const QVector<double> &x, const QVector<double> &y)
    {
        plot.addCurve(QStringLiteral("f"), x.size(), x.constData(), y.constData(), 0, 0);
        showActive(plot);
    }

    // The calculator's iterated plot: x = 0, 1, ..., n - 1 and y = f(x).
    Window(int n, const std::function<double(double)> &f)
        : Window(points(n, [](double x) { return x; }), points(n, f))
    {
    }

    static QVector<double> points(int n, const std::function<double(double)> &f)
    {
        QVector<double> values;
        for (int i = 0; i < n; ++i)
            values << f(i);
        return values;
    }
};

// The plot window that the Math calculator opens for an expression in its
// iterate mode, shown and active.
DataPlot *calculatorPlot(const QString &expression, int points, double start, double step)
{
    Ui_QuarvelClass &ui = QuarvelFixture::window().ui;
    ModalTools::closePlots();
    ui.calculatorEasyGB->setChecked(true);
    ui.calculatorExpertGB->setChecked(false);
    ui.calculatorIterGB->setChecked(true);
    ui.calculateIterations->setValue(points);
    ui.calculatorXvalue->setValue(start);
    ui.calculatorStep->setValue(step);
    ui.calculatorCB->setEditText(expression);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { QuarvelFixture::window().MathCalculatorEval(); });
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    if (!boxes.isEmpty() || plots.size() != 1)
        qFatal("the calculator opens no plot for %s", qPrintable(expression));
    showActive(*plots.first());
    return plots.first();
}

// Clicks the box's up or down arrow where the style draws it.
void clickArrow(QAbstractSpinBox *spin, bool up)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                         | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// Selects the box's text with a click and Ctrl+A, types the text and Enter.
void typeInto(QAbstractSpinBox *spin, const QString &text)
{
    QTest::mouseClick(spin->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

void wheel(QWidget *target, QPoint at, int delta)
{
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A drag with the button held, from one point to another.
void drag(QWidget *target, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(target, button, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, button, Qt::NoModifier, to);
}

// A left drag over the middle of the canvas: a zoom into its middle half.
void zoomIntoTheMiddle(DataPlot &w)
{
    QWidget *canvas = plotOf(w)->canvas();
    const QRect r = canvas->rect();
    drag(canvas, Qt::LeftButton, QPoint(r.width() / 4, r.height() / 4), QPoint(3 * r.width() / 4, 3 * r.height() / 4));
}

QStringList tickLabels(DataPlot &w, int axis)
{
    QStringList labels;
    for (double tick : plotOf(w)->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick))
        labels << plotOf(w)->axisScaleDraw(axis)->label(tick).text();
    return labels;
}

// The distance from v (0 or more) to the neighbouring larger double (the
// smaller one at the largest).
double doubleGap(double v)
{
    return v < Largest ? std::nextafter(v, HUGE_VAL) - v : v - std::nextafter(v, 0.0);
}

// What an axis keeps to, however it was set: finite ends, so within the
// doubles; no narrower than eight gaps between the doubles at its larger end
// (nor than 1e-300); drawn at distinct finite pixels; at least three major
// ticks, each label read nearer its own tick than either neighbour (so no
// two read alike).
void verifyShowable(DataPlot &w, int axis, const QString &where)
{
    const QwtScaleDiv div = plotOf(w)->axisScaleDiv(axis);
    const double low = std::min(div.lowerBound(), div.upperBound());
    const double high = std::max(div.lowerBound(), div.upperBound());
    const QString what = QStringLiteral("%1, axis %2 from %3 to %4")
                             .arg(where).arg(axis).arg(low, 0, 'g', 17).arg(high, 0, 'g', 17);
    QVERIFY2(std::isfinite(low) && std::isfinite(high), qPrintable(what));
    // Halves: the width itself may be beyond a double.
    const double end = std::max(std::fabs(low), std::fabs(high));
    QVERIFY2(high / 2 - low / 2 >= std::max(4 * doubleGap(end), 0.5e-300), qPrintable(what));
    const QwtScaleMap map = plotOf(w)->canvasMap(axis);
    const double from = map.transform(low), to = map.transform(high);
    QVERIFY2(std::isfinite(from) && std::isfinite(to) && from != to, qPrintable(what));
    const QList<double> ticks = div.ticks(QwtScaleDiv::MajorTick);
    const QStringList labels = tickLabels(w, axis);
    QVERIFY2(ticks.size() >= 3, qPrintable(what + ": " + labels.join(" | ")));
    for (int i = 0; i < ticks.size(); ++i) {
        bool read = false;
        const double value = labels[i].toDouble(&read);   // as a range box reads it: no separators
        QVERIFY2(read, qPrintable(what + ": " + labels[i]));
        for (int j : {i - 1, i + 1})
            if (j >= 0 && j < ticks.size())
                QVERIFY2(std::fabs(value - ticks[i]) < std::fabs(value - ticks[j]),
                         qPrintable(what + ": " + labels.join(" | ")));
    }
}

// A paint device that draws nothing and keeps each text drawn on it, with
// the rectangle it takes.
class TextPlaces : public QPaintDevice
{
public:
    QList<QPair<QString, QRectF>> texts;

    TextPlaces() : engine(this) {}
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 529;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextPlaces *device) : device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        Type type() const override { return User; }
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            device->texts << qMakePair(item.text(), painter()->combinedTransform().mapRect(box));
        }

    private:
        TextPlaces *device;
    } engine;
};

// A double to the last bit, for QCOMPARE: it takes doubles that differ in
// their last bits, or both below 1e-12, for equal.
QString exact(double v)
{
    return QString::number(v, 'g', 17);
}

// The zoom step the window's zoomer stands at (0: the axes the curve set).
int zoomStep(DataPlot &w)
{
    for (auto *zoomer : w.findChildren<QwtPlotZoomer *>())
        if (zoomer->xAxis() == QwtPlot::xBottom)
            return int(zoomer->zoomRectIndex());
    return -1;
}

} // namespace

class PlotRangeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxesShowTheAxes_data();
    void boxesShowTheAxes();
    void everyBoundReadsBack();
    void arrowStepsFromTheBound_data();
    void arrowStepsFromTheBound();
    void typedBounds_data();
    void typedBounds();
    void tinyBoundsTyped_data();
    void tinyBoundsTyped();
    void refusedTextStaysAndGivesBack_data();
    void refusedTextStaysAndGivesBack();
    void refusalThenArrowOrNewEdit();
    void boundsWithoutAScale_data();
    void boundsWithoutAScale();
    void boxesFollowZoomPanAndWheel();
    void boxesEqualTheAxesFromTheFirstPaint();
    void arrowStepsUndo_data();
    void arrowStepsUndo();
    void wheelOverTheLargestDoubles_data();
    void wheelOverTheLargestDoubles();
    void everyWayKeepsTheAxesShowable_data();
    void everyWayKeepsTheAxesShowable();
    void ticksReadDifferently_data();
    void ticksReadDifferently();
    void ticksAreTheNumbersTheirLabelsRead_data();
    void ticksAreTheNumbersTheirLabelsRead();
    void longLabelsStandApart();
    void endLabelsDrawnWhole_data();
    void endLabelsDrawnWhole();
    void magnifierKeys_data();
    void magnifierKeys();
    void magnifierKeysBesideWheelAndZoom();
    void wayBackShowsTheViewLeft_data();
    void wayBackShowsTheViewLeft();
    void autoScaleHoldsItsEnds_data();
    void autoScaleHoldsItsEnds();
    void zoomStopsWhereTheDoublesPart();
    void zoomNarrowerThanOneDoubleStep_data();
    void zoomNarrowerThanOneDoubleStep();
    void pointerNumbers_data();
    void pointerNumbers();
    void trackerFitsAndTellsPixelsApart_data();
    void trackerFitsAndTellsPixelsApart();
    void trackerBeyondTheLargestDouble_data();
    void trackerBeyondTheLargestDouble();
};

// The program as main() sets it up: its locale and its wheel rule (a box
// takes the wheel once the user has clicked it).
void PlotRangeTest::initTestCase()
{
    QuarvelFixture::prepareEnvironment();
    WheelGuard::install();
    QuarvelFixture::window();   // with the rules it installs for every number box
    // An axis beyond the doubles once made the plotting library build ticks
    // without end, until the memory ran out: such a fault stops here, at a
    // few times what the test needs, and not with the machine's memory.
    capAddressSpace(rlim_t(4) << 30);
}

void PlotRangeTest::cleanup()
{
    ModalTools::closePlots();
    QToolTip::hideText();
}

void PlotRangeTest::boxesShowTheAxes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("texts");   // Y Low, Y High, X Start, X End
    // y = scale * (x + 1) over x = 0 .. 4, so y runs from scale to 5 * scale.
    QTest::newRow("10^12*(x+1)") << 1e12 << QStringList{"1e+12", "5e+12", "0", "4"};
    QTest::newRow("(x+1)/10^10") << 1e-10 << QStringList{"1e-10", "5e-10", "0", "4"};
    QTest::newRow("1e-300") << 1e-300 << QStringList{"1e-300", "5e-300", "0", "4"};
    QTest::newRow("2e307") << 2e307 << QStringList{"2e+307", "1e+308", "0", "4"};
    QTest::newRow("-0.25") << -0.25 << QStringList{"-1.25", "-0.25", "0", "4"};
    QTest::newRow("123456.5") << 123456.5 << QStringList{"123456.5", "617282.5", "0", "4"};
}

// The boxes hold and show the axes' own bounds, whole and uncut.
void PlotRangeTest::boxesShowTheAxes()
{
    QFETCH(double, scale);
    QFETCH(QStringList, texts);
    Window w(5, [scale](double x) { return scale * (x + 1); });
    QCOMPARE(boxValues(w.plot), axisValues(w.plot));
    const char *names[] = {"leftLowSB", "leftHighSB", "rightStartSB", "rightStopSB"};
    for (int i = 0; i < 4; ++i) {
        RangeBox *b = box(w.plot, names[i]);
        QCOMPARE(b->text(), texts[i]);
        // The text reads back as the bound.
        QCOMPARE(b->valueFromText(texts[i]), b->value());
    }
    QCOMPARE(axisRange(w.plot, QwtPlot::yLeft).second, qMax(scale, 5 * scale));

    // Every box is wide enough for the longest text a bound can have.
    for (const char *name : names) {
        RangeBox *b = box(w.plot, name);
        QLineEdit *edit = b->findChild<QLineEdit *>();
        for (double v : {-2.2250738585072014e-308, -1.7976931348623157e308, -0.00012345678901234567}) {
            const QString text = b->textFromValue(v);
            QVERIFY2(edit->fontMetrics().horizontalAdvance(text) < edit->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(edit->contentsRect().width())));
        }
    }
}

// Any double, shown and then read back by the box, is the same double.
void PlotRangeTest::everyBoundReadsBack()
{
    RangeBox b;
    quint64 bits = 0x9E3779B97F4A7C15ull;
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v;
        memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            continue;
        const QString text = b.textFromValue(v);
        int pos = 0;
        QString copy = text;
        QCOMPARE(b.validate(copy, pos), QValidator::Acceptable);
        b.setValue(0);   // so that the text is not the box's own
        QCOMPARE(exact(b.valueFromText(text)), exact(v));
        b.setValue(v);
        QCOMPARE(exact(b.value()), exact(v));
        ++checked;
    }
    QVERIFY(checked > 10000);
    for (double v : {std::numeric_limits<double>::denorm_min(), 2 * std::numeric_limits<double>::denorm_min(),
                     -std::numeric_limits<double>::min(), 1e-310, Largest, -Largest}) {
        b.setValue(0);
        QCOMPARE(exact(b.valueFromText(b.textFromValue(v))), exact(v));
        b.setValue(v);
        QCOMPARE(exact(b.value()), exact(v));
        QCOMPARE(b.text(), b.textFromValue(v));
    }
}

void PlotRangeTest::arrowStepsFromTheBound_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("clicks");   // up when positive
    QTest::addColumn<double>("expected");
    // y = scale * (x + 1), x = 0 .. 4: the span is 4 * scale, and a click moves
    // by the power of ten one below the span's leading digit, 0.1 * scale.
    QTest::newRow("Y High 5e12 up") << 1e12 << "leftHighSB" << 1 << 5.1e12;
    QTest::newRow("Y Low 1e12 down") << 1e12 << "leftLowSB" << -1 << 9e11;
    QTest::newRow("Y High 5e-10 up twice") << 1e-10 << "leftHighSB" << 2 << 5.2e-10;
    QTest::newRow("Y Low 1e-300 down") << 1e-300 << "leftLowSB" << -1 << 9e-301;
    // Tenths add up as decimals: 5 + 0.1 + 0.1 + 0.1 is 5.3, not 5.300000000000001.
    QTest::newRow("Y High 5 up three times") << 1.0 << "leftHighSB" << 3 << 5.3;
    // The x axis spans 4: steps of 0.1.
    QTest::newRow("X End 4 down") << 1e12 << "rightStopSB" << -1 << 3.9;
    QTest::newRow("Y High 1e308 up") << 2e307 << "leftHighSB" << 1 << 1.01e308;
}

void PlotRangeTest::arrowStepsFromTheBound()
{
    QFETCH(double, scale);
    QFETCH(QString, name);
    QFETCH(int, clicks);
    QFETCH(double, expected);
    Window w(5, [scale](double x) { return scale * (x + 1); });
    RangeBox *b = box(w.plot, name);
    for (int i = 0; i < std::abs(clicks); ++i)
        clickArrow(b, clicks > 0);
    QCOMPARE(b->value(), expected);
    QCOMPARE(boxValues(w.plot), axisValues(w.plot));

    // The wheel over the box, once it has been clicked, steps it back.
    wheel(b, b->rect().center(), clicks > 0 ? -120 * clicks : 120 * -clicks);
    QCOMPARE(boxValues(w.plot), axisValues(w.plot));
    const double start = name == QLatin1String("rightStopSB") ? 4 : name == QLatin1String("leftLowSB") ? scale : 5 * scale;
    QCOMPARE(b->value(), start);
}

void PlotRangeTest::typedBounds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");   // after Enter
    QTest::newRow("1e12") << "1e12" << 1e12 << "1e+12";
    QTest::newRow("1E+12") << "1E+12" << 1e12 << "1e+12";
    QTest::newRow("thirteen digits") << "1000000000000" << 1e12 << "1e+12";
    QTest::newRow("0.0000000004") << "0.0000000004" << 4e-10 << "4e-10";
    QTest::newRow("4e-10") << "4e-10" << 4e-10 << "4e-10";
    QTest::newRow("-3.25") << "-3.25" << -3.25 << "-3.25";
    QTest::newRow(".5") << ".5" << 0.5 << "0.5";
    QTest::newRow("+7") << "+7" << 7.0 << "7";
    QTest::newRow("1.5e-300") << "1.5e-300" << 1.5e-300 << "1.5e-300";
    QTest::newRow("1.7976931348623157e308") << "1.7976931348623157e308" << 1.7976931348623157e308
                                            << "1.7976931348623157e+308";
    QTest::newRow("0.1 + 0.2 in full") << "0.30000000000000004" << 0.30000000000000004 << "0.30000000000000004";
    // A decimal comma is the point (never a thousands separator: 1,5 is not 15).
    QTest::newRow("1,5") << "1,5" << 1.5 << "1.5";
    QTest::newRow("-0,25e3") << "-0,25e3" << -250.0 << "-250";
    // Blanks around a number are harmless.
    QTest::newRow("blanks around") << " 7 " << 7.0 << "7";
}

// What is typed is the bound: on the axis, and shown back in the box.
void PlotRangeTest::typedBounds()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    Window w(5, [](double x) { return x; });
    RangeBox *high = box(w.plot, "leftHighSB");
    typeInto(high, typed);
    QCOMPARE(high->value(), value);
    QCOMPARE(high->text(), shown);
    QCOMPARE(axisRange(w.plot, QwtPlot::yLeft).second, value);

    // While typing, the box keeps the text as typed ("2." on the way to 2.5).
    RangeBox *start = box(w.plot, "rightStartSB");
    QTest::mouseClick(start->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(start, QStringLiteral("2."));
    QCOMPARE(start->text(), QStringLiteral("2."));
    QCOMPARE(axisRange(w.plot, QwtPlot::xBottom).first, 2.0);
    QTest::keyClicks(start, QStringLiteral("5"));
    QCOMPARE(axisRange(w.plot, QwtPlot::xBottom).first, 2.5);
    QCOMPARE(start->text(), QStringLiteral("2.5"));
}

void PlotRangeTest::tinyBoundsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");   // once left
    const double smallest = std::numeric_limits<double>::denorm_min();   // 2^-1074
    const double normal = std::numeric_limits<double>::min();            // 2^-1022
    QTest::newRow("5e-324") << "5e-324" << smallest << "5e-324";
    QTest::newRow("4.9406564584124654e-324") << "4.9406564584124654e-324" << smallest << "5e-324";
    QTest::newRow("1e-323") << "1e-323" << 2 * smallest << "1e-323";
    QTest::newRow("2.2250738585072014e-308") << "2.2250738585072014e-308" << normal << "2.2250738585072014e-308";
    // Written out: 323 zeros after the point, then 5; 307 zeros, then the digits of 2^-1022.
    QTest::newRow("0.000...05") << "0." + QString(323, QLatin1Char('0')) + "5" << smallest << "5e-324";
    QTest::newRow("0.000...022250738585072014")
        << "0." + QString(307, QLatin1Char('0')) + "22250738585072014" << normal << "2.2250738585072014e-308";
    QTest::newRow("-1e-310") << "-1e-310" << -1e-310 << "-1e-310";
}

// The bounds nearest zero, in any spelling the box reads: the box holds and
// shows the very double, and the axis starts there.
void PlotRangeTest::tinyBoundsTyped()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    Window w(5, [](double x) { return x; });   // y from 0 to 4
    RangeBox *low = box(w.plot, "leftLowSB");
    QToolTip::hideText();
    QTest::mouseClick(low->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::keyClick(low, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(low, typed);
    QCOMPARE(low->text(), typed);
    QCOMPARE(exact(low->value()), exact(value));
    QTest::keyClick(low, Qt::Key_Tab);
    QCOMPARE(exact(low->value()), exact(value));
    QCOMPARE(low->text(), shown);
    QCOMPARE(exact(axisRange(w.plot, QwtPlot::yLeft).first), exact(value));
    QCOMPARE(axisRange(w.plot, QwtPlot::yLeft).second, 4.0);
    QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
}

void PlotRangeTest::refusedTextStaysAndGivesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");   // the key that leaves the box
    QTest::newRow("Y High 1e309, Tab") << "leftHighSB" << "1e309" << int(Qt::Key_Tab);
    QTest::newRow("Y High -1.8e308, Enter") << "leftHighSB" << "-1.8e308" << int(Qt::Key_Return);
    QTest::newRow("Y High 2e-324, Tab") << "leftHighSB" << "2e-324" << int(Qt::Key_Tab);
    // Past the largest as the box shows it, though a double rounds it there.
    QTest::newRow("X End 1.7976931348623158e308, Enter") << "rightStopSB" << "1.7976931348623158e308"
                                                          << int(Qt::Key_Return);
    // A key that made no number was dropped without a word: "12 5" became
    // 125 and the axis moved there; "-" and an empty box were put back on
    // Tab without red text or a note.
    QTest::newRow("X Start 12 5, Tab") << "rightStartSB" << "12 5" << int(Qt::Key_Tab);
    QTest::newRow("X End 12 5, Enter") << "rightStopSB" << "12 5" << int(Qt::Key_Return);
    QTest::newRow("Y High 12 5, Escape") << "leftHighSB" << "12 5" << int(Qt::Key_Escape);
    QTest::newRow("Y Low -, Tab") << "leftLowSB" << "-" << int(Qt::Key_Tab);
    QTest::newRow("X Start empty, Tab") << "rightStartSB" << "" << int(Qt::Key_Tab);
    QTest::newRow("Y Low empty, Enter") << "leftLowSB" << "" << int(Qt::Key_Return);
    QTest::newRow("X End 2x.5, Tab") << "rightStopSB" << "2x.5" << int(Qt::Key_Tab);
    QTest::newRow("Y Low 2.5.1, Tab") << "leftLowSB" << "2.5.1" << int(Qt::Key_Tab);
}

// A text the box cannot take stays as typed, in red, refused at once beside
// the box (its tool tip says it too); the box and the axis hold the bound of
// before the edit (not the one typed on the way: "1e30" of "1e309", "12" of
// "12 5"), and leaving the box brings that bound back and says so, as every
// number box of the main window does.
void PlotRangeTest::refusedTextStaysAndGivesBack()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, leave);
    DataPlot *w = calculatorPlot(QStringLiteral("sin(x*pi/180)"), 360, 0, 1);
    RangeBox *b = box(*w, name);
    QLineEdit *edit = b->findChild<QLineEdit *>();
    const QVector<double> axes = axisValues(*w);
    const double before = b->value();
    const QString shown = b->text();
    QCOMPARE(b->textFromValue(before), shown);
    const QMap<QString, QString> captions{{"leftHighSB", "Y High"}, {"leftLowSB", "Y Low"},
                                          {"rightStartSB", "X Start"}, {"rightStopSB", "X End"}};
    const QString caption = captions.value(name);
    const QString range = QStringLiteral("0 or a number of magnitude 5e-324 to 1.7976931348623157e+308");
    const QString refusal = typed.isEmpty()
        ? QStringLiteral("%1 takes %2, and is empty: leaving the box brings back %3.").arg(caption, range, shown)
        : QStringLiteral("%1 takes %2, not %3: leaving the box brings back %4.").arg(caption, range, typed, shown);
    const QString back = typed.isEmpty()
        ? QStringLiteral("%1 is back at %2: it takes %3, and was left empty.").arg(caption, shown, range)
        : QStringLiteral("%1 is back at %2: it takes %3, not %4.").arg(caption, shown, range, typed);

    QToolTip::hideText();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    if (typed.isEmpty())
        QTest::keyClick(b, Qt::Key_Backspace);
    else
        QTest::keyClicks(b, typed);
    QCOMPARE(b->text(), typed);
    QCOMPARE(b->value(), before);
    QCOMPARE(axisValues(*w), axes);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), refusal);
    QCOMPARE(b->toolTip(), refusal);
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(176, 0, 0));

    QTest::keyClick(b, Qt::Key(leave));
    QCOMPARE(b->text(), shown);
    QCOMPARE(b->value(), before);
    QCOMPARE(axisValues(*w), axes);
    QTRY_COMPARE(QToolTip::text(), back);
    QVERIFY(QToolTip::isVisible());
    QVERIFY(edit->palette().color(QPalette::Text) != QColor(176, 0, 0));
    QCOMPARE(b->toolTip(), QString());
}

// Once a text is refused, an arrow steps from the bound of before the edit,
// and says that the box now holds the bound it stepped to. Typed over the
// whole of a bound shown, a new edit begins: a refusal then gives back that
// bound.
void PlotRangeTest::refusalThenArrowOrNewEdit()
{
    DataPlot *w = calculatorPlot(QStringLiteral("sin(x*pi/180)"), 360, 0, 1);
    RangeBox *high = box(*w, "leftHighSB");
    QCOMPARE(high->value(), 1.0);
    const QString range = QStringLiteral("0 or a number of magnitude 5e-324 to 1.7976931348623157e+308");
    QTest::mouseClick(high->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(high, QStringLiteral("12 5"));
    QCOMPARE(high->value(), 1.0);
    // The span 2 (Y Low -1) steps by 0.1: 1 + 0.1.
    QTest::keyClick(high, Qt::Key_Up);
    QCOMPARE(high->value(), 1.1);
    QCOMPARE(high->text(), QStringLiteral("1.1"));
    QCOMPARE(axisRange(*w, QwtPlot::yLeft).second, 1.1);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Y High now holds 1.1: it takes %1, not 12 5.").arg(range));

    // "3" typed and not left; then all of it typed over: "4 4" gives back 3.
    QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(high, QStringLiteral("3"));
    QCOMPARE(high->value(), 3.0);
    QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(high, QStringLiteral("4 4"));
    QCOMPARE(high->value(), 3.0);
    QCOMPARE(QToolTip::text(),
             QStringLiteral("Y High takes %1, not 4 4: leaving the box brings back 3.").arg(range));
    QTest::keyClick(high, Qt::Key_Tab);
    QCOMPARE(high->text(), QStringLiteral("3"));
    QCOMPARE(axisRange(*w, QwtPlot::yLeft).second, 3.0);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Y High is back at 3: it takes %1, not 4 4.").arg(range));
}

void PlotRangeTest::boundsWithoutAScale_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<double>("axisLow");
    QTest::addColumn<double>("axisHigh");
    const double largest = std::numeric_limits<double>::max();
    // Equal bounds: a tenth of the value on either side, 1 around zero.
    QTest::newRow("5 and 5") << "5" << "5" << 4.5 << 5.5;
    QTest::newRow("0 and 0") << "0" << "0" << -1.0 << 1.0;
    // Wider than a double reaches: as typed.
    QTest::newRow("+-1.7e308") << "-1.7e308" << "1.7e308" << -1.7e308 << 1.7e308;
    QTest::newRow("+-1.7e308 upside down") << "1.7e308" << "-1.7e308" << 1.7e308 << -1.7e308;
    QTest::newRow("+-the largest") << "-1.7976931348623157e308" << "1.7976931348623157e308" << -largest << largest;
    // Low above high: the axis upside down, as typed.
    QTest::newRow("3 and 2") << "3" << "2" << 3.0 << 2.0;
}

// Bounds that make no scale as they stand get an axis with labels, and the
// boxes keep what was typed.
void PlotRangeTest::boundsWithoutAScale()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(double, axisLow);
    QFETCH(double, axisHigh);
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) {
            // (The offscreen platform's own words on the windows it cannot
            // size or raise, as when a note shows.)
            if (!message.contains(QLatin1String("propagateSizeHints"))
                && !message.contains(QLatin1String("does not support raise()")))
                messages << message;
        });
    Window w(5, [](double x) { return x; });
    // High first when the new low would stand above the old high, so that
    // the pair is the one typed.
    typeInto(box(w.plot, "leftHighSB"), high);
    typeInto(box(w.plot, "leftLowSB"), low);
    typeInto(box(w.plot, "leftHighSB"), high);
    w.plot.grab();
    qInstallMessageHandler(previous);
    QCOMPARE(messages.join(" / "), QString());   // no "divideScale: overflow"
    QCOMPARE(box(w.plot, "leftLowSB")->value(), low.toDouble());
    QCOMPARE(box(w.plot, "leftHighSB")->value(), high.toDouble());
    QCOMPARE(axisRange(w.plot, QwtPlot::yLeft), qMakePair(axisLow, axisHigh));
    QVERIFY(plotOf(w.plot)->axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick).size() >= 3);
}

void PlotRangeTest::boxesFollowZoomPanAndWheel()
{
    Window w(101, [](double x) { return x; });   // 0 .. 100 on both axes
    QWidget *canvas = plotOf(w.plot)->canvas();
    const QRect r = canvas->rect();

    // A left drag zooms into the rectangle.
    const QPoint from(r.width() / 4, r.height() / 4), to(r.width() / 2, r.height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    const QVector<double> zoomed = axisValues(w.plot);
    QVERIFY2(zoomed[2] > 10 && zoomed[3] < 60, qPrintable(QStringLiteral("%1 .. %2").arg(zoomed[2]).arg(zoomed[3])));
    QCOMPARE(boxValues(w.plot), zoomed);
    // Each box shows its bound to the last digit.
    QCOMPARE(box(w.plot, "rightStartSB")->valueFromText(box(w.plot, "rightStartSB")->text()), zoomed[2]);

    // A click then steps from the zoomed bound: the x span is 20 to 50, so 1.
    RangeBox *end = box(w.plot, "rightStopSB");
    clickArrow(end, true);
    const double span = zoomed[3] - zoomed[2];
    const double step = std::pow(10.0, std::floor(std::log10(span)) - 1);
    QVERIFY2(std::fabs(end->value() - (zoomed[3] + step)) < 1e-12 * zoomed[3],
             qPrintable(QStringLiteral("%1 after %2").arg(end->value(), 0, 'g', 17).arg(zoomed[3], 0, 'g', 17)));
    QCOMPARE(axisRange(w.plot, QwtPlot::xBottom).second, end->value());

    // A middle-button drag pans both axes.
    const QVector<double> beforePan = axisValues(w.plot);
    QTest::mousePress(canvas, Qt::MiddleButton, Qt::NoModifier, r.center());
    const QPoint dragged = r.center() + QPoint(r.width() / 5, r.height() / 5);
    QMouseEvent pan(QEvent::MouseMove, dragged, canvas->mapToGlobal(dragged), Qt::NoButton, Qt::MiddleButton,
                    Qt::NoModifier);
    QApplication::sendEvent(canvas, &pan);
    QTest::mouseRelease(canvas, Qt::MiddleButton, Qt::NoModifier, dragged);
    const QVector<double> panned = axisValues(w.plot);
    QVERIFY(panned[2] < beforePan[2] && panned[0] > beforePan[0]);
    QCOMPARE(boxValues(w.plot), panned);

    // The wheel over the canvas rescales the left axis.
    wheel(canvas, r.center(), 120);
    const QVector<double> magnified = axisValues(w.plot);
    QVERIFY(magnified[1] - magnified[0] > panned[1] - panned[0]);
    QCOMPARE(boxValues(w.plot), magnified);

    // A right click steps back to the previous zoom.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, from);
    QCOMPARE(axisRange(w.plot, QwtPlot::xBottom), qMakePair(0.0, 100.0));
    QCOMPARE(boxValues(w.plot), (QVector<double>{0, 100, 0, 100}));
}

// The plot that the calculator opens for 101 points of x/100, x from 0 to
// 100: the boxes read the axes from the first paint, and a step or a typed
// bound works from them.
void PlotRangeTest::boxesEqualTheAxesFromTheFirstPaint()
{
    DataPlot *w = calculatorPlot(QStringLiteral("x/100"), 101, 0, 1);
    w->grab();
    QCOMPARE(axisValues(*w), (QVector<double>{0, 1, 0, 100}));
    QCOMPARE(boxValues(*w), axisValues(*w));
    QCOMPARE(box(*w, "rightStopSB")->text(), QStringLiteral("100"));

    // X End up: the power of ten one below the span's leading digit, 10.
    clickArrow(box(*w, "rightStopSB"), true);
    QCOMPARE(axisRange(*w, QwtPlot::xBottom), qMakePair(0.0, 110.0));
    // X Start 10: from 10 to the end shown, not upside down.
    typeInto(box(*w, "rightStartSB"), QStringLiteral("10"));
    QCOMPARE(axisRange(*w, QwtPlot::xBottom), qMakePair(10.0, 110.0));
    QCOMPARE(boxValues(*w), axisValues(*w));
}

void PlotRangeTest::arrowStepsUndo_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("yFirst");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<QString>("typedLow");    // typed into Y Low and Y High first, when given
    QTest::addColumn<QString>("typedHigh");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("clicks");   // 1 up, -1 down
    QTest::addColumn<double>("afterFirst");     // NaN: not checked
    const double smallest = std::numeric_limits<double>::denorm_min();
    // x from 0 to 99: the span 99 steps by 1; from 100 back down by the
    // same 1, not by the 10 of the span 100.
    QTest::newRow("X End 99 up, down") << 100 << 0.0 << 1.0 << "" << "" << "rightStopSB" << QVector<int>{1, -1} << 100.0;
    QTest::newRow("X End 99 up twice, down twice") << 100 << 0.0 << 1.0 << "" << "" << "rightStopSB"
                                                   << QVector<int>{1, 1, -1, -1} << 100.0;
    // y from 4.5 to 5.5: the span 1 steps by 0.1; back down by 0.1, not by
    // the 0.01 of the span 0.9.
    QTest::newRow("Y Low 4.5 up, down") << 11 << 4.5 << 0.1 << "" << "" << "leftLowSB" << QVector<int>{1, -1} << 4.6;
    QTest::newRow("Y High 5.5 down, up") << 11 << 4.5 << 0.1 << "" << "" << "leftHighSB" << QVector<int>{-1, 1} << 5.4;
    // Bounds of 5e-324 and 1e-322: a step of the smallest double, 2^-1074;
    // down to 0 and back up again.
    QTest::newRow("Y Low 5e-324 up, down") << 5 << 0.0 << 1.0 << "5e-324" << "1e-322" << "leftLowSB"
                                           << QVector<int>{1, -1} << 2 * smallest;
    QTest::newRow("Y Low 5e-324 down, up") << 5 << 0.0 << 1.0 << "5e-324" << "1e-322" << "leftLowSB"
                                           << QVector<int>{-1, 1} << 0.0;
    QTest::newRow("Y Low 5e-324 up twice, down three times, up") << 5 << 0.0 << 1.0 << "5e-324" << "1e-322"
                                                                 << "leftLowSB" << QVector<int>{1, 1, -1, -1, -1, 1}
                                                                 << 2 * smallest;
    // Bounds one double apart: a step far coarser than the span, and back.
    QTest::newRow("1 .. 1.0000000000000002, Y High down, up")
        << 5 << 0.0 << 1.0 << "1" << "1.0000000000000002" << "leftHighSB" << QVector<int>{-1, 1} << qQNaN();
    QTest::newRow("1 .. 1.0000000000000002, Y High up, down")
        << 5 << 0.0 << 1.0 << "1" << "1.0000000000000002" << "leftHighSB" << QVector<int>{1, -1} << qQNaN();
    QTest::newRow("1 .. 1.0000000000000002, Y Low up, down")
        << 5 << 0.0 << 1.0 << "1" << "1.0000000000000002" << "leftLowSB" << QVector<int>{1, -1} << qQNaN();
    QTest::newRow("1 .. 1.0000000000000002, Y Low down, up")
        << 5 << 0.0 << 1.0 << "1" << "1.0000000000000002" << "leftLowSB" << QVector<int>{-1, 1} << qQNaN();
}

// Clicks up and then as many down (or down and then up) come back to where
// they started, whatever the magnitude.
void PlotRangeTest::arrowStepsUndo()
{
    QFETCH(int, points);
    QFETCH(double, yFirst);
    QFETCH(double, yStep);
    QFETCH(QString, typedLow);
    QFETCH(QString, typedHigh);
    QFETCH(QString, name);
    QFETCH(QVector<int>, clicks);
    QFETCH(double, afterFirst);
    Window w(points, [yFirst, yStep](double i) { return yFirst + i * yStep; });
    if (!typedLow.isEmpty()) {
        typeInto(box(w.plot, "leftLowSB"), typedLow);
        typeInto(box(w.plot, "leftHighSB"), typedHigh);
        QCOMPARE(exact(box(w.plot, "leftLowSB")->value()), exact(typedLow.toDouble()));
        QCOMPARE(exact(box(w.plot, "leftHighSB")->value()), exact(typedHigh.toDouble()));
    }
    RangeBox *b = box(w.plot, name);
    const double start = b->value();
    int height = 0;
    for (int i = 0; i < clicks.size(); ++i) {
        clickArrow(b, clicks[i] > 0);
        height += clicks[i];
        const QString at = QStringLiteral("click %1: %2 from %3")
                               .arg(i + 1).arg(b->value(), 0, 'g', 17).arg(start, 0, 'g', 17);
        if (i == 0 && !qIsNaN(afterFirst))
            QVERIFY2(b->value() == afterFirst, qPrintable(at));
        // Each click moves the bound (none stalls), and one back the way it
        // came returns to the very bound it left (to the last bit: QCOMPARE
        // would take 1 for 1.0000000000000002).
        QVERIFY2(height == 0 ? b->value() == start : (b->value() > start) == (height > 0), qPrintable(at));
    }
    if (typedLow.isEmpty())
        QCOMPARE(boxValues(w.plot), axisValues(w.plot));
}

void PlotRangeTest::wheelOverTheLargestDoubles_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("notches");
    QTest::newRow("1.7*10^308, one notch") << "1.7*10^308" << 1;
    QTest::newRow("-1.797*10^308, one notch") << "-1.797*10^308" << 1;
    QTest::newRow("10^308, twenty notches") << "10^308" << 20;
}

// A flat curve near the largest double, as the calculator plots it: the wheel
// out and back in keeps the axis within the doubles, labelled, and, zoomed
// out, holding the curve.
void PlotRangeTest::wheelOverTheLargestDoubles()
{
    QFETCH(QString, expression);
    QFETCH(int, notches);
    DataPlot *w = calculatorPlot(expression, 360, 0, 1);
    double x[360], y[360];
    QCOMPARE(w->copySamples(0, x, y), 360u);
    QWidget *canvas = plotOf(*w)->canvas();
    for (int delta : {120, -120}) {
        for (int i = 1; i <= notches; ++i) {
            wheel(canvas, canvas->rect().center(), delta);
            w->grab();
            verifyShowable(*w, QwtPlot::yLeft, QStringLiteral("notch %1 of %2").arg(i).arg(delta));
            if (QTest::currentTestFailed())
                return;
        }
        if (delta > 0) {
            const QPair<double, double> axis = axisRange(*w, QwtPlot::yLeft);
            QVERIFY(axis.first <= y[0] && y[0] <= axis.second);
        }
        QCOMPARE(boxValues(*w), axisValues(*w));
    }
}

namespace {
enum Curve { LargestCurve, FinestCurve, TiniestCurve };
enum Way { WheelOut, WheelIn, RubberBand, MiddleDrag, MagnifierKeys, ZoomAndBack, ArrowsOutward, TypedThenWheel };
} // namespace

void PlotRangeTest::everyWayKeepsTheAxesShowable_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("way");
    const char *curves[] = {"largest", "finest", "tiniest"};
    const char *ways[] = {"wheel out", "wheel in", "rubber band", "middle drag", "magnifier keys",
                          "zoom and back", "arrows outward", "typed +-1e308, then wheel"};
    for (int curve : {LargestCurve, FinestCurve, TiniestCurve})
        for (int way = WheelOut; way <= TypedThenWheel; ++way)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(curves[curve], ways[way]))) << curve << way;
}

// Twelve times each way of setting the axes, on a curve out to the largest
// doubles, one whose neighbouring points are neighbouring doubles, and one
// of the smallest scale the axes take: the axes keep to the rule after each,
// and the boxes show them.
void PlotRangeTest::everyWayKeepsTheAxesShowable()
{
    QFETCH(int, curve);
    QFETCH(int, way);
    QVector<double> x, y;
    for (int k = 0; k <= 10; ++k) {
        if (curve == LargestCurve) {
            x << -Largest + k * (Largest / 5);
            y << (k % 2 ? Largest : -Largest);
        } else if (curve == FinestCurve) {
            x << 1e15 + k / 8.0;
            y << 1e15 + k / 8.0;
        } else {
            x << k;
            y << (k + 1) * 1e-300;
        }
    }
    Window w(x, y);
    QWidget *canvas = plotOf(w.plot)->canvas();
    const QRect r = canvas->rect();
    for (int i = 0; i < 12; ++i) {
        switch (way) {
        case WheelOut:
            wheel(canvas, r.center(), 120);
            break;
        case WheelIn:
            wheel(canvas, r.center(), -120);
            break;
        case RubberBand:
            zoomIntoTheMiddle(w.plot);
            break;
        case MiddleDrag:
            drag(canvas, Qt::MiddleButton, r.center(), r.center() + QPoint(-r.width() / 3, r.height() / 3));
            break;
        case MagnifierKeys:
            QTest::keyClick(canvas, i < 6 ? Qt::Key_Minus : Qt::Key_Plus);
            break;
        case ZoomAndBack:
            if (i % 4 < 2)
                zoomIntoTheMiddle(w.plot);
            else
                QTest::mouseClick(canvas, Qt::RightButton, i % 4 == 2 ? Qt::NoModifier : Qt::ControlModifier,
                                  r.center());
            break;
        case ArrowsOutward:
            clickArrow(box(w.plot, "leftHighSB"), true);
            clickArrow(box(w.plot, "rightStartSB"), false);
            break;
        case TypedThenWheel:
            if (i == 0) {
                typeInto(box(w.plot, "leftHighSB"), QStringLiteral("1e308"));
                typeInto(box(w.plot, "leftLowSB"), QStringLiteral("-1e308"));
            } else {
                wheel(canvas, r.center(), 120);
            }
            break;
        }
        w.plot.grab();
        const QString where = QStringLiteral("step %1").arg(i + 1);
        verifyShowable(w.plot, QwtPlot::xBottom, where);
        verifyShowable(w.plot, QwtPlot::yLeft, where);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(boxValues(w.plot), axisValues(w.plot));
    }
    // Out as far as the wheel goes, the axis holds every double there is.
    if (way == TypedThenWheel || (way == WheelOut && curve == LargestCurve))
        QCOMPARE(axisRange(w.plot, QwtPlot::yLeft), qMakePair(-Largest, Largest));
}

void PlotRangeTest::ticksReadDifferently_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QStringList>("labels");   // when given, exactly these
    QVector<double> finest, index;
    for (int k = 0; k <= 10; ++k) {
        finest << 1e15 + k / 8.0;
        index << k;
    }
    QTest::newRow("x of 1e15 + k/8") << finest << index << int(QwtPlot::xBottom) << QStringList();
    QTest::newRow("y from 1 to 1 + 2.2e-15") << QVector<double>{0, 1} << QVector<double>{1, 1 + 2.2e-15}
                                             << int(QwtPlot::yLeft) << QStringList();
    QTest::newRow("y from 1e-300 to 5e-300") << QVector<double>{0, 1} << QVector<double>{1e-300, 5e-300}
                                             << int(QwtPlot::yLeft) << QStringList();
    // Round scales read as they always did.
    QTest::newRow("y from 0 to 100") << QVector<double>{0, 1} << QVector<double>{0, 100} << int(QwtPlot::yLeft)
                                     << QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    QTest::newRow("y from -0.3 to 0.3") << QVector<double>{0, 1} << QVector<double>{-0.3, 0.3} << int(QwtPlot::yLeft)
                                        << QStringList{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"};
    // No thousands separators: a box reads "1,000" as 1.
    QTest::newRow("y from 0 to 5000") << QVector<double>{0, 1} << QVector<double>{0, 5000} << int(QwtPlot::yLeft)
                                      << QStringList{"0", "500", "1000", "1500", "2000", "2500", "3000",
                                                     "3500", "4000", "4500", "5000"};
    QTest::newRow("y from 1000 to 1010") << QVector<double>{0, 10} << QVector<double>{1000, 1010}
                                         << int(QwtPlot::yLeft)
                                         << QStringList{"1000", "1001", "1002", "1003", "1004", "1005", "1006",
                                                        "1007", "1008", "1009", "1010"};
}

// Tick labels carry the digits it takes for neighbours to read differently.
void PlotRangeTest::ticksReadDifferently()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, axis);
    QFETCH(QStringList, labels);
    Window w(x, y);
    w.plot.grab();
    verifyShowable(w.plot, axis, QStringLiteral("as opened"));
    if (!labels.isEmpty())
        QCOMPARE(tickLabels(w.plot, axis), labels);
}

void PlotRangeTest::ticksAreTheNumbersTheirLabelsRead_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("labels");   // when given, exactly these
    const QStringList tenths = {"0", "1e+23", "2e+23", "3e+23", "4e+23", "5e+23",
                                "6e+23", "7e+23", "8e+23", "9e+23", "1e+24"};
    // Ticks taken as k times a step in doubles: "3e+23" sat at
    // 2.9999999999999997e+23, while the text reads as 3.0000000000000001e+23.
    QTest::newRow("0 .. 1e24") << 0.0 << 1e24 << tenths;
    QTest::newRow("1e308 .. the largest double") << 1e308 << Largest
        << QStringList{"1e+308", "1.1e+308", "1.2e+308", "1.3e+308", "1.4e+308", "1.5e+308", "1.6e+308",
                       "1.7e+308"};
    QTest::newRow("0 .. 1e-38") << 0.0 << 1e-38
        << QStringList{"0", "1e-39", "2e-39", "3e-39", "4e-39", "5e-39", "6e-39", "7e-39", "8e-39", "9e-39",
                       "1e-38"};
    QTest::newRow("-1e24 .. 1e24") << -1e24 << 1e24 << QStringList();
    QTest::newRow("0 .. 5e23") << 0.0 << 5e23 << QStringList();
    QTest::newRow("0 .. 1e25") << 0.0 << 1e25 << QStringList();
    QTest::newRow("0 .. 3e26") << 0.0 << 3e26 << QStringList();
    QTest::newRow("0 .. 1e30") << 0.0 << 1e30 << QStringList();
    QTest::newRow("0 .. 1e100") << 0.0 << 1e100 << QStringList();
    QTest::newRow("0 .. 1e-22") << 0.0 << 1e-22 << QStringList();
    QTest::newRow("0 .. 1e-23") << 0.0 << 1e-23 << QStringList();
    QTest::newRow("0 .. 1e-30") << 0.0 << 1e-30 << QStringList();
    QTest::newRow("0 .. 1e-100") << 0.0 << 1e-100 << QStringList();
    QTest::newRow("0 .. 1e-290") << 0.0 << 1e-290 << QStringList();
    QTest::newRow("0 .. the largest double") << 0.0 << Largest << QStringList();
    QTest::newRow("all the doubles") << -Largest << Largest << QStringList();
    QTest::newRow("1e15 .. 1e15 + 1.25") << 1e15 << 1e15 + 1.25 << QStringList();
    QTest::newRow("1 .. 1 + 2.2e-15") << 1.0 << 1 + 2.2e-15 << QStringList();
    QTest::newRow("0 .. 1e22") << 0.0 << 1e22 << QStringList();
    QTest::newRow("0 .. 0.3") << 0.0 << 0.3 << QStringList{"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3"};
}

// Every major tick is the very double its label reads as: the label typed
// into a range box puts the bound on the tick, not a double or two beside it.
void PlotRangeTest::ticksAreTheNumbersTheirLabelsRead()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, labels);
    Window w(QVector<double>{0, 1}, QVector<double>{low, high});
    w.plot.grab();
    QCOMPARE(axisRange(w.plot, QwtPlot::yLeft), qMakePair(low, high));
    const QList<double> ticks = plotOf(w.plot)->axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick);
    const QStringList shown = tickLabels(w.plot, QwtPlot::yLeft);
    QVERIFY2(ticks.size() >= 3, qPrintable(shown.join(" | ")));
    if (!labels.isEmpty())
        QCOMPARE(shown, labels);
    for (int i = 0; i < ticks.size(); ++i) {
        const QByteArray text = shown[i].toLatin1();
        char *end = nullptr;
        const double read = std::strtod(text.constData(), &end);
        QVERIFY2(*end == '\0' && exact(read) == exact(ticks[i]),
                 qPrintable(QStringLiteral("%1 at %2").arg(shown[i], exact(ticks[i]))));
    }

    // The label of the tick above the lowest, typed into Y Low, is the bound.
    RangeBox *lowBox = box(w.plot, "leftLowSB");
    typeInto(lowBox, shown[1]);
    QCOMPARE(exact(lowBox->value()), exact(ticks[1]));
    QCOMPARE(exact(axisRange(w.plot, QwtPlot::yLeft).first), exact(ticks[1]));
}

// An autoscaled axis (the right one, of a curve put there) reaches out to
// whole steps and never inside its ends: 3 .. 3 + 4e-15 rounded its low end
// one double step up, past the point at 3.
void PlotRangeTest::autoScaleHoldsItsEnds_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("3 .. 3 + 4e-15") << 3.0 << 3 + 4e-15;
    QTest::newRow("1e15 + 1/8 .. 1e15 + 5/4") << 1e15 + 0.125 << 1e15 + 1.25;
    QTest::newRow("-0.3 .. 0.7") << -0.3 << 0.7;
    QTest::newRow("0 .. the largest double") << 0.0 << largest;
    QTest::newRow("all the doubles") << -largest << largest;
}

void PlotRangeTest::autoScaleHoldsItsEnds()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QwtPlot plot;
    const AxisScaleEngine engine(&plot, QwtPlot::yRight);
    double x1 = low, x2 = high, step = 0;
    engine.autoScale(8, x1, x2, step);
    QVERIFY2(std::isfinite(x1) && std::isfinite(x2) && step > 0,
             qPrintable(QStringLiteral("%1 .. %2, step %3").arg(x1, 0, 'g', 17).arg(x2, 0, 'g', 17).arg(step)));
    QVERIFY2(x1 <= low && x2 >= high,
             qPrintable(QStringLiteral("%1 .. %2").arg(x1, 0, 'g', 17).arg(x2, 0, 'g', 17)));
}

// Labels of 17 digits, as 1e15 + k/8 needs, do not run into each other: one
// that would is left out.
void PlotRangeTest::longLabelsStandApart()
{
    QVector<double> x, y;
    for (int k = 0; k <= 10; ++k) {
        x << 1e15 + k / 8.0;
        y << k;
    }
    Window w(x, y);
    w.plot.resize(930, 555);
    TextPlaces drawn;
    plotOf(w.plot)->axisWidget(QwtPlot::xBottom)->render(&drawn);
    QStringList texts;
    for (const auto &text : drawn.texts)
        texts << text.first;
    QVERIFY2(drawn.texts.size() >= 3, qPrintable(texts.join(" | ")));
    for (int i = 1; i < drawn.texts.size(); ++i) {
        QVERIFY2(!drawn.texts[i].second.intersects(drawn.texts[i - 1].second), qPrintable(texts.join(" | ")));
        QVERIFY2(drawn.texts[i].first != drawn.texts[i - 1].first, qPrintable(texts.join(" | ")));
    }
    QVERIFY(tickLabels(w.plot, QwtPlot::xBottom).size() > drawn.texts.size());
}

void PlotRangeTest::endLabelsDrawnWhole_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<bool>("rightAxis");   // a second curve, of the same points, on the right axis
    QVector<double> index, thousand, finest, negative;
    for (int k = 0; k <= 10; ++k) {
        index << k;
        thousand << 1000 + k;
        finest << 1e15 + k / 8.0;
        negative << -1e15 - k / 8.0;
    }
    // The calculator's 1000 + i: the lowest label lost what lies below its
    // baseline, so that "1,000" read "1.000".
    QTest::newRow("y of 1000 + i") << index << thousand << false;
    QTest::newRow("y of 10^15 + i/8") << index << finest << false;
    QTest::newRow("long labels at the right end of x") << finest << index << false;
    QTest::newRow("long labels at the left end of x") << negative << index << false;
    QTest::newRow("right axis of 1000 + i") << index << thousand << true;
}

// Every tick label that is drawn is drawn whole, within what its scale shows
// of itself (an axis beside it covers the rest), the lowest and the highest
// too: a whole line of the font, below the baseline included. Also in the
// picture of the plot that printing and the SVG export render.
void PlotRangeTest::endLabelsDrawnWhole()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(bool, rightAxis);
    Window w(x, y);
    if (rightAxis)
        w.plot.addCurve(QStringLiteral("g"), x.size(), x.constData(), y.constData(), 0, 1);
    QwtPlot *plot = plotOf(w.plot);
    w.plot.grab();
    for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::yRight), int(QwtPlot::xBottom)}) {
        if (!plot->axisEnabled(axis))
            continue;
        QwtScaleWidget *scale = plot->axisWidget(axis);
        TextPlaces drawn;
        scale->render(&drawn);
        const QRegion shown = scale->mask().isEmpty() ? QRegion(scale->rect()) : scale->mask();
        QStringList texts;
        for (const auto &text : drawn.texts)
            texts << text.first;
        const QRect r = shown.boundingRect();
        const QString what = QStringLiteral("axis %1 (%2 x %3, shown %5,%6 %7 x %8 in %9 rects): %4")
                                 .arg(axis).arg(scale->width()).arg(scale->height()).arg(texts.join(" | "))
                                 .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(shown.rectCount());
        for (const auto &text : drawn.texts) {
            const QRect place = text.second.toAlignedRect();
            QVERIFY2(shown.intersected(place) == QRegion(place),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 in %6")
                                    .arg(text.first).arg(place.x()).arg(place.y()).arg(place.width())
                                    .arg(place.height()).arg(what)));
        }
        // The label of the lowest tick is drawn; on the short labels of the
        // vertical axes that of the highest too.
        const QStringList labels = tickLabels(w.plot, axis);
        QVERIFY2(texts.contains(labels.first()), qPrintable(what));
        if (axis != QwtPlot::xBottom)
            QVERIFY2(texts.contains(labels.last()), qPrintable(what));
    }

    // Printing and the SVG export render the plot to a rectangle of their
    // own: every text lies within it.
    const QRectF page(0, 0, 1000, 700);
    TextPlaces printed;
    {
        QPainter painter(&printed);
        QwtPlotRenderer().render(plot, &painter, page);
    }
    QVERIFY(printed.texts.size() > 5);
    for (const auto &text : printed.texts)
        QVERIFY2(page.contains(text.second),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5").arg(text.first).arg(text.second.x())
                                .arg(text.second.y()).arg(text.second.width()).arg(text.second.height())));
}

void PlotRangeTest::magnifierKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("factor");   // of the half-height of the left axis, per press
    const double out = 1 / 0.9, in = 0.9;   // one notch of the wheel
    QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier) << out;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << out;
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::NoModifier) << in;
    QTest::newRow("Shift and +") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << in;
    QTest::newRow("Shift and = (+ on a US keyboard)") << int(Qt::Key_Equal) << int(Qt::ShiftModifier) << in;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << in;
}

// The calculator's plot of sin(x*pi/180) over 360 points, the canvas given the
// focus by Tab: each press widens ("-") or narrows ("+") the left axis
// around its middle by one notch of the wheel, and leaves x alone.
void PlotRangeTest::magnifierKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, factor);
    DataPlot *w = calculatorPlot(QStringLiteral("sin(x*pi/180)"), 360, 0, 1);
    QWidget *canvas = plotOf(*w)->canvas();
    QVERIFY(canvas->focusPolicy() & Qt::TabFocus);
    canvas->setFocus(Qt::TabFocusReason);
    QCOMPARE(axisValues(*w), (QVector<double>{-1, 1, 0, 359}));
    double half = 1;
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(canvas, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        half *= factor;
        const QPair<double, double> y = axisRange(*w, QwtPlot::yLeft);
        QVERIFY2(std::fabs(y.second - half) <= 1e-12 && std::fabs(y.first + half) <= 1e-12,
                 qPrintable(QStringLiteral("press %1: %2 .. %3, not +-%4")
                                .arg(press).arg(y.first, 0, 'g', 17).arg(y.second, 0, 'g', 17).arg(half, 0, 'g', 17)));
        QCOMPARE(axisRange(*w, QwtPlot::xBottom), qMakePair(0.0, 359.0));
        QCOMPARE(boxValues(*w), axisValues(*w));
    }
}

// The keys go on from where the wheel left the axes (three notches out, then
// "-" widens further); they are no steps through the zooms, which go back by
// the mouse, Backspace and Escape to the views the keys and the wheel left.
void PlotRangeTest::magnifierKeysBesideWheelAndZoom()
{
    DataPlot *w = calculatorPlot(QStringLiteral("sin(x*pi/180)"), 360, 0, 1);
    QWidget *canvas = plotOf(*w)->canvas();
    canvas->setFocus(Qt::TabFocusReason);
    const auto verifyHalfHeight = [w](double half, const char *after) {
        const QPair<double, double> y = axisRange(*w, QwtPlot::yLeft);
        return std::fabs(y.second - half) <= 1e-12 && std::fabs(y.first + half) <= 1e-12
                   ? QString()
                   : QStringLiteral("after %1: %2 .. %3, not +-%4")
                         .arg(after).arg(y.first, 0, 'g', 17).arg(y.second, 0, 'g', 17).arg(half, 0, 'g', 17);
    };
    for (int notch = 0; notch < 3; ++notch)
        wheel(canvas, canvas->rect().center(), 120);
    QString fault = verifyHalfHeight(std::pow(1 / 0.9, 3), "three notches out");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTest::keyClick(canvas, Qt::Key_Minus);
    fault = verifyHalfHeight(std::pow(1 / 0.9, 4), "\"-\"");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTest::keyClick(canvas, Qt::Key_Plus);
    fault = verifyHalfHeight(std::pow(1 / 0.9, 3), "\"+\"");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // A zoom, then "-": the axes widen from the zoom, and the zoom stays.
    const QVector<double> beforeZoom = axisValues(*w);
    zoomIntoTheMiddle(*w);
    QCOMPARE(zoomStep(*w), 1);
    const QVector<double> zoomed = axisValues(*w);
    QTest::keyClick(canvas, Qt::Key_Minus);
    QCOMPARE(zoomStep(*w), 1);
    const QVector<double> widened = axisValues(*w);
    QVERIFY(widened[1] - widened[0] > zoomed[1] - zoomed[0]);
    // Backspace steps back to the view left for the zoom (the wheel's and
    // the keys'), Shift+Backspace forward to the view left at the zoom,
    // Escape to the zoom base, which is the view before the zoom.
    QTest::keyClick(canvas, Qt::Key_Backspace);
    QCOMPARE(zoomStep(*w), 0);
    QCOMPARE(axisValues(*w), beforeZoom);
    fault = verifyHalfHeight(std::pow(1 / 0.9, 3), "Backspace");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTest::keyClick(canvas, Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(zoomStep(*w), 1);
    QCOMPARE(axisValues(*w), widened);
    QTest::keyClick(canvas, Qt::Key_Escape);
    QCOMPARE(zoomStep(*w), 0);
    QCOMPARE(axisValues(*w), beforeZoom);
}

namespace {
enum ViewChange { Calibration, TypedYLow, TypedYHigh, TypedXStart, TypedXEnd, ArrowXEnd, Wheel, MagnifierKey,
                  Pan, NewCurve };
enum WayBack { RightClick, BackspaceKey, EscapeKey, ControlRightClick };
} // namespace

void PlotRangeTest::wayBackShowsTheViewLeft_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("whileZoomed");   // the view changed after the zoom, not before
    QTest::addColumn<int>("back");
    const char *changes[] = {"calibration 1000", "Y Low typed", "Y High typed", "X Start typed", "X End typed",
                             "X End arrow", "wheel", "magnifier key", "pan", "new curve"};
    const char *backs[] = {"right click", "Backspace", "Escape", "Control and right click"};
    for (int change = Calibration; change <= NewCurve; ++change) {
        for (int back : {RightClick, BackspaceKey, EscapeKey})
            QTest::newRow(qPrintable(QStringLiteral("%1, zoom, %2").arg(changes[change], backs[back])))
                << change << false << back;
        for (int back : {RightClick, ControlRightClick})
            QTest::newRow(qPrintable(QStringLiteral("zoom, %1, %2").arg(changes[change], backs[back])))
                << change << true << back;
    }
}

// 50 points, x and y 0 .. 4.9. However the view changed, the way back from
// a zoom (a right click, Backspace, Escape, Control with a right click) shows
// the view the window showed just before that zoom, boxes and axes alike: a
// zoom after a calibration to 1000 went back to x 0 .. 4.9, some 0.5 % of
// the curve. A calibration or a new curve made while zoomed leaves no zoom
// to go back from (the views before were of other points): the view stays.
void PlotRangeTest::wayBackShowsTheViewLeft()
{
    QFETCH(int, change);
    QFETCH(bool, whileZoomed);
    QFETCH(int, back);
    Window w(Window::points(50, [](double i) { return i / 10; }), Window::points(50, [](double i) { return i / 10; }));
    QWidget *canvas = plotOf(w.plot)->canvas();
    const QRect r = canvas->rect();
    QCOMPARE(axisValues(w.plot), (QVector<double>{0, 4.9, 0, 4.9}));

    const auto changeView = [&] {
        switch (change) {
        case Calibration:
            typeInto(w.plot.findChild<QDoubleSpinBox *>(QStringLiteral("horCalibrationSB")), QStringLiteral("1000"));
            QCOMPARE(axisRange(w.plot, QwtPlot::xBottom), qMakePair(0.0, 980.0));
            break;
        case TypedYLow:
            typeInto(box(w.plot, "leftLowSB"), QStringLiteral("2"));
            break;
        case TypedYHigh:
            typeInto(box(w.plot, "leftHighSB"), QStringLiteral("3"));
            break;
        case TypedXStart:
            typeInto(box(w.plot, "rightStartSB"), QStringLiteral("2"));
            break;
        case TypedXEnd:
            typeInto(box(w.plot, "rightStopSB"), QStringLiteral("3"));
            break;
        case ArrowXEnd:
            clickArrow(box(w.plot, "rightStopSB"), true);
            break;
        case Wheel:
            wheel(canvas, r.center(), 120);
            break;
        case MagnifierKey:
            QTest::keyClick(canvas, Qt::Key_Minus);
            break;
        case Pan:
            drag(canvas, Qt::MiddleButton, r.center(), r.center() + QPoint(r.width() / 5, r.height() / 5));
            break;
        case NewCurve: {
            const QVector<double> x = Window::points(100, [](double i) { return i / 10; });
            w.plot.addCurve(QStringLiteral("g"), x.size(), x.constData(), x.constData(), 0, 0);
            break;
        }
        }
    };
    const auto goBack = [&] {
        switch (back) {
        case RightClick:
            QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, r.center());
            break;
        case BackspaceKey:
            QTest::keyClick(canvas, Qt::Key_Backspace);
            break;
        case EscapeKey:
            QTest::keyClick(canvas, Qt::Key_Escape);
            break;
        case ControlRightClick:
            QTest::mouseClick(canvas, Qt::RightButton, Qt::ControlModifier, r.center());
            break;
        }
    };

    QVector<double> left;   // the view the way back must show
    if (!whileZoomed) {
        const QVector<double> before = axisValues(w.plot);
        changeView();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(axisValues(w.plot) != before);
        left = axisValues(w.plot);
        zoomIntoTheMiddle(w.plot);
    } else {
        left = axisValues(w.plot);
        zoomIntoTheMiddle(w.plot);
        const QVector<double> zoomed = axisValues(w.plot);
        changeView();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(axisValues(w.plot) != zoomed);
        if (change == Calibration || change == NewCurve) {
            left = axisValues(w.plot);
            QCOMPARE(zoomStep(w.plot), 0);
        }
    }
    QVERIFY(axisValues(w.plot) != left || (whileZoomed && zoomStep(w.plot) == 0));
    goBack();
    QCOMPARE(axisValues(w.plot), left);
    QCOMPARE(boxValues(w.plot), left);
    QCOMPARE(zoomStep(w.plot), 0);
}

// Signal analysis of a pairs file with x = y = 1e15 + k/8, k = 0 .. 10.
// Below 2^50 (1.13e15) the doubles lie 1/8 apart, so the points are
// neighbouring doubles, and the narrowest axis there is eight of those
// steps: 1 wide.
void PlotRangeTest::zoomStopsWhereTheDoublesPart()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pairs.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int k = 0; k <= 10; ++k) {
        const QByteArray value = QByteArray::number(1e15 + k / 8.0, 'f', 3);
        file.write(value + ',' + value + '\n');
    }
    file.close();
    Ui_QuarvelClass &ui = QuarvelFixture::window().ui;
    ui.saDat2->setChecked(true);
    ui.saFs1->setChecked(true);
    ui.saD1->setChecked(true);
    ui.saPath->setText(file.fileName());
    ModalTools::closePlots();
    QVERIFY(ModalTools::closingBoxes([] { QuarvelFixture::window().MathSignalAnalysisPlot(); }).isEmpty());
    QCOMPARE(ModalTools::plotWindows().size(), 1);
    DataPlot &w = *ModalTools::plotWindows().first();
    showActive(w);
    const double first = 1e15, last = 1e15 + 1.25;
    QCOMPARE(axisValues(w), (QVector<double>{first, last, first, last}));
    verifyShowable(w, QwtPlot::xBottom, QStringLiteral("as opened"));

    // The first zoom stops at the narrowest axes, and says so.
    const QString note = QStringLiteral("Note: zoomed in as far as the numbers here can be told apart.");
    QToolTip::hideText();
    zoomIntoTheMiddle(w);
    const QVector<double> zoomed = axisValues(w);
    QCOMPARE(zoomed[1] - zoomed[0], 1.0);
    QCOMPARE(zoomed[3] - zoomed[2], 1.0);
    QVERIFY(zoomed[2] >= first && zoomed[3] <= last);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), note);
    QCOMPARE(zoomStep(w), 1);
    verifyShowable(w, QwtPlot::xBottom, QStringLiteral("zoomed"));
    QCOMPARE(boxValues(w), zoomed);

    // A second is refused: the axes stay, no step is added, and it says so.
    QToolTip::hideText();
    zoomIntoTheMiddle(w);
    QCOMPARE(axisValues(w), zoomed);
    QCOMPARE(zoomStep(w), 1);
    QTRY_VERIFY(QToolTip::isVisible());

    // So one right click goes back to the axes of the file.
    QWidget *canvas = plotOf(w)->canvas();
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, canvas->rect().center());
    QCOMPARE(axisValues(w), (QVector<double>{first, last, first, last}));

    // An end typed closer than that widens the axis the same way, and the
    // note shows under the box.
    QToolTip::hideText();
    RangeBox *end = box(w, "rightStopSB");
    typeInto(end, QStringLiteral("1000000000000000.1"));   // 1e15 + 1/8
    const QPair<double, double> x = axisRange(w, QwtPlot::xBottom);
    QCOMPARE(x.second - x.first, 1.0);
    QVERIFY(x.first <= first && x.second >= first + 0.125);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), note);
}

// A rectangle dragged over an axis a few doubles wide can lie between two
// neighbouring doubles: both its ends read as one double there. That is a
// zoom in as far as it goes, never out: the axis stays as narrow as the
// doubles there allow (it took the tenth of the value on either side that a
// flat curve gets, 0.9 to 1.1 from an axis 1.6e-15 wide), and the note says
// so. The curve's points are neighbouring doubles: ten steps of 2^-52 from 1,
// of 1/8 from 1e15.
void PlotRangeTest::zoomNarrowerThanOneDoubleStep_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("axis");   // the axis the rectangle is too narrow on
    QTest::newRow("near 1, bottom axis") << 1.0 << std::ldexp(1.0, -52) << int(QwtPlot::xBottom);
    QTest::newRow("near 1, left axis") << 1.0 << std::ldexp(1.0, -52) << int(QwtPlot::yLeft);
    QTest::newRow("near 1e15, bottom axis") << 1e15 << 0.125 << int(QwtPlot::xBottom);
    QTest::newRow("near 1e15, left axis") << 1e15 << 0.125 << int(QwtPlot::yLeft);
}

void PlotRangeTest::zoomNarrowerThanOneDoubleStep()
{
    QFETCH(double, first);
    QFETCH(double, step);
    QFETCH(int, axis);
    QVector<double> values;
    for (int k = 0; k <= 10; ++k)
        values << first + k * step;
    Window w(values, values);
    QWidget *canvas = plotOf(w.plot)->canvas();
    const QRect r = canvas->rect();
    const bool across = axis == QwtPlot::xBottom;
    const QPair<double, double> before = axisRange(w.plot, axis);

    // A drag over three pixels that the canvas maps to one double, with a
    // few pixels to spare on either side (the zoomer reads a rectangle of pixels
    // to the far edge of its last one), across the narrow axis; half the
    // canvas along the other.
    const QwtScaleMap map = plotOf(w.plot)->canvasMap(axis);
    const int length = across ? r.width() : r.height();
    int at = -1;
    for (int p = length / 4; p < 3 * length / 4 && at < 0; ++p)
        if (map.invTransform(p - 8) == map.invTransform(p + 11))
            at = p;
    QVERIFY2(at >= 0, "no three pixels of one double");
    const QPoint from = across ? QPoint(at, r.height() / 4) : QPoint(r.width() / 4, at);
    const QPoint to = across ? QPoint(at + 3, 3 * r.height() / 4) : QPoint(3 * r.width() / 4, at + 3);
    QToolTip::hideText();
    drag(canvas, Qt::LeftButton, from, to);

    const QPair<double, double> after = axisRange(w.plot, axis);
    QVERIFY2(after.second - after.first <= before.second - before.first,
             qPrintable(QStringLiteral("%1 to %2 became %3 to %4")
                            .arg(exact(before.first), exact(before.second), exact(after.first), exact(after.second))));
    QVERIFY(after.first <= map.invTransform(at) && map.invTransform(at) <= after.second);
    verifyShowable(w.plot, axis, QStringLiteral("zoomed"));
    QCOMPARE(boxValues(w.plot), axisValues(w.plot));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Note: zoomed in as far as the numbers here can be told apart."));
}

void PlotRangeTest::pointerNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("pixelWidth");
    QTest::addColumn<QString>("text");
    // Digits: two more than the whole decades between a pixel and the value
    // (four at least, seventeen at most), worked out by hand.
    QTest::newRow("0 .. 100 on 800 pixels") << 50.123456 << 0.125 << "50.12";
    QTest::newRow("zero") << 0.0 << 1.0 << "0";
    QTest::newRow("negative") << -3.5 << 0.01 << "-3.5";
    QTest::newRow("near the largest double") << 1.7e308 << 3.5e304 << "1.7e+308";
    QTest::newRow("a ten-billionth") << 1.23456e-10 << 1.25e-12 << "1.235e-10";
    // 1e15 + 1/8, one pixel 1/800: all seventeen digits.
    QTest::newRow("1e15 + 1/8") << 1000000000000000.125 << 0.00125 << "1000000000000000.1";
    QTest::newRow("-12345.678") << -12345.678 << 0.001 << "-12345.678";
    // No rounding takes a coordinate past the largest double,
    // 1.7976931348623157e308: five digits would read 1.7977e+308, four
    // 1.798e+308, which no range box takes. The canvas beyond it (inf) is it.
    QTest::newRow("the largest double") << Largest << 3.5e304 << "1.79769e+308";
    QTest::newRow("beyond the largest double") << double(HUGE_VAL) << 3.5e304 << "1.79769e+308";
    QTest::newRow("beyond the lowest double") << -double(HUGE_VAL) << 3.5e304 << "-1.79769e+308";
    QTest::newRow("1.7976e308, coarse pixels") << 1.7976e308 << 1e307 << "1.7976e+308";
}

void PlotRangeTest::pointerNumbers()
{
    QFETCH(double, value);
    QFETCH(double, pixelWidth);
    QFETCH(QString, text);
    QCOMPARE(pointerNumber(value, pixelWidth), text);
}

void PlotRangeTest::trackerFitsAndTellsPixelsApart_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("0 .. 100") << QVector<double>{0, 50, 100};
    QTest::newRow("1.7e308, flat") << QVector<double>{1.7e308, 1.7e308, 1.7e308};
    QTest::newRow("largest doubles") << QVector<double>{-Largest, Largest, -Largest};
    QTest::newRow("1e15 + k/8") << QVector<double>{1e15, 1e15 + 0.125, 1e15 + 0.25};
    QTest::newRow("ten-billionths") << QVector<double>{1e-10, 3e-10, 2e-10};
}

// The coordinates under the mouse fit on the canvas, read back within a
// pixel of where the mouse is, and two pixels apart read differently where
// the doubles part them.
void PlotRangeTest::trackerFitsAndTellsPixelsApart()
{
    QFETCH(QVector<double>, y);
    Window w(QVector<double>{0, 1, 2}, y);
    QwtPlot *plot = plotOf(w.plot);
    QWidget *canvas = plot->canvas();
    w.plot.grab();
    CoordinateTracker *tracker = trackerOf(w.plot);
    QVERIFY(tracker);
    const QPoint at = canvas->rect().center();
    QTest::mouseMove(canvas, at);
    const QString text = tracker->trackerText(at).text();
    QVERIFY2(QFontMetrics(tracker->trackerFont()).horizontalAdvance(text) < canvas->width() / 2, qPrintable(text));
    const QStringList parts = text.split(QStringLiteral(", "));
    QCOMPARE(parts.size(), 2);
    const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
    const double pixel = std::fabs(yMap.s2() / 2 - yMap.s1() / 2) / std::fabs(yMap.p2() - yMap.p1()) * 2;
    bool ok = false;
    const double read = QLocale().toDouble(parts[1], &ok);
    QVERIFY2(ok, qPrintable(parts[1]));
    QVERIFY2(std::fabs(read / 2 - yMap.invTransform(at.y()) / 2) <= pixel / 2, qPrintable(text));
    // Two pixels apart, unless the doubles there are coarser than the pixels.
    if (yMap.invTransform(at.y()) == yMap.invTransform(at.y() + 2))
        return;
    const QString below = tracker->trackerText(at + QPoint(0, 2)).text();
    QVERIFY2(below.split(QStringLiteral(", ")).value(1) != parts[1], qPrintable(text + " / " + below));
}

void PlotRangeTest::trackerBeyondTheLargestDouble_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("0 .. the largest") << "0" << "1.7976931348623157e308";
    QTest::newRow("the lowest .. the largest") << "-1.7976931348623157e308" << "1.7976931348623157e308";
    QTest::newRow("1.79e308 .. the largest") << "1.79e308" << "1.7976931348623157e308";
}

// With Y High typed at the largest double, the mouse over every row of the
// canvas (its top rows lie beyond the axis's end) shows coordinates the range
// boxes take: before, "inf", "-inf" or "1.798e+308".
void PlotRangeTest::trackerBeyondTheLargestDouble()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    Window w(QVector<double>{0, 1, 2}, QVector<double>{0, 1, 2});
    typeInto(box(w.plot, "leftHighSB"), high);
    typeInto(box(w.plot, "leftLowSB"), low);
    typeInto(box(w.plot, "leftHighSB"), high);
    QCOMPARE(box(w.plot, "leftHighSB")->value(), Largest);
    w.plot.grab();
    CoordinateTracker *tracker = trackerOf(w.plot);
    QVERIFY(tracker);
    QWidget *canvas = plotOf(w.plot)->canvas();
    RangeBox *yBox = box(w.plot, "leftLowSB");
    RangeBox *xBox = box(w.plot, "rightStartSB");
    const QRect area = canvas->contentsRect();   // where the tracker shows, inside the frame
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const QPoint at(area.center().x(), row);
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QCOMPARE(tracker->trackerPosition(), at);
        const QString text = tracker->trackerText(tracker->trackerPosition()).text();
        const QStringList parts = text.split(QStringLiteral(", "));
        QCOMPARE(parts.size(), 2);
        int position = 0;
        QString x = parts[0], y = parts[1];
        QVERIFY2(xBox->validate(x, position) == QValidator::Acceptable, qPrintable(QString::number(row) + ": " + text));
        QVERIFY2(yBox->validate(y, position) == QValidator::Acceptable, qPrintable(QString::number(row) + ": " + text));
    }
}

QTEST_MAIN(PlotRangeTest)
#include "plotrange_test.moc"
