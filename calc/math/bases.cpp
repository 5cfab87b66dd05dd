#include "calc/math/bases.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/math/plaintext.h"

namespace {

// 0..35 for a digit or letter, -1 for anything else.
int digitValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return -1;
}

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The whole UTF-8 character that starts at text[i].
std::string characterAt(const std::string &text, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (c >= 0xF0)
        length = 4;
    else if (c >= 0xE0)
        length = 3;
    else if (c >= 0xC0)
        length = 2;
    return text.substr(i, length);
}

// Whether the fraction 0.d1 d2 d3 ... written in base is at least 1 - 1 / den,
// decided on its digits: beside them, the digits of 1 - 1 / den in the same
// base, one at a time, and the first that differ tell which is larger. (Added
// up in doubles, each digit rounded the sum: 0.9999999999994999 came to
// 0.9999999999995 and was taken as one.)
bool reachesOneLess(const std::vector<int> &digits, int base, std::uint64_t den)
{
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t rest = den - 1;   // of (den - 1) / den, below den
    for (const int d : digits) {
        const std::uint64_t digit = rest * b / den;
        rest = rest * b % den;
        if (static_cast<std::uint64_t>(d) != digit)
            return static_cast<std::uint64_t>(d) > digit;
    }
    return rest == 0;
}

} // namespace

BaseReading readBaseNumber(int base, const std::string &typed)
{
    BaseReading r;
    const std::string text(trimmedText(typed));
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (text.empty()) {
        r.status = BaseReading::Empty;
        return r;
    }
    const std::size_t point = text.find('.');

    // The integer part is kept exactly; the fraction only decides whether
    // rounding to 12 decimals carries into it. A negative number reaches one
    // further than a positive one: -9223372036854775808 is the smallest.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    std::uint64_t whole = 0;
    bool tooLarge = false;
    std::vector<int> fraction;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '.') {
            if (i == point)
                continue;
            r.status = BaseReading::SecondPoint;
            return r;
        }
        if (base <= 10 && isLetter(c)) {
            r.status = BaseReading::LetterInDecimalBase;
            return r;
        }
        const int d = digitValue(c);
        if (d < 0 || d >= base) {
            r.status = BaseReading::InvalidDigit;
            r.badDigit = characterAt(text, i);
            return r;
        }
        digit = true;
        if (point != std::string::npos && i > point) {
            fraction.push_back(d);
        } else if (!tooLarge) {
            if (whole > (limit - static_cast<std::uint64_t>(d)) / static_cast<std::uint64_t>(base))
                tooLarge = true;
            else
                whole = whole * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        }
    }
    if (!digit) {
        r.status = BaseReading::NoDigits;
        return r;
    }
    if (tooLarge) {
        r.status = BaseReading::TooLarge;
        return r;
    }
    // Rounding to 12 decimals (halves away from zero): a fraction of
    // 1 - 0.5e-12 or more carries, at every magnitude, since the digits are
    // read as typed and no double rounds them.
    if (reachesOneLess(fraction, base, 2000000000000)) {
        if (whole == limit) {
            r.status = BaseReading::TooLarge;
            return r;
        }
        ++whole;
    }
    if (!negative)
        r.value = static_cast<long long>(whole);
    else if (whole > 0)   // -(whole - 1) - 1: no step leaves the 64-bit range
        r.value = -static_cast<long long>(whole - 1) - 1;
    return r;
}

std::string fromBaseString(int base, const std::string &text)
{
    const BaseReading r = readBaseNumber(base, text);
    switch (r.status) {
    case BaseReading::LetterInDecimalBase: return "nh";
    case BaseReading::InvalidDigit:
    case BaseReading::SecondPoint: return "nd";
    case BaseReading::TooLarge: return "nl";
    case BaseReading::Empty:
    case BaseReading::NoDigits: return "nn";
    case BaseReading::Ok: break;
    }
    return std::to_string(r.value);
}

std::string baseDigit(int d, int base)
{
    (void)base;
    if (d >= 0 && d <= 9)
        return std::string(1, static_cast<char>('0' + d));
    if (d >= 10 && d <= 35)
        return std::string(1, static_cast<char>('A' + d - 10));
    return "[" + std::to_string(d) + "]";
}

std::string toBaseString(int base, long long value)
{
    if (base < 2)
        base = 2;
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    if (magnitude == 0)
        return "0";
    std::string digits;
    while (magnitude > 0) {
        const int d = static_cast<int>(magnitude % static_cast<std::uint64_t>(base));
        digits.insert(0, baseDigit(d, base));
        magnitude /= static_cast<std::uint64_t>(base);
    }
    return value < 0 ? "-" + digits : digits;
}

std::string convertBase(int fromBase, int toBase, const std::string &text)
{
    const BaseReading r = readBaseNumber(fromBase, text);
    switch (r.status) {
    case BaseReading::LetterInDecimalBase:
        return "No alpha-numerics in base " + std::to_string(fromBase) + " numbers.";
    case BaseReading::InvalidDigit:
        return "No digit \"" + r.badDigit + "\" in base " + std::to_string(fromBase) + " numbers.";
    case BaseReading::TooLarge:
        return "Too large for 64-bit numbers.";
    case BaseReading::SecondPoint:
        return "No second point in base " + std::to_string(fromBase) + " numbers.";
    case BaseReading::Empty:
        return "No number to convert.";
    case BaseReading::NoDigits:
        return "No digits in \"" + std::string(trimmedText(text)) + "\".";
    case BaseReading::Ok:
        break;
    }
    return toBaseString(toBase, r.value);
}

std::string arabicToRoman(int n)
{
    static const struct { int value; const char *symbols; } table[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"},
        {50, "L"},   {40, "XL"},  {10, "X"},  {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"},
    };
    std::string text;
    if (n < 1 || n > 3999)
        return text;
    for (const auto &entry : table) {
        while (n >= entry.value) {
            text += entry.symbols;
            n -= entry.value;
        }
    }
    return text;
}

std::string romanField(double value)
{
    if (!(value >= 1.0 && value < 4000.0))
        return "Out of range";
    return arabicToRoman(static_cast<int>(value));
}
