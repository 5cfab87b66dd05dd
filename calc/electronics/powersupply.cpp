#include "calc/electronics/powersupply.h"

#include "calc/textformat.h"

#include <algorithm>
#include <cmath>

namespace psu {

namespace {

// sqrt(2) to 100 digits. A figure of these pages is a + b sqrt(2) with a and b
// ratios of the typed decimals, of denominators below 1e18 at most: such a
// figure lies at least about 1 / (3 Q^2 |b|) from a rounding point of
// denominator Q, some 1e-45 at the least, and 100 digits put it within 1e-90
// of its value: its printed digits are the exact value's.
const Figure sqrt2 = ExactNumber::decimal(
    "1.4142135623730950488016887242096980785696718753769480731766797379907324784621070388503875343276415727");
const char *const notDefined = "N.D.";

Figure whole(long long n)
{
    return ExactNumber(n);
}

Figure typed(double v)
{
    return Figure::typed(v);
}

bool finite(const Figure &v)
{
    return v.isExact() || std::isfinite(v.wide());
}

// The text of a secondary that lies outside [low, high]: two decimals, more
// where those would read as a value within the range (5.9995 below 6 V shows
// 5.9995, not 6.00).
std::string outsideFigure(const Figure &v, int low, int high)
{
    std::string text = figureText(v, 2);
    for (int d = 3; d <= 30; ++d) {
        const ExactNumber read = ExactNumber::decimal(text);
        if (read < ExactNumber(low) || ExactNumber(high) < read)
            break;
        text = figureText(v, d);
    }
    return text;
}

} // namespace

// ----------------------------------------------------------- unregulated supply

std::string ratioText(double vin, double vout)
{
    return figureText(typed(vin) / typed(vout), 3);
}

LockedSecondary lockedSecondary(double vin, double ratio, int minimum, int maximum)
{
    LockedSecondary lock;
    if (!(ratio > 0) || !std::isfinite(ratio) || !std::isfinite(vin))
        return lock;
    const Figure mains = typed(vin), locked = typed(ratio);
    lock.exact = mains / locked;
    lock.known = true;
    // The secondary itself is held against the range, not its whole volts
    // (5.63 V would pass as 6). The ratio comes back from its three-decimal
    // text (230/12 reads 19.167), so the secondary is known to Vin x 0.0005 /
    // ratio^2 either way: within that a bound counts as met, and a ratio
    // locked at the lowest secondary gives it back at the same mains voltage
    // (100/6 reads 16.667, which gives 5.99988 V).
    const Figure slack = mains * ExactNumber::decimal("0.0005") / (locked * locked);
    const bool below = lock.exact < whole(minimum) - slack;
    lock.fits = !below && !(whole(maximum) + slack < lock.exact);
    if (lock.fits) {
        // the nearest whole volt, halves up, which keeps 230 V at 12 V where truncating gave 11
        const long long volts = std::stoll(lock.exact.exact().roundedDigits(0));
        lock.volts = static_cast<int>(std::clamp<long long>(volts, minimum, maximum));
        return lock;
    }
    lock.note = "The locked ratio " + figureText(locked, 3) + " gives " + outsideFigure(lock.exact, minimum, maximum)
                + " V rms at " + figureText(mains, 0) + " V,\n"
                + formatText("%s secondary of %d V: no figures.\nUnlock the ratio or %s Vin.",
                             below ? "below the lowest" : "above the highest", below ? minimum : maximum,
                             below ? "raise" : "lower");
    return lock;
}

Figure secondaryVolts(const LockedSecondary &lock, double boxVolts)
{
    return lock.known && lock.fits ? lock.exact : typed(boxVolts);
}

double loadMaximum(double va, double vout)
{
    return va / vout;
}

namespace {

// The supply with the secondary `vout` (whole volts of the box, or the one a
// locked ratio gives).
UnregulatedResult solveSupply(const UnregulatedInput &in, const Figure &vout, const Diode *diode)
{
    UnregulatedResult r;
    if (!diode) {
        r.status = "No data for this diode (rectifier.dat)";
        return r;
    }
    r.hasDiode = true;
    r.diode = *diode;
    const Figure forward = typed(diode->forwardDrop), load = typed(in.load);
    // the bridge puts two diodes in the path on each half cycle
    r.peak = vout * sqrt2 - whole(2) * forward;
    r.capVoltage = whole(3) / whole(2) * r.peak;
    // the capacitor alone feeds the load between the peaks, 1/(2f) apart
    const Figure sag = load / (whole(2) * typed(in.hz)) / (typed(in.capUf) / whole(1000000));
    r.ripple = sag < r.peak ? sag : r.peak;
    r.minimum = r.peak - r.ripple;
    // each diode conducts on every other half cycle: half the load current on average
    r.diodePower = forward * load / whole(2);
    r.junction = typed(in.ambient) + typed(diode->thermalResistance) * r.diodePower;

    // one warning a line, none of them empty
    const auto warn = [&r](const char *text) { r.status += (r.status.empty() ? "" : "\n") + std::string(text); };
    if (!(r.junction < whole(150)))
        warn("With this current the diodes burn out!");
    else if (whole(45) < r.junction)
        warn("The diodes are hot!");
    if (r.minimum < vout)
        warn("Ripple is very high! Increase C1 value.");
    if (typed(diode->maxCurrent) < load)
        warn("Current to high for this diode!");
    return r;
}

} // namespace

UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode)
{
    return solveSupply(in, typed(in.vout), diode);
}

UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode, const LockedSecondary &lock)
{
    if (lock.known ? lock.fits : in.voutKnown)
        return solveSupply(in, secondaryVolts(lock, in.vout), diode);
    UnregulatedResult r;
    r.refused = true;
    r.hasDiode = diode != nullptr;
    if (diode)
        r.diode = *diode;
    r.status = lock.known ? lock.note : "Vout AC holds no secondary: no figures.\nType one.";
    return r;
}

UnregulatedLabels unregulatedLabels(const UnregulatedResult &r)
{
    UnregulatedLabels l;
    l.status = r.status;
    // the table's own figures, as it gives them (a 0.5 A bridge is no 1 A one)
    l.diodeRatings = r.hasDiode ? echoNumber(r.diode.maxReverse, 0) + " V : " + echoNumber(r.diode.maxCurrent, 0) + " A"
                                : std::string(notDefined);
    if (!r.hasDiode || r.refused) {
        l.peak = l.minimum = l.ripple = l.diodePower = l.junction = notDefined;
        l.capVoltage = std::string("Cf - VL : ") + notDefined;
        return l;
    }
    l.capVoltage = "Cf - VL : " + figureText(r.capVoltage, 0) + " V";
    l.peak = figureText(r.peak, 2) + " V";
    l.minimum = figureText(r.minimum, 2) + " V";
    l.ripple = r.ripple < whole(1) ? figureText(r.ripple * whole(1000), 0) + " mV" : figureText(r.ripple, 3) + " V";
    l.diodePower = figureText(r.diodePower, 3) + " W";
    l.junction = figureText(r.junction, 0) + " °C";
    return l;
}

std::vector<std::string> unregulatedReport(const UnregulatedEcho &in, const UnregulatedResult &r)
{
    const UnregulatedLabels l = unregulatedLabels(r);
    std::vector<std::string> lines{
        "Unregulated power",
        "Params:",
        formatResult("1) AC Vin              : %9u Vrms", in.vin),
        // under the lock: the secondary the locked ratio gives, which the figures
        // use, not the box's whole volts (or its stale figure where it has no place)
        in.lock.known ? "2) AC Vout             : " + figureText(in.lock.exact, 2, 9) + " Vrms"
        : in.voutKnown ? formatResult("2) AC Vout             : %9u Vrms", in.vout)
                       : formatResult("2) AC Vout             : %9s", notDefined),
        formatResult("3) Transformer power   : %9u VA", in.va),
        formatResult("4) AC line frequency   : %9u Hz", in.hz),
        formatResult("5) Ambient temperature : %9.1lf °C", in.ambient),
        formatResult("6) Bridge rectifier    : %9s", in.diodeName.c_str()),
        formatResult("7) Supply current      : %9.3lf A", in.load),
    };
    if (r.refused) {
        std::string note = "\tNote: " + r.status;
        std::replace(note.begin(), note.end(), '\n', ' ');
        lines.push_back(note);
        return lines;
    }
    const std::string junction = r.hasDiode ? figureText(r.junction, 0, 9) + " °C" : formatResult("%9s", notDefined);
    const std::string cap = r.hasDiode ? figureText(r.capVoltage, 0) + " V" : std::string(notDefined);
    const std::vector<std::string> results{
        formatResult("\tMax output voltage   : %9s", l.peak.c_str()),
        formatResult("\tMin output voltage   : %9s", l.minimum.c_str()),
        formatResult("\tRipple on output     : %9s", l.ripple.c_str()),
        formatResult("\tDiode power          : %9s", l.diodePower.c_str()),
        "\tDiode Junction Temp. : " + junction,
        formatResult("\tFilter capacitor  Cf : %9u uF %s", in.capUf, cap.c_str()),
    };
    lines.insert(lines.end(), results.begin(), results.end());
    return lines;
}

// ------------------------------------------------------------ voltage multiplier

