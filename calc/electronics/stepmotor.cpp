#include "calc/electronics/stepmotor.h"

#include "calc/textformat.h"

namespace stepmotor {

namespace {

constexpr double pi = 3.141592653589793;

} // namespace

StepMotorOutput solve(double supply, double current, double inductanceMilliHenry, int steps)
{
    StepMotorOutput out;
    const double n = steps;
    out.speed = supply / (n * (current * (inductanceMilliHenry * 2 * 0.001)));
    // L stays in millihenries, so the step time comes out in milliseconds.
    out.timePerStep = (current * (inductanceMilliHenry * 2)) / supply;
    out.power = supply * current;
    out.rpm = out.speed * 60;
    // Power over angular speed: P / (2 pi rpm / 60).
    out.torque = out.power * 30 / (out.rpm * pi);
    return out;
}

std::string labelText(double value)
{
    return formatResult("%8.3lf", value);
}

std::vector<std::string> report(double supply, double current, double inductanceMilliHenry, int steps,
                                const StepMotorOutput &out)
{
    std::vector<std::string> lines;
    lines.emplace_back("Step Motor Calculator");
    lines.emplace_back("Parameters:");
    // The inputs as their boxes show them (two decimals); the results as the
    // page's labels show them, three decimals (1.25 W is not 1.2 W, nor
    // 0.080 Nm 0.1 Nm).
    lines.push_back(formatResult("1) Supply voltage    : %6.2lf V", supply));
    lines.push_back(formatResult("2) Phase current     : %6.2lf A", current));
    lines.push_back(formatResult("3) Phase inductance  : %6.2lf mH", inductanceMilliHenry));
    lines.push_back(formatResult("4) Steps/revolutions : %6d", steps));
    lines.push_back(formatResult("\tSpeed    : %6.3lf rev/s", out.speed));
    lines.push_back(formatResult("\tSpeed    : %6.3lf rpm", out.rpm));
    lines.push_back(formatResult("\tTime/step: %6.3lf ms", out.timePerStep));
    lines.push_back(formatResult("\tPower    : %6.3lf W", out.power));
    lines.push_back(formatResult("\tTorque   : %6.3lf Nm", out.torque));
    return lines;
}

} // namespace stepmotor
