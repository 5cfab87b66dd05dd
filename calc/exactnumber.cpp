#include "calc/exactnumber.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include "calc/physics.h"
#include "calc/textformat.h"

namespace {

using Limbs = ExactNumber::Limbs;

void trim(Limbs &a)
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

Limbs fromWhole(unsigned long long v)
{
    Limbs r;
    for (; v; v >>= 32)
        r.push_back(static_cast<std::uint32_t>(v));
    return r;
}

int compare(const Limbs &a, const Limbs &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Limbs add(const Limbs &a, const Limbs &b)
{
    Limbs r(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::uint64_t s = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        r[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    trim(r);
    return r;
}

// a -= b, for a >= b.
void subtractFrom(Limbs &a, const Limbs &b)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0;
        if (d < 0)
            d += std::int64_t(1) << 32;
        a[i] = static_cast<std::uint32_t>(d);
        if (!borrow && i >= b.size())
            break;
    }
    trim(a);
}

Limbs multiply(const Limbs &a, const Limbs &b)
{
    if (a.empty() || b.empty())
        return {};
    Limbs r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t(a[i]) * b[j] + r[i + j] + carry;
            r[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(r);
    return r;
}

// a = a * m + addend.
void multiplySmall(Limbs &a, std::uint32_t m, std::uint32_t addend = 0)
{
    std::uint64_t carry = addend;
    for (std::uint32_t &limb : a) {
        const std::uint64_t t = std::uint64_t(limb) * m + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry)
        a.push_back(static_cast<std::uint32_t>(carry));
    trim(a);
}

// a = a / d; returns a % d.
std::uint32_t divideSmall(Limbs &a, std::uint32_t d)
{
    std::uint64_t rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t t = (rest << 32) | a[i];
        a[i] = static_cast<std::uint32_t>(t / d);
        rest = t % d;
    }
    trim(a);
    return static_cast<std::uint32_t>(rest);
}

std::size_t bitLength(const Limbs &a)
{
    if (a.empty())
        return 0;
    std::size_t bits = 32 * (a.size() - 1);
    for (std::uint32_t top = a.back(); top; top >>= 1)
        ++bits;
    return bits;
}

Limbs shiftLeft(const Limbs &a, std::size_t bits)
{
    if (a.empty())
        return {};
    const std::size_t limbs = bits / 32, rest = bits % 32;
    Limbs r(a.size() + limbs + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t t = std::uint64_t(a[i]) << rest;
        r[i + limbs] |= static_cast<std::uint32_t>(t);
        r[i + limbs + 1] |= static_cast<std::uint32_t>(t >> 32);
    }
    trim(r);
    return r;
}

void shiftRightOne(Limbs &a)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = (a[i] >> 1) | (i + 1 < a.size() ? a[i + 1] << 31 : 0);
    trim(a);
}

// q = a / b and r = a % b, for b not 0: long division a limb of the quotient
// at a time (Knuth's algorithm D, The Art of Computer Programming 4.3.1), each
// limb estimated from the top two limbs of the rest over the divisor's top
// limb, both shifted so that the divisor's top bit is set, and put right by at
// most one step back. The enclosures divide numbers of thousands of bits.
void divide(const Limbs &a, const Limbs &b, Limbs &q, Limbs &r)
{
    q.clear();
    r = a;
    if (compare(a, b) < 0)
        return;
    if (b.size() == 1) {
        q = a;
        const std::uint32_t rest = divideSmall(q, b[0]);
        r = fromWhole(rest);
        return;
    }
    const std::size_t n = b.size(), m = a.size() - n;
    int s = 0;
    while (!(b.back() << s & 0x80000000u))
        ++s;
    // v = b 2^s (n limbs, top bit set), u = a 2^s (m + n + 1 limbs)
    Limbs v(n), u(m + n + 1, 0);
    for (std::size_t i = n; i-- > 0;)
        v[i] = (b[i] << s) | (s && i > 0 ? b[i - 1] >> (32 - s) : 0);
    u[m + n] = s ? a[m + n - 1] >> (32 - s) : 0;
    for (std::size_t i = m + n; i-- > 0;)
        u[i] = (a[i] << s) | (s && i > 0 ? a[i - 1] >> (32 - s) : 0);
    const std::uint64_t base = std::uint64_t(1) << 32;
    q.assign(m + 1, 0);
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t top = (std::uint64_t(u[j + n]) << 32) | u[j + n - 1];
        std::uint64_t estimate = top / v[n - 1], rest = top % v[n - 1];
        while (estimate >= base || estimate * v[n - 2] > ((rest << 32) | u[j + n - 2])) {
            --estimate;
            rest += v[n - 1];
            if (rest >= base)
                break;
        }
        // u[j .. j + n] -= estimate v
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = estimate * v[i];
            const std::int64_t t = std::int64_t(u[i + j]) - borrow - std::int64_t(product & 0xffffffffu);
            u[i + j] = static_cast<std::uint32_t>(t);
            borrow = std::int64_t(product >> 32) - (t >> 32);
        }
        const std::int64_t t = std::int64_t(u[j + n]) - borrow;
        u[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            // one too many: add v back
            --estimate;
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t sum = std::uint64_t(u[i + j]) + v[i] + carry;
                u[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            u[j + n] += static_cast<std::uint32_t>(carry);
        }
        q[j] = static_cast<std::uint32_t>(estimate);
    }
    trim(q);
    // the rest, u's lowest n limbs shifted back
    r.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = (u[i] >> s) | (s ? u[i + 1] << (32 - s) : 0);
    trim(r);
}

