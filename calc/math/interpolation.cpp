#include "calc/math/interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/math/plaintext.h"
#include "calc/textformat.h"

namespace {

std::vector<std::string> listItems(const std::string &list)
{
    std::vector<std::string> items;
    for (std::string_view part : splitText(list, ','))
        items.push_back(simplifiedText(part));
    return items;
}

// A node or coefficient of the printed polynomial: eight significant digits as
// a rule, more where the double needs them, written so that the calculator
// reads it back as the same double ("2.7024182 / 10^6", never an exponent it
// cannot read), so that the line a user copies passes through the points.
std::string polynomialNumber(double v)
{
    return calculatorNumber(v, 8);
}

} // namespace

NewtonReport newtonInterpolation(const std::string &xList, const std::string &yList, bool debug,
                                  std::size_t lineLimit)
{
    NewtonReport r;
    const std::vector<std::string> xs = listItems(xList);
    const std::vector<std::string> ys = listItems(yList);
    if (xs.size() < 2 || xs.size() != ys.size()) {
        r.error = NewtonReport::TooFewPoints;
        return r;
    }
    if (xs.size() > maxNewtonPoints) {
        r.error = NewtonReport::TooManyPoints;
        r.points = xs.size();
        return r;
    }

    const std::size_t n = xs.size();
    r.x.assign(n, 0.0);
    r.y.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!readPlainDouble(xs[i], r.x[i]) || !readPlainDouble(ys[i], r.y[i])) {
            // Nothing of a list that failed is kept: a point made of the
            // items read and a zero would be plotted as if entered.
            r.error = NewtonReport::BadNumber;
            r.badPosition = static_cast<int>(i);
            r.x.clear();
            r.y.clear();
            r.lines.push_back("Nothing to plot from these lists: the number in position "
                              + std::to_string(i) + " is incorrect.");
            return r;
        }
    }

    // a holds the current column of the table; column k + 1 replaces it in
    // place from the bottom up, so its top entry is the diagonal.
    std::vector<double> a = r.y;
    std::vector<double> b(n, 0.0);
    r.diagonal.assign(n, 0.0);
    // The debug tables take n (n + 1) / 2 lines; a block that would go past
    // debugTableLimit is not printed, nor any after it, and a line says so.
    std::size_t tableLines = 0;
    bool tablesStopped = !debug;
    for (std::size_t k = 0; k < n; ++k) {
        r.diagonal[k] = a[k];
        if (k + 1 < n)
            r.columns.push_back(static_cast<int>(k + 1));
        for (std::size_t j = k + 1; j < n; ++j) {
            const double dx = r.x[j] - r.x[j - k - 1];
            if (dx == 0.0) {
                r.error = NewtonReport::RepeatedX;
                r.diagonal.clear();
                return r;
            }
            b[j] = (a[j] - a[j - 1]) / dx;
            // Points far apart in value (1e308 and -1e308) overflow the
            // differences; an overflowing span of x would make them wrongly 0.
            if (!std::isfinite(dx) || !std::isfinite(b[j])) {
                r.error = NewtonReport::Overflow;
                r.diagonal.clear();
                return r;
            }
        }
        if (!tablesStopped && tableLines + (n - k) > debugTableLimit) {
            tablesStopped = true;
            const std::uint64_t rest = static_cast<std::uint64_t>(n - k) * (n - k + 1) / 2;
            r.lines.push_back("The debug tables stop here: from \"" + std::to_string(k)
                              + ") Function values:\" on they would take " + groupedDigits(rest)
                              + " more lines, beyond the " + groupedDigits(debugTableLimit)
                              + " the log gives them.");
        }
        const bool printed = !tablesStopped;
        if (printed) {
            tableLines += n - k;
            r.lines.push_back(std::to_string(k) + ") Function values:");
        }
        for (std::size_t j = k + 1; j < n; ++j) {
            a[j] = b[j];
            if (printed)
                r.lines.push_back(formatText("\t%3d) %.12g", static_cast<int>(j), a[j]));
        }
    }

    r.lines.emplace_back("The diagonal values are:");
    for (std::size_t k = 0; k < n; ++k)
        r.lines.push_back(formatText("\t%3d) %.12g", static_cast<int>(k), r.diagonal[k]));
    r.lines.push_back(newtonPolynomialText(r.x, r.diagonal, lineLimit));
    const std::string miss = newtonMissNote(r.x, r.y, r.diagonal);
    if (!miss.empty())
        r.lines.push_back(miss);
    return r;
}

