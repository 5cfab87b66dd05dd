#pragma once
// The check physics.h runs on every constant while the program is compiled:
// that a text is a decimal, and that a floating number is the one nearest a
// figure made of decimals (a decimal, their product or their quotient). It
// is decided exactly: the decimal's digits and the floating number's bits are
// held as whole numbers and compared with integer arithmetic, never through a
// floating type, so that a wrong digit stops the build and a right constant
// passes whatever the compiler's long double.
//
// The whole numbers hold 4096 bits: a decimal of up to some 1200 digits,
// every double, subnormals included, and a long double within about 1e+-1500.
// A figure past that stops the build (constantIsBeyondTheExactCheck) rather
// than being guessed.
//
// All of it is worked only while compiling. A use that the compiler would
// work while the program runs stops the build at that line, naming
// constantWorkedWhileTheProgramRuns: a wrong Constant or multiple declared
// without constexpr, any worked inside a function, and with GCC any Constant
// declared without constexpr. (A right one declared const outside a function,
// which the compiler works while compiling all the same, is taken.) So every
// use is checked while compiling; declare each constexpr. A compiler without
// __builtin_is_constant_evaluated lets a right one be worked while the
// program runs, and stops at the link on a wrong one: the functions below
// that name faults are declared, never defined.

#include <cstdint>
#include <limits>

#if defined(__GNUC__)
#define CONSTANTCHECK_ALWAYS_INLINE __attribute__((always_inline))
#define CONSTANTCHECK_ERROR(message) __attribute__((error(message)))
#else
#define CONSTANTCHECK_ALWAYS_INLINE
#define CONSTANTCHECK_ERROR(message)
#endif

namespace constantcheck {

// Each is called only where a constant is wrong: declared but neither
// defined nor constexpr, it stops the compilation there, and the compiler's
// message names the fault.
void constantTextIsNotADecimal();
void constantDoubleIsNotNearestItsDecimal();
void constantTimesTenToHasNoExactDouble();
void constantIsBeyondTheExactCheck();

CONSTANTCHECK_ERROR("a physics::Constant, or a figure made of one, is checked only while compiling: declare it "
                    "constexpr (constantWorkedWhileTheProgramRuns)")
void constantWorkedWhileTheProgramRuns();

// Called first by each function below that gives a constant's figure
// (checkedNearest, nearestTimesTenTo). Always inlined, as those are, so that
// the compiler's message names the line of the use, not this one.
CONSTANTCHECK_ALWAYS_INLINE constexpr void onlyWhileCompiling()
{
#if defined(__has_builtin)
#if __has_builtin(__builtin_is_constant_evaluated)
    if (!__builtin_is_constant_evaluated())
        constantWorkedWhileTheProgramRuns();
#endif
#endif
}

// A whole number of up to 4096 bits, least significant 32 bits first.
struct Whole
{
    static constexpr int capacity = 128;
    std::uint32_t limb[capacity] = {};
    int size = 0;   // limbs in use; the top one is not 0, those past it are 0
    bool overflow = false;
};

constexpr Whole wholeOf(std::uint64_t v)
{
    Whole w;
    for (; v != 0; v >>= 32)
        w.limb[w.size++] = static_cast<std::uint32_t>(v);
    return w;
}

constexpr int bitLength(const Whole &w)
{
    if (w.size == 0)
        return 0;
    int bits = (w.size - 1) * 32;
    for (std::uint32_t top = w.limb[w.size - 1]; top != 0; top >>= 1)
        ++bits;
    return bits;
}

constexpr int compare(const Whole &a, const Whole &b)
{
    if (a.size != b.size)
        return a.size > b.size ? 1 : -1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i])
            return a.limb[i] > b.limb[i] ? 1 : -1;
    return 0;
}

