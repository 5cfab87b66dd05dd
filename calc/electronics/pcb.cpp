#include "calc/electronics/pcb.h"

#include "calc/fulllist.h"
#include "calc/textformat.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "calc/electronics/microstrip.h"
#include "calc/physics.h"
#include "calc/units.h"

namespace pcb {

namespace {

constexpr double lightMPerNs = physics::speedOfLight.timesTenTo(-9);   // 0.299792458

} // namespace

// ---------------------------------------------------------------- trace width

double traceThicknessMm(double value, int unitIndex)
{
    return value * units::factor(millimetreUnits, unitIndex);
}

double traceLengthCm(double value, int unitIndex)
{
    return value * units::factor(centimetreUnits, unitIndex);
}

namespace {
TraceLayer traceLayer(const TraceWidthInput &in, double k)
{
    TraceLayer layer;
    const double areaMil2 = std::pow(in.current / (k * std::pow(in.rise, 0.44)), 1.0 / 0.725);
    const double areaCm2 = areaMil2 * units::centimetresPerInch * units::centimetresPerInch / 1000000.0;
    layer.widthMm = areaCm2 / (0.01 * in.thicknessMm);
    layer.widthMil = layer.widthMm * units::milsPerMillimetre;
    // copper: 1.7 µΩ·cm, 0.39 %/°C referred to 25 °C, taken at the trace's own temperature
    const double heat = 1.0 + 0.0039 * (in.ambient + in.rise - 25.0);
    layer.resistance = 1.7e-6 * in.lengthCm / areaCm2 * heat;
    layer.drop = layer.resistance * in.current;
    layer.loss = in.current * in.current * layer.resistance;
    return layer;
}
} // namespace

TraceWidthResult solveTraceWidth(const TraceWidthInput &in)
{
    TraceWidthResult r;
    if (!(in.thicknessMm > 0))
        r.note = "Note: a trace without copper thickness carries no current; give T above 0";
    else if (!(in.rise > 0))
        r.note = "Note: without a temperature rise no trace can carry a current; give a rise above 0 °C";
    else if (!(in.current > 0))
        r.note = "Note: without a current any trace will do; give a current above 0 A";
    if (!r.note.empty())
        return r;
    r.inner = traceLayer(in, 0.024);
    r.external = traceLayer(in, 0.048);
    return r;
}

std::vector<std::string> traceWidthReport(const TraceWidthInput &in, const TraceWidthResult &r)
{
    std::vector<std::string> lines;
    lines.push_back("TRACE WIDTH for ->");
    lines.push_back(formatText("- Thickness       : %s mm", echoNumber(in.thicknessMm, 3, 4).c_str()));
    lines.push_back(formatText("- Length          : %s cm", echoNumber(in.lengthCm, 2, 5).c_str()));
    lines.push_back(formatText("- Current         : %s A", echoNumber(in.current, 2, 5).c_str()));
    lines.push_back(formatText("- Amb. Temperat.  : %s °C", echoNumber(in.ambient, 2, 5).c_str()));
    lines.push_back(formatText("- Temperature Rise: %s °C", echoNumber(in.rise, 2, 5).c_str()));
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        const TraceLayer *layers[2] = {&r.inner, &r.external};
        const char *titles[2] = {"- Inner layer:", "- External layer:"};
        for (int i = 0; i < 2; ++i) {
            lines.push_back(titles[i]);
            lines.push_back(formatText("\tWidth         : %s mm, %s mil", resultNumber(layers[i]->widthMm, 3, 6).c_str(),
                                       resultNumber(layers[i]->widthMil, 1).c_str()));
            lines.push_back(formatText("\tResistance    : %s Ω", resultNumber(layers[i]->resistance, 3, 6).c_str()));
            lines.push_back(formatText("\tVoltage drop  : %s V", resultNumber(layers[i]->drop, 3, 6).c_str()));
            lines.push_back(formatText("\tPower loss    : %s W", resultNumber(layers[i]->loss, 3, 6).c_str()));
        }
    }
    lines.push_back(" ");
    return lines;
}

// ----------------------------------------------------------------------- vias