Limbs powerOfTenLimbs(int n)
{
    Limbs r{1};
    for (; n >= 9; n -= 9)
        multiplySmall(r, 1000000000u);
    static const std::uint32_t small[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    multiplySmall(r, small[n]);
    return r;
}

// The whole number a string of decimal digits writes, nine digits at a time.
Limbs fromDigits(const std::string &digits)
{
    static const std::uint32_t scale[10] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};
    Limbs r;
    std::size_t i = 0;
    while (i < digits.size()) {
        // the first chunk takes what is left over from nines
        const std::size_t size = i == 0 && digits.size() % 9 ? digits.size() % 9 : 9;
        std::uint32_t chunk = 0;
        for (std::size_t end = i + size; i < end; ++i)
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        multiplySmall(r, scale[size], chunk);
    }
    return r;
}

std::string toDigits(Limbs a)
{
    if (a.empty())
        return "0";
    std::string text;
    while (!a.empty()) {
        std::uint32_t chunk = divideSmall(a, 1000000000u);
        for (int i = 0; i < 9 && (chunk || !a.empty()); ++i, chunk /= 10)
            text += static_cast<char>('0' + chunk % 10);
    }
    std::reverse(text.begin(), text.end());
    return text;
}

// The whole square root of n, rounded down (Newton's steps from above).
Limbs integerSquareRoot(const Limbs &n)
{
    if (n.empty())
        return {};
    Limbs x = shiftLeft(Limbs{1}, (bitLength(n) + 1) / 2);
    for (;;) {
        Limbs q, rest;
        divide(n, x, q, rest);
        Limbs y = add(x, q);
        shiftRightOne(y);
        if (compare(y, x) >= 0)
            return x;
        x = y;
    }
}

// a / b to 63 or 64 significant bits, rounded to odd (the last bit set where
// bits beyond it were dropped), and the power of two that scales it: the
// value is q x 2^-k. Rounded to odd, q rounds correctly to any type of 62
// bits or fewer (a double) in one more rounding.
void scaledQuotient(const Limbs &a, const Limbs &b, std::uint64_t &q, long &k)
{
    k = 63 + static_cast<long>(bitLength(b)) - static_cast<long>(bitLength(a));
    Limbs quotient, rest;
    if (k >= 0)
        divide(shiftLeft(a, static_cast<std::size_t>(k)), b, quotient, rest);
    else
        divide(a, shiftLeft(b, static_cast<std::size_t>(-k)), quotient, rest);
    q = 0;
    for (std::size_t i = quotient.size(); i-- > 0;)
        q = (q << 32) | quotient[i];
    if (!rest.empty())
        q |= 1;
}

} // namespace

ExactNumber::ExactNumber(long long whole)
    : num(fromWhole(whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole))),
      negative(whole < 0)
{
}

ExactNumber ExactNumber::typed(double v)
{
    ExactNumber r;
    if (!std::isfinite(v) || v == 0)
        return r;
    const ShortestDecimal d = shortestDecimal(v);
    r.num = fromDigits(d.digits);
    if (d.exponent >= 0)
        r.num = multiply(r.num, powerOfTenLimbs(d.exponent));
    else
        r.den = powerOfTenLimbs(-d.exponent);
    r.negative = std::signbit(v);
    return r;
}

namespace {

// A decimal written out, read from its digits and the size of its exponent:
// its sign, its significant digits (no zero before the first nor after the
// last, and none at all for 0) and the power of ten of the last of them, the
// value being digits x 10^exponent. Nothing is built from it but what its
// reader asks for.
struct DecimalDigits
{
    bool minus = false;
    std::string digits;
    long long exponent = 0;

