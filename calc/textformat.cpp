#include "calc/textformat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

std::string vformatText(const char *fmt, va_list args)
{
    va_list again;
    va_copy(again, args);
    char buffer[512];
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    std::string text;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // Longer than the buffer (a long name or a huge number printed in full).
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        text.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
    return text;
}

std::string groupedDigits(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

std::string formatText(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = vformatText(fmt, args);
    va_end(args);
    return text;
}

namespace {
// True when a printed number has no digit other than 0 (its sign, point and
// padding aside): "0.000", "-0.0", "   0".
bool readsAsZero(const std::string &text)
{
    return text.find_first_of("123456789") == std::string::npos;
}

// The decimals that show three significant digits of a finite, non-zero v
// (2 for 1.5, 5 for 0.000123).
int threeSignificantDecimals(double v)
{
    return 2 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
}

// v as "%{flags}{width}.{decimals}f" prints it, but without a digit that
// the double does not hold: past the digits of the shortest decimal that
// reads back as v, zeros (heldDigitsText), where printf writes out the binary
// expansion (6.283185307179587e40 with 8 decimals prints
// 62831853071795870000000000000000000000000.00000000, not
// 62831853071795873266723459300421107974144.00000000). A width below 0 is a
// '-' flag and its size, as printf's '*' takes it.
std::string heldFixedText(std::string flags, int width, int decimals, double v)
{
    if (width < 0) {
        flags += '-';
        width = -width;
    }
    decimals = std::max(decimals, 0);
    const std::string printed = formatText(("%" + flags + "*.*f").c_str(), width, decimals, v);
    // zero keeps its sign as printf writes it
    if (!std::isfinite(v) || v == 0.0)
        return printed;
    std::string text = heldDigitsText(v, decimals);
    if (text == formatText("%.*f", decimals, v))
        return printed;
    std::string sign;
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    } else if (flags.find('+') != std::string::npos) {
        sign = "+";
    } else if (flags.find(' ') != std::string::npos) {
        sign = " ";
    }
    if (decimals == 0 && flags.find('#') != std::string::npos)
        text += '.';
    const std::size_t size = sign.size() + text.size();
    const std::size_t pad = static_cast<std::size_t>(width) > size ? static_cast<std::size_t>(width) - size : 0;
    if (flags.find('-') != std::string::npos)
        return sign + text + std::string(pad, ' ');
    if (flags.find('0') != std::string::npos)
        return sign + std::string(pad, '0') + text;
    return std::string(pad, ' ') + sign + text;
}

// v as "%*.*f" prints it, without the digits the double does not hold.
std::string fixedText(double v, int decimals, int width)
{
    return heldFixedText("", width, decimals, v);
}

// The characters before the "." of v printed with "%.3lf" (a sign counts).
std::string integerText(double v)
{
    const std::string text = formatText("%.3lf", v);
    return text.substr(0, text.find('.'));
}
} // namespace

namespace {
// Where the first floating-point conversion of fmt stands ("%7.3lf"): the
// offset of its '%' and of its conversion letter; npos when there is none.
struct Conversion
{
    std::size_t start = std::string::npos;
    std::size_t letter = std::string::npos;
};

Conversion firstFloatConversion(const std::string &fmt)
{
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%')
            continue;
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            ++i;
            continue;
        }
        const std::size_t letter = fmt.find_first_not_of("-+ #0123456789.*lLhjzt", i + 1);
        if (letter == std::string::npos)
            break;
        if (std::string("fFeEgG").find(fmt[letter]) != std::string::npos)
            return {i, letter};
        i = letter;
    }
    return {};
}

// fmt with its number in powers of ten ('e' for its floating conversion) and
// the plain ohm unit: for resistances beyond the prefixes' reach.
std::string powersOfTen(const char *fmt, double ohms)
{
    std::string exponential(fmt);
    const Conversion c = firstFloatConversion(exponential);
    if (c.letter == std::string::npos)
        return formatText(fmt, ohms, "\u03a9");
    exponential[c.letter] = 'e';
    return formatText(exponential.c_str(), ohms, "\u03a9");
}

// Whether the number fmt prints for v shows a digit other than 0.
bool showsDigits(const char *fmt, double v)
{
    const std::string text(fmt);
    const Conversion c = firstFloatConversion(text);
    if (c.letter == std::string::npos)
        return true;
    return !readsAsZero(formatText(text.substr(c.start, c.letter - c.start + 1).c_str(), v));
}
} // namespace

