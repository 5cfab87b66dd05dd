#include "calc/electronics/bjt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "calc/electronics/bjtnetwork.h"
#include "calc/physics.h"
#include "calc/textformat.h"

namespace {

constexpr double thermalVoltage = 0.025; // V, kT/q near 17 °C
constexpr double twoPi = 2 * physics::pi.value;
const double notAvailable = std::numeric_limits<double>::quiet_NaN();
constexpr int gnd = SmallSignalNetwork::ground;

// The bias point of one transistor whose base is fed from vin through rb, with
// rc in the collector (from vp) and reT in the emitter. Currents in A.
struct Bias
{
    BjtRegion region = BjtRegion::Undefined;
    double ib = notAvailable, ic = notAvailable, ie = notAvailable;
    double vb = notAvailable, ve = notAvailable, vc = notAvailable;
};

// The voltage of a node that several branches reach, each a source voltage
// behind a resistance (Millman). A branch without resistance fixes the node; two
// such branches leave the currents undetermined, and false is returned.
bool meetingVoltage(const double (&v)[3], const double (&r)[3], double &node)
{
    int shorts = 0;
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (r[i] == 0.0) {
            ++shorts;
            node = v[i];
        } else {
            num += v[i] / r[i];
            den += 1.0 / r[i];
        }
    }
    if (shorts > 1)
        return false;
    if (shorts == 0)
        node = num / den;
    return true;
}

Bias solveBias(double vin, double rb, double rc, double reT, double vp, double vbe, double hfe,
               const char *who, std::vector<std::string> &notes)
{
    Bias b;
    if (!(hfe > 0.0)) {
        notes.push_back("Note: hfe must be above 0");
        return b;
    }
    if (vin <= vbe) {
        // No base current, so no drop across the base resistance.
        b.region = BjtRegion::CutOff;
        b.ib = b.ic = b.ie = 0.0;
        b.vb = vin;
        b.ve = 0.0;
        b.vc = vp;
        notes.push_back(std::string("Note: ") + who
                        + " cut off (the base bias does not exceed Vbe): no current flows and there are no small-signal figures");
        return b;
    }
    const double den = (hfe + 1.0) * reT + rb;
    if (den == 0.0) {
        notes.push_back("Note: the base resistance and the emitter resistance are both 0: nothing limits the base current");
        return b;
    }
    b.region = BjtRegion::Active;
    b.ib = (vin - vbe) / den;
    b.ic = hfe * b.ib;
    b.ie = b.ic + b.ib;
    b.ve = b.ie * reT;
    b.vb = b.ve + vbe;
    b.vc = vp - rc * b.ic;
    if (!(b.vc < b.ve))
        return b;

    // Saturated: the collector is held at the emitter (VCE = 0) and the three
    // resistors share the node between supply, base bias and ground.
    b.region = BjtRegion::Saturated;
    const double v[3] = {vp, vin - vbe, 0.0};
    const double r[3] = {rc, rb, reT};
    double node = 0.0;
    if (!meetingVoltage(v, r, node)) {
        b = Bias();
        notes.push_back(std::string("Note: ") + who
                        + " saturated between sources that have no resistance: the currents are not limited");
        return b;
    }
    b.ve = b.vc = node;
    b.vb = node + vbe;
    const double ic = rc != 0.0 ? (vp - node) / rc : notAvailable;
    const double ib = rb != 0.0 ? (vin - vbe - node) / rb : notAvailable;
    const double ie = reT != 0.0 ? node / reT : notAvailable;
    // The branch without resistance (at most one) carries what the others leave.
    b.ic = std::isnan(ic) ? ie - ib : ic;
    b.ib = std::isnan(ib) ? ie - b.ic : ib;
    b.ie = std::isnan(ie) ? b.ic + b.ib : ie;
    notes.push_back(std::string("Note: ") + who
                    + " saturated (the collector would fall below the emitter): the resistors set the currents and there are no small-signal figures");
    return b;
}

// Cπ: the value typed for it, or where the page asks for its default
// (fromFt) and Ccb and fT are both given, gm/(2π·fT) - Ccb, and usedDefault is
// set. The page shows that default in its Cbe box, which holds whole
// picofarads from 1 pF, and the figures use the number the box shows: the
// default to the nearest picofarad, and 1 pF where that is less (atLeast
// set), which a note says with the figure rounded away: 0.22 pF is 0 to the
// nearest pF, and a transistor run far below the current at which its fT is
// specified leaves no room for Cbe at all.
double baseEmitterCapacitance(double gm, double ft, double ccb, double cbe, bool fromFt, bool &usedDefault,
                              bool &atLeast, std::vector<std::string> &notes)
{
    usedDefault = fromFt && ccb != 0.0 && ft != 0.0;
    atLeast = false;
    if (!usedDefault)
        return cbe;
    const double pf = (gm / (twoPi * ft) - ccb) * 1e12;
    const double nearest = std::round(pf);
    atLeast = nearest < 1.0;
    // (printed with the digits that keep it below the half that would round it up)
    if (atLeast)
        notes.push_back("Note: at this collector current gm/(2\u03c0\u00b7fT) - Ccb is "
                        + outsideText(pf, pf < 0.0 ? 0.0 : 0.5, HUGE_VAL, 2) + " pF"
                        + (pf < 0.0 ? " (fT and Ccb leave no room for Cbe)" : ", 0 to the nearest pF")
                        + ": Cbe is taken as 1 pF, the least the page holds");
    return std::max(nearest, 1.0) * 1e-12;
}

// The Cbe of a solve before its bias point is known: where the page asks for
// the default and Ccb and fT are both given, none yet (the default needs the
// active region's gm, and without it no figure uses a Cbe); else the number
// typed, in pF.
void cbeBeforeBias(double cbe, double ccb, double ft, bool fromFt, double &pf, bool &usesDefault)
{
    usesDefault = fromFt && ccb != 0.0 && ft != 0.0;
    pf = usesDefault ? notAvailable : cbe * 1e12;
}