namespace {

// pi to 72 digits: a figure worked with it is off by some 1e-72 of itself,
// far below the last of the 28 digits a via's report can print.
const Figure piFigure = ExactNumber::pi();

} // namespace

Figure viaLengthMil(double value, int unitIndex)
{
    const Figure typed = Figure::typed(value);
    if (units::unitPosition(millimetreUnits, unitIndex) == 1)   // "mil"
        return typed;
    return typed / Figure(units::exactMillimetresPerMil());   // "mm"
}

ViaResult solveVia(const ViaInput &in)
{
    ViaResult r;
    const Figure current = Figure::typed(in.current);
    // the plating is a tube of wall t around the finished hole
    r.area = (in.holeMil + in.platingMil) * piFigure * in.platingMil;
    // 1e-6 Ω·cm = 1e-6 * 1000/2.54 Ω·mil = 1/2540 Ω·mil (2540: 0.0254 m per inch x 1e5)
    static const Figure resistivityScale = physics::inch.exact() * ExactNumber::powerOfTen(5);
    r.resistance = Figure::typed(in.resistivity) * in.lengthMil / (resistivityScale * r.area);
    r.drop = r.resistance * current;
    r.loss = r.drop * current;
    r.ampacity = Figure(std::pow(10.0L, 0.44L) * 0.048L * std::pow(r.area.wide(), 0.725L));
    // copper conducts heat at about 98 °C·mil/W per square mil of section
    r.thermal = in.lengthMil * Figure(ExactNumber(98)) / r.area;
    return r;
}

std::vector<std::string> viaReport(const ViaResult &r)
{
    return {
        "Via Calculator:",
        "\tResistance    : " + figureText(r.resistance, 10) + " Ω",
        "\tVoltage drop  : " + figureText(r.drop, 10) + " V",
        "\tPower loss    : " + figureText(r.loss, 10) + " W",
        "\tAmpacity      : " + figureText(r.ampacity, 2) + " A",
        "\tThermal Res.  : " + figureText(r.thermal, 2) + " °C/W",
        " ",
    };
}

// ---------------------------------------------------------------- trace delay

double traceDelayLengthMm(double value, int unitIndex)
{
    return value * units::factor(millimetreUnits, unitIndex);
}

TraceDelayResult solveTraceDelay(double lengthMm, double er)
{
    TraceDelayResult r;
    r.lengthM = lengthMm / 1000.0;
    // below 1 the speeds would pass the speed of light
    r.note = permittivityNote(er);
    if (!r.note.empty())
        return r;
    r.striplineSpeed = lightMPerNs / std::sqrt(er);
    r.microstripSpeed = lightMPerNs / std::sqrt(0.64 * er + 0.36);
    r.striplineDelay = r.lengthM / r.striplineSpeed * 1000.0;
    r.microstripDelay = r.lengthM / r.microstripSpeed * 1000.0;
    return r;
}

std::vector<std::string> traceDelayReport(const TraceDelayResult &r, int unitIndex)
{
    // the length as typed keeps its digits; the other unit is a result
    const double mm = r.lengthM * 1000.0, mil = mm / units::millimetresPerMil;
    const bool typedMil = unitIndex == 1;
    const std::string mmText = typedMil ? resultNumber(mm, 1) : echoNumber(mm, 1);
    const std::string milText = typedMil ? echoNumber(mil, 1) : resultNumber(mil, 1);
    const std::string header = formatText("TRACE DELAY for a length of %s mm or %s mil", mmText.c_str(), milText.c_str());
    if (!r.note.empty())
        return {header, r.note, " "};
    return {
        header,
        formatText("\tStriplines delay: %s ps, speed = %lf m/ns, %.1lf%%", resultNumber(r.striplineDelay, 1).c_str(),
                   r.striplineSpeed, r.striplineSpeed * 100.0 / lightMPerNs),
        formatText("\tMicrostrip delay: %s ps, speed = %lf m/ns, %.1lf%%", resultNumber(r.microstripDelay, 1).c_str(),
                   r.microstripSpeed, r.microstripSpeed * 100.0 / lightMPerNs),
        " ",
    };
}

// ------------------------------------------------------------------ crosstalk

