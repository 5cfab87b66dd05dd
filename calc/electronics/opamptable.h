#pragma once
// The op-amp model table (sys/electronics/opamp.dat): one model per line, fifteen
// fields separated by ";":
//   name; description; min supply; max supply (V, total); GBW (MHz);
//   slew rate (V/us); offset (mV); noise at 1 kHz (nV/rtHz); bias current (pA);
//   CMRR (dB, or a ratio above 150); output current (mA);
//   input headroom to the negative rail; input headroom to the positive rail;
//   output swing to the negative rail; output swing to the positive rail (V).
// The headroom and swing figures say how far the limit lies below the rail, so
// a limit inside the negative rail is negative and one inside the positive rail
// positive. Lines starting with "//" are comments; empty lines are ignored.

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "calc/textlines.h"

struct OpAmpModel
{
    std::string name;          // UTF-8, as written (blanks kept)
    std::string description;   // UTF-8, as written
    double minSupply = 0;        // V, total
    double maxSupply = 0;        // V, total
    double gbw = 0;              // MHz
    double slewRate = 0;         // V/us
    double offsetVoltage = 0;    // mV
    double noiseDensity = 0;     // nV/sqrt(Hz) at 1 kHz
    double biasCurrent = 0;      // pA
    double cmrr = 0;             // dB
    double outputCurrent = 0;    // mA
    double inputHeadroomNeg = 0; // V below the negative rail
    double inputHeadroomPos = 0; // V below the positive rail
    double outputSwingNeg = 0;   // V below the negative rail
    double outputSwingPos = 0;   // V below the positive rail
    // The number fields as the file writes them, blanks trimmed, from the
    // minimum supply on (index 0) to the output swing (12): the report's
    // data lines print a figure with the decimals its field is written
    // with. Empty where the field is no number (read as 0), or for a model
    // that was not read from a file.
    std::array<std::string, 13> written;
};

struct OpAmpTable
{
    std::vector<OpAmpModel> models;   // accepted lines, in file order
    // One line per line of the file that was skipped, or whose number field was
    // read as 0, each naming the line number ("opamp.dat line 7 skipped: ...").
    // Only the first opAmpNotedLines lines with notes are listed; a closing
    // note counts the others ("opamp.dat: 6545 more lines skipped, ...").
    std::vector<std::string> notes;
};

// Lines of a damaged table listed one by one before the rest are only counted.
constexpr int opAmpNotedLines = static_cast<int>(listedBadLines);

// Fields a model line has.
constexpr int opAmpFieldCount = 15;
static_assert(std::tuple_size<decltype(OpAmpModel::written)>::value == opAmpFieldCount - 2,
              "a written text for every number field");

// Reads the whole table. Lines may be of any length and end in LF, CR LF or a
// lone CR; a UTF-8 byte-order mark at the start is ignored. A line with another
// number of fields is skipped, and so is one whose name or description is
// longer than the page can show (longestTableName, longestTableDescription
// characters); a number field that does not hold a number reads
// as 0 ("." is the decimal point whatever the locale). A model whose figures
// cannot describe a part is skipped too: a gain-bandwidth product or maximum
// supply not above 0, a negative minimum supply, a minimum supply above the
// maximum, a negative slew rate, noise density, CMRR or output current, or
// input or output limits that leave no range between the rails at the maximum
// supply.
OpAmpTable readOpAmpTable(std::istream &in);

// The CMRR field in dB: a value above 150 is taken as a ratio and converted with
// 20 log10; up to 150 it already is in dB.
double opAmpCmrrDb(double field);
