#include "calc/electronics/opampdesign.h"

#include "calc/electronics/rlc.h"
#include "calc/exactnumber.h"
#include "calc/math/plaintext.h"
#include "calc/textformat.h"
#include "calc/textlines.h"

#include "calc/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr double pi = physics::pi.value;

double parallel(double a, double b)
{
    return a * b / (a + b);
}

// s cut to at most limit bytes without splitting a UTF-8 character.
std::string cutUtf8(std::string s, std::size_t limit)
{
    if (s.size() <= limit)
        return s;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    s.resize(cut);
    return s;
}

// A frequency given in MHz with three significant digits in the unit (Hz, KHz
// as the page writes it, MHz) that puts it between 1 and 1000. When the
// rounded figure would read as meeting a request it falls short of (or the
// reverse), digits are added until the figure shows the verdict.
std::string frequencyFigure(double mhz, double requestMhz)
{
    if (!std::isfinite(mhz) || mhz == 0)
        return formatText("%6.1lf MHz", mhz);
    double value = mhz * 1e6;
    const char *unit = "Hz";
    if (std::fabs(mhz) >= 1 - 5e-4) {
        value = mhz;
        unit = "MHz";
    } else if (std::fabs(mhz) >= 1e-3 * (1 - 5e-4)) {
        value = mhz * 1e3;
        unit = "KHz";
    }
    const double scale = value / mhz;
    const double request = requestMhz * scale;
    int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value) * (1 + 5e-4)))));
    for (; decimals < 9; ++decimals) {
        const double step = std::pow(10.0, decimals);
        const double shown = std::round(value * step) / step;
        if ((shown >= request) == (value >= request))
            break;
    }
    return formatText("%6.*lf %s", decimals, value, unit);
}

// A resistance with the prefixed unit the reports write ("Ω", "KΩ", "uΩ"
// ...) and four significant digits, so that a resistor built from the figure
// lies within 0.05 % of the design (one decimal read 1.175 KΩ as 1.2, 2.1 %
// off); a value as typed (R1) keeps every digit it was typed with. 0 is 0 Ω.
std::string resistorFigure(double ohms, bool typed)
{
    static const char *const units[9] = {"p\u03a9", "n\u03a9", "u\u03a9", "m\u03a9", "\u03a9",
                                         "K\u03a9", "M\u03a9", "G\u03a9", "T\u03a9"};
    if (ohms == 0)
        return "     0 \u03a9";
    if (!std::isfinite(ohms))
        return formatText("%6.1lf \u03a9", ohms);
    const double size = std::fabs(ohms);
    int k = std::clamp(static_cast<int>(std::floor(std::log10(size) / 3)) + 4, 0, 8);
    for (;;) {
        const double v = ohms / std::pow(1000.0, k - 4);
        const double a = std::fabs(v);
        const int decimals = a < 10 ? 3 : a < 100 ? 2 : 1;
        // a result of 999.96 reads 1000.0: 1.000 of the next prefix; a typed
        // value keeps its digits and its prefix
        const double step = std::pow(10.0, decimals);
        const double shown = typed ? a : std::round(a * step) / step;
        if (shown >= 1000 && k < 8) {
            ++k;
            continue;
        }
        if (a < 1 - 5e-4 || shown >= 1000)   // beyond pΩ and TΩ
            return formatText("%.3e \u03a9", ohms);
        const std::string figure = typed ? echoNumber(v, decimals, 6) : formatText("%6.*lf", decimals, v);
        return figure + " " + units[k];
    }
}

// The slew rate the output needs, as the report writes it: with decimals added
// where it would not read above the op-amp's own figure (its "%g", also
// written) that it exceeds. 0.50004 against 0.5 reads 0.50004, not 0.500.
std::string requiredSlewFigure(double required, const std::string &available, bool exceeds)
{
    std::string text = formatSignificant(required, 6, 1);
    if (!exceeds || !std::isfinite(required))
        return text;
    const double shownAvailable = std::strtod(available.c_str(), nullptr);
    for (int decimals = 2; decimals <= 12 && !(std::strtod(text.c_str(), nullptr) > shownAvailable); ++decimals)
        text = formatSignificant(required, 6, decimals);
    return text;
}

