// Power: the unregulated supply and the voltage multiplier recompute on every
// input change; the zener regulator computes only for its report.

#include "quarvel.h"

#include <QSignalBlocker>

#include "boxtext.h"
#include "calc/electronics/powersupply.h"
#include "calc/units.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

QString text(const std::string &s)
{
    return QString::fromUtf8(s.c_str());
}

// The rectifier.dat record of the chosen diode, if there is one.
bool chosenDiode(const QList<ComponentData> &list, int index, psu::Diode &diode)
{
    if (index < 0 || index >= list.size())
        return false;
    const ComponentData &record = list.at(index);
    diode.maxReverse = record.values[0];
    diode.maxCurrent = record.values[1];
    diode.forwardDrop = record.values[2];
    diode.thermalResistance = record.values[4];
    return true;
}

} // namespace

void Quarvel::ElectronicsPowerSwitch(int index)
{
    SideLists::showItemPage(ui.powerIndex, index, ui.powerStackedWidget,
                            {{ui.page_30, ui.page_28}, {ui.zenerPs, ui.page_29}, {ui.voltMult, ui.page_46}});
}

namespace {

// The secondary that the locked ratio gives for the mains voltage on the page;
// not known while the ratio is unlocked.
psu::LockedSecondary lockState(const Ui_QuarvelClass &ui)
{
    if (!ui.upwrLockTrafRatio->isChecked())
        return {};
    bool ok = false;
    const double ratio = ui.upwrTrasfRatio->text().toDouble(&ok);
    if (!ok)
        return {};
    return psu::lockedSecondary(ui.upwrAcIn->value(), ratio, ui.upwrVout->minimum(), ui.upwrVout->maximum());
}

// The unregulated supply solved from the page as it stands.
psu::UnregulatedResult unregulatedSolve(const Ui_QuarvelClass &ui, const QList<ComponentData> &rectifierList,
                                        const psu::LockedSecondary &lock)
{
    psu::UnregulatedInput in;
    in.vin = ui.upwrAcIn->value();
    in.hz = ui.upwrHz->value();
    in.va = ui.upwrVa->value();
    in.vout = ui.upwrVout->value();
    in.voutKnown = boxtext::holdsNumber(ui.upwrVout);
    in.capUf = ui.upwrC1Cap->value();
    in.load = ui.upwrLoad->value();
    in.ambient = ui.upwrAmbientTemp->value();
    psu::Diode diode;
    const bool known = chosenDiode(rectifierList, ui.upwrDiodeListCB->currentIndex(), diode);
    return psu::solveUnregulated(in, known ? &diode : nullptr, lock);
}

} // namespace

void Quarvel::ElectronicsUnregulatedPowerEval()
{
    const psu::LockedSecondary lock = lockState(ui);
    const bool voutShown = boxtext::holdsNumber(ui.upwrVout);
    if (!ui.upwrLockTrafRatio->isChecked()) {
        // (a box that shows the word a locked ratio left has no ratio to give)
        ui.upwrTrasfRatio->setText(voutShown ? text(psu::ratioText(ui.upwrAcIn->value(), ui.upwrVout->value()))
                                             : QStringLiteral("N.D."));
    } else if (lock.known) {
        // The transformer stays the same: the secondary follows the mains, and
        // one the box cannot show it says so ("out of range"), never a figure
        // an earlier mains voltage left there.
        // (5.63 V rounds to the box's 6 but lies below it: out of range too)
        const QSignalBlocker blocker(ui.upwrVout);
        boxtext::showResult(ui.upwrVout, lock.fits ? lock.volts : lock.exact.nearest());
        if (!lock.fits && boxtext::holdsNumber(ui.upwrVout))
            boxtext::markBox(ui.upwrVout, QStringLiteral("out of range"), lock.exact.nearest());
    }
    // A secondary the box cannot hold leaves the load's maximum as it was: the
    // page shows no figures for it (the solve refuses).
    if (lock.known ? lock.fits : voutShown) {
        // A lower maximum clamps the load current; its valueChanged then runs this
        // evaluation once more, nested, and this run goes on with the new current.
        ui.upwrLoad->setMaximum(
            psu::loadMaximum(ui.upwrVa->value(), psu::secondaryVolts(lock, ui.upwrVout->value()).nearest()));
    }

    const psu::UnregulatedResult r = unregulatedSolve(ui, rectifierList, lock);
    const psu::UnregulatedLabels l = psu::unregulatedLabels(r);
    ui.upwrDiodeListPropLB->setText(text(l.diodeRatings));
    ui.upwrC1VoltLB->setText(text(l.capVoltage));
    ui.upwrOutDc->setText(text(l.peak));
    ui.upwrOutDcMin->setText(text(l.minimum));
    ui.upwrRipple->setText(text(l.ripple));
    ui.upwrDiodePwr->setText(text(l.diodePower));
    ui.upwrDiodeTemp->setText(text(l.junction));
    ui.upwrStatusLB->setText(text(l.status));

    // Without diode data say why once, not on every change of an input.
    if (r.hasDiode) {
        rectifierNoteLogged = false;
    } else if (!rectifierNoteLogged) {
        rectifierNoteLogged = true;
        logPrint("Note: the unregulated supply has no data for the chosen diode "
                 "(sys/electronics/rectifier.dat missing or without usable lines)");
    }
}