const std::array<units::ExactUnit, 2> &inchUnits()
{
    static const std::array<units::ExactUnit, 2> table = fullList<2, units::ExactUnit>({
        {"mm", ExactNumber(1) / units::exactMillimetresPerInch()},
        {"mil", ExactNumber(1) / ExactNumber(1000)},
    });
    return table;
}

ExactNumber crosstalkLengthInch(double value, int unitIndex)
{
    return ExactNumber::typed(value) * units::factor(inchUnits(), unitIndex);
}

CrosstalkResult solveCrosstalk(const CrosstalkInput &in)
{
    CrosstalkResult r;
    r.note = permittivityNote(in.er);
    if (!r.note.empty())
        return r;
    if (!(ExactNumber() < in.parallelInch)) {
        r.note = "Note: traces without a parallel run do not couple; give a length above 0";
        return r;
    }
    if (!(ExactNumber() < in.heightInch)) {
        r.note = "Note: traces on a substrate of no height do not couple; give H above 0";
        return r;
    }
    // The coupled length against the distance the edge travels during the rise
    // time: twice the run's delay over the rise time. The microstrip's delay
    // is √(0.475·εr + 0.67) times that of light, which the formula's 1.017 ns
    // per foot stands for (1.0167 ns: a foot over c); the run is in inches,
    // so the delay per inch is light's, 84.725 ps, times √(…).
    const ExactNumber er = ExactNumber::typed(in.er), rise = ExactNumber::typed(in.riseTimeNs);
    const ExactNumber run = in.parallelInch;
    const auto k = [er, rise, run](int bits) {
        static const ExactNumber lightNsPerInch =
            physics::inch.exact() / physics::speedOfLight.exact() * ExactNumber::powerOfTen(9);
        const ExactNumber delayed = ExactNumber::decimal("0.475") * er + ExactNumber::decimal("0.67");
        const Enclosure delayNsPerInch = exactly(lightNsPerInch) * squareRootEnclosure(delayed, bits);
        return exactly(ExactNumber(2)) * delayNsPerInch * exactly(run / rise);
    };
    const ExactNumber ratio = in.spacingInch / in.heightInch;
    const ExactNumber y = ExactNumber(1) + ratio * ratio;
    // without a rise time the whole edge couples at once
    const bool wholeEdge = rise.isZero() || below([](int) { return exactly(ExactNumber(1)); }, k);
    r.k = rise.isZero() ? HUGE_VAL : EnclosedFigure(k).nearest();
    // 20 log10(K / Y), K at most 1; Y = 1 + (S/H)^2 lies a hair above 1 for a
    // spacing far below the height, and ln Y keeps every digit of it
    r.coefficientDb = EnclosedFigure([=](int bits) {
        const Enclosure lnY = lnEnclosure(y, bits);
        const Enclosure ln = wholeEdge ? -lnY : lnOf(k(bits), bits) - lnY;
        return exactly(ExactNumber(20)) * ln / lnEnclosure(ExactNumber(10), bits);
    });
    const ExactNumber volts = ExactNumber::typed(in.sourceVolt) / y;
    r.coupledVolt = EnclosedFigure([=](int bits) { return wholeEdge ? exactly(volts) : exactly(volts) * k(bits); });
    return r;
}

std::vector<std::string> crosstalkReport(const CrosstalkInput &in, const CrosstalkResult &r)
{
    std::vector<std::string> lines = {
        "Trace crosstalk calculator",
        "Parameters:",
        formatText("1) Source Rise Time         = %s ns", echoNumber(in.riseTimeNs, 1, 6).c_str()),
        formatText("2) Source Voltage           = %s V", echoNumber(in.sourceVolt, 1, 6).c_str()),
        formatText("3) Length of Parallel Routes= %s %s", echoNumber(in.parallel.value, 1, 6).c_str(),
                   in.parallel.unit.c_str()),
        formatText("4) Substrate Height         = %s %s", echoNumber(in.height.value, 1, 6).c_str(),
                   in.height.unit.c_str()),
        formatText("5) Trace Spacing            = %s %s", echoNumber(in.spacing.value, 1, 6).c_str(),
                   in.spacing.unit.c_str()),
        formatText("6) Dielectric constant      = %s", echoNumber(in.er, 1, 6).c_str()),
    };
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        lines.push_back("\tCross Talk Coefficient = " + resultText(r.coefficientDb, 3, 8) + " dB");
        lines.push_back("\tCoupled Voltage        = " + resultText(r.coupledVolt, 3, 8) + " V");
    }
    return lines;
}