std::string trimmed(const std::string &s)
{
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// A figure of the model table in a data line, right-aligned in five
// characters: with the decimals its field is written with (one at least),
// rounded once from the decimal the file writes, never from its double, so
// that a 0.01 mV offset reads 0.01 and not 0.0. (The file's decimals are
// taken to a thousand at most, as far as an exact decimal reaches: a field of
// "0e-99999" does not make a line of a hundred thousand zeros.) A figure with
// no text of its own (a model not read from the file) and one the file does
// not write as such (the CMRR worked from a ratio) print with one decimal,
// and a figure that is not zero never as 0.0.
std::string tableFigure(const std::string &written, double value)
{
    WrittenNumber number;
    const std::optional<double> read = written.empty() ? std::nullopt : tableNumber(written);
    if (read && *read == value && readWrittenNumber(written, false, number) && ExactNumber::isDecimal(written)) {
        const long decimals = std::clamp(static_cast<long>(number.fraction.size()) - number.exponent, 1L,
                                         static_cast<long>(ExactNumber::decimalReach));
        return formatText("%5s", ExactNumber::decimal(written).decimalText(static_cast<int>(decimals)).c_str());
    }
    return formatResult("%5.1lf", value);
}

} // namespace

double resistorNoiseMicroVolt(double r, double t, double b)
{
    return std::sqrt(4 * physics::boltzmann.value * t * r * b) * 1e6;
}

