// Wire: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsWireSwitch(int) {}
void Quarvel::ElectronicsWireMaterial(int) {}
void Quarvel::ElectronicsCoaxialCableType(int) {}
void Quarvel::ElectronicsTwistedCableType(int) {}
void Quarvel::ElectronicsWireEval() {}
void Quarvel::ElectronicsCoaxialCableEval() {}
void Quarvel::ElectronicsTwistedCableEval() {}