// 1/(2π·R·C) in MHz, or NaN with a note when R or C is 0.
double poleMHz(double r, double c, const char *what, std::vector<std::string> &notes)
{
    if (!(r > 0.0)) {
        notes.push_back(std::string("Note: the ") + what + " sees a resistance of 0: it has no pole");
        return notAvailable;
    }
    if (!(c > 0.0)) {
        notes.push_back(std::string("Note: the ") + what + " has no capacitance: it has no pole");
        return notAvailable;
    }
    return 1.0 / (twoPi * r * c) / 1e6;
}

// Source-to-base division rin/(rin + rs); NaN with a note when both are 0.
double sourceShare(double rin, double rs, std::vector<std::string> &notes)
{
    if (rin + rs == 0.0) {
        notes.push_back("Note: the source resistance and the input resistance are both 0: the bias network shorts the source");
        return notAvailable;
    }
    return rin / (rin + rs);
}

// The -3 dB frequency in MHz of a network's output, or NaN with a note. A gain
// that does not fall by 3 dB up to the search's end (an emitter follower whose
// Cbe ties its output to its input levels off above fT) does so in the model
// only: 10 THz is a thousand times the highest fT a page takes, far beyond
// where the hybrid-π model holds, and the note says so rather than suggest a
// fall above it.
double bandwidthMHz(const SmallSignalNetwork &net, int output, double gain, const char *what, double ftHz,
                    std::vector<std::string> &notes)
{
    if (!std::isfinite(gain))
        return notAvailable;
    if (gain == 0.0) {
        notes.push_back(std::string("Note: the ") + what
                        + " has no signal (a resistance of 0 shorts it): no gain and no bandwidth");
        return notAvailable;
    }
    const double f = upperCornerFrequency([&](double hz) { return std::abs(net.voltage(output, hz)); });
    if (std::isnan(f)) {
        std::string note = std::string("Note: in this model the ") + what + " gain does not fall by 3 dB up to 10 THz";
        if (ftHz > 0 && ftHz < upperCornerSearchEnd)
            note += formatText(", %.0lf times fT (%.0lf MHz): the model no longer holds that far above fT",
                               upperCornerSearchEnd / ftHz, ftHz / 1e6);
        notes.push_back(note + ", and no frequency response is given");
        return notAvailable;
    }
    return f / 1e6;
}

// Dense real linear system a·x = b (n unknowns, a row by row); false when it
// has no single solution.
bool solveLinear(std::vector<double> a, std::vector<double> b, std::vector<double> &x)
{
    const size_t n = b.size();
    double scale = 0.0;
    for (double v : a)
        scale = std::fmax(scale, std::fabs(v));
    if (scale == 0.0)
        return false;
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t r = k + 1; r < n; ++r)
            if (std::fabs(a[r * n + k]) > std::fabs(a[pivot * n + k]))
                pivot = r;
        if (std::fabs(a[pivot * n + k]) <= scale * 1e-13)
            return false;
        if (pivot != k) {
            for (size_t c = 0; c < n; ++c)
                std::swap(a[k * n + c], a[pivot * n + c]);
            std::swap(b[k], b[pivot]);
        }
        for (size_t r = k + 1; r < n; ++r) {
            const double f = a[r * n + k] / a[k * n + k];
            if (f == 0.0)
                continue;
            for (size_t c = k; c < n; ++c)
                a[r * n + c] -= f * a[k * n + c];
            b[r] -= f * b[k];
        }
    }
    x.assign(n, 0.0);
    for (size_t r = n; r-- > 0;) {
        double sum = b[r];
        for (size_t c = r + 1; c < n; ++c)
            sum -= a[r * n + c] * x[c];
        x[r] = sum / a[r * n + r];
    }
    return true;
}

void addNotes(std::vector<ReportLine> &lines, const std::vector<std::string> &notes)
{
    for (const std::string &note : notes)
        lines.push_back(reportText(note));
}

ReportLine line(const char *fmt, double v)
{
    return reportText(formatText(fmt, v));
}

// The Cbe the figures use, and where it came from when it is not the number
// typed; the default outside the active region has no value.
ReportLine cbeLine(const char *label, double pf, bool fromFt, bool atLeast)
{
    if (fromFt && !std::isfinite(pf))
        return reportText(std::string(label) + "    n/a (gm/(2\u03c0\u00b7fT) - Ccb: no operating point in the active region)");
    const char *source = !fromFt    ? ""
                         : !atLeast ? " (gm/(2\u03c0\u00b7fT) - Ccb to the nearest pF)"
                                    : " (the least the page holds: gm/(2\u03c0\u00b7fT) - Ccb is less to the nearest pF)";
    return reportText(formatText("%s%7.3lf pF", label, pf) + source);
}

SheetValue value(int row, double v, SheetColour colour, const char *toolTip)
{
    return SheetValue{row, sheetNumber(v), colour, toolTip};
}

// Poles or a bandwidth above the transistor's transition frequency lie where
// the hybrid-π model no longer holds (hfe has fallen below 1 there): such
// figures are the model's, not the circuit's, and one note names them.
void addAboveTransitionNote(double ftHz, std::initializer_list<std::pair<const char *, double>> figuresMHz,
                            std::vector<std::string> &notes)
{
    if (!(ftHz > 0))
        return;
    const double ftMHz = ftHz / 1e6;
    std::string above;
    // (fT is whole MHz: a figure and its ratio print with the decimals that
    // keep them above it, 300.4 MHz (1.001 x fT) beside an fT of 300 MHz)
    for (const auto &figure : figuresMHz) {
        if (std::isfinite(figure.second) && figure.second > ftMHz)
            above += formatText("%s%s = %s MHz (%s x fT)", above.empty() ? "" : ", ", figure.first,
                                outsideText(figure.second, -HUGE_VAL, ftMHz, 0).c_str(),
                                outsideText(figure.second / ftMHz, -HUGE_VAL, 1.0, 1).c_str());
    }
    if (!above.empty())
        notes.push_back(formatText("Note: above fT (%.0lf MHz), where the transistor model no longer holds: ", ftMHz)
                        + above + "; these figures are the model's, not the circuit's");
}

} // namespace

