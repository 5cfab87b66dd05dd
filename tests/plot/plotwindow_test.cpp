// The plot window: construction, curves and their bounds, ranges, horizontal
// calibration, legend and curve menu, styles, symbols and statistics.

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_div.h>
#include <qwt_symbol.h>

#include "plot/attribute.h"
#include "plot/columncurve.h"
#include "plot/dataplot.h"
#include "plot/rangebox.h"
#include "plottestsupport.h"

using PlotTest::onNextModal;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

QwtPlot *plotOf(DataPlot &w) { return w.findChild<QwtPlot *>(QStringLiteral("qwtPlot")); }

QList<QwtPlotCurve *> curvesOf(DataPlot &w)
{
    QList<QwtPlotCurve *> list;
    for (QwtPlotItem *item : plotOf(w)->itemList(QwtPlotItem::Rtti_PlotCurve))
        list << static_cast<QwtPlotCurve *>(item);
    return list;
}

QPair<double, double> axisRange(DataPlot &w, int axis)
{
    const QwtScaleDiv div = plotOf(w)->axisScaleDiv(axis);
    return qMakePair(div.lowerBound(), div.upperBound());
}

template <typename T>
T *child(DataPlot &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Column 1 top to bottom, then column 3.
QStringList valueCells(DataPlot &w)
{
    auto *table = child<QTableWidget>(w, "tableWidget");
    QStringList cells;
    for (int column : {1, 3})
        for (int row = 0; row < 4; ++row)
            cells << table->item(row, column)->text();
    return cells;
}

int addCurve(DataPlot &w, const QVector<double> &x, const QVector<double> &y, int rightAxis = 0,
             const QString &name = QStringLiteral("curve"))
{
    return w.addCurve(name, x.size(), x.constData(), y.constData(), 0, rightAxis);
}

// Clicks the legend entry at the position (left to right); the curve menu
// that opens is closed again.
void clickLegendEntry(DataPlot &w, int position)
{
    auto *legend = qobject_cast<QwtLegend *>(plotOf(w)->legend());
    QList<QwtLegendLabel *> labels = legend->findChildren<QwtLegendLabel *>();
    std::sort(labels.begin(), labels.end(), [](QwtLegendLabel *a, QwtLegendLabel *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QVERIFY(position < labels.size());
    onNextModal([](QWidget *menu) { menu->close(); }, &QMenu::staticMetaObject);
    QTest::mouseClick(labels.at(position), Qt::LeftButton);
}

} // namespace

class PlotWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void constructionAndForm();
    void rightAxisTitleShowsRightAxis();
    void curveColoursFollowPalette();
    void boundsFollowNewestCurve();
    void boundsIgnoreNonFiniteSamples_data();
    void boundsIgnoreNonFiniteSamples();
    void flatAndHugeCurvesKeepLabelledAxes_data();
    void flatAndHugeCurvesKeepLabelledAxes();
    void nonFiniteSamplesAreGaps_data();
    void nonFiniteSamplesAreGaps();
    void runOverAPole();
    void emptyCurveAndNoCurve();
    void rightAxisCurve();
    void rangeBoxesFixAxes();
    void horizontalCalibration();
    void statistics_data();
    void statistics();
    void statisticsShowNewestCurve();
    void statisticsFollowThePointsDrawn_data();
    void statisticsFollowThePointsDrawn();
    void statPageSwitch();
    void statisticsFitTheirColumns();
    void legendClickChoosesCurrentCurve();
    void plotStyleForAllCurves();
    void lineStyleWidthColourAntialiasing();
    void symbolDialog();
    void renameCurve();
    void zoomWithMouse();
    void longCurveLooksAsEverySample_data();
    void longCurveLooksAsEverySample();
    void closedWithItsDialogOpen_data();
    void closedWithItsDialogOpen();
};

void PlotWindowTest::constructionAndForm()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    QCOMPARE(w.windowTitle(), QStringLiteral("DATA PLOT"));
    QCOMPARE(w.objectName(), QStringLiteral("DataPlot"));
    QCOMPARE(w.size(), QSize(930, 555));
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(plotOf(w)->title().isEmpty());
    QVERIFY(plotOf(w)->axisTitle(QwtPlot::xBottom).isEmpty());
    QVERIFY(!plotOf(w)->axisEnabled(QwtPlot::yRight));

    auto *styles = child<QComboBox>(w, "stylesCB");
    QCOMPARE(styles->count(), 4);
    QCOMPARE(styles->itemText(2), QStringLiteral("Steps"));
    QCOMPARE(styles->itemData(3).toInt(), 3);
    auto *windowing = child<QComboBox>(w, "windowingCB");
    QCOMPARE(windowing->count(), 11);
    QCOMPARE(windowing->itemText(7), QStringLiteral("Blackman Nuttall"));

    auto *cal = child<QDoubleSpinBox>(w, "horCalibrationSB");
    QCOMPARE(cal->value(), 1.0);
    QCOMPARE(cal->decimals(), 8);
    QCOMPARE(cal->minimum(), -1e9);
    // The range boxes hold any bound (their steps: plotrange_test).
    auto *low = child<RangeBox>(w, "leftLowSB");
    low->setValue(std::numeric_limits<double>::infinity());
    QCOMPARE(low->value(), std::numeric_limits<double>::max());
    QCOMPARE(child<QLabel>(w, "yLowLB_2")->text(), QStringLiteral("Y High:"));
    QVERIFY(child<QToolButton>(w, "plotStatTB")->isCheckable());
    QCOMPARE(child<QToolButton>(w, "plotPrintTB")->text(), QStringLiteral("Print"));
    QVERIFY(!child<QToolButton>(w, "plotSaveTB")->icon().isNull());

    // Before any curve every value cell reads "0".
    QCOMPARE(valueCells(w), QVector<QString>(8, QStringLiteral("0")).toList());
    auto *table = child<QTableWidget>(w, "tableWidget");
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Sigma"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    QCOMPARE(child<QStackedWidget>(w, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(plotOf(w)->canvasBackground().color(), QColor(Qt::lightGray));
}

