#include "calc/enclosedfigure.h"

#include <cmath>
#include <utility>

#include "calc/textformat.h"

namespace {

ExactNumber magnitude(const ExactNumber &v)
{
    return v.isNegative() ? -v : v;
}

// The enclosure of [low, high].
Enclosure between(const ExactNumber &low, const ExactNumber &high)
{
    const ExactNumber two(2);
    return {(low + high) / two, (high - low) / two};
}

// A range that bounds nothing (a divisor not yet known to differ from 0, a
// logarithm of a range that reaches 0): 10^400 about 0, which no figure
// prints alike at both ends, so that a closer enclosure is worked.
Enclosure unbounded()
{
    return {ExactNumber(), ExactNumber::powerOfTen(400)};
}

// The ends of x, rounded outwards to some bits beyond those asked for, so
// that a chain of steps works on numbers of a bounded size.
std::pair<ExactNumber, ExactNumber> ends(const Enclosure &x, int bits)
{
    const Enclosure e = settled(x, bits + 32);
    return {e.value - e.error, e.value + e.error};
}

// f of a range, for an f that rises with its argument and an enclosure of
// f at one point.
template <typename F>
Enclosure rising(const Enclosure &x, int bits, F f)
{
    if (x.error.isZero())
        return f(x.value, bits);
    if (!(x.error < ExactNumber::powerOfTen(300)))
        return unbounded();
    const auto [low, high] = ends(x, bits);
    const Enclosure a = f(low, bits), b = f(high, bits);
    return trimmed(between(a.value - a.error, b.value + b.error));
}

} // namespace

// Each step's result is trimmed (exactnumber.h): a chain of steps then works
// on numbers of about the size its bounds call for, not ever larger ones.

Enclosure operator+(const Enclosure &a, const Enclosure &b)
{
    return trimmed({a.value + b.value, a.error + b.error});
}

Enclosure operator-(const Enclosure &a, const Enclosure &b)
{
    return trimmed({a.value - b.value, a.error + b.error});
}

Enclosure operator*(const Enclosure &a, const Enclosure &b)
{
    return trimmed(
        {a.value * b.value, magnitude(a.value) * b.error + magnitude(b.value) * a.error + a.error * b.error});
}

Enclosure operator/(const Enclosure &a, const Enclosure &b)
{
    // a = av + x, b = bv + y with |x| <= ea, |y| <= eb < |bv|:
    // a/b - av/bv = (x bv - av y) / (b bv), at most (ea |bv| + |av| eb) / (|bv| (|bv| - eb)).
    const ExactNumber bv = magnitude(b.value);
    if (!(b.error < bv))
        return unbounded();
    return trimmed({a.value / b.value, (a.error * bv + magnitude(a.value) * b.error) / (bv * (bv - b.error))});
}

Enclosure operator-(const Enclosure &a)
{
    return {-a.value, a.error};
}

Enclosure lnOf(const Enclosure &x, int bits)
{
    if (!(x.error < x.value))
        return unbounded();
    return rising(x, bits, [](const ExactNumber &v, int b) { return lnEnclosure(v, b); });
}

Enclosure expOf(const Enclosure &x, int bits)
{
    return rising(x, bits, [](const ExactNumber &v, int b) { return expEnclosure(v, b); });
}

Enclosure squareRootOf(const Enclosure &x, int bits)
{
    return rising(x, bits, [](const ExactNumber &v, int b) {
        return v.isNegative() ? Enclosure{} : squareRootEnclosure(v, b);
    });
}

Enclosure powerOf(const Enclosure &x, const Enclosure &y, int bits)
{
    return expOf(y * lnOf(x, bits), bits);
}

bool below(const std::function<Enclosure(int bits)> &a, const std::function<Enclosure(int bits)> &b)
{
    for (int bits = 64; bits <= mostBits; bits *= 2) {
        const Enclosure x = a(bits), y = b(bits);
        if (x.error.isZero() && y.error.isZero())
            return x.value < y.value;
        if (x.value + x.error < y.value - y.error)
            return true;
        if (!(x.value - x.error < y.value + y.error))
            return false;
    }
    return false;
}

