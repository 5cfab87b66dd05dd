#include "calc/electronics/ohmslaw.h"

#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/units.h"

#include <cmath>
#include <iterator>

namespace {

// Current, resistance and voltage take the unit lists the other pages share;
// only the power box has a list of its own.
constexpr units::Unit powerUnits[] = {
    {"pW", 1e-12}, {"nW", 1e-9}, {"uW", 1e-6}, {"mW", 1e-3}, {"W", 1.0}, {"KW", 1e3}, {"MW", 1e6},
};

template <std::size_t N>
std::vector<double> factorsOf(const units::Unit (&table)[N])
{
    std::vector<double> factors;
    for (const units::Unit &u : table)
        factors.push_back(u.size);
    return factors;
}

template <std::size_t N>
std::vector<const char *> namesOf(const units::Unit (&table)[N])
{
    std::vector<const char *> names;
    for (const units::Unit &u : table)
        names.push_back(u.name);
    return names;
}

const std::vector<double> currentFactors = factorsOf(units::femtoAmp);
const std::vector<double> powerFactors = factorsOf(powerUnits);
const std::vector<double> resistanceFactors = factorsOf(units::milliOhm);
const std::vector<double> voltageFactors = factorsOf(units::picoVolt);

const std::vector<const char *> currentNames = namesOf(units::femtoAmp);
const std::vector<const char *> powerNames = namesOf(powerUnits);
const std::vector<const char *> resistanceNames = namesOf(units::milliOhm);
const std::vector<const char *> voltageNames = namesOf(units::picoVolt);

// Per measure: its three known pairs and the quantity each pair leaves to be
// computed besides the measure itself.
struct MeasureRow
{
    const char *pairs[3];
    OhmQuantity alsoComputed[3];
};
const MeasureRow measures[] = {
    {{"V and R", "P and V", "P and R"}, {OhmPower, OhmResistance, OhmVoltage}},
    {{"V and I", "R and I", "V and R"}, {OhmResistance, OhmVoltage, OhmCurrent}},
    {{"V and I", "V and P", "P and I"}, {OhmPower, OhmCurrent, OhmVoltage}},
    {{"R and I", "P and I", "P and R"}, {OhmPower, OhmResistance, OhmCurrent}},
};
static_assert(std::size(measures) == ohmQuantityCount, "one row for each quantity of the measure list");

const OhmQuantity partnerOrder[][3] = {
    {OhmVoltage, OhmResistance, OhmPower}, // current edited
    {OhmVoltage, OhmCurrent, OhmResistance}, // power edited
    {OhmVoltage, OhmCurrent, OhmPower},    // resistance edited
    {OhmResistance, OhmCurrent, OhmPower}, // voltage edited
};
static_assert(std::size(partnerOrder) == ohmQuantityCount, "one order for each quantity edited");

const ResistorPackage packages[] = {
    {"0.0625W", 200.0}, {"0.1W", 136.0}, {"0.125W", 110.0}, {"0.25W", 95.0}, {"0.5W", 95.0},
};
static_assert(std::size(packages) == ohmPackageCount, "one package for each item of the package list");

const char symbol[4] = {'I', 'P', 'R', 'V'};

// The known quantity that the result divides by (for the note on a zero divisor).
OhmQuantity divisorOf(OhmQuantity result, OhmQuantity a, OhmQuantity b)
{
    const auto has = [&](OhmQuantity q) { return a == q || b == q; };
    switch (result) {
    case OhmCurrent: return has(OhmResistance) ? OhmResistance : OhmVoltage;
    case OhmPower: return OhmResistance;
    case OhmResistance: return has(OhmCurrent) ? OhmCurrent : OhmPower;
    case OhmVoltage: break;
    }
    return OhmCurrent;
}

// The two known quantities of a measure's pair k: the two not computed.
void knownPair(int measure, int known, OhmQuantity &a, OhmQuantity &b)
{
    const OhmQuantity computed[2] = {static_cast<OhmQuantity>(measure), measures[measure].alsoComputed[known]};
    int found = 0;
    for (int q = 0; q < 4; ++q) {
        if (q == computed[0] || q == computed[1])
            continue;
        (found++ == 0 ? a : b) = static_cast<OhmQuantity>(q);
    }
}

} // namespace

const std::vector<double> &ohmUnitFactors(OhmQuantity q)
{
    switch (q) {
    case OhmCurrent: return currentFactors;
    case OhmPower: return powerFactors;
    case OhmResistance: return resistanceFactors;
    case OhmVoltage: break;
    }
    return voltageFactors;
}

