#pragma once
// Air in a duct: the speed of the air and the volume flow through the duct's
// cross-section, a rectangle (height x width) or a circle (radius). Either one
// is given; the other follows from the area. The figures are worked from the
// decimals typed and the units' definitions, exactly where they are products
// and quotients of them (a rectangular duct), else to the widest floating
// type's precision (a circle's pi), and each is rounded once.

#include <array>
#include <string>

#include "calc/exactnumber.h"
#include "calc/units.h"

namespace conversion {

// Flow units, in the order of the page's unit box, in m/s or m3/s: "LFM"
// (ft/min), "m/s", "MPH" (speeds); "CFM" (ft3/min), "m3/hr", "L/s" (volume
// flows).
constexpr int airFlowUnitCount = 6;
constexpr int firstVolumeFlowUnit = 3;
const std::array<units::ExactUnit, airFlowUnitCount> &airFlowUnits();
// Duct sizes, in metres: "in", "ft", "mm", "cm", "m".
constexpr int ductUnitCount = 5;
const std::array<units::ExactUnit, ductUnitCount> &ductUnits();

struct AirFlowInput
{
    double value = 0;       // in the unit below
    int unit = 0;           // flow unit index (the list shows none outside airFlowUnits, see units::unitPosition)
    bool rectangular = true;
    double height = 0, width = 0;   // rectangle, in rectUnit
    int rectUnit = 0;
    double radius = 0;              // circle, in circleUnit
    int circleUnit = 0;             // (an index outside ductUnits is refused)
};

struct AirFlowResult
{
    Figure area;            // m2
    Figure speed;           // m/s
    Figure flow;            // m3/s
    bool speedKnown = true; // false when a volume flow meets a duct of no area
};

AirFlowResult solveAirFlow(const AirFlowInput &in);

// The six result texts, in the order ft/min, m/s, MPH, CFM, m3/hr, L/s: each
// rounded once to six significant digits, or to its label's decimals where
// that is coarser (MPH 1 decimal, the others 2), and written as "%g" writes
// it (significantText); a figure that is not zero but rounds to 0 is written
// with three significant digits ("0.00328", "1.00e-06"); a speed that does
// not exist is written as "—".
std::array<std::string, 6> airFlowTexts(const AirFlowResult &r);

} // namespace conversion