// ---------------------------------------------------------------- single stage

Bjt1Output bjt1Solve(const Bjt1Input &in, bool dividerBias)
{
    Bjt1Output out;
    out.rb = in.rb;
    out.vin = in.vin;
    out.ccb = in.ccb * 1e12;
    cbeBeforeBias(in.cbe, in.ccb, in.ft, in.cbeFromFt, out.cbe, out.cbeFromFt);
    out.vc = out.vb = out.ve = out.ic = out.ib = out.gm = out.rpi = notAvailable;
    out.millerCap = out.ceGain = out.ceInputImpedance = out.ceOutputResistance = out.ceBandwidth = notAvailable;
    out.ccGain = out.ccInputImpedance = out.ccOutputResistance = out.ccBandwidth = notAvailable;
    out.sourceBaseResistance = notAvailable;
    if (dividerBias) {
        if (in.r1 + in.r2 == 0.0) {
            out.region = BjtRegion::Undefined;
            out.rb = out.vin = notAvailable;
            out.notes.push_back("Note: R1 and R2 are both 0: the divider sets no base voltage");
            return out;
        }
        out.rb = parallel(in.r1, in.r2);
        out.vin = in.vp * in.r2 / (in.r1 + in.r2);
    }
    const double reT = in.re1 + in.re2;
    const Bias b = solveBias(out.vin, out.rb, in.rc, reT, in.vp, in.vbe, in.hfe, "the transistor is", out.notes);
    out.region = b.region;
    out.vc = b.vc;
    out.vb = b.vb;
    out.ve = b.ve;
    out.ic = b.ic * 1e3;
    out.ib = b.ib * 1e3;
    out.sourceBaseResistance = parallel(in.rs, out.rb);
    if (b.region != BjtRegion::Active)
        return out;

    const double gm = b.ic / thermalVoltage;
    const double rpi = in.hfe / gm;
    const double cbe = baseEmitterCapacitance(gm, in.ft, in.ccb, in.cbe, in.cbeFromFt, out.cbeFromFt, out.cbeAtLeast, out.notes);
    const double ccb = in.ccb;
    out.gm = gm;
    out.rpi = rpi;
    out.cbe = cbe * 1e12;

    // Common emitter: output at the collector, loaded by RC ‖ RL; RE2 unbypassed.
    const double rcl = parallel(in.rc, in.rl);
    const double zb = rpi + (in.hfe + 1.0) * in.re2;
    out.ceInputImpedance = parallel(out.rb, zb);
    const double ceShare = sourceShare(out.ceInputImpedance, in.rs, out.notes);
    const double baseToCollector = in.hfe * rcl / zb;
    out.ceGain = -ceShare * baseToCollector;
    out.millerCap = ccb * (1.0 + baseToCollector) * 1e12;
    out.ceOutputResistance = in.rc;
    {
        enum { B, E, C };
        SmallSignalNetwork net(3);
        net.source(B, in.rs);
        net.resistor(B, gnd, out.rb);
        net.resistor(B, E, rpi);
        net.capacitor(B, E, cbe);
        net.capacitor(B, C, ccb);
        net.transconductance(C, E, B, E, gm);
        net.resistor(E, gnd, in.re2);
        net.resistor(C, gnd, rcl);
        out.ceBandwidth = bandwidthMHz(net, C, out.ceGain, "common-emitter output", in.ft, out.notes);
    }

    // Common collector: output at the emitter, loaded by RE2 ‖ RL; RC stays in
    // the collector.
    const double rel = parallel(in.re2, in.rl);
    const double zbc = rpi + (in.hfe + 1.0) * rel;
    out.ccInputImpedance = parallel(out.rb, zbc);
    const double ccShare = sourceShare(out.ccInputImpedance, in.rs, out.notes);
    out.ccGain = ccShare * (in.hfe + 1.0) * rel / zbc;
    out.ccOutputResistance = parallel(in.re2, (out.sourceBaseResistance + rpi) / (in.hfe + 1.0));
    {
        enum { B, E, C };
        SmallSignalNetwork net(3);
        net.source(B, in.rs);
        net.resistor(B, gnd, out.rb);
        net.resistor(B, E, rpi);
        net.capacitor(B, E, cbe);
        net.capacitor(B, C, ccb);
        net.transconductance(C, E, B, E, gm);
        net.resistor(E, gnd, rel);
        net.resistor(C, gnd, in.rc);
        out.ccBandwidth = bandwidthMHz(net, E, out.ccGain, "common-collector output", in.ft, out.notes);
    }
    return out;
}

