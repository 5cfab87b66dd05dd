// For Dummies sub-tab: the page switch, the LED series resistor, the NE555
// timer and the LM317 regulator.

#include "quarvel.h"

#include <QPixmap>
#include <QSignalBlocker>
#include <cmath>

#include "calc/electronics/fordummies.h"
#include "calc/units.h"
#include "dialogs/parammodifier.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

// Index of "V" in the LED page's voltage unit lists ("pV" .. "KV").
constexpr int voltIndex = 4;

} // namespace

void Quarvel::ElectronicsDummiesSwitch(int index)
{
    SideLists::showItemPage(ui.dummiesIndex, index, ui.dummiesStackedWidget,
                            {{ui.ledCalculator, ui.page_19}, {ui.ne555, ui.page_20}, {ui.lm317, ui.page_27}});
    electronicsTabEnable();
}

// --------------------------------------------------------------------- LED

// The preset is written in the unit the box shows. Where the box cannot hold it
// in that unit (too large for its range, or too small for its decimals) the unit
// becomes volts, so the box never shows a different voltage than the colour's.
void Quarvel::ElectronicsForDummiesLedPreset(int index)
{
    const double volts = led::presetVolts(index);
    if (volts < 0)
        return;
    QDoubleSpinBox *box = ui.ledDummyForwardVolt;
    const double factor = units::factor(units::picoVolt, ui.ledDummyForwardVoltCB->currentIndex());
    const double inUnit = led::presetInUnit(index, factor);
    const double scale = std::pow(10.0, box->decimals());
    const double shown = std::round(inUnit * scale) / scale;
    const bool fits = inUnit <= box->maximum() && std::fabs(shown - inUnit) <= 1e-9 * inUnit;
    if (fits) {
        box->setValue(inUnit);
    } else {
        ui.ledDummyForwardVoltCB->setCurrentIndex(voltIndex);
        box->setValue(volts);
    }
}

void Quarvel::ElectronicsForDummiesLed()
{
    const double supply = ui.ledDummyVolt->value() * units::factor(units::picoVolt, ui.ledDummyVoltCB->currentIndex());
    const double forward =
        ui.ledDummyForwardVolt->value() * units::factor(units::picoVolt, ui.ledDummyForwardVoltCB->currentIndex());
    const double current = ui.ledDummyAmp->value() * units::factor(units::femtoAmp, ui.ledDummyAmpCB->currentIndex());
    logPrintLines(led::report(led::solve(supply, forward, current)));
}

// ------------------------------------------------------------------- NE555

void Quarvel::ElectronicsForDummiesNE555mode(int index)
{
    const bool astable = index != 0;
    ui.pixmap555_1->setPixmap(QPixmap(astable ? QStringLiteral(":/Quarvel/images/ne555_2.png")
                                              : QStringLiteral(":/Quarvel/images/ne555_1.png")));
    ui.R2_555->setEnabled(astable);
    ui.R2_555CB->setEnabled(astable);
}

void Quarvel::ElectronicsForDummiesNE555eval()
{
    const double r1 = ui.R1_555->value() * units::factor(units::milliOhm, ui.R1_555CB->currentIndex());
    const double r2 = ui.R2_555->value() * units::factor(units::milliOhm, ui.R2_555CB->currentIndex());
    const double c1 = ui.C1_555->value() * units::factor(units::picoFarad, ui.C1_555CB->currentIndex());
    logPrintLines(ne555::report(ui.ne555ModeCB->currentIndex(), r1, r2, c1));
}

// ------------------------------------------------------------------- LM317

void Quarvel::ElectronicsLM317Eval()
{
    // The regulator needs its dropout above the output: the output box never
    // offers more than the input allows, from the first evaluation on.
    {
        const QSignalBlocker blocker(ui.lm317voltageOutput);
        ui.lm317voltageOutput->setMaximum(lm317::maxOutput(ui.lm317Vin->value()));
    }
    lm317::Input in;
    in.vin = ui.lm317Vin->value();
    in.vout = ui.lm317voltageOutput->value();
    in.current = ui.lm317userCurrent->value();
    in.ambient = ui.lm317AmbientTemp->value();
    in.heatSink = ui.lm317UseHeatSink->isChecked();
    in.thetaJA = lm317ThermalResJA;
    in.thetaJC = lm317ThermalResJC;
    in.heatSinkRes = lm317HeatSinkRes;
    const lm317::Result r = lm317::solve(in);
    ui.lm317R2value->setText(QString::fromStdString(lm317::r2Text(r.r2)));
    ui.lm317Power->setText(QString::fromStdString(lm317::powerText(r.power)));
    ui.lm317temp->setText(QString::fromUtf8(lm317::junctionText(r.junction).c_str()));
    ui.lm317AlertLB->setVisible(r.alert);
}

void Quarvel::ElectronicsLM317Vin(double v)
{
    // Lowering the maximum may lower the output, whose own signal recomputes.
    ui.lm317voltageOutput->setMaximum(lm317::maxOutput(v));
    ElectronicsLM317Eval();
}

void Quarvel::ElectronicsLM317Vout(double)
{
    ElectronicsLM317Eval();
}

void Quarvel::ElectronicsLM317Iout(double)
{
    ElectronicsLM317Eval();
}

void Quarvel::ElectronicsLM317AmbTemp(double)
{
    ElectronicsLM317Eval();
}

void Quarvel::ElectronicsLM317UseHeatSink(bool)
{
    ElectronicsLM317Eval();
}

// A thermal resistance below zero would put the junction below the ambient
// temperature: the dialogs' boxes take none.
static constexpr double lm317ThermalResMin = 0.0;

void Quarvel::ElectronicsLM317SetHeatSinkType()
{
    ParamModifier dialog(1, this);
    dialog.setWindowTitle(QStringLiteral("CHANGE HEAT SINK PARAMS"));
    dialog.setParam(0, QStringLiteral("Thermal Resistance @ Natural"), QStringLiteral("\u00b0C/W"), lm317HeatSinkRes,
                    3, lm317ThermalResMin, 1e6, 1.0, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    lm317HeatSinkRes = dialog.paramValue(0);
    ElectronicsLM317Eval();
}

void Quarvel::ElectronicsLM317SetJuncTemp()
{
    ParamModifier dialog(2, this);
    dialog.setWindowTitle(QStringLiteral("CHANGE LM317 THERMAL PARAMS"));
    dialog.setParam(0, QStringLiteral("Thermal Resistance, Junction-to-Ambient"), QStringLiteral("\u00b0C/W"),
                    lm317ThermalResJA, 3, lm317ThermalResMin, 1e6, 1.0, QString());
    dialog.setParam(1, QStringLiteral("Thermal Resistance, Junction-to-Case"), QStringLiteral("\u00b0C/W"),
                    lm317ThermalResJC, 3, lm317ThermalResMin, 1e6, 1.0, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    lm317ThermalResJA = dialog.paramValue(0);
    lm317ThermalResJC = dialog.paramValue(1);
    ElectronicsLM317Eval();
}
