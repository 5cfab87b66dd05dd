#include "calc/mechanics/motion.h"

#include <cmath>

#include "calc/textformat.h"

namespace mechanics {

FallingResult solveFalling(const FallingInput &in)
{
    FallingResult r;
    r.speed = std::sqrt(2.0 * standardGravity * in.height);
    // uniform deceleration: the mean speed while stopping is v / 2
    r.time = 2.0 * in.stop / r.speed;
    r.deceleration = r.speed / r.time;
    r.force = in.mass * r.deceleration;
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
        formatResult("\tSpeed            : %.2lf m/s, %.4lf Km/h", out.speed, out.speed * metresPerSecondToKmh),
        formatResult("\tDeceleration time: %.3lf s", out.time),
        // the force also as the weight of that many kilograms
        formatResult("\tImpact force     : %.1lf N, %.3lf Kg", out.force, out.force / standardGravity),
        formatResult("\tDeceleration as g: %.1lf g", out.deceleration / standardGravity),
    };
}

ImpactResult solveImpact(const ImpactInput &in)
{
    ImpactResult r;
    r.deceleration = in.speed / in.time;
    r.force = in.mass * r.deceleration;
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
        formatResult("\tSpeed            : %7.4lf Km/h", in.speed * metresPerSecondToKmh),
        formatResult("\tImpact force     : %7.1lf N, %.3lf Kg", out.force, out.force / standardGravity),
        formatResult("\tDeceleration as g: %7.1lf g", out.deceleration / standardGravity),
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
        formatResult("\tSystem frequency: %7.3lf Hz", out.naturalFrequency),
    };
    if (out.resonant)
        lines.push_back("Note: the applied frequency is the system frequency; without damping the "
                        "amplitude grows without bound, so no amplitude is given.");
    else
        lines.push_back(formatResult("\tAmplitude       : %7.3lf m", out.amplitude));
    return lines;
}

} // namespace mechanics
