#pragma once
// What a stepper motor driven from a given supply can do: the current in a phase
// of inductance L rises at V/L, so one step (the current rising to I and falling
// again) takes about 2 L I / V; the speed and torque follow from that step time
// and the electrical power V I.

#include <string>
#include <vector>

#include "calc/exactnumber.h"

// Each figure is worked from the decimals typed, exactly (the torque with pi
// to 72 digits, ExactNumber::pi), so that it is rounded once to the decimals
// shown: 38.65 V x 33.33 A is 1288.2045 W, shown 1288.205, where the product
// in binary fell below the half.
struct StepMotorOutput
{
    Figure speed;       // revolutions per second
    Figure rpm;         // revolutions per minute
    Figure timePerStep; // ms
    Figure power;       // W
    Figure torque;      // N m
};

namespace stepmotor {

// supply V (V), phase current I (A), phase inductance (mH), steps per revolution.
// Every input must be above zero (the page's ranges see to it).
StepMotorOutput solve(double supply, double current, double inductanceMilliHenry, int steps);

// How the page shows each result: three decimals in eight characters, as
// "%8.3lf" lays them out.
std::string labelText(const Figure &value);

// The report lines for the inputs and a freshly computed result.
std::vector<std::string> report(double supply, double current, double inductanceMilliHenry, int steps,
                                const StepMotorOutput &out);

} // namespace stepmotor