OpAmpOutput evaluateOpAmp(const OpAmpModel &model, const OpAmpInput &in)
{
    OpAmpOutput out;
    const int config = in.configuration;
    if (config < OpAmpInverting || config > OpAmpDifference)
        return out;
    const bool twoInputs = config == OpAmpInvertingSummer || config == OpAmpDifference;

    const double r1 = in.r1;
    const double t = in.ambient + physics::zeroCelsius.value;
    const double spanOut = std::fabs(in.outMax - in.outMin);
    const double span1 = std::fabs(in.vin1Max - in.vin1Min);
    const double span2 = std::fabs(in.vin2Max - in.vin2Min);

    double fMin = in.fMin;
    double fMax = in.fMax;
    if (fMin > fMax) {
        std::swap(fMin, fMax);
        out.notes.push_back("Note: F min is above F max; the two are exchanged.");
    }
    // One noise bandwidth for the op-amp's noise and the resistors': both enter
    // at the input and pass the same response. The band's edges F min and F max
    // are -3 dB points, and a stage's edges roll off at first order (a coupling
    // pole below, the closed-loop or a filter pole above), so noise reaches past
    // them: a first-order band pass from fL to fH has a noise bandwidth of
    // (pi/2) fH^2 / (fH + fL), which is (pi/2)(fH - fL) when fL << fH and
    // (pi/2) fH, the single pole's, when fL = 0.
    double fLow = fMin;
    if (fMax == fMin)
        fLow = 0;              // a single frequency: the band runs from 0 up to it
    const double b = pi / 2 * fMax * fMax / (fMax + fLow) * 1000.0;

    // Requests no resistor network can meet: say why instead of printing
    // infinite or negative resistors.
    if (!(r1 > 0))
        out.notes.push_back("Note: R1 must be above 0 Ω; no design.");
    if (spanOut == 0)
        out.notes.push_back("Note: the output range is empty (Vout min equals Vout max); no gain to design for.");
    if (span1 == 0)
        out.notes.push_back("Note: the input 1 range is empty (Vin min equals Vin max); the gain would be infinite.");
    if (twoInputs && span2 == 0)
        out.notes.push_back("Note: the input 2 range is empty (Vin min equals Vin max); the gain would be infinite.");
    const bool spansUsable = r1 > 0 && spanOut > 0 && span1 > 0 && (!twoInputs || span2 > 0);
    if (!spansUsable)
        return out;

    const double g1 = spanOut / span1;
    const double g2 = twoInputs ? spanOut / span2 : 0.0;
    if (config == OpAmpNonInverting && g1 < 1) {
        out.notes.push_back("Note: a non-inverting amplifier cannot attenuate; the output range must be at "
                            "least as wide as the input range.");
        return out;
    }
    if (config == OpAmpDifference && g1 > g2 + 1) {
        out.notes.push_back("Note: in this circuit the gain of input 1 can be at most 1 + the gain of input 2 "
                            "(R3 would be negative).");
        return out;
    }

    // A sine filling the output span at F max: its peak is half the span.
    out.requiredSlewRate = 2 * pi * fMax * (spanOut / 2) / 1000.0;
    // Above the full-power bandwidth the output is slew-limited: it turns into
    // a triangle of the slope SR and shrinks (a uA741, 0.5 V/us, asked for
    // +-10 V at 100 kHz gives about +1.5/-1.1 V), whatever the small-signal
    // bandwidth. V/us over V is MHz.
    out.fullPowerBandwidth = model.slewRate / (2 * pi * (spanOut / 2));
    out.slewLimited = out.requiredSlewRate > model.slewRate;
    // Op-amp voltage noise over the same noise bandwidth as the resistors'.
    out.amplifierNoise = model.noiseDensity * std::sqrt(b) / 1000.0;
    const double en = out.amplifierNoise;
    out.r1 = r1;

    switch (config) {
    case OpAmpInverting:
    case OpAmpNonInverting: {
        const double r2 = config == OpAmpInverting ? g1 * r1 : (g1 - 1) * r1;
        out.r2 = r2;
        out.gain1 = config == OpAmpInverting ? -g1 : g1;
        out.noiseGain = r2 / r1 + 1;
        out.thermalNoise = resistorNoiseMicroVolt(parallel(r2, r1), t, b);
        out.totalNoise = std::hypot(out.thermalNoise, en) * out.noiseGain;
        break;
    }
    case OpAmpInvertingSummer: {
        const double r3 = r1 / g1;
        const double r2 = r1 / g2;
        out.r2 = r2;
        out.r3 = r3;
        out.gain1 = -g1;
        out.gain2 = -g2;
        out.noiseGain = r1 / parallel(r3, r2) + 1;
        // All three resistors meet at the inverting input.
        out.thermalNoise = resistorNoiseMicroVolt(parallel(r1, parallel(r2, r3)), t, b);
        out.totalNoise = std::hypot(out.thermalNoise, en) * out.noiseGain;
        break;
    }
    case OpAmpDifference: {
        const double r2 = r1 / g2;
        const double ng = r1 / r2 + 1;
        const double r3 = r1 * (ng / g1 - 1);
        out.r2 = r2;
        out.r3 = r3;
        out.gain1 = g1;
        out.gain2 = -g2;
        out.noiseGain = ng;
        const double ea = resistorNoiseMicroVolt(parallel(r2, r1), t, b);   // inverting input
        const double eb = resistorNoiseMicroVolt(parallel(r3, r1), t, b);   // non-inverting input
        out.thermalNoise = std::hypot(ea, eb);
        out.totalNoise = std::sqrt(ea * ea + en * en + eb * eb) * ng;
        if (g1 == g2) {
            // Resistor mismatch alone gives a CMRR of about (1 + G) / (4 t).
            const double c = std::pow(10.0, model.cmrr / 20.0);
            out.worstTolerance = (g1 + 1) / (4 * c) * 100;
            out.typicalTolerance = (g1 + 1) / (3.3 * c) * 100;
        }
        break;
    }
    }
    out.bandwidth = model.gbw / out.noiseGain;
    out.designed = true;
    return out;
}

