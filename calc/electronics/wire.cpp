#include "calc/electronics/wire.h"

#include "calc/fulllist.h"
#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/units.h"

#include <algorithm>
#include <cmath>

namespace wire {

namespace {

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
    //
    // Melting points (and for the two liquids their boiling points), °C: the
    // elements from the CRC Handbook of Chemistry and Physics (melting, boiling
    // and critical temperatures of the elements); the alloys from their makers'
    // data, the lower end where a range is given (the alloy starts to melt
    // there): carbon steel 1425 to 1540, stainless steel (18/8) 1400 to 1450,
    // constantan (Cu 55 / Ni 45) 1221 to 1300, manganin about 960, nichrome
    // (Ni 80 / Cr 20) about 1400, grain-oriented electrical steel (iron with
    // about 3 % silicon) about 1450; Galinstan freezes at -19 and boils above
    // 1300 (Geratherm's data sheet). Gallium melts at 29.76, so above that a
    // gallium wire is gone; mercury is liquid from -38.83 to 356.73.
    const double solid = HUGE_VAL;
    static const std::vector<Material> table = {
        {"Silver", 1.59, 0.0038, 10490, 961.78, solid},
        {"Copper", 1.68, 0.00404, 8960, 1084.62, solid},
        {"Annealed copper", 1.72, 0.00393, 8890, 1084.62, solid},
        {"Gold", 2.44, 0.0034, 19300, 1064.18, solid},
        {"Aluminium", 2.65, 0.0039, 2700, 660.32, solid},
        {"Calcium", 3.36, 0.0041, 1550, 842, solid},
        {"Tungsten", 5.6, 0.0045, 19250, 3422, solid},
        {"Zinc", 5.9, 0.0037, 7140, 419.53, solid},
        {"Cobalt", 6.24, 0.007, 8900, 1495, solid},
        {"Nickel", 6.99, 0.006, 8908, 1455, solid},
        {"Ruthenium", 7.1, 0, 12450, 2334, solid},
        {"Lithium", 9.28, 0.006, 534, 180.50, solid},
        {"Iron", 9.7, 0.005, 7874, 1538, solid},
        {"Platinum", 10.6, 0.00392, 21450, 1768.3, solid},
        {"Tin", 10.9, 0.0045, 7265, 231.93, solid},
        {"Gallium", 14, 0, 5910, 29.76, solid},
        {"Niobium", 14, 0.004, 8570, 2477, solid},
        {"Carbon steel", 14.3, 0, 7850, 1425, solid},
        {"Lead", 22, 0.0039, 11340, 327.46, solid},
        {"Galinstan", 28.9, 0, 6440, -19, 1300},
        {"Titanium", 42, 0.0038, 4506, 1668, solid},
        {"Grain oriented electrical steel", 46, 0, 7650, 1450, solid},
        {"Manganin", 48.2, 0.000002, 8400, 960, solid},
        {"Constantan", 49, 0.000008, 8890, 1221, solid},
        {"Stainless steel", 69, 0.00094, 8000, 1400, solid},
        {"Mercury", 98, 0.0009, 13534, -38.83, 356.73},
        {"Manganese", 144, 0, 7210, 1246, solid},
        {"Nichrome", 110, 0.0004, 8400, 1400, solid},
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
    return units::awgDiameter(gauge) / units::metresPerMil;
}

double awgOfDiameterMil(double d)
{
    return (36.0 * std::log(d / 460.0) - 3.0 * std::log(5.0 / d)) / std::log(0.010869565217391304);
}

void setSize(Input &in, double size, int unitIndex)
{
    in.diameterMil = diameterMil(size, unitIndex);
    in.typedGauge = unitIndex == 1 ? NAN : size;
}

void useMaterial(Input &in, const Material &m)
{
    in.materialName = m.name;
    in.density = m.density;
    in.meltingC = m.meltingC;
    in.boilingC = m.boilingC;
}

Figure diameterMil(double size, int unitIndex)
{
    if (units::unitPosition(sizeUnits, unitIndex) == 1)   // "mm"
        return ExactNumber::typed(size) / units::exactMillimetresPerMil();
    return Figure(static_cast<long double>(awgDiameterMil(size)));   // "AWG"
}

const std::array<units::ExactUnit, 4> &lengthUnits()
{
    static const ExactNumber foot = physics::foot.exact();   // m
    static const std::array<units::ExactUnit, 4> table = fullList<4, units::ExactUnit>({
        {"m", ExactNumber(1) / foot},
        {"cm", ExactNumber::powerOfTen(-2) / foot},
        {"ft", ExactNumber(1)},
        {"inches", physics::inch.exact() / foot},
    });
    return table;
}

ExactNumber lengthFeet(double value, int unitIndex)
{
    return ExactNumber::typed(value) * units::factor(lengthUnits(), unitIndex);
}

namespace {

// The length as typed, in metres, exactly.
ExactNumber metresOf(const Input &in)
{
    return in.lengthFt * physics::foot.exact();
}

// Why the law R20·(1 + α(T − 20)) gives no resistance at the input's
// temperature, or nothing where it holds.
std::string temperatureNote(const Input &in, const ExactNumber &law)
{
    const char *linear = "the linear law R20·(1 + α(T − 20))";
    const std::string at = formatText("Note: no resistance at %d °C: ", in.temperature);
    const double t = in.temperature;
    const bool liquid = in.boilingC != HUGE_VAL;
    if (liquid && t <= in.meltingC)
        return at + formatText("%s freezes at %g °C; %s describes the liquid metal from %g to %g °C",
                               in.materialName.c_str(), in.meltingC, linear, in.meltingC, in.boilingC);
    if (liquid && t >= in.boilingC)
        return at + formatText("%s boils at %g °C; %s describes the liquid metal from %g to %g °C",
                               in.materialName.c_str(), in.boilingC, linear, in.meltingC, in.boilingC);
    if (!liquid && t >= in.meltingC)
        return at + formatText("%s melts at %g °C; %s describes the solid metal below that",
                               in.materialName.c_str(), in.meltingC, linear);
    if (law < ExactNumber::typed(linearLawFloor))
        return at + formatText("%s gives %s × R20, and below %.1f × R20 it is far off for metals", linear,
                               outsideText(law.nearest(), linearLawFloor, HUGE_VAL, 3).c_str(), linearLawFloor);
    return std::string();
}

} // namespace

Result solve(const Input &in)
{
    Result r;
    const double diameterMil = in.diameterMil.nearest();
    r.gauge = std::isnan(in.typedGauge) ? awgOfDiameterMil(diameterMil) : in.typedGauge;
    // the box's thinnest diameter, 0.001 mm, is the bound itself
    if (!(diameterMil >= thinnestWireMil * (1 - 1e-12))) {
        r.sizeNote = formatText("Note: no figures for AWG %s: below 1 µm (AWG %.2f) the surfaces scatter the "
                                "electrons (free path 40 nm in copper) and the bulk resistivity fails",
                                echoNumber(r.gauge, 0).c_str(), awgOfDiameterMil(thinnestWireMil));
        return r;
    }
    // Worked from the decimals typed, the foot and the mil exactly: the
    // resistance of 15 digits worked in doubles ended a unit off in 1 case
    // of 12, a weight of 16 in about 1 of 400. A gauge's diameter is 0.127 mm
    // x 92^((36 - n)/39), past its power of 92.
    const double gauge = in.typedGauge;
    const ExactNumber typedMm = in.diameterMil.exact() * units::exactMillimetresPerMil();
    const auto diameterMm = [gauge, typedMm](int bits) {
        if (std::isnan(gauge))
            return exactly(typedMm);
        const ExactNumber power = (ExactNumber(36) - ExactNumber::typed(gauge)) / ExactNumber(39);
        return exactly(units::exactAwg36DiameterMm()) * expOf(exactly(power) * lnEnclosure(ExactNumber(92), bits), bits);
    };
    // (the resistance, the area and the weight take the same area)
    const auto areaMm2 = sharedWork<Enclosure>([diameterMm](int bits) {
        const Enclosure d = diameterMm(bits);
        return piEnclosure(bits) / exactly(ExactNumber(4)) * d * d;
    });
    const ExactNumber metres = metresOf(in);
    // R = ρ L / A (1 + α(T − 20)), ρ in 1e-8 Ω·m and A in mm²: ρ L / A / 100
    // ohms. The law is held against its floor exactly (0.004/K at -180 °C
    // is 0.2 × R20).
    const ExactNumber law =
        ExactNumber(1) + ExactNumber(in.temperature - 20) * ExactNumber::typed(in.tempCoefficient);
    r.resistanceNote = temperatureNote(in, law);
    if (r.resistanceNote.empty()) {
        const ExactNumber scaled = ExactNumber::typed(in.resistivity) * metres * law / ExactNumber(100);
        r.resistance = EnclosedFigure([scaled, areaMm2](int bits) { return exactly(scaled) / areaMm2(bits); });
    }
    // The fit is copper's. Another conductor of the same size may carry the
    // current that heats it per metre as much as copper's does: I^2 rho equal,
    // so copper's figure times sqrt(rho_Cu / rho).
    r.ampacity = std::pow(0.847754, r.gauge) * 167.3296 * std::sqrt(copperResistivity / in.resistivity);
    // a bundle derates each wire linearly down to half at 15 wires and more
    const double crowd = std::max(1.0, std::min(static_cast<double>(in.bundle), 15.0));
    r.bundleAmpacity = (29.0 - crowd) * r.ampacity / 28.0;
    r.diameterMm = EnclosedFigure(diameterMm);
    r.areaMm2 = EnclosedFigure(areaMm2);
    const ExactNumber kilogramsPerMm2 = metres * ExactNumber::typed(in.density) * ExactNumber::powerOfTen(-6);
    r.weightKg = EnclosedFigure([kilogramsPerMm2, areaMm2](int bits) { return exactly(kilogramsPerMm2) * areaMm2(bits); });
    return r;
}

std::vector<std::string> report(const Input &in, const Result &r)
{
    std::vector<std::string> lines = {
        "Wire characterization parameters:",
        formatText("1) Wire size   = %s AWG", resultNumber(r.gauge, 3, 9).c_str()),
        formatText("2) Temperature = %9.0lf °C", static_cast<double>(in.temperature)),
        // typed in m, cm, ft or inches: the metres keep every digit of it
        formatText("3) Length      = %s m", echoNumber(metresOf(in).nearest(), 1, 9).c_str()),
        formatText("4) Wire bundle = %9u", in.bundle),
    };
    if (!r.sizeNote.empty()) {
        lines.push_back(r.sizeNote);
        lines.push_back(" ");
        return lines;
    }
    const std::vector<std::string> figures = {
        r.resistanceNote.empty() ? formatText("\tResistance           = %s Ω", resultText(r.resistance, 5, 7).c_str())
                                 : r.resistanceNote,
        formatText("\tSingle Wire Ampacity = %s A", resultNumber(r.ampacity, 2, 7).c_str()),
        formatText("\tWire Bundle Ampacity = %s A", resultNumber(r.bundleAmpacity, 2, 7).c_str()),
        formatText("\tConductor Diameter   = %s mm", resultText(r.diameterMm, 3, 7).c_str()),
        formatText("\tConductor Area       = %s mm^2", resultText(r.areaMm2, 3, 7).c_str()),
        formatText("\tConductor Weight     = %s kg (%s, %.2lf g/cm^3)", resultText(r.weightKg, 3, 7).c_str(),
                   in.materialName.c_str(), in.density / 1000.0),
        " ",
    };
    lines.insert(lines.end(), figures.begin(), figures.end());
    return lines;
}

} // namespace wire
