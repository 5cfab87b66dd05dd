#pragma once
// The RLC calculator: nine two- and three-element circuits (a series R-C charged
// from DC, and series and parallel R-C, R-L, L-C and R-L-C at a frequency), with
// reactances, impedance, phase, resonance and quality factor.

#include <string>
#include <vector>

#include "calc/exactnumber.h"
#include "calc/units.h"

// The configurations, in the order of the page's configuration box.
enum class RlcConfig {
    RcSeriesDc = 0,
    RcSeries,
    RlSeries,
    LcSeries,
    RlcSeries,
    RcParallel,
    RlParallel,
    LcParallel,
    RlcParallel
};
constexpr int rlcConfigCount = 9;

// The five inputs of the page, in the order of the report's input list.
enum RlcInputIndex { RlcRes = 0, RlcInd, RlcCap, RlcFreq, RlcVolt, RlcInputCount };

// The units of the two boxes whose units run from large to small, to SI, by
// combo index (units::factor). The resistance, frequency and voltage boxes use
// units::milliOhm, units::hertz and units::milliVolt.
inline constexpr units::Unit rlcIndFactors[] = {{"H", 1.0}, {"mH", 1e-3}, {"\u03bcH", 1e-6}, {"nH", 1e-9}};
inline constexpr units::Unit rlcCapFactors[] = {{"F", 1.0}, {"\u03bcF", 1e-6}, {"nF", 1e-9}, {"pF", 1e-12}};

// Which inputs configuration index uses (R, L, C, f, V), and the resource name
// of its schematic ("rlc_s1" ...). False / empty for an index outside 0..8.
bool rlcUsesInput(int config, RlcInputIndex input);
std::string rlcPicture(int config);

struct RlcInput
{
    int config = 0;
    // Values in SI units (ohm, henry, farad, hertz, volt): the decimals typed
    // times the powers of ten of their units, exactly. The figures that may
    // run past the 17 digits a double holds (the angular frequency, the DC
    // charge, at the boxes' ends 1e24 s) are worked from them exactly (pi to
    // 72 digits), the quality factor and the resonance in the widest floating
    // type, and each is rounded once.
    Figure R, L, C, f, V;
    // What the page shows: each input's value as entered, its unit text (UTF-8)
    // and whether its box is shown; the report lists the shown inputs.
    double entered[RlcInputCount] = {};
    std::string unit[RlcInputCount];
    bool shown[RlcInputCount] = {};
};

// Every line of the report, in order: title, the numbered shown inputs, " ",
// the configuration's results, " ". An unknown configuration gives " " alone.
std::vector<std::string> rlcReport(const RlcInput &in);
// The numbered input lines alone ("1) Resistance  = 1000.000 Ω" ...), then " ".
std::vector<std::string> rlcInputLines(const RlcInput &in);

