// RLC sub-tab: the single- and multi-layer coils, the RLC calculator and the
// solenoid force. The slots read the boxes in SI units, the engineering and the
// report lines come from calc/electronics (coils, rlc).

#include "quarvel.h"

#include <QCoreApplication>
#include <QPixmap>
#include <iterator>
#include <utility>

#include "boxtext.h"
#include "numberboxguard.h"
#include "calc/electronics/coils.h"
#include "calc/electronics/rlc.h"
#include "calc/units.h"
#include "multicoil_picture.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

// A conductor diameter in metres from a box whose unit is "mm", "inch" or "AWG".
double conductorDiameter(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return coilConductorDiameter(box->value(), unit->currentIndex());
}

double inMetres(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return box->value() * units::factor(units::mmInch, unit->currentIndex());
}

// A box the page writes the figure it used into (an insulated diameter raised
// to the bare wire's, a length to the close-wound coil's) keeps the number
// entered in it: while the box shows the page's figure (or the word in place
// of it), the page computes from that entry, so that the same entries give the
// same coil whatever an earlier Evaluate with a thicker wire wrote there. A
// number the user enters there since, typed (even the figure shown) or
// stepped, is the entry.
const char *const enteredFigure = "coilEnteredFigure";

double entered(const QDoubleSpinBox *box)
{
    const QVariant entry = box->property(enteredFigure);
    return entry.isValid() && NumberBoxGuard::showsPageFigure(box) ? entry.toDouble() : box->value();
}

double enteredInMetres(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return entered(box) * units::factor(units::mmInch, unit->currentIndex());
}

void showUsed(QDoubleSpinBox *box, double used)
{
    const double entry = entered(box);
    boxtext::showResult(box, used);
    box->setProperty(enteredFigure, entry);
}

} // namespace

// ------------------------------------------------------------- page switches

void Quarvel::ElectronicsRlcSwitch(int index)
{
    // the stack holds the RLC calculator before the solenoid, the list after it
    SideLists::showItemPage(ui.rlcIndex, index, ui.rlcStackedWidget,
                            {{ui.createInductance, ui.page_15},
                             {ui.multiLayerCoil, ui.page_23},
                             {ui.solenoidForce, ui.page_24},
                             {ui.rlcCalculator, ui.page_16}});
}

void Quarvel::ElectronicsRlcCalcSwitch(int index)
{
    if (index < 0 || index >= rlcConfigCount)
        return;
    QWidget *const boxes[] = {ui.rlcCalcResGB, ui.rlcCalcIndGB, ui.rlcCalcCapGB, ui.rlcCalcFreqGB,
                              ui.rlcCalcVoltGB};
    static_assert(std::size(boxes) == RlcInputCount, "one group for each input");
    for (int i = 0; i < RlcInputCount; ++i)
        boxes[i]->setVisible(rlcUsesInput(index, static_cast<RlcInputIndex>(i)));
    ui.rlcConfigTypeLB->setPixmap(
        QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QString::fromStdString(rlcPicture(index)))));
}

// ----------------------------------------------------------- single-layer coil

void Quarvel::ElectronicsInductorEval()
{
    SingleCoilInput in;
    in.dc = conductorDiameter(ui.indCalDw, ui.indCalDwUnitCB);
    in.N = static_cast<unsigned>(ui.indCalTurn->value());
    in.D = inMetres(ui.indCalDiam, ui.indCalDiamUnitCB);
    in.di = enteredInMetres(ui.indCalDi, ui.indCalDiUnitCB);
    in.f = ui.indCalFreqTest->value() * units::factor(singleCoilHertz, ui.indCalFreqTestUnitCB->currentIndex());
    in.mode = ui.indCalModeCB->currentIndex() == 0 ? SingleCoilMode::Pitch : SingleCoilMode::Length;
    const double lengthFactor = units::factor(units::mmInch, ui.indCalLengthUnitCB->currentIndex());
    in.lengthValue = entered(ui.indCalLength) * lengthFactor;

    const SingleCoilResult r = solveSingleCoil(in);
    // The insulated diameter is never below the bare one; the box shows what
    // was used, or "out of range" where it cannot (a bare wire of 30 inches
    // in a box of millimetres).
    showUsed(ui.indCalDi, r.di / units::factor(units::mmInch, ui.indCalDiUnitCB->currentIndex()));
    showUsed(ui.indCalLength, r.pitchAdjusted ? (in.mode == SingleCoilMode::Pitch ? r.p : r.l) / lengthFactor
                                              : in.lengthValue / lengthFactor);
    logPrintLines(singleCoilReport(in, r));
}

