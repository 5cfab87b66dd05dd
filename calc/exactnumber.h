#pragma once
// Numbers held exactly, for figures that are rounded once to the decimals a
// box or a report line shows. A figure worked in floating point lands a few
// units of its last place beside its exact value, and no tolerance can tell a
// figure a hair below a half-way point (…6025 499) from one on it (…6025 5):
// the converters and reports that can build a figure's exact value do so, from
// the decimals typed and the exact unit definitions, and round that.
//
// An ExactNumber is a signed ratio of two whole numbers of any size. It is kept
// unreduced: the chains of products and quotients a page builds are short.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Enclosure;

class ExactNumber
{
public:
    ExactNumber() = default;   // 0
    explicit ExactNumber(long long whole);

    // The decimal typed for v: the shortest decimal that reads back as v (see
    // shortestDecimal). v must be finite.
    static ExactNumber typed(double v);
    // A decimal written out: "4.4482216152605", "2.54e-5", "-3", the whole
    // text. Any other text ("0,3048", "1,609.344", "1e", "") is refused with
    // std::invalid_argument, which names it: never read as some leading part.
    // It is read from its digits and the size of its exponent: 0 is 0 at
    // once whatever its exponent (0e-9999999), and the zeros before the
    // first digit and after the last are never built into the number. A
    // number of more than decimalReach significant digits, or whose first
    // digit stands more than decimalReach places from the point (1e1001,
    // 1e-1001), is no figure a page holds and is refused as well: building
    // it would take time growing with the square of its size (a box that
    // read 0e-9999999 so held the window for good).
    static ExactNumber decimal(const std::string &text);
    // Whether decimal() reads the text.
    static bool isDecimal(const std::string &text);
    // The most significant digits, and places from the point, of a decimal.
    static constexpr int decimalReach = 1000;
    // v as its binary form holds it (finite).
    static ExactNumber binary(long double v);
    // v as a box of `decimals` decimals writes it (see heldDigitsText): a
    // box's bound as the user sees it, -273.15 where its double holds
    // -273.149999999999977… (v finite).
    static ExactNumber shown(double v, int decimals);
    // 10^n.
    static ExactNumber powerOfTen(int n);
    // pi to 72 significant digits (physics::pi): a figure worked with it is
    // off by some 1e-72 of itself, far below the last digit of any figure a
    // page prints.
    static const ExactNumber &pi();

    bool isZero() const;
    bool isNegative() const;
    // Whether the value is 10^n for a whole n, and which n.
    bool isPowerOfTen(int &n) const;
    // Whether the value (not negative) has an exact square root, and which.
    bool hasSquareRoot(ExactNumber &root) const;

    // The value in the widest floating type at hand: its 63 or 64 leading
    // bits, rounded to odd (the last bit set where bits beyond it were
    // dropped), so within one unit of the last place of an 80-bit long double,
    // and no more precise than that where long double is wider. As a double:
    // the one nearest the value, halves to even, down to the smallest double
    // there is (0 below half of it, an infinity past the largest).
    long double wide() const;
    double nearest() const;

    // |value| times 10^decimals (decimals >= 0) rounded to a whole number,
    // halves away from zero: the figure's digits, without sign or point ("0"
    // for a value that rounds to 0).
    std::string roundedDigits(int decimals) const;
    // The value rounded the same way and written out with its sign (none for
    // a value that rounds to 0), its point and exactly `decimals` decimals,
    // every digit of it: "-1234567890123456789.50" for 2 decimals.
    std::string decimalText(int decimals) const;

    friend ExactNumber operator*(const ExactNumber &a, const ExactNumber &b);
    // b must not be 0.
    friend ExactNumber operator/(const ExactNumber &a, const ExactNumber &b);
    friend ExactNumber operator+(const ExactNumber &a, const ExactNumber &b);
    friend ExactNumber operator-(const ExactNumber &a, const ExactNumber &b);
    friend ExactNumber operator-(const ExactNumber &a);
    // Equal values, however they are written (1/2 and 5/10).
    friend bool operator==(const ExactNumber &a, const ExactNumber &b);
    friend bool operator!=(const ExactNumber &a, const ExactNumber &b) { return !(a == b); }
    // Order of the values, however they are written.
    friend bool operator<(const ExactNumber &a, const ExactNumber &b);

