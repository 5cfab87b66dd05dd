// For Dummies: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsDummiesSwitch(int) {}
void Quarvel::ElectronicsForDummiesLedPreset(int) {}
void Quarvel::ElectronicsForDummiesNE555mode(int) {}
void Quarvel::ElectronicsLM317Vin(double) {}
void Quarvel::ElectronicsLM317Vout(double) {}
void Quarvel::ElectronicsLM317Iout(double) {}
void Quarvel::ElectronicsLM317AmbTemp(double) {}
void Quarvel::ElectronicsLM317UseHeatSink(bool) {}
void Quarvel::ElectronicsLM317SetJuncTemp() {}
void Quarvel::ElectronicsLM317SetHeatSinkType() {}
void Quarvel::ElectronicsLM317Eval() {}
void Quarvel::ElectronicsForDummiesLed() {}
void Quarvel::ElectronicsForDummiesNE555eval() {}
