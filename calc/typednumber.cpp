#include "calc/typednumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/asciitext.h"
#include "calc/exactnumber.h"
#include "calc/math/plaintext.h"

namespace {

// The double nearest a number written out in the "C" conventions ("-" sign,
// "." point), whatever the process's locale says, read in time that grows
// with its length alone; beyond what a double holds, an infinity with its
// sign or a zero, as the power of ten of its first digit says.
double cValue(const std::string &text, const WrittenNumber &number)
{
    double v = 0.0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), v);
    if (read.ec != std::errc::result_out_of_range)
        return v;
    const std::string digits = number.integer + number.fraction;
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const long leading = static_cast<long>(number.integer.size()) - 1 - static_cast<long>(first) + number.exponent;
    if (leading < 0)
        return 0.0;
    return number.negative ? -HUGE_VAL : HUGE_VAL;
}

} // namespace

TypedNumber readTypedNumber(const std::string &typed, bool whole, int decimals, double minimum, double maximum)
{
    TypedNumber result;
    std::size_t begin = 0, end = typed.size();
    while (begin < end && isAsciiSpace(typed[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(typed[end - 1]))
        --end;
    const std::string text = typed.substr(begin, end - begin);
    if (text.empty()) {
        result.verdict = TypedNumber::Empty;
        return result;
    }

    WrittenNumber number;
    if (!readWrittenNumber(text, true, number))
        return result; // "-", ".", "e3", "1e", "2x", "1.2.3", "1,000,000"
    const bool negative = number.negative;
    const bool mark = number.mark;
    const std::string &integer = number.integer;
    const std::string &fraction = number.fraction;
    const long exponent = number.exponent;
    // Without an exponent a mark in a whole number is a fraction ("2.5") or a
    // thousands separator ("1,000" may mean one or a thousand); with one it
    // is the point the exponent moves, and the number is whole when it needs
    // no decimals once moved (4.9e1 is 49; 2.5e0 is no whole number).
    if (mark && whole && text.find_first_of("eE") == std::string::npos) {
        result.verdict = TypedNumber::DecimalMark;
        return result;
    }

    std::string plain = (negative ? "-" : "") + (integer.empty() ? std::string("0") : integer);
    if (!fraction.empty())
        plain += "." + fraction;
    plain += "e" + std::to_string(exponent);
    const double v = cValue(plain, number);
    // A bound is the decimal the box shows for it, -273.15 and not the
    // -273.149999999999977… its double holds: typed as shown, it is inside.
    // A double on a bound may also stand for a number past that decimal (a
    // box of ten decimals that ends at 1e13 reads 10000000000000.0000000001
    // as 1e13): there the number itself is weighed against the bound shown.
    if (!withinShownRange(plain, v, minimum, maximum, whole ? 0 : decimals)) {
        result.verdict = TypedNumber::OutOfRange;
        return result;
    }

    if (decimalsNeeded(number) > (whole ? 0 : decimals)) {
        result.verdict = TypedNumber::TooManyDecimals;
        return result;
    }
    result.verdict = TypedNumber::Number;
    result.value = v == 0.0 ? 0.0 : v; // no "-0"
    return result;
}

double roundDecimals(double v, int decimals)
{
    const double p = std::pow(10.0, decimals);
    const double scaled = v * p;
    // Beyond 2^53 a double holds no fraction to round away.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return v;
    return std::round(scaled) / p;
}

bool boxShowsAsZero(double v, int decimals)
{
    return std::isfinite(v) && v != 0.0 && roundDecimals(v, decimals) == 0.0;
}

bool boxHolds(double v, int decimals, double minimum, double maximum)
{
    if (!std::isfinite(v))
        return false;
    const double shown = roundDecimals(v, decimals);
    return shown >= minimum && shown <= maximum;
}
