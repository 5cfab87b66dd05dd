#include "calc/mechanics/motion.h"

#include <cmath>

#include "calc/textformat.h"

namespace mechanics {

namespace {

const Figure gravity = physics::standardGravity.exact();   // m/s2
const Figure kmhPerMetrePerSecond = ExactNumber::decimal("3.6");

} // namespace

FallingResult solveFalling(const FallingInput &in)
{
    const Figure m = Figure::typed(in.mass), h = Figure::typed(in.height), s = Figure::typed(in.stop);
    FallingResult r;
    r.speed = squareRoot(Figure(ExactNumber(2)) * gravity * h);
    // uniform deceleration: the mean speed while stopping is v / 2
    r.time = Figure(ExactNumber(2)) * s / r.speed;
    // v / t = v^2 / 2 s = g h / s: the work of the force over s is m g h
    r.deceleration = gravity * h / s;
    r.force = m * r.deceleration;
    return r;
}

std::vector<std::string> fallingReport(const FallingInput &in, const FallingResult &out)
{
    return {
        "Mass falling",
        "Parameters:",
        formatResult("1) Body mass        = %7.3lf Kg", in.mass),
        formatResult("2) Ground clearance = %7.3lf m", in.height),
        formatResult("3) Stopping space   = %7.3lf m", in.stop),
        "\tSpeed            : " + figureText(out.speed, 2) + " m/s, "
            + figureText(out.speed * kmhPerMetrePerSecond, 4) + " Km/h",
        "\tDeceleration time: " + figureText(out.time, 3) + " s",
        // the force also as the weight of that many kilograms
        "\tImpact force     : " + figureText(out.force, 1) + " N, " + figureText(out.force / gravity, 3) + " Kg",
        "\tDeceleration as g: " + figureText(out.deceleration / gravity, 1) + " g",
    };
}

ImpactResult solveImpact(const ImpactInput &in)
{
    const Figure m = Figure::typed(in.mass), v = Figure::typed(in.speed), t = Figure::typed(in.time);
    ImpactResult r;
    r.deceleration = v / t;
    r.force = m * r.deceleration;
    return r;
}

std::vector<std::string> impactReport(const ImpactInput &in, const ImpactResult &out)
{
    return {
        "Impact",
        "Parameters:",
        formatResult("1) Body mass         = %7.3lf Kg", in.mass),
        formatResult("2) Speed             = %7.3lf m/s", in.speed),
        formatResult("3) Deceleration time = %7.3lf s", in.time),
        "\tSpeed            : " + figureText(Figure::typed(in.speed) * kmhPerMetrePerSecond, 4, 7) + " Km/h",
        "\tImpact force     : " + figureText(out.force, 1, 7) + " N, " + figureText(out.force / gravity, 3) + " Kg",
        "\tDeceleration as g: " + figureText(out.deceleration / gravity, 1, 7) + " g",
    };
}

VibrationResult solveVibration(const VibrationInput &in)
{
    VibrationResult r;
    const double omega = in.frequency * 2.0 * pi;
    r.naturalFrequency = std::sqrt(in.stiffness / in.mass) / (2.0 * pi);
    const double inertia = omega * in.mass * omega;
    const double dynamicStiffness = in.stiffness - inertia;
    // Within rounding of zero the amplitude would only be the size of the
    // rounding error (or infinite): the undamped model has no answer there.
    if (std::fabs(dynamicStiffness) <= 1e-12 * std::fmax(in.stiffness, inertia))
        r.resonant = true;
    else
        r.amplitude = std::fabs(in.force / dynamicStiffness);
    return r;
}

std::vector<std::string> vibrationReport(const VibrationInput &in, const VibrationResult &out)
{
    std::vector<std::string> lines{
        "Vibration",
        "Parameters:",
        formatResult("1) Body mass         = %7.3lf Kg", in.mass),
        formatResult("2) Elastic constant  = %7.3lf N/m", in.stiffness),
        formatResult("3) Applied force     = %7.3lf N", in.force),
        formatResult("4) Applied frequency = %7.3lf Hz", in.frequency),
        "\tSystem frequency: " + figureText(Figure(out.naturalFrequency), 3, 7) + " Hz",
    };
    if (out.resonant)
        lines.push_back("Note: the applied frequency is the system frequency; without damping the "
                        "amplitude grows without bound, so no amplitude is given.");
    else
        lines.push_back("\tAmplitude       : " + figureText(Figure(out.amplitude), 3, 7) + " m");
    return lines;
}

} // namespace mechanics