std::string formatOhm(const char *fmt, double ohms)
{
    static const double smallFactors[] = {1, 1e3, 1e6, 1e9, 1e12};
    static const double largeFactors[] = {1, 1e-3, 1e-6, 1e-9, 1e-12};
    static_assert(std::size(smallFactors) == ohmUnitSteps && std::size(largeFactors) == ohmUnitSteps,
                  "one factor for each unit of the scale");
    int k = 0;
    // Zero has no scale to go down: it is 0 Ω, not 0 pΩ.
    if (ohms == 0)
        return formatText(fmt, 0.0, ohmUnitsDown[0]);
    if (integerText(ohms).size() <= 3) {
        while (k < 4 && std::atoll(integerText(ohms * smallFactors[k]).c_str()) == 0)
            ++k;
        // Below what pΩ shows: a non-zero resistance never reads as 0.
        if (ohms != 0 && std::isfinite(ohms) && !showsDigits(fmt, ohms * smallFactors[k]))
            return powersOfTen(fmt, ohms);
        return formatText(fmt, ohms * smallFactors[k], ohmUnitsDown[k]);
    }
    while (k < 4 && integerText(ohms * largeFactors[k]).size() >= 4)
        ++k;
    // Far beyond TΩ (a million TΩ and more): powers of ten rather than a
    // figure of many digits.
    if (std::isfinite(ohms) && integerText(ohms * largeFactors[k]).size() > 6)
        return powersOfTen(fmt, ohms);
    return formatText(fmt, ohms * largeFactors[k], ohmUnitsUp[k]);
}

namespace {


// One floating conversion of a report line: `spec` is its printf text with
// any '*' already replaced by numbers.
std::string floatingText(const std::string &flags, int width, int precision, char conversion, double v)
{
    std::string spec = "%" + flags;
    if (width >= 0)
        spec += std::to_string(width);
    if (precision >= 0)
        spec += "." + std::to_string(precision);
    const bool fixed = conversion == 'f' || conversion == 'F';
    std::string text = fixed && std::isfinite(v) ? heldFixedText(flags, std::max(width, 0), precision < 0 ? 6 : precision, v)
                                                 : formatText((spec + conversion).c_str(), v);
    if (fixed && std::isfinite(v) && v != 0.0 && readsAsZero(text)) {
        std::string significant = "%" + flags;
        if (flags.find('#') == std::string::npos)
            significant += '#';
        if (width >= 0)
            significant += std::to_string(width);
        text = formatText((significant + ".3g").c_str(), v);
    }
    return text;
}

} // namespace

std::string formatResult(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string out;
    const char *p = fmt;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        std::string flags;
        while (*p && std::strchr("-+ #0", *p))
            flags += *p++;
        int width = -1;
        if (*p == '*') {
            width = va_arg(args, int);
            if (width < 0) {   // a negative width is a '-' flag and its size
                flags += '-';
                width = -width;
            }
            ++p;
        } else if (std::isdigit(static_cast<unsigned char>(*p))) {
            width = 0;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                precision = va_arg(args, int);
                ++p;
            } else {
                while (std::isdigit(static_cast<unsigned char>(*p)))
                    precision = precision * 10 + (*p++ - '0');
            }
        }
        std::string length;
        while (*p && std::strchr("hlLjzt", *p))
            length += *p++;
        const char conversion = *p;
        if (!conversion)
            break;
        ++p;
        std::string spec = "%" + flags;
        if (width >= 0)
            spec += std::to_string(width);
        if (precision >= 0)
            spec += "." + std::to_string(precision);
        switch (conversion) {
        case 'd': case 'i':
            if (length == "l")
                out += formatText((spec + "ld").c_str(), va_arg(args, long));
            else if (length == "ll")
                out += formatText((spec + "lld").c_str(), va_arg(args, long long));
            else if (length == "z")
                out += formatText((spec + "zd").c_str(), va_arg(args, std::ptrdiff_t));
            else
                out += formatText((spec + "d").c_str(), va_arg(args, int));
            break;
        case 'u': case 'x': case 'X': case 'o': {
            const std::string c(1, conversion);
            if (length == "l")
                out += formatText((spec + "l" + c).c_str(), va_arg(args, unsigned long));
            else if (length == "ll")
                out += formatText((spec + "ll" + c).c_str(), va_arg(args, unsigned long long));
            else if (length == "z")
                out += formatText((spec + "z" + c).c_str(), va_arg(args, std::size_t));
            else
                out += formatText((spec + c).c_str(), va_arg(args, unsigned));
            break;
        }
        case 'c':
            out += formatText((spec + "c").c_str(), va_arg(args, int));
            break;
        case 's':
            out += formatText((spec + "s").c_str(), va_arg(args, const char *));
            break;
        case 'p':
            out += formatText((spec + "p").c_str(), va_arg(args, void *));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (length == "L")
                out += floatingText(flags, width, precision, conversion,
                                    static_cast<double>(va_arg(args, long double)));
            else
                out += floatingText(flags, width, precision, conversion, va_arg(args, double));
            break;
        default:
            // Not a conversion the report lines use: kept as written.
            out += spec + length + conversion;
            break;
        }
    }
    va_end(args);
    return out;
}