void PlotWindowTest::rightAxisTitleShowsRightAxis()
{
    DataPlot w(QStringLiteral("Title"), QStringLiteral("t [s]"), QStringLiteral("U [V]"),
               QStringLiteral("I [A]"));
    QCOMPARE(plotOf(w)->title().text(), QStringLiteral("Title"));
    QCOMPARE(plotOf(w)->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("t [s]"));
    QCOMPARE(plotOf(w)->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("U [V]"));
    QVERIFY(plotOf(w)->axisEnabled(QwtPlot::yRight));
    QCOMPARE(plotOf(w)->axisTitle(QwtPlot::yRight).text(), QStringLiteral("I [A]"));
}

void PlotWindowTest::curveColoursFollowPalette()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    for (int i = 0; i < 17; ++i)
        addCurve(w, {0, 1}, {0, double(i)});
    const QList<QwtPlotCurve *> c = curvesOf(w);
    QCOMPARE(c.size(), 17);
    QCOMPARE(c[0]->pen().color(), QColor(Qt::darkRed));
    QCOMPARE(c[1]->pen().color(), QColor(Qt::cyan));
    QCOMPARE(c[16]->pen().color(), QColor(Qt::darkRed));
    QCOMPARE(c[0]->pen().width(), 1);
    QCOMPARE(c[0]->style(), QwtPlotCurve::Lines);
    QVERIFY(c[0]->testRenderHint(QwtPlotItem::RenderAntialiased));
}

void PlotWindowTest::boundsFollowNewestCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    QCOMPARE(addCurve(w, {-10, 0, 10}, {-5, 50, 5}), 0);
    QCOMPARE(addCurve(w, {1, 2, 3}, {4, -1, 2}), 1);
    // The axes and the boxes show the second curve alone.
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(1.0, 3.0));
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(-1.0, 4.0));
    QCOMPARE(child<RangeBox>(w, "rightStartSB")->value(), 1.0);
    QCOMPARE(child<RangeBox>(w, "rightStopSB")->value(), 3.0);
    QCOMPARE(child<RangeBox>(w, "leftLowSB")->value(), -1.0);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), 4.0);

    // One sample: an axis needs a width, so a tenth of the value either side
    // (2.5 +- 0.25, 7 +- 0.7).
    addCurve(w, {2.5}, {7});
    QCOMPARE(child<RangeBox>(w, "rightStartSB")->value(), 2.25);
    QCOMPARE(child<RangeBox>(w, "rightStopSB")->value(), 2.75);
    QCOMPARE(child<RangeBox>(w, "leftLowSB")->value(), 6.3);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), 7.7);
    w.grab();
}

void PlotWindowTest::boundsIgnoreNonFiniteSamples_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<double>("xLow");
    QTest::addColumn<double>("xHigh");
    QTest::addColumn<double>("yLow");
    QTest::addColumn<double>("yHigh");
    QTest::newRow("NaN first") << QVector<double>{NaN, 1, 2} << QVector<double>{NaN, -3, 3}
                               << 1.0 << 2.0 << -3.0 << 3.0;
    QTest::newRow("infinite first") << QVector<double>{-Inf, 0, 4} << QVector<double>{Inf, 1, 2}
                                    << 0.0 << 4.0 << 1.0 << 2.0;
    QTest::newRow("inside") << QVector<double>{0, NaN, 1} << QVector<double>{1, -Inf, 2}
                            << 0.0 << 1.0 << 1.0 << 2.0;
}

void PlotWindowTest::boundsIgnoreNonFiniteSamples()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(double, xLow);
    QFETCH(double, xHigh);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, x, y);
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(xLow, xHigh));
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(yLow, yHigh));
    QCOMPARE(child<RangeBox>(w, "rightStartSB")->value(), xLow);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), yHigh);

    // The union of bounds after a calibration ignores them too.
    child<QDoubleSpinBox>(w, "horCalibrationSB")->setValue(3);
    QCOMPARE(child<RangeBox>(w, "leftLowSB")->value(), yLow);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), yHigh);
    QCOMPARE(child<RangeBox>(w, "rightStopSB")->value(), 2.0);
}

namespace {
QStringList loggedMessages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages << message;
}
} // namespace

void PlotWindowTest::flatAndHugeCurvesKeepLabelledAxes_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<double>("xLow");
    QTest::addColumn<double>("xHigh");
    QTest::addColumn<double>("yLow");
    QTest::addColumn<double>("yHigh");
    const double largest = std::numeric_limits<double>::max();
    // Flat: a tenth of the value on either side, 1 around zero.
    QTest::newRow("constant 3") << QVector<double>{0, 1, 2} << QVector<double>{3, 3, 3}
                                << 0.0 << 2.0 << 2.7 << 3.3;
    QTest::newRow("constant 50000") << QVector<double>{0, 1, 2} << QVector<double>(3, 50000)
                                    << 0.0 << 2.0 << 45000.0 << 55000.0;
    QTest::newRow("constant -2") << QVector<double>{0, 1} << QVector<double>{-2, -2}
                                 << 0.0 << 1.0 << -2.2 << -1.8;
    QTest::newRow("constant 0") << QVector<double>{0, 1} << QVector<double>{0, 0}
                                << 0.0 << 1.0 << -1.0 << 1.0;
    QTest::newRow("one point at the origin") << QVector<double>{0} << QVector<double>{0}
                                             << -1.0 << 1.0 << -1.0 << 1.0;
    QTest::newRow("constant 1e-299") << QVector<double>{0, 1} << QVector<double>(2, 1e-299)
                                     << 0.0 << 1.0 << 0.9e-299 << 1.1e-299;
    // A tenth of the smallest double is lost in rounding: the margin is at
    // least 1e-300, so the plot's pixels per unit stay a number.
    QTest::newRow("constant 5e-324") << QVector<double>{0, 1} << QVector<double>(2, 5e-324)
                                     << 0.0 << 1.0 << -1e-300 << 1e-300;
    // The margin stops at the largest double.
    QTest::newRow("constant 1.7e308") << QVector<double>{0, 1} << QVector<double>(2, 1.7e308)
                                      << 0.0 << 1.0 << 1.53e308 << largest;
    // However wide, the axes hold every point, out to the largest double.
    QTest::newRow("y of +-1e308") << QVector<double>{0, 1, 2} << QVector<double>{1e308, -1e308, 1e308}
                                  << 0.0 << 2.0 << -1e308 << 1e308;
    QTest::newRow("x of +-1e308") << QVector<double>{-1e308, 1e308} << QVector<double>{0, 1}
                                  << -1e308 << 1e308 << 0.0 << 1.0;
    QTest::newRow("y from 0 to 1.7e308") << QVector<double>{0, 1} << QVector<double>{0, 1.7e308}
                                         << 0.0 << 1.0 << 0.0 << 1.7e308;
    QTest::newRow("y of 0, the largest, 0") << QVector<double>{0, 1, 2} << QVector<double>{0, largest, 0}
                                            << 0.0 << 2.0 << 0.0 << largest;
    QTest::newRow("y of -+the largest") << QVector<double>{0, 1} << QVector<double>{-largest, largest}
                                        << 0.0 << 1.0 << -largest << largest;
}