std::vector<ReportLine> bjt1Report(const Bjt1Input &in, const Bjt1Output &out, bool dividerBias)
{
    std::vector<ReportLine> lines;
    addNotes(lines, out.notes);
    lines.push_back(reportText(std::string("BJT calculator - ")
                               + (dividerBias ? "Biased with voltage divider" : "Biased with series resistor")));
    lines.push_back(reportText("Parameters:"));
    if (dividerBias) {
        lines.push_back(reportOhm(" 1) R1  = %7.1lf %s", in.r1));
        lines.push_back(reportOhm(" 2) R2  = %7.1lf %s", in.r2));
    } else {
        lines.push_back(reportOhm(" 1) RB  = %7.1lf %s", in.rb));
        lines.push_back(line(" 2) Vin = %7.3lf V", in.vin));
    }
    lines.push_back(reportOhm(" 3) RC  = %7.1lf %s", in.rc));
    lines.push_back(reportOhm(" 4) RE1 = %7.1lf %s", in.re1));
    lines.push_back(reportOhm(" 5) RE2 = %7.1lf %s", in.re2));
    lines.push_back(reportOhm(" 6) RS  = %7.1lf %s", in.rs));
    lines.push_back(reportOhm(" 7) RL  = %7.1lf %s", in.rl));
    lines.push_back(line(" 8) VP  = %7.3lf V", in.vp));
    lines.push_back(line(" 9) Vbe = %7.3lf V", in.vbe));
    lines.push_back(line("10) hfe = %7.0lf", in.hfe));
    lines.push_back(line("11) ft  = %7.0lf MHz", in.ft / 1e6));
    lines.push_back(line("12) Ccb = %7.3lf pF", out.ccb));
    lines.push_back(cbeLine("13) Cbe = ", out.cbe, out.cbeFromFt, out.cbeAtLeast));
    lines.push_back(reportValue("\tCollector Voltage  = ", " V", out.vc));
    lines.push_back(reportValue("\tEmitter   Voltage  = ", " V", out.ve));
    lines.push_back(reportValue("\tBase      Voltage  = ", " V", out.vb));
    lines.push_back(reportValue("\tCollector Current  = ", " mA", out.ic));
    lines.push_back(reportValue("\tBase      Current  = ", " mA", out.ib));
    lines.push_back(reportValue("\tTransconductance   = ", " S", out.gm));
    lines.push_back(reportOhm("\tRpi                = %10.5lf %s", out.rpi));
    lines.push_back(reportText("Common Emitter output:"));
    lines.push_back(reportValue("\tGain               = ", "", out.ceGain));
    lines.push_back(reportOhm("\tInput impedance    = %10.5lf %s", out.ceInputImpedance));
    lines.push_back(reportValue("\tMiller capacitance = ", " pF", out.millerCap));
    lines.push_back(reportValue("\tFrequency response = ", " MHz", out.ceBandwidth));
    lines.push_back(reportOhm("\tOutput resistance  = %10.5lf %s", out.ceOutputResistance));
    lines.push_back(reportText("Common Collector output:"));
    lines.push_back(reportValue("\tGain               = ", "", out.ccGain));
    lines.push_back(reportOhm("\tInput impedance    = %10.5lf %s", out.ccInputImpedance));
    lines.push_back(reportValue("\tFrequency response = ", " MHz", out.ccBandwidth));
    lines.push_back(reportOhm("\tOutput resistance  = %10.5lf %s", out.ccOutputResistance));
    lines.push_back(reportText(" "));
    return lines;
}

std::vector<SheetCaption> bjt1SheetCaptions()
{
    using C = SheetColour;
    return {
        {0, "Vc (V)", C::Red, "Collector Voltage"},
        {1, "Ve (V)", C::Red, "Emitter Voltage"},
        {2, "Vb (V)", C::Red, "Base Voltage"},
        {3, "Ic (mA)", C::Blue, "Collector Current"},
        {4, "Ib (mA)", C::Blue, "Base Current"},
        {5, "gm (S)", C::DarkGreen, "Transconductance"},
        {6, "Rpi (Ω)", C::DarkGreen, "Input Resistance of BJT at low freq"},
        // The common-emitter stage delivers its output at the collector, the
        // common-collector stage at the emitter.
        {7, "COLLECTOR OUTPUT", C::Red, "CE (Common Emitter) Configuration Parameters", true},
        {8, "A", C::DarkMagenta, "Amplifier Voltage Gain"},
        {9, "Rin (Ω)", C::DarkMagenta, "Input impedance"},
        {10, "Cmce (pF)", C::DarkMagenta, "Miller Capacitance"},
        {11, "BWce (MHz)", C::DarkMagenta, "Frequency response"},
        {12, "Ro (Ω)", C::DarkMagenta, "Output resistance"},
        {13, "EMITTER OUTPUT", C::Red, "CC (Common Collector) Configuration Parameters", true},
        {14, "A", C::DarkMagenta, "Amplifier Voltage Gain"},
        {15, "Rin (Ω)", C::DarkMagenta, "Input impedance"},
        {16, "BWcc (MHz)", C::DarkMagenta, "Frequency response"},
        {17, "Ro (Ω)", C::DarkMagenta, "Output resistance"},
    };
}

std::vector<SheetValue> bjt1SheetValues(const Bjt1Output &out)
{
    using C = SheetColour;
    return {
        value(0, out.vc, C::Red, "Collector Voltage (V)"),
        value(1, out.ve, C::Red, "Emitter Voltage (V)"),
        value(2, out.vb, C::Red, "Base Voltage (V)"),
        value(3, out.ic, C::Blue, "Collector Current (mA)"),
        value(4, out.ib, C::Blue, "Base Current (mA)"),
        value(5, out.gm, C::DarkGreen, "Transconductance"),
        value(6, out.rpi, C::DarkGreen, "Input Resistance of BJT at low freq"),
        value(8, out.ceGain, C::DarkMagenta, "Amplifier Voltage Gain"),
        value(9, out.ceInputImpedance, C::DarkMagenta, "Input impedance"),
        value(10, out.millerCap, C::DarkMagenta, "Miller Capacitance (pF)"),
        value(11, out.ceBandwidth, C::DarkMagenta, "Frequency response (MHz)"),
        value(12, out.ceOutputResistance, C::DarkMagenta, "Output resistance (Ω)"),
        value(14, out.ccGain, C::DarkMagenta, "Amplifier Voltage Gain"),
        value(15, out.ccInputImpedance, C::DarkMagenta, "Input impedance"),
        value(16, out.ccBandwidth, C::DarkMagenta, "Frequency response (MHz)"),
        value(17, out.ccOutputResistance, C::DarkMagenta, "Output resistance (Ω)"),
    };
}

// ------------------------------------------------------------ differential pair

