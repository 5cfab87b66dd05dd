#include "calc/mechanics/beam.h"

#include <iterator>

#include "calc/mechanics/motion.h"
#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/units.h"

namespace mechanics {

const double beamModulusPsi[] = {
    30000000.0,   // Steel
    16000000.0,   // Titanium
    16000000.0,   // Brass
    10500000.0,   // Aluminium
    27000000.0,   // Carbon Fiber
    2700000.0,    // Garolite (G-10/FR-4)
    333000.0,     // Polycarbonate
    300000.0,     // Nylon
    110000.0,     // UHMW
    1700000.0,    // Wood
};
static_assert(std::size(beamModulusPsi) == beamMaterialCount, "one modulus for each material of the list");

namespace {

// A psi is a pound-force (a pound under standard gravity) on a square inch.
constexpr double pascalPerPsi =
    units::kilogramsPerPound * physics::standardGravity.value / (units::metresPerInch * units::metresPerInch);
constexpr double pascalPerAtmosphere = physics::standardAtmosphere.value;

double fourth(double x)
{
    return x * x * x * x;
}

} // namespace

double beamInches(double value, int unitIndex)
{
    return units::unitPosition(beamLengthUnits, unitIndex) == 0 ? value / units::metresPerInch : value;
}

double beamPounds(double value, int unitIndex)
{
    // a kilogram-force in pounds-force: as many pounds as the mass is
    return units::unitPosition(beamLoadUnits, unitIndex) == 0 ? value / units::kilogramsPerPound : value;
}

BeamResult solveBeam(const BeamInput &in)
{
    BeamResult r;
    if (in.material < 0 || in.material >= beamMaterialCount) {
        r.note = "Note: unknown material; no result.";
        return r;
    }
    const double E = beamModulusPsi[in.material];
    const double L = beamInches(in.length.value, in.length.unit);
    const double W = beamInches(in.width.value, in.width.unit);
    const double H = beamInches(in.height.value, in.height.unit);
    const double T = beamInches(in.wall.value, in.wall.unit);
    const double D = beamInches(in.diameter.value, in.diameter.unit);
    const double P = beamPounds(in.load.value, in.load.unit);

    switch (in.section) {
    case BeamSolidRectangle:
        r.inertia = W * H * H * H / 12.0;
        r.fibre = H / 2.0;
        break;
    case BeamHollowRectangle:
        // A wall of exactly half a side closes the hole: the section is the
        // solid bar (the inner term vanishes). A thicker wall describes no
        // real section; the difference of the two rectangles would be nonsense.
        if (2.0 * T > H || 2.0 * T > W) {
            r.note = "Note: the wall is thicker than half the height or half the width; no result.";
            return r;
        }
        r.inertia = (W * H * H * H - (W - 2.0 * T) * (H - 2.0 * T) * (H - 2.0 * T) * (H - 2.0 * T)) / 12.0;
        r.fibre = H / 2.0;
        break;
    case BeamSolidRound:
        r.inertia = pi * fourth(D) / 64.0;
        r.fibre = D / 2.0;
        break;
    case BeamRoundTube:
        // A wall of exactly half the diameter leaves no hole: the solid bar.
        if (2.0 * T > D) {
            r.note = "Note: the wall is thicker than half the diameter; no result.";
            return r;
        }
        r.inertia = pi * (fourth(D) - fourth(D - 2.0 * T)) / 64.0;
        r.fibre = D / 2.0;
        break;
    default:
        r.note = "Note: unknown beam section; no result.";
        return r;
    }
    r.stress = P * L * r.fibre / r.inertia;
    r.deflection = P * L * L * L / (3.0 * E * r.inertia);
    r.solved = true;
    return r;
}

std::vector<std::string> beamReport(const BeamInput &in, const BeamResult &out)
{
    // The title names the load case every section is computed for.
    static const char *const titles[] = {
        "Deflection for Solid Rectangular Beams: cantilever with a point load at its free end",
        "Deflection for Hollow Rectangular Beams: cantilever with a point load at its free end",
        "Deflection for Solid Round Beams: cantilever with a point load at its free end",
        "Deflection for Round Tube Beams: cantilever with a point load at its free end"};
    static_assert(std::size(titles) == beamSectionCount, "one title for each beam type of the list");
    if (in.section < BeamSolidRectangle || in.section > BeamRoundTube)
        return {};

    std::vector<std::string> lines{titles[in.section], "Parameters:"};
    auto entry = [&lines](const char *fmt, const BeamEntry &e) {
        lines.push_back(formatResult(fmt, e.value, e.unitText.c_str()));
    };
    const char *name = in.materialName.c_str();
    switch (in.section) {
    case BeamSolidRectangle:
        lines.push_back(formatResult("1) Material= %s", name));
        entry("2) Length  = %7.3lf %s", in.length);
        entry("3) Width   = %7.3lf %s", in.width);
        entry("4) Height  = %7.3lf %s", in.height);
        entry("5) Force   = %7.3lf %s", in.load);
        break;
    case BeamHollowRectangle:
        lines.push_back(formatResult("1) Material       = %s", name));
        entry("2) Length         = %7.3lf %s", in.length);
        entry("3) Width          = %7.3lf %s", in.width);
        entry("4) Height         = %7.3lf %s", in.height);
        entry("5) Wall Thickness = %7.3lf %s", in.wall);
        entry("6) Force          = %7.3lf %s", in.load);
        break;
    case BeamSolidRound:
        lines.push_back(formatResult("1) Material = %s", name));
        entry("2) Length   = %7.3lf %s", in.length);
        entry("3) Diameter = %7.3lf %s", in.diameter);
        entry("4) Force    = %7.3lf %s", in.load);
        break;
    case BeamRoundTube:
        lines.push_back(formatResult("1) Material       = %s", name));
        entry("2) Length         = %7.3lf %s", in.length);
        entry("3) Diameter       = %7.3lf %s", in.diameter);
        entry("4) Wall Thickness = %7.3lf %s", in.wall);
        entry("5) Force          = %7.3lf %s", in.load);
        break;
    }

    if (!out.solved) {
        lines.push_back(out.note);
        return lines;
    }
    const double pascal = out.stress * pascalPerPsi;
    lines.push_back(formatResult("\tDeflection     : %8.1lf mm", out.deflection * units::millimetresPerInch));
    lines.push_back(formatResult("\tDeflection     : %8.3lf inch", out.deflection));
    lines.push_back(formatResult("\tBending stress : %8.3lf KPa", pascal / 1000.0));
    lines.push_back(formatResult("\tBending stress : %8.3lf atm", pascal / pascalPerAtmosphere));
    lines.push_back(formatResult("\tBending stress : %8.3lf PSI", out.stress));
    return lines;
}

} // namespace mechanics
