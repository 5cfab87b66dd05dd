// The plot window: construction, curves, legend, zoom, axis ranges and the
// horizontal calibration. Styles, statistics, printing and exports are in the
// dataplot_*.cpp files beside this one.

#include "dataplot.h"
#include "axisscale.h"
#include "columncurve.h"
#include "noteplace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStack>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include <qwt_legend.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>
#include <qwt_point_data.h>
#include <qwt_scale_widget.h>
#include <qwt_series_data.h>

namespace {

// The wheel and the magnifier keys on the canvas, one notch or one key press
// a step of the same factor: "+" narrows the left and right axes and "-"
// widens them. "+" comes from the main keys with or without Shift (a US
// keyboard gives it as Shift with "=") and from the keypad; "-" from the main
// keys and the keypad.
class CanvasMagnifier : public QwtPlotMagnifier
{
public:
    explicit CanvasMagnifier(QWidget *canvas) : QwtPlotMagnifier(canvas) { setKeyFactor(wheelFactor()); }

protected:
    void widgetKeyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        if ((key == Qt::Key_Plus && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
            || (key == Qt::Key_Equal && modifiers == Qt::ShiftModifier))
            rescale(keyFactor());
        else if (key == Qt::Key_Minus && modifiers == Qt::NoModifier)
            rescale(1 / keyFactor());
    }
};

// The ends of a zoom rectangle, low and high: a rectangle dragged over an
// axis a few doubles wide can lie between two neighbouring doubles, and then
// both its ends read as one. That is a zoom in as far as it goes, not the
// flat curve that equal ends stand for (a tenth of the value on either side:
// an axis 1.6e-15 wide went out to 0.9 .. 1.1). One double apart, they are a
// request narrower than an axis can be, which the axis widens to the
// narrowest around them, and says so.
void keepApart(double &low, double &high)
{
    if (low != high || !std::isfinite(low))
        return;
    if (high < std::numeric_limits<double>::max())
        high = std::nextafter(high, HUGE_VAL);
    else
        low = std::nextafter(low, -HUGE_VAL);
}

} // namespace

Zoomer::Zoomer(int xAxis, int yAxis, QWidget *canvas)
    : Zoomer(xAxis, yAxis, canvas, axesOf(canvas, xAxis, yAxis))
{
}

Zoomer::Zoomer(int xAxis, int yAxis, QWidget *canvas, const Bounds &axes)
    : QwtPlotZoomer(xAxis, yAxis, canvas, true)
{
    setTrackerMode(QwtPicker::AlwaysOff);
    setRubberBand(QwtPicker::NoRubberBand);
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
    // "-" and "+" belong to the magnifier: the keyboard steps back through
    // the zooms with Backspace and forward with Shift+Backspace, and Escape
    // returns to the zoom base. (A step key also sets the axes to its zoom,
    // so on "-" the zoomer put back the axes that the magnifier had widened.)
    setKeyPattern(QwtEventPattern::KeyUndo, Qt::Key_Backspace);
    setKeyPattern(QwtEventPattern::KeyRedo, Qt::Key_Backspace, Qt::ShiftModifier);
    // The plotting library has made the zoom base from the axes as a
    // rectangle, and set the axes to it: the base is the axes as they were.
    QStack<QRectF> base;
    base.push(zoomStack().first());
    shown = {{base.top(), axes}};
    setZoomStack(base, 0);
    rescale();
    // Every change of the axes the plot signals; each signal brings its own
    // axis, so the view is read again at each.
    const QwtPlot *plot = this->plot();
    for (int axis : {xAxis, yAxis})
        connect(plot->axisWidget(axis), &QwtScaleWidget::scaleDivChanged, this, [this] { followView(); });
}

void Zoomer::followView()
{
    if (settingAxes || !plot())
        return;
    const Bounds now = axesOf(canvas(), xAxis(), yAxis());
    const int index = int(zoomRectIndex());
    shown.resize(zoomStack().size());
    const Bounds &was = shown[index].axes;
    if (was.x1 == now.x1 && was.x2 == now.x2 && was.y1 == now.y1 && was.y2 == now.y2)
        return;
    QStack<QRectF> stack = zoomStack();
    stack[index] = scaleRect();
    shown[index] = {stack[index], now};
    // The step now holds the rectangle and axes shown: setting it leaves
    // the axes as they are.
    setZoomStack(stack, index);
}