Bjt2Output bjt2Solve(const Bjt2Input &in)
{
    Bjt2Output out;
    out.ccb = in.ccb * 1e12;
    cbeBeforeBias(in.cbe, in.ccb, in.ft, in.cbeFromFt, out.cbe, out.cbeFromFt);
    out.vc = out.vb = out.ve = out.ic = out.ib = out.ie = out.gm = notAvailable;
    out.fp1 = out.fp2 = out.rin = out.intrinsicRe = out.gain = out.rpi = notAvailable;
    if (in.r1 + in.r2 == 0.0) {
        out.notes.push_back("Note: R1 and R2 are both 0: the dividers set no base voltage");
        return out;
    }
    // Each half of the symmetric pair: its base sees the divider's Thevenin
    // equivalent, and its emitter current is half of what RE carries, as if it
    // had an emitter resistor of 2·RE of its own.
    const double vth = in.vp * in.r2 / (in.r1 + in.r2);
    const double rth = parallel(in.r1, in.r2);
    const Bias b = solveBias(vth, rth, in.rc, 2.0 * in.re, in.vp, in.vbe, in.hfe, "the transistors are", out.notes);
    out.region = b.region;
    out.vc = b.vc;
    out.vb = b.vb;
    out.ve = b.ve;
    out.ic = b.ic * 1e3;
    out.ib = b.ib * 1e3;
    out.ie = b.ie * 1e3;
    if (b.region != BjtRegion::Active)
        return out;

    const double gm = b.ic / thermalVoltage;
    const double rpi = in.hfe / gm;
    const double alpha = in.hfe / (in.hfe + 1.0);
    const double re = alpha / gm; // = rπ/(hfe + 1), what the second emitter presents
    const double cbe = baseEmitterCapacitance(gm, in.ft, in.ccb, in.cbe, in.cbeFromFt, out.cbeFromFt, out.cbeAtLeast, out.notes);
    out.gm = gm;
    out.rpi = rpi;
    out.intrinsicRe = re;
    out.cbe = cbe * 1e12;

    // Signal into base 1, base 2 at signal ground: the first emitter sees RE in
    // parallel with the second emitter.
    const double tail = parallel(in.re, re);
    const double zb = rpi + (in.hfe + 1.0) * tail;
    out.rin = parallel(rth, zb);
    const double share = sourceShare(out.rin, in.rs, out.notes);
    const double rcl = parallel(in.rc, in.rl);
    // ve/vb1 = (hfe + 1)·tail/zb; the second collector current is gm·ve.
    out.gain = share * gm * rcl * (in.hfe + 1.0) * tail / zb;

    if (out.gain == 0.0) {
        out.notes.push_back("Note: the output has no signal (a resistance of 0 shorts it): no gain, no bandwidth and no output pole");
        return out;
    }
    // fP1, the first pole of the response: the -3 dB frequency of the whole
    // drawn circuit, both transistors with their Cπ and Cμ (the first one's Cμ
    // multiplied by its collector's gain, the second's loading the output).
    {
        enum { B1, E, C1, C2 };
        SmallSignalNetwork net(4);
        net.source(B1, in.rs);
        net.resistor(B1, gnd, rth);
        net.resistor(B1, E, rpi);
        net.capacitor(B1, E, cbe);
        net.capacitor(B1, C1, in.ccb);
        net.transconductance(C1, E, B1, E, gm);
        net.resistor(C1, gnd, in.rc);
        net.resistor(gnd, E, rpi); // the second base is at signal ground
        net.capacitor(gnd, E, cbe);
        net.capacitor(gnd, C2, in.ccb);
        net.transconductance(C2, E, gnd, E, gm);
        net.resistor(C2, gnd, rcl);
        net.resistor(E, gnd, in.re);
        out.fp1 = bandwidthMHz(net, C2, out.gain, "output", in.ft, out.notes);
    }
    // fP2, the output pole alone: the second transistor's Cμ across RC ‖ RL.
    out.fp2 = poleMHz(rcl, in.ccb, "output node", out.notes);
    return out;
}

std::vector<ReportLine> bjt2Report(const Bjt2Input &in, const Bjt2Output &out)
{
    std::vector<ReportLine> lines;
    addNotes(lines, out.notes);
    lines.push_back(reportText("BJT calculator - Differential Amplifier"));
    lines.push_back(reportText("Parameters:"));
    lines.push_back(reportOhm(" 1) R1  = %7.1lf %s", in.r1));
    lines.push_back(reportOhm(" 2) R2  = %7.1lf %s", in.r2));
    lines.push_back(reportOhm(" 3) RC  = %7.1lf %s", in.rc));
    lines.push_back(reportOhm(" 4) RE  = %7.1lf %s", in.re));
    lines.push_back(reportOhm(" 5) RS  = %7.1lf %s", in.rs));
    lines.push_back(reportOhm(" 6) RL  = %7.1lf %s", in.rl));
    lines.push_back(line(" 7) VP  = %7.3lf V", in.vp));
    lines.push_back(line(" 8) Vbe = %7.3lf V", in.vbe));
    lines.push_back(line(" 9) hfe = %7.0lf", in.hfe));
    lines.push_back(line("10) ft  = %7.0lf MHz", in.ft / 1e6));
    lines.push_back(line("11) Ccb = %7.3lf pF", out.ccb));
    lines.push_back(cbeLine("12) Cbe = ", out.cbe, out.cbeFromFt, out.cbeAtLeast));
    lines.push_back(reportValue("\tCollector Voltage  = ", " V", out.vc));
    lines.push_back(reportValue("\tEmitter   Voltage  = ", " V", out.ve));
    lines.push_back(reportValue("\tBase      Voltage  = ", " V", out.vb));
    lines.push_back(reportValue("\tCollector Current  = ", " mA", out.ic));
    lines.push_back(reportValue("\tEmitter   Current  = ", " mA", out.ie));
    lines.push_back(reportValue("\tBase      Current  = ", " mA", out.ib));
    lines.push_back(reportValue("\tTransconductance   = ", " S", out.gm));
    lines.push_back(reportOhm("\tRpi                = %10.5lf %s", out.rpi));
    lines.push_back(reportOhm("\tRin                = %10.5lf %s", out.rin));
    lines.push_back(reportOhm("\tre                 = %10.5lf %s", out.intrinsicRe));
    lines.push_back(reportValue("\tfP1                = ", " MHz", out.fp1));
    lines.push_back(reportValue("\tfP2                = ", " MHz", out.fp2));
    lines.push_back(reportValue("\tGain               = ", "", out.gain));
    lines.push_back(reportText(" "));
    return lines;
}