Enclosure EnclosedFigure::at(int bits) const
{
    return work ? work(bits) : Enclosure{};
}

double EnclosedFigure::nearest() const
{
    return at(128).value.nearest();
}

std::string EnclosedFigure::text(const Print &print, const std::string &undecided) const
{
    // 64 bits decide all but about one figure in 10^(19 - its digits)
    for (int bits = 64;; bits *= 2) {
        const Enclosure e = at(bits);
        if (e.error.isZero())
            return print(e.value);
        const std::string low = print(e.value - e.error), high = print(e.value + e.error);
        if (low == high)
            return low;
        if (bits >= mostBits) {
            // Closed in as far as the bits ask, and on the half-way point as
            // far as can be known: the end away from zero. Any wider, either
            // end may be far from the figure, or the figure be none.
            static const ExactNumber hair = ExactNumber::binary(std::ldexp(1.0L, -mostBits / 2));
            if (magnitude(e.value) * hair < e.error)
                return undecided;
            return e.value.isNegative() ? low : high;
        }
    }
}

EnclosedFigure operator/(const EnclosedFigure &f, const ExactNumber &by)
{
    return EnclosedFigure([f, by](int bits) { return f.at(bits) / exactly(by); });
}

namespace {

std::string rightAligned(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

std::string resultText(const ExactNumber &v, int decimals, int width)
{
    std::string text = v.decimalText(decimals);
    if (!v.isZero() && text.find_first_of("123456789") == std::string::npos) {
        const ExactNumber size = magnitude(v);
        if (size < ExactNumber::powerOfTen(-12)) {
            text = significantText(v, 3, anyDecimals, true);
        } else {
            // the decimals of three significant digits: 2 less the power of the first
            int first = -1;
            while (size < ExactNumber::powerOfTen(first))
                --first;
            text = v.decimalText(2 - first);
        }
    }
    return rightAligned(text, width);
}

std::string resultText(const EnclosedFigure &v, int decimals, int width)
{
    return v.text([decimals, width](const ExactNumber &x) { return resultText(x, decimals, width); },
                  rightAligned(EnclosedFigure::undecidedText, width));
}

std::string ohmText(const ExactNumber &ohms, int width, int decimals)
{
    // the characters before the point of v with three decimals (a sign counts)
    const auto whole = [](const ExactNumber &v) {
        const std::string text = v.decimalText(3);
        return text.substr(0, text.find('.'));
    };
    const auto powers = [&] {
        return rightAligned(significantText(ohms, decimals + 1, anyDecimals, true), width) + " \u03a9";
    };
    if (ohms.isZero())
        return rightAligned(ohms.decimalText(decimals), width) + " " + ohmUnitsDown[0];
    int k = 0;
    if (whole(ohms).size() <= 3) {
        while (k < 4 && whole(ohms * ExactNumber::powerOfTen(3 * k)).find_first_of("123456789") == std::string::npos)
            ++k;
        // below what pΩ shows: a resistance that is not 0 never reads as 0
        const std::string text = (ohms * ExactNumber::powerOfTen(3 * k)).decimalText(decimals);
        if (text.find_first_of("123456789") == std::string::npos)
            return powers();
        return rightAligned(text, width) + " " + ohmUnitsDown[k];
    }
    while (k < 4 && whole(ohms * ExactNumber::powerOfTen(-3 * k)).size() >= 4)
        ++k;
    // far beyond TΩ: powers of ten
    if (whole(ohms * ExactNumber::powerOfTen(-3 * k)).size() > 6)
        return powers();
    return rightAligned((ohms * ExactNumber::powerOfTen(-3 * k)).decimalText(decimals), width) + " " + ohmUnitsUp[k];
}

std::string ohmText(const EnclosedFigure &ohms, int width, int decimals)
{
    return ohms.text([width, decimals](const ExactNumber &v) { return ohmText(v, width, decimals); },
                     rightAligned(EnclosedFigure::undecidedText, width) + " \u03a9");
}

std::string fixedText(const EnclosedFigure &v, int decimals, int width)
{
    return v.text([decimals, width](const ExactNumber &x) { return rightAligned(x.decimalText(decimals), width); },
                  rightAligned(EnclosedFigure::undecidedText, width));
}