void Zoomer::startFromView()
{
    if (!plot())
        return;
    QStack<QRectF> base;
    base.push(scaleRect());
    shown = {{base.top(), axesOf(canvas(), xAxis(), yAxis())}};
    setZoomStack(base, 0);
}

Zoomer::Bounds Zoomer::axesOf(const QWidget *canvas, int xAxis, int yAxis)
{
    const auto *plot = qobject_cast<const QwtPlot *>(canvas->parentWidget());
    const QwtScaleDiv &x = plot->axisScaleDiv(xAxis), &y = plot->axisScaleDiv(yAxis);
    return {x.lowerBound(), x.upperBound(), y.lowerBound(), y.upperBound()};
}

void Zoomer::setAxes(const Bounds &bounds)
{
    // An axis that is there already is left alone: setting it would end its
    // autoscaling.
    QwtPlot *plot = this->plot();
    const Bounds now = axesOf(canvas(), xAxis(), yAxis());
    const bool x = bounds.x1 != now.x1 || bounds.x2 != now.x2;
    const bool y = bounds.y1 != now.y1 || bounds.y2 != now.y2;
    if (!x && !y)
        return;
    const QScopedValueRollback<bool> setting(settingAxes, true);
    const bool autoReplot = plot->autoReplot();
    plot->setAutoReplot(false);
    if (x)
        plot->setAxisScale(xAxis(), bounds.x1, bounds.x2);
    if (y)
        plot->setAxisScale(yAxis(), bounds.y1, bounds.y2);
    plot->setAutoReplot(autoReplot);
    plot->replot();
}

void Zoomer::rescale()
{
    if (!plot())
        return;
    const int index = int(zoomRectIndex());
    const QRectF rect = zoomRect();
    shown.resize(zoomStack().size());
    Shown &entry = shown[index];
    const bool known = entry.rect.x() == rect.x() && entry.rect.y() == rect.y()
                       && entry.rect.width() == rect.width() && entry.rect.height() == rect.height();
    Bounds target = entry.axes;
    if (!known) {
        // A new rectangle: its edges, in the order the axes run.
        const Bounds now = axesOf(canvas(), xAxis(), yAxis());
        target = {rect.left(), rect.right(), rect.top(), rect.bottom()};
        keepApart(target.x1, target.x2);
        keepApart(target.y1, target.y2);
        if (now.x1 > now.x2)
            std::swap(target.x1, target.x2);
        if (now.y1 > now.y2)
            std::swap(target.y1, target.y2);
    }
    setAxes(target);
    entry = {rect, axesOf(canvas(), xAxis(), yAxis())};
}

void Zoomer::zoom(const QRectF &rect)
{
    const Bounds before = axesOf(canvas(), xAxis(), yAxis());
    const uint index = zoomRectIndex();
    QwtPlotZoomer::zoom(rect);
    if (zoomRectIndex() == index)
        return;   // not taken
    const Bounds after = axesOf(canvas(), xAxis(), yAxis());
    // Widths halved: the widest axis is wider than a double reaches.
    auto halfWidth = [](double a, double b) { return std::fabs(b / 2 - a / 2); };
    if (halfWidth(after.x1, after.x2) < halfWidth(before.x1, before.x2)
        || halfWidth(after.y1, after.y2) < halfWidth(before.y1, before.y2))
        return;
    // Neither axis could go narrower: no zoom, and no step to go back through.
    QStack<QRectF> stack = zoomStack();
    stack.pop();
    setZoomStack(stack, int(index));
    rescale();
}

QSizeF Zoomer::minZoomSize() const
{
    return QSizeF();   // none: the axes bound the zoom
}