    bool zero() const { return digits.empty(); }
    // the power of ten of the first digit (of a number that is not 0)
    long long leading() const { return exponent + static_cast<long long>(digits.size()) - 1; }
};

// An exponent of more digits than this one's reads as this one, which lies
// far past any reach a reader allows, while a 0 it scales stays 0.
constexpr long long exponentCeiling = 1000000000000000LL;

// A decimal written out: a sign, digits with one point at most (at least one
// digit), and an exponent; nothing before or after. False for any other text.
// The time it takes grows with the text's length alone.
bool readDecimal(const std::string &text, DecimalDigits &d)
{
    d = DecimalDigits();
    std::size_t i = 0;
    d.minus = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool point = false, anyDigit = false;
    long long fractionDigits = 0;
    std::size_t zerosAfter = 0;   // zeros after the last significant digit so far
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            fractionDigits += point ? 1 : 0;
            if (c == '0') {
                zerosAfter += d.digits.empty() ? 0 : 1;
            } else {
                d.digits.append(zerosAfter, '0');
                zerosAfter = 0;
                d.digits += c;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    long long power = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool below = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        const std::size_t first = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            power = std::min(power * 10 + (text[i] - '0'), exponentCeiling);
        if (i == first)
            return false;
        power = below ? -power : power;
    }
    if (i != text.size())
        return false;
    if (d.zero())
        d.minus = false;
    else
        d.exponent = power + static_cast<long long>(zerosAfter) - fractionDigits;
    return true;
}

// Whether decimal() reads a decimal: 0, or a number within its reach.
bool withinReach(const DecimalDigits &d)
{
    const long long reach = ExactNumber::decimalReach;
    return d.zero()
           || (static_cast<long long>(d.digits.size()) <= reach && d.leading() <= reach && d.leading() >= -reach);
}

// The order of two decimals' values: less than 0, 0 or more than 0, decided
// on their signs, the powers of ten of their first digits and their digits.
int compareDecimals(const DecimalDigits &a, const DecimalDigits &b)
{
    const int signA = a.zero() ? 0 : a.minus ? -1 : 1;
    const int signB = b.zero() ? 0 : b.minus ? -1 : 1;
    if (signA != signB || signA == 0)
        return signA - signB;
    int magnitude = 0;
    if (a.leading() != b.leading()) {
        magnitude = a.leading() < b.leading() ? -1 : 1;
    } else {
        // (a prefix is the smaller: 12 < 12.3)
        const int order = a.digits.compare(b.digits);
        magnitude = (order > 0) - (order < 0);
    }
    return signA > 0 ? magnitude : -magnitude;
}

} // namespace

bool ExactNumber::isDecimal(const std::string &text)
{
    DecimalDigits d;
    return readDecimal(text, d) && withinReach(d);
}

ExactNumber ExactNumber::decimal(const std::string &text)
{
    DecimalDigits d;
    if (!readDecimal(text, d) || !withinReach(d))
        throw std::invalid_argument("not a decimal within reach: \""
                                    + (text.size() > 40 ? text.substr(0, 39) + "..." : text) + "\"");
    ExactNumber r;
    if (d.zero())
        return r;
    r.num = fromDigits(d.digits);
    if (d.exponent >= 0)
        r.num = multiply(r.num, powerOfTenLimbs(static_cast<int>(d.exponent)));
    else
        r.den = powerOfTenLimbs(static_cast<int>(-d.exponent));
    r.negative = d.minus;
    return r;
}

ExactNumber ExactNumber::binary(long double v)
{
    ExactNumber r;
    if (!std::isfinite(v) || v == 0)
        return r;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &exponent);   // in [0.5, 1)
    // The wide type's mantissa has at most 64 bits: a whole number this way.
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    exponent -= 64;
    r.num = fromWhole(mantissa);
    if (exponent >= 0)
        r.num = shiftLeft(r.num, static_cast<std::size_t>(exponent));
    else
        r.den = shiftLeft(Limbs{1}, static_cast<std::size_t>(-exponent));
    r.negative = v < 0;
    return r;
}

ExactNumber ExactNumber::shown(double v, int decimals)
{
    return decimal(heldDigitsText(v, decimals));
}

ExactNumber ExactNumber::powerOfTen(int n)
{
    ExactNumber r;
    if (n >= 0) {
        r.num = powerOfTenLimbs(n);
    } else {
        r.num = Limbs{1};
        r.den = powerOfTenLimbs(-n);
    }
    return r;
}

const ExactNumber &ExactNumber::pi()
{
    static const ExactNumber value = physics::pi.exact();
    return value;
}

ExactNumber physics::Constant::exact() const
{
    return ExactNumber::decimal(decimal);
}

bool ExactNumber::isZero() const
{
    return num.empty();
}

bool ExactNumber::isNegative() const
{
    return negative && !isZero();
}

bool ExactNumber::isPowerOfTen(int &n) const
{
    if (isZero() || negative)
        return false;
    // log10 of the value from the sizes of its parts, within one; each
    // candidate is checked exactly.
    const long bits = static_cast<long>(bitLength(num)) - static_cast<long>(bitLength(den));
    const long guess = std::lround(bits * 0.30102999566398120);
    for (long c = guess - 2; c <= guess + 2; ++c) {
        if (std::labs(c) > 100000)
            continue;
        const int k = static_cast<int>(c);
        const Limbs left = k < 0 ? multiply(num, powerOfTenLimbs(-k)) : num;
        const Limbs right = k > 0 ? multiply(den, powerOfTenLimbs(k)) : den;
        if (compare(left, right) == 0) {
            n = k;
            return true;
        }
    }
    return false;
}

bool ExactNumber::hasSquareRoot(ExactNumber &root) const
{
    if (isNegative())
        return false;
    // num / den = num den / den^2: a square where num den is one.
    const Limbs product = multiply(num, den);
    const Limbs s = integerSquareRoot(product);
    if (compare(multiply(s, s), product) != 0)
        return false;
    root = ExactNumber();
    root.num = s;
    root.den = den;
    return true;
}

long double ExactNumber::wide() const
{
    if (isZero())
        return 0.0L;
    std::uint64_t q = 0;
    long k = 0;
    scaledQuotient(num, den, q, k);
    // (beyond the wide type's range either way the power saturates to 0 or inf)
    const int power = static_cast<int>(std::clamp(-k, -100000L, 100000L));
    const long double magnitude = std::ldexp(static_cast<long double>(q), power);
    return negative ? -magnitude : magnitude;
}

