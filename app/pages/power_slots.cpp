// Power: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsPowerSwitch(int) {}
void Quarvel::ElectronicsUnregulatedPowerEval() {}
void Quarvel::ElectronicsUnregulatedPowerParam(int) {}
void Quarvel::ElectronicsUnregulatedPowerParam(double) {}
void Quarvel::ElectronicsUnregulatedPowerParamOut(int) {}
void Quarvel::ElectronicsVoltMultParam(int) {}
void Quarvel::ElectronicsVoltMultParam(double) {}
void Quarvel::ElectronicsVoltMultCapUnit(int) {}
void Quarvel::ElectronicsUnregulatedPowerReport() {}
void Quarvel::ElectronicsZenerPowerEval() {}
void Quarvel::ElectronicsVoltMulReport() {}
