#include "calc/electronics/wire.h"

#include "calc/textformat.h"
#include "calc/units.h"

#include <algorithm>
#include <cmath>

namespace wire {

namespace {

const double pi = 3.141592653589793;
// Annealed copper of the international standard (100 % IACS), 1/58 ohm mm^2/m,
// in 1e-8 ohm m: the conductor the current-capacity fit was made for.
const double copperResistivity = 100.0 / 58.0;

} // namespace

const std::vector<Material> &materials()
{
    // Resistivity and its temperature coefficient near 20 °C; densities at room
    // temperature from the elements' and alloys' data sheets (annealed copper as
    // defined by the IACS standard, 8.89 g/cm³). A coefficient of 0 is one the
    // tables do not give.
    //
    // Nichrome (Ni 80 / Cr 20) is 100 to 110 µΩ·cm with about 0.0004/K in the
    // textbook tables of resistivity at 20 °C (Giancoli's and Serway's physics
    // texts; the alloy makers give 108 to 112 µΩ·cm); manganese, the element,
    // is 144 to 185 µΩ·cm (CRC Handbook of Chemistry and Physics, electrical
    // resistivity of the elements: 144 µΩ·cm at room temperature), with no
    // coefficient given.
    static const std::vector<Material> table = {
        {"Silver", 1.59, 0.0038, 10490},
        {"Copper", 1.68, 0.00404, 8960},
        {"Annealed copper", 1.72, 0.00393, 8890},
        {"Gold", 2.44, 0.0034, 19300},
        {"Aluminium", 2.65, 0.0039, 2700},
        {"Calcium", 3.36, 0.0041, 1550},
        {"Tungsten", 5.6, 0.0045, 19250},
        {"Zinc", 5.9, 0.0037, 7140},
        {"Cobalt", 6.24, 0.007, 8900},
        {"Nickel", 6.99, 0.006, 8908},
        {"Ruthenium", 7.1, 0, 12450},
        {"Lithium", 9.28, 0.006, 534},
        {"Iron", 9.7, 0.005, 7874},
        {"Platinum", 10.6, 0.00392, 21450},
        {"Tin", 10.9, 0.0045, 7265},
        {"Gallium", 14, 0, 5910},
        {"Niobium", 14, 0.004, 8570},
        {"Carbon steel", 14.3, 0, 7850},
        {"Lead", 22, 0.0039, 11340},
        {"Galinstan", 28.9, 0, 6440},
        {"Titanium", 42, 0.0038, 4506},
        {"Grain oriented electrical steel", 46, 0, 7650},
        {"Manganin", 48.2, 0.000002, 8400},
        {"Constantan", 49, 0.000008, 8890},
        {"Stainless steel", 69, 0.00094, 8000},
        {"Mercury", 98, 0.0009, 13534},
        {"Manganese", 144, 0, 7210},
        {"Nichrome", 110, 0.0004, 8400},
    };
    return table;
}

const Material *material(int index)
{
    const std::vector<Material> &table = materials();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

double awgDiameterMil(double gauge)
{
    return units::awgDiameter(gauge) / 25.4e-6;
}

double awgOfDiameterMil(double d)
{
    return (36.0 * std::log(d / 460.0) - 3.0 * std::log(5.0 / d)) / std::log(0.010869565217391304);
}

double diameterMil(double size, int unitIndex)
{
    if (unitIndex == 1)                 // "mm"
        return size * 100.0 / 2.54;
    return awgDiameterMil(size);        // "AWG"
}

double lengthFeet(double value, int unitIndex)
{
    switch (unitIndex) {
    case 1: return value / 30.48;       // "cm"
    case 2: return value;               // "ft"
    case 3: return value / 12.0;        // "inches"
    default: return value / 0.3048;     // "m"
    }
}

Result solve(const Input &in)
{
    Result r;
    r.gauge = awgOfDiameterMil(in.diameterMil);
    // ρ·L/A with ρ in 1e-8 Ω·m, L in ft and d in mil: 0.3048e-8 / (π/4 · 25.4e-6²) = 6.0153
    const double law = 1.0 + (in.temperature - 20) * in.tempCoefficient;
    if (law >= linearLawFloor) {
        r.resistance = in.resistivity * 6.015304934 / (in.diameterMil * in.diameterMil) * in.lengthFt * law;
    } else {
        r.resistanceNote = formatText("Note: no resistance at %d °C: the linear law R20·(1 + α(T − 20)) gives %.3f × R20, "
                                      "and below %.1f × R20 it is far off for metals",
                                      in.temperature, law, linearLawFloor);
    }
    // The fit is copper's. Another conductor of the same size may carry the
    // current that heats it per metre as much as copper's does: I^2 rho equal,
    // so copper's figure times sqrt(rho_Cu / rho).
    r.ampacity = std::pow(0.847754, r.gauge) * 167.3296 * std::sqrt(copperResistivity / in.resistivity);
    // a bundle derates each wire linearly down to half at 15 wires and more
    const double crowd = std::max(1.0, std::min(static_cast<double>(in.bundle), 15.0));
    r.bundleAmpacity = (29.0 - crowd) * r.ampacity / 28.0;
    r.diameterMm = in.diameterMil * 2.54 / 100.0;
    r.areaMm2 = r.diameterMm * pi * r.diameterMm * 0.25;
    r.weightKg = in.lengthFt * 0.3048 * r.areaMm2 * 1e-6 * in.density;
    return r;
}

std::vector<std::string> report(const Input &in, const Result &r)
{
    return {
        "Wire characterization parameters:",
        formatText("1) Wire size   = %s AWG", resultNumber(r.gauge, 3, 9).c_str()),
        formatText("2) Temperature = %9.0lf C", static_cast<double>(in.temperature)),
        // typed in m, cm, ft or inches: the metres keep every digit of it
        formatText("3) Length      = %s m", echoNumber(in.lengthFt * 0.3048, 1, 9).c_str()),
        formatText("4) Wire bundle = %9u", in.bundle),
        r.resistanceNote.empty() ? formatText("\tResistance           = %s Ω", resultNumber(r.resistance, 5, 7).c_str())
                                 : r.resistanceNote,
        formatText("\tSingle Wire Ampacity = %s A", resultNumber(r.ampacity, 2, 7).c_str()),
        formatText("\tWire Bundle Ampacity = %s A", resultNumber(r.bundleAmpacity, 2, 7).c_str()),
        formatText("\tConductor Diameter   = %s mm", resultNumber(r.diameterMm, 3, 7).c_str()),
        formatText("\tConductor Area       = %s mm^2", resultNumber(r.areaMm2, 3, 7).c_str()),
        formatText("\tConductor Weight     = %s kg (%s, %.2lf g/cm^3)", resultNumber(r.weightKg, 3, 7).c_str(),
                   in.materialName.c_str(), in.density / 1000.0),
        " ",
    };
}

} // namespace wire