double ExactNumber::nearest() const
{
    if (isZero())
        return 0.0;
    std::uint64_t q = 0;
    long k = 0;
    scaledQuotient(num, den, q, k);
    const int top = 63 - __builtin_clzll(q);
    double magnitude = 0;
    if (top - k >= -1022) {
        // A normal double or past the largest: q, rounded to odd, rounds to
        // 53 bits as the value itself does, and the scaling is exact (or inf).
        magnitude = std::ldexp(static_cast<double>(q), static_cast<int>(std::clamp(-k, -100000L, 100000L)));
    } else {
        // Below the normal range the double holds whole units of 2^-1074:
        // rounded once to those, halves to even (q's odd last bit stands for
        // what was dropped, so q meets a half only where the value does).
        const long shift = k - 1074;   // > 0 here
        std::uint64_t units = 0;
        std::uint64_t rest = q;
        std::uint64_t half = 0;
        if (shift < 64) {
            units = q >> shift;
            rest = q & ((std::uint64_t{1} << shift) - 1);
            half = std::uint64_t{1} << (shift - 1);
        } else if (shift == 64) {
            half = std::uint64_t{1} << 63;
        }
        if (half != 0 && (rest > half || (rest == half && (units & 1) != 0)))
            ++units;
        magnitude = std::ldexp(static_cast<double>(units), -1074);
    }
    return negative ? -magnitude : magnitude;
}

std::string ExactNumber::roundedDigits(int decimals) const
{
    Limbs q, rest;
    divide(multiply(num, powerOfTenLimbs(std::max(decimals, 0))), den, q, rest);
    // A remainder of half the divisor or more rounds up: halves away from zero.
    if (!rest.empty() && compare(shiftLeft(rest, 1), den) >= 0)
        q = add(q, Limbs{1});
    return toDigits(q);
}

std::string ExactNumber::decimalText(int decimals) const
{
    decimals = std::max(decimals, 0);
    std::string digits = roundedDigits(decimals);
    const bool zero = digits == "0";
    const std::size_t needed = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < needed)
        digits.insert(0, needed - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return (isNegative() && !zero ? "-" : "") + digits;
}

ExactNumber operator*(const ExactNumber &a, const ExactNumber &b)
{
    ExactNumber r;
    r.num = multiply(a.num, b.num);
    r.den = multiply(a.den, b.den);
    r.negative = a.negative != b.negative;
    return r;
}

ExactNumber operator/(const ExactNumber &a, const ExactNumber &b)
{
    ExactNumber r;
    r.num = multiply(a.num, b.den);
    r.den = multiply(a.den, b.num);
    r.negative = a.negative != b.negative;
    return r;
}

ExactNumber operator+(const ExactNumber &a, const ExactNumber &b)
{
    const Limbs x = multiply(a.num, b.den), y = multiply(b.num, a.den);
    ExactNumber r;
    r.den = multiply(a.den, b.den);
    if (a.negative == b.negative) {
        r.num = add(x, y);
        r.negative = a.negative;
    } else if (compare(x, y) >= 0) {
        r.num = x;
        subtractFrom(r.num, y);
        r.negative = a.negative;
    } else {
        r.num = y;
        subtractFrom(r.num, x);
        r.negative = b.negative;
    }
    return r;
}

ExactNumber operator-(const ExactNumber &a)
{
    ExactNumber r = a;
    r.negative = !a.negative;
    return r;
}

ExactNumber operator-(const ExactNumber &a, const ExactNumber &b)
{
    return a + -b;
}

bool operator==(const ExactNumber &a, const ExactNumber &b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() == b.isZero();
    return a.negative == b.negative && compare(multiply(a.num, b.den), multiply(b.num, a.den)) == 0;
}

bool operator<(const ExactNumber &a, const ExactNumber &b)
{
    return (a - b).isNegative();
}

bool withinShownRange(const std::string &typed, double v, double minimum, double maximum, int decimals)
{
    if (!(v >= minimum && v <= maximum))
        return false;
    const bool onTop = v == maximum && std::isfinite(maximum);
    const bool onBottom = v == minimum && std::isfinite(minimum);
    if (!onTop && !onBottom)
        return true;
    // Weighed on the digits and the size of the exponent, never built:
    // 0e-9999999 and a number of 32,767 digits are weighed as quickly as
    // 273.15.
    DecimalDigits number, bound;
    if (!readDecimal(typed, number))
        return false;
    if (onTop && readDecimal(heldDigitsText(maximum, decimals), bound) && compareDecimals(bound, number) < 0)
        return false;
    return !(onBottom && readDecimal(heldDigitsText(minimum, decimals), bound) && compareDecimals(number, bound) < 0);
}

double roundedFigure(const ExactNumber &v, int decimals)
{
    decimals = std::max(decimals, 0);
    const std::string digits = v.roundedDigits(decimals);
    if (digits == "0") {
        if (v.isZero())
            return 0.0;
        const double near = v.nearest();
        if (near != 0.0)
            return near;
        return v.isNegative() ? -std::numeric_limits<double>::denorm_min()
                              : std::numeric_limits<double>::denorm_min();
    }
    // Digits and a power of ten, without a point, read the same in every
    // locale, in one rounding to the nearest double.
    const std::string text = (v.isNegative() ? "-" : "") + digits + "e-" + std::to_string(decimals);
    return std::strtod(text.c_str(), nullptr);
}