std::vector<SheetCaption> bjt2SheetCaptions()
{
    using C = SheetColour;
    return {
        {0, "Vc (V)", C::Red, "Collector Voltage"},
        {1, "Ve (V)", C::Red, "Emitter Voltage"},
        {2, "Vb (V)", C::Red, "Base Voltage"},
        {3, "Ie (mA)", C::Blue, "Emitter Current"},
        {4, "Ic (mA)", C::Blue, "Collector Current"},
        {5, "Ib (mA)", C::Blue, "Base Current"},
        {6, "gm (S)", C::DarkGreen, "Transconductance"},
        {7, "Rpi (Ω)", C::DarkGreen, "Input Resistance of BJT at low freq"},
        {8, "re (Ω)", C::DarkMagenta, "Intrinsic emitter resistance (α/gm)"},
        {9, "Rin (Ω)", C::DarkMagenta, "Input impedance"},
        {10, "A", C::DarkMagenta, "Amplifier Voltage Gain"},
        {11, "Fp1 (MHz)", C::DarkMagenta, "Frequency response"},
        {12, "Fp2 (MHz)", C::DarkMagenta, "Frequency response"},
    };
}

std::vector<SheetValue> bjt2SheetValues(const Bjt2Output &out)
{
    using C = SheetColour;
    return {
        value(0, out.vc, C::Red, "Collector Voltage (V)"),
        value(1, out.ve, C::Red, "Emitter Voltage (V)"),
        value(2, out.vb, C::Red, "Base Voltage (V)"),
        value(3, out.ie, C::Blue, "Emitter Current (mA)"),
        value(4, out.ic, C::Blue, "Collector Current (mA)"),
        value(5, out.ib, C::Blue, "Base Current (mA)"),
        value(6, out.gm, C::DarkGreen, "Transconductance"),
        value(7, out.rpi, C::DarkGreen, "Input Resistance of BJT at low freq"),
        value(8, out.intrinsicRe, C::DarkMagenta, "Intrinsic emitter resistance (Ω)"),
        value(9, out.rin, C::DarkMagenta, "Input resistance"),
        value(10, out.gain, C::DarkMagenta, "Amplifier Voltage Gain"),
        value(11, out.fp1, C::DarkMagenta, "Frequency response"),
        value(12, out.fp2, C::DarkMagenta, "Frequency response"),
    };
}

// --------------------------------------------------------------------- cascode

