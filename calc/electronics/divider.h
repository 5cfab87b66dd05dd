#pragma once
// Voltage divider from standard resistors: R1 from the input to the output, R2
// from the output to ground, so Vout = Vin * R2 / (R1 + R2).

#include <string>
#include <vector>

// The series the divider page offers, in the order of its combo box.
enum class DividerSeries { E24, E96 };

struct DividerPair
{
    double r1; // candidate value, to be multiplied by the scale
    double r2;
};

struct DividerResult
{
    // A refusal or a shortcut ("Voltage ratio too low", ...): the report is this
    // one line and pairs is empty.
    std::string message;
    // Every pair at the smallest distance from the wanted ratio, R1 ascending,
    // then R2 ascending (R1 from 0.1 to 97.6, R2 from 1.0 to 9.76).
    std::vector<DividerPair> pairs;
};

DividerResult designDivider(double vin, double vout, DividerSeries series);

// The report: the message alone, or the header, at most ten pairs (scaled, only
// those whose scaled R1 is above 1 Ω), the real output of the first pair and " ".
std::vector<std::string> dividerReport(double vin, double vout, int scale, const DividerResult &result);
