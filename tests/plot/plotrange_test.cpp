// The plot window's four range boxes at any magnitude: they show the axes'
// bounds as they are (after a zoom, a pan or the wheel too), take what is
// typed in the notations they show, and an arrow click steps from the real
// bound by a round share of the axis's span. Driven with real mouse, wheel and
// key events on the window.

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <limits>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include "plot/dataplot.h"
#include "plot/rangebox.h"
#include "wheelguard.h"

namespace {

QwtPlot *plotOf(DataPlot &w) { return w.findChild<QwtPlot *>(QStringLiteral("qwtPlot")); }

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

// The calculator's iterated plot: x = 0, 1, ..., n - 1 and y = f(x).
struct Window
{
    DataPlot plot{QString(), QString(), QString(), QString()};

    Window(int n, const std::function<double(double)> &f)
    {
        QVector<double> x, y;
        for (int i = 0; i < n; ++i) {
            x << i;
            y << f(i);
        }
        plot.addCurve(QStringLiteral("f"), n, x.constData(), y.constData(), 0, 0);
        plot.show();
        plot.activateWindow();   // a click gives a box the focus in the active window only
        if (!QTest::qWaitForWindowActive(&plot))
            qFatal("the plot window does not show");
    }
};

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

} // namespace

class PlotRangeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesShowTheAxes_data();
    void boxesShowTheAxes();
    void everyBoundReadsBack();
    void arrowStepsFromTheBound_data();
    void arrowStepsFromTheBound();
    void typedBounds_data();
    void typedBounds();
    void boundBeyondDoublesIsRefusedAndTold();
    void boundsWithoutAScale_data();
    void boundsWithoutAScale();
    void boxesFollowZoomPanAndWheel();
};

// The application's wheel rule, as the program runs it: a box takes the
// wheel once the user has clicked it.
void PlotRangeTest::initTestCase()
{
    WheelGuard::install();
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
        if (!std::isfinite(v) || std::fabs(v) < 1e-300)
            continue;
        const QString text = b.textFromValue(v);
        int pos = 0;
        QString copy = text;
        QCOMPARE(b.validate(copy, pos), QValidator::Acceptable);
        b.setValue(0);   // so that the text is not the box's own
        QCOMPARE(b.valueFromText(text), v);
        b.setValue(v);
        QCOMPARE(b.value(), v);
        ++checked;
    }
    QVERIFY(checked > 10000);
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
    // A letter or a second decimal mark is no part of a number: the key is refused.
    QTest::newRow("2x.5") << "2x.5" << 2.5 << "2.5";
    QTest::newRow("2.5.1") << "2.5.1" << 2.51 << "2.51";
    QTest::newRow("2.5,1") << "2.5,1" << 2.51 << "2.51";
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

// A number no double holds is not taken, and the box says what it takes.
void PlotRangeTest::boundBeyondDoublesIsRefusedAndTold()
{
    Window w(5, [](double x) { return x; });
    for (const QString &typed : {QStringLiteral("1e309"), QStringLiteral("-2e-324")}) {
        QToolTip::hideText();
        RangeBox *high = box(w.plot, "leftHighSB");
        QTest::mouseClick(high->findChild<QLineEdit *>(), Qt::LeftButton);
        QTest::keyClick(high, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(high, typed);
        QVERIFY2(QToolTip::isVisible(), qPrintable(typed));
        QCOMPARE(QToolTip::text(), QStringLiteral("A bound is 0 or a number of magnitude 5e-324 to 1.7976931348623157e+308."));
        QTest::keyClick(high, Qt::Key_Return);
        // The last key was not taken: the box holds what came before it.
        const QString kept = typed.left(typed.size() - 1);
        QCOMPARE(high->value(), kept.toDouble());
    }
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
            if (!message.contains(QLatin1String("propagateSizeHints")))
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
    QCOMPARE(messages, QStringList());   // no "divideScale: overflow"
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

QTEST_MAIN(PlotRangeTest)
#include "plotrange_test.moc"