// Every axis gets an interval that has a width, so it has ticks and labels,
// and whose width a double holds, so the scale does not overflow.
void PlotWindowTest::flatAndHugeCurvesKeepLabelledAxes()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(double, xLow);
    QFETCH(double, xHigh);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);
    loggedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, x, y);
    w.resize(700, 500);
    w.grab();
    qInstallMessageHandler(previous);
    QCOMPARE(loggedMessages, QStringList());   // no "divideScale: overflow"

    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(xLow, xHigh));
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(yLow, yHigh));
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        const QList<double> ticks = plotOf(w)->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
        QVERIFY2(ticks.size() >= 3, qPrintable(QString::number(ticks.size())));
    }
    // The range boxes show the axes' bounds (within their own range).
    if (qAbs(yLow) < 1e9 && qAbs(yHigh) < 1e9) {
        QCOMPARE(child<RangeBox>(w, "leftLowSB")->value(), yLow);
        QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), yHigh);
        // A horizontal calibration sets the boxes from the curves in the same way.
        child<QDoubleSpinBox>(w, "horCalibrationSB")->setValue(7);
        QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(yLow, yHigh));
        QVERIFY(!plotOf(w)->axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick).isEmpty());
    }
}

void PlotWindowTest::nonFiniteSamplesAreGaps_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("xGap");
    QTest::addColumn<double>("yGap");
    const int lines = QwtPlotCurve::Lines;
    // The other coordinate of the point lies far out: the point is left out
    // whole, so it takes no part in the bounds either.
    QTest::newRow("y NaN") << lines << 10.0 << NaN;
    QTest::newRow("y +inf") << lines << 10.0 << Inf;
    QTest::newRow("y -inf") << lines << 10.0 << -Inf;
    QTest::newRow("x NaN") << lines << NaN << 100.0;
    QTest::newRow("x +inf") << lines << Inf << 100.0;
    QTest::newRow("x -inf") << lines << -Inf << 100.0;
    QTest::newRow("steps, y +inf") << int(QwtPlotCurve::Steps) << 10.0 << Inf;
    QTest::newRow("sticks, y +inf") << int(QwtPlotCurve::Sticks) << 10.0 << Inf;
    QTest::newRow("dots, y NaN") << int(QwtPlotCurve::Dots) << 10.0 << NaN;
}

// A curve with a point that is not finite looks exactly like the two curves
// on either side of it: nothing joins them, nothing runs off towards the
// point; with symbols, no symbol stands for it.
void PlotWindowTest::nonFiniteSamplesAreGaps()
{
    QFETCH(int, style);
    QFETCH(double, xGap);
    QFETCH(double, yGap);
    auto picture = [style](const QList<QPair<QVector<double>, QVector<double>>> &parts, bool symbols) {
        DataPlot w{QString(), QString(), QString(), QString()};
        for (const auto &part : parts)
            addCurve(w, part.first, part.second);
        w.aliasingSlot();   // whole pixels: the comparison is exact
        for (QwtPlotCurve *curve : curvesOf(w)) {
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, false);
            curve->setPen(QPen(Qt::darkRed));
            curve->setStyle(QwtPlotCurve::CurveStyle(style));
            if (symbols)
                curve->setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::blue), QPen(Qt::blue), QSize(5, 5)));
        }
        plotOf(w)->setAxisScale(QwtPlot::xBottom, -0.5, 4.5);
        plotOf(w)->setAxisScale(QwtPlot::yLeft, -0.5, 1.5);
        w.resize(600, 400);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return QImage();
        plotOf(w)->replot();
        return plotOf(w)->canvas()->grab().toImage();
    };
    for (bool symbols : {false, true}) {
        const QImage gapped = picture({{{0, 1, xGap, 3, 4}, {0, 0.5, yGap, 0.5, 1}}}, symbols);
        const QImage apart = picture({{{0, 1}, {0, 0.5}}, {{3, 4}, {0.5, 1}}}, symbols);
        QVERIFY(!gapped.isNull());
        QVERIFY2(gapped == apart, symbols ? "with symbols" : "without symbols");
    }

    // The axes, the range boxes and the curve's extent as autoscaling sees
    // it hold the finite points.
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1, xGap, 3, 4}, {0, 0.5, yGap, 0.5, 1});
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(0.0, 4.0));
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(0.0, 1.0));
    QCOMPARE(child<RangeBox>(w, "rightStopSB")->value(), 4.0);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), 1.0);
    QCOMPARE(curvesOf(w)[0]->boundingRect(), QRectF(0, 0, 4, 1));
}

