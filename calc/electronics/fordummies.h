#pragma once
// The three small calculators for beginners: the series resistor of an LED, the
// timing of an NE555 timer and the LM317 adjustable regulator.

#include <string>
#include <vector>

namespace led {

// Colours of the preset list, in its order: red, amber, orange, yellow, green,
// blue, white.
inline constexpr int presetCount = 7;
// Typical forward voltage of a colour in volts; a negative value outside the list.
double presetVolts(int colour);
// The preset written in the unit a box shows: presetVolts / unitFactor (so
// 3.3 V becomes 3300 in a box showing mV). Negative outside the list.
double presetInUnit(int colour, double unitFactor);

struct Result
{
    bool valid = false;
    std::string note;     // "Note: ..." when no resistor value makes sense
    double r = 0;         // ohm
    double power = 0;     // W dissipated in the resistor
};

// supply V, forward voltage Vf (V), current I (A): R = (V - Vf) / I.
Result solve(double supply, double forward, double current);

// The report: one line "R = %7.1lf Ω, Rw = %.3lf W", or the note.
std::vector<std::string> report(const Result &r);

} // namespace led

namespace ne555 {

struct Astable
{
    double high = 0;   // s, output high (C charges through R1 + R2)
    double low = 0;    // s, output low (C discharges through R2)
    double period = 0; // s
};

// Monostable pulse width, s: 1.1 R1 C1.
double pulseWidth(double r1, double c1);
// Astable periods: t2 = 0.693 R2 C1, t1 = 0.693 (R1 + R2) C1.
Astable astable(double r1, double r2, double c1);

// The report for a mode (0 monostable, otherwise astable); resistances in ohm,
// capacitance in farad.
std::vector<std::string> report(int mode, double r1, double r2, double c1);

} // namespace ne555

namespace lm317 {

inline constexpr double reference = 1.25; // V between OUT and ADJ
inline constexpr double r1 = 240.0;       // ohm, from OUT to ADJ
inline constexpr double dropout = 3.0;    // V the regulator needs above its output
inline constexpr double alertTemp = 150.0; // degC

struct Input
{
    double vin = 0;       // V
    double vout = 0;      // V
    double current = 0;   // A
    double ambient = 0;   // degC
    bool heatSink = false;
    double thetaJA = 0;   // degC/W, without heat sink
    double thetaJC = 0;   // degC/W
    double heatSinkRes = 0; // degC/W
};

struct Result
{
    double r2 = 0;        // ohm
    double power = 0;     // W
    double junction = 0;  // degC
    bool alert = false;   // junction at or above 150 degC
};

// The highest output the input allows.
double maxOutput(double vin);
Result solve(const Input &in);

// Texts of the page's labels: "%.0lf", "%.3lf W", "%.1lf °C".
std::string r2Text(double ohms);
std::string powerText(double watts);
std::string junctionText(double celsius);

} // namespace lm317
