#include "calc/electronics/cable.h"

#include "calc/fulllist.h"
#include "calc/physics.h"
#include "calc/textformat.h"

#include <cmath>

namespace cable {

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

const std::array<units::ExactUnit, 3> &lengthUnits()
{
    static const std::array<units::ExactUnit, 3> table = fullList<3, units::ExactUnit>({
        {"mm", ExactNumber(1)}, {"cm", ExactNumber(10)}, {"inch", units::exactMillimetresPerInch()},
    });
    return table;
}

ExactNumber lengthMm(double value, int unitIndex)
{
    return ExactNumber::typed(value) * units::factor(lengthUnits(), unitIndex);
}

namespace {

// µ0/π = 4·10^-7 H/m and c, exactly (physics.h). ε0 = 1/(µ0 c²), so the
// lines' µ0/2π, 2πε0 and πε0 = 1/(µ0/π · c²) hold no π: those figures are
// exact but for their logarithm and root.
Enclosure muZeroOverPi()
{
    static const Enclosure v = exactly(physics::magneticConstantOverPi.exact());
    return v;
}

Enclosure speedOfLight()
{
    static const Enclosure v = exactly(physics::speedOfLight.exact());
    return v;
}

Enclosure tenTo(int n)
{
    return exactly(ExactNumber::powerOfTen(n));
}

} // namespace

// ---------------------------------------------------------------------- coax

CoaxResult solveCoax(const CoaxInput &in)
{
    CoaxResult r;
    if (!(in.inner < in.outer)) {
        r.note = "Note: the shield must be wider than the inner conductor (D above d)";
        return r;
    }
    r.note = permittivityNote(in.permittivity);
    if (!r.note.empty())
        return r;
    // From the constants themselves: factors rounded to five or six digits
    // (2πε0 / ln 10, η0 / 2π · ln 10, 2c / π) moved the printed figures from
    // their third decimal on. ln(D/d) is taken of the ratio of the typed
    // decimals, exactly: a ratio rounded to a double first, 1 + 1e-8 say,
    // keeps half of the digits of its logarithm.
    const ExactNumber d = in.inner, D = in.outer, er = ExactNumber::typed(in.permittivity);
    // (each worked once for every figure that takes it)
    const auto ln = sharedWork<Enclosure>([d, D](int bits) { return lnEnclosure(D / d, bits); });
    const auto root = sharedWork<Enclosure>([er](int bits) { return squareRootEnclosure(er, bits); });
    const Enclosure muOverPi = muZeroOverPi(), c = speedOfLight();
    // C' = 2πε0 er / ln(D/d), L' = µ0/2π ln(D/d), Z0 = µ0 c/2π ln(D/d) / sqrt(er)
    r.capacitance = EnclosedFigure([=](int bits) {
        return whole(2) * exactly(er) / (muOverPi * c * c * ln(bits)) * tenTo(12);
    });
    r.inductance = EnclosedFigure([=](int bits) { return muOverPi / whole(2) * ln(bits) * tenTo(9); });
    r.impedance = EnclosedFigure([=](int bits) { return muOverPi * c / whole(2) * ln(bits) / root(bits); });
    // first TE11 mode: λc ≈ π·(D + d)/2, the diameters in mm
    r.cutoff = EnclosedFigure([=](int bits) {
        return whole(2) * c / (piEnclosure(bits) * exactly(D + d) * tenTo(-3) * root(bits)) * tenTo(-9);
    });
    // the wave travels at c/sqrt(er), the velocity factor of the same dielectric
    r.delay = EnclosedFigure([=](int bits) { return root(bits) / c * tenTo(9); });
    return r;
}

std::vector<std::string> coaxReport(const CoaxInput &in, const CoaxResult &r)
{
    std::vector<std::string> lines = {
        "Coaxial cable characterization parameters:",
        formatText("1) Inner conductor     = %s mm", echoNumber(in.inner.nearest(), 3).c_str()),
        formatText("2) Diameter shield     = %s mm", echoNumber(in.outer.nearest(), 3).c_str()),
        formatText("3) Dielectric Constant = %s", echoNumber(in.permittivity, 3).c_str()),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        lines.push_back(formatText("\tDistributed Capacitance of the Coax Cable (C') = %s pF/m",
                                   resultText(r.capacitance, 5, 9).c_str()));
        lines.push_back(formatText("\tDistributed Inductance  of the Coax Cable (L') = %s nH/m",
                                   resultText(r.inductance, 5, 9).c_str()));
        lines.push_back(formatText("\tCoax Impedance .......................... (Z0) = %s Ω",
                                   resultText(r.impedance, 5, 9).c_str()));
        lines.push_back(formatText("\tCutoff Frequency of the Coax Cable        (fc) = %s GHz",
                                   resultText(r.cutoff, 5, 9).c_str()));
        lines.push_back(formatText("\tDelay for a length of 1 m                      = %s ns", resultText(r.delay, 5, 9).c_str()));
    }
    lines.push_back(" ");
    return lines;
}

// ---------------------------------------------------------------- twisted pair

TwistedResult solveTwisted(const TwistedInput &in)
{
    TwistedResult r;
    if (in.spacing < in.diameter) {
        r.note = "Note: the wires cannot be closer than their diameter (S, centre to centre, below D)";
        return r;
    }
    if (in.spacing == in.diameter) {
        r.note = "Note: wires that touch short the line (S, centre to centre, equal to D); give S above D";
        return r;
    }
    r.note = permittivityNote(in.permittivity);
    if (!r.note.empty())
        return r;
    // The exact two-wire line: its field is that of two line charges at the
    // wires' inverse points, which gives acosh(S/D) where the far-apart limit
    // ln(2S/D) holds only for S >> D. Per inch: L = mu0/pi*x, C = pi*eps0*er/x,
    // Z = sqrt(L/C) = eta0/(pi*sqrt(er))*x (about 120/sqrt(er)*x), eta0 = mu0*c.
    // acosh(S/D) = ln((S + sqrt((S - D)(S + D)))/D), the difference of the
    // typed decimals exact: wires a hair apart keep every digit of it.
    const ExactNumber D = in.diameter, S = in.spacing, er = ExactNumber::typed(in.permittivity);
    const auto x = sharedWork<Enclosure>([D, S](int bits) {
        const Enclosure gap = squareRootEnclosure((S - D) * (S + D), bits);
        return lnOf((exactly(S) + gap) / exactly(D), bits);
    });
    const auto root = sharedWork<Enclosure>([er](int bits) { return squareRootEnclosure(er, bits); });
    const Enclosure inch = exactly(physics::inch.exact());   // m
    const Enclosure muOverPi = muZeroOverPi(), c = speedOfLight();
    r.inductance = EnclosedFigure([=](int bits) { return muOverPi * x(bits) * inch * tenTo(9); });
    r.capacitance = EnclosedFigure([=](int bits) {
        return exactly(er) / (muOverPi * c * c * x(bits)) * inch * tenTo(12);
    });
    r.impedance = EnclosedFigure([=](int bits) { return muOverPi * c / root(bits) * x(bits); });
    r.delay = EnclosedFigure([=](int bits) { return root(bits) / c * inch * tenTo(9); });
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
    auto result = [&](const char *caption, const EnclosedFigure &value, const char *unit) {
        lines.push_back(formatText("\t%s = %s %s", caption, resultText(value, 3, 7).c_str(), unit));
    };
    const ExactNumber &cmPerInch = units::exactCentimetresPerInch();
    result("Impedance  ", r.impedance, "Ω");
    result("Delay      ", r.delay / cmPerInch, "ns/cm");
    result("Inductance ", r.inductance / cmPerInch, "nH/cm");
    result("Capacitance", r.capacitance / cmPerInch, "pF/cm");
    result("Delay      ", r.delay, "ns/in");
    result("Inductance ", r.inductance, "nH/in");
    result("Capacitance", r.capacitance, "pF/in");
    return lines;
}

} // namespace cable