// ------------------------------------------------------------------ impedance

Figure impedanceLengthMm(double value, int unitIndex)
{
    const Figure typed = Figure::typed(value);
    if (units::unitPosition(millimetreUnits, unitIndex) == 1)   // "mil"
        return typed * Figure(units::exactMillimetresPerMil());
    return typed;                                               // "mm"
}

namespace {

const char *tooWide = "Note: the trace is too wide for its dielectric height; the formula gives no impedance "
                      "for this geometry";

Figure decimalFigure(const char *text)
{
    return ExactNumber::decimal(text);
}

// One published bound of a closed form: the ratio as the formula's authors
// state it, its value here and the range in which the formula holds (ends
// included).
struct Bound
{
    const char *name;
    Figure value;
    double low, high; // -HUGE_VAL or HUGE_VAL for a side without a bound
    const char *range;
};

// Whether v lies within [low, high] (the decimals the bounds are written
// with, exactly).
bool within(const Figure &v, double low, double high)
{
    if (std::isfinite(low) && v < Figure::typed(low))
        return false;
    return !(std::isfinite(high) && Figure::typed(high) < v);
}

// "Note: ..." naming every bound the geometry passes, with its figure; empty
// inside them all.
std::string rangeNote(std::initializer_list<Bound> bounds)
{
    std::string outside;
    for (const Bound &b : bounds) {
        if (within(b.value, b.low, b.high))
            continue;
        // three significant digits (6.25e-4 reads 0.000625, not 0.001), and
        // more where they would put the ratio within the range (100.0004)
        if (!outside.empty())
            outside += ", ";
        outside += std::string(b.name) + " = " + outsideText(b.value.nearest(), b.low, b.high, 3) + " (" + b.range
                   + ")";
    }
    if (outside.empty())
        return std::string();
    return "Note: outside the formula's range, its figures may be far off: " + outside;
}

// The ranges in which the page's models are published as holding.
//
// Surface microstrip: Hammerstad and Jensen's equations (microstrip.h) give the
// impedance within 0.03 % and the effective permittivity within 0.2 % for
// 0.01 <= W/H <= 100 and er up to 128. Their thickness correction widens the
// strip as Wheeler's does, which holds for T < H and T < W/2 (Bahl and
// Trivedi's designer's guide to microstrip).
//
// Embedded microstrip, Z = 60/sqrt(er')*ln(5.98H1/(0.8W + T)) with H1 the plane
// to the trace and er' = er*(1 - e^(-1.55*H/H1)) the permittivity of the
// covered strip (IPC-2141): 0.1 <= W/H1 <= 3.0 and 1 <= er <= 15. The formula
// holds the thickness itself (0.8W + T); it is published for T < H1 and
// T < W/2.
//
// Symmetric stripline, Z = 60/√εr·ln(4B/(0.67π(0.8W + T))) with B = 2H + T
// between the planes: Cohn's narrow-strip approximation, which IPC-2141 gives
// for W/(B - T) < 0.35 and T/B < 0.25 (against Cohn's exact map in
// pcb_reference.py a thin strip reads 4.7 % low at 0.35, 21 % at 1). εr has no
// range: the line is wholly in the dielectric, so εr scales Z by 1/√εr exactly.
//
// Asymmetric stripline, Z = 80/√εr·ln(1.9(2H' + T)/(0.8W + T))·(1 - H'/(4H''))
// with H' the gap to the nearer plane and H'' to the farther one: centred
// (H' = H'') it is the symmetric form above for B = 2H' + T (its published
// 1.9 is 4/(0.67π) = 1.9005 rounded, and 80·(1 - 1/4) = 60), so it carries
// that form's narrow-strip range on the near gap: W/(2H') < 0.35 and
// T/(2H' + T) < 0.25 (the page's start values, W 1 mm and H' = H - H1 - T =
// 0.565 mm, lie well outside: W/(2H') is 0.885).
std::string surfaceRange(const Figure &t, const Figure &w, const Figure &h, double er)
{
    return rangeNote({{"W/H", w / h, 0.01, 100.0, "0.01 to 100"},
                      {"\u03b5r", Figure::typed(er), 1.0, 128.0, "1 to 128"},
                      {"T/H", t / h, -HUGE_VAL, 1.0, "below 1"},
                      {"T/W", t / w, -HUGE_VAL, 0.5, "below 0.5"}});
}

std::string embeddedRange(const Figure &t, const Figure &w, const Figure &h1, double er)
{
    return rangeNote({{"W/H1", w / h1, 0.1, 3.0, "0.1 to 3.0"},
                      {"\u03b5r", Figure::typed(er), 1.0, 15.0, "1 to 15"},
                      {"T/H1", t / h1, -HUGE_VAL, 1.0, "below 1"},
                      {"T/W", t / w, -HUGE_VAL, 0.5, "below 0.5"}});
}

// gap: the trace to its (nearer) plane, named in the page's symbols.
std::string striplineRange(const Figure &t, const Figure &w, const Figure &gap, const char *widthName,
                           const char *thickName)
{
    const Figure twice = Figure(ExactNumber(2)) * gap;
    return rangeNote({{widthName, w / twice, -HUGE_VAL, 0.35, "below 0.35"},
                      {thickName, t / (twice + t), -HUGE_VAL, 0.25, "below 0.25"}});
}

// ln(numerator / denominator) of a closed form, taken of the exact ratio: a
// ratio close to 1 keeps every digit of its logarithm, where its double kept
// the digits of the ratio alone. The ratio must lie above 1 (the trace is
// otherwise too wide for the formula).
std::function<Enclosure(int bits)> logOfRatio(const Figure &numerator, const Figure &denominator)
{
    const ExactNumber ratio = numerator.exact() / denominator.exact();
    return [ratio](int bits) { return lnEnclosure(ratio, bits); };
}

// Every figure of one line, enclosed to some number of bits.
struct LineFigures
{
    Enclosure z0, tpd, c0, eeff;
};

// A line of impedance z0 and effective permittivity eeff: its delay is
// sqrt(Eeff)/c, its capacitance C0 = Tpd / Z.
LineFigures lineOf(const Enclosure &z0, const Enclosure &eeff, int bits)
{
    // the time light takes for an inch in vacuum, ps
    static const ExactNumber psPerInch =
        physics::inch.exact() / physics::speedOfLight.exact() * ExactNumber::powerOfTen(12);
    LineFigures f;
    f.z0 = z0;
    f.eeff = eeff;
    f.tpd = squareRootOf(eeff, bits) * exactly(psPerInch);
    f.c0 = f.tpd / z0;
    return f;
}

void setFigures(ImpedanceResult &r, std::function<LineFigures(int bits)> work)
{
    // (worked once for all four at each number of bits the figures ask for)
    const auto line = sharedWork(std::move(work));
    r.z0 = EnclosedFigure([line](int bits) { return line(bits).z0; });
    r.tpd = EnclosedFigure([line](int bits) { return line(bits).tpd; });
    r.c0 = EnclosedFigure([line](int bits) { return line(bits).c0; });
    r.eeff = EnclosedFigure([line](int bits) { return line(bits).eeff; });
}

} // namespace

