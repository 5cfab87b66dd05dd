#pragma once
// Polynomial interpolation by Newton's divided differences: the points of the
// Polynomials page, their report lines and the point files that fill the page.

#include <istream>
#include <string>
#include <vector>

struct NewtonReport
{
    enum Error {
        None,
        TooFewPoints,    // fewer than two x values, or x and y counts differ
        BadNumber,       // the item at badPosition is not a number
        RepeatedX,       // two equal x values: no function goes through the points
        Overflow         // a divided difference (or the x span under it) exceeds the doubles
    };
    Error error = None;
    int badPosition = -1;           // 0-based position of the bad item

    // The points read (x and y of the same length n once the counts agree;
    // after a bad item they hold the values read before it, the rest 0).
    std::vector<double> x, y;
    // The divided differences f[x0], f[x0,x1], ... f[x0..x(n-1)].
    std::vector<double> diagonal;
    // The log lines, in order: the debug tables when asked for, then (when
    // there is no error) the diagonal and the polynomial. After a repeated x
    // they hold the debug lines of the columns finished before it, and so after
    // an overflow.
    std::vector<std::string> lines;
    // Orders of the difference columns begun, in order (the last one is where
    // a repeated x was found).
    std::vector<int> columns;
};

// Interpolates the points of two comma-separated lists of numbers.
NewtonReport newtonInterpolation(const std::string &xList, const std::string &yList, bool debug);

// The interpolation polynomial in Newton form: "P2(x) = 1 + 2 * (x - 0) + ...".
std::string newtonPolynomialText(const std::vector<double> &x, const std::vector<double> &diagonal);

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

PointFile readPointFile(std::istream &in);

// Why a point file that was read whole cannot fill the page, or "" when it
// can: it holds no point (empty, or blank lines only), or one of its lists is
// longer than the page's boxes hold (boxLength characters, counted as the
// boxes count them: UTF-16 code units). A list is never cut: a cut list would
// pair the wrong x and y values without a word.
std::string pointFileRefusal(const std::string &fileName, const PointFile &file, std::size_t boxLength);
