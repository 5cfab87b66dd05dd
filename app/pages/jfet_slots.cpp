// JFET: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsFetDocDcSlot(int) {}
void Quarvel::ElectronicsFetDocAcSlot(int) {}
void Quarvel::ElectronicsJfet1ChangedSlot(double) {}
void Quarvel::ElectronicsJfet1ComboSlot(int) {}
void Quarvel::ElectronicsJfet1ReportSlot() {}
void Quarvel::ElectronicsJfet1Show(bool) {}
void Quarvel::ElectronicsJfet1Help() {}
