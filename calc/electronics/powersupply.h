#pragma once
// Power supplies: the unregulated supply (transformer, four-diode bridge and
// filter capacitor), the Cockcroft-Walton voltage multiplier and the zener shunt
// regulator.
//
// Every figure is worked from the decimals typed (and the diode table's) exactly,
// with sqrt(2) to 100 digits, and rounded once to the decimals it is shown
// with, halves away from zero: 1.0 V x 1.847 A / 2 is 0.9235 W, shown 0.924,
// where the product in binary fell below the half. The diode's ratings show as
// the table gives them.

#include <string>
#include <vector>

#include "calc/exactnumber.h"

namespace psu {

// ----------------------------------------------------------- unregulated supply

// The figures of one rectifier diode that the supply uses (a rectifier.dat record).
struct Diode
{
    double maxReverse = 0;         // V
    double maxCurrent = 0;         // A
    double forwardDrop = 0;        // V, one diode
    double thermalResistance = 0;  // °C/W, junction to ambient
};

// Transformer ratio Vin/Vout as the page shows it, to three decimals.
std::string ratioText(double vin, double vout);

// The secondary voltage a locked ratio gives for a mains voltage. The page's
// secondary box holds whole volts from `minimum` to `maximum`: Vin / ratio to
// the nearest volt is what it shows, while the supply is computed with Vin /
// ratio itself (the transformer gives 12.52 V at 240 V, not the box's 13). A
// secondary outside that range (Vin / ratio itself, to the rounding of the
// ratio's three decimals: 5.63 V lies below 6 V) has no place on the page, and
// the page gives no figures for it (a clamped box would compute a supply that
// the locked transformer does not give).
struct LockedSecondary
{
    bool known = false;     // false: the ratio is not a usable number, the box stays as it is
    Figure exact;           // V rms, Vin / ratio: the secondary the supply is computed with
    int volts = 0;          // exact to the nearest volt, what the box shows (when it fits)
    bool fits = false;      // exact lies within the box's range
    std::string note;       // set when it does not fit: why there are no figures
};
LockedSecondary lockedSecondary(double vin, double ratio, int minimum, int maximum);
// The secondary the supply is computed with: the locked one where the lock
// gives one that fits, else the box's whole volts.
Figure secondaryVolts(const LockedSecondary &lock, double boxVolts);
// Highest load current the transformer gives at its secondary voltage, A.
double loadMaximum(double va, double vout);

struct UnregulatedInput
{
    double vin = 0;        // V rms, primary
    double hz = 0;         // line frequency
    double va = 0;         // transformer rating
    double vout = 0;       // V rms, secondary
    bool voutKnown = true; // false: the secondary box shows a word in place of a figure
    double capUf = 0;      // filter capacitor, µF
    double load = 0;       // A
    double ambient = 0;    // °C
};

struct UnregulatedResult
{
    bool hasDiode = false;  // false: no record for the chosen diode, nothing below is set
    bool refused = false;   // true: the locked ratio gives a secondary the page does not
                            // take (see LockedSecondary); `status` says so, no figures
    Diode diode;
    Figure peak;            // V, highest DC output
    Figure capVoltage;      // V, recommended working voltage of the capacitor
    Figure ripple;          // V peak to peak
    Figure minimum;         // V, lowest DC output
    Figure diodePower;      // W, each diode
    Figure junction;        // °C
    std::string status;     // warnings, "" when there are none
};

UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode);
// The page with its ratio locked: solved as above with the secondary the lock
// gives (lock.exact, in place of in.vout) when it fits its box, refused
// otherwise. An unknown lock solves in.vout as it stands, or refuses where
// the box holds no secondary (!in.voutKnown: the word a locked ratio left).
UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode, const LockedSecondary &lock);

// The texts of the page's result labels.
struct UnregulatedLabels
{
    std::string diodeRatings, capVoltage, peak, minimum, ripple, diodePower, junction, status;
};
UnregulatedLabels unregulatedLabels(const UnregulatedResult &r);

// The page's inputs as the report echoes them.
struct UnregulatedEcho
{
    unsigned vin = 0, vout = 0, va = 0, hz = 0, capUf = 0;
    double ambient = 0, load = 0;
    std::string diodeName;
    LockedSecondary lock;   // the ratio's lock, when it is ticked
    bool voutKnown = true;  // false: the secondary box shows a word, not vout
};
std::vector<std::string> unregulatedReport(const UnregulatedEcho &in, const UnregulatedResult &r);

// ------------------------------------------------------------ voltage multiplier

struct MultiplierInput
{
    int stages = 2;
    int vin = 0;            // V rms
    int hz = 0;
    double load = 0;        // A
    double capValue = 0;    // each stage capacitor, as the box shows it
    double capFactor = 0;   // F per unit of the box (units::picoFarad at its unit's index)
    std::string capUnit;
    double diodeVf = 0;     // V, forward voltage of each diode
};

// Each diode is taken as a constant forward drop Vf: every one of the 2n
// diodes between the source and the output costs Vf, so the ladder gives
// 2n (Vpk - Vf) at no load, and nothing at all once Vf reaches Vpk.
struct MultiplierResult
{
    Figure peak;            // V, Vpk of the input
    Figure noLoad;          // V, 2n * Vpk of ideal diodes
    Figure ladderDrop;      // V, regulation drop of the capacitors under load
    Figure diodeDrop;       // V, 2n * Vf
    Figure drop;            // V, ladderDrop + diodeDrop
    Figure ripple;          // V peak to peak
    Figure output;          // V, lowest output under load: noLoad - drop - ripple
    bool conducts = false;  // false: Vf reaches Vpk, no diode conducts and nothing above counts
    bool usable = false;    // false: no diode conducts, or the drops eat the whole output
};

MultiplierResult solveMultiplier(const MultiplierInput &in);
// The page's one-line result.
std::string multiplierText(const MultiplierResult &r);
std::vector<std::string> multiplierReport(const MultiplierInput &in, const MultiplierResult &r);

// --------------------------------------------------------------------- zener

struct ZenerInput
{
    double vinMax = 0;      // V
    double vinMin = 0;      // V
    double vz = 0;          // V
    double loadMa = 0;      // mA
};

struct ZenerResult
{
    std::string warning;    // logged before the report
    bool refused = false;   // no design is possible: the warning alone, nothing below is set
    Figure rs;              // Ω
    Figure resistorPower;   // W at the highest input
    Figure zenerPower;      // W at the highest input without load
};

ZenerResult solveZener(const ZenerInput &in);
std::vector<std::string> zenerReport(const ZenerInput &in, const ZenerResult &r);

} // namespace psu
