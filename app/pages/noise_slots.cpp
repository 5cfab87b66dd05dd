// Noise sub-tab: thermal, dark-current and quantization noise on the shared
// parameter panel (a title and sixteen rows of caption, value box and unit).
// Each calculator configures the panel when its tool-box entry is chosen;
// Evaluate computes the one shown (calc/electronics/noise).

#include "quarvel.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include "calc/electronics/noise.h"
#include "quarvelform.h"

namespace {

// The value of panel row i; a row the current calculator does not use reads 0.
double rowValue(const Quarvel &w, unsigned row)
{
    return row < w.paramCount && w.paramSpins[row] ? w.paramSpins[row]->value() : 0.0;
}

const char *const thermalToolTip =
    "Any circuit element that is above absolute zero will produce thermal noise,\n"
    "also called Johnson noise.\n"
    "Even a plain resistor adds this white noise to the signal of an amplifier.\n"
    "Only a lower temperature or a smaller resistance reduces it:\n"
    "the resistor's material or make does not change it.\n"
    "This calculator gives the RMS noise voltage\n"
    "of a resistance for a given bandwidth\n"
    "and temperature.";

} // namespace

// ------------------------------------------------------------ parameter panel

void Quarvel::paramPanelSetup(const QString &title, unsigned count, const QString &toolTip)
{
    paramCount = count;
    ui.paramTitle->setText(title);
    ui.paramTitle->setToolTip(toolTip);
    // Row i is the caption, unit and box whose names end in i (the form declares
    // rows 13 to 15 out of row order).
    QLabel *const labels[16] = {ui.paramLabel_0, ui.paramLabel_1, ui.paramLabel_2, ui.paramLabel_3, ui.paramLabel_4, ui.paramLabel_5, ui.paramLabel_6, ui.paramLabel_7, ui.paramLabel_8, ui.paramLabel_9, ui.paramLabel_10, ui.paramLabel_11, ui.paramLabel_12, ui.paramLabel_13, ui.paramLabel_14, ui.paramLabel_15};
    QLabel *const unitLabels[16] = {ui.unitParam_0, ui.unitParam_1, ui.unitParam_2, ui.unitParam_3, ui.unitParam_4, ui.unitParam_5, ui.unitParam_6, ui.unitParam_7, ui.unitParam_8, ui.unitParam_9, ui.unitParam_10, ui.unitParam_11, ui.unitParam_12, ui.unitParam_13, ui.unitParam_14, ui.unitParam_15};
    QDoubleSpinBox *const spins[16] = {ui.param_0, ui.param_1, ui.param_2, ui.param_3, ui.param_4, ui.param_5, ui.param_6, ui.param_7, ui.param_8, ui.param_9, ui.param_10, ui.param_11, ui.param_12, ui.param_13, ui.param_14, ui.param_15};
    for (int i = 0; i < 16; ++i) {
        paramLabels[i] = labels[i];
        paramUnits[i] = unitLabels[i];
        paramSpins[i] = spins[i];
    }
    for (int i = 15; i >= static_cast<int>(count); --i) {
        if (paramLabels[i])
            paramLabels[i]->hide();
        if (paramUnits[i])
            paramUnits[i]->hide();
        if (paramSpins[i])
            paramSpins[i]->hide();
    }
}

bool Quarvel::paramPanelRow(unsigned index, const QString &caption, const QString &unit, double value, int decimals,
                            double minimum, double maximum, double step, const QString &toolTip)
{
    if (index >= paramCount || index >= 16 || !paramSpins[index])
        return false;
    paramLabels[index]->setText(caption);
    paramUnits[index]->setText(unit);
    QDoubleSpinBox *spin = paramSpins[index];
    spin->setDecimals(decimals);
    spin->setMinimum(minimum);
    spin->setMaximum(maximum);
    spin->setSingleStep(step);
    spin->setToolTip(toolTip);
    spin->setValue(value); // last, so that it is rounded and clamped by the new settings
    return true;
}

// ---------------------------------------------------------------- noise page

