#include "calc/conversion/airflow.h"

#include "calc/fulllist.h"
#include "calc/physics.h"

namespace conversion {

namespace {

ExactNumber exact(const char *decimal)
{
    return ExactNumber::decimal(decimal);
}

// The international foot and inch, and the mile of 5280 feet.
const ExactNumber foot = physics::foot.exact();
const ExactNumber inch = physics::inch.exact();
const ExactNumber mile = physics::mile.exact();
const ExactNumber minute(60), hour(3600);

// The decimals of each result label: MPH one, the others two.
constexpr std::array<int, 6> labelDecimals = {2, 2, 1, 2, 2, 2};

constexpr long double pi = physics::widePi;

// Rounded once to six significant digits or the label's decimals; a figure
// that is not zero but rounds to 0 keeps three significant digits instead of
// reading 0.
std::string resultText(const Figure &v, int decimals)
{
    const std::string text = significantText(v, 6, decimals);
    if (text == "0" && v.nearest() != 0.0)
        return significantText(v, 3, anyDecimals, true);
    return text;
}

} // namespace

const std::array<units::ExactUnit, airFlowUnitCount> &airFlowUnits()
{
    static const std::array<units::ExactUnit, airFlowUnitCount> table = fullList<airFlowUnitCount, units::ExactUnit>({
        {"LFM", foot / minute},                 // 0.00508 m/s
        {"m/s", ExactNumber(1)},
        {"MPH", mile / hour},                   // 0.44704 m/s
        {"CFM", foot * foot * foot / minute},   // 0.0004719474432 m3/s
        {"m3/hr", ExactNumber(1) / hour},
        {"L/s", exact("0.001")},
    });
    return table;
}

const std::array<units::ExactUnit, ductUnitCount> &ductUnits()
{
    static const std::array<units::ExactUnit, ductUnitCount> table = fullList<ductUnitCount, units::ExactUnit>({
        {"in", inch}, {"ft", foot}, {"mm", exact("0.001")}, {"cm", exact("0.01")}, {"m", ExactNumber(1)},
    });
    return table;
}

AirFlowResult solveAirFlow(const AirFlowInput &in)
{
    AirFlowResult r;
    if (in.rectangular) {
        const ExactNumber k = units::factor(ductUnits(), in.rectUnit);
        r.area = ExactNumber::typed(in.height) * k * ExactNumber::typed(in.width) * k;
    } else {
        const Figure radius = ExactNumber::typed(in.radius) * units::factor(ductUnits(), in.circleUnit);
        r.area = Figure(pi) * radius * radius;
    }

    const Figure si = ExactNumber::typed(in.value) * units::factor(airFlowUnits(), in.unit);
    if (in.unit < firstVolumeFlowUnit) {
        r.speed = si;
        r.flow = si * r.area;
    } else {
        r.flow = si;
        r.speedKnown = r.area.wide() > 0.0L;
        r.speed = r.speedKnown ? r.flow / r.area : Figure();
    }
    return r;
}

std::array<std::string, 6> airFlowTexts(const AirFlowResult &r)
{
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool speed = static_cast<int>(i) < firstVolumeFlowUnit;
        if (speed && !r.speedKnown) {
            texts[i] = "\u2014";
            continue;
        }
        const Figure v = (speed ? r.speed : r.flow) / Figure(airFlowUnits()[i].size);
        texts[i] = resultText(v, labelDecimals[i]);
    }
    return texts;
}

} // namespace conversion