    // Whole numbers of any size, least significant 32 bits first, no leading
    // zero limbs (0 has none).
    using Limbs = std::vector<std::uint32_t>;

    // units 2^-bits, exactly: a whole number built in limbs elsewhere (a sum
    // kept to its last bit), leading zero limbs and all.
    static ExactNumber fixedPoint(Limbs units, std::size_t bits);
    // 2^n
    static ExactNumber powerOfTwo(long n);
    // m for |value| in [2^(m - 1), 2^(m + 1)) (not 0)
    long magnitudeBits() const;

private:
    friend Enclosure powerOfTenEnclosure(const ExactNumber &x, int bits);
    friend Enclosure log10Enclosure(const ExactNumber &x, int bits);
    friend Enclosure lnEnclosure(const ExactNumber &x, int bits);
    friend Enclosure expEnclosure(const ExactNumber &x, int bits);
    friend Enclosure squareRootEnclosure(const ExactNumber &x, int bits);
    friend Enclosure piEnclosure(int bits);
    friend Enclosure settled(const Enclosure &e, int bits);
    friend Enclosure trimmed(const Enclosure &e);
    // the value rounded towards zero to a whole number of 2^-k
    ExactNumber truncated(long k) const;
    // a bound rounded up to 32 significant bits, grown by `moved`
    static ExactNumber roundedBound(const ExactNumber &error, const ExactNumber &moved);

    Limbs num;
    Limbs den{1};
    bool negative = false;
};

// A value that is not a ratio of whole numbers (a power of ten, a logarithm),
// enclosed: it lies within `error` of `value`.
struct Enclosure
{
    ExactNumber value;
    ExactNumber error;   // not negative
};

// 10^x, and the decimal logarithm of x (x > 0; else an enclosure of 0), worked
// in fixed point with `bits` bits after the point (16 or more) and enclosed by
// a bound that holds whatever rounding the working did: about 2^-bits times
// 10^x, and about 2^-bits times (|log2 x| + 1). A figure rounded once to many
// digits asks for more bits until both ends of its enclosure round alike.
Enclosure powerOfTenEnclosure(const ExactNumber &x, int bits);
Enclosure log10Enclosure(const ExactNumber &x, int bits);

// The same for the natural logarithm of x (x > 0; else an enclosure of 0),
// within about 2^-bits times (|log2 x| + 1); for e^x, within about 2^-bits
// times e^x (x far below 2^40), and within [0, 2^-bits] where e^x lies below
// that; and for the square root of x (x >= 0; else an enclosure of 0),
// within 2^-bits of it, exactly (error 0) where it is a ratio of whole
// numbers.
Enclosure lnEnclosure(const ExactNumber &x, int bits);
Enclosure expEnclosure(const ExactNumber &x, int bits);
Enclosure squareRootEnclosure(const ExactNumber &x, int bits);
// pi, within 2^-bits of it: worked to any number of bits, where pi() stops
// at its 72 digits.
Enclosure piEnclosure(int bits);

// e with its value rounded to about `bits` significant bits (and its bound
// to a few), the bound grown by what that rounding moved: the same figure,
// held in numbers of a size a chain of steps can carry on with.
Enclosure settled(const Enclosure &e, int bits);
// e with its value rounded to some 2^-32 of its bound, and the bound to a few
// bits, grown by that rounding: an enclosure after a step of a chain, in
// numbers no larger than what it says.
Enclosure trimmed(const Enclosure &e);

// A figure of a page: exact where what it is worked from is (typed decimals,
// unit definitions, the sine of 30 degrees), else, past a logarithm, a power
// or a square root, to the widest floating type's precision. Arithmetic keeps
// it exact while both sides are.
class Figure
{
public:
    Figure() = default;   // 0
    Figure(const ExactNumber &v) : value(v) {}   // NOLINT: an exact number is an exact figure
    explicit Figure(long double approximate) : exactForm(false), approximation(approximate) {}
    // The decimal typed for v, exactly (v finite).
    static Figure typed(double v) { return ExactNumber::typed(v); }

