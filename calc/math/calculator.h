#pragma once
// The text side of the Math tab's expression calculator: unit suffixes after
// numbers, the definitions and keywords of a script, the points of a run and
// the line that reports a result. The evaluation itself belongs to the parser.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/math/textencoding.h"

// A unit or multiplier written right after a number ("10k", "4.7uF", "5keV")
// and the factor it stands for.
struct UnitSuffix
{
    const char *suffix;
    const char *factor;   // an exact decimal: "1e3", "1.602176634e-16"
};

// Every suffix the calculator understands, in the order of the help page.
const std::vector<UnitSuffix> &unitSuffixes();

// Rewrites each number that carries a unit suffix as the exact decimal it
// stands for, written out in brackets: "2.2nF" reads (0.0000000022) and "1/2k"
// 1/(2000), so the parser reads the double nearest to 2.2e-9, as it reads any
// decimal it is given; "5keV" is 5 x 1.602176634e-16 worked out exactly,
// (0.000000000000000801088317). A number with an exponent part (which the
// parser refuses) is left as written. Blanks are removed first, as the parser
// removes them, so "10 kHz" is 10kHz. A suffix counts only right after a
// number and when no letter, digit or "_" follows it; names (isFinite, Vin)
// and the raw digits of hex(...) and bin(...) stay untouched. The longest
// fitting suffix wins ("kHz" before "k"). Rewriting twice changes nothing more.
std::string replaceUnitSuffixes(const std::string &text);

// Replaces each definition name that stands as a whole word in text by its
// value in brackets. A value may use other definitions, whatever their order in
// the script; their names are replaced in it the same way. Where several names
// fit at one place the longest wins ("ab" before "a"). The word right after a
// number, blanks between aside, is no definition's name: it is the number's
// unit suffix, as replaceUnitSuffixes reads it ("3.A" and "3 A" stay, to read
// 3), or glued to it. Answers false, with an empty out and error saying why,
// when definitions that text reaches use one another in a cycle (error names
// it, with the definitions' lines when lines is given) or when a text would
// grow beyond limit characters: definitions that use one another multiply its
// length at every level.
bool expandDefinitions(const std::string &text,
                       const std::map<std::string, std::string> &definitions,
                       const std::map<std::string, std::size_t> *lines, std::size_t limit,
                       std::string &out, std::string &error);

// The same without a limit; an empty text when the definitions text reaches
// form a cycle.
std::string applyDefinitions(const std::string &text,
                             const std::map<std::string, std::string> &definitions);

// The longest expression a script's definitions may build. Far beyond any
// script written by hand, and still compiled and run at once.
inline constexpr std::size_t maxScriptExpression = 65536;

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
    std::size_t expressionLine = 0;  // the "expr" line that gave it; 0: the Easy box's
    unsigned long long points = 0;
    double step = 0;
    std::string title, xLegend, yLegend;
    std::map<std::string, std::string> definitions;             // name -> value
    std::map<std::string, std::size_t> definitionLines;         // name -> line of its last "def"
    std::string error;               // set when a line cannot be used; the run is refused
};

// The script with its comments blanked out, as the script editor shows them:
// from "/*" to the next "*/" (across lines, the closing "*/" included; "/*/"
// opens and closes one), and from "//" to the end of the line. A "//" inside
// the line's quoted text (from its first double quote to its last) is text;
// the comment then begins after the closing quote. Each comment becomes one
// blank, so the lines and their numbers stay.
std::string scriptWithoutComments(const std::string &script);

// Reads a script: "def NAME VALUE" (VALUE the rest of the line, blanks
// removed; one "=" between NAME and VALUE is read as in "expr =", so
// "def k = 3" is def k 3), "iterate N" and "step S" (N and S the rest of the
// line after the keyword and any letters glued to it, blanks removed:
// "iterate 1 000" is 1000, "step0.5" 0.5, "steps 2" 2), "expr = EXPRESSION",
// "title", "xLegend" and "yLegend" with a quoted text; comments (above) are
// skipped. N and S are plain numbers, with or without an exponent; N is read
// as the exact number written ("1e3" and "1000.0" are 1000), and one that is
// not a whole number from 1, or is more than maxCalculatorPoints, is refused
// with its line, as is an S that is not a number. A keyword is recognised at
// the start of a line, after its white space has been simplified, in its own
// letters only. A keyword line not in its form is refused with its line and
// the form: "def" without a name (one that begins with a letter; "_" is none)
// or a value, "expr" without "=", "title", "xLegend" or "yLegend" without a
// double quote ("iterate" and "step" as above). A line that no keyword reads
// but that has the shape of a setting, a name followed by a number or a
// quoted text (iterations 50, Title "A") or a name given a value with "="
// (Expr = x*5, a = 2*21, deflection = 5), is refused with its line and its
// word, as is a longer word beginning with "def" with no definition after it
// ("default 3", "deflection 5 mm") and a line that would be a keyword's line
// if the keyword were in its own letters ("DEF k 3", "STEP x"); other lines
// (plain words, an expression, "x == 2", "var x") are ignored. A refusal
// quotes a long line or word by its start (quotedPart).
//
// With check, what the parser says of each definition's value and of each
// "expr" line's expression that a later one replaces, as the run would read
// it (unit suffixes written out, every definition's name a bracketed 1, as
// it is a bracketed value in the run): the first one refused is refused with
// its line and the parser's word ("Line 3: Undefined variable: '1e3'"),
// unless an earlier line was refused. The expression the run evaluates is
// compiled by the run alone (twice would double the wait for a long one);
// expressionLine names its line when the parser refuses it.
using ExpressionCheck = std::function<std::string(const std::string &expression)>;
ScriptSettings readScript(const std::string &script, const ScriptDefaults &defaults,
                          const ExpressionCheck &check = {});

