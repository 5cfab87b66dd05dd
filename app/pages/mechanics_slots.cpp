// Mechanics: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::MechanicsSwitch(int) {}
void Quarvel::MechanicsBeamType(int) {}
void Quarvel::MechanicsMetalWeightType(int) {}
void Quarvel::MechanicalFalling() {}
void Quarvel::MechanicalImpact() {}
void Quarvel::MechanicalVibration() {}
void Quarvel::MechanicsBeamEvaluate() {}
void Quarvel::MechanicsMetalWeightEval() {}
