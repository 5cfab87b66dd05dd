#include "calc/conversion/airflow.h"

namespace conversion {

namespace {

ExactNumber exact(const char *decimal)
{
    return ExactNumber::decimal(decimal);
}

// The international foot and inch, and the mile of 5280 feet.
const ExactNumber foot = exact("0.3048");
const ExactNumber inch = exact("0.0254");
const ExactNumber mile = exact("1609.344");
const ExactNumber minute(60), hour(3600);

// m/s or m3/s per unit, in the order of the flow unit box.
const std::array<ExactNumber, airFlowUnitCount> siPerFlowUnit = {
    foot / minute,                 // LFM = 0.00508 m/s
    ExactNumber(1),                // m/s
    mile / hour,                   // MPH = 0.44704 m/s
    foot * foot * foot / minute,   // CFM = 0.0004719474432 m3/s
    ExactNumber(1) / hour,         // m3/hr
    exact("0.001"),                // L/s
};

// Metres per duct unit, in the order of the size unit boxes.
const std::array<ExactNumber, ductUnitCount> metresPerDuctUnit = {
    inch, foot, exact("0.001"), exact("0.01"), ExactNumber(1),
};

// The decimals of each result label: MPH one, the others two.
constexpr std::array<int, 6> labelDecimals = {2, 2, 1, 2, 2, 2};

constexpr long double pi = 3.141592653589793238462643383279502884L;

template <std::size_t N>
ExactNumber factor(const std::array<ExactNumber, N> &table, int index)
{
    return (index >= 0 && static_cast<std::size_t>(index) < N) ? table[static_cast<std::size_t>(index)]
                                                                : ExactNumber(1);
}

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

AirFlowResult solveAirFlow(const AirFlowInput &in)
{
    AirFlowResult r;
    if (in.rectangular) {
        const ExactNumber k = factor(metresPerDuctUnit, in.rectUnit);
        r.area = ExactNumber::typed(in.height) * k * ExactNumber::typed(in.width) * k;
    } else {
        const Figure radius = ExactNumber::typed(in.radius) * factor(metresPerDuctUnit, in.circleUnit);
        r.area = Figure(pi) * radius * radius;
    }

    const Figure si = ExactNumber::typed(in.value) * factor(siPerFlowUnit, in.unit);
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
        const Figure v = (speed ? r.speed : r.flow) / Figure(siPerFlowUnit[i]);
        texts[i] = resultText(v, labelDecimals[i]);
    }
    return texts;
}

} // namespace conversion