// w = w * factor + add
constexpr void multiplyAdd(Whole &w, std::uint32_t factor, std::uint32_t add)
{
    std::uint64_t carry = add;
    for (int i = 0; i < w.size; ++i) {
        const std::uint64_t t = std::uint64_t{w.limb[i]} * factor + carry;
        w.limb[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0 && w.size == Whole::capacity)
        w.overflow = true;
    else if (carry != 0)
        w.limb[w.size++] = static_cast<std::uint32_t>(carry);
    while (w.size > 0 && w.limb[w.size - 1] == 0)
        --w.size;
}

// w = w - small, where w >= small
constexpr void subtract(Whole &w, std::uint32_t small)
{
    std::uint64_t borrow = small;
    for (int i = 0; i < w.size && borrow != 0; ++i) {
        const std::uint64_t limb = w.limb[i];
        w.limb[i] = static_cast<std::uint32_t>(limb - borrow);
        borrow = limb < borrow ? 1 : 0;
    }
    while (w.size > 0 && w.limb[w.size - 1] == 0)
        --w.size;
}

constexpr Whole product(const Whole &a, const Whole &b)
{
    Whole r;
    r.overflow = a.overflow || b.overflow;
    if (a.size == 0 || b.size == 0)
        return r;
    if (a.size + b.size > Whole::capacity) {
        r.overflow = true;
        return r;
    }
    for (int i = 0; i < a.size; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < b.size; ++j) {
            const std::uint64_t t = std::uint64_t{a.limb[i]} * b.limb[j] + r.limb[i + j] + carry;
            r.limb[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r.limb[i + b.size] = static_cast<std::uint32_t>(carry);
    }
    r.size = a.size + b.size;
    while (r.size > 0 && r.limb[r.size - 1] == 0)
        --r.size;
    return r;
}

constexpr void shiftLeft(Whole &w, int bits)
{
    if (w.size == 0 || bits == 0)
        return;
    const int total = bitLength(w) + bits;
    if (total > Whole::capacity * 32) {
        w.overflow = true;
        return;
    }
    const int limbs = bits / 32, rest = bits % 32;
    const int size = (total + 31) / 32;
    // from the top down: limb i reads limbs i - limbs and below only
    for (int i = size - 1; i >= 0; --i) {
        const int from = i - limbs;
        const std::uint64_t high = from >= 0 && from < w.size ? w.limb[from] : 0;
        const std::uint64_t low = from >= 1 && from - 1 < w.size ? w.limb[from - 1] : 0;
        w.limb[i] = static_cast<std::uint32_t>((high << rest) | (rest == 0 ? 0 : low >> (32 - rest)));
    }
    w.size = size;
}

constexpr void timesPowerOfFive(Whole &w, int n)
{
    for (; n >= 13; n -= 13)
        multiplyAdd(w, 1220703125u, 0);   // 5^13
    std::uint32_t rest = 1;
    for (; n > 0; --n)
        rest *= 5;
    multiplyAdd(w, rest, 0);
}

// A figure exactly: numerator / denominator x 10^exponent.
struct Exact
{
    bool negative = false;
    Whole numerator;
    Whole denominator = wholeOf(1);
    int exponent = 0;
};

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "-0.0254", "299792458", "6.62607015e-34": a sign, digits with one point at
// most, at least one digit, and an exponent; nothing before or after.
constexpr Exact decimal(const char *text)
{
    Exact d;
    int i = 0;
    if (text[i] == '-' || text[i] == '+')
        d.negative = text[i++] == '-';
    int digits = 0;
    bool point = false;
    for (;; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            multiplyAdd(d.numerator, 10, static_cast<std::uint32_t>(c - '0'));
            d.exponent -= point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        constantTextIsNotADecimal();
    if (text[i] == 'e' || text[i] == 'E') {
        ++i;
        bool minus = false;
        if (text[i] == '-' || text[i] == '+')
            minus = text[i++] == '-';
        int power = 0, powerDigits = 0;
        for (; isDigit(text[i]); ++i, ++powerDigits) {
            if (power > 100000)
                constantTextIsNotADecimal();
            power = power * 10 + (text[i] - '0');
        }
        if (powerDigits == 0)
            constantTextIsNotADecimal();
        d.exponent += minus ? -power : power;
    }
    if (text[i] != '\0')
        constantTextIsNotADecimal();
    if (d.numerator.overflow)
        constantIsBeyondTheExactCheck();
    return d;
}

constexpr Exact timesTen(Exact x, int n)
{
    x.exponent += n;
    return x;
}

constexpr Exact product(const Exact &a, const Exact &b)
{
    Exact r;
    r.negative = a.negative != b.negative;
    r.numerator = product(a.numerator, b.numerator);
    r.denominator = product(a.denominator, b.denominator);
    r.exponent = a.exponent + b.exponent;
    return r;
}

constexpr Exact reciprocal(const Exact &x)
{
    if (x.numerator.size == 0)
        constantIsBeyondTheExactCheck();
    Exact r = x;
    r.numerator = x.denominator;
    r.denominator = x.numerator;
    r.exponent = -x.exponent;
    return r;
}

constexpr Exact quotient(const Exact &a, const Exact &b)
{
    return product(a, reciprocal(b));
}

// The sign of |x| - m x 2^k.
constexpr int compareWithBinary(const Exact &x, const Whole &m, int k)
{
    // |x| = n / d x 5^e x 2^e: compare n 5^e 2^e with m d 2^k
    Whole left = x.numerator;
    Whole right = product(m, x.denominator);
    if (x.exponent >= 0)
        timesPowerOfFive(left, x.exponent);
    else
        timesPowerOfFive(right, -x.exponent);
    if (left.overflow || right.overflow)
        constantIsBeyondTheExactCheck();
    // top bits at different powers of two decide; at the same power, the
    // two, aligned, are as long as each other
    const int leftTop = bitLength(left) + x.exponent, rightTop = bitLength(right) + k;
    if (leftTop != rightTop)
        return leftTop > rightTop ? 1 : -1;
    if (x.exponent > k)
        shiftLeft(left, x.exponent - k);
    else
        shiftLeft(right, k - x.exponent);
    if (left.overflow || right.overflow)
        constantIsBeyondTheExactCheck();
    return compare(left, right);
}

// The floating types whose numbers the check reads: IEEE binary formats
// (float, double, the x87's 64-bit significand, binary128). Elsewhere (the
// PowerPC's pair of doubles) a long double is not checked.
template <typename T>
constexpr bool readsFormatOf()
{
    using limits = std::numeric_limits<T>;
    return limits::is_iec559 && limits::radix == 2
           && (limits::digits == 24 || limits::digits == 53 || limits::digits == 64 || limits::digits == 113);
}

// A finite a >= 0 as m x 2^q, m a whole number below 2^digits, and at least
// 2^(digits - 1) unless q is the exponent of the least subnormal.
struct Binary
{
    Whole m;
    int q = 0;
};

template <typename T>
constexpr Binary binaryOf(T a)
{
    using limits = std::numeric_limits<T>;
    constexpr int digits = limits::digits;
    constexpr int least = limits::min_exponent - digits;
    T top = 1;
    for (int i = 0; i < digits; ++i)
        top *= 2;
    const T half = top / 2;
    Binary b;
    // each step is exact: a power of two, within the type's normal range
    while (a >= top) {
        a /= 2;
        ++b.q;
    }
    while (a < half && b.q > least) {
        a *= 2;
        --b.q;
    }
    T bit = half;
    for (int i = digits - 1; i >= 0; --i, bit /= 2) {
        if (a >= bit) {
            a -= bit;
            b.m.limb[i / 32] |= std::uint32_t{1} << (i % 32);
            b.m.size = b.m.size > i / 32 ? b.m.size : i / 32 + 1;
        }
    }
    return b;
}

// Whether v is the T that x rounds to, to nearest with ties to even, as a
// compiler reads x written as a literal.
template <typename T>
constexpr bool isNearest(const Exact &x, T v)
{
    using limits = std::numeric_limits<T>;
    static_assert(readsFormatOf<T>(), "a floating type the exact check does not read");
    if (!(v == v) || v > limits::max() || v < -limits::max())
        return false;
    if (x.numerator.size == 0)
        return v == 0;
    if (v != 0 && (v < 0) != x.negative)
        return false;
    const Binary b = binaryOf(v < 0 ? -v : v);
    const bool even = b.m.size == 0 || (b.m.limb[0] & 1) == 0;
    // The halfway points to v's neighbours, in units of 2^(q - 2): x rounds
    // to v between them, and on one of them to the even one of the two.
    Whole upper = b.m;
    multiplyAdd(upper, 4, 2);
    const int toUpper = compareWithBinary(x, upper, b.q - 2);
    if (toUpper > 0)
        return false;
    if (toUpper == 0)
        return even;
    if (b.m.size == 0)
        return true;   // v = 0, x below half the least subnormal
    // Below a power of two the neighbour is half as far (but not below the
    // least normal number, where the spacing goes on as the subnormals').
    Whole powerOfTwo = wholeOf(1);
    shiftLeft(powerOfTwo, limits::digits - 1);
    const bool nearerBelow = compare(b.m, powerOfTwo) == 0 && b.q > limits::min_exponent - limits::digits;
    Whole lower = b.m;
    multiplyAdd(lower, 4, 0);
    subtract(lower, nearerBelow ? 1 : 2);
    const int toLower = compareWithBinary(x, lower, b.q - 2);
    return toLower > 0 || (toLower == 0 && even);
}

// v, where it is the T nearest x; stops the build where it is not.
template <typename T>
CONSTANTCHECK_ALWAYS_INLINE constexpr T checkedNearest(const Exact &x, T v)
{
    onlyWhileCompiling();
    if (!isNearest(x, v))
        constantDoubleIsNotNearestItsDecimal();
    return v;
}

// The same for a type the check may not read (long double): where it reads
// it, v is checked; elsewhere v is taken as written.
template <typename T>
CONSTANTCHECK_ALWAYS_INLINE constexpr T checkedNearestWhereRead(const Exact &x, T v)
{
    if constexpr (readsFormatOf<T>()) {
        return checkedNearest(x, v);
    } else {
        onlyWhileCompiling();
        return v;
    }
}

// The double nearest the decimal text times 10^n, where one operation on
// exact doubles gives it: a whole number below 2^53 times or over a power of
// ten up to 1e22, each exact in a double, so that the product or quotient is
// rounded once. Anything else stops the build.
CONSTANTCHECK_ALWAYS_INLINE constexpr double nearestTimesTenTo(const char *text, int n)
{
    onlyWhileCompiling();
    const Exact d = decimal(text);
    const int power = d.exponent + n;
    if (bitLength(d.numerator) > 53 || power > 22 || power < -22) {
        constantTimesTenToHasNoExactDouble();
        return 0;
    }
    // the limbs past size are 0
    const std::uint64_t digits = std::uint64_t{d.numerator.limb[1]} << 32 | d.numerator.limb[0];
    double ten = 1;
    for (int k = 0; k < (power < 0 ? -power : power); ++k)
        ten *= 10;
    const double whole = static_cast<double>(digits);
    const double magnitude = power < 0 ? whole / ten : whole * ten;
    const double nearest = d.negative ? -magnitude : magnitude;
    // held against the decimal exactly, as every double made here
    if (!isNearest(timesTen(d, n), nearest))
        constantDoubleIsNotNearestItsDecimal();
    return nearest;
}

} // namespace constantcheck