DataPlot::DataPlot(const QString &title, const QString &xAxisTitle, const QString &yAxisTitle,
                   const QString &rightAxisTitle, QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    QwtPlot *plot = ui.qwtPlot;
    lastCurveId = -1;

    if (!title.isEmpty())
        plot->setTitle(title);
    if (!xAxisTitle.isEmpty())
        plot->setAxisTitle(QwtPlot::xBottom, xAxisTitle);
    if (!yAxisTitle.isEmpty())
        plot->setAxisTitle(QwtPlot::yLeft, yAxisTitle);

    const Qt::GlobalColor colours[16] = {
        Qt::darkRed, Qt::cyan, Qt::darkBlue, Qt::red, Qt::darkGreen, Qt::yellow, Qt::blue, Qt::white,
        Qt::darkCyan, Qt::magenta, Qt::darkMagenta, Qt::green, Qt::darkYellow, Qt::gray,
        Qt::darkGray, Qt::lightGray};
    for (int i = 0; i < 16; ++i)
        palette[i] = QColor(colours[i]);
    symbolBrushColor = QColor(Qt::black);
    symbolPenColor = QColor(Qt::white);
    symbolSize = 5;
    currentCurveId = 0;
    zoomer = nullptr;

    ui.stylesCB->clear();
    const char *styles[] = {"Lines", "Sticks", "Steps", "Dots"};
    for (int i = 0; i < 4; ++i)
        ui.stylesCB->addItem(QString::fromLatin1(styles[i]), i);

    ui.windowingCB->clear();
    const char *windows[] = {"Triangular", "Welch", "Sine", "Hann", "Hamming", "Blackman",
                             "Nuttall", "Blackman Nuttall", "Blackman Harris", "Flat top", "Gaussian"};
    for (int i = 0; i < 11; ++i)
        ui.windowingCB->addItem(QString::fromLatin1(windows[i]), i);

    plot->setCanvasBackground(QBrush(Qt::lightGray));

    // The statistics page: the columns share the page's width, but never get
    // narrower than the widest figure of six significant digits, which then
    // stays on one line; labels and figures sit on the same middle line.
    QTableWidget *table = ui.tableWidget;
    table->setWordWrap(false);
    const QFontMetrics metrics(table->font());
    QHeaderView *columns = table->horizontalHeader();
    columns->setMinimumSectionSize(metrics.horizontalAdvance(QStringLiteral("-8.88888e-308")) + 4 * metrics.averageCharWidth());
    columns->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *legend = new QwtLegend;
    legend->setFrameStyle(QFrame::Box | QFrame::Sunken);
    legend->setDefaultItemMode(QwtLegendData::Clickable);
    plot->insertLegend(legend, QwtPlot::BottomLegend);
    connect(legend, SIGNAL(clicked(QVariant,int)), this, SLOT(legendClickedSlot(QVariant,int)));

    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
    grid->setMinorPen(QPen(Qt::darkGray, 0, Qt::DotLine));
    grid->attach(plot);

    if (!rightAxisTitle.isEmpty()) {
        plot->enableAxis(QwtPlot::yRight);
        plot->setAxisTitle(QwtPlot::yRight, rightAxisTitle);
        plot->setAxisAutoScale(QwtPlot::yRight, true);
        plot->setAxisMaxMajor(QwtPlot::yRight, 10);
        plot->setAxisMaxMinor(QwtPlot::yRight, 6);
    }
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        plot->setAxisAutoScale(axis, true);
        plot->setAxisMaxMajor(axis, 10);
        plot->setAxisMaxMinor(axis, 6);
    }
    // Every axis keeps to what a double can show, whatever sets it, and its
    // labels tell its ticks apart.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        auto *engine = new AxisScaleEngine(plot, axis);
        engine->setWidenedHandler([this, axis] {
            if (ui.qwtPlot->axisEnabled(axis))
                sayNarrowest();
        });
        plot->setAxisScaleEngine(axis, engine);
        plot->setAxisScaleDraw(axis, new AxisScaleDraw);
    }
    keepEndLabelsWhole(plot);

    auto *magnifier = new CanvasMagnifier(plot->canvas());
    magnifier->setAxisEnabled(QwtPlot::xBottom, false);

    zoomer = nullptr;
    rightZoomer = nullptr;

    panner = new QwtPlotPanner(plot->canvas());
    panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);

    picker = new CoordinateTracker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                               QwtPicker::AlwaysOn, plot->canvas());
    picker->setRubberBandPen(QColor(Qt::green));
    picker->setRubberBand(QwtPicker::CrossRubberBand);
    picker->setTrackerPen(QColor(Qt::white));

    plot->setAutoReplot(true);

    // The range boxes show the axes as they are: after a zoom, a pan or the
    // wheel too. A step from a box is a fraction of its axis's span. While
    // the plot sets its axes one after the other, the other axis may not be
    // set yet: each signal brings its own axis only.
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)})
        connect(plot->axisWidget(axis), &QwtScaleWidget::scaleDivChanged, this, [this, axis] { followAxis(axis); });
    ui.leftLowSB->setOtherBound(ui.leftHighSB);
    ui.leftHighSB->setOtherBound(ui.leftLowSB);
    ui.rightStartSB->setOtherBound(ui.rightStopSB);
    ui.rightStopSB->setOtherBound(ui.rightStartSB);

    connect(ui.leftLowSB, SIGNAL(valueChanged(double)), this, SLOT(setLeftLow(double)));
    connect(ui.leftHighSB, SIGNAL(valueChanged(double)), this, SLOT(setLeftHigh(double)));
    connect(ui.rightStartSB, SIGNAL(valueChanged(double)), this, SLOT(setRightStart(double)));
    connect(ui.rightStopSB, SIGNAL(valueChanged(double)), this, SLOT(setRightStop(double)));
    connect(ui.stylesCB, SIGNAL(currentIndexChanged(int)), this, SLOT(setPlotStyle(int)));
    connect(ui.plotPrintTB, SIGNAL(clicked()), this, SLOT(print()));
    connect(ui.plotSaveTB, SIGNAL(clicked()), this, SLOT(save()));
    // A calibration replaces the curves' x values, which nothing gives back:
    // it waits until the number typed is taken (Enter, the box left, an
    // arrow), so that the first digits of a text then refused ("5" of "5 5")
    // never replace them.
    ui.horCalibrationSB->setKeyboardTracking(false);
    connect(ui.horCalibrationSB, SIGNAL(valueChanged(double)), this, SLOT(setHorCalibration(double)));
    connect(ui.plotStatTB, SIGNAL(clicked(bool)), this, SLOT(panelSwitch(bool)));

    auto *exportMenu = new QMenu(tr("Export"), this);
    exportMenu->addAction(tr("Left Data"), this, SLOT(exportYdata()));
    exportMenu->addAction(tr("Bottom Data"), this, SLOT(exportXdata()));
    exportMenu->addAction(tr("Excel"), this, SLOT(exportExcel()));
    exportMenu->addAction(tr("Wav"), this, SLOT(exportWav()));

    auto *lineMenu = new QMenu(tr("Line Style"), this);
    lineMenu->addAction(tr("Solid"), this, SLOT(lineSolidSlot()));
    lineMenu->addAction(tr("Dash"), this, SLOT(lineDashSlot()));
    lineMenu->addAction(tr("Dot"), this, SLOT(lineDotSlot()));
    lineMenu->addAction(tr("DashDot"), this, SLOT(lineDashDotSlot()));
    lineMenu->addAction(tr("DashDotDot"), this, SLOT(lineDashDotDotSlot()));

    auto *symbolMenu = new QMenu(tr("Symbol"), this);
    symbolMenu->addAction(tr("NoSymbol"), this, SLOT(NoSymbolSlot()));
    symbolMenu->addAction(tr("Ellipse"), this, SLOT(EllipseSymbolSlot()));
    symbolMenu->addAction(tr("Rect"), this, SLOT(RectSymbolSlot()));
    symbolMenu->addAction(tr("Diamond"), this, SLOT(DiamondSymbolSlot()));
    symbolMenu->addAction(tr("Triangle"), this, SLOT(TriangleSymbolSlot()));
    symbolMenu->addAction(tr("DTriangle"), this, SLOT(DTriangleSymbolSlot()));
    symbolMenu->addAction(tr("UTriangle"), this, SLOT(UTriangleSymbolSlot()));
    symbolMenu->addAction(tr("LTriangle"), this, SLOT(LTriangleSymbolSlot()));
    symbolMenu->addAction(tr("RTriangle"), this, SLOT(RTriangleSymbolSlot()));
    symbolMenu->addAction(tr("Cross"), this, SLOT(CrossSymbolSlot()));
    symbolMenu->addAction(tr("XCross"), this, SLOT(XCrossSymbolSlot()));
    symbolMenu->addAction(tr("HLine"), this, SLOT(HLineSymbolSlot()));
    symbolMenu->addAction(tr("VLine"), this, SLOT(VLineSymbolSlot()));
    symbolMenu->addAction(tr("Star1"), this, SLOT(Star1SymbolSlot()));
    symbolMenu->addAction(tr("Star2"), this, SLOT(Star2SymbolSlot()));
    symbolMenu->addAction(tr("Hexagon"), this, SLOT(HexagonSymbolSlot()));

    curveMenu = new QMenu(this);
    curveMenu->addAction(tr("Rename"), this, SLOT(renameSlot()));
    curveMenu->addMenu(exportMenu);
    curveMenu->addMenu(symbolMenu);
    curveMenu->addMenu(lineMenu);
    curveMenu->addAction(tr("Line Width"), this, SLOT(widthSlot()));
    curveMenu->addAction(tr("Color"), this, SLOT(colorSlot()));
    antialiasAction = curveMenu->addAction(tr("Antialiasing"), this, SLOT(aliasingSlot()));
    antialiasAction->setCheckable(true);
    antialiasAction->setChecked(true);
}

