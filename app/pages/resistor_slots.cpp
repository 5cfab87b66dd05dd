// Resistor: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsResistorSwitch(int) {}
void Quarvel::ElectronicsResistorDocSwitch(int) {}
void Quarvel::ElectronicsOhmMeasure(int) {}
void Quarvel::ElectronicsOhmVariables(int) {}
void Quarvel::ElectronicsOhmEval(int) {}
void Quarvel::ElectronicsOhmPackage(int) {}
void Quarvel::ElectronicsOhmVolt(double) {}
void Quarvel::ElectronicsOhmAmpere(double) {}
void Quarvel::ElectronicsOhmResistance(double) {}
void Quarvel::ElectronicsOhmWatt(double) {}
void Quarvel::ElectronicsAttenuatorType(int) {}
void Quarvel::ElectronicsOhmEval() {}
void Quarvel::ElectronicsResEval() {}
void Quarvel::ElectronicsVoltDividerEval() {}
void Quarvel::ElectronicsAttenuatorEval() {}
