#pragma once
// Figures past a logarithm, a root or an exponential of typed decimals,
// printed to their last digit. Such a figure has no finite decimal, so it is
// worked as an enclosure (a value and a bound on how far the figure lies from
// it) to some number of bits, and to more while the two ends of the enclosure
// would print differently: what prints is then the figure's own text, rounded
// once. A ratio of two typed values close together (a shield 0.001 mm wider
// than its conductor) keeps its difference exactly, where a double would have
// rounded the ratio before its logarithm and lost the digits that matter.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/exactnumber.h"

// Arithmetic on enclosures: the result encloses every value the operands'
// ranges allow. A divisor whose range holds 0 gives an enclosure that bounds
// nothing (10^400 wide), which no figure prints alike at both ends, so that
// a closer one is worked.
Enclosure operator+(const Enclosure &a, const Enclosure &b);
Enclosure operator-(const Enclosure &a, const Enclosure &b);
Enclosure operator*(const Enclosure &a, const Enclosure &b);
Enclosure operator/(const Enclosure &a, const Enclosure &b);
Enclosure operator-(const Enclosure &a);

// An exact number as an enclosure of itself.
inline Enclosure exactly(const ExactNumber &v)
{
    return {v, ExactNumber()};
}

// A whole number, exactly.
inline Enclosure whole(long long n)
{
    return exactly(ExactNumber(n));
}

// A decimal written out ("0.7528"), exactly.
inline Enclosure exactly(const char *decimal)
{
    return exactly(ExactNumber::decimal(decimal));
}

// ln, e^ and the square root of a range (within 2^-bits, as the exact
// arguments' enclosures are). ln of a range that reaches 0, and any of them
// of a range that bounds nothing, bound nothing; a lower end below 0 counts
// as 0 for the root.
Enclosure lnOf(const Enclosure &x, int bits);
Enclosure expOf(const Enclosure &x, int bits);
Enclosure squareRootOf(const Enclosure &x, int bits);
// x^y for a range x above 0: e^(y ln x).
Enclosure powerOf(const Enclosure &x, const Enclosure &y, int bits);

// The most bits a figure or a comparison is worked to. The figures of the
// decimals a page's boxes take (three decimals, eight digits) print alike at
// both ends of their enclosures, and part from each other, within some 200
// bits, the closest of them being a capacitance of 1 / ln of a ratio of
// typed lengths a hair above 1, which asks for twice the ratio's digits. A
// figure closer still to where its text turns would otherwise be worked
// without end; this bound keeps its work to a moment (about ten
// milliseconds for a microstrip's line).
inline constexpr int mostBits = 512;

// Whether a is known to lie below b: at once where both are exact, else on
// enclosures worked to more bits until they part. Two figures still together
// at mostBits lie within about 2^-mostBits of each other: no figure a page
// prints tells them apart, that one lies below the other is not known, and
// the answer is no. (A caller that knows more, exactly, decides before it
// asks: a trace in vacuum has an effective permittivity of 1 exactly.)
bool below(const std::function<Enclosure(int bits)> &a, const std::function<Enclosure(int bits)> &b);

// Work that several figures share (a logarithm that a line's C', L' and Z0
// all take), done once for each number of bits asked for: the copies of the
// function returned share what has been worked.
template <typename Result>
std::function<Result(int bits)> sharedWork(std::function<Result(int bits)> work)
{
    struct Worked
    {
        std::function<Result(int bits)> work;
        std::vector<std::pair<int, Result>> done;
    };
    const auto worked = std::make_shared<Worked>(Worked{std::move(work), {}});
    return [worked](int bits) -> Result {
        for (const auto &d : worked->done)
            if (d.first == bits)
                return d.second;
        worked->done.emplace_back(bits, worked->work(bits));
        return worked->done.back().second;
    };
}

// A figure worked as an enclosure to any number of bits asked for (64, 128,
// ...), each closer than the one before.
class EnclosedFigure
{
public:
    using Work = std::function<Enclosure(int bits)>;
    using Print = std::function<std::string(const ExactNumber &)>;

    EnclosedFigure() = default;   // 0
    explicit EnclosedFigure(Work work) : work(std::move(work)) {}

    Enclosure at(int bits) const;
    // The double nearest the figure's value worked to 128 bits.
    double nearest() const;
    // The text `print` gives every value the figure may have: worked to
    // more bits until both ends of its enclosure print alike. A figure whose
    // ends still print apart at mostBits, its enclosure then as close as
    // those bits ask (within 2^-(mostBits / 2) of its size), lies within
    // about 2^-mostBits of a point where its text turns, a half-way point of
    // its last digit: it is printed as one on it, its half going away from
    // zero. An enclosure wider than that at mostBits does not decide the
    // figure (a divisor whose range still holds 0, a logarithm of a range
    // that reaches 0: one that bounds nothing, 10^400 wide), whatever its
    // caller checked first: its text is `undecided`, never one of its ends.
    std::string text(const Print &print, const std::string &undecided = undecidedText) const;

    // What a figure its enclosures do not decide prints as, in place of its
    // number (the unit after it stays), as a box says it has no figure.
    static constexpr const char *undecidedText = "n/a";

private:
    Work work;
};

// f divided by an exact number (a per-inch figure in cm), as a figure of its own.
EnclosedFigure operator/(const EnclosedFigure &f, const ExactNumber &by);

// v as resultNumber lays out a double (textformat.h), its own digits rounded
// once, halves away from zero, every one of them (a double holds 17): with
// `decimals` decimals, or three significant digits where those would read as
// zero for a v that is not (0.00000200), in powers of ten below 1e-12
// ("2.00e-13"); right-aligned in `width`. A figure its enclosures do not
// decide reads EnclosedFigure::undecidedText, right-aligned in `width`, in
// these layouts and the two below.
std::string resultText(const ExactNumber &v, int decimals, int width = 0);
std::string resultText(const EnclosedFigure &v, int decimals, int width = 0);

// A resistance as formatOhm lays it out with "%{width}.{decimals}lf %s"
// (textformat.h): the same prefix (pΩ to TΩ) and powers of ten where it uses
// them, chosen on the exact value, and the figure rounded once.
std::string ohmText(const ExactNumber &ohms, int width, int decimals);
std::string ohmText(const EnclosedFigure &ohms, int width, int decimals);

// v with `decimals` decimals ("%{width}.{decimals}f"), rounded once.
std::string fixedText(const EnclosedFigure &v, int decimals, int width = 0);