DataPlot::~DataPlot()
{
    // The curve items belong to the plot; the records are ours.
    qDeleteAll(curves);
}

DataPlot::DialogScope::DialogScope(DataPlot *plot)
    : plot(plot)
{
    ++plot->dialogDepth;
}

DataPlot::DialogScope::~DialogScope()
{
    if (--plot->dialogDepth > 0 || !plot->freeWhenIdle)
        return;
    plot->freeWhenIdle = false;
    if (plot->isHidden())
        plot->deleteLater();   // runs once control is back in the event loop
    else
        plot->setAttribute(Qt::WA_DeleteOnClose, true);   // shown again meanwhile
}

void DataPlot::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // A closed window takes what it opened along: each dialog's call returns
    // as cancelled.
    closeOwnWindows();
    // Qt frees a window with Qt::WA_DeleteOnClose by a deferred delete, which
    // the event loop of a dialog still open below this call would carry out,
    // destroying the window (and that dialog, its child) under the code that
    // waits for the dialog. The window is then freed when the last such call
    // has returned.
    if (dialogDepth > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        freeWhenIdle = true;
    }
}

void DataPlot::closeOwnWindows()
{
    QList<QPointer<QWidget>> open;
    for (QWidget *widget : findChildren<QWidget *>())
        if (widget->isWindow() && widget->isVisible())
            open.append(widget);
    for (const QPointer<QWidget> &widget : open) {
        if (!widget)
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(widget.data()))
            dialog->reject();
        else
            widget->close();
    }
}

