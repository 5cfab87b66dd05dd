#pragma once
// What the amplifier pages (BJT stages and the JFET stage) hand to the window:
// report lines, built whole here, and the cells of the live result table, with
// their texts, colours and tool tips. The window only copies them out.

#include <string>

#include "calc/textformat.h"
#include <vector>

// Text colours of the live result table.
enum class SheetColour { Red, Blue, DarkGreen, DarkMagenta };

// A caption cell of column 0. A section header is drawn white on black, bold.
struct SheetCaption
{
    int row;
    std::string text;
    SheetColour colour;
    std::string toolTip;
    bool header = false;
};

// A value cell of column 1: a number as "%10.5lf", or "n/a" (same width) when
// the figure does not exist for the present inputs.
struct SheetValue
{
    int row;
    std::string text;
    SheetColour colour;
    std::string toolTip;
};

// One report line. A resistance line keeps its printf format (one double, then
// one "%s" for the unit) and its value in ohms, so that the window prints it with
// the prefixed unit it uses everywhere (for example 1.200 KΩ); every other line
// is final text.
struct ReportLine
{
    std::string text;
    bool ohm = false;
    double ohms = 0.0;
};

// "%10.5lf" of v; "       n/a" (right-aligned in ten places) when v is not finite.
std::string sheetNumber(double v);

// A finished report line.
ReportLine reportText(const std::string &text);
// A resistance line: fmt takes the scaled value and its unit text (for example
// "\tRpi                = %10.5lf %s"). When ohms is not finite the line is
// final text with "n/a" in place of the number and unit.
ReportLine reportOhm(const char *fmt, double ohms);
// A value line: label, v as "%10.5lf" (with more decimals for a non-zero |v|
// below 0.001, up to three significant digits) and unit; when v is not finite
// the number reads "n/a" in ten places and the unit is dropped.
ReportLine reportValue(const char *label, const char *unit, double v);

// a in parallel with b; 0 when both are 0 (two shorts in parallel are a short).
double parallel(double a, double b);
