// Heat sink, T.E.C., step motor: slots of the main window (bodies to come).

#include "quarvel.h"

bool Quarvel::ElectronicsLoadPeltierData() { return false; }
void Quarvel::ElectronicsLoadRectifierData() {}
void Quarvel::ElectronicsHeatSinkSet() {}
void Quarvel::ElectronicsPackageSet() {}
void Quarvel::ElectronicsHeatSinkParam(int) {}
void Quarvel::ElectronicsHeatSinkParam(double) {}
void Quarvel::ElectronicsHeatSinkFan() {}
void Quarvel::ElectronicsHeatSinkCoupling(int) {}
void Quarvel::ElectronicsTecParam(double) {}
void Quarvel::ElectronicsPeltierChanged(int) {}
void Quarvel::ElectronicsStepMotorParam(double) {}
void Quarvel::ElectronicsStepMotorParam(int) {}
void Quarvel::ElectronicsHeatSinkReport() {}
void Quarvel::ElectronicsTecReport() {}
void Quarvel::ElectronicsStepMotorReport() {}
QString Quarvel::heatSinkEval() { return QString(); }
