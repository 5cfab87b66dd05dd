// PCB: trace width, vias, trace delay, trace impedance and crosstalk. The pages
// compute only when Evaluate runs their report; the impedance page's type box
// also swaps its picture at once.

#include "quarvel.h"

#include <QPixmap>

#include <iterator>

#include "calc/electronics/pcb.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

pcb::Entry entry(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return pcb::Entry{box->value(), unit->currentText().toStdString()};
}

} // namespace

void Quarvel::ElectronicsPcbSwitch(int index)
{
    SideLists::showItemPage(ui.pcbIndex, index, ui.pcbStackedWidget,
                            {{ui.traceWidth, ui.page_6},
                             {ui.viasCheck, ui.page_8},
                             {ui.traceDelay, ui.page_7},
                             {ui.traceImpedance, ui.page_26},
                             {ui.traceCrossTalk, ui.page_37}});
}

void Quarvel::ElectronicsZTraceType(int index)
{
    // The second height is the trace's height in the dielectric: only the
    // embedded microstrip and the asymmetric stripline have one.
    static const char *const pictures[] = {":/Quarvel/images/pcb_z1.png", ":/Quarvel/images/pcb_z2.png",
                                           ":/Quarvel/images/pcb_z3.png", ":/Quarvel/images/pcb_z4.png"};
    static_assert(std::size(pictures) == pcb::traceTypeCount, "one picture for each trace type of the list");
    if (index < 0 || index >= pcb::traceTypeCount)
        return;
    ui.traceZpixmap->setPixmap(QPixmap(QString::fromLatin1(pictures[index])));
    const bool hasHeight1 = index == pcb::EmbeddedMicrostrip || index == pcb::AsymmetricStripline;
    ui.ztraceHeight1->setEnabled(hasHeight1);
    ui.ztraceHeight1UnitCB->setEnabled(hasHeight1);   // its unit goes with it
}

void Quarvel::ElectronicsTraceWidthEval()
{
    pcb::TraceWidthInput in;
    in.thicknessMm = pcb::traceThicknessMm(ui.traceThickness->value(), ui.traceThicknessUnitCB->currentIndex());
    in.lengthCm = pcb::traceLengthCm(ui.traceLength->value(), ui.traceLengthUnitCB->currentIndex());
    in.current = ui.traceCurrent->value();
    in.ambient = ui.traceAmbientTemp->value();
    in.rise = ui.traceTempRise->value();
    logPrintLines(pcb::traceWidthReport(in, pcb::solveTraceWidth(in)));
}

void Quarvel::ElectronicsViasEval()
{
    pcb::ViaInput in;
    in.holeMil = pcb::viaLengthMil(ui.viasFinishedHoleDiam->value(), ui.viasFinishedHoleDiamUnitCB->currentIndex());
    in.platingMil = pcb::viaLengthMil(ui.viasPlatingThickness->value(), ui.viasPlatingThicknessUnitCB->currentIndex());
    in.lengthMil = pcb::viaLengthMil(ui.viasLength->value(), ui.viasLengthUnitCB->currentIndex());
    in.current = ui.viasCurrent->value();
    in.resistivity = ui.viasPlatingResistivity->value();
    logPrintLines(pcb::viaReport(pcb::solveVia(in)));
}

void Quarvel::ElectronicsTraceDelayEval()
{
    const double lengthMm = pcb::traceDelayLengthMm(ui.pcbTraceDelayLenth->value(), ui.traceDelayUnitCB->currentIndex());
    logPrintLines(pcb::traceDelayReport(pcb::solveTraceDelay(lengthMm, ui.pcbTraceDelayDielectric->value()),
                                       ui.traceDelayUnitCB->currentIndex()));
}

void Quarvel::ElectronicsZTraceEval()
{
    pcb::ImpedanceInput in;
    in.thick = entry(ui.ztraceThick, ui.ztraceThickUnitCB);
    in.width = entry(ui.ztraceWidth, ui.ztraceWidthUnitCB);
    in.height = entry(ui.ztraceHeight, ui.ztraceHeightUnitCB);
    in.height1 = entry(ui.ztraceHeight1, ui.ztraceHeight1UnitCB);
    in.t = pcb::impedanceLengthMm(in.thick.value, ui.ztraceThickUnitCB->currentIndex());
    in.w = pcb::impedanceLengthMm(in.width.value, ui.ztraceWidthUnitCB->currentIndex());
    in.h = pcb::impedanceLengthMm(in.height.value, ui.ztraceHeightUnitCB->currentIndex());
    in.h1 = pcb::impedanceLengthMm(in.height1.value, ui.ztraceHeight1UnitCB->currentIndex());
    in.er = ui.ztraceDielectric->value();
    in.type = ui.ztraceTypeCB->currentIndex();
    in.typeName = ui.ztraceTypeCB->currentText().toStdString();
    logPrintLines(pcb::impedanceReport(in, pcb::solveImpedance(in)));
}

void Quarvel::ElectronicsTraceCrossTalkEval()
{
    pcb::CrosstalkInput in;
    in.riseTimeNs = ui.ctRiseTime->value();
    in.sourceVolt = ui.ctSourceVoltage->value();
    in.parallel = entry(ui.ctLenParallel, ui.ctLenParallelUnitCB);
    in.height = entry(ui.ctSubHeight, ui.ctSubHeightUnitCB);
    in.spacing = entry(ui.ctTraceSpacing, ui.ctTraceSpacingUnitCB);
    in.er = ui.ctDielectric->value();
    in.parallelInch = pcb::crosstalkLengthInch(in.parallel.value, ui.ctLenParallelUnitCB->currentIndex());
    in.heightInch = pcb::crosstalkLengthInch(in.height.value, ui.ctSubHeightUnitCB->currentIndex());
    in.spacingInch = pcb::crosstalkLengthInch(in.spacing.value, ui.ctTraceSpacingUnitCB->currentIndex());
    logPrintLines(pcb::crosstalkReport(in, pcb::solveCrosstalk(in)));
}
