// Noise: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsNoiseSwitch(int) {}
void Quarvel::ElectronicsNoiseThermal() {}
void Quarvel::ElectronicsNoiseDark() {}
void Quarvel::ElectronicsNoiseQuantization() {}
void Quarvel::ElectronicsNoiseEval() {}
void Quarvel::paramPanelSetup(const QString &, unsigned, const QString &) {}
bool Quarvel::paramPanelRow(unsigned, const QString &, const QString &, double, int, double, double, double,
                            const QString &)
{
    return false;
}