// ------------------------------------------------------------ multi-layer coil

// The picture shows D where "Diameter of" measures it and the end view of the
// chosen shape.
static void drawMultiLayerCoil(Ui_QuarvelClass &ui, bool polygon)
{
    const auto ref = static_cast<CoilDiameterRef>(qBound(0, ui.mlCoilFormCB->currentIndex(), 3));
    const unsigned sides = polygon ? static_cast<unsigned>(ui.mlCoilPoly->value()) : 0u;
    ui.multiLayerCoilPixmap->setPixmap(multiCoilPicture(ref, sides));
}

void Quarvel::ElectronicsMultiLayerPicture()
{
    drawMultiLayerCoil(ui, ui.mlCoilPolyGB->isChecked());
}

void Quarvel::ElectronicsMultiLayerType(bool polygon)
{
    drawMultiLayerCoil(ui, polygon);
    if (polygon) {
        ui.multiLayerCoilPixmap->setToolTip(QCoreApplication::translate(
            "QuarvelClass",
            "<html><head/><body><p><img src=\":/Quarvel/images/polyCoil_1.png\"/></p></body></html>"));
    } else {
        ui.multiLayerCoilPixmap->setToolTip(QString());
    }
}

void Quarvel::ElectronicsMultiLayerInductorEval()
{
    MultiCoilInput in;
    in.d = conductorDiameter(ui.mlCoilSizeD, ui.mlCoilSizeDUnitCB);
    in.NT = static_cast<unsigned>(ui.mlCoilNt->value());
    in.NL = static_cast<unsigned>(ui.mlCoilNl->value());
    in.D = inMetres(ui.mlCoilDia, ui.mlCoilDiaUnitCB);
    in.di = enteredInMetres(ui.mlCoilSizeDi, ui.mlCoilSizeDiUnitCB);
    in.sides = ui.mlCoilPolyGB->isChecked() ? static_cast<unsigned>(ui.mlCoilPoly->value()) : 0u;
    in.f = ui.mlCoilFreq->value() * units::factor(units::hertz, ui.mlCoilFreqUnitCB->currentIndex());
    in.diameterRef = static_cast<CoilDiameterRef>(qBound(0, ui.mlCoilFormCB->currentIndex(), 3));
    in.axialMode = static_cast<CoilAxialMode>(qBound(0, ui.mlCoilAxialModeCB->currentIndex(), 2));
    in.axialValue = inMetres(ui.mlCoilAxialValue, ui.mlCoilAxialValueUnitCB);
    in.radialMode = static_cast<CoilRadialMode>(qBound(0, ui.mlCoilRadialModeCB->currentIndex(), 2));
    in.radialValue = inMetres(ui.mlCoilRadialValue, ui.mlCoilRadialValueUnitCB);
    const MultiCoilResult r = solveMultiCoil(in);
    // The insulated diameter is never below the bare one; the box shows what
    // was used, as on the single-layer page.
    showUsed(ui.mlCoilSizeDi, r.di / units::factor(units::mmInch, ui.mlCoilSizeDiUnitCB->currentIndex()));
    logPrintLines(multiCoilReport(in, r));
}

// -------------------------------------------------------------- solenoid force

void Quarvel::ElectronicsSolenoidParam(int)
{
    ElectronicsSolenoidForceEval();
}

void Quarvel::ElectronicsSolenoidParam(double)
{
    ElectronicsSolenoidForceEval();
}