// The refusal of a script's line: "Line 3: " and what is wrong with it.
std::string scriptLineError(std::size_t line, const std::string &what);

// The log line of a script run that has no "expr" line and so evaluates the
// Easy box's expression (given as typed, cut after 60 characters).
std::string easyExpressionLine(const std::string &expression);

// The expression a script run evaluates: its definitions applied, then its
// unit suffixes. When the definitions form a cycle, whether the expression uses
// it or not, or would make it longer than maxScriptExpression, answers an empty
// text and *error says why. A cycle is named from where the expression enters
// it; one the expression does not use, from where the script's first
// definition that leads to it enters it ("def a b", "def b a": a -> b -> a).
std::string scriptExpression(const ScriptSettings &settings, std::string *error = nullptr);

// A script file's bytes as the editor's text: decoded without loss when it is
// not UTF-8 (see decodeText), line ends CR LF and CR made "\n", and the text
// ending at the first NUL character.
struct ScriptFileText
{
    std::string text;                          // UTF-8
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t malformed = 0;                 // characters of the text read as U+FFFD
    int nulLine = 0;                           // 1-based line of the NUL that ended the text; 0: none
    // Set when only the head of a longer file was read: the bound it was read
    // with, the file's size and the bytes of the head that the text holds.
    std::uint64_t readLimit = 0;
    std::uint64_t fileSize = 0;
    std::uint64_t usedBytes = 0;
    bool cut() const { return fileSize > usedBytes; }
    // The text is not all of the file: writing it back would lose the rest.
    bool lossy() const { return malformed > 0 || nulLine > 0 || cut(); }
};

ScriptFileText readScriptFile(std::string_view bytes);

// The largest script file the editor reads, in bytes (1 MiB): the Load button
// refuses a larger one unread, the start reads only this much of a larger kept
// script, and the exit keeps no script larger than this, so that the next start
// shows whole what the exit kept. A script is a few lines, and this holds the
// longest expression a run takes (maxScriptExpression) many times over. A
// script of one line of that length is laid out and coloured in some two
// seconds; one of 100 MB held the window for half a minute, and one of a
// gigabyte would not fit in a text at all.
inline constexpr std::uint64_t scriptFileLimit = 1024 * 1024;

// A script read from head, the first bytes of a file of fileSize bytes read
// with the bound limit. When the file is longer than head, the text keeps the
// whole lines of head (or, when it holds no line end, its whole characters)
// and is marked cut.
ScriptFileText readScriptFileHead(std::string_view head, std::uint64_t fileSize, std::uint64_t limit);

// The log lines about a script file read: its encoding when not UTF-8 (saving
// writes UTF-8), characters that could not be read, a NUL that ended it, or
// the bound that left the rest of it unread; and characters that start a new
// line in the editor only (U+2029, U+FDD0, U+FDD1), which a save writes as
// line ends.
std::vector<std::string> scriptFileNotes(const std::string &fileName, const ScriptFileText &file);

// An expression with nothing to evaluate (empty, or blanks only) and what the
// calculator says of it.
bool isEmptyExpression(std::string_view text);
inline constexpr const char *emptyExpressionMessage = "The expression is empty: there is nothing to evaluate.";

// The longest expression the f(y) box takes, in characters (UTF-16 code units,
// as the box counts them). Qt cut a longer paste there without a word, and the
// cut text was evaluated; a text that would pass it is refused instead.
inline constexpr int maxExpressionLength = 32767;
// What the page says when it refuses one.
std::string expressionTooLongMessage();

// What the Plot button says when there are no points to plot (before any run,
// or after a run that failed or was stopped, which keeps none).
inline constexpr const char *nothingToPlotLine =
    "Nothing to plot: there are no points. Run Iterate and Plot or a script first; a failed or "
    "stopped run keeps none.";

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

// The log line of a run some of whose points are not finite numbers (inf,
// -inf or NaN, as at a pole, in y or in x): the plot leaves those points
// out, a gap in the curve. "1 of 3 points has no finite value (at x = 2.5) and is left out of
// the plot." Empty when every value is finite.
std::string nonFinitePointsLine(const double *x, const double *y, std::size_t n);

// The report line of one result with the given number of significant digits
// (0..20): "> 6.28319". NaN prints as NaN, infinities as inf and -inf.
std::string calculatorResultLine(double value, int digits);
