#pragma once
// The plot window: curves of y over x on a Qwt plot, with a row of controls
// (style, axis ranges, horizontal calibration, statistics, save, print), a
// legend whose entries open the curve menu, and the curve exports.

#include <QColor>
#include <QMap>
#include <QPen>
#include <QString>
#include <QVector>
#include <QWidget>

#include <qwt_plot_zoomer.h>

#include "ui_dataplot.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPrinter;
class QSvgGenerator;
class QVariant;
class QwtPlotCurve;
class QwtPlotPanner;
class QwtPlotPicker;

// One curve of the window. The samples live in the curve item; the figures
// are those of the statistics page, worked out again whenever the samples
// change, so that they are always those of the points the plot draws.
struct PlotCurveEntry
{
    int rightAxis = 0;            // not 0: drawn against the right axis
    unsigned int sampleCount = 0; // the finite samples the figures are made of
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double variance = 0;          // population variance; its root is shown as "Sigma"
    double energy = 0;
    double power = 0;
    double norm = 0;
    double rms = 0;
    QwtPlotCurve *curve = nullptr; // owned by the plot
    int isHistogram = 0;          // this window makes curves only
};

// Drag with the left button zooms in, a right click steps back, Control with
// a right click returns to the zoom base. How far a zoom goes is the axes'
// own rule (axisscale.h): a zoom they widened is kept as they show it, and
// one that made neither axis narrower is refused, leaving nothing to step
// back through.
//
// The step the zoomer stands at is always the view shown: a view changed
// another way (a pan, the wheel or a magnifier key, a range box) replaces
// it, so that the step back from a zoom gives the view the window showed
// just before that zoom, not the one the curve first set.
class Zoomer : public QwtPlotZoomer
{
public:
    Zoomer(int xAxis, int yAxis, QWidget *canvas);

    using QwtPlotZoomer::zoom;
    void zoom(const QRectF &rect) override;

    // The axes were set by something other than the zoomer: the step it
    // stands at becomes the view they show. The zoomer hears of every axis
    // change the plot signals; a change made with the axes' signals blocked
    // is told here.
    void followView();
    // The view shown becomes the zoom base, with no step to go back or
    // forward to: for new curves or x values, where the views before are of
    // points no longer drawn.
    void startFromView();

protected:
    QSizeF minZoomSize() const override;
    // Sets the axes to the zoom rectangle, and a rectangle stepped back or
    // forward to to the very axes it showed.
    void rescale() override;

private:
    // The two axes' bounds in their order (an axis may be upside down).
    struct Bounds
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    // What the axes showed for a rectangle of the zoom stack: a rectangle
    // of doubles holds no axis wider than the largest double, nor tells
    // apart axes that differ in their last digits.
    struct Shown
    {
        QRectF rect;
        Bounds axes;
    };

    Zoomer(int xAxis, int yAxis, QWidget *canvas, const Bounds &axes);
    static Bounds axesOf(const QWidget *canvas, int xAxis, int yAxis);
    void setAxes(const Bounds &bounds);

    QVector<Shown> shown;   // by place in the zoom stack
    bool settingAxes = false;
};

// Closing the window closes the dialogs and menus it opened. A window that
// frees itself when closed (Qt::WA_DeleteOnClose, as the program's plots do)
// is freed only once none of its own dialogs runs any more: closed while one
// is open, it goes when that dialog's call has returned.
class DataPlot : public QWidget
{
    Q_OBJECT

public:
    DataPlot(const QString &title, const QString &xAxisTitle, const QString &yAxisTitle,
             const QString &rightAxisTitle, QWidget *parent = nullptr);
    ~DataPlot() override;

    // Copies the n points into a new curve and answers its id (0, 1, 2, ...).
    // A point with a NaN or an infinity in either coordinate is a gap in the
    // curve. When there is no memory for the copy, the user is told ("MEMORY
    // ERROR"), no curve is added and the answer is -1.
    // The fifth argument is not used (callers pass 0).
    int addCurve(const QString &name, int n, const double *x, const double *y,
                 int unused, int rightAxis);

    // Sample i of the curve goes to x[i] and y[i]; both arrays hold the curve's
    // sample count. Answers that count (0 for an unknown id).
    unsigned int copySamples(int id, double *x, double *y) const;