std::string nonZeroText(double v, int decimals)
{
    return floatingText("", -1, decimals, 'f', v);
}

std::string formatSignificant(double v, int width, int decimals)
{
    if (v != 0 && std::isfinite(v) && std::fabs(v) < 1)
        decimals = std::max(decimals, threeSignificantDecimals(v));
    return fixedText(v, decimals, width);
}

std::string outsideText(double v, double low, double high, int decimals)
{
    if (v != 0 && std::isfinite(v) && std::fabs(v) < 1)
        decimals = std::max(decimals, threeSignificantDecimals(v));
    std::string text = fixedText(v, decimals, 0);
    // (0 reads as itself)
    if (!std::isfinite(v) || v == 0 || (v >= low && v <= high))
        return text;
    // 17 significant digits tell any two doubles apart
    const int most = std::max(decimals, 16 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
    for (int d = decimals + 1; d <= most; ++d) {
        const double shown = std::strtod(text.c_str(), nullptr);
        if (shown < low || shown > high)
            break;
        text = fixedText(v, d, 0);
    }
    return text;
}

std::pair<std::string, std::string> partedTexts(double a, double b, int digits, char style)
{
    const auto print = [style](double v, int d) { return style == 'g' ? formatText("%.*g", d, v) : fixedText(v, d, 0); };
    // 17 significant digits tell any two doubles apart
    int most = 17;
    if (style != 'g' && std::isfinite(a) && std::isfinite(b)) {
        const double larger = std::max(std::fabs(a), std::fabs(b));
        most = 16 - (larger > 0 ? static_cast<int>(std::floor(std::log10(larger))) : 0);
        if (const double smaller = std::min(std::fabs(a), std::fabs(b)); smaller > 0)
            most = std::max(most, 16 - static_cast<int>(std::floor(std::log10(smaller))));
    }
    most = std::clamp(most, digits, 340);
    std::pair<std::string, std::string> texts{print(a, digits), print(b, digits)};
    if (!std::isfinite(a) || !std::isfinite(b) || a == b)
        return texts;
    for (int d = digits + 1; d <= most && texts.first == texts.second; ++d)
        texts = {print(a, d), print(b, d)};
    return texts;
}

std::string echoNumber(double value, int decimals, int width)
{
    if (!std::isfinite(value) || value == 0)
        return fixedText(value, decimals, width);
    // the fewest decimals whose text reads back as the value (to twelve digits)
    const double magnitude = std::floor(std::log10(std::fabs(value)));
    const int most = std::max(decimals, static_cast<int>(11 - magnitude));
    for (int d = decimals; d < most; ++d) {
        const std::string text = fixedText(value, d, width);
        if (std::fabs(std::strtod(text.c_str(), nullptr) - value) <= 5e-13 * std::fabs(value))
            return text;
    }
    return fixedText(value, most, width);
}

std::string resultNumber(double value, int decimals, int width)
{
    const std::string text = fixedText(value, decimals, width);
    if (!std::isfinite(value) || value == 0 || !readsAsZero(text))
        return text;
    if (std::fabs(value) < 1e-12)
        return formatText("%*.2e", width, value);
    return fixedText(value, threeSignificantDecimals(value), width);
}

std::string permittivityNote(double relativePermittivity)
{
    if (relativePermittivity >= 1.0)
        return std::string();
    return "Note: no dielectric has a relative permittivity below 1 (vacuum's)";
}

ShortestDecimal shortestDecimal(double v)
{
    // Scientific: a fixed text without a precision is the shortest text, not
    // the shortest digits (1e23 would come out as its binary expansion,
    // 99999999999999991611392, one character shorter).
    char text[40];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text - 1, std::fabs(v), std::chars_format::scientific);
    *r.ptr = '\0';
    ShortestDecimal d;
    const char *p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    d.exponent = std::atoi(p + 1) - (static_cast<int>(d.digits.size()) - 1);
    return d;
}

