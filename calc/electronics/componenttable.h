#pragma once
// Readers of the component tables shipped beside the program: peltier.dat
// (thermoelectric cooler modules) and rectifier.dat (bridge rectifiers).
//
// Both are plain UTF-8 text, one component per line: a name and numbers
// separated by commas. Whitespace at both ends of a line is dropped and inner
// runs of whitespace become one blank; a line that then begins with "//" is a
// comment and an empty line is ignored. Numbers use "." as the decimal point
// and may be written in exponent notation; a field that is not a number reads
// as 0. A line with the wrong number of fields is skipped and reported.

#include <istream>
#include <string>
#include <vector>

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
    std::vector<Skipped> skipped;   // in file order
};

// Fields per line of each table.
inline constexpr int peltierFields = 9;
inline constexpr int rectifierFields = 6;

// Reads every line of in; a record needs exactly fieldCount fields (at least 6).
Table read(std::istream &in, int fieldCount);

// peltier.dat: name, resistance (ohm), maximum current (A), maximum voltage (V),
// Qmax (W), maximum temperature difference (degC), then three further numbers
// (length, width and height in mm). A module whose maximum current or maximum
// temperature difference is zero cannot be evaluated (both divide) and is
// skipped as well.
Table readPeltier(std::istream &in);

// rectifier.dat: name, maximum reverse voltage (V), maximum forward current (A),
// forward drop of one diode (V), surge current (A), thermal resistance of one
// diode (degC/W).
Table readRectifier(std::istream &in);

// The log line for a skipped line, e.g.
// "peltier.dat, line 7: 8 fields where 9 are expected; line skipped".
std::string skippedText(const std::string &fileName, const Skipped &skipped);

// Whitespace at both ends removed, inner runs of blanks and tabs made one blank.
std::string simplified(const std::string &text);

// The number written in field (blanks around it allowed), or 0 when the field is
// not a number.
double fieldNumber(const std::string &field);

} // namespace componenttable
