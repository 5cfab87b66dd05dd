// RLC and coils: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsRlcSwitch(int) {}
void Quarvel::ElectronicsMultiLayerType(bool) {}
void Quarvel::ElectronicsRlcCalcSwitch(int) {}
void Quarvel::ElectronicsSolenoidParam(int) {}
void Quarvel::ElectronicsSolenoidParam(double) {}
void Quarvel::ElectronicsInductorEval() {}
void Quarvel::ElectronicsMultiLayerInductorEval() {}
void Quarvel::ElectronicsRlcEval() {}