std::string roundTripNumber(double v, int minDigits)
{
    if (!std::isfinite(v))
        return formatText("%g", v);
    // Correctly rounded to at least the shortest digits, v still reads back as v.
    const int digits = static_cast<int>(shortestDecimal(v).digits.size());
    return formatText("%.*g", std::clamp(std::max(digits, minDigits), 1, 17), v);
}

long double typedDecimal(double v)
{
    if (!std::isfinite(v))
        return v;
    // Digits and a power of ten, without a point, read the same in every locale.
    const ShortestDecimal d = shortestDecimal(v);
    return std::strtold(((std::signbit(v) ? "-" : "") + d.digits + "e" + std::to_string(d.exponent)).c_str(),
                        nullptr);
}

namespace {

// digits (no point, no leading zeros) times 10^exponent, all in place.
std::string positionalText(const std::string &digits, int exponent)
{
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const std::size_t fraction = static_cast<std::size_t>(-exponent);
    if (digits.size() > fraction)
        return digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
    return "0." + std::string(fraction - digits.size(), '0') + digits;
}

} // namespace

std::string heldDigitsText(double v, int decimals)
{
    if (!std::isfinite(v) || decimals < 0)
        return formatText("%.*f", std::max(decimals, 0), v);
    // The shortest digits that read back as v (at most 17); more decimals
    // than the box has: printf rounds.
    const ShortestDecimal d = shortestDecimal(v);
    const int needed = std::max(0, -d.exponent);
    if (needed > decimals)
        return formatText("%.*f", decimals, v);
    // The digits written out, zeros before or after them, then the decimals.
    std::string text = positionalText(d.digits, d.exponent);
    if (decimals > 0)
        text += (needed == 0 ? "." : "") + std::string(static_cast<std::size_t>(decimals - needed), '0');
    return (std::signbit(v) && v != 0.0 ? "-" : "") + text;
}

namespace {

// The double the calculator makes of "<mantissa> * 10^k" (multiply) or
// "<mantissa> / 10^k": the literal read in one rounding, the power as its
// power operator gives it, then one product or quotient.
bool calculatorValue(const std::string &mantissa, bool multiply, int k, double &value)
{
    double m = 0;
    const std::from_chars_result r =
        std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != mantissa.data() + mantissa.size())
        return false;
    const double power = std::pow(10.0, static_cast<double>(k));
    if (!std::isfinite(power))
        return false;
    value = multiply ? m * power : m / power;
    return true;
}

} // namespace

std::string calculatorNumber(double v, int minDigits)
{
    const std::string plain = roundTripNumber(v, minDigits);
    const std::size_t e = plain.find('e');
    if (!std::isfinite(v) || e == std::string::npos)
        return plain;

    const double magnitude = std::fabs(v);
    const std::string sign = std::signbit(v) ? "-" : "";
    // "%g" wrote d.ddd e±s: the digits and the exponent of the first one.
    const std::size_t start = sign.size();
    const std::string mantissa = plain.substr(start, e - start);
    const int s = std::atoi(plain.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }

    const auto written = [&](const std::string &m, int power) -> std::string {
        double value = 0;
        const bool multiply = power >= 0;
        const int k = multiply ? power : -power;
        if (!calculatorValue(m, multiply, k, value) || value != magnitude)
            return std::string();
        return sign + m + (multiply ? " * 10^" : " / 10^") + std::to_string(k);
    };

    // The mantissa as "%g" wrote it, then the same digits as an integer.
    std::string text = written(mantissa, s);
    if (text.empty())
        text = written(digits, s - static_cast<int>(digits.size()) + 1);
    // Some double near the scaled value reads back through the power in one
    // rounding, mostly with the same power, else with a power one to three
    // steps away (the mantissa from 0.001 to 10000); up to three doubles
    // either side of it are tried.
    for (int shift : {0, 1, -1, 2, -2, 3, -3}) {
        const int power = s + shift;
        const double scale = std::pow(10.0, static_cast<double>(power < 0 ? -power : power));
        if (!text.empty() || !std::isfinite(scale))
            continue;
        const double scaled = power >= 0 ? magnitude / scale : magnitude * scale;
        double up = scaled, down = scaled;
        for (int step = 0; step <= 3 && text.empty(); ++step) {
            for (double m : {up, down}) {
                const std::string near = roundTripNumber(m, 8);
                if (text.empty() && near.find('e') == std::string::npos)
                    text = written(near, power);
            }
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, 0.0);
        }
    }
    if (text.empty())
        text = sign + positionalText(digits, s - static_cast<int>(digits.size()) + 1);
    return text;
}