std::string newtonPolynomialText(const std::vector<double> &x, const std::vector<double> &diagonal,
                                 std::size_t lineLimit)
{
    if (diagonal.empty())
        return std::string();
    const std::size_t n = diagonal.size();
    const std::string head = "P" + std::to_string(n - 1) + "(x) = ";

    // Each number once; the lengths of both forms follow from them without
    // writing either (the expanded form of 5,000 points would take 160 MB).
    std::vector<std::string> nodes(n - 1), magnitudes(n);
    for (std::size_t j = 0; j + 1 < n; ++j)
        nodes[j] = polynomialNumber(std::fabs(x[j]));
    for (std::size_t k = 0; k < n; ++k)
        magnitudes[k] = polynomialNumber(std::fabs(diagonal[k]));

    // Expanded: c0 + c1 * (x - x0) + c2 * (x - x0) * (x - x1) + ...: term k
    // repeats the k factors before it, so the line grows with the square of
    // the points. " * (x - " and ")" take 9 characters around a node.
    const std::string first = polynomialNumber(diagonal[0]);
    std::uint64_t expanded = head.size() + first.size();
    std::uint64_t factors = 0;   // the factors of term k, all together
    for (std::size_t k = 1; k < n; ++k) {
        factors += 9 + nodes[k - 1].size();
        expanded += 3 + magnitudes[k].size() + factors;
    }
    if (expanded <= expandedPolynomialLimit && expanded <= lineLimit) {
        std::string text;
        text.reserve(static_cast<std::size_t>(expanded));
        text = head + first;
        for (std::size_t k = 1; k < n; ++k) {
            text += diagonal[k] >= 0 ? " + " : " - ";
            text += magnitudes[k];
            for (std::size_t j = 0; j < k; ++j) {
                text += x[j] >= 0 ? " * (x - " : " * (x + ";
                text += nodes[j];
                text += ')';
            }
        }
        return text;
    }

    // Nested, the same polynomial with every node and coefficient once:
    // c0 + (x - x0) * (c1 + (x - x1) * (c2 + ... (x - x(n-2)) * (c(n-1))...)).
    // Evaluated from the inside out it is Horner's rule for the Newton form.
    // A coefficient keeps its sign in front of it ("(-2 + ..."); a zero is "0".
    std::vector<std::string> coefficients(n);
    std::uint64_t nested = head.size();
    for (std::size_t k = 0; k < n; ++k) {
        coefficients[k] = diagonal[k] < 0 ? "-" + magnitudes[k] : magnitudes[k];
        nested += coefficients[k].size();
        if (k > 0)   // " + (x - " node ") * (" and the closing ")"
            nested += 8 + nodes[k - 1].size() + 5 + 1;
    }
    if (nested <= lineLimit) {
        std::string text;
        text.reserve(static_cast<std::size_t>(nested));
        text = head + coefficients[0];
        for (std::size_t k = 1; k < n; ++k) {
            text += x[k - 1] >= 0 ? " + (x - " : " + (x + ";
            text += nodes[k - 1];
            text += ") * (";
            text += coefficients[k];
        }
        text.append(n - 1, ')');
        return text;
    }

    // Never a line cut short: a polynomial that lacks its end reads as
    // another one.
    return "P" + std::to_string(n - 1) + "(x) is not printed: even written nested, "
           "c0 + (x - x0) * (c1 + (x - x1) * (c2 + ...)), its line would take "
           + groupedDigits(nested) + " characters, more than the " + groupedDigits(lineLimit)
           + " of a log line. Its coefficients c0 to c" + std::to_string(n - 1)
           + " are the diagonal values above.";
}

namespace {

// A double-double: hi + lo with |lo| at most half a unit of hi's last place,
// some 106 bits, enough to tell what a polynomial of double coefficients
// gives at a point from what rounding in the evaluation adds.
struct DoubleDouble
{
    double hi = 0, lo = 0;
};

DoubleDouble exactSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble operator+(DoubleDouble a, double b)
{
    DoubleDouble s = exactSum(a.hi, b);
    s.lo += a.lo;
    return exactSum(s.hi, s.lo);
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b)
{
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    return exactSum(p, e);
}

} // namespace

std::string newtonMissNote(const std::vector<double> &x, const std::vector<double> &y,
                           const std::vector<double> &diagonal)
{
    const std::size_t n = diagonal.size();
    if (n == 0 || x.size() < n || y.size() < n)
        return std::string();
    double scale = 0;
    for (std::size_t i = 0; i < n; ++i)
        scale = std::max(scale, std::fabs(y[i]));
    const double tolerance = 1e-8 * scale;

    // At node i every term beyond c_i holds the factor (x_i - x_i) = 0, so
    // Horner's rule for the Newton form starts at c_i. Each x_i - x_k is
    // exact as a double-double. Four nodes go side by side, so that their
    // independent chains of operations overlap (n^2 / 2 steps in all).
    std::size_t worst = n;
    double worstMiss = 0, worstValue = 0;
    constexpr std::size_t group = 4;
    for (std::size_t first = 0; first < n; first += group) {
        const std::size_t count = std::min(group, n - first);
        DoubleDouble p[group];
        for (std::size_t g = 0; g < count; ++g) {
            const std::size_t i = first + g;
            p[g] = DoubleDouble{diagonal[i], 0};
            for (std::size_t k = i; k-- > first;)
                p[g] = p[g] * exactSum(x[i], -x[k]) + diagonal[k];
        }
        for (std::size_t k = first; k-- > 0;) {
            for (std::size_t g = 0; g < count; ++g)
                p[g] = p[g] * exactSum(x[first + g], -x[k]) + diagonal[k];
        }
        for (std::size_t g = 0; g < count; ++g) {
            const std::size_t i = first + g;
            const DoubleDouble off = p[g] + (-y[i]);
            const double miss = std::fabs(off.hi + off.lo);
            // A value beyond the doubles misses by more than any figure.
            if (!(miss <= worstMiss) && (!(miss <= tolerance) || !std::isfinite(p[g].hi))) {
                worst = i;
                worstMiss = std::isfinite(miss) ? miss : HUGE_VAL;
                worstValue = p[g].hi + p[g].lo;
            }
        }
    }
    if (worst == n)
        return std::string();
    const std::string where = "at position " + std::to_string(worst) + " (x = " + formatText("%.8g", x[worst])
                              + ")";
    const std::string head = "Note: P" + std::to_string(n - 1) + "(x) does not reproduce its points to 8 digits: ";
    const std::string why = ". Rounding in the divided differences of these points has taken those digits.";
    if (!std::isfinite(worstValue))
        return head + where + " it gives a value beyond the range of numbers (about 1.8e308) for y = "
               + formatText("%.8g", y[worst]) + why;
    return head + where + " it gives " + formatText("%.8g", worstValue) + " for y = " + formatText("%.8g", y[worst])
           + ", off by " + formatText("%.2g", worstMiss) + why;
}