void Quarvel::ElectronicsUnregulatedPowerParam(int)
{
    ElectronicsUnregulatedPowerEval();
}

void Quarvel::ElectronicsUnregulatedPowerParam(double)
{
    ElectronicsUnregulatedPowerEval();
}

void Quarvel::ElectronicsUnregulatedPowerParamOut(int volts)
{
    // A secondary chosen by hand is a new transformer: release the lock. The
    // one the lock gives is the same transformer (the box given back to it
    // after a refused text): the lock stays.
    const psu::LockedSecondary lock = lockState(ui);
    if (!(lock.known && lock.fits && lock.volts == volts))
        ui.upwrLockTrafRatio->setChecked(false);
    ElectronicsUnregulatedPowerEval();
}

// The lock is an input like the boxes: ticked, the ratio shown is the
// transformer and the supply is computed with the secondary it gives; unticked,
// the secondary box is the transformer again, with its own ratio and load
// maximum. Either way the page follows at once.
void Quarvel::ElectronicsUnregulatedPowerLock(bool)
{
    ElectronicsUnregulatedPowerEval();
}

void Quarvel::ElectronicsUnregulatedPowerReport()
{
    // Every input change has already re-evaluated the page, so solving again
    // gives exactly what its labels show.
    psu::UnregulatedEcho echo;
    echo.vin = static_cast<unsigned>(ui.upwrAcIn->value());
    echo.vout = static_cast<unsigned>(ui.upwrVout->value());
    echo.va = static_cast<unsigned>(ui.upwrVa->value());
    echo.hz = static_cast<unsigned>(ui.upwrHz->value());
    echo.capUf = static_cast<unsigned>(ui.upwrC1Cap->value());
    echo.ambient = ui.upwrAmbientTemp->value();
    echo.load = ui.upwrLoad->value();
    echo.diodeName = ui.upwrDiodeListCB->currentText().toStdString();
    echo.lock = lockState(ui);
    echo.voutKnown = boxtext::holdsNumber(ui.upwrVout);
    logPrintLines(psu::unregulatedReport(echo, unregulatedSolve(ui, rectifierList, echo.lock)));
}

namespace {

psu::MultiplierInput multiplierInput(const Ui_QuarvelClass &ui)
{
    psu::MultiplierInput in;
    in.stages = ui.vMultStages->value();
    in.vin = ui.vMultVin->value();
    in.hz = ui.vMultFreq->value();
    in.load = ui.vMultLoad->value();
    in.capValue = ui.vMultCap->value();
    in.capUnit = ui.vMultCapUnitCB->currentText().toStdString();
    // "pF", "nF", "uF"
    in.capFactor = units::factor(units::picoFarad, ui.vMultCapUnitCB->currentIndex());
    in.diodeVf = ui.vMultDiode->value();
    return in;
}

} // namespace

void Quarvel::ElectronicsVoltMultEval()
{
    ui.vMultOutputLB->setText(text(psu::multiplierText(psu::solveMultiplier(multiplierInput(ui)))));
}

void Quarvel::ElectronicsVoltMultParam(int)
{
    ElectronicsVoltMultEval();
}

void Quarvel::ElectronicsVoltMultParam(double)
{
    ElectronicsVoltMultEval();
}

void Quarvel::ElectronicsVoltMultCapUnit(int)
{
    ElectronicsVoltMultEval();
}

void Quarvel::ElectronicsVoltMulReport()
{
    // Computed from the inputs, so that the report is right even before the
    // first change of an input has filled the label; the label follows.
    const psu::MultiplierInput in = multiplierInput(ui);
    const psu::MultiplierResult r = psu::solveMultiplier(in);
    ui.vMultOutputLB->setText(text(psu::multiplierText(r)));
    logPrintLines(psu::multiplierReport(in, r));
}

void Quarvel::ElectronicsZenerPowerEval()
{
    psu::ZenerInput in;
    in.vinMin = ui.zenVinMin->value();
    in.vinMax = ui.zenVinMax->value();
    in.vz = ui.zenVout->value();
    in.loadMa = ui.zenIout->value();
    logPrintLines(psu::zenerReport(in, psu::solveZener(in)));
}