int DataPlot::addCurve(const QString &name, int n, const double *x, const double *y,
                       int /*unused*/, int rightAxis)
{
    if (n < 0 || !x || !y)
        n = 0;

    // The window's own copy of the points, made before anything changes: when
    // there is no memory for it, the window stays as it was and says so.
    QVector<double> xs, ys;
    try {
        xs = QVector<double>(x, x + n);
        ys = QVector<double>(y, y + n);
    } catch (const std::bad_alloc &) {
        xs = QVector<double>();   // freed before the message, which needs memory too
        tellFailure(tr("MEMORY ERROR"), tr("Not enough memory to plot %1 points.").arg(n));
        return -1;
    }

    const int id = ++lastCurveId;
    QwtPlot *plot = ui.qwtPlot;
    const bool autoReplot = plot->autoReplot();
    plot->setAutoReplot(false);

    // Bounds over the finite samples only: a NaN or an infinity has no place
    // on an axis. A curve without any finite sample leaves the axes alone.
    bool xFound = false, yFound = false;
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    for (int i = 0; i < n; ++i) {
        if (!drawnSample(x[i], y[i]))
            continue;   // a gap in the curve
        if (!xFound) {
            xLow = xHigh = x[i];
            xFound = true;
        } else if (x[i] > xHigh) {
            xHigh = x[i];
        } else if (x[i] < xLow) {
            xLow = x[i];
        }
        if (!yFound) {
            yLow = yHigh = y[i];
            yFound = true;
        } else if (y[i] > yHigh) {
            yHigh = y[i];
        } else if (y[i] < yLow) {
            yLow = y[i];
        }
    }
    auto *curve = new ColumnReducedCurve(name);
    auto *entry = new PlotCurveEntry;
    entry->curve = curve;
    entry->isHistogram = 0;
    curves[id] = entry;

    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    // Long curves: drop points that land on the same pixel before drawing
    // (the curve itself reduces each pixel column to its shaping samples).
    curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
    curve->setPen(QPen(palette[id % 16]));
    if (rightAxis) {
        plot->enableAxis(QwtPlot::yRight);
        curve->setYAxis(QwtPlot::yRight);
    } else {
        curve->setYAxis(QwtPlot::yLeft);
    }
    curve->attach(plot);
    entry->rightAxis = rightAxis;
    setCurveSamples(id, xs, ys);   // shares the copy made above

    plot->setAutoReplot(autoReplot);
    fitAxesToData(xFound, xLow, xHigh, yFound, yLow, yHigh);

    delete zoomer;
    delete rightZoomer;
    createZoomers();
    followAxes();
    return id;
}

