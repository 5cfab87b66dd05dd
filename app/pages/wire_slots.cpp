// Wire: the wire calculator, the coaxial cable and the twisted pair. The pages
// compute only when Evaluate runs their report; the material and dielectric
// boxes fill their input boxes from the preset tables.

#include "quarvel.h"

#include <QSignalBlocker>

#include "boxtext.h"
#include "calc/electronics/cable.h"
#include "calc/electronics/wire.h"
#include "quarvelform.h"
#include "sidelists.h"

void Quarvel::ElectronicsWireSwitch(int index)
{
    SideLists::showItemPage(ui.wireIndex, index, ui.wireStackedWidget,
                            {{ui.page_9, ui.page_11}, {ui.page_10, ui.page_12}, {ui.twistedPair, ui.page_17}});
}

void Quarvel::ElectronicsWireMaterial(int index)
{
    const wire::Material *m = wire::material(index);
    if (!m)
        return;
    ui.wireParameterResistivity->setValue(m->resistivity);
    ui.wireParameterResistivityTemp->setValue(m->tempCoefficient);
}

void Quarvel::ElectronicsCoaxialCableType(int index)
{
    const cable::Dielectric *d = cable::dielectric(index);
    if (!d)
        return;
    // the preset's pair as the table gives it, neither box rounding the other
    // (nor a word left from a figure past the velocity's box)
    const QSignalBlocker permittivity(ui.coaxDielectric);
    const QSignalBlocker velocity(ui.coaxCableSpeed);
    boxtext::showResult(ui.coaxDielectric, d->permittivity);
    boxtext::showResult(ui.coaxCableSpeed, d->velocityFactor);
}

// A coaxial line filled with one dielectric has VF = 100/sqrt(er) %: typing
// either box sets the other, so the report (which works from er) describes
// the line both boxes show. A velocity factor past the box's range (below 1 %
// for a permittivity above 10000, above 100 % for one below 1, which the
// report refuses) shows as "out of range", never as the box's bound.
void Quarvel::ElectronicsCoaxialPermittivity(double permittivity)
{
    const QSignalBlocker blocker(ui.coaxCableSpeed);
    boxtext::showResult(ui.coaxCableSpeed, cable::velocityFactorOf(permittivity));
}

void Quarvel::ElectronicsCoaxialVelocity(double velocityFactor)
{
    if (!(velocityFactor > 0))
        return;
    boxtext::forgetMark(ui.coaxCableSpeed);   // a figure of its own again
    const QSignalBlocker blocker(ui.coaxDielectric);
    boxtext::showResult(ui.coaxDielectric, cable::permittivityOf(velocityFactor));
}

void Quarvel::ElectronicsTwistedCableType(int index)
{
    const cable::Dielectric *d = cable::dielectric(index);
    if (d)
        ui.twistDielectric->setValue(d->permittivity);
}

void Quarvel::ElectronicsWireEval()
{
    wire::Input in;
    wire::setSize(in, ui.wireParameterSize->value(), ui.wireParameterUnitCB->currentIndex());
    in.lengthFt = wire::lengthFeet(ui.wireParameterLength->value(), ui.wireParameterLengthCB->currentIndex());
    in.temperature = ui.wireParameterTemp->value();
    in.bundle = static_cast<unsigned>(ui.wireParameterBundle->value());
    in.resistivity = ui.wireParameterResistivity->value();
    in.tempCoefficient = ui.wireParameterResistivityTemp->value();
    // the weight takes the density of the material the box names, the
    // resistance its melting (or boiling) point
    const wire::Material *m = wire::material(ui.wireParameterResistivityPresetCB->currentIndex());
    if (!m)
        m = wire::material(2);   // annealed copper, the page's first choice
    wire::useMaterial(in, *m);
    logPrintLines(wire::report(in, wire::solve(in)));
}

void Quarvel::ElectronicsCoaxialCableEval()
{
    cable::CoaxInput in;
    in.permittivity = ui.coaxDielectric->value();
    in.inner = cable::lengthMm(ui.innerDiamCable->value(), ui.innerDiamCableUnitCB->currentIndex());
    in.outer = cable::lengthMm(ui.innerDiamCoax->value(), ui.innerDiamCoaxUnitCB->currentIndex());
    logPrintLines(cable::coaxReport(in, cable::solveCoax(in)));
}

void Quarvel::ElectronicsTwistedCableEval()
{
    cable::TwistedInput in;
    in.permittivity = ui.twistDielectric->value();
    in.diameterEntry = {ui.innerDiamTwist->value(), ui.innerDiamTwistUnitCB->currentText().toStdString()};
    in.spacingEntry = {ui.wireSepTwist->value(), ui.wireSepTwistUnitLB->currentText().toStdString()};
    in.diameter = cable::lengthMm(in.diameterEntry.value, ui.innerDiamTwistUnitCB->currentIndex());
    in.spacing = cable::lengthMm(in.spacingEntry.value, ui.wireSepTwistUnitLB->currentIndex());
    logPrintLines(cable::twistedReport(in, cable::solveTwisted(in)));
}
