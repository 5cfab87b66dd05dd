#pragma once
// Solid round wire: American Wire Gauge and diameter, resistance at temperature,
// current capacity of one wire and of a bundle, section and weight, with a table
// of 28 conductor materials.
//
// The formulas are written in mil for the diameter and in feet for the length.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/enclosedfigure.h"
#include "calc/units.h"

namespace wire {

struct Material
{
    const char *name;
    double resistivity;       // 1e-8 Ω·m at 20 °C
    double tempCoefficient;   // 1/K at 20 °C
    double density;           // kg/m³
    // The metal's state at 20 °C, which its resistivity and coefficient
    // describe, lasts up to its melting point (a solid) or from its melting
    // point up to its boiling point (a liquid at 20 °C; boiling is HUGE_VAL
    // for the solids).
    double meltingC;
    double boilingC;
};

// The materials in the order of the page's material box ("Silver" .. "Nichrome").
const std::vector<Material> &materials();
// Material at index, or nullptr outside the table.
const Material *material(int index);

// Diameter in mil of gauge n: 5 mil at AWG 36, 460 mil at AWG 0000 (n = -3),
// with 39 geometric steps between them.
double awgDiameterMil(double gauge);
// The (fractional) gauge of a diameter in mil.
double awgOfDiameterMil(double diameterMil);

// Size box and its unit -> diameter in mil; length box and its unit -> feet,
// each unit's size exactly. No list shows a position past its units
// (units::unitPosition).
inline constexpr const char *sizeUnits[] = {"AWG", "mm"};
const std::array<units::ExactUnit, 4> &lengthUnits();
// A diameter typed in mm exactly (a mil is 0.0254 mm), a gauge's to the wide
// type's precision.
Figure diameterMil(double size, int unitIndex);
// The typed decimal in feet, exactly (a foot is 0.3048 m and 12 inches).
ExactNumber lengthFeet(double value, int unitIndex);

struct Input
{
    Figure diameterMil;
    // The gauge as typed when the size box is in "AWG" (its diameter can
    // underflow to 0 far beyond the bound below); NaN when a diameter was typed.
    double typedGauge = NAN;
    ExactNumber lengthFt;
    int temperature = 20;        // °C
    unsigned bundle = 1;         // wires in the bundle
    double resistivity = 0;      // 1e-8 Ω·m
    double tempCoefficient = 0;  // 1/K
    std::string materialName;    // the material whose density the weight uses
    double density = 0;          // kg/m³
    double meltingC = HUGE_VAL;  // the material's state bounds (Material)
    double boilingC = HUGE_VAL;
};

// The size box and its unit into an input: the diameter and, for "AWG", the
// gauge as typed.
void setSize(Input &in, double size, int unitIndex);

// The material box's choice in an input: its name, density and the
// temperatures between which the law describes it (the resistivity and its
// coefficient come from their own boxes, which the user may have edited).
void useMaterial(Input &in, const Material &m);

// The thinnest wire whose figures the page gives: 1 µm, AWG 77.78. The
// resistance is the bulk resistivity times length over section, which holds
// while the wire is much thicker than the electrons' mean free path (40 nm
// in copper at room temperature, 53 nm in silver); by Dingle's account of
// the surface scattering in a round wire, rho/rho_bulk = 1 + 3/4 * l/d for
// d >> l, the figure reads 3 % low at 1 µm and more below. AWG 78 on is
// thinner; the gauge law itself gives 0 mm from about AWG 6460 on.
constexpr double thinnestWireMil = 1e-3 / units::millimetresPerMil;   // 1 µm, 0.001 mm

// The resistance follows the linear law R20·(1 + α(T − 20)) while its factor
// stays at or above this floor, a fifth of the 20 °C value. A metal's
// resistivity falls in proportion to the absolute temperature only while the
// lattice's vibrations rule it; towards absolute zero it bends away from the
// line (the Bloch–Grüneisen law, ρ ∝ T⁵) and levels off above zero at what
// impurities leave. Against Bloch–Grüneisen (Debye temperatures of 240 to
// 428 K) the line through the 20 °C value with its slope there reads 4 to 5 %
// high at 0.45 of it, 19 to 28 % high at the floor and 24 to 90 % high at 0.1,
// on its way to zero and below. Annealed copper (α 0.00393) reaches the floor
// near −184 °C (89 K), nickel (α 0.006) near −113 °C.
constexpr double linearLawFloor = 0.2;

struct Result
{
    double gauge = 0;
    // Set in place of every figure for a wire thinner than thinnestWireMil.
    std::string sizeNote;
    // Ω, at the wire's temperature, from the decimals typed (a gauge's
    // diameter past its power of 92), printed to its last digit; 0 with
    // resistanceNote.
    EnclosedFigure resistance;
    // Set in place of the resistance where the linear law no longer holds:
    // below its floor, and where the metal melts, boils or freezes.
    std::string resistanceNote;
    double ampacity = 0;         // A, one wire: copper's figure scaled to the same heat per metre
    double bundleAmpacity = 0;   // A, each wire of the bundle
    // from the decimals typed too, each printed to its last digit
    EnclosedFigure diameterMm;
    EnclosedFigure areaMm2;
    EnclosedFigure weightKg;
};

Result solve(const Input &in);
std::vector<std::string> report(const Input &in, const Result &r);

} // namespace wire
