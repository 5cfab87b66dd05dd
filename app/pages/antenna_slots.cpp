// Antennas: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsAntennaSwitch(int) {}
void Quarvel::ElectronicsAntennaReport() {}
void Quarvel::ElectronicsHelixReport() {}
void Quarvel::ElectronicsYagiReport() {}