std::vector<std::string> opAmpReport(const OpAmpModel &model, const OpAmpInput &in, const OpAmpOutput &out)
{
    static const char *const titles[] = {
        "Inverting Amplifier calculator with ", "Non Inverting Amplifier calculator with ",
        "Inverting Summer calculator with ", "Difference Amplifier calculator with "};
    static_assert(std::size(titles) == opAmpConfigurationCount, "one title for each configuration");
    const int config = in.configuration;
    const bool twoInputs = config == OpAmpInvertingSummer || config == OpAmpDifference;

    std::vector<std::string> lines;
    if (config >= OpAmpInverting && config <= OpAmpDifference)
        lines.push_back(cutUtf8(titles[config] + model.name, opAmpReportLineLimit));
    lines.push_back("Constraints:");
    lines.push_back(formatText("Power supply    : %6.3lf ±V", in.supply));
    if (twoInputs) {
        lines.push_back(formatText("Input  signal 1 : %6.3lf   V : %6.3lf V", in.vin1Min, in.vin1Max));
        lines.push_back(formatText("Input  signal 2 : %6.3lf   V : %6.3lf V", in.vin2Min, in.vin2Max));
    } else {
        lines.push_back(formatText("Input  signal   : %6.3lf   V : %6.3lf V", in.vin1Min, in.vin1Max));
    }
    lines.push_back(formatText("Output signal   : %6.3lf   V : %6.3lf V", in.outMin, in.outMax));
    lines.push_back(formatText("Frequency Range : %6.3lf KHz : %6.3lf KHz", in.fMin, in.fMax));
    if (in.printData) {
        lines.push_back("OpAmp data      :");
        // (the fields' places in OpAmpModel::written)
        const struct { const char *label; std::size_t field; double value; const char *unit; } data[] = {
            {"GBW               ", 2, model.gbw, "MHz"},
            {"Slew rate         ", 3, model.slewRate, "V/uS"},
            {"Vos               ", 4, model.offsetVoltage, "mV"},
            {"Vn at 1 kHz       ", 5, model.noiseDensity, "nV/rtHz"},
            {"Input bias current", 6, model.biasCurrent, "pA"},
            {"CMRR              ", 7, model.cmrr, "dB"},
            {"Output current    ", 8, model.outputCurrent, "mA"},
        };
        for (const auto &d : data)
            lines.push_back(std::string("- ") + d.label + " = " + tableFigure(model.written[d.field], d.value) + " "
                            + d.unit);
    }
    for (const std::string &note : out.notes)
        lines.push_back(note);

    if (out.designed) {
        lines.push_back("\tR1              = " + resistorFigure(out.r1, true));
        lines.push_back("\tR2              = " + resistorFigure(out.r2, false));
        if (twoInputs) {
            lines.push_back("\tR3              = " + resistorFigure(out.r3, false));
            lines.push_back("\tGain Vin 1      = " + formatSignificant(out.gain1, 6, 1));
            lines.push_back("\tGain Vin 2      = " + formatSignificant(out.gain2, 6, 1));
        } else {
            lines.push_back("\tGain            = " + formatSignificant(out.gain1, 6, 1));
        }
        const double fMaxMHz = std::fmax(in.fMin, in.fMax) / 1000.0;
        // Matched only where the output follows at full size: the small-signal
        // bandwidth and the slew rate both reach F max.
        const bool smallSignal = fMaxMHz <= out.bandwidth;
        lines.push_back("\tBandwidth       = " + frequencyFigure(out.bandwidth, fMaxMHz) + " - "
                        + (!smallSignal        ? "Requested bandwidth NOT matched."
                           : out.slewLimited ? "Requested bandwidth NOT matched (slew rate)."
                                             : "Requested bandwidth matched."));
        const std::string available = formatText("%g", model.slewRate);
        std::string slew = "\tSlew rate       = "
                           + requiredSlewFigure(out.requiredSlewRate, available, out.slewLimited) + " V/us";
        if (out.slewLimited)
            slew += " - NOT matched: the op-amp slews " + available + " V/us, full output up to "
                    + trimmed(frequencyFigure(out.fullPowerBandwidth, fMaxMHz));
        lines.push_back(slew);
        lines.push_back("\tAmplifier Noise = " + formatSignificant(out.amplifierNoise, 6, 1) + " uVrms");
        lines.push_back("\tThermal Noise   = " + formatSignificant(out.thermalNoise, 6, 1) + " uVrms");
        lines.push_back("\tTotal   Noise   = " + formatSignificant(out.totalNoise, 6, 1) + " uVrms");
        if (out.worstTolerance >= 0) {
            lines.push_back("\tWorst   Resistor " + formatSignificant(out.worstTolerance, 6, 4)
                            + formatText(" %% For a CMRR of %6.1lf dB", model.cmrr));
            lines.push_back("\tTypical Resistor " + formatSignificant(out.typicalTolerance, 6, 4)
                            + formatText(" %% For a CMRR of %6.1lf dB", model.cmrr));
        }
    }
    lines.push_back(" ");
    return lines;
}
