#pragma once
// Cantilever beam: clamped at one end, a point load P at the free end. The
// deflection at the load is P L^3 / (3 E I) and the largest bending stress, at
// the clamped section, is P L c / I. The computation runs in inches, pounds
// and psi; the report gives millimetres, inches, KPa, atmospheres and psi.

#include <string>
#include <vector>

namespace mechanics {

enum BeamSection {
    BeamSolidRectangle = 0,
    BeamHollowRectangle = 1,
    BeamSolidRound = 2,
    BeamRoundTube = 3,
};
// The page's list of beam types holds them in this order.
constexpr int beamSectionCount = 4;

constexpr int beamMaterialCount = 10;
// Young's modulus in psi by material, in the order of the material list:
// "Steel", "Titanium", "Brass", "Aluminium", "Carbon Fiber",
// "Garolite (G-10/FR-4)", "Polycarbonate", "Nylon", "UHMW", "Wood"
extern const double beamModulusPsi[];   // beamMaterialCount of them

// Length units to inches; load units to pounds-force. The second unit of each
// passes the value through; no list shows a position past them
// (units::unitPosition).
inline constexpr const char *beamLengthUnits[] = {"m", "inch"};
inline constexpr const char *beamLoadUnits[] = {"Kg", "pounds"};
double beamInches(double value, int unitIndex);
double beamPounds(double value, int unitIndex);

// One input as the user entered it, with its unit box's position and text.
struct BeamEntry
{
    double value = 1.0;
    int unit = 0;
    std::string unitText;
};

struct BeamInput
{
    int section = BeamSolidRectangle;
    int material = 0;
    std::string materialName;    // as the material list shows it
    BeamEntry length, width, height, wall, diameter, load;
};

struct BeamResult
{
    bool solved = false;
    std::string note;            // why there is no result ("Note: ...")
    double inertia = 0;          // second moment of area, in^4
    double fibre = 0;            // neutral axis to the outer fibre, in
    double stress = 0;           // psi
    double deflection = 0;       // in
};

BeamResult solveBeam(const BeamInput &in);
// Title, parameters as entered, then the results or the note. An unknown
// section gives no lines.
std::vector<std::string> beamReport(const BeamInput &in, const BeamResult &out);

} // namespace mechanics
