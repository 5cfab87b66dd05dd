#pragma once
// Transmission-line cables: coaxial cable (C', L', Z0, cut-off of the first
// higher mode, delay) and twisted pair (Z, delay, L and C per length), with the
// nine dielectric presets their pages share.

#include <array>
#include <string>
#include <vector>

#include "calc/enclosedfigure.h"
#include "calc/units.h"

namespace cable {

struct Dielectric
{
    const char *name;
    double permittivity;     // relative
    double velocityFactor;   // % of the speed of light, 100/sqrt(permittivity) to two decimals
};

// The presets in the order of the pages' dielectric boxes ("Air" .. "Silicone rubber at 4GHz").
const std::vector<Dielectric> &dielectrics();
// Preset at index, or nullptr outside the table.
const Dielectric *dielectric(int index);

// A line filled with one dielectric carries its wave at c/sqrt(er): the
// velocity factor in % of a permittivity, and the permittivity of a velocity
// factor. The coaxial page keeps its two boxes to these.
double velocityFactorOf(double permittivity);
double permittivityOf(double velocityFactor);

// The pages' length units, to mm exactly; no list shows a position past them
// (units::unitPosition).
const std::array<units::ExactUnit, 3> &lengthUnits();
// The typed decimal in mm, exactly (an inch is 25.4 mm).
ExactNumber lengthMm(double value, int unitIndex);

// A length as the user typed it, for the report.
struct Entry
{
    double value = 0;
    std::string unit;
};

// ---------------------------------------------------------------------- coax

// The line's wave speed, and so its delay, follows from the permittivity too.
struct CoaxInput
{
    ExactNumber inner;           // d, mm
    ExactNumber outer;           // D, mm
    double permittivity = 0;
};

// Worked from the decimals typed, µ0, c and pi, and printed to the last digit
// however close the diameters lie.
struct CoaxResult
{
    EnclosedFigure capacitance;  // pF/m
    EnclosedFigure inductance;   // nH/m
    EnclosedFigure impedance;    // Ω
    EnclosedFigure cutoff;       // GHz
    EnclosedFigure delay;        // ns for 1 m
    std::string note;            // set when the geometry is refused
};

CoaxResult solveCoax(const CoaxInput &in);
std::vector<std::string> coaxReport(const CoaxInput &in, const CoaxResult &r);

// ---------------------------------------------------------------- twisted pair

struct TwistedInput
{
    ExactNumber diameter;        // D, mm
    ExactNumber spacing;         // S, centre to centre, mm
    double permittivity = 0;
    Entry diameterEntry, spacingEntry;
};

// As the coax's: printed to the last digit however close the wires lie.
struct TwistedResult
{
    EnclosedFigure impedance;    // Ω
    EnclosedFigure delay;        // ns/inch
    EnclosedFigure inductance;   // nH/inch
    EnclosedFigure capacitance;  // pF/inch
    std::string note;            // set when the geometry is refused
};

TwistedResult solveTwisted(const TwistedInput &in);
std::vector<std::string> twistedReport(const TwistedInput &in, const TwistedResult &r);

} // namespace cable
