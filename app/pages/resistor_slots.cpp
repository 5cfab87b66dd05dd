// Resistor sub-tab: Ohm's law (live), the resistor finder, the voltage divider
// and the attenuator pads (reports), and the tool box's page switch.

#include "quarvel.h"

#include "boxtext.h"
#include "calc/electronics/attenuator.h"
#include "calc/electronics/divider.h"
#include "calc/electronics/eseries.h"
#include "calc/electronics/ohmslaw.h"
#include "calc/typednumber.h"
#include "calc/units.h"
#include "quarvelform.h"
#include "sidelists.h"

#include <cmath>
#include <iterator>

namespace {

// Blocks a widget's signals for the life of the guard.
class SignalBlock
{
public:
    explicit SignalBlock(QObject *object) : object(object), was(object->blockSignals(true)) {}
    ~SignalBlock() { object->blockSignals(was); }
    SignalBlock(const SignalBlock &) = delete;
    SignalBlock &operator=(const SignalBlock &) = delete;

private:
    QObject *object;
    bool was;
};

} // namespace

void Quarvel::ElectronicsResistorSwitch(int index)
{
    SideLists::showItemPage(ui.resistorIndex, index, ui.resistorStackedWidget,
                            {{ui.OHM, ui.ohm},
                             {ui.RESADJ, ui.page_2},
                             {ui.voltageDivider, ui.page_3},
                             {ui.Attenuator, ui.page_5},
                             {ui.page, ui.page_4}});
}

// The codes tab widget turns its own pages.
void Quarvel::ElectronicsResistorDocSwitch(int) {}

// ------------------------------------------------------------------ Ohm's law

QDoubleSpinBox *Quarvel::ohmValueBox(int quantity) const
{
    switch (quantity) {
    case OhmCurrent: return ui.ohmAmp;
    case OhmPower: return ui.ohmPower;
    case OhmResistance: return ui.ohmOhm;
    default: return ui.ohmVolt;
    }
}

QComboBox *Quarvel::ohmUnitBox(int quantity) const
{
    switch (quantity) {
    case OhmCurrent: return ui.ohmAmpCB;
    case OhmPower: return ui.ohmWattCB;
    case OhmResistance: return ui.ohmOhmCB;
    default: return ui.ohmVoltCB;
    }
}

// A box that shows "not computable" or "out of range" holds no value: what is
// computed from it cannot be computed either (NaN), never from the 0 it holds.
double Quarvel::ohmValue(int quantity) const
{
    const auto q = static_cast<OhmQuantity>(quantity);
    const QDoubleSpinBox *box = ohmValueBox(q);
    if (!boxtext::holdsNumber(box))
        return std::nan("");
    return box->value() * units::unitAt(ohmUnitFactors(q), ohmUnitBox(q)->currentIndex());
}

double Quarvel::ElectronicsOhmGetVolt(double *factor)
{
    if (factor)
        *factor = units::unitAt(ohmUnitFactors(OhmVoltage), ui.ohmVoltCB->currentIndex());
    return ohmValue(OhmVoltage);
}

double Quarvel::ElectronicsOhmGetAmpere(double *factor)
{
    if (factor)
        *factor = units::unitAt(ohmUnitFactors(OhmCurrent), ui.ohmAmpCB->currentIndex());
    return ohmValue(OhmCurrent);
}

double Quarvel::ElectronicsOhmGetOhm(double *factor)
{
    if (factor)
        *factor = units::unitAt(ohmUnitFactors(OhmResistance), ui.ohmOhmCB->currentIndex());
    return ohmValue(OhmResistance);
}

double Quarvel::ElectronicsOhmGetWatt(double *factor)
{
    if (factor)
        *factor = units::unitAt(ohmUnitFactors(OhmPower), ui.ohmWattCB->currentIndex());
    return ohmValue(OhmPower);
}

void Quarvel::ohmApplyEnabled(int measure, int known)
{
    const OhmFlags on = ohmEnabledBoxes(measure, known);
    for (int q = 0; q < 4; ++q)
        ohmValueBox(q)->setEnabled(on[q]);
}

void Quarvel::ElectronicsOhmMeasure(int index)
{
    {
        // The list is rebuilt whole; the enabling below follows its first item.
        SignalBlock block(ui.ohmKnowCB);
        ui.ohmKnowCB->clear();
        for (const std::string &pair : ohmKnownPairs(index))
            ui.ohmKnowCB->addItem(QString::fromStdString(pair));
        ui.ohmKnowCB->setCurrentIndex(ui.ohmKnowCB->count() > 0 ? 0 : -1);
    }
    ohmApplyEnabled(index, ui.ohmKnowCB->currentIndex());
}

void Quarvel::ElectronicsOhmVariables(int index)
{
    ohmApplyEnabled(ui.ohmMeasCB->currentIndex(), index);
}

// Shows a result in its box, in the unit chosen for it unless the value would
// read as 0.000 (or overflow) there, when the box's unit follows the value:
// rounding to the box's three decimals is for display only, results are
// computed from the known values. A result that cannot be computed (a zero
// divisor, or a known box without a value), too large even in the largest
// unit or too small for the smallest shows as such, never as the box's bound
// or as 0.
void Quarvel::ohmShowResult(int quantity, double si)
{
    const auto q = static_cast<OhmQuantity>(quantity);
    QDoubleSpinBox *box = ohmValueBox(q);
    QComboBox *unitBox = ohmUnitBox(q);
    const std::vector<double> &factors = ohmUnitFactors(q);
    if (ohmChosenUnit[q] < 0)
        ohmChosenUnit[q] = unitBox->currentIndex();
    SignalBlock blockBox(box);
    SignalBlock blockUnit(unitBox);
    if (!std::isfinite(si)) {
        boxtext::markBox(box, QStringLiteral("not computable"));
        return;
    }
    const int unit = ohmSensibleUnit(si, factors, ohmChosenUnit[q]);
    const double shown = si / units::unitAt(factors, unit);
    // The unit follows a figure the box shows; one it cannot shows as such.
    if (unit != unitBox->currentIndex()
        && boxHolds(shown, box->decimals(), box->minimum(), box->maximum()))
        unitBox->setCurrentIndex(unit);
    boxtext::showResult(box, shown);
}