// The run of the calculator over a pole, 1/(x - 2.5) from x = 2 in steps of
// 0.5: two points either side of a gap, which no line joins; the axes and
// the statistics hold the two finite points.
void PlotWindowTest::runOverAPole()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {2, 2.5, 3}, {1 / (2 - 2.5), 1 / (2.5 - 2.5), 1 / (3 - 2.5)});
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(2.0, 3.0));
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(-2.0, 2.0));
    // Minimum, maximum, mean, sigma, energy, power, norm, RMS of -2 and 2.
    QCOMPARE(valueCells(w), (QStringList{"-2", "2", "0", "2", "8", "4", "2.82843", "2"}));

    w.aliasingSlot();
    w.resize(600, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage canvas = plotOf(w)->canvas()->grab().toImage();
    // Two lone points, each shown as a dot where it stands (the corners of
    // the plot area, inside the canvas's margins: (2, -2) bottom left, (3, 2)
    // top right), and no line.
    const QPoint bottomLeft(0, canvas.height() - 1), topRight(canvas.width() - 1, 0);
    int nearBottomLeft = 0, nearTopRight = 0, elsewhere = 0;
    for (int row = 0; row < canvas.height(); ++row)
        for (int column = 0; column < canvas.width(); ++column) {
            const QColor pixel(canvas.pixel(column, row));   // dark red, maybe shaded by antialiasing
            if (pixel.red() < pixel.green() + 40)
                continue;
            const QPoint at(column, row);
            if ((at - bottomLeft).manhattanLength() <= 24)
                ++nearBottomLeft;
            else if ((at - topRight).manhattanLength() <= 24)
                ++nearTopRight;
            else
                ++elsewhere;
        }
    QVERIFY(nearBottomLeft > 0);
    QVERIFY(nearTopRight > 0);
    QCOMPARE(elsewhere, 0);
}

void PlotWindowTest::emptyCurveAndNoCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    // Every control of a window without curves runs without effect.
    child<QDoubleSpinBox>(w, "horCalibrationSB")->setValue(5);
    child<QComboBox>(w, "stylesCB")->setCurrentIndex(2);
    child<RangeBox>(w, "leftLowSB")->setValue(-2);
    w.lineDashSlot();
    w.NoSymbolSlot();
    w.DiamondSymbolSlot();
    w.aliasingSlot();
    w.widthSlot();
    w.renameSlot();
    w.colorSlot();
    QString why;
    QVERIFY(!w.exportData(QDir::temp().filePath("none.dif"), 0, true, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!w.exportWavFile(QDir::temp().filePath("none.wav"), 0, &why));
    QCOMPARE(valueCells(w), QVector<QString>(8, QStringLiteral("0")).toList());

    // A curve without points: an empty plot, and no figure made of 0/0.
    QCOMPARE(w.addCurve(QStringLiteral("empty"), 0, nullptr, nullptr, 0, 0), 0);
    QCOMPARE(curvesOf(w).size(), 1);
    QCOMPARE(curvesOf(w)[0]->dataSize(), size_t(0));
    QCOMPARE(valueCells(w), (QStringList{"-", "-", "-", "-", "0", "-", "0", "-"}));
    child<QDoubleSpinBox>(w, "horCalibrationSB")->setValue(7);
    w.grab();

    // A real curve after it still gets its bounds and figures.
    addCurve(w, {0, 1}, {2, 4});
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(2.0, 4.0));
    QCOMPARE(valueCells(w).at(2), QStringLiteral("3"));
}

void PlotWindowTest::rightAxisCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {10, 20}, 1);
    QVERIFY(plotOf(w)->axisEnabled(QwtPlot::yRight));
    QVERIFY(plotOf(w)->axisTitle(QwtPlot::yRight).isEmpty());
    QCOMPARE(curvesOf(w)[0]->yAxis(), int(QwtPlot::yRight));
    // The left axis still takes the curve's y range.
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(10.0, 20.0));
}

void PlotWindowTest::rangeBoxesFixAxes()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 10}, {-1, 1});
    child<RangeBox>(w, "leftLowSB")->setValue(-4);
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(-4.0, 1.0));
    child<RangeBox>(w, "leftHighSB")->setValue(8);
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(-4.0, 8.0));
    child<RangeBox>(w, "rightStartSB")->setValue(2);
    child<RangeBox>(w, "rightStopSB")->setValue(6);
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(2.0, 6.0));
}

void PlotWindowTest::horizontalCalibration()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {5, 6, 7, 8}, {1, 2, 3, 4});
    addCurve(w, {0, 1}, {-9, 0});
    auto *cal = child<QDoubleSpinBox>(w, "horCalibrationSB");
    cal->setValue(2);
    const QList<QwtPlotCurve *> c = curvesOf(w);
    QVector<double> xs;
    for (size_t i = 0; i < c[0]->dataSize(); ++i)
        xs << c[0]->sample(int(i)).x();
    QCOMPARE(xs, (QVector<double>{0, 0.5, 1, 1.5}));
    QCOMPARE(c[0]->sample(3).y(), 4.0);
    QCOMPARE(c[1]->sample(1).x(), 1.0);

    // The boxes and axes hold the union of all curves.
    QCOMPARE(child<RangeBox>(w, "leftLowSB")->value(), -9.0);
    QCOMPARE(child<RangeBox>(w, "leftHighSB")->value(), 4.0);
    QCOMPARE(child<RangeBox>(w, "rightStartSB")->value(), 0.0);
    QCOMPARE(child<RangeBox>(w, "rightStopSB")->value(), 1.5);
    QCOMPARE(axisRange(w, QwtPlot::yLeft), qMakePair(-9.0, 4.0));
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(0.0, 1.5));

    cal->setValue(0);
    for (size_t i = 0; i < c[0]->dataSize(); ++i)
        QCOMPARE(c[0]->sample(int(i)).x(), 0.0);
}

