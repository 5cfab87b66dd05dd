#include "calc/electronics/cable.h"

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

double lengthMm(double value, int unitIndex)
{
    switch (unitIndex) {
    case 1: return value * 10.0;    // "cm"
    case 2: return value * 25.4;    // "inch"
    default: return value;          // "mm"
    }
}

// ---------------------------------------------------------------------- coax

CoaxResult solveCoax(const CoaxInput &in)
{
    CoaxResult r;
    if (!(in.outer > in.inner)) {
        r.note = "Note: the shield must be wider than the inner conductor (D above d)";
        return r;
    }
    if (!(in.permittivity > 0)) {
        r.note = "Note: the dielectric needs a relative permittivity above 0";
        return r;
    }
    const double ratio = in.outer / in.inner;
    // 2π·ε0 / ln 10 and µ0 / 2π
    r.capacitance = 2.41608e-11 * in.permittivity / std::log10(ratio) * 1e12;
    r.inductance = 2e-7 * std::log(ratio) * 1e9;
    r.impedance = 138.06 * std::log10(ratio) / std::sqrt(in.permittivity);
    // first TE11 mode: λc ≈ π·(D + d)/2
    r.cutoff = 190.85 / ((in.outer + in.inner) * std::sqrt(in.permittivity));
    r.delay = 1.0 / (0.299792458 * in.velocityFactor / 100.0);
    return r;
}

std::vector<std::string> coaxReport(const CoaxInput &in, const CoaxResult &r)
{
    std::vector<std::string> lines = {
        "Coaxial cable characterization parameters:",
        formatText("1) Inner conductor     = %.3lf mm", in.inner),
        formatText("2) Diameter shield     = %.3lf mm", in.outer),
        formatText("3) Dielectric Constant = %.3lf", in.permittivity),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        lines.push_back(formatText("\tDistributed Capacitance of the Coax Cable (C') = %9.5lf pF/m", r.capacitance));
        lines.push_back(formatText("\tDistributed Inductance  of the Coax Cable (L') = %9.5lf nH/m", r.inductance));
        lines.push_back(formatText("\tCoax Impedance .......................... (Z0) = %9.5lf Ω", r.impedance));
        lines.push_back(formatText("\tCutoff Frequency of the Coax Cable        (fc) = %9.5lf GHz", r.cutoff));
        lines.push_back(formatText("\tDelay for a length of 1 m                      = %9.5lf ns", r.delay));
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
    if (!(in.permittivity > 0)) {
        r.note = "Note: the dielectric needs a relative permittivity above 0";
        return r;
    }
    const double x = std::log(2.0 * in.spacing / in.diameter);
    r.impedance = 120.0 / std::sqrt(in.permittivity) * x;
    r.delay = std::sqrt(in.permittivity) * 0.08472;
    r.inductance = x * 1.016e-8;
    r.capacitance = 0.7065 / x * in.permittivity;
    return r;
}

std::vector<std::string> twistedReport(const TwistedInput &in, const TwistedResult &r)
{
    std::vector<std::string> lines = {
        "Twisted-Wire parameters:",
        formatText("1) Wire size           = %6.3lf %s", in.diameterEntry.value, in.diameterEntry.unit.c_str()),
        formatText("2) Wire spacing        = %6.3lf %s", in.spacingEntry.value, in.spacingEntry.unit.c_str()),
        formatText("3) Dielectric Constant = %6.3lf", in.permittivity),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
        return lines;
    }
    lines.push_back(formatText("\tImpedance   = %7.3lf Ω", r.impedance));
    lines.push_back(formatText("\tDelay       = %7.3lf ns/cm", r.delay / 2.54));
    lines.push_back(formatText("\tInductance  = %7.3lf nH/cm", r.inductance * 1e9 / 2.54));
    lines.push_back(formatText("\tCapacitance = %7.3lf pF/cm", r.capacitance / 2.54));
    lines.push_back(formatText("\tDelay       = %7.3lf ns/in", r.delay));
    lines.push_back(formatText("\tInductance  = %7.3lf nH/in", r.inductance * 1e9));
    lines.push_back(formatText("\tCapacitance = %7.3lf pF/in", r.capacitance));
    return lines;
}

} // namespace cable