unsigned int DataPlot::copySamples(int id, double *x, double *y) const
{
    const PlotCurveEntry *entry = curves.value(id);
    if (!entry)
        return 0;
    const QwtSeriesData<QPointF> *data = entry->curve->data();
    const size_t n = data->size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = data->sample(i);
        x[i] = p.x();
        y[i] = p.y();
    }
    return unsigned(n);
}

QwtPlotCurve *DataPlot::currentCurve() const
{
    const PlotCurveEntry *entry = curves.value(currentCurveId);
    return entry ? entry->curve : nullptr;
}

void DataPlot::legendClickedSlot(const QVariant &itemInfo, int /*index*/)
{
    const DialogScope scope(this);   // the menu's entries run their dialogs inside it
    const QwtPlotItem *item = ui.qwtPlot->infoToItem(itemInfo);
    bool found = false;
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        if (it.value()->curve == item) {
            currentCurveId = it.key();
            found = true;
            break;
        }
    }
    if (found)
        curveMenu->exec(QCursor::pos());
}

void DataPlot::createZoomers()
{
    QWidget *canvas = ui.qwtPlot->canvas();
    zoomer = new Zoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas);
    zoomer->setRubberBand(QwtPicker::RectRubberBand);
    zoomer->setRubberBandPen(QColor(Qt::green));
    zoomer->setTrackerPen(QColor(Qt::white));
    rightZoomer = new Zoomer(QwtPlot::xTop, QwtPlot::yRight, canvas);
}

// A range box sets its axis with the axis's signals blocked (the boxes
// must not follow it): the zoomers are told here.
void DataPlot::zoomersFollowView()
{
    for (Zoomer *z : {zoomer, rightZoomer})
        if (z)
            z->followView();
}

void DataPlot::updateRangeBoxes()
{
    RangeBox *boxes[] = {ui.leftLowSB, ui.leftHighSB, ui.rightStartSB, ui.rightStopSB};
    const double values[] = {yMin, yMax, xMin, xMax};
    for (int i = 0; i < 4; ++i) {
        // A box that holds its bound already keeps its text: it may be the
        // one the user is typing in ("2." on the way to "2.5").
        if (boxes[i]->value() == values[i])
            continue;
        const bool blocked = boxes[i]->blockSignals(true);
        boxes[i]->setValue(values[i]);
        boxes[i]->blockSignals(blocked);
    }
}

