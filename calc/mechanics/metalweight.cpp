#include "calc/mechanics/metalweight.h"

#include <iterator>

#include "calc/textformat.h"
#include "calc/units.h"

namespace mechanics {

const double metalDensityFactor[] = {
    0.3462, 0.3604, 0.3568, 0.3568, 0.3533,   // Aluminum 1100, 2011, 2014, 2017, 2024
    0.3498, 0.3462, 0.3427, 0.3356, 0.3392,   // Aluminum 3003, 5005, 5052, 5056, 5083
    0.3392, 0.3462, 0.3462, 0.3568, 0.3568,   // Aluminum 5086, 6061, 6063, 7050, 7075
    0.3604,                                   // Aluminum 7178
    1.03, 1.01,                               // Stainless 300 Series, 400 Series
    1.132, 1.125, 1.121, 1.075, 1.072,        // Nickel 200, 400, R-405, K-500, 600
    1.075, 1.012, 1.012, 1.037, 1.012,        // Nickel 625, 800H, 800AT, 825, 330
    1.03, 1.132, 1.012,                       // Nickel 20, C-276, 2545MD
    0.229, 0.236, 0.575, 0.812, 0.911,        // Magnesium, Beryllium, Titanium, Zirconium, Cast Iron
    0.911, 1.084, 1.095, 1.144, 1.303,        // Zinc, Brass, Columbium, Copper, Molybdenum
    1.339, 1.448, 2.12, 2.462, 2.466,         // Silver, Lead, Tantalum, Tungsten, Gold
};
static_assert(std::size(metalDensityFactor) == metalMaterialCount, "one density for each material of the list");

namespace {

// Pounds per foot of carbon steel for a section one inch across:
// 12 in x 0.2836 lb/in^3 x the section's area over a^2.
constexpr double roundConstant = 2.6729;      // pi / 4
constexpr double squareConstant = 3.4032;     // 1
constexpr double hexagonConstant = 2.9473;    // sqrt(3) / 2, across flats
constexpr double octagonConstant = 2.8193;    // 2 (sqrt(2) - 1), across flats
constexpr double tubeConstant = 10.68;        // wall area pi (D - t) t: 12 x 0.2836 x pi = 10.69,
                                              // taken as the usual pipe figure 10.68

const MetalShapeLayout layouts[] = {
    {"Diameter", nullptr, "Length", "mwRound"},
    {"Width", nullptr, "Length", "mwSqr"},
    // Width first, thickness second: the page opens its rows on 1 cm and
    // 1 mm (a round bar 1 cm across, a tube with a 1 mm wall), which makes a
    // thin wide flat as the drawing shows, not one thicker than wide.
    {"Width", "Thickness", "Length", "mwRect"},
    {"Diameter", nullptr, "Length", "mwHexagon"},
    {"Diameter", nullptr, "Length", "mwOctagon"},
    {"Outer Diameter", "Wall", "Length", "mwTubular"},
};
static_assert(std::size(layouts) == metalShapeCount, "one layout for each shape of the list");

} // namespace

const MetalShapeLayout *metalShapeLayout(int shape)
{
    return (shape >= 0 && shape < metalShapeCount) ? &layouts[shape] : nullptr;
}

double metalInches(double value, int unitIndex)
{
    switch (units::unitPosition(metalLengthUnits, unitIndex)) {
    case 0: return value;                 // in
    case 1: return value * 12.0;          // ft
    case 2: return value * 36.0;          // yd
    case 3: return value / units::millimetresPerInch;         // mm
    case 4: return value * 10.0 / units::millimetresPerInch;  // cm
    default: return value / units::metresPerInch;             // m
    }
}

double metalFeet(double value, int unitIndex)
{
    return metalInches(value, unitIndex) / 12.0;
}

MetalWeightResult solveMetalWeight(const MetalWeightInput &in)
{
    MetalWeightResult r;
    if (in.material < 0 || in.material >= metalMaterialCount) {
        r.note = "Note: unknown material; no result.";
        return r;
    }
    const double k = metalDensityFactor[in.material];
    const double q = in.quantity;
    const double a = metalInches(in.first.value, in.first.unit);
    const double b = metalInches(in.second.value, in.second.unit);
    const double L = metalFeet(in.length.value, in.length.unit);
    switch (in.shape) {
    case MetalRound: r.pounds = a * roundConstant * a * k * L * q; break;
    case MetalSquare: r.pounds = a * squareConstant * a * k * L * q; break;
    case MetalRectangle: r.pounds = a * squareConstant * b * k * L * q; break;
    case MetalHexagonal: r.pounds = a * hexagonConstant * a * k * L * q; break;
    case MetalOctagonal: r.pounds = a * octagonConstant * a * k * L * q; break;
    case MetalTube:
        // (D - t) t is the wall's area over pi only while the wall fits inside
        // the radius; a thicker wall describes no tube (and gives a falling or
        // negative weight).
        if (2.0 * b > a) {
            r.note = "Note: the wall is thicker than half the outer diameter; no result.";
            return r;
        }
        r.pounds = (a - b) * tubeConstant * k * b * L * q;
        break;
    default:
        r.note = "Note: unknown shape; no result.";
        return r;
    }
    r.solved = true;
    return r;
}

std::vector<std::string> metalWeightReport(const MetalWeightInput &in, const MetalWeightResult &out)
{
    std::vector<std::string> lines{formatResult("Weight for shape %s", in.shapeName.c_str()), "Parameters:"};
    auto row = [&lines](int n, const MetalEntry &e) {
        lines.push_back(formatResult("%d) %10s = %8.3lf %s", n, e.caption.c_str(), e.value, e.unitText.c_str()));
    };
    lines.push_back(formatResult("1) %10s = %d", "Quantity", in.quantity));
    row(2, in.first);
    if (in.shape == MetalRectangle || in.shape == MetalTube) {
        row(3, in.second);
        row(4, in.length);
    } else {
        row(3, in.length);
    }
    if (!out.solved) {
        lines.push_back(out.note);
        return lines;
    }
    const double kilograms = out.pounds * units::kilogramsPerPound;
    lines.push_back(formatResult("\tWeight: %8.3lf lb", out.pounds));
    lines.push_back(formatResult("\tWeight: %8.3lf Kg", kilograms));
    lines.push_back(formatResult("\tWeight: %8.0lf g", kilograms * 1000.0));
    return lines;
}

} // namespace mechanics
