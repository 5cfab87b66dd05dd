// BJT: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsBjt1ChangedSlot(double) {}
void Quarvel::ElectronicsBjt1ComboSlot(int) {}
void Quarvel::ElectronicsBjt1Model1(bool) {}
void Quarvel::ElectronicsBjt1Model2(bool) {}
void Quarvel::ElectronicsBjt1ReportSlot() {}
void Quarvel::ElectronicsBjt1Show(bool) {}
void Quarvel::ElectronicsBjt1Help() {}
void Quarvel::ElectronicsBjt2ChangedSlot(double) {}
void Quarvel::ElectronicsBjt2ComboSlot(int) {}
void Quarvel::ElectronicsBjt2ReportSlot() {}
void Quarvel::ElectronicsBjt2Show(bool) {}
void Quarvel::ElectronicsBjt2Help() {}
void Quarvel::ElectronicsBjt3ChangedSlot(double) {}
void Quarvel::ElectronicsBjt3ComboSlot(int) {}
void Quarvel::ElectronicsBjt3ReportSlot() {}
void Quarvel::ElectronicsBjt3Show(bool) {}
void Quarvel::ElectronicsBjt3Help() {}
void Quarvel::ElectronicsBjt4ChangedSlot(double) {}
void Quarvel::ElectronicsBjt4ComboSlot(int) {}
void Quarvel::ElectronicsBjt4ReportSlot() {}
void Quarvel::ElectronicsBjt4Show(bool) {}
void Quarvel::ElectronicsBjt4Help() {}
void Quarvel::ElectronicsBjtDocDcSlot(int) {}
void Quarvel::ElectronicsBjtDocAcSlot(int) {}
