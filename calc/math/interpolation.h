#pragma once
// Polynomial interpolation by Newton's divided differences: the points of the
// Polynomials page, their report lines and the point files that fill the page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NewtonReport
{
    enum Error {
        None,
        TooFewPoints,    // fewer than two x values, or x and y counts differ
        BadNumber,       // the item at badPosition is not a number
        RepeatedX,       // two equal x values: no function goes through the points
        Overflow,        // a divided difference (or the x span under it) exceeds the doubles
        TooManyPoints    // more than maxNewtonPoints points: nothing is read or computed
    };
    Error error = None;
    int badPosition = -1;           // 0-based position of the bad item
    std::size_t points = 0;         // the items of each list (TooManyPoints says how many)

    // The points read (x and y of the same length n once the counts agree;
    // none after a bad item, whose report line says there is nothing to plot).
    std::vector<double> x, y;
    // The divided differences f[x0], f[x0,x1], ... f[x0..x(n-1)].
    std::vector<double> diagonal;
    // The log lines, in order: the debug tables when asked for (at most
    // debugTableLimit lines of them, then a line that says where they stop),
    // then (when there is no error) the diagonal, the polynomial and, when it
    // misses its points, the note of newtonMissNote. After a
    // repeated x they hold the debug lines of the columns finished before it,
    // and so after an overflow.
    std::vector<std::string> lines;
    // Orders of the difference columns begun, in order (the last one is where
    // a repeated x was found).
    std::vector<int> columns;
};

// The most points the page interpolates. The table of divided differences
// and the check of the printed polynomial at every node take time with the
// square of the points: 10,000 points take about a second from the click to
// the painted log (Debug on or off: the debug tables stop at debugTableLimit
// lines), 20,000 four times as long with no word on the screen meanwhile.
constexpr std::size_t maxNewtonPoints = 10000;

// The most characters a point list (a box of the page, a list read from a
// point file) holds: maxNewtonPoints numbers of every double's 17 significant
// digits with sign and exponent, "-1.2345678901234567e-308" and a comma each.
// Counted as the boxes count them (UTF-16 code units).
constexpr int pointListLimit = 250000;

// What the page says when a paste or a key would make a list longer.
std::string pointListTooLongMessage(char axis);

// Interpolates the points of two comma-separated lists of numbers. The
// polynomial's line is at most lineLimit characters long (see
// newtonPolynomialText).
NewtonReport newtonInterpolation(const std::string &xList, const std::string &yList, bool debug,
                                 std::size_t lineLimit = SIZE_MAX);

// The most lines of debug tables in one report: the tables of n points take
// n (n + 1) / 2 lines (12.5 million for 5,000 points), which would hold up the
// log for minutes. About 0.4 s of the log's time.
constexpr std::size_t debugTableLimit = 10000;

// The longest polynomial line written term by term (the expanded form repeats
// every earlier factor in each term, so it grows with the square of the points).
constexpr std::size_t expandedPolynomialLimit = 65536;

// The interpolation polynomial's line. Up to expandedPolynomialLimit (and
// lineLimit) characters in the expanded Newton form, "P2(x) = 1 + 2 * (x - 0) +
// 1 * (x - 0) * (x - 1)"; beyond, nested, "P2(x) = 1 + (x - 0) * (2 + (x - 1) *
// (1))", which takes every number once and evaluates to the same figures; when
// even that is longer than lineLimit, a line that says so in its place. Nodes
// and coefficients print as the calculator reads them back as the same doubles
// (calculatorNumber: eight digits at least, "1.5 / 10^5" for 1.5e-05).
std::string newtonPolynomialText(const std::vector<double> &x, const std::vector<double> &diagonal,
                                 std::size_t lineLimit = SIZE_MAX);

// A note when the polynomial of the diagonal (as printed, each number read back
// as the same double) does not give back the y values at its nodes to 8 digits
// of the largest |y|, else "". The Newton form computed in doubles loses its
// digits for nodes of very different sizes or for many points; the note names
// the worst node (0-based position, as the page counts), the value there and
// how far it is off. Evaluated in about twice double precision, so the figure
// is the polynomial's own, not rounding of the evaluation.
std::string newtonMissNote(const std::vector<double> &x, const std::vector<double> &y,
                           const std::vector<double> &diagonal);

// The messages of the page's "SYNTAX ERROR" box.
std::string newtonErrorText(const NewtonReport &report);

// A point file: one point per line, x and y as the first two comma-separated
// fields (further fields ignored). The fields are taken as written; the
// interpolation checks them. Blank lines at the end of the file (most editors
// leave one or more) are not points; a blank line before a point is an error.
struct PointFile
{
    std::string xList, yList;    // comma-separated, ready for the page
    int errorLine = 0;           // 1-based line with fewer than two fields; 0 when read
    std::size_t points = 0;      // points read (0 after an error)
    int lines = 0;               // lines in the file, blank ones included
};

// Reads the point file's text (UTF-8, as the page decodes it).
PointFile readPointFile(std::string_view text);

// The most bytes of a point file the page reads. A file of maxNewtonPoints
// points written with every double's 17 digits takes about 500 kB; the bound
// leaves room for some 1,600 bytes a line of further columns, which the page
// ignores. A larger file is refused at its size, unread: read whole, a file of
// a gigabyte held the window for half a minute and took gigabytes of memory,
// and one of 5 GB ended the program.
constexpr std::uint64_t maxPointFileBytes = 16 << 20;

// The refusal of a point file of fileBytes bytes, more than maxPointFileBytes.
std::string pointFileTooLargeMessage(const std::string &fileName, std::uint64_t fileBytes);

// Why a point file that was read whole cannot fill the page, or "" when it
// can: it holds no point (empty, or blank lines only), more points than the
// page interpolates (maxNewtonPoints), or one of its lists is longer than the
// page's boxes hold (boxLength characters, counted as the boxes count them:
// UTF-16 code units). A list is never cut: a cut list would pair the wrong x
// and y values without a word.
std::string pointFileRefusal(const std::string &fileName, const PointFile &file, std::size_t boxLength);