double roundedFigure(long double v, int decimals)
{
    if (!std::isfinite(v))
        return static_cast<double>(v);
    return roundedFigure(ExactNumber::binary(v), decimals);
}

double roundedFigure(const Figure &v, int decimals)
{
    return v.isExact() ? roundedFigure(v.exact(), decimals) : roundedFigure(v.wide(), decimals);
}

Figure operator*(const Figure &a, const Figure &b)
{
    if (a.isExact() && b.isExact())
        return a.exact() * b.exact();
    return Figure(a.wide() * b.wide());
}

Figure operator/(const Figure &a, const Figure &b)
{
    if (a.isExact() && b.isExact() && !b.exact().isZero())
        return a.exact() / b.exact();
    return Figure(a.wide() / b.wide());
}

Figure operator+(const Figure &a, const Figure &b)
{
    if (a.isExact() && b.isExact())
        return a.exact() + b.exact();
    return Figure(a.wide() + b.wide());
}

Figure operator-(const Figure &a, const Figure &b)
{
    if (a.isExact() && b.isExact())
        return a.exact() - b.exact();
    return Figure(a.wide() - b.wide());
}

bool operator<(const Figure &a, const Figure &b)
{
    if (a.isExact() && b.isExact())
        return a.exact() < b.exact();
    return a.wide() < b.wide();
}

Figure squareRoot(const Figure &v)
{
    ExactNumber root;
    if (v.isExact() && v.exact().hasSquareRoot(root))
        return root;
    return Figure(std::sqrt(v.wide()));
}