void Quarvel::ElectronicsSolenoidForceEval()
{
    const Figure F = solenoidForce(ui.solenoidTurns->value(), ui.solenoidCurrent->value(), ui.solenoidArea->value(),
                                   ui.solenoidGap->value());
    const std::array<std::string, 3> texts = solenoidForceTexts(F);
    ui.solenoidOutput_1->setText(QString::fromStdString(texts[0]));
    ui.solenoidOutput_2->setText(QString::fromStdString(texts[1]));
    ui.solenoidOutput_3->setText(QString::fromStdString(texts[2]));
}

// -------------------------------------------------------------- RLC calculator

namespace {

// A box of the RLC calculator in SI units: its decimal times the power of ten
// its unit stands for, exactly.
Figure rlcValue(const QDoubleSpinBox *box, double factor)
{
    return Figure::typed(box->value()) * Figure::typed(factor);
}

Figure rlcResistance(const Ui_QuarvelClass &ui)
{
    return rlcValue(ui.rlcCalcRes, units::factor(units::milliOhm, ui.rlcCalcResCB->currentIndex()));
}

Figure rlcInductance(const Ui_QuarvelClass &ui)
{
    return rlcValue(ui.rlcCalcInd, units::factor(rlcIndFactors, ui.rlcCalcIndCB->currentIndex()));
}

Figure rlcCapacitance(const Ui_QuarvelClass &ui)
{
    return rlcValue(ui.rlcCalcCap, units::factor(rlcCapFactors, ui.rlcCalcCapCB->currentIndex()));
}

Figure rlcFrequency(const Ui_QuarvelClass &ui)
{
    return rlcValue(ui.rlcCalcFreq, units::factor(units::hertz, ui.rlcCalcFreqCB->currentIndex()));
}

Figure rlcVoltage(const Ui_QuarvelClass &ui)
{
    return rlcValue(ui.rlcCalcVolt, units::factor(units::milliVolt, ui.rlcCalcVoltCB->currentIndex()));
}

} // namespace

double Quarvel::ElectronicsRlcGetRes()
{
    return rlcResistance(ui).nearest();
}

double Quarvel::ElectronicsRlcGetInd()
{
    return rlcInductance(ui).nearest();
}

double Quarvel::ElectronicsRlcGetCap()
{
    return rlcCapacitance(ui).nearest();
}

double Quarvel::ElectronicsRlcGetFrq()
{
    return rlcFrequency(ui).nearest();
}

double Quarvel::ElectronicsRlcGetVolt()
{
    return rlcVoltage(ui).nearest();
}

namespace {

RlcInput rlcPageInput(Quarvel &w)
{
    Ui_QuarvelClass &ui = w.ui;
    RlcInput in;
    in.config = ui.rlcCalcConfigCB->currentIndex();
    in.R = rlcResistance(ui);
    in.L = rlcInductance(ui);
    in.C = rlcCapacitance(ui);
    in.f = rlcFrequency(ui);
    in.V = rlcVoltage(ui);
    const QGroupBox *boxes[] = {ui.rlcCalcResGB, ui.rlcCalcIndGB, ui.rlcCalcCapGB, ui.rlcCalcFreqGB,
                                ui.rlcCalcVoltGB};
    const QDoubleSpinBox *values[] = {ui.rlcCalcRes, ui.rlcCalcInd, ui.rlcCalcCap, ui.rlcCalcFreq,
                                      ui.rlcCalcVolt};
    const QComboBox *unitBoxes[] = {ui.rlcCalcResCB, ui.rlcCalcIndCB, ui.rlcCalcCapCB, ui.rlcCalcFreqCB,
                                    ui.rlcCalcVoltCB};
    static_assert(std::size(boxes) == RlcInputCount && std::size(values) == RlcInputCount
                      && std::size(unitBoxes) == RlcInputCount,
                  "one group, box and unit list for each input");
    for (int i = 0; i < RlcInputCount; ++i) {
        in.shown[i] = !boxes[i]->isHidden();
        in.entered[i] = values[i]->value();
        in.unit[i] = unitBoxes[i]->currentText().toStdString();
    }
    return in;
}

} // namespace

void Quarvel::ElectronicsRlcEvalDump()
{
    logPrintLines(rlcInputLines(rlcPageInput(*this)));
}

void Quarvel::ElectronicsRlcEval()
{
    logPrintLines(rlcReport(rlcPageInput(*this)));
}