    // The exports. Each answers whether the file was written; when it was not
    // and why is given, *why receives a sentence for the user.
    bool exportData(const QString &path, int id, bool yData, QString *why = nullptr);
    bool exportCsv(const QString &path, QString *why = nullptr);
    bool exportWavFile(const QString &path, int id, QString *why = nullptr);

    void renderSvg(QSvgGenerator &generator);
    QColor canvasColor() const;
    QPen curvePen(int id) const;

public slots:
    void setLeftLow(double value);
    void setLeftHigh(double value);
    void setRightStart(double value);
    void setRightStop(double value);
    void setHorCalibration(double value);
    void setPlotStyle(int index);
    void exportYdata();
    void exportXdata();
    void exportExcel();
    void exportWav();
    void lineSolidSlot();
    void lineDashSlot();
    void lineDotSlot();
    void lineDashDotSlot();
    void lineDashDotDotSlot();
    void NoSymbolSlot();
    void EllipseSymbolSlot();
    void RectSymbolSlot();
    void DiamondSymbolSlot();
    void TriangleSymbolSlot();
    void DTriangleSymbolSlot();
    void UTriangleSymbolSlot();
    void LTriangleSymbolSlot();
    void RTriangleSymbolSlot();
    void CrossSymbolSlot();
    void XCrossSymbolSlot();
    void HLineSymbolSlot();
    void VLineSymbolSlot();
    void Star1SymbolSlot();
    void Star2SymbolSlot();
    void HexagonSymbolSlot();
    void renameSlot();
    void colorSlot();
    void widthSlot();
    void aliasingSlot();
    void paintRequestedSlot(QPrinter *printer);
    void legendClickedSlot(const QVariant &itemInfo, int index);
    void print();
    void save();
    void panelSwitch(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Held while a call of the window may run a dialog or menu of its own
    // (an event loop with the window's code still below it on the stack).
    class DialogScope
    {
    public:
        explicit DialogScope(DataPlot *plot);
        ~DialogScope();
        DialogScope(const DialogScope &) = delete;
        DialogScope &operator=(const DialogScope &) = delete;

    private:
        DataPlot *plot;
    };

    void closeOwnWindows();
    void createZoomers();
    void zoomersFollowView();
    void updateRangeBoxes();
    void followAxes();
    void followAxis(int axis);
    void sayNarrowest();
    void showNarrowestNote();
    bool curveXRange(int id, double &lower, double &upper) const;
    bool curveYRange(int id, double &lower, double &upper) const;
    void recalibrateCurve(int id, double calibration);
    void rangesFromCurves();
    void fitAxesToData(bool x, double xLow, double xHigh, bool y, double yLow, double yHigh);
    void setCurveSamples(int id, const QVector<double> &x, const QVector<double> &y);
    void computeStatistics(int id);
    bool writeData(const QString &path, int id, bool yData, QString *why);
    bool writeCsv(const QString &path, QString *why);
    bool writeWav(const QString &path, int id, QString *why);
    bool exportWorkbook(const QString &path, const QVector<double> &x, const QVector<double> &y,
                        QString *why);
    void applySymbol(int style);
    void setCurrentPen(const QPen &pen);
    QwtPlotCurve *currentCurve() const;
    QString askExportPath(const QString &folder, const QString &filter);
    void tellFailure(const QString &title, const QString &text);

    Ui_DataPlot ui;
    QColor palette[16];
    QColor symbolBrushColor;
    QColor symbolPenColor;
    int symbolSize = 5;
    QMap<int, PlotCurveEntry *> curves;
    int lastCurveId = -1;
    int currentCurveId = 0;
    double xMin = 0, xMax = 0;
    double yMin = 0, yMax = 0;
    Zoomer *zoomer = nullptr;
    Zoomer *rightZoomer = nullptr;
    QwtPlotPicker *picker = nullptr;
    QwtPlotPanner *panner = nullptr;
    QMenu *curveMenu = nullptr;
    QAction *antialiasAction = nullptr;
    bool fittingToData = false;   // the axes are being set to the curves' extent
    bool notePending = false;     // the narrowest-axis note waits for its event to end
    int dialogDepth = 0;          // DialogScopes held now
    bool freeWhenIdle = false;    // closed to be freed while a dialog ran
};
