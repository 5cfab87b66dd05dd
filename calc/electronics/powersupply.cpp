#include "calc/electronics/powersupply.h"

#include "calc/textformat.h"

#include <algorithm>
#include <cmath>

namespace psu {

namespace {

const double sqrt2 = 1.4142135623730951;
const char *const notDefined = "N.D.";

} // namespace

// ----------------------------------------------------------- unregulated supply

std::string ratioText(double vin, double vout)
{
    return formatResult("%.3lf", vin / vout);
}

LockedSecondary lockedSecondary(double vin, double ratio, int minimum, int maximum)
{
    LockedSecondary lock;
    if (!(ratio > 0) || !std::isfinite(ratio))
        return lock;
    lock.exact = vin / ratio;
    if (!std::isfinite(lock.exact))
        return lock;
    lock.known = true;
    // The secondary itself is held against the range, not its whole volts
    // (5.63 V would pass as 6). The ratio comes back from its three-decimal
    // text (230/12 reads 19.167), so the secondary is known to Vin x 0.0005 /
    // ratio^2 either way: within that a bound counts as met, and a ratio
    // locked at the lowest secondary gives it back at the same mains voltage
    // (100/6 reads 16.667, which gives 5.99988 V).
    const double slack = vin * 0.0005 / (ratio * ratio);
    const double low = minimum - slack, high = maximum + slack;
    lock.fits = lock.exact >= low && lock.exact <= high;
    if (lock.fits) {
        // the nearest whole volt, which keeps 230 V at 12 V where truncating gave 11
        lock.volts = std::clamp(static_cast<int>(std::lround(lock.exact)), minimum, maximum);
        return lock;
    }
    const bool below = lock.exact < low;
    lock.note = formatResult("The locked ratio %.3lf gives %s V rms at %.0lf V,\n", ratio,
                             outsideText(lock.exact, minimum, maximum, 2).c_str(), vin)
                + formatText("%s secondary of %d V: no figures.\nUnlock the ratio or %s Vin.",
                             below ? "below the lowest" : "above the highest", below ? minimum : maximum,
                             below ? "raise" : "lower");
    return lock;
}

double secondaryVolts(const LockedSecondary &lock, double boxVolts)
{
    return lock.known && lock.fits ? lock.exact : boxVolts;
}

double loadMaximum(double va, double vout)
{
    return va / vout;
}

UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode)
{
    UnregulatedResult r;
    if (!diode) {
        r.status = "No data for this diode (rectifier.dat)";
        return r;
    }
    r.hasDiode = true;
    r.diode = *diode;
    // the bridge puts two diodes in the path on each half cycle
    r.peak = in.vout * sqrt2 - 2.0 * diode->forwardDrop;
    r.capVoltage = 1.5 * r.peak;
    // the capacitor alone feeds the load between the peaks, 1/(2f) apart
    r.ripple = std::min(1.0 / (2.0 * in.hz) * in.load / (in.capUf * 1e-6), r.peak);
    r.minimum = r.peak - r.ripple;
    // each diode conducts on every other half cycle: half the load current on average
    r.diodePower = diode->forwardDrop * in.load / 2.0;
    r.junction = in.ambient + diode->thermalResistance * r.diodePower;

    // one warning a line, none of them empty
    const auto warn = [&r](const char *text) { r.status += (r.status.empty() ? "" : "\n") + std::string(text); };
    if (r.junction >= 150)
        warn("With this current the diodes burn out!");
    else if (r.junction > 45)
        warn("The diodes are hot!");
    if (in.vout > r.minimum)
        warn("Ripple is very high! Increase C1 value.");
    if (in.load > diode->maxCurrent)
        warn("Current to high for this diode!");
    return r;
}

UnregulatedResult solveUnregulated(const UnregulatedInput &in, const Diode *diode, const LockedSecondary &lock)
{
    if (!lock.known || lock.fits) {
        UnregulatedInput locked = in;
        locked.vout = secondaryVolts(lock, in.vout);
        return solveUnregulated(locked, diode);
    }
    UnregulatedResult r;
    r.refused = true;
    r.hasDiode = diode != nullptr;
    if (diode)
        r.diode = *diode;
    r.status = lock.note;
    return r;
}