Bjt3Output bjt3Solve(const Bjt3Input &in)
{
    Bjt3Output out;
    out.ccb = in.ccb * 1e12;
    cbeBeforeBias(in.cbe, in.ccb, in.ft, in.cbeFromFt, out.cbe, out.cbeFromFt);
    out.vc1 = out.vb1 = out.ve1 = out.vc2 = out.vb2 = out.ve2 = notAvailable;
    out.ic = out.ib = out.gm = out.rpi = out.rin = out.gain = out.millerCap = notAvailable;
    out.f1 = out.f2 = out.bandwidth = notAvailable;
    const double hfe = in.hfe;
    if (!(hfe > 0.0)) {
        out.notes.push_back("Note: hfe must be above 0");
        return out;
    }
    const double alpha = hfe / (hfe + 1.0);
    const double reT = in.re1 + in.re2;

    // Unknowns: node voltages n1 (base 1), n2 (base 2), base current ib1, the
    // currents i1, i2, i3 down R1, R2, R3 and, with transistor 2 saturated, its
    // collector current ic2. Transistor 2's emitter current is transistor 1's
    // collector current hfe·ib1.
    auto solve = [&](bool saturated2, std::vector<double> &x) {
        const size_t n = saturated2 ? 7 : 6;
        std::vector<double> a(n * n, 0.0), b(n, 0.0);
        auto set = [&](size_t r, size_t c, double v) { a[r * n + c] = v; };
        enum { N1, N2, IB1, I1, I2, I3, IC2 };
        set(0, N2, 1.0); set(0, I1, in.r1); b[0] = in.vp;            // VP - n2 = R1·i1
        set(1, N2, 1.0); set(1, N1, -1.0); set(1, I2, -in.r2);         // n2 - n1 = R2·i2
        set(2, N1, 1.0); set(2, I3, -in.r3);                            // n1 = R3·i3
        set(3, I2, 1.0); set(3, I3, -1.0); set(3, IB1, -1.0);           // i2 = i3 + ib1
        set(4, I1, 1.0); set(4, I2, -1.0);                              // i1 = i2 + ib2
        if (saturated2) {
            set(4, IB1, -hfe); set(4, IC2, 1.0);                        //   ib2 = hfe·ib1 - ic2
            set(6, IC2, in.rc); set(6, N2, 1.0); b[6] = in.vp + in.vbe; //   VP - RC·ic2 = n2 - Vbe
        } else {
            set(4, IB1, -alpha);                                        //   ib2 = hfe·ib1/(hfe + 1)
        }
        set(5, N1, 1.0); set(5, IB1, -(hfe + 1.0) * reT); b[5] = in.vbe; // n1 - Vbe = (hfe + 1)·ib1·(RE1 + RE2)
        return solveLinear(a, b, x);
    };

    std::vector<double> x;
    if (!solve(false, x)) {
        out.notes.push_back("Note: with resistances of 0 in the bias chain and the emitter the operating point is undetermined");
        return out;
    }
    double n1 = x[0], n2 = x[1], ib1 = x[2];
    if (ib1 <= 0.0) {
        // Cut off: the chain is an unloaded divider; the node between the
        // transistors carries no current and has no defined voltage.
        const double s = in.r1 + in.r2 + in.r3;
        out.region = BjtRegion::CutOff;
        out.notes.push_back("Note: the transistors are cut off (base 1 does not exceed Vbe): no current flows and there are no small-signal figures");
        if (s == 0.0)
            return out;
        out.vb1 = in.vp * in.r3 / s;
        out.vb2 = in.vp * (in.r2 + in.r3) / s;
        out.ve1 = 0.0;
        out.vc2 = in.vp;
        out.ic = out.ib = 0.0;
        return out;
    }
    double ic1 = hfe * ib1;
    double ic2 = alpha * ic1;
    double vc2 = in.vp - in.rc * ic2;
    bool saturated = vc2 < n2 - in.vbe;
    if (saturated) {
        if (!solve(true, x)) {
            out.notes.push_back("Note: with resistances of 0 in the bias chain and the emitter the operating point is undetermined");
            return out;
        }
        n1 = x[0];
        n2 = x[1];
        ib1 = x[2];
        ic1 = hfe * ib1;
        ic2 = x[6];
        vc2 = n2 - in.vbe;
    }
    out.region = saturated ? BjtRegion::Saturated : BjtRegion::Active;
    out.vb1 = n1;
    out.ve1 = n1 - in.vbe;
    out.vb2 = n2;
    out.ve2 = out.vc1 = n2 - in.vbe;
    out.vc2 = vc2;
    out.ic = ic1 * 1e3;
    out.ib = ib1 * 1e3;
    if (saturated) {
        out.notes.push_back("Note: transistor 2 is saturated (its collector would fall below its emitter): RC sets its current and there are no small-signal figures");
        return out;
    }

    const double gm1 = ic1 / thermalVoltage, rpi1 = hfe / gm1;
    const double rpi2 = hfe / (ic2 / thermalVoltage);
    const double cbe1 = baseEmitterCapacitance(gm1, in.ft, in.ccb, in.cbe, in.cbeFromFt, out.cbeFromFt, out.cbeAtLeast, out.notes);
    out.gm = gm1;
    out.rpi = rpi1;
    out.cbe = cbe1 * 1e12;

    const double r23 = parallel(in.r2, in.r3); // base 2 is at signal ground
    const double zb1 = rpi1 + (hfe + 1.0) * in.re2;
    const double re2Input = rpi2 / (hfe + 1.0); // what transistor 2's emitter presents
    const double rcl = parallel(in.rc, in.rl);
    out.rin = parallel(r23, zb1);
    const double share = sourceShare(out.rin, in.rs, out.notes);
    out.gain = -share * hfe * alpha * rcl / zb1;
    const double lowerGain = hfe * re2Input / zb1; // base 1 to collector 1, about 1/(1 + gm·RE2)
    out.millerCap = in.ccb * (1.0 + lowerGain) * 1e12;
    const double rnode = parallel(parallel(in.rs, r23), zb1);
    out.f1 = poleMHz(rnode, cbe1 * rpi1 / zb1 + in.ccb * (1.0 + lowerGain), "input node", out.notes);
    if (out.gain == 0.0) {
        out.notes.push_back("Note: the output has no signal (a resistance of 0 shorts it): no gain and no bandwidth");
        return out;
    }
    out.f2 = poleMHz(rcl, in.ccb, "output node", out.notes);
    // The bandwidth is the -3 dB frequency of the whole drawn circuit: beside
    // the two poles, transistor 1's Cμ feeds the signal forward into transistor
    // 2's emitter, and transistor 2 (with the Cπ of its own current, from the
    // same fT) passes its emitter current on with an α that falls off near fT.
    {
        // the same transistor type: a typed Cbe is both transistors'
        const double cbe2 = out.cbeFromFt ? std::fmax(ic2 / thermalVoltage / (twoPi * in.ft) - in.ccb, 0.0) : in.cbe;
        enum { B1, E1, C1, C2 };
        SmallSignalNetwork net(4);
        net.source(B1, in.rs);
        net.resistor(B1, gnd, r23);
        net.resistor(B1, E1, rpi1);
        net.capacitor(B1, E1, cbe1);
        net.capacitor(B1, C1, in.ccb);
        net.transconductance(C1, E1, B1, E1, gm1);
        net.resistor(E1, gnd, in.re2);
        net.resistor(gnd, C1, rpi2); // base 2 is at signal ground, its emitter is C1
        net.capacitor(gnd, C1, cbe2);
        net.capacitor(gnd, C2, in.ccb);
        net.transconductance(C2, C1, gnd, C1, ic2 / thermalVoltage);
        net.resistor(C2, gnd, rcl);
        out.bandwidth = bandwidthMHz(net, C2, out.gain, "output", in.ft, out.notes);
    }
    addAboveTransitionNote(in.ft, {{"f1", out.f1}, {"f2", out.f2}, {"the frequency response", out.bandwidth}},
                           out.frequencyNotes);
    return out;
}

std::vector<ReportLine> bjt3Report(const Bjt3Input &in, const Bjt3Output &out)
{
    std::vector<ReportLine> lines;
    addNotes(lines, out.notes);
    lines.push_back(reportText("BJT calculator - Cascode Amplifier"));
    lines.push_back(reportText("Parameters:"));
    lines.push_back(reportOhm(" 1) R1  = %7.1lf %s", in.r1));
    lines.push_back(reportOhm(" 2) R2  = %7.1lf %s", in.r2));
    lines.push_back(reportOhm(" 3) R3  = %7.1lf %s", in.r3));
    lines.push_back(reportOhm(" 4) RC  = %7.1lf %s", in.rc));
    lines.push_back(reportOhm(" 5) RE1 = %7.1lf %s", in.re1));
    lines.push_back(reportOhm(" 6) RE2 = %7.1lf %s", in.re2));
    lines.push_back(reportOhm(" 7) RS  = %7.1lf %s", in.rs));
    lines.push_back(reportOhm(" 8) RL  = %7.1lf %s", in.rl));
    lines.push_back(line(" 9) VP  = %7.3lf V", in.vp));
    lines.push_back(line("10) Vbe = %7.3lf V", in.vbe));
    lines.push_back(line("11) hfe = %7.0lf", in.hfe));
    lines.push_back(line("12) ft  = %7.0lf MHz", in.ft / 1e6));
    lines.push_back(line("13) Ccb = %7.3lf pF", out.ccb));
    lines.push_back(cbeLine("14) Cbe = ", out.cbe, out.cbeFromFt, out.cbeAtLeast));
    lines.push_back(reportValue("\tCollector Voltage 1= ", " V", out.vc1));
    lines.push_back(reportValue("\tEmitter   Voltage 1= ", " V", out.ve1));
    lines.push_back(reportValue("\tBase      Voltage 1= ", " V", out.vb1));
    lines.push_back(reportValue("\tCollector Voltage 2= ", " V", out.vc2));
    lines.push_back(reportValue("\tEmitter   Voltage 2= ", " V", out.ve2));
    lines.push_back(reportValue("\tBase      Voltage 2= ", " V", out.vb2));
    lines.push_back(reportValue("\tCollector Current  = ", " mA", out.ic));
    lines.push_back(reportValue("\tBase      Current  = ", " mA", out.ib));
    lines.push_back(reportValue("\tTransconductance   = ", " S", out.gm));
    lines.push_back(reportOhm("\tRpi                = %10.5lf %s", out.rpi));
    lines.push_back(reportValue("\tGain               = ", "", out.gain));
    lines.push_back(reportOhm("\tInput impedance    = %10.5lf %s", out.rin));
    lines.push_back(reportValue("\tMiller capacitance = ", " pF", out.millerCap));
    lines.push_back(reportValue("\tf1                 = ", " MHz", out.f1));
    lines.push_back(reportValue("\tf2                 = ", " MHz", out.f2));
    lines.push_back(reportValue("\tFrequency response = ", " MHz", out.bandwidth));
    addNotes(lines, out.frequencyNotes);
    lines.push_back(reportText(" "));
    return lines;
}