namespace {

// A calculator of the panel: the item of the list that shows it, the slot
// that sets the panel's rows up for it and the one that prints its report.
struct NoiseCalculator
{
    const QWidget *item = nullptr;
    void (Quarvel::*setUp)() = nullptr;
    void (Quarvel::*report)() = nullptr;
};

// The calculator of the list's item at index, known by the item's widget (the
// items may be reordered in the form); none (null slots) for an index without one.
NoiseCalculator noiseCalculator(Quarvel &w, int index)
{
    const NoiseCalculator calculators[] = {
        {w.ui.thermalNoise, &Quarvel::ElectronicsNoiseThermal, &Quarvel::ElectronicsNoiseThermalEval},
        {w.ui.darkCurrent, &Quarvel::ElectronicsNoiseDark, &Quarvel::ElectronicsNoiseDarkEval},
        {w.ui.quantization, &Quarvel::ElectronicsNoiseQuantization, &Quarvel::ElectronicsNoiseQuantizationEval}};
    const QWidget *item = w.ui.noiseIndex->widget(index);
    for (const NoiseCalculator &c : calculators)
        if (item && c.item == item)
            return c;
    return {};
}

} // namespace

void Quarvel::ElectronicsNoiseSwitch(int index)
{
    for (int i = 0; i < 16; ++i) {
        if (paramLabels[i])
            paramLabels[i]->show();
        if (paramUnits[i])
            paramUnits[i]->show();
        if (paramSpins[i])
            paramSpins[i]->show();
    }
    const NoiseCalculator shown = noiseCalculator(*this, index);
    if (shown.setUp)
        (this->*shown.setUp)();
}

void Quarvel::ElectronicsNoiseThermal()
{
    paramPanelSetup(tr("Thermal Noise Calculator"), 3, tr(thermalToolTip));
    paramPanelRow(0, tr("Temperature:"), QStringLiteral("°C"), 20.0, 1, -273.0, 10000000.0, 1.0, QString());
    paramPanelRow(1, tr("Resistance:"), QStringLiteral("Ω"), 1.0, 0, 0.0, 10000000.0, 1.0, QString());
    paramPanelRow(2, tr("Bandwidth:"), QStringLiteral("Hz"), 1.0, 0, 1.0, 10000000000.0, 1.0, QString());
}

void Quarvel::ElectronicsNoiseDark()
{
    paramPanelSetup(tr("Dark Noise Calculator"), 3,
                    tr("It consists of the charges generated in the detector when no outside radiation is entering "
                       "the detector."));
    paramPanelRow(0, tr("Temperature:"), QStringLiteral("°C"), -10.0, 1, -273.0, 10000000.0, 1.0, QString());
    paramPanelRow(1, tr("Sensor area:"), QStringLiteral("um2"), 144.0, 0, 1.0, 10000.0, 1.0, QString());
    paramPanelRow(2, tr("Dark noise:"), QStringLiteral("pA/cm2"), 10.0, 2, 0.01, 1000.0, 0.1,
                  tr("Dark current measured at 300K (pA/cm2)"));
}

void Quarvel::ElectronicsNoiseQuantization()
{
    paramPanelSetup(tr("ADC Quantization Error Calculator"), 2,
                    tr("An ADC transforms an input value into one of the values\nfrom a set of discrete levels and "
                       "outputs a digital code to specify the quantization level.\nThe quantization process "
                       "introduces some error into the system."));
    paramPanelRow(0, tr("Full scale:"), QStringLiteral("V"), 10.0, 1, 1.0, 10000000.0, 1.0, QString());
    paramPanelRow(1, tr("ADC bit:"), QStringLiteral("#"), 16.0, 0, 4.0, 32.0, 1.0, QString());
}

void Quarvel::ElectronicsNoiseEval()
{
    const NoiseCalculator shown = noiseCalculator(*this, ui.noiseIndex->currentIndex());
    if (shown.report)
        (this->*shown.report)();
}

void Quarvel::ElectronicsNoiseThermalEval()
{
    logPrintLines(thermalNoiseReport(rowValue(*this, 0), rowValue(*this, 1), rowValue(*this, 2)));
}

void Quarvel::ElectronicsNoiseDarkEval()
{
    logPrintLines(darkNoiseReport(rowValue(*this, 0), rowValue(*this, 1), rowValue(*this, 2)));
}

void Quarvel::ElectronicsNoiseQuantizationEval()
{
    logPrintLines(quantizationReport(rowValue(*this, 0), rowValue(*this, 1)));
}