void PlotWindowTest::statistics_data()
{
    // Minimum, maximum, mean, sigma (standard deviation), energy, power, norm, RMS.
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("1 2 3 4") << QVector<double>{1, 2, 3, 4}
                             << QStringList{"1", "4", "2.5", "1.11803", "30", "7.5", "5.47723", "2.73861"};
    QTest::newRow("-2 0 2") << QVector<double>{-2, 0, 2}
                            << QStringList{"-2", "2", "0", "1.63299", "8", "2.66667", "2.82843", "1.63299"};
    QTest::newRow("single 5") << QVector<double>{5}
                              << QStringList{"5", "5", "5", "0", "25", "25", "5", "5"};
    // Far from zero: the spread must not vanish in rounding.
    QTest::newRow("offset 1e9") << QVector<double>{1e9 + 1, 1e9 + 2, 1e9 + 3, 1e9 + 4}
                                << QStringList{"1e+09", "1e+09", "1e+09", "1.11803", "4e+18", "1e+18",
                                               "2e+09", "1e+09"};
    // Equal values whose variance by sums of squares comes out below zero.
    QTest::newRow("six times 0.3") << QVector<double>(6, 0.3)
                                   << QStringList{"0.3", "0.3", "0.3", "0", "0.54", "0.09", "0.734847", "0.3"};
    // At the ends of the double range (figures from statistics_expected.py):
    // the sums must neither overflow nor underflow. Energy and power beyond
    // the range are written as the numbers they are.
    QTest::newRow("near the top of the range") << QVector<double>{1e308, 1e308, -1e308}
        << QStringList{"-1e+308", "1e+308", "3.33333e+307", "9.42809e+307", "3e+616", "1e+616",
                       "1.73205e+308", "1e+308"};
    QTest::newRow("subnormal values") << QVector<double>{1e-310, -1e-310}
        << QStringList{"-1e-310", "1e-310", "0", "1e-310", "2e-620", "1e-620", "1.41421e-310", "1e-310"};
    // Points that are not finite are gaps in the curve and take no part.
    QTest::newRow("a pole left out") << QVector<double>{-2, Inf, 2}
                                     << QStringList{"-2", "2", "0", "2", "8", "4", "2.82843", "2"};
    QTest::newRow("NaN and -inf left out") << QVector<double>{NaN, 1, -Inf, 3}
        << QStringList{"1", "3", "2", "1", "10", "5", "3.16228", "2.23607"};
    QTest::newRow("nothing finite") << QVector<double>{NaN, Inf, -Inf}
                                    << QStringList{"-", "-", "-", "-", "0", "-", "0", "-"};
    QTest::newRow("squares among the subnormals") << QVector<double>{1.5e-160, 2.5e-160, 3.5e-160}
        << QStringList{"1.5e-160", "3.5e-160", "2.5e-160", "8.16497e-161", "2.075e-319", "6.91667e-320",
                       "4.55522e-160", "2.62996e-160"};
}

void PlotWindowTest::statistics()
{
    QFETCH(QVector<double>, y);
    QFETCH(QStringList, cells);
    DataPlot w{QString(), QString(), QString(), QString()};
    QVector<double> x(y.size());
    addCurve(w, x, y);
    QCOMPARE(valueCells(w), cells);
    auto *table = child<QTableWidget>(w, "tableWidget");
    QCOMPARE(table->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(table->item(3, 3)->foreground().color(), QColor(Qt::darkRed));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Minimum"));
    QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

void PlotWindowTest::statisticsShowNewestCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {1, 3});
    addCurve(w, {0, 1, 2}, {-1, -1, -1});
    QCOMPARE(valueCells(w), (QStringList{"-1", "-1", "-1", "0", "3", "1", "1.73205", "1"}));
    // A horizontal calibration changes no figure.
    child<QDoubleSpinBox>(w, "horCalibrationSB")->setValue(10);
    QCOMPARE(valueCells(w).at(4), QStringLiteral("3"));
}

// The figures are those of the points the plot draws now, however the
// calibration that changed them is taken, and whether the statistics page
// shows already or is opened after. x = 0, 1e308, then infinite (a step of
// 1e308): 2 of the 6 points y = 0..5 are drawn; any calibration draws all 6.
// Before, the figures were those of the curve as it was added.
void PlotWindowTest::statisticsFollowThePointsDrawn_data()
{
    QTest::addColumn<QString>("keys");      // typed over the calibration, then the ending
    QTest::addColumn<QString>("ending");    // "Enter", "Tab", "Up" (an arrow step, nothing typed)
    QTest::addColumn<bool>("pageOpen");     // the statistics shown before the calibration
    QTest::addColumn<QString>("other");     // another curve: "" none, "before", "after" this one
    // y = 0 and 1; y = 0 .. 5 (by hand: sigma = sqrt(35/12), energy 55,
    // power 55/6, norm sqrt(55), RMS sqrt(55/6)); y = 1, 3 of the other curve.
    const QStringList two{"0", "1", "0.5", "0.5", "1", "0.5", "1", "0.707107"};
    const QStringList six{"0", "5", "2.5", "1.70783", "55", "9.16667", "7.4162", "3.02765"};
    const QStringList other{"1", "3", "2", "1", "10", "5", "3.16228", "2.23607"};
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("100, Enter") << "100" << "Enter" << false << "" << two << six;
    QTest::newRow("100, Tab") << "100" << "Tab" << false << "" << two << six;
    QTest::newRow("arrow up") << "" << "Up" << false << "" << two << six;
    QTest::newRow("100, Enter, the page shown") << "100" << "Enter" << true << "" << two << six;
    QTest::newRow("0, Enter") << "0" << "Enter" << false << "" << two << six;
    // The table shows the curve added last, and only that one.
    QTest::newRow("100, Enter, a curve before") << "100" << "Enter" << true << "before" << two << six;
    QTest::newRow("100, Enter, a curve after") << "100" << "Enter" << true << "after" << other << other;
}

void PlotWindowTest::statisticsFollowThePointsDrawn()
{
    QFETCH(QString, keys);
    QFETCH(QString, ending);
    QFETCH(bool, pageOpen);
    QFETCH(QString, other);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    DataPlot w{QString(), QString(), QString(), QString()};
    if (other == QLatin1String("before"))
        addCurve(w, {0, 1}, {1, 3});
    addCurve(w, {0, 1e308, Inf, Inf, Inf, Inf}, {0, 1, 2, 3, 4, 5});
    if (other == QLatin1String("after"))
        addCurve(w, {0, 1}, {1, 3});
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(valueCells(w), before);
    if (pageOpen)
        child<QToolButton>(w, "plotStatTB")->click();

    auto *calibration = child<QDoubleSpinBox>(w, "horCalibrationSB");
    calibration->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(calibration->hasFocus());
    if (!keys.isEmpty()) {
        calibration->selectAll();
        QTest::keyClicks(calibration, keys);
        QCOMPARE(valueCells(w), before);   // not taken yet
    }
    const Qt::Key key = ending == QLatin1String("Enter") ? Qt::Key_Return
                        : ending == QLatin1String("Tab") ? Qt::Key_Tab
                                                         : Qt::Key_Up;
    QTest::keyClick(calibration, key);
    if (ending == QLatin1String("Tab"))
        QVERIFY(!calibration->hasFocus());
    QCOMPARE(calibration->value(), keys.isEmpty() ? 2.0 : keys.toDouble());
    // All six points drawn, the statistics with them.
    const QwtPlotCurve *curve = curvesOf(w).at(other == QLatin1String("before") ? 1 : 0);
    for (size_t i = 0; i < curve->dataSize(); ++i)
        QVERIFY(std::isfinite(curve->sample(int(i)).x()));
    if (!pageOpen)
        child<QToolButton>(w, "plotStatTB")->click();
    QCOMPARE(child<QStackedWidget>(w, "stackedWidget")->currentIndex(), 1);
    QCOMPARE(valueCells(w), after);
}

