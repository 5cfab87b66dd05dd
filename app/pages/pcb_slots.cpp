// PCB: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsPcbSwitch(int) {}
void Quarvel::ElectronicsZTraceType(int) {}
void Quarvel::ElectronicsTraceWidthEval() {}
void Quarvel::ElectronicsViasEval() {}
void Quarvel::ElectronicsTraceDelayEval() {}
void Quarvel::ElectronicsZTraceEval() {}
void Quarvel::ElectronicsTraceCrossTalkEval() {}