MultiplierResult solveMultiplier(const MultiplierInput &in)
{
    MultiplierResult r;
    const Figure n = whole(in.stages);
    r.peak = whole(in.vin) * sqrt2;
    // Below its forward voltage a diode does not conduct: where Vf reaches the
    // input's peak no capacitor of the ladder ever charges.
    r.conducts = typed(in.diodeVf) < r.peak;
    if (!r.conducts)
        return r;
    // n stages of two capacitors and two diodes: 2n times the input's peak at no load
    r.noLoad = whole(2) * n * r.peak;
    const Figure k = typed(in.load) / (whole(in.hz) * typed(in.capValue) * typed(in.capFactor));
    // k (2n^3/3 + n^2/2 - n/6)
    r.ladderDrop = k * (whole(4) * n * n * n + whole(3) * n * n - n) / whole(6);
    r.diodeDrop = whole(2) * n * typed(in.diodeVf);
    r.drop = r.ladderDrop + r.diodeDrop;
    r.ripple = k * n * (n + whole(1)) / whole(2);
    r.output = r.noLoad - r.drop - r.ripple;
    r.usable = finite(r.output) && Figure() < r.output;
    return r;
}

std::string multiplierText(const MultiplierResult &r)
{
    if (!r.conducts)
        return "No diode conducts : Vf reaches the input's peak of " + figureText(r.peak, 2) + " V";
    if (r.usable)
        return "Eout = " + figureText(r.output, 1) + " V : Edrop = " + figureText(r.drop, 1) + " V : Eripple = "
               + figureText(r.ripple, 3) + " V";
    // No output figure: the ideal no-load voltage beside the advice read as if
    // the ladder delivered it.
    return "Cannot deliver the load : Dec. Iload or Inc. C or f";
}

std::vector<std::string> multiplierReport(const MultiplierInput &in, const MultiplierResult &r)
{
    std::vector<std::string> lines{
        "Voltage Multiplier",
        "Parameters:",
        formatResult("1) Stages       : %d", in.stages),
        formatResult("2) Vin (RMS)    : %9.0lf V", static_cast<double>(in.vin)),
        formatResult("3) Capacitor    : %9.3lf %s", in.capValue, in.capUnit.c_str()),
        formatResult("4) Frequency    : %9.0lf Hz", static_cast<double>(in.hz)),
        formatResult("5) Diode forward: %9.3lf V", in.diodeVf),
        formatResult("6) Current load : %9.6lf A", in.load),
        "\t" + multiplierText(r),
    };
    if (!r.conducts)
        return lines;
    // Edrop in its two parts, so that the figures add up by hand.
    lines.push_back("\tEdrop = " + figureText(r.ladderDrop, 1) + " V of the capacitors under load + "
                    + figureText(r.diodeDrop, 1) + formatText(" V across the %d diodes", 2 * in.stages));
    if (!r.usable)
        lines.push_back("\tEdrop = " + figureText(r.drop, 1) + " V and Eripple = " + figureText(r.ripple, 3)
                        + " V take all of the " + figureText(r.noLoad, 1) + " V of ideal diodes at no load");
    return lines;
}

// --------------------------------------------------------------------- zener

ZenerResult solveZener(const ZenerInput &in)
{
    ZenerResult r;
    const Figure vinMax = typed(in.vinMax), vinMin = typed(in.vinMin), vz = typed(in.vz);
    // The series resistor wants some voltage across it at the lowest input:
    // below 0.8 V the design is poor but still computes; at none it has no
    // resistor at all.
    if (vinMin < vz + ExactNumber::decimal("0.8"))
        r.warning = "Zener Calculator: Minimum Input Voltage is too low!";
    if (!(vz < vinMin)) {
        r.refused = true;
        return r;
    }
    if (vinMax < vinMin) {
        r.warning = "Zener Calculator: Maximum Input Voltage is below the minimum!";
        r.refused = true;
        return r;
    }
    // the load current plus 10 mA that keep the zener conducting, at the lowest input
    r.rs = (vinMin - vz) / (typed(in.loadMa) + whole(10)) * whole(1000);
    const Figure across = vinMax - vz;
    r.resistorPower = across * across / r.rs;
    r.zenerPower = across / r.rs * vz;
    return r;
}

std::vector<std::string> zenerReport(const ZenerInput &in, const ZenerResult &r)
{
    std::vector<std::string> lines;
    if (!r.warning.empty())
        lines.push_back(r.warning);
    if (r.refused)
        return lines;
    const std::vector<std::string> report{
        "Zener Calculator",
        "Parameters:",
        formatResult("1) Max. input voltage  : %7.1lf V", in.vinMax),
        formatResult("2) Min. input voltage  : %7.1lf V", in.vinMin),
        formatResult("3) Output voltage Vout : %7.2lf V", in.vz),
        formatResult("4) Output current   Il : %7.1lf mA", in.loadMa),
        "\tZener resistance  Rs : " + figureText(r.rs, 3, 9) + " Ω - " + figureText(r.resistorPower, 3, 3) + " W",
        "\tZener power          : " + figureText(r.zenerPower, 3, 9) + " W",
    };
    lines.insert(lines.end(), report.begin(), report.end());
    return lines;
}

} // namespace psu