void PlotWindowTest::statPageSwitch()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1});
    w.show();
    auto *stat = child<QToolButton>(w, "plotStatTB");
    auto *stack = child<QStackedWidget>(w, "stackedWidget");
    QTest::mouseClick(stat, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QTest::mouseClick(stat, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
}

// Every figure of six significant digits shows whole on one line, in the
// window's own size and in a narrow one.
void PlotWindowTest::statisticsFitTheirColumns()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1, 2, 3}, {-1.23456e-300, 0.0179331, 7.77777e-5, 2.22222e-5});
    auto *table = child<QTableWidget>(w, "tableWidget");
    child<QToolButton>(w, "plotStatTB")->click();
    const QFontMetrics metrics(table->font());
    for (const QSize size : {QSize(930, 555), QSize(500, 400)}) {
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int row = 0; row < 4; ++row) {
            for (int column : {1, 3}) {
                QTableWidgetItem *item = table->item(row, column);
                const QRect cell = table->visualItemRect(item);
                QVERIFY2(metrics.horizontalAdvance(item->text()) < cell.width(),
                         qPrintable(QStringLiteral("%1 in %2 px").arg(item->text()).arg(cell.width())));
                QVERIFY(metrics.height() <= cell.height());
            }
        }
    }
    QVERIFY(!table->wordWrap());
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("-1.23456e-300"));
}

void PlotWindowTest::legendClickChoosesCurrentCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1}, 0, QStringLiteral("first"));
    addCurve(w, {0, 1}, {1, 0}, 0, QStringLiteral("second"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Until a click, the menu acts on curve 0.
    w.lineDotSlot();
    QCOMPARE(curvesOf(w)[0]->pen().style(), Qt::DotLine);

    clickLegendEntry(w, 1);
    w.lineDashSlot();
    QCOMPARE(curvesOf(w)[1]->pen().style(), Qt::DashLine);
    QCOMPARE(curvesOf(w)[0]->pen().style(), Qt::DotLine);

    // The menu holds its entries in order, and an entry chosen in it acts on
    // the clicked curve.
    QMenu *menu = nullptr;
    for (QMenu *m : w.findChildren<QMenu *>())
        if (m->parentWidget() == &w && m->actions().size() == 7)
            menu = m;
    QVERIFY(menu);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Rename", "Export", "Symbol", "Line Style", "Line Width", "Color",
                                 "Antialiasing"}));
    clickLegendEntry(w, 0);
    menu->actions().at(3)->menu()->actions().at(0)->trigger();  // Line Style, Solid
    QCOMPARE(curvesOf(w)[0]->pen().style(), Qt::SolidLine);
    QCOMPARE(curvesOf(w)[1]->pen().style(), Qt::DashLine);
}

void PlotWindowTest::plotStyleForAllCurves()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1});
    addCurve(w, {0, 1}, {1, 0});
    child<QComboBox>(w, "stylesCB")->setCurrentIndex(2);
    QCOMPARE(curvesOf(w)[0]->style(), QwtPlotCurve::Steps);
    QCOMPARE(curvesOf(w)[1]->style(), QwtPlotCurve::Steps);
    addCurve(w, {0, 1}, {1, 1});
    QCOMPARE(curvesOf(w)[2]->style(), QwtPlotCurve::Lines);
    child<QComboBox>(w, "stylesCB")->setCurrentIndex(3);
    QCOMPARE(curvesOf(w)[2]->style(), QwtPlotCurve::Dots);
}

void PlotWindowTest::lineStyleWidthColourAntialiasing()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1});
    QwtPlotCurve *curve = curvesOf(w)[0];

    // Width: 1 to 10, first offered 1.
    int offered = -1, lowest = -1, highest = -1;
    QString title;
    onNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        offered = dialog->intValue();
        lowest = dialog->intMinimum();
        highest = dialog->intMaximum();
        title = dialog->windowTitle();
        dialog->setIntValue(4);
        dialog->accept();
    });
    w.widthSlot();
    QCOMPARE(title, QStringLiteral("LINE WIDTH"));
    QCOMPARE(offered, 1);
    QCOMPARE(lowest, 1);
    QCOMPARE(highest, 10);
    QCOMPARE(curve->pen().width(), 4);

    // Dash keeps colour and width.
    w.lineDashSlot();
    QCOMPARE(curve->pen().style(), Qt::DashLine);
    QCOMPARE(curve->pen().width(), 4);
    QCOMPARE(curve->pen().color(), QColor(Qt::darkRed));

    // Colour: a chosen colour, alpha included; a cancelled dialog changes nothing.
    bool alphaOffered = false;
    onNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QColorDialog *>(widget);
        alphaOffered = dialog->testOption(QColorDialog::ShowAlphaChannel);
        title = dialog->windowTitle();
        dialog->setCurrentColor(QColor(10, 20, 30, 128));
        dialog->accept();
    });
    w.colorSlot();
    QVERIFY(alphaOffered);
    QCOMPARE(title, QStringLiteral("CURVE COLOR"));
    QCOMPARE(curve->pen().color(), QColor(10, 20, 30, 128));
    QCOMPARE(curve->pen().style(), Qt::DashLine);
    onNextModal([](QWidget *widget) { qobject_cast<QDialog *>(widget)->reject(); });
    w.colorSlot();
    QCOMPARE(curve->pen().color(), QColor(10, 20, 30, 128));

    // Antialiasing toggles; twice returns to the start, and the mark follows.
    QAction *action = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
        if (a->text() == QLatin1String("Antialiasing"))
            action = a;
    QVERIFY(action && action->isChecked());
    action->trigger();
    QVERIFY(!curve->testRenderHint(QwtPlotItem::RenderAntialiased));
    QVERIFY(!action->isChecked());
    action->trigger();
    QVERIFY(curve->testRenderHint(QwtPlotItem::RenderAntialiased));
    QVERIFY(action->isChecked());
}