UnregulatedLabels unregulatedLabels(const UnregulatedResult &r)
{
    UnregulatedLabels l;
    l.status = r.status;
    l.diodeRatings = r.hasDiode ? formatResult("%.0lf V : %.0lf A", r.diode.maxReverse, r.diode.maxCurrent)
                                : std::string(notDefined);
    if (!r.hasDiode || r.refused) {
        l.peak = l.minimum = l.ripple = l.diodePower = l.junction = notDefined;
        l.capVoltage = std::string("Cf - VL : ") + notDefined;
        return l;
    }
    l.capVoltage = formatResult("Cf - VL : %.0lf V", r.capVoltage);
    l.peak = formatResult("%.2lf V", r.peak);
    l.minimum = formatResult("%.2lf V", r.minimum);
    l.ripple = r.ripple < 1.0 ? formatResult("%.0lf mV", r.ripple * 1000.0) : formatResult("%.3lf V", r.ripple);
    l.diodePower = formatResult("%.3lf W", r.diodePower);
    l.junction = formatResult("%.0lf °C", r.junction);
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
        in.lock.known ? formatResult("2) AC Vout             : %9.2lf Vrms", in.lock.exact)
                      : formatResult("2) AC Vout             : %9u Vrms", in.vout),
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
    const std::string junction = r.hasDiode ? formatResult("%9.0lf °C", r.junction) : formatResult("%9s", notDefined);
    const std::string cap = r.hasDiode ? formatResult("%.0lf V", r.capVoltage) : std::string(notDefined);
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
    const double n = in.stages;
    r.peak = in.vin * sqrt2;
    // Below its forward voltage a diode does not conduct: where Vf reaches the
    // input's peak no capacitor of the ladder ever charges.
    r.conducts = in.diodeVf < r.peak;
    if (!r.conducts)
        return r;
    // n stages of two capacitors and two diodes: 2n times the input's peak at no load
    r.noLoad = 2.0 * n * r.peak;
    const double k = in.load / (in.hz * in.capF);
    r.ladderDrop = k * (n * 0.6666666666666666 * n * n + n * n * 0.5 - n / 6.0);
    r.diodeDrop = 2.0 * n * in.diodeVf;
    r.drop = r.ladderDrop + r.diodeDrop;
    r.ripple = k * n * (n + 1.0) * 0.5;
    r.output = r.noLoad - r.drop - r.ripple;
    r.usable = std::isfinite(r.output) && r.output > 0;
    return r;
}

std::string multiplierText(const MultiplierResult &r)
{
    if (!r.conducts)
        return formatResult("No diode conducts : Vf reaches the input's peak of %.2lf V", r.peak);
    if (r.usable)
        return formatResult("Eout = %.1lf V : Edrop = %.1lf V : Eripple = %.3lf V", r.output, r.drop, r.ripple);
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
    lines.push_back(formatResult("\tEdrop = %.1lf V of the capacitors under load + %.1lf V across the %d diodes",
                                 r.ladderDrop, r.diodeDrop, 2 * in.stages));
    if (!r.usable)
        lines.push_back(formatResult("\tEdrop = %.1lf V and Eripple = %.3lf V take all of the %.1lf V of ideal diodes at no load",
                                   r.drop, r.ripple, r.noLoad));
    return lines;
}

// --------------------------------------------------------------------- zener

ZenerResult solveZener(const ZenerInput &in)
{
    ZenerResult r;
    // The series resistor wants some voltage across it at the lowest input:
    // below 0.8 V the design is poor but still computes; at none it has no
    // resistor at all.
    if (in.vz + 0.8 > in.vinMin)
        r.warning = "Zener Calculator: Minimum Input Voltage is too low!";
    if (in.vinMin <= in.vz) {
        r.refused = true;
        return r;
    }
    if (in.vinMax < in.vinMin) {
        r.warning = "Zener Calculator: Maximum Input Voltage is below the minimum!";
        r.refused = true;
        return r;
    }
    // the load current plus 10 mA that keep the zener conducting, at the lowest input
    r.rs = (in.vinMin - in.vz) / (in.loadMa + 10.0) * 1000.0;
    const double across = in.vinMax - in.vz;
    r.resistorPower = across * across / r.rs;
    r.zenerPower = across / r.rs * in.vz;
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
        formatResult("\tZener resistance  Rs : %9.3lf Ω - %3.3lf W", r.rs, r.resistorPower),
        formatResult("\tZener power          : %9.3lf W", r.zenerPower),
    };
    lines.insert(lines.end(), report.begin(), report.end());
    return lines;
}

} // namespace psu
