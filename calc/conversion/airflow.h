#pragma once
// Air in a duct: the speed of the air and the volume flow through the duct's
// cross-section, a rectangle (height x width) or a circle (radius). Either one
// is given; the other follows from the area.

#include <array>
#include <string>

namespace conversion {

// "LFM" (ft/min), "m/s", "MPH" (speeds); "CFM" (ft3/min), "m3/hr", "L/s" (volume flows)
extern const double airFlowSiPerUnit[6];   // m/s or m3/s per unit
constexpr int firstVolumeFlowUnit = 3;
// Duct sizes: "in", "ft", "mm", "cm", "m"
extern const double ductMetresPerUnit[5];

struct AirFlowInput
{
    double value = 0;       // in the unit below
    int unit = 0;           // index into airFlowSiPerUnit
    bool rectangular = true;
    double height = 0, width = 0;   // rectangle, in rectUnit
    int rectUnit = 0;
    double radius = 0;              // circle, in circleUnit
    int circleUnit = 0;
};

struct AirFlowResult
{
    double area = 0;        // m2
    double speed = 0;       // m/s
    double flow = 0;        // m3/s
    bool speedKnown = true; // false when a volume flow meets a duct of no area
};

AirFlowResult solveAirFlow(const AirFlowInput &in);

// The six result texts, in the order ft/min, m/s, MPH, CFM, m3/hr, L/s: each
// rounded (MPH to 1 decimal, the others to 2) and written with six significant
// digits; a figure that is not zero but rounds to 0 is written with three
// significant digits ("0.00328", "1.00e-06"); a speed that does not exist is
// written as "—".
std::array<std::string, 6> airFlowTexts(const AirFlowResult &r);

} // namespace conversion
