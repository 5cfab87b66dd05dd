#pragma once
// Transmission-line cables: coaxial cable (C', L', Z0, cut-off of the first
// higher mode, delay) and twisted pair (Z, delay, L and C per length), with the
// nine dielectric presets their pages share.

#include <string>
#include <vector>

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

// The pages' length units, to mm; a position past them is refused
// (units::unitPosition).
inline constexpr units::Unit lengthUnits[] = {{"mm", 1.0}, {"cm", 10.0}, {"inch", units::millimetresPerInch}};
double lengthMm(double value, int unitIndex);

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
    double inner = 0;            // d, mm
    double outer = 0;            // D, mm
    double permittivity = 0;
};

struct CoaxResult
{
    double capacitance = 0;      // pF/m
    double inductance = 0;       // nH/m
    double impedance = 0;        // Ω
    double cutoff = 0;           // GHz
    double delay = 0;            // ns for 1 m
    std::string note;            // set when the geometry is refused
};

CoaxResult solveCoax(const CoaxInput &in);
std::vector<std::string> coaxReport(const CoaxInput &in, const CoaxResult &r);

// ---------------------------------------------------------------- twisted pair

struct TwistedInput
{
    double diameter = 0;         // D, mm
    double spacing = 0;          // S, centre to centre, mm
    double permittivity = 0;
    Entry diameterEntry, spacingEntry;
};

struct TwistedResult
{
    double impedance = 0;        // Ω
    double delay = 0;            // ns/inch
    double inductance = 0;       // H/inch
    double capacitance = 0;      // pF/inch
    std::string note;            // set when the geometry is refused
};

TwistedResult solveTwisted(const TwistedInput &in);
std::vector<std::string> twistedReport(const TwistedInput &in, const TwistedResult &r);

} // namespace cable