ImpedanceResult solveImpedance(const ImpedanceInput &in)
{
    ImpedanceResult r;
    const Figure &T = in.t, &W = in.w, &H = in.h, &H1 = in.h1;
    const ExactNumber t = T.exact(), w = W.exact(), h = H.exact(), h1 = H1.exact();
    // 0.8W + T: the formulas hold the copper's thickness itself
    const Figure strip = decimalFigure("0.8") * W + T;
    // every geometry: a permittivity below 1 would make the line faster than light
    r.note = permittivityNote(in.er);
    if (!r.note.empty())
        return r;
    const ExactNumber er = ExactNumber::typed(in.er);
    switch (in.type) {
    case SurfaceMicrostrip: {
        // One model for the impedance and the permittivity, so that the delay
        // (sqrt(Eeff)/c), the capacitance (delay / Z) and Z describe one line.
        setFigures(r, [=](int bits) {
            const MicrostripLine line = hammerstadJensen(w, h, t, er, bits);
            return lineOf(line.z0, line.eeff, bits);
        });
        r.rangeNote = surfaceRange(T, W, H, in.er);
        break;
    }
    case EmbeddedMicrostrip: {
        // H: the whole dielectric over the plane; H1: the plane to the trace.
        if (H < H1 + T) {
            r.note = "Note: the trace stands out of the dielectric (H1 + T above H); "
                     "use the Surface Microstrip for it";
            return r;
        }
        const Figure plane = decimalFigure("5.98") * H1;
        if (!(strip < plane)) {
            r.note = tooWide;
            return r;
        }
        const auto lambda = logOfRatio(plane, strip);
        // the cover over the trace raises the permittivity the field sees, up to er
        const ExactNumber cover = ExactNumber::decimal("-1.55") * h / h1;
        const auto covered = [er, cover](int bits) {
            return exactly(er) * (whole(1) - expEnclosure(cover, bits));
        };
        // Dielectric added anywhere only raises a line's capacitance, so the
        // covered trace is at least as slow as the same trace bare on H1
        // (itself never faster than light). The fit's factor stays below 1
        // however thick the cover: at low er it drops under that floor, to
        // below 1 for er = 1 (0.9163 with a 0.6 mm cover over H1 = 1 mm), a
        // wave faster than light. There the bare trace's Eeff is the bound.
        // At er = 1 it is 1 exactly, and the fit, 1 - e^(-1.55 H/H1), lies
        // below it for every cover: that is known, whatever bits the two
        // would take to part (some 1e-135 at H = 200 H1). Elsewhere they are
        // worked until they part; two that do not are the same figure to the
        // last digit printed, and the fit stands without the note.
        // (worked once for each number of bits, for the comparison, the note and the line)
        const auto bare =
            sharedWork<Enclosure>([=](int bits) { return hammerstadJensen(w, h1, t, er, bits).eeff; });
        const bool bound = er == ExactNumber(1) || below(covered, bare);
        // (the two as the report prints them: where they part beyond its last
        // decimal, by 1e-135 at H = 200 H1, the note says so rather than put
        // one figure below an equal one)
        if (bound) {
            const std::string fit = fixedText(EnclosedFigure(covered), 4);
            const std::string floor = fixedText(EnclosedFigure(bare), 4);
            r.boundNote = (fit == floor ? "Note: the cover fit gives an Eeff below the " + floor
                                              + " of the same trace uncovered, by less than its last decimal"
                                        : "Note: the cover fit gives Eeff = " + fit + ", below the " + floor
                                              + " of the same trace uncovered")
                          + "; a cover can only slow the wave, so Eeff is taken as " + floor;
        }
        setFigures(r, [=](int bits) {
            const Enclosure eeff = bound ? bare(bits) : covered(bits);
            return lineOf(whole(60) / squareRootOf(eeff, bits) * lambda(bits), eeff, bits);
        });
        r.rangeNote = embeddedRange(T, W, H1, in.er);
        break;
    }
    case SymmetricStripline: {
        // H: each plane to the near face of the trace. Cohn's strip narrowed
        // to 0.67 pi (0.8W + T): the 0.67 is the fit's, the pi is pi. The
        // logarithm is taken of the typed decimals' exact ratio over pi, so
        // a ratio close to pi keeps its digits; a trace that is not known to
        // fit (the two within 2^-mostBits) is as good as too wide.
        const Figure planes = Figure(ExactNumber(4)) * (Figure(ExactNumber(2)) * H + T);
        const ExactNumber ratio = planes.exact() / (decimalFigure("0.67") * strip).exact();
        const auto pi = [](int bits) { return piEnclosure(bits); };
        if (!below(pi, [ratio](int) { return exactly(ratio); })) {
            r.note = tooWide;
            return r;
        }
        const auto lambda = [ratio](int bits) { return lnOf(exactly(ratio) / piEnclosure(bits), bits); };
        // wholly in its dielectric: the wave runs at c / sqrt(er)
        setFigures(r, [=](int bits) {
            return lineOf(whole(60) / squareRootEnclosure(er, bits) * lambda(bits), exactly(er), bits);
        });
        r.rangeNote = striplineRange(T, W, H, "W/2H", "T/(2H + T)");
        break;
    }
    case AsymmetricStripline: {
        // H: plane to plane; H1: lower plane to the trace. The formula takes the
        // trace's distance to its nearer plane and to the farther one; turning
        // the board over changes nothing, so the two are ordered here.
        const Figure above = H - H1 - T;
        if (!(Figure() < above)) {
            r.note = "Note: the trace does not fit between the planes (H1 + T must stay below H)";
            return r;
        }
        const bool upperNearer = above < H1;
        const Figure &nearH = upperNearer ? above : H1;
        const Figure &farH = upperNearer ? H1 : above;
        const Figure gap = decimalFigure("1.9") * (Figure(ExactNumber(2)) * nearH + T);
        if (!(strip < gap)) {
            r.note = tooWide;
            return r;
        }
        const auto lambda = logOfRatio(gap, strip);
        const ExactNumber offCentre = ExactNumber(1) - nearH.exact() / (ExactNumber(4) * farH.exact());
        // a TEM line: its capacitance follows from its own delay and impedance
        setFigures(r, [=](int bits) {
            const Enclosure z0 = whole(80) / squareRootEnclosure(er, bits) * lambda(bits) * exactly(offCentre);
            return lineOf(z0, exactly(er), bits);
        });
        if (upperNearer)
            r.rangeNote = striplineRange(T, W, above, "W/2(H - H1 - T)", "T/(2(H - H1 - T) + T)");
        else
            r.rangeNote = striplineRange(T, W, H1, "W/2H1", "T/(2H1 + T)");
        break;
    }
    default:
        r.note = "Note: unknown trace type";
        return r;
    }
    return r;
}