const std::vector<const char *> &ohmUnitNames(OhmQuantity q)
{
    switch (q) {
    case OhmCurrent: return currentNames;
    case OhmPower: return powerNames;
    case OhmResistance: return resistanceNames;
    case OhmVoltage: break;
    }
    return voltageNames;
}

std::vector<std::string> ohmKnownPairs(int measure)
{
    if (measure < 0 || measure > 3)
        return {};
    const MeasureRow &row = measures[measure];
    return {row.pairs[0], row.pairs[1], row.pairs[2]};
}

OhmFlags ohmEnabledBoxes(int measure, int known)
{
    OhmFlags on = {true, true, true, true};
    if (measure < 0 || measure > 3)
        return on;
    on[measure] = false;
    if (known >= 0 && known <= 2)
        on[measures[measure].alsoComputed[known]] = false;
    return on;
}

int ohmPartner(OhmQuantity edited, const OhmFlags &enabled)
{
    for (OhmQuantity q : partnerOrder[edited])
        if (enabled[q])
            return q;
    return -1;
}

OhmValues ohmFromPair(OhmQuantity a, double va, OhmQuantity b, double vb)
{
    OhmValues v{};
    v[a] = va;
    v[b] = vb;
    const auto known = [&](OhmQuantity x, OhmQuantity y) { return (a == x && b == y) || (a == y && b == x); };
    double &i = v[OhmCurrent];
    double &p = v[OhmPower];
    double &r = v[OhmResistance];
    double &e = v[OhmVoltage];
    if (known(OhmVoltage, OhmResistance)) {
        i = e / r;
        p = e * i;
    } else if (known(OhmVoltage, OhmCurrent)) {
        r = e / i;
        p = e * i;
    } else if (known(OhmVoltage, OhmPower)) {
        i = p / e;
        r = e * e / p;
    } else if (known(OhmCurrent, OhmResistance)) {
        e = i * r;
        p = i * i * r;
    } else if (known(OhmCurrent, OhmPower)) {
        r = p / (i * i);
        e = p / i;
    } else if (known(OhmResistance, OhmPower)) {
        i = std::sqrt(p / r);
        e = std::sqrt(p * r);
    }
    return v;
}

int ohmSensibleUnit(double si, const std::vector<double> &factors, int current)
{
    const int count = static_cast<int>(factors.size());
    if (current < 0 || current >= count || si == 0.0 || !std::isfinite(si))
        return current;
    const double a = std::fabs(si);
    const double shown = a / factors[current];
    if (shown >= 0.1 && shown <= 1e6)
        return current;
    int best = 0;
    for (int k = 0; k < count; ++k)
        if (a / factors[k] >= 1.0)
            best = k;
    return best;
}

const ResistorPackage *resistorPackage(int index)
{
    return index >= 0 && index < ohmPackageCount ? &packages[index] : nullptr;
}

std::string ohmReport(const OhmReportInput &in)
{
    if (in.measure < 0 || in.measure > 3 || in.known < 0 || in.known > 2)
        return "Note: choose what to calculate and what is known";
    const auto m = static_cast<OhmQuantity>(in.measure);
    OhmQuantity a = OhmCurrent, b = OhmCurrent;
    knownPair(in.measure, in.known, a, b);
    // A known box without a value (NaN: it showed a result that could not be
    // computed) is never computed from.
    for (OhmQuantity k : {a, b})
        if (std::isnan(in.values[k]))
            return formatText("Note: %c cannot be computed: %c has no value", symbol[m], symbol[k]);
    const double x = ohmFromPair(a, in.values[a], b, in.values[b])[m];

    if (!std::isfinite(x))
        return formatText("Note: %c cannot be computed: %c is 0", symbol[m], symbol[divisorOf(m, a, b)]);
    const std::vector<double> &factors = ohmUnitFactors(m);
    const int unit = ohmSensibleUnit(x, factors, in.unit[m]);
    // A result that even the smallest unit shows below 0.001 keeps three
    // significant digits instead of reading 0.000.
    const std::string shown =
        formatSignificant(x / units::unitAt(factors, unit), 10, 3) + " " + units::unitAt(ohmUnitNames(m), unit);
    switch (m) {
    case OhmCurrent:
        return formatText("I = %s : %g e-/s", shown.c_str(), x / physics::elementaryCharge.value);
    case OhmPower: {
        double rth = in.thermalResistance;
        if (const ResistorPackage *package = resistorPackage(in.package); std::isnan(rth) && package)
            rth = package->thermalResistance;
        if (!std::isnan(rth))
            return "W = " + shown + " : dT " + formatSignificant(x * rth, 7, 1) + " \u00b0C";
        return "W = " + shown;
    }
    case OhmResistance: return "R = " + shown;
    case OhmVoltage: break;
    }
    return "V = " + shown;
}
