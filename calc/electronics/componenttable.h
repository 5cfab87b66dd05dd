#pragma once
// Readers of the component tables shipped beside the program: peltier.dat
// (thermoelectric cooler modules) and rectifier.dat (bridge rectifiers).
//
// Both are plain UTF-8 text, one component per line: a name and numbers
// separated by commas. Whitespace at both ends of a line is dropped and inner
// runs of whitespace become one blank; a line that then begins with "//" is a
// comment and an empty line is ignored; lines may end in LF, CR LF or a lone
// CR. Numbers use "." as the decimal point and may be written in exponent
// notation. A line is skipped and reported (with its number) when it has the
// wrong number of fields, a name that is empty, longer than longestTableName
// characters, not UTF-8 or holds control characters, a field after the name that is not a number, or figures that
// cannot describe the component.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "calc/textlines.h"

namespace componenttable {

// One accepted line: field 0 as the name (UTF-8, as written) and the next five
// fields as numbers. Further fields must be present but are not kept.
struct Record
{
    std::string name;
    double values[5] = {0, 0, 0, 0, 0};
};

// A line that was not accepted, with its 1-based number and why.
struct Skipped
{
    int line = 0;
    std::string reason;
};

struct Table
{
    std::vector<Record> records;    // in file order
    // The first listedSkips skipped lines, in file order; the others are only
    // counted, so a damaged file of a million lines writes a few log lines.
    std::vector<Skipped> skipped;
    long moreSkipped = 0;
};

// Skipped lines of one table listed one by one before the rest are counted.
inline constexpr std::size_t listedSkips = listedBadLines;

// What the T.E.C. page's boxes hold at most (resistance, current, Qmax, and
// the thermal conductance Qmax / dTmax).
inline constexpr double peltierBoxLimit = 1000.0;
// The least figure each of those boxes shows as other than 0 (at 2 decimals,
// the conductance's at 6): half its last decimal.
inline constexpr double peltierBoxLeast = 0.005;
inline constexpr double peltierConductanceLeast = 0.0000005;

// Fields per line of each table.
inline constexpr int peltierFields = 9;
inline constexpr int rectifierFields = 6;

// Reads every line of in; a record needs exactly fieldCount fields (at least 6),
// a name and a number in every other field.
Table read(std::istream &in, int fieldCount);

// peltier.dat: name, resistance (ohm), maximum current (A), maximum voltage (V),
// Qmax (W), maximum temperature difference (degC), then three further numbers
// (length, width and height in mm). A module whose maximum current or maximum
// temperature difference is zero cannot be evaluated (both divide) and is
// skipped as well, and so is one with a figure not above 0 or a resistance,
// maximum current, Qmax or thermal conductance (Qmax / dTmax) that the page's
// boxes cannot show: above what they hold, or so small that they show 0.
Table readPeltier(std::istream &in);

// rectifier.dat: name, maximum reverse voltage (V), maximum forward current (A),
// forward drop of one diode (V), surge current (A), thermal resistance of one
// diode (degC/W). Ratings, forward drop and thermal resistance must be above
// 0, the forward drop below the voltage rating, the surge current not negative.
Table readRectifier(std::istream &in);

// The log line for a skipped line, e.g.
// "peltier.dat, line 7: 8 fields where 9 are expected; line skipped".
std::string skippedText(const std::string &fileName, const Skipped &skipped);

// The log lines of a table's skipped lines: one per listed line, then, when
// more were skipped, "rectifier.dat: 6535 more lines skipped, not listed one by one".
std::vector<std::string> skippedLines(const std::string &fileName, const Table &table);

// Whitespace at both ends removed, inner runs of blanks and tabs made one blank.
std::string simplified(const std::string &text);

// The number written in field (blanks around it allowed); nothing when the
// field is not a finite number.
std::optional<double> readNumber(const std::string &field);

// readNumber, or 0 when the field is not a number.
double fieldNumber(const std::string &field);

} // namespace componenttable