std::vector<std::string> impedanceReport(const ImpedanceInput &in, const ImpedanceResult &r)
{
    const bool withH1 = in.type == EmbeddedMicrostrip || in.type == AsymmetricStripline;
    int n = 1;
    std::vector<std::string> lines;
    lines.push_back(formatText("%s calculator", in.typeName.c_str()));
    lines.push_back("Parameters:");
    auto echo = [&](const char *caption, const Entry &e) {
        lines.push_back(formatText("%d) %s= %s %s", n++, caption, echoNumber(e.value, 3, 7).c_str(), e.unit.c_str()));
    };
    echo("Trace thickness     ", in.thick);
    echo("Trace width         ", in.width);
    echo("Dielectric height   ", in.height);
    if (withH1)
        echo("Height of trace     ", in.height1);
    lines.push_back(formatText("%d) Dielectric constant = %s", n++, echoNumber(in.er, 3, 7).c_str()));
    if (!r.note.empty()) {
        lines.push_back(r.note);
    } else {
        if (!r.boundNote.empty())
            lines.push_back(r.boundNote);
        if (!r.rangeNote.empty())
            lines.push_back(r.rangeNote);
        const ExactNumber &cmPerInch = units::exactCentimetresPerInch();
        lines.push_back("\tCharacteristic impedance    Z = " + ohmText(r.z0, 10, 4));
        lines.push_back("\tCapacitance per unit length C = " + resultText(r.c0, 4, 10) + " pF/inch");
        lines.push_back("\tCapacitance per unit length C = " + resultText(r.c0 / cmPerInch, 4, 10) + " pF/cm");
        lines.push_back("\tPropagation delay        Tpd  = " + resultText(r.tpd, 4, 10) + " ps/inch");
        lines.push_back("\tPropagation delay        Tpd  = " + resultText(r.tpd / cmPerInch, 4, 10) + " ps/cm");
        if (in.type == SurfaceMicrostrip || in.type == EmbeddedMicrostrip)
            lines.push_back("\tEffective dielectric     Eeff = " + fixedText(r.eeff, 4, 10));
    }
    lines.push_back(" ");
    return lines;
}

} // namespace pcb