void PlotWindowTest::symbolDialog()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1});
    QwtPlotCurve *curve = curvesOf(w)[0];

    // Diamond, pen colour red, size 8, APPLY.
    int startSize = 0;
    QColor startPen;
    onNextModal([&](QWidget *widget) {
        QCOMPARE(widget->windowTitle(), QStringLiteral("Attribute"));
        auto *size = widget->findChild<QSpinBox *>(QStringLiteral("sizeSB"));
        startSize = size->value();
        size->setValue(8);
        onNextModal([&](QWidget *colours) {
            auto *dialog = qobject_cast<QColorDialog *>(colours);
            startPen = dialog->currentColor();
            dialog->setCurrentColor(Qt::red);
            dialog->accept();
        });
        QTimer::singleShot(0, [widget]() {
            widget->findChild<QPushButton *>(QStringLiteral("penPB"))->click();
            widget->findChild<QPushButton *>(QStringLiteral("applyPB"))->click();
        });
    });
    w.DiamondSymbolSlot();
    QCOMPARE(startSize, 5);
    QCOMPARE(startPen, QColor(Qt::white));
    QVERIFY(curve->symbol());
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Diamond);
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::red));
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::black));
    QCOMPARE(curve->symbol()->size(), QSize(8, 8));
    QVERIFY(curve->testLegendAttribute(QwtPlotCurve::LegendShowSymbol));

    // The next dialog starts from the accepted settings; closing it without
    // APPLY changes nothing, whatever was changed inside.
    onNextModal([&](QWidget *widget) {
        auto *size = widget->findChild<QSpinBox *>(QStringLiteral("sizeSB"));
        startSize = size->value();
        size->setValue(3);
        qobject_cast<QDialog *>(widget)->reject();
    });
    w.CrossSymbolSlot();
    QCOMPARE(startSize, 8);
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Diamond);
    QCOMPARE(curve->symbol()->size(), QSize(8, 8));
    onNextModal([&](QWidget *widget) {
        startSize = widget->findChild<QSpinBox *>(QStringLiteral("sizeSB"))->value();
        widget->findChild<QPushButton *>(QStringLiteral("applyPB"))->click();
    });
    w.HexagonSymbolSlot();
    QCOMPARE(startSize, 8);
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Hexagon);
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::red));

    // NoSymbol opens no dialog.
    w.NoSymbolSlot();
    QCOMPARE(curve->symbol()->style(), QwtSymbol::NoSymbol);
}

void PlotWindowTest::renameCurve()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 1}, {0, 1}, 0, QStringLiteral("sin(x)"));
    QwtPlotCurve *curve = curvesOf(w)[0];
    QString offered, title;
    onNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        offered = dialog->textValue();
        title = dialog->windowTitle();
        dialog->setTextValue(QString());
        dialog->accept();
    });
    w.renameSlot();
    QCOMPARE(title, QStringLiteral("CURVE RENAME"));
    QCOMPARE(offered, QStringLiteral("sin(x)"));
    QCOMPARE(curve->title().text(), QStringLiteral("sin(x)"));
    onNextModal([](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        dialog->setTextValue(QStringLiteral("cos(x)"));
        dialog->accept();
    });
    w.renameSlot();
    QCOMPARE(curve->title().text(), QStringLiteral("cos(x)"));
}

void PlotWindowTest::zoomWithMouse()
{
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, {0, 100}, {0, 100});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *canvas = plotOf(w)->canvas();
    const QRect r = canvas->rect();

    // A left drag zooms into the rectangle.
    const QPoint from(r.width() / 4, r.height() / 4), to(r.width() / 2, r.height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    const auto zoomed = axisRange(w, QwtPlot::xBottom);
    QVERIFY2(zoomed.first > 10 && zoomed.second < 60,
             qPrintable(QStringLiteral("%1..%2").arg(zoomed.first).arg(zoomed.second)));

    // A right click steps back to the range the curve set.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, from);
    QCOMPARE(axisRange(w, QwtPlot::xBottom), qMakePair(0.0, 100.0));
}

void PlotWindowTest::longCurveLooksAsEverySample_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("antialiased");
    QTest::newRow("lines") << int(QwtPlotCurve::Lines) << false << false;
    QTest::newRow("lines, zoomed in") << int(QwtPlotCurve::Lines) << true << false;
    QTest::newRow("sticks") << int(QwtPlotCurve::Sticks) << false << false;
    QTest::newRow("steps") << int(QwtPlotCurve::Steps) << false << false;
    QTest::newRow("steps, zoomed in") << int(QwtPlotCurve::Steps) << true << false;
    QTest::newRow("lines, antialiased") << int(QwtPlotCurve::Lines) << false << true;
    QTest::newRow("lines, antialiased, zoomed in") << int(QwtPlotCurve::Lines) << true << true;
}

