#include "calc/conversion/airflow.h"

#include "calc/conversion/unitconverters.h"
#include "calc/textformat.h"
#include "calc/units.h"

namespace conversion {

namespace {

constexpr double foot = 0.3048;
constexpr double pi = 3.141592653589793;

// Rounded to its decimals, then six significant digits; a value that is not
// zero but rounds to 0 keeps three significant digits instead of reading 0.
std::string resultText(double v, int decimals)
{
    if (belowBoxResolution(v, decimals))
        return formatText("%#.3g", v);
    return formatText("%.6g", roundDecimals(v, decimals));
}

} // namespace

const double airFlowSiPerUnit[6] = {
    foot / 60.0,                    // LFM = 0.00508 m/s
    1.0,                            // m/s
    1609.344 / 3600.0,              // MPH = 0.44704 m/s
    foot * foot * foot / 60.0,      // CFM = 0.000471947443 m3/s
    1.0 / 3600.0,                   // m3/hr
    1e-3,                           // L/s
};

const double ductMetresPerUnit[5] = {0.0254, foot, 1e-3, 1e-2, 1.0};

AirFlowResult solveAirFlow(const AirFlowInput &in)
{
    AirFlowResult r;
    if (in.rectangular) {
        const double k = units::factor(ductMetresPerUnit, in.rectUnit);
        r.area = in.height * k * in.width * k;
    } else {
        const double radius = in.radius * units::factor(ductMetresPerUnit, in.circleUnit);
        r.area = pi * radius * radius;
    }

    const double si = in.value * units::factor(airFlowSiPerUnit, in.unit);
    if (in.unit < firstVolumeFlowUnit) {
        r.speed = si;
        r.flow = si * r.area;
    } else {
        r.flow = si;
        r.speedKnown = r.area > 0.0;
        r.speed = r.speedKnown ? si / r.area : 0.0;
    }
    return r;
}

std::array<std::string, 6> airFlowTexts(const AirFlowResult &r)
{
    std::array<std::string, 6> texts;
    if (r.speedKnown) {
        texts[0] = resultText(r.speed / airFlowSiPerUnit[0], 2);
        texts[1] = resultText(r.speed, 2);
        texts[2] = resultText(r.speed / airFlowSiPerUnit[2], 1);
    } else {
        texts[0] = texts[1] = texts[2] = "\u2014";
    }
    texts[3] = resultText(r.flow / airFlowSiPerUnit[3], 2);
    texts[4] = resultText(r.flow / airFlowSiPerUnit[4], 2);
    texts[5] = resultText(r.flow / airFlowSiPerUnit[5], 2);
    return texts;
}

} // namespace conversion
