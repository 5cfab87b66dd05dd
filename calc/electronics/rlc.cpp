#include "calc/electronics/rlc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "calc/physics.h"
#include "calc/textformat.h"

namespace {

constexpr double twoPi = 2 * physics::pi.value;

struct ConfigInfo
{
    bool uses[RlcInputCount]; // R, L, C, f, V
    const char *picture;
    const char *title;
};

const ConfigInfo configs[] = {
    {{true, false, true, false, true}, "rlc_s1", "R-C Serial in DC *****************************"},
    {{true, false, true, true, false}, "rlc_s1a", "R-C Serial *************************************"},
    {{true, true, false, true, false}, "rlc_s2", "R-L Serial *************************************"},
    {{false, true, true, true, false}, "rlc_s3", "L-C Serial *************************************"},
    {{true, true, true, true, false}, "rlc_s4", "R-L-C Serial ***********************************"},
    {{true, false, true, true, false}, "rlc_p1", "R-C Parallel ***********************************"},
    {{true, true, false, true, false}, "rlc_p2", "R-L Parallel ***********************************"},
    {{false, true, true, true, false}, "rlc_p3", "L-C Parallel ***********************************"},
    {{true, true, true, true, false}, "rlc_p4", "R-L-C Parallel *********************************"},
};
static_assert(std::size(configs) == rlcConfigCount, "one circuit for each item of the configuration list");

const char *const inputCaptions[] = {
    "%d) Resistance  = %8.3lf ", "%d) Inductance  = %8.3lf ", "%d) Capacitance = %8.3lf ",
    "%d) Frequency   = %8.3lf ", "%d) Voltage     = %8.3lf "};
static_assert(std::size(inputCaptions) == RlcInputCount, "one caption for each input of the page");

// The integer part of v printed with "%.3lf" is zero ("-0" counts as zero).
bool integerPartIsZero(double v)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.3lf", v);
    return std::strtoll(text, nullptr, 10) == 0;
}

// 0..4: how many times v is multiplied by 1000 before its printed integer part
// stops being zero.
int subUnitIndex(double v)
{
    const double scales[4] = {1, 1e3, 1e6, 1e9};
    for (int k = 0; k < 4; ++k) {
        if (!integerPartIsZero(v * scales[k]))
            return k;
    }
    return 4;
}

// v times 1000^k, exactly, in the reports' "%8.3lf" field, rounded once.
std::string scaledText(const Figure &v, int k)
{
    return figureText(v * Figure(ExactNumber::powerOfTen(3 * k)), 3, 8);
}

// caption, v in the prefixed unit that scaleOf takes, and the unit.
std::string prefixed(const char *caption, const Figure &v, const char *const units[5], double scaleOf)
{
    const int k = subUnitIndex(scaleOf);
    return caption + scaledText(v, k) + " " + units[k];
}

} // namespace

bool rlcUsesInput(int config, RlcInputIndex input)
{
    if (config < 0 || config >= rlcConfigCount || input < 0 || input >= RlcInputCount)
        return false;
    return configs[config].uses[input];
}

std::string rlcPicture(int config)
{
    if (config < 0 || config >= rlcConfigCount)
        return std::string();
    return configs[config].picture;
}

std::vector<std::string> rlcInputLines(const RlcInput &in)
{
    std::vector<std::string> lines;
    int n = 1;
    for (int i = 0; i < RlcInputCount; ++i) {
        if (!in.shown[i])
            continue;
        lines.push_back(formatResult(inputCaptions[i], n, in.entered[i]) + in.unit[i]);
        ++n;
    }
    lines.push_back(" ");
    return lines;
}

