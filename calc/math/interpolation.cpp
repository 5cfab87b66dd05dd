#include "calc/math/interpolation.h"

#include <cmath>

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

// Eight significant digits, shortest form.
std::string number8(double v)
{
    return formatText("%.8g", v);
}

} // namespace

NewtonReport newtonInterpolation(const std::string &xList, const std::string &yList, bool debug)
{
    NewtonReport r;
    const std::vector<std::string> xs = listItems(xList);
    const std::vector<std::string> ys = listItems(yList);
    if (xs.size() < 2 || xs.size() != ys.size()) {
        r.error = NewtonReport::TooFewPoints;
        return r;
    }

    const std::size_t n = xs.size();
    r.x.assign(n, 0.0);
    r.y.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!readPlainDouble(xs[i], r.x[i]) || !readPlainDouble(ys[i], r.y[i])) {
            r.error = NewtonReport::BadNumber;
            r.badPosition = static_cast<int>(i);
            return r;
        }
    }

    // a holds the current column of the table; column k + 1 replaces it in
    // place from the bottom up, so its top entry is the diagonal.
    std::vector<double> a = r.y;
    std::vector<double> b(n, 0.0);
    r.diagonal.assign(n, 0.0);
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
        if (debug)
            r.lines.push_back(std::to_string(k) + ") Function values:");
        for (std::size_t j = k + 1; j < n; ++j) {
            a[j] = b[j];
            if (debug)
                r.lines.push_back(formatText("\t%3d) %.12g", static_cast<int>(j), a[j]));
        }
    }

    r.lines.emplace_back("The diagonal values are:");
    for (std::size_t k = 0; k < n; ++k)
        r.lines.push_back(formatText("\t%3d) %.12g", static_cast<int>(k), r.diagonal[k]));
    r.lines.push_back(newtonPolynomialText(r.x, r.diagonal));
    return r;
}

std::string newtonPolynomialText(const std::vector<double> &x, const std::vector<double> &diagonal)
{
    if (diagonal.empty())
        return std::string();
    std::string text = "P" + std::to_string(diagonal.size() - 1) + "(x) = " + number8(diagonal[0]);
    for (std::size_t k = 1; k < diagonal.size(); ++k) {
        text += diagonal[k] >= 0 ? " + " : " - ";
        text += number8(std::fabs(diagonal[k]));
        for (std::size_t j = 0; j < k; ++j) {
            text += " * (x";
            text += x[j] >= 0 ? " - " : " + ";
            text += number8(std::fabs(x[j]));
            text += ")";
        }
    }
    // Exponents read as powers of ten: 1.5e-05 becomes 1.5 * 10^-05.
    std::string out;
    out.reserve(text.size() + 32);
    for (char c : text) {
        if (c == 'e')
            out += " * 10^";
        else
            out.push_back(c);
    }
    return out;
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
    case NewtonReport::None:
        break;
    }
    return std::string();
}

PointFile readPointFile(std::istream &in)
{
    PointFile file;
    std::string line;
    int number = 0;
    int blankLine = 0;   // first of the blank lines read since the last point
    bool first = true;
    while (std::getline(in, line)) {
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

// 32767 -> "32,767"
std::string grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

} // namespace

std::string pointFileRefusal(const std::string &fileName, const PointFile &file, std::size_t boxLength)
{
    if (file.errorLine > 0)
        return std::string();
    if (file.points == 0)
        return file.lines == 0 ? fileName + " is empty: it holds no points."
                               : fileName + " holds only blank lines: it has no points.";
    const std::size_t x = utf16Length(file.xList);
    const std::size_t y = utf16Length(file.yList);
    if (x <= boxLength && y <= boxLength)
        return std::string();
    const bool xLonger = x >= y;
    return fileName + " holds " + grouped(file.points) + " points: its " + (xLonger ? "x" : "y")
           + " values take " + grouped(xLonger ? x : y) + " characters, more than the " + grouped(boxLength)
           + " a point box holds. Nothing was loaded; use a file of fewer points.";
}
