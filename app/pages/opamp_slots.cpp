// OP.AMP: slots of the main window (bodies to come).

#include "quarvel.h"

bool Quarvel::ElectronicsLoadOpAmpData() { return false; }
void Quarvel::ElectronicsOpAmpSwitch(int) {}
void Quarvel::ElectronicsOpAmpShowData() {}
void Quarvel::ElectronicsOpAmpType(int) {}
void Quarvel::ElectronicsOpAmpSupply(double) {}
void Quarvel::ElectronicsOpAmpReport() {}