    bool isExact() const { return exactForm; }
    const ExactNumber &exact() const { return value; }
    long double wide() const { return exactForm ? value.wide() : approximation; }
    double nearest() const { return exactForm ? value.nearest() : static_cast<double>(approximation); }

    friend Figure operator*(const Figure &a, const Figure &b);
    friend Figure operator/(const Figure &a, const Figure &b);   // by an exact 0: not exact (inf or NaN)
    friend Figure operator+(const Figure &a, const Figure &b);
    friend Figure operator-(const Figure &a, const Figure &b);
    // Order of the values: exactly where both are exact (a bound met by typed
    // decimals is met, 1.565 + 0.035 is 1.6), else in the wide type.
    friend bool operator<(const Figure &a, const Figure &b);

private:
    bool exactForm = true;
    ExactNumber value;
    long double approximation = 0;
};

// The square root, exact where it is a ratio of whole numbers' roots.
Figure squareRoot(const Figure &v);

// Whether a number typed lies within a box's range, its bounds taken as the
// box shows them with `decimals` decimals (ExactNumber::shown): -273.15, where
// the bound's double holds -273.149999999999977… `typed` is the number written
// out (in the form ExactNumber::decimal reads, of any length and exponent), v
// the double nearest it, minimum and maximum the bounds' doubles, each the one
// nearest the decimal shown. The doubles decide where they differ; where the
// number's double is a bound's, the decimals do: 1000000000.00000001 reads as
// 1e9 and lies past a bound of 1000000000.00000000, 1.7976931348623158e308
// reads as the largest double and lies past its shortest decimal,
// 1.7976931348623157e308. They are weighed on their digits and the sizes of
// their exponents, in time that grows with the text's length alone (a text in
// no such form lies within no bound its double sits on).
bool withinShownRange(const std::string &typed, double v, double minimum, double maximum, int decimals);

// v rounded once to `decimals` decimals (0 or more), halves away from zero,
// as the double nearest that decimal figure: what a box or a report line with
// that many decimals shows (a figure of more digits than a double holds is the
// double nearest it). A v that is not zero but rounds to 0 comes back as it is
// (its nearest double, at least the smallest double there is, with its sign),
// so that a box can tell it is below its range and a line can show its digits.
double roundedFigure(const ExactNumber &v, int decimals);
// The same for a figure that has no exact form (a logarithm, a sine), as its
// binary form holds it. Infinities and NaN come back as they are.
double roundedFigure(long double v, int decimals);
// Either of the two, as the figure is held.
double roundedFigure(const Figure &v, int decimals);

// v rounded once to `decimals` (as roundedFigure rounds it) and written out,
// right-aligned in `width` characters, for a "%s" in a report line: an exact
// figure's own digits, however many (435105725816375.420, where the double
// nearest it would read 435105725816375.44); a figure held in the wide type its
// own digits while it has at most 17 significant ones (as many as the shortest
// decimal of a double has), else its own digits rounded once to the 17th and
// zeros after them. A figure that is not zero but rounds to 0 shows
// three significant digits laid out as formatResult lays them out
// ("0.000100", "1.88e-05"), rounded once as significantText rounds them;
// infinities and NaN print as printf prints them.
std::string figureText(const Figure &v, int decimals, int width = 0);

// No limit on the decimals of significantText.
inline constexpr int anyDecimals = 1 << 20;

// v rounded once, halves away from zero, to `significant` significant digits,
// or to `mostDecimals` decimals where that is coarser, and written as printf's
// "%.{significant}g" writes a number: trailing zeros dropped (kept with
// keepZeros, as "%#g" keeps them), powers of ten below 1e-4 and from
// 10^significant on ("1.14063e+06"). 1140.625 prints "1140.63", where "%g" of
// its double gives the even neighbour 1140.62; 10049.251 with two decimals at
// most prints "10049.3", not "10049.2" by way of 10049.25. A figure that
// rounds to 0 prints "0"; infinities and NaN print as "%g" prints them.
std::string significantText(const Figure &v, int significant, int mostDecimals = anyDecimals,
                            bool keepZeros = false);