std::vector<std::string> rlcReport(const RlcInput &in)
{
    std::vector<std::string> lines;
    if (in.config < 0 || in.config >= rlcConfigCount) {
        lines.push_back(" ");
        return lines;
    }
    const double R = in.R.nearest(), L = in.L.nearest(), C = in.C.nearest();
    const double w = in.f.nearest() * twoPi;
    const double Xc = 1.0 / (w * C);
    const double Xl = w * L;
    // 2 pi f, exactly but for pi's 72 digits: up to 6.3e15 rad/s, 19 digits
    const Figure twoPiFigure = Figure(ExactNumber(2)) * ExactNumber::pi();
    const Figure omegaFigure = twoPiFigure * in.f;
    const long double Rw = in.R.wide(), Lw = in.L.wide(), Cw = in.C.wide();
    const Figure f0 = Figure(1.0L / (std::sqrt(Lw * Cw) * twoPiFigure.wide()));
    const std::string omega = "\tAngular frequency  omega = " + figureText(omegaFigure, 3, 8) + " rad/s";
    const std::string resonance = figureText(f0, 3, 8) + " Hz";

    lines.push_back(configs[in.config].title);
    for (const std::string &line : rlcInputLines(in))
        lines.push_back(line);

    switch (static_cast<RlcConfig>(in.config)) {
    case RlcConfig::RcSeriesDc: {
        static const char *const time[5] = {" s", "ms", "us", "ns", "ps"};
        static const char *const energy[5] = {" J", "mJ", "uJ", "nJ", "pJ"};
        static const char *const current[5] = {" A", "mA", "uA", "nA", "pA"};
        static const char *const charge[5] = {" C", "mC", "uC", "nC", "pC"};
        // exact: products and quotients of the decimals typed
        const Figure tau = in.R * in.C;
        const Figure t99 = Figure(ExactNumber(5)) * tau; // 1 - e^-5 = 99.3 % of the final charge
        const Figure Q = in.V * in.C;
        const Figure E = Q * in.V / Figure(ExactNumber(2));
        const Figure I = in.V / in.R;
        const int k = subUnitIndex(tau.nearest());
        lines.push_back("\tTime Constant = " + scaledText(tau, k) + " " + time[k] + " @ 63.2%, " + scaledText(t99, k)
                        + " " + time[k] + " @ 99.3%");
        lines.push_back(prefixed("\tMax. Energy   = ", E, energy, E.nearest()));
        lines.push_back(prefixed("\tMax. Current  = ", I, current, I.nearest()));
        // The charge takes the prefix of the capacitance it is stored in.
        lines.push_back(prefixed("\tMax. Charge   = ", Q, charge, C));
        break;
    }
    case RlcConfig::RcSeries:
        lines.push_back(formatOhm("\tCapacitive reactance  Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tTotal RC impedance |Zrc| = %8.3lf %s", std::sqrt(R * R + Xc * Xc)));
        lines.push_back(omega);
        lines.push_back(formatResult("\tPhase difference     phi = %g rad", std::atan(-1.0 / (w * C * R))));
        break;
    case RlcConfig::RlSeries:
        lines.push_back(formatOhm("\tInductive reactance   Xl = %8.3lf %s", Xl));
        lines.push_back(formatOhm("\tTotal RL impedance |Zrl| = %8.3lf %s", std::sqrt(R * R + Xl * Xl)));
        lines.push_back(omega);
        lines.push_back(formatResult("\tPhase difference     phi = %g rad", std::atan(Xl / R)));
        break;
    case RlcConfig::LcSeries:
        lines.push_back(formatOhm("\tCapacitive reactance  Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tInductive reactance   Xl = %8.3lf %s", Xl));
        lines.push_back(formatOhm("\tTotal LC impedance |Zlc| = %8.3lf %s", std::fabs(Xl - Xc)));
        lines.push_back("\tResonant frequency    f0 = " + resonance);
        break;
    case RlcConfig::RlcSeries:
        lines.push_back(formatOhm("\tCapacitive reactance    Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tInductive reactance     Xl = %8.3lf %s", Xl));
        lines.push_back(formatOhm("\tTotal RLC impedance |Zrlc| = %8.3lf %s", std::sqrt(R * R + (Xl - Xc) * (Xl - Xc))));
        lines.push_back("\tResonant frequency      f0 = " + resonance);
        lines.push_back("\tQuality factor           Q = " + figureText(Figure(std::sqrt(Lw / Cw) / Rw), 3, 8));
        break;
    case RlcConfig::RcParallel:
        lines.push_back(formatOhm("\tCapacitive reactance  Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tTotal RC impedance |Zrc| = %8.3lf %s",
                                1.0 / std::sqrt((1.0 / R) * (1.0 / R) + (w * C) * (w * C))));
        lines.push_back(omega);
        lines.push_back(formatResult("\tPhase difference     phi = %g rad", std::atan(-(w * C * R))));
        break;
    case RlcConfig::RlParallel:
        lines.push_back(formatOhm("\tInductive reactance   Xl = %8.3lf %s", Xl));
        lines.push_back(formatOhm("\tTotal RL impedance |Zrl| = %8.3lf %s", Xl * R / std::sqrt(Xl * Xl + R * R)));
        lines.push_back(omega);
        lines.push_back(formatResult("\tPhase difference     phi = %g rad", std::atan(R / Xl)));
        break;
    case RlcConfig::LcParallel: {
        lines.push_back(formatOhm("\tCapacitive reactance  Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tInductive reactance   Xl = %8.3lf %s", Xl));
        const double susceptance = std::fabs(1.0 / Xl - w * C);
        if (susceptance > 0.0)
            lines.push_back(formatOhm("\tTotal LC impedance |Zlc| = %8.3lf %s", 1.0 / susceptance));
        else // an ideal tank at resonance draws no current
            lines.push_back("\tTotal LC impedance |Zlc| = infinite (at resonance)");
        lines.push_back("\tResonant frequency    f0 = " + resonance);
        break;
    }
    case RlcConfig::RlcParallel: {
        const double b = 1.0 / Xl - w * C;
        lines.push_back(formatOhm("\tCapacitive reactance    Xc = %8.3lf %s", Xc));
        lines.push_back(formatOhm("\tInductive  reactance    Xl = %8.3lf %s", Xl));
        lines.push_back(formatOhm("\tTotal RLC impedance |Zrlc| = %8.3lf %s", 1.0 / std::sqrt((1.0 / R) * (1.0 / R) + b * b)));
        lines.push_back("\tResonant frequency      f0 = " + resonance);
        lines.push_back(formatResult("\tPhase difference       phi = %g rad", std::atan(R * b)));
        // A parallel tank's Q grows with R: Q = R sqrt(C / L).
        lines.push_back("\tQuality factor           Q = " + figureText(Figure(Rw * std::sqrt(Cw / Lw)), 3, 8));
        break;
    }
    }
    lines.push_back(" ");
    return lines;
}