std::string pointListTooLongMessage(char axis)
{
    return std::string("The ") + axis + " values box holds at most " + groupedDigits(pointListLimit)
           + " characters (" + groupedDigits(maxNewtonPoints) + " numbers of 17 digits): the text would make the "
           "list longer, so it is not put in and the box keeps its list.";
}

std::string newtonErrorText(const NewtonReport &report)
{
    switch (report.error) {
    case NewtonReport::TooFewPoints:
        return "At least two values must be specified per axis.\n"
               "And the number of points X and Y must be the same!";
    case NewtonReport::BadNumber:
        return "The number specified in position " + std::to_string(report.badPosition)
               + " is incorrect";
    case NewtonReport::RepeatedX:
        return "Data entry error:\nthe points entered do not belong to a continuous function.";
    case NewtonReport::Overflow:
        return "Data entry error:\nthe divided differences of these points exceed the range "
               "of numbers (about 1.8e308).";
    case NewtonReport::TooManyPoints:
        return "The page interpolates at most " + groupedDigits(maxNewtonPoints) + " points; these lists hold "
               + groupedDigits(report.points) + ". Nothing was computed.";
    case NewtonReport::None:
        break;
    }
    return std::string();
}

PointFile readPointFile(std::string_view contents)
{
    PointFile file;
    int number = 0;
    int blankLine = 0;   // first of the blank lines read since the last point
    bool first = true;
    for (std::size_t pos = 0; pos < contents.size();) {
        // Lines end at LF; a CR before it is white space at the line's end.
        const std::size_t end = std::min(contents.find('\n', pos), contents.size());
        const std::string_view line = contents.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        const std::string text = simplifiedText(line);
        if (text.empty()) {
            if (blankLine == 0)
                blankLine = number;
            continue;
        }
        const std::vector<std::string_view> fields = splitText(text, ',');
        if (blankLine > 0 || fields.size() < 2) {
            file.xList.clear();
            file.yList.clear();
            file.errorLine = blankLine > 0 ? blankLine : number;
            return file;
        }
        if (!first) {
            file.xList += ',';
            file.yList += ',';
        }
        first = false;
        file.xList += fields[0];
        file.yList += fields[1];
        ++file.points;
    }
    file.lines = number;
    return file;
}

std::string pointFileTooLargeMessage(const std::string &fileName, std::uint64_t fileBytes)
{
    return fileName + " holds " + groupedDigits(fileBytes) + " bytes, more than the " + groupedDigits(maxPointFileBytes)
           + " the page reads of a point file (it interpolates at most " + groupedDigits(maxNewtonPoints)
           + " points). Nothing was loaded; use a file of fewer points.";
}

namespace {
// Characters as a UTF-16 text counts them: a character beyond U+FFFF takes
// two units (a four-byte UTF-8 sequence), every other character one.
std::size_t utf16Length(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

} // namespace

std::string pointFileRefusal(const std::string &fileName, const PointFile &file, std::size_t boxLength)
{
    if (file.errorLine > 0)
        return std::string();
    if (file.points == 0)
        return file.lines == 0 ? fileName + " is empty: it holds no points."
                               : fileName + " holds only blank lines: it has no points.";
    if (file.points > maxNewtonPoints)
        return fileName + " holds " + groupedDigits(file.points) + " points, more than the " + groupedDigits(maxNewtonPoints)
               + " the page interpolates. Nothing was loaded; use a file of fewer points.";
    const std::size_t x = utf16Length(file.xList);
    const std::size_t y = utf16Length(file.yList);
    if (x <= boxLength && y <= boxLength)
        return std::string();
    const bool xLonger = x >= y;
    return fileName + " holds " + groupedDigits(file.points) + (file.points == 1 ? " point: its " : " points: its ") + (xLonger ? "x" : "y")
           + " values take " + groupedDigits(xLonger ? x : y) + " characters, more than the " + groupedDigits(boxLength)
           + " a point box holds. Nothing was loaded; use a file of fewer points.";
}
