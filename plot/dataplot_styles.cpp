// Restyling: the style combo for all curves, and the curve menu's line style,
// symbol, name, width, colour and antialiasing for the current curve.

#include "dataplot.h"

#include <QAction>
#include <QColorDialog>
#include <QInputDialog>

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "attribute.h"

void DataPlot::setPlotStyle(int index)
{
    if (index < QwtPlotCurve::Lines || index > QwtPlotCurve::Dots)
        return;
    for (int id = 0; id <= lastCurveId; ++id)
        if (const PlotCurveEntry *entry = curves.value(id))
            entry->curve->setStyle(QwtPlotCurve::CurveStyle(index));
    ui.qwtPlot->replot();
}

QPen DataPlot::curvePen(int id) const
{
    const PlotCurveEntry *entry = curves.value(id);
    return entry ? entry->curve->pen() : QPen();
}

void DataPlot::setCurrentPen(const QPen &pen)
{
    if (QwtPlotCurve *curve = currentCurve())
        curve->setPen(pen);
}

static QPen withStyle(QPen pen, Qt::PenStyle style)
{
    pen.setStyle(style);
    return pen;
}

void DataPlot::lineSolidSlot() { setCurrentPen(withStyle(curvePen(currentCurveId), Qt::SolidLine)); }
void DataPlot::lineDashSlot() { setCurrentPen(withStyle(curvePen(currentCurveId), Qt::DashLine)); }
void DataPlot::lineDotSlot() { setCurrentPen(withStyle(curvePen(currentCurveId), Qt::DotLine)); }
void DataPlot::lineDashDotSlot() { setCurrentPen(withStyle(curvePen(currentCurveId), Qt::DashDotLine)); }
void DataPlot::lineDashDotDotSlot() { setCurrentPen(withStyle(curvePen(currentCurveId), Qt::DashDotDotLine)); }

void DataPlot::NoSymbolSlot()
{
    QwtPlotCurve *curve = currentCurve();
    if (!curve)
        return;
    curve->setSymbol(new QwtSymbol(QwtSymbol::NoSymbol, QBrush(), QPen(Qt::black), QSize(5, 5)));
    curve->setLegendAttribute(QwtPlotCurve::LegendNoAttribute, true);
}

void DataPlot::EllipseSymbolSlot() { applySymbol(QwtSymbol::Ellipse); }
void DataPlot::RectSymbolSlot() { applySymbol(QwtSymbol::Rect); }
void DataPlot::DiamondSymbolSlot() { applySymbol(QwtSymbol::Diamond); }
void DataPlot::TriangleSymbolSlot() { applySymbol(QwtSymbol::Triangle); }
void DataPlot::DTriangleSymbolSlot() { applySymbol(QwtSymbol::DTriangle); }
void DataPlot::UTriangleSymbolSlot() { applySymbol(QwtSymbol::UTriangle); }
void DataPlot::LTriangleSymbolSlot() { applySymbol(QwtSymbol::LTriangle); }
void DataPlot::RTriangleSymbolSlot() { applySymbol(QwtSymbol::RTriangle); }
void DataPlot::CrossSymbolSlot() { applySymbol(QwtSymbol::Cross); }
void DataPlot::XCrossSymbolSlot() { applySymbol(QwtSymbol::XCross); }
void DataPlot::HLineSymbolSlot() { applySymbol(QwtSymbol::HLine); }
void DataPlot::VLineSymbolSlot() { applySymbol(QwtSymbol::VLine); }
void DataPlot::Star1SymbolSlot() { applySymbol(QwtSymbol::Star1); }
void DataPlot::Star2SymbolSlot() { applySymbol(QwtSymbol::Star2); }
void DataPlot::HexagonSymbolSlot() { applySymbol(QwtSymbol::Hexagon); }

void DataPlot::applySymbol(int style)
{
    const DialogScope scope(this);
    QwtPlotCurve *curve = currentCurve();
    if (!curve)
        return;
    Attribute dialog(this);
    dialog.setPenColor(symbolPenColor);
    dialog.setBrushColor(symbolBrushColor);
    dialog.setSymbolSize(symbolSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    symbolPenColor = dialog.penColor;
    symbolBrushColor = dialog.brushColor;
    symbolSize = dialog.size;
    curve->setSymbol(new QwtSymbol(QwtSymbol::Style(style), QBrush(symbolBrushColor),
                                   QPen(symbolPenColor, 1), QSize(symbolSize, symbolSize)));
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
}

void DataPlot::renameSlot()
{
    const DialogScope scope(this);
    QwtPlotCurve *curve = currentCurve();
    if (!curve)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("CURVE RENAME"), tr("Name:"),
                                               QLineEdit::Normal, curve->title().text(), &ok);
    if (!ok || name.isEmpty())
        return;
    QwtText title = curve->title();
    title.setText(name);
    curve->setTitle(title);
}

void DataPlot::widthSlot()
{
    const DialogScope scope(this);
    if (!currentCurve())
        return;
    QPen pen = curvePen(currentCurveId);
    bool ok = false;
    const int width = QInputDialog::getInt(this, tr("LINE WIDTH"), tr("Width:"), pen.width(),
                                           1, 10, 1, &ok);
    if (!ok)
        return;
    pen.setWidth(width);
    setCurrentPen(pen);
}

void DataPlot::colorSlot()
{
    const DialogScope scope(this);
    if (!currentCurve())
        return;
    QPen pen = curvePen(currentCurveId);
    const QColor colour = QColorDialog::getColor(pen.color(), this, tr("CURVE COLOR"),
                                                 QColorDialog::ShowAlphaChannel);
    if (!colour.isValid())
        return;
    pen.setColor(colour);
    setCurrentPen(pen);
}

void DataPlot::aliasingSlot()
{
    QwtPlotCurve *curve = currentCurve();
    if (!curve)
        return;
    const bool on = curve->testRenderHint(QwtPlotItem::RenderAntialiased);
    antialiasAction->setChecked(!on);
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, !on);
}
