// Trigonometry, signals, polynomials, bases: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::MathTrigonometryEquation(int) {}
void Quarvel::MathTrigonometryParam(double) {}
void Quarvel::MathSignalAnalysisBrowse() {}
void Quarvel::MathSignalAnalysisPlot() {}
void Quarvel::MathPolynomialsFile() {}
void Quarvel::MathPolynomialsEval() {}
void Quarvel::MathNumericalBasesFrom(int) {}
void Quarvel::MathNumericalBasesTo(int) {}
void Quarvel::MathNumericalBasesEval() {}