std::vector<SheetCaption> bjt3SheetCaptions()
{
    using C = SheetColour;
    return {
        {0, "Vc1 (V)", C::Red, "Collector Voltage"},
        {1, "Ve1 (V)", C::Red, "Emitter Voltage"},
        {2, "Vb1 (V)", C::Red, "Base Voltage"},
        {3, "Vc2 (V)", C::Red, "Collector Voltage"},
        {4, "Ve2 (V)", C::Red, "Emitter Voltage"},
        {5, "Vb2 (V)", C::Red, "Base Voltage"},
        {6, "Ic (mA)", C::Blue, "Collector Current"},
        {7, "Ib (mA)", C::Blue, "Base Current"},
        {8, "gm (S)", C::DarkGreen, "Transconductance"},
        {9, "Rpi (Ω)", C::DarkGreen, "Input Resistance of BJT at low freq"},
        {10, "Rin (Ω)", C::DarkMagenta, "Input impedance"},
        {11, "A", C::DarkMagenta, "Amplifier Voltage Gain"},
        {12, "f1 (MHz)", C::DarkMagenta, "Frequency response"},
        {13, "f2 (MHz)", C::DarkMagenta, "Frequency response"},
        {14, "BW (MHz)", C::DarkMagenta, "Frequency response"},
    };
}

std::vector<SheetValue> bjt3SheetValues(const Bjt3Output &out)
{
    using C = SheetColour;
    return {
        value(0, out.vc1, C::Red, "Collector Voltage (V)"),
        value(1, out.ve1, C::Red, "Emitter Voltage (V)"),
        value(2, out.vb1, C::Red, "Base Voltage (V)"),
        value(3, out.vc2, C::Red, "Collector Voltage (V)"),
        value(4, out.ve2, C::Red, "Emitter Voltage (V)"),
        value(5, out.vb2, C::Red, "Base Voltage (V)"),
        value(6, out.ic, C::Blue, "Collector Current (mA)"),
        value(7, out.ib, C::Blue, "Base Current (mA)"),
        value(8, out.gm, C::DarkGreen, "Transconductance"),
        value(9, out.rpi, C::DarkGreen, "Input Resistance of BJT at low freq"),
        value(10, out.rin, C::DarkMagenta, "Input impedance"),
        value(11, out.gain, C::DarkMagenta, "Amplifier Voltage Gain"),
        value(12, out.f1, C::DarkMagenta, "Frequency response (MHz)"),
        value(13, out.f2, C::DarkMagenta, "Frequency response (MHz)"),
        value(14, out.bandwidth, C::DarkMagenta, "Frequency response (MHz)"),
    };
}

// ---------------------------------------------------------------------- switch

Bjt4Output bjt4Solve(const Bjt4Input &in)
{
    Bjt4Output out;
    out.rb = notAvailable;
    if (!(in.hfe > 0.0)) {
        out.notes.push_back("Note: hfe must be above 0");
        return out;
    }
    if (!(in.vp > in.vbe)) {
        out.notes.push_back("Note: VP must exceed Vbe to drive the base");
        return out;
    }
    if (in.rc == 0.0) {
        out.notes.push_back("Note: RC is 0: nothing limits the collector current");
        return out;
    }
    // (VP - Vbe) over the base current that carries the collector current VP/RC.
    out.rb = (in.vp - in.vbe) * in.hfe * in.rc / in.vp;
    return out;
}

std::vector<ReportLine> bjt4Report(const Bjt4Input &in, const Bjt4Output &out)
{
    std::vector<ReportLine> lines;
    addNotes(lines, out.notes);
    lines.push_back(reportText("BJT calculator - Switch"));
    lines.push_back(reportText("Parameters:"));
    lines.push_back(line(" 1) VP  = %7.3lf V", in.vp));
    lines.push_back(reportOhm(" 2) RC  = %7.1lf %s", in.rc));
    lines.push_back(line(" 3) Vbe = %7.3lf V", in.vbe));
    lines.push_back(line(" 4) hfe = %7.0lf", in.hfe));
    lines.push_back(reportOhm("\tRb  = %10.5lf %s", out.rb));
    lines.push_back(reportText(" "));
    return lines;
}

std::vector<SheetCaption> bjt4SheetCaptions()
{
    return {{0, "Rb (Ω)", SheetColour::DarkGreen, "Input Resistance"}};
}

std::vector<SheetValue> bjt4SheetValues(const Bjt4Output &out)
{
    return {value(0, out.rb, SheetColour::Red, "Input Resistance RB")};
}