std::string figureText(const Figure &v, int decimals, int width)
{
    decimals = std::max(decimals, 0);
    const double r = roundedFigure(v, decimals);
    std::string text;
    if (!std::isfinite(r)) {
        text = heldDigitsText(r, decimals);
    } else {
        const ExactNumber exact = v.isExact() ? v.exact() : ExactNumber::binary(v.wide());
        std::string digits = exact.roundedDigits(decimals);
        if (digits == "0" && !exact.isZero()) {
            // not zero, but below the last decimal: its own digits
            text = significantText(v, 3, anyDecimals, true);
        } else {
            if (digits.size() > 17 && !v.isExact()) {
                // More digits than a double's shortest decimal has, of a figure
                // known only to the wide type's precision: its own digits to
                // the 17th, rounded once there, and zeros after them (the
                // shortest decimal of its double may end on another 17th digit).
                const std::size_t past = digits.size() - 17;
                const ExactNumber magnitude = exact.isNegative() ? -exact : exact;
                digits = (magnitude * ExactNumber::powerOfTen(decimals - static_cast<int>(past))).roundedDigits(0)
                         + std::string(past, '0');
            }
            const std::size_t places = static_cast<std::size_t>(decimals);
            if (digits.size() <= places)
                digits.insert(0, places + 1 - digits.size(), '0');
            if (places > 0)
                digits.insert(digits.size() - places, ".");
            text = (exact.isNegative() && digits.find_first_of("123456789") != std::string::npos ? "-" : "") + digits;
        }
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string significantText(const Figure &v, int significant, int mostDecimals, bool keepZeros)
{
    significant = std::clamp(significant, 1, 40);
    if (!v.isExact() && !std::isfinite(v.wide()))
        return formatText(keepZeros ? "%#.*g" : "%.*g", significant, static_cast<double>(v.wide()));
    const ExactNumber exact = v.isExact() ? v.exact() : ExactNumber::binary(v.wide());
    if (exact.isZero())
        return keepZeros ? formatText("%#.*g", significant, 0.0) : "0";
    const ExactNumber magnitude = exact.isNegative() ? -exact : exact;

    // The power of ten of the first digit: from the wide type, then settled
    // exactly (the wide type may sit on the other side of a power of ten).
    const long double wide = magnitude.wide();
    int first = (wide > 0 && std::isfinite(wide)) ? static_cast<int>(std::floor(std::log10(wide))) : 0;
    while (!(magnitude - ExactNumber::powerOfTen(first + 1)).isNegative())
        ++first;
    while ((magnitude - ExactNumber::powerOfTen(first)).isNegative())
        --first;

    // Rounded once, to the coarser of the two.
    const int decimals = std::min(significant - 1 - first, mostDecimals);
    std::string digits = (magnitude * ExactNumber::powerOfTen(decimals)).roundedDigits(0);
    if (digits == "0")
        return "0";
    // where the first digit stands now (9.999995 went up to 10.0000)
    first = static_cast<int>(digits.size()) - 1 - decimals;
    const std::string sign = exact.isNegative() ? "-" : "";
    const std::size_t places = static_cast<std::size_t>(significant);

    if (first < -4 || first >= significant) {
        // d.ddddde±XX: the digits beyond the significant ones are zeros
        digits.resize(places, '0');
        std::string mantissa = digits.substr(0, 1);
        std::string fraction = digits.substr(1);
        if (!keepZeros)
            fraction.erase(fraction.find_last_not_of('0') + 1);
        if (!fraction.empty() || keepZeros)
            mantissa += "." + fraction;
        return sign + mantissa + formatText("e%c%02d", first < 0 ? '-' : '+', std::abs(first));
    }
    std::string whole, fraction;
    if (decimals <= 0) {
        whole = digits + std::string(static_cast<std::size_t>(-decimals), '0');
    } else {
        const std::size_t d = static_cast<std::size_t>(decimals);
        if (digits.size() <= d)
            digits.insert(0, d + 1 - digits.size(), '0');
        whole = digits.substr(0, digits.size() - d);
        fraction = digits.substr(digits.size() - d);
    }
    if (keepZeros)
        fraction.resize(static_cast<std::size_t>(significant - 1 - first), '0');
    else
        fraction.erase(fraction.find_last_not_of('0') + 1);
    return sign + whole + (fraction.empty() && !keepZeros ? "" : "." + fraction);
}

// ---------------------------------------------------------------- enclosures
//
// Powers of ten and logarithms in fixed point: a whole number N stands for
// N 2^-p. Every step rounds down; each working counts, in units of 2^-p, how
// far its result may lie from the true value, and the enclosure carries that
// bound (with room to spare), so that a figure rounded from it is known to be
// right, not only likely.

namespace {

Limbs shiftRight(const Limbs &a, std::size_t bits)
{
    const std::size_t limbs = bits / 32, rest = bits % 32;
    if (limbs >= a.size())
        return {};
    Limbs r(a.size() - limbs, 0);
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::uint64_t t = a[i + limbs];
        if (i + limbs + 1 < a.size())
            t |= std::uint64_t(a[i + limbs + 1]) << 32;
        r[i] = static_cast<std::uint32_t>(t >> rest);
    }
    trim(r);
    return r;
}

// 2^p atanh(u) for u = U 2^-p in [0, 1/3], U less than a unit below u 2^p:
// the odd powers of u, each from the one before, lie less than 3 units low,
// each term less than 4, and those left out less than 3.4.
Limbs atanhOf(const Limbs &u, std::size_t p, std::uint64_t &error)
{
    const Limbs square = shiftRight(multiply(u, u), p);
    Limbs power = u;
    Limbs sum;
    std::uint64_t terms = 0;
    for (std::uint32_t i = 0; !power.empty(); ++i, ++terms) {
        Limbs term = power;
        divideSmall(term, 2 * i + 1);
        sum = add(sum, term);
        power = shiftRight(multiply(power, square), p);
    }
    error = 4 * (terms + 2);
    return sum;
}

// 2^p atan(1/n) (alternating) or 2^p atanh(1/n), for a whole n from 3 to
// 65535: the series of (-1)^k or 1 over (2k + 1) n^(2k + 1), each power of 1/n
// from the one before by a division by n^2. A power, rounded down at each
// step, lies less than 1.125 units low (1 + 1.125/n^2), a term less than
// 2.125; the terms are added to one of two sums by their sign, so the result
// is less than 2.125 units off for each term, and those left out (less than
// the first of them, itself below 1.125, over 1 - 1/n^2) add less than 1.27.
Limbs inverseSeries(std::uint32_t n, std::size_t p, bool alternating, std::uint64_t &error)
{
    Limbs power = shiftLeft(Limbs{1}, p);
    divideSmall(power, n);
    Limbs added, taken;
    std::uint64_t terms = 0;
    for (std::uint32_t k = 0; !power.empty(); ++k, ++terms) {
        Limbs term = power;
        divideSmall(term, 2 * k + 1);
        Limbs &sum = alternating && k % 2 == 1 ? taken : added;
        sum = add(sum, term);
        divideSmall(power, n * n);
    }
    // (the terms fall: what is added is never less than what is taken)
    subtractFrom(added, taken);
    error = 3 * (terms + 1);
    return added;
}

// ln 2 = 2 atanh(1/3) and ln 10 = 3 ln 2 + ln(5/4) = 6 atanh(1/3) + 2 atanh(1/9).
struct LogConstants
{
    Limbs ln2, ln10;
    std::uint64_t ln2Error = 0, ln10Error = 0;
};

LogConstants logConstants(std::size_t p)
{
    std::uint64_t third = 0, ninth = 0;
    const Limbs a3 = inverseSeries(3, p, false, third);
    const Limbs a9 = inverseSeries(9, p, false, ninth);
    LogConstants c;
    c.ln2 = shiftLeft(a3, 1);
    c.ln2Error = 2 * third;
    Limbs six = a3;
    multiplySmall(six, 6);
    c.ln10 = add(six, shiftLeft(a9, 1));
    c.ln10Error = 6 * third + 2 * ninth;
    return c;
}

// 2^p e^z for z = Z 2^-p in [0, 2.31): the Taylor series, each term worked
// from the one before and rounded down. A term then lies less than e^z < 10.1
// units low, and those left out, once a term is 0, add up to less than 21.
Limbs exponential(const Limbs &z, std::size_t p, std::uint64_t &error)
{
    Limbs term = shiftLeft(Limbs{1}, p);
    Limbs sum = term;
    std::uint64_t terms = 0;
    for (std::uint32_t k = 1; !term.empty(); ++k, ++terms) {
        term = shiftRight(multiply(term, z), p);
        divideSmall(term, k);
        sum = add(sum, term);
    }
    error = 11 * (terms + 2);
    return sum;
}

// Bits after the point for an enclosure asked to `bits`: some to spare for
// the units of error the working gathers.
std::size_t workingBits(int bits)
{
    return static_cast<std::size_t>(std::max(bits, 16)) + 16;
}

} // namespace

ExactNumber ExactNumber::fixedPoint(Limbs units, std::size_t bits)
{
    ExactNumber r;
    r.num = std::move(units);
    trim(r.num);
    r.den = shiftLeft(Limbs{1}, bits);
    return r;
}

Enclosure powerOfTenEnclosure(const ExactNumber &x, int bits)
{
    const std::size_t p = workingBits(bits);
    const auto fixed = [p](Limbs units) { return ExactNumber::fixedPoint(std::move(units), p); };

    // x = n + f, n whole, f = rest / x.den in [0, 1)
    Limbs whole, rest;
    divide(x.num, x.den, whole, rest);
    long long n = 0;
    for (std::size_t i = whole.size(); i-- > 0;)
        n = n * 4294967296LL + whole[i];
    if (x.negative) {
        n = -n;
        if (!rest.empty()) {
            --n;
            Limbs complement = x.den;
            subtractFrom(complement, rest);
            rest = complement;
        }
    }

    // z = f ln 10, rounded down: less than ln10Error + 1 units low, which
    // leaves e^z less than 10.1 (ln10Error + 1) units low.
    const LogConstants c = logConstants(p);
    Limbs z, dropped;
    divide(multiply(rest, c.ln10), x.den, z, dropped);
    std::uint64_t error = 0;
    const Limbs power = exponential(z, p, error);
    error += 11 * (c.ln10Error + 1);

    const ExactNumber scale = ExactNumber::powerOfTen(static_cast<int>(n));
    return {fixed(power) * scale, fixed(fromWhole(error)) * scale};
}

ExactNumber ExactNumber::powerOfTwo(long n)
{
    return n >= 0 ? fixedPoint(shiftLeft(Limbs{1}, static_cast<std::size_t>(n)), 0)
                  : fixedPoint(Limbs{1}, static_cast<std::size_t>(-n));
}

Enclosure piEnclosure(int bits)
{
    // Machin's formula, pi = 16 atan(1/5) - 4 atan(1/239): the series give
    // about 4.6 and 15.8 bits a term and lie some 11 p units off together,
    // which 32 bits beyond those asked keep below 2^-bits.
    const std::size_t p = workingBits(bits) + 16;
    std::uint64_t fifthError = 0, otherError = 0;
    Limbs pi = inverseSeries(5, p, true, fifthError);
    multiplySmall(pi, 16);
    Limbs other = inverseSeries(239, p, true, otherError);
    multiplySmall(other, 4);
    subtractFrom(pi, other);
    return {ExactNumber::fixedPoint(std::move(pi), p),
            ExactNumber::fixedPoint(fromWhole(16 * fifthError + 4 * otherError), p)};
}

Enclosure lnEnclosure(const ExactNumber &x, int bits)
{
    if (x.isZero() || x.negative)
        return {};
    const std::size_t p = workingBits(bits);
    const auto fixed = [p](Limbs units) { return ExactNumber::fixedPoint(std::move(units), p); };

    // x = 2^e a / b with a / b in [1, 2)
    long e = static_cast<long>(bitLength(x.num)) - static_cast<long>(bitLength(x.den));
    Limbs a = x.num, b = x.den;
    if (e >= 0)
        b = shiftLeft(b, static_cast<std::size_t>(e));
    else
        a = shiftLeft(a, static_cast<std::size_t>(-e));
    if (compare(a, b) < 0) {
        a = shiftLeft(a, 1);
        --e;
    }

    // ln(a / b) = 2 atanh(u), u = (a - b) / (a + b) in [0, 1/3)
    Limbs difference = a, u, dropped;
    subtractFrom(difference, b);
    divide(shiftLeft(difference, p), add(a, b), u, dropped);
    std::uint64_t atanhError = 0;
    const Limbs lnFraction = shiftLeft(atanhOf(u, p, atanhError), 1);

    // ln x = e ln 2 + ln(a / b)
    const LogConstants c = logConstants(p);
    const unsigned long long magnitude = static_cast<unsigned long long>(e < 0 ? -e : e);
    return {ExactNumber(e) * fixed(c.ln2) + fixed(lnFraction),
            fixed(add(multiply(fromWhole(magnitude), fromWhole(c.ln2Error)), fromWhole(2 * atanhError)))};
}

Enclosure log10Enclosure(const ExactNumber &x, int bits)
{
    if (x.isZero() || x.negative)
        return {};
    const std::size_t p = workingBits(bits);
    const auto fixed = [p](Limbs units) { return ExactNumber::fixedPoint(std::move(units), p); };

    // log10 x = ln x / ln 10. With the numerator A within dA and ln 10 (above
    // 2.3) within d10, the quotient lies within dA / 2.3 + (|A| + dA) d10 /
    // 2.3^2 of the true one.
    const Enclosure ln = lnEnclosure(x, bits);
    const LogConstants c = logConstants(p);
    const ExactNumber ln10Error = fixed(fromWhole(c.ln10Error));
    const ExactNumber size = ln.value.isNegative() ? -ln.value : ln.value;
    const ExactNumber error = ln.error / ExactNumber(2) + (size + ln.error) * ln10Error / ExactNumber(5);
    return {ln.value / fixed(c.ln10), error};
}

Enclosure expEnclosure(const ExactNumber &x, int bits)
{
    if (x.isZero())
        return {ExactNumber(1), ExactNumber()};
    const std::size_t p = workingBits(bits);
    const auto fixed = [p](Limbs units) { return ExactNumber::fixedPoint(std::move(units), p); };
    const long double estimate = x.wide();
    // Far below 2^-p: within [0, 2^-(p + 64)], where a figure that adds it to
    // another keeps every bit it is asked for.
    const long double floorLog = -static_cast<long double>(p + 66) * 0.6931471805599453L;
    if (estimate < floorLog) {
        const ExactNumber half = ExactNumber::powerOfTwo(-static_cast<long>(p) - 65);
        return {half, half};
    }

    // x = k ln 2 + r, r in [0, 2.31): e^x = 2^k e^r. k from the estimate, a
    // step lower to keep r clear of 0 whatever the estimate's rounding.
    const LogConstants c = logConstants(p);
    const ExactNumber ln2 = fixed(c.ln2);
    long k = static_cast<long>(std::floor(estimate / 0.6931471805599453L)) - 1;
    ExactNumber r = x - ExactNumber(k) * ln2;
    while (r.isNegative()) {
        --k;
        r = r + ln2;
    }
    while (!(r - ExactNumber(2)).isNegative()) {
        ++k;
        r = r - ln2;
    }
    // z = r rounded down to p bits: less than a unit low, and r itself lies
    // within |k| ln2Error units of x - k ln 2. e^z < 7.4 moves at most 7.4
    // (1 + |k| ln2Error) units with that, 8 with what the steps leave.
    Limbs z, dropped;
    divide(shiftLeft(r.num, p), r.den, z, dropped);
    std::uint64_t error = 0;
    const Limbs power = exponential(z, p, error);
    const unsigned long long magnitude = static_cast<unsigned long long>(k < 0 ? -k : k);
    const Limbs shift = multiply(fromWhole(magnitude), fromWhole(c.ln2Error));
    Limbs total = add(fromWhole(error + 8), shiftLeft(shift, 3));
    const ExactNumber scale = ExactNumber::powerOfTwo(k);
    return {fixed(power) * scale, fixed(std::move(total)) * scale};
}

Enclosure squareRootEnclosure(const ExactNumber &x, int bits)
{
    if (x.isZero() || x.negative)
        return {};
    const std::size_t p = workingBits(bits);
    // sqrt(num / den) = sqrt(num den) / den; s = floor(sqrt(num den 2^2p)),
    // so the root lies in [s, s + 1) / (den 2^p).
    const Limbs product = shiftLeft(multiply(x.num, x.den), 2 * p);
    const Limbs s = integerSquareRoot(product);
    ExactNumber low;
    low.num = s;
    low.den = shiftLeft(x.den, p);
    if (compare(multiply(s, s), product) == 0)
        return {low, ExactNumber()};
    ExactNumber unit;
    unit.num = Limbs{1};
    unit.den = shiftLeft(x.den, p + 1);
    return {low + unit, unit};
}

long ExactNumber::magnitudeBits() const
{
    return static_cast<long>(bitLength(num)) - static_cast<long>(bitLength(den));
}

ExactNumber ExactNumber::truncated(long k) const
{
    Limbs q, rest;
    if (k >= 0)
        divide(shiftLeft(num, static_cast<std::size_t>(k)), den, q, rest);
    else
        divide(num, shiftLeft(den, static_cast<std::size_t>(-k)), q, rest);
    ExactNumber r = fixedPoint(q, 0) * powerOfTwo(-k);
    r.negative = negative && !r.isZero();
    return r;
}

ExactNumber ExactNumber::roundedBound(const ExactNumber &error, const ExactNumber &moved)
{
    if (error.isZero())
        return moved;
    const long k = 32 - error.magnitudeBits();
    return error.truncated(k) + ExactNumber::powerOfTwo(-k) + moved;
}

Enclosure settled(const Enclosure &e, int bits)
{
    // the value rounded towards zero to `bits` significant bits (16 at the
    // least), the bound to 32 of its own, with room for both roundings
    if (e.value.isZero())
        return {e.value, ExactNumber::roundedBound(e.error, ExactNumber())};
    const long k = std::max(bits, 16) - e.value.magnitudeBits();
    return {e.value.truncated(k), ExactNumber::roundedBound(e.error, ExactNumber::powerOfTwo(-k))};
}

Enclosure trimmed(const Enclosure &e)
{
    if (e.error.isZero())
        return e;
    // the value to some 2^-32 of the bound, which it cannot make any closer
    const long k = 32 - e.error.magnitudeBits();
    return {e.value.truncated(k), ExactNumber::roundedBound(e.error, ExactNumber::powerOfTwo(-k))};
}