// The boxes and the bounds they step from are the axes as the plot has them.
void DataPlot::followAxes()
{
    followAxis(QwtPlot::xBottom);
    followAxis(QwtPlot::yLeft);
}

void DataPlot::followAxis(int axis)
{
    const QwtScaleDiv &div = ui.qwtPlot->axisScaleDiv(axis);
    if (axis == QwtPlot::xBottom) {
        xMin = div.lowerBound();
        xMax = div.upperBound();
    } else {
        yMin = div.lowerBound();
        yMax = div.upperBound();
    }
    updateRangeBoxes();
}

// Said where the user looks: beside the range box being typed in or stepped,
// else over the plot. Said once the event that zoomed is over: a tip shown
// while a mouse or wheel event still makes its way to the parent widgets is
// hidden again by that very event.
void DataPlot::sayNarrowest()
{
    if (fittingToData || notePending)
        return;
    notePending = true;
    QTimer::singleShot(0, this, [this] {
        notePending = false;
        showNarrowestNote();
    });
}

void DataPlot::showNarrowestNote()
{
    const QString note = tr("Note: zoomed in as far as the numbers here can be told apart.");
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *box : {static_cast<QWidget *>(ui.leftLowSB), static_cast<QWidget *>(ui.leftHighSB),
                         static_cast<QWidget *>(ui.rightStartSB), static_cast<QWidget *>(ui.rightStopSB)}) {
        if (focus && (focus == box || box->isAncestorOf(focus))) {
            NotePlace::showBeside(box, note);
            return;
        }
    }
    QWidget *canvas = ui.qwtPlot->canvas();
    const QPoint cursor = canvas->mapFromGlobal(QCursor::pos());
    const QPoint at = canvas->rect().contains(cursor) ? cursor : canvas->rect().center();
    NotePlace::showAt(canvas->mapToGlobal(at), note, canvas);
}

// The axis from the bounds in its boxes, as the axis's rule keeps them: the
// room a flat curve gets for equal bounds, in the order typed. The boxes keep
// what was typed: they do not follow this change of the axis, which would
// rewrite the text under the cursor.
static void fixAxis(QwtPlot *plot, int axis, double low, double high)
{
    const QSignalBlocker quiet(plot->axisWidget(axis));
    plot->setAxisAutoScale(axis, false);
    plot->setAxisScale(axis, low, high, 0);
    plot->updateAxes();
    plot->replot();
}

void DataPlot::setLeftLow(double value)
{
    yMin = value;
    fixAxis(ui.qwtPlot, QwtPlot::yLeft, yMin, yMax);
    zoomersFollowView();
}

void DataPlot::setLeftHigh(double value)
{
    yMax = value;
    fixAxis(ui.qwtPlot, QwtPlot::yLeft, yMin, yMax);
    zoomersFollowView();
}

void DataPlot::setRightStart(double value)
{
    xMin = value;
    fixAxis(ui.qwtPlot, QwtPlot::xBottom, xMin, xMax);
    zoomersFollowView();
}

void DataPlot::setRightStop(double value)
{
    xMax = value;
    fixAxis(ui.qwtPlot, QwtPlot::xBottom, xMin, xMax);
    zoomersFollowView();
}

// Smallest and largest coordinate of a curve's finite samples (the gaps, a
// sample with a NaN or an infinity in either coordinate, take no part); false
// when it has none.
static bool finiteRange(const QwtSeriesData<QPointF> *data, bool useX, double &lower, double &upper)
{
    bool found = false;
    const size_t n = data->size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = data->sample(i);
        if (!drawnSample(p.x(), p.y()))
            continue;
        const double v = useX ? p.x() : p.y();
        if (!found) {
            lower = upper = v;
            found = true;
        } else if (v < lower) {
            lower = v;
        } else if (v > upper) {
            upper = v;
        }
    }
    return found;
}

