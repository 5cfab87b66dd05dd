#pragma once
// Standard resistor values (E12, E24 and E96 of IEC 60063) and the resistor
// finder: how to reach an arbitrary resistance with one standard resistor or a
// series or parallel pair of them.

#include <cstddef>
#include <string>
#include <vector>

enum class ESeries { E12, E24, E96 };

// One decade of the series, 1.0 upward (E12: 1.0 .. 8.2, E24: 1.0 .. 9.1,
// E96: 1.00 .. 9.76).
const std::vector<double> &eSeriesDecade(ESeries series);

// The name the resistor pages give the series: "E12 (10%)", "E24 (5%)", "E96 (1%)".
const char *eSeriesName(ESeries series);

// The tolerance the name gives, as a fraction: 0.10, 0.05, 0.01.
double eSeriesTolerance(ESeries series);

// The series from 1 Ω up to the 1 MΩ decade (7 decades, ascending), every value
// rounded to the hundredth of an ohm so that 6.8 is 6.8 and not 6.800000000001.
std::vector<double> eSeriesValues(ESeries series);

// Index of the entry of table[0..last] (ascending) nearest to x; of two equally
// near entries the upper one. A target outside the table gives its first or last
// entry.
std::size_t nearestStandardValue(const double *table, double x, std::size_t last);

// One way of making the resistance: r2 is 0 for a single resistor.
struct ResistorCombination
{
    enum Kind { Single, Series, Parallel };
    Kind kind = Single;
    double r1 = 0.0;       // ohms
    double r2 = 0.0;       // ohms
    double combined = 0.0; // ohms
    double error = 0.0;    // relative: combined / desired - 1
};

struct ResistorFinderResult
{
    // Set when the desired value is refused (not above 0, or outside what two
    // resistors of the series reach: half its smallest value to twice its
    // largest, or within the series' tolerance of those ends); rows is then
    // empty.
    std::string note;
    // Best first (smallest |error|); the nearest single value is always last,
    // every pair listed before it comes closer than it.
    std::vector<ResistorCombination> rows;
};

// For each standard value the best partner in series and in parallel, over the
// whole series; one row per distinct pair that beats the nearest single value.
ResistorFinderResult findResistors(double desiredOhms, ESeries series);

// The report: title, one line per row, and a closing " " (or the note alone).
std::vector<std::string> resistorFinderReport(double desiredOhms, ESeries series,
                                              const ResistorFinderResult &result);

// A resistor value as printed in the reports: with the decimals it has (at most
// three), so 6.8 prints as "6.8" and 8200 as "8200"; width pads on the left.
std::string formatResistance(double ohms, int width = 0);
