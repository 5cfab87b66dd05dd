#pragma once
// The text side of the Math tab's expression calculator: unit suffixes after
// numbers, the definitions and keywords of a script, the points of a run and
// the line that reports a result. The evaluation itself belongs to the parser.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// A unit or multiplier written right after a number ("10k", "4.7uF", "5keV")
// and the factor that replaces it.
struct UnitSuffix
{
    const char *suffix;
    const char *factor;   // appended to the number: "*10^3"
};

// Every suffix the calculator understands, in the order of the help page.
const std::vector<UnitSuffix> &unitSuffixes();

// Rewrites each number that carries a unit suffix as a bracketed product, so
// that "1/2k" reads 1/(2*10^3) and "2kV" reads (2*10^3). A suffix counts only
// directly after a number and when no letter, digit or "_" follows it; names
// (isFinite, Vin) and the raw digits of hex(...) and bin(...) stay untouched.
// The longest fitting suffix wins ("kHz" before "k"). Rewriting twice changes
// nothing more.
std::string replaceUnitSuffixes(const std::string &text);

// Replaces each definition name that stands as a whole word in text by its
// value in brackets. The names are applied one after the other in descending
// order, so a value may use a name that sorts before its own.
std::string applyDefinitions(const std::string &text,
                             const std::map<std::string, std::string> &definitions);

// What a run starts from before its script is read.
struct ScriptDefaults
{
    std::string expression;          // the calculator's expression box
    unsigned long long points = 1000;
    double step = 1.0;
    std::string title, xLegend, yLegend;
};

// A script read line by line: the last keyword line of each kind wins.
struct ScriptSettings
{
    std::string expression;          // definitions not yet applied
    unsigned long long points = 0;
    double step = 0;
    std::string title, xLegend, yLegend;
    std::map<std::string, std::string> definitions;
    std::string error;               // set when a line cannot be used; the run is refused
};

// Reads a script: "def NAME VALUE", "iterate N", "step S", "expr = EXPRESSION",
// "title", "xLegend" and "yLegend" with a quoted text; lines starting with "//"
// are comments, other lines are ignored. A keyword is recognised at the start
// of a line, after its white space has been simplified.
ScriptSettings readScript(const std::string &script, const ScriptDefaults &defaults);

// The expression a script run evaluates: its definitions applied, then its
// unit suffixes.
std::string scriptExpression(const ScriptSettings &settings);

// The largest run the calculator keeps in memory and plots: two arrays of
// doubles here and a copy in the plot window.
inline constexpr unsigned long long maxCalculatorPoints = 10000000ULL;

// The abscissa of point k of a run from start by step.
inline double runAbscissa(double start, double step, std::size_t k)
{
    return start + static_cast<double>(k) * step;
}

// Where point k stands in a run of n points: 0 at the first, 1 at the last,
// 0 for a run of one point.
inline double runFraction(std::size_t k, std::size_t n)
{
    return n > 1 ? static_cast<double>(k) / static_cast<double>(n - 1) : 0.0;
}

// The report line of one result with the given number of significant digits
// (0..20): "> 6.28319". NaN prints as NaN, infinities as inf and -inf.
std::string calculatorResultLine(double value, int digits);
