#include "calc/electronics/stepmotor.h"

#include "calc/textformat.h"

namespace stepmotor {

namespace {

// the torque worked with it is off by some 1e-72 of itself
const Figure pi = ExactNumber::pi();

Figure whole(long long n)
{
    return ExactNumber(n);
}

} // namespace

StepMotorOutput solve(double supply, double current, double inductanceMilliHenry, int steps)
{
    StepMotorOutput out;
    const Figure v = Figure::typed(supply), i = Figure::typed(current), l = Figure::typed(inductanceMilliHenry);
    // L stays in millihenries, so the step time comes out in milliseconds.
    out.timePerStep = whole(2) * i * l / v;
    out.speed = whole(1000) / (whole(steps) * out.timePerStep);
    out.power = v * i;
    out.rpm = out.speed * whole(60);
    // Power over angular speed: P / (2 pi rpm / 60).
    out.torque = out.power * whole(30) / (out.rpm * pi);
    return out;
}

std::string labelText(const Figure &value)
{
    return figureText(value, 3, 8);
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
    lines.push_back("\tSpeed    : " + figureText(out.speed, 3, 6) + " rev/s");
    lines.push_back("\tSpeed    : " + figureText(out.rpm, 3, 6) + " rpm");
    lines.push_back("\tTime/step: " + figureText(out.timePerStep, 3, 6) + " ms");
    lines.push_back("\tPower    : " + figureText(out.power, 3, 6) + " W");
    lines.push_back("\tTorque   : " + figureText(out.torque, 3, 6) + " Nm");
    return lines;
}

} // namespace stepmotor
