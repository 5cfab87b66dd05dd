#include "calc/electronics/cable.h"

#include "calc/physics.h"
#include "calc/textformat.h"

#include <cmath>

namespace cable {

namespace {

const double pi = physics::pi.value;
const double lightSpeed = physics::speedOfLight.value;   // m/s
const double mu0 = physics::magneticConstant;            // H/m
const double epsilon0 = 1.0 / (mu0 * lightSpeed * lightSpeed);   // F/m

} // namespace

const std::vector<Dielectric> &dielectrics()
{
    static const std::vector<Dielectric> table = {
        {"Air", 1.0, 100.0},
        {"Polyethylene - cellular foam", 2.0, 70.71},
        {"Polyethylene - solid (PE)", 2.3, 65.94},
        {"Polytetrafluoroethylene (PTFE)", 2.1, 69.01},
        {"Cellular Polytetrafluoroethylene (PTFE)", 1.4, 84.52},
        {"Fluorinated Ethylene Propylene (FEP)", 2.15, 68.2},
        {"Cellular Fluorinated Ethylene Propylene (FEP)", 1.5, 81.65},
        {"Butyl rubber", 3.1, 56.8},
        {"Silicone rubber at 4GHz", 4.0, 50.0},
    };
    return table;
}

const Dielectric *dielectric(int index)
{
    const std::vector<Dielectric> &table = dielectrics();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

double velocityFactorOf(double permittivity)
{
    return 100.0 / std::sqrt(permittivity);
}

double permittivityOf(double velocityFactor)
{
    return (100.0 / velocityFactor) * (100.0 / velocityFactor);
}

double lengthMm(double value, int unitIndex)
{
    return value * units::factor(lengthUnits, unitIndex);
}

// ---------------------------------------------------------------------- coax

CoaxResult solveCoax(const CoaxInput &in)
{
    CoaxResult r;
    if (!(in.outer > in.inner)) {
        r.note = "Note: the shield must be wider than the inner conductor (D above d)";
        return r;
    }
    r.note = permittivityNote(in.permittivity);
    if (!r.note.empty())
        return r;
    // From the constants themselves: factors rounded to five or six digits
    // (2πε0 / ln 10, η0 / 2π · ln 10, 2c / π) moved the printed figures from
    // their third decimal on.
    const double ln = std::log(in.outer / in.inner);
    const double root = std::sqrt(in.permittivity);
    r.capacitance = 2.0 * pi * epsilon0 * in.permittivity / ln * 1e12;
    r.inductance = mu0 / (2.0 * pi) * ln * 1e9;
    r.impedance = mu0 * lightSpeed / (2.0 * pi) * ln / root;
    // first TE11 mode: λc ≈ π·(D + d)/2, the diameters in mm
    r.cutoff = 2.0 * lightSpeed / (pi * (in.outer + in.inner) * 1e-3 * root) * 1e-9;
    // the wave travels at c/sqrt(er), the velocity factor of the same dielectric
    r.delay = 1.0 / (physics::speedOfLight.timesTenTo(-9) * velocityFactorOf(in.permittivity) / 100.0);
    return r;
}

std::vector<std::string> coaxReport(const CoaxInput &in, const CoaxResult &r)
{
    std::vector<std::string> lines = {
        "Coaxial cable characterization parameters:",
        formatText("1) Inner conductor     = %s mm", echoNumber(in.inner, 3).c_str()),
        formatText("2) Diameter shield     = %s mm", echoNumber(in.outer, 3).c_str()),
        formatText("3) Dielectric Constant = %s", echoNumber(in.permittivity, 3).c_str()),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        lines.push_back(formatText("\tDistributed Capacitance of the Coax Cable (C') = %s pF/m",
                                   resultNumber(r.capacitance, 5, 9).c_str()));
        lines.push_back(formatText("\tDistributed Inductance  of the Coax Cable (L') = %s nH/m",
                                   resultNumber(r.inductance, 5, 9).c_str()));
        lines.push_back(formatText("\tCoax Impedance .......................... (Z0) = %s Ω",
                                   resultNumber(r.impedance, 5, 9).c_str()));
        lines.push_back(formatText("\tCutoff Frequency of the Coax Cable        (fc) = %s GHz",
                                   resultNumber(r.cutoff, 5, 9).c_str()));
        lines.push_back(formatText("\tDelay for a length of 1 m                      = %s ns", resultNumber(r.delay, 5, 9).c_str()));
    }
    lines.push_back(" ");
    return lines;
}

// ---------------------------------------------------------------- twisted pair

TwistedResult solveTwisted(const TwistedInput &in)
{
    TwistedResult r;
    if (!(in.spacing >= in.diameter)) {
        r.note = "Note: the wires cannot be closer than their diameter (S, centre to centre, below D)";
        return r;
    }
    if (!(in.spacing > in.diameter)) {
        r.note = "Note: wires that touch short the line (S, centre to centre, equal to D); give S above D";
        return r;
    }
    r.note = permittivityNote(in.permittivity);
    if (!r.note.empty())
        return r;
    // The exact two-wire line: its field is that of two line charges at the
    // wires' inverse points, which gives acosh(S/D) where the far-apart limit
    // ln(2S/D) holds only for S >> D. Per inch: L = mu0/pi*x, C = pi*eps0*er/x,
    // Z = sqrt(L/C) = eta0/(pi*sqrt(er))*x (about 120/sqrt(er)*x).
    const double x = std::acosh(in.spacing / in.diameter);
    const double inch = units::metresPerInch;
    r.inductance = mu0 / pi * x * inch;
    r.capacitance = pi * epsilon0 * in.permittivity / x * inch * 1e12;
    r.impedance = std::sqrt(mu0 / epsilon0) / (pi * std::sqrt(in.permittivity)) * x;
    r.delay = std::sqrt(in.permittivity) / lightSpeed * inch * 1e9;
    return r;
}

std::vector<std::string> twistedReport(const TwistedInput &in, const TwistedResult &r)
{
    std::vector<std::string> lines = {
        "Twisted-Wire parameters:",
        formatText("1) Wire size           = %s %s", echoNumber(in.diameterEntry.value, 3, 6).c_str(),
                   in.diameterEntry.unit.c_str()),
        formatText("2) Wire spacing        = %s %s", echoNumber(in.spacingEntry.value, 3, 6).c_str(),
                   in.spacingEntry.unit.c_str()),
        formatText("3) Dielectric Constant = %s", echoNumber(in.permittivity, 3, 6).c_str()),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
        return lines;
    }
    auto result = [&](const char *caption, double value, const char *unit) {
        lines.push_back(formatText("\t%s = %s %s", caption, resultNumber(value, 3, 7).c_str(), unit));
    };
    result("Impedance  ", r.impedance, "Ω");
    result("Delay      ", r.delay / units::centimetresPerInch, "ns/cm");
    result("Inductance ", r.inductance * 1e9 / units::centimetresPerInch, "nH/cm");
    result("Capacitance", r.capacitance / units::centimetresPerInch, "pF/cm");
    result("Delay      ", r.delay, "ns/in");
    result("Inductance ", r.inductance * 1e9, "nH/in");
    result("Capacitance", r.capacitance, "pF/in");
    return lines;
}

} // namespace cable
