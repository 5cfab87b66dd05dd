// Math calculator: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::MathCalculatorLoad(const QString &) {}
void Quarvel::MathCalculatorSave(const QString &) {}
void Quarvel::MathCalculatorEval() {}
void Quarvel::MathCalculatorEvalCB(int) {}
void Quarvel::MathCalculatorHelp() {}
void Quarvel::MathCalculatorPlot() {}
void Quarvel::MathCalculatoreMode(bool) {}
void Quarvel::MathCalculatoreModeEasy(bool) {}
void Quarvel::MathCalculatorLoad() {}
void Quarvel::MathCalculatorSave() {}