// A long noisy curve drawn through each pixel column's shaping samples gives
// the very picture the line through every sample gives, from far fewer
// points; the curve keeps every sample.
void PlotWindowTest::longCurveLooksAsEverySample()
{
    QFETCH(int, style);
    QFETCH(bool, zoomed);
    QFETCH(bool, antialiased);
    const int n = 200000;
    QVector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i * 1e-3;
        y[i] = std::sin(x[i] * 3) + 0.4 * std::sin(i * 0.7) + ((i * 7919) % 101) * 0.004;
    }
    y[n / 3] = 5;          // a lone spike
    y[n / 3 + 1] = NaN;    // and a gap
    DataPlot w{QString(), QString(), QString(), QString()};
    addCurve(w, x, y);
    if (!antialiased)
        w.aliasingSlot();  // whole pixels, not shades: the comparison is exact
    QwtPlot *plot = plotOf(w);
    auto *curve = dynamic_cast<ColumnReducedCurve *>(curvesOf(w).at(0));
    QVERIFY(curve);
    curve->setStyle(QwtPlotCurve::CurveStyle(style));
    if (zoomed)
        plot->setAxisScale(QwtPlot::xBottom, 66.0, 67.5);
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The canvas as the screen shows it.
    auto picture = [&]() {
        plot->replot();
        return plot->canvas()->grab().toImage();
    };
    const QImage reduced = picture();
    curve->setColumnReduction(false);
    const QImage everySample = picture();
    // Unshaded, the same picture but for a few single end pixels: the painter
    // leaves out the last pixel of a line, and cuts long lines into pieces at
    // other places when it gets other points.
    QCOMPARE(reduced.size(), everySample.size());
    int differing = 0;
    qint64 shades = 0;
    for (int row = 0; row < reduced.height(); ++row) {
        for (int column = 0; column < reduced.width(); ++column) {
            const QRgb a = reduced.pixel(column, row), b = everySample.pixel(column, row);
            differing += a != b;
            shades += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    const int pixels = reduced.width() * reduced.height();
    if (!antialiased)
        QVERIFY2(differing <= pixels / 20000, qPrintable(QString::number(differing)));
    // Shaded, the line through every sample is drawn over itself hundreds of
    // times in a column; the shaping samples come close to its shade (a line
    // drawn through them just once would be about 15 levels lighter).
    QVERIFY2(shades < 5 * pixels, qPrintable(QString::number(double(shades) / pixels)));

    const QRectF area = plot->canvas()->contentsRect();
    const QVector<QPointF> shaping
        = curve->shapingSamples(plot->canvasMap(QwtPlot::xBottom), area, 0, n - 1, {1, 0, true, false});
    QVERIFY2(shaping.size() < (zoomed ? n / 100 : 5 * area.width() + 10), qPrintable(QString::number(shaping.size())));
    QCOMPARE(int(curve->dataSize()), n);
    QCOMPARE(curve->sample(n - 1), QPointF(x[n - 1], y[n - 1]));
}

// A window that frees itself when closed (as the program's plots do), closed
// while one of its own dialogs or menus is open: the dialog goes with it, the
// call that opened it returns as if it was cancelled, and the window is freed
// only then (before: the deferred delete ran inside the dialog's event loop
// and destroyed the window and the dialog under that call). Nothing that the
// window opened stays behind.
void PlotWindowTest::closedWithItsDialogOpen_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("print preview") << "print";
    QTest::newRow("save dialog") << "save";
    QTest::newRow("export dialog") << "export";
    QTest::newRow("export error box") << "export error";
    QTest::newRow("symbol dialog") << "symbol";
    QTest::newRow("colour dialog of the symbol dialog") << "symbol colour";
    QTest::newRow("rename") << "rename";
    QTest::newRow("line width") << "width";
    QTest::newRow("curve colour") << "colour";
    QTest::newRow("curve menu") << "menu";
}

void PlotWindowTest::closedWithItsDialogOpen()
{
    QFETCH(QString, route);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> before = QApplication::topLevelWidgets();

    QPointer<DataPlot> w = new DataPlot(QStringLiteral("closed"), QString(), QString(), QString());
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    addCurve(*w, {0, 1, 2}, {1, 3, 2});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // Closes the window from inside the dialog's event loop. A dialog left
    // open is closed a moment later, so that the test fails rather than waits.
    QString closedFrom;
    bool leftOpen = false;
    const auto closeWindow = [&closedFrom, &leftOpen, &w](QWidget *open) {
        closedFrom = QString::fromLatin1(open->metaObject()->className());
        w->close();
        leftOpen = open->isVisible();
        if (leftOpen)
            QTimer::singleShot(1000, open, [] {
                for (int i = 0; i < 5; ++i) {
                    if (QWidget *popup = QApplication::activePopupWidget())
                        popup->close();
                    else if (QWidget *modal = QApplication::activeModalWidget())
                        modal->close();
                }
            });
    };
    const QMetaObject *kind = nullptr;
    if (route == "print")
        kind = &QPrintPreviewDialog::staticMetaObject;
    else if (route == "save" || route == "export")
        kind = &QFileDialog::staticMetaObject;
    else if (route == "symbol")
        kind = &Attribute::staticMetaObject;
    else if (route == "rename" || route == "width")
        kind = &QInputDialog::staticMetaObject;
    else if (route == "colour")
        kind = &QColorDialog::staticMetaObject;
    else if (route == "menu")
        kind = &QMenu::staticMetaObject;
    if (kind) {
        onNextModal(closeWindow, kind);
    } else if (route == "export error") {
        // A name without a data ending is refused in a box.
        PlotTest::answerFileDialog(dir.filePath("curve.csv"), [closeWindow] {
            onNextModal(closeWindow, &QMessageBox::staticMetaObject);
        });
    } else if (route == "symbol colour") {
        onNextModal([closeWindow](QWidget *symbols) {
            onNextModal(closeWindow, &QColorDialog::staticMetaObject);
            QTimer::singleShot(0, symbols, [symbols] {
                symbols->findChild<QPushButton *>(QStringLiteral("penPB"))->click();
            });
        }, &Attribute::staticMetaObject);
    }

    if (route == "print")
        w->print();
    else if (route == "save")
        w->save();
    else if (route == "export" || route == "export error")
        w->exportYdata();
    else if (route == "symbol" || route == "symbol colour")
        w->DiamondSymbolSlot();
    else if (route == "rename")
        w->renameSlot();
    else if (route == "width")
        w->widthSlot();
    else if (route == "colour")
        w->colorSlot();
    else if (route == "menu")
        QTest::mouseClick(plotOf(*w)->legend()->findChild<QwtLegendLabel *>(), Qt::LeftButton);

    QVERIFY2(!closedFrom.isEmpty(), "the dialog did not open");
    QVERIFY2(!leftOpen, qPrintable(closedFrom));
    QVERIFY(w);   // still there under the call that ran the dialog
    QVERIFY(w->isHidden());
    QCOMPARE(curvesOf(*w)[0]->symbol(), nullptr);   // nothing was applied
    QCOMPARE(curvesOf(*w)[0]->title().text(), QStringLiteral("curve"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), before.size());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(PlotWindowTest)
#include "plotwindow_test.moc"