// The edited box and the first enabled box of its partner order are the known
// pair; the two other boxes are recomputed.
void Quarvel::ohmRecompute(int edited)
{
    OhmFlags enabled;
    for (int q = 0; q < 4; ++q)
        enabled[q] = ohmValueBox(q)->isEnabled();
    const auto e = static_cast<OhmQuantity>(edited);
    const int partner = ohmPartner(e, enabled);
    if (partner < 0)
        return;
    const auto p = static_cast<OhmQuantity>(partner);
    const OhmValues values = ohmFromPair(e, ohmValue(e), p, ohmValue(p));
    for (int q = 0; q < 4; ++q)
        if (q != e && q != p)
            ohmShowResult(q, values[q]);
}

void Quarvel::ElectronicsOhmVolt(double)
{
    boxtext::forgetMark(ui.ohmVolt); // a value of its own again
    ohmRecompute(OhmVoltage);
}

void Quarvel::ElectronicsOhmAmpere(double)
{
    boxtext::forgetMark(ui.ohmAmp); // a value of its own again
    ohmRecompute(OhmCurrent);
}

void Quarvel::ElectronicsOhmResistance(double)
{
    boxtext::forgetMark(ui.ohmOhm); // a value of its own again
    ohmRecompute(OhmResistance);
}

void Quarvel::ElectronicsOhmWatt(double)
{
    boxtext::forgetMark(ui.ohmPower); // a value of its own again
    ohmRecompute(OhmPower);
}

// A unit changed: a known box now means another value, a result box shows its
// value anew (and keeps the unit chosen); recompute from the first enabled box.
void Quarvel::ElectronicsOhmEval(int)
{
    for (int q = 0; q < 4; ++q)
        if (sender() == ohmUnitBox(q))
            ohmChosenUnit[q] = ohmUnitBox(q)->currentIndex();
    for (int q : {OhmResistance, OhmVoltage, OhmPower, OhmCurrent}) {
        if (ohmValueBox(q)->isEnabled()) {
            ohmRecompute(q);
            return;
        }
    }
}

void Quarvel::ElectronicsOhmPackage(int index)
{
    if (const ResistorPackage *package = resistorPackage(index)) {
        ui.ohmRth->setValue(package->thermalResistance);
        ui.ohmResPowLB->setText(QString::fromLatin1(package->rating));
    }
}

void Quarvel::ElectronicsOhmEval()
{
    OhmReportInput in;
    in.measure = ui.ohmMeasCB->currentIndex();
    in.known = ui.ohmKnowCB->currentIndex();
    for (int q = 0; q < 4; ++q) {
        in.values[q] = ohmValue(q);
        in.unit[q] = ohmUnitBox(q)->currentIndex();
    }
    in.package = ui.ohmResPackageCB->currentIndex();
    // the package's figure unless a number was typed over it
    in.thermalResistance = ui.ohmRth->value();
    logPrint("%s", ohmReport(in).c_str());
}

// ----------------------------------------------------------- resistor finder

void Quarvel::ElectronicsResEval()
{
    ElectronicsResCalc(ui.resAdjDesideredValue->value());
}

void Quarvel::ElectronicsResCalc(double value)
{
    const double desired = value * units::factor(units::milliOhm, ui.resAdjDesideredValueUnitCB->currentIndex());
    const int choice = ui.resAdjSeriesCB->currentIndex();
    const ESeries series = choice == 1 ? ESeries::E24 : choice == 2 ? ESeries::E96 : ESeries::E12;
    logPrintLines(resistorFinderReport(desired, series, findResistors(desired, series)));
}

// ------------------------------------------------------------ voltage divider

void Quarvel::ElectronicsVoltDividerEval()
{
    const double vin = ui.vDivInput->value() * units::factor(units::picoVolt, ui.vDivInputUnitCB->currentIndex());
    const double vout = ui.vDivOutput->value() * units::factor(units::picoVolt, ui.vDivOutputUnitCB->currentIndex());
    const DividerSeries series = ui.vDivResSeriesCB->currentIndex() == 1 ? DividerSeries::E96 : DividerSeries::E24;
    const int scale = ui.vDivScaleCB->currentText().toInt();
    logPrintLines(dividerReport(vin, vout, scale, designDivider(vin, vout, series)));
}

// ----------------------------------------------------------------- attenuator

void Quarvel::ElectronicsAttenuatorType(int index)
{
    static const char *const pictures[] = {":/Quarvel/images/attTee.png", ":/Quarvel/images/attPi.png",
                                           ":/Quarvel/images/attBridgeTee.png"};
    static_assert(std::size(pictures) == padTypeCount, "one picture for each pad type of the list");
    if (index >= 0 && index < padTypeCount)
        ui.attenuatorIconLB->setPixmap(QPixmap(QString::fromLatin1(pictures[index])));
}

void Quarvel::ElectronicsAttenuatorEval()
{
    const int index = ui.attenTypeCB->currentIndex();
    const PadType type = index == 1 ? PadType::Pi : index == 2 ? PadType::BridgedTee : PadType::Tee;
    const int db = ui.attenValue->value();
    const int impedance = ui.attenImpedence->value();
    logPrintLines(attenuatorReport(type, db, impedance));
}