bool DataPlot::curveXRange(int id, double &lower, double &upper) const
{
    const PlotCurveEntry *entry = curves.value(id);
    return entry && finiteRange(entry->curve->data(), true, lower, upper);
}

bool DataPlot::curveYRange(int id, double &lower, double &upper) const
{
    const PlotCurveEntry *entry = curves.value(id);
    return entry && finiteRange(entry->curve->data(), false, lower, upper);
}

void DataPlot::setHorCalibration(double value)
{
    // New x values for a long curve need memory the system may not have:
    // then the curves keep the x values they had.
    try {
        for (int id = 0; id <= lastCurveId; ++id)
            recalibrateCurve(id, value);
    } catch (const std::bad_alloc &) {
        tellFailure(tr("MEMORY ERROR"), tr("Not enough memory for the new x values."));
    }
    rangesFromCurves();
    // The views zoomed from were of the x values before: the way back now
    // leads to the view the new ones are shown in.
    for (Zoomer *z : {zoomer, rightZoomer})
        if (z)
            z->startFromView();
}

void DataPlot::recalibrateCurve(int id, double calibration)
{
    const PlotCurveEntry *entry = curves.value(id);
    if (!entry)
        return;
    const size_t n = entry->curve->dataSize();
    if (n == 0)
        return;
    QVector<double> x(static_cast<int>(n));
    const double step = calibration / double(n);
    for (size_t i = 0; i < n; ++i)
        x[int(i)] = double(i) * step;
    // The y values stay, shared with the curve's own where they are arrays.
    QVector<double> y;
    if (const auto *arrays = dynamic_cast<const QwtPointArrayData *>(entry->curve->data())) {
        y = arrays->yData();
    } else {
        y.resize(int(n));
        for (size_t i = 0; i < n; ++i)
            y[int(i)] = entry->curve->sample(int(i)).y();
    }
    setCurveSamples(id, x, y);
}

// Every change of a curve's points goes through here: the statistics follow
// what the plot draws (a calibration can bring points whose x was past the
// double range back onto the plot).
void DataPlot::setCurveSamples(int id, const QVector<double> &x, const QVector<double> &y)
{
    curves.value(id)->curve->setSamples(x, y);
    computeStatistics(id);
}

void DataPlot::rangesFromCurves()
{
    // The union of the curves' finite bounds; curves without any finite
    // sample take no part, and with none at all the boxes stay as they are.
    double low = 0, high = 0;
    bool found = false;
    for (int id = 0; id <= lastCurveId; ++id) {
        double top, bottom;
        if (!curveYRange(id, top, bottom))
            continue;
        if (!found || top < low)
            low = top;
        if (!found || bottom > high)
            high = bottom;
        found = true;
    }
    if (!found)
        return;
    const double yLow = low, yHigh = high;

    found = false;
    for (int id = 0; id <= lastCurveId; ++id) {
        double left, right;
        if (!curveXRange(id, left, right))
            continue;
        if (!found || left < low)
            low = left;
        if (!found || right > high)
            high = right;
        found = true;
    }
    if (!found)
        return;

    // Both axes to the union, the boxes after them.
    fitAxesToData(true, low, high, true, yLow, yHigh);
    followAxes();
}

// The axes' own rule gives a flat or a very narrow curve room; that is no
// zoom refused. Both axes are set in one replot.
void DataPlot::fitAxesToData(bool x, double xLow, double xHigh, bool y, double yLow, double yHigh)
{
    QwtPlot *plot = ui.qwtPlot;
    const QScopedValueRollback<bool> fitting(fittingToData, true);
    const bool autoReplot = plot->autoReplot();
    plot->setAutoReplot(false);
    if (y)
        plot->setAxisScale(QwtPlot::yLeft, yLow, yHigh, 0);
    if (x)
        plot->setAxisScale(QwtPlot::xBottom, xLow, xHigh, 0);
    plot->setAutoReplot(autoReplot);
    plot->replot();
}

void DataPlot::panelSwitch(bool checked)
{
    ui.stackedWidget->setCurrentIndex(checked ? 1 : 0);
}
