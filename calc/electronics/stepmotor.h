#pragma once
// What a stepper motor driven from a given supply can do: the current in a phase
// of inductance L rises at V/L, so one step (the current rising to I and falling
// again) takes about 2 L I / V; the speed and torque follow from that step time
// and the electrical power V I.

#include <string>
#include <vector>

struct StepMotorOutput
{
    double speed = 0;       // revolutions per second
    double rpm = 0;         // revolutions per minute
    double timePerStep = 0; // ms
    double power = 0;       // W
    double torque = 0;      // N m
};

namespace stepmotor {

// supply V (V), phase current I (A), phase inductance (mH), steps per revolution.
// Every input must be above zero (the page's ranges see to it).
StepMotorOutput solve(double supply, double current, double inductanceMilliHenry, int steps);

// "%8.3lf": how the page shows each result.
std::string labelText(double value);

// The report lines for the inputs and a freshly computed result.
std::vector<std::string> report(double supply, double current, double inductanceMilliHenry, int steps,
                                const StepMotorOutput &out);

} // namespace stepmotor
