#include "calc/math/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/enclosedfigure.h"
#include "calc/exactnumber.h"

using Limbs = ExactNumber::Limbs;

namespace {

// Biased exponents a finite double has: 0 (the subnormals and zero) to 2046.
constexpr int exponents = 2047;

// How many squares a bin takes before it is folded into the total: each is
// below 2^106, so 2^22 of them fit in 128 bits.
constexpr std::uint64_t squaresPerFold = std::uint64_t(1) << 22;

// u += v 2^(32 limb), v below 2^64.
void addAt(Limbs &u, std::uint64_t v, std::size_t limb)
{
    while (v != 0) {
        if (limb >= u.size())
            u.resize(limb + 1, 0);
        const std::uint64_t s = std::uint64_t(u[limb]) + (v & 0xffffffffu);
        u[limb] = static_cast<std::uint32_t>(s);
        v = (v >> 32) + (s >> 32);
        ++limb;
    }
}

// u += v 2^bit.
void addShifted(Limbs &u, unsigned __int128 v, std::size_t bit)
{
    const std::size_t limb = bit / 32;
    const unsigned shift = bit % 32;
    for (std::size_t i = 0; i < 4; ++i, v >>= 32)
        addAt(u, std::uint64_t(static_cast<std::uint32_t>(v)) << shift, limb + i);
}

// The square root of x (not negative), enclosed to about `bits` significant
// bits whatever its size: squareRootEnclosure bounds the root within 2^-bits,
// so x is brought near 1 first by an even power of two, which the root takes
// back exactly.
EnclosedFigure rootOf(const ExactNumber &x)
{
    if (x.isZero())
        return EnclosedFigure();
    const long half = x.magnitudeBits() / 2;
    const ExactNumber nearOne = x * ExactNumber::powerOfTwo(-2 * half);
    const ExactNumber back = ExactNumber::powerOfTwo(half);
    return EnclosedFigure([nearOne, back](int bits) {
        const Enclosure e = squareRootEnclosure(nearOne, bits);
        return Enclosure{e.value * back, e.error * back};
    });
}

std::string cellText(const ExactNumber &v)
{
    return significantText(v, 6);
}

std::string cellText(const EnclosedFigure &v)
{
    return v.text([](const ExactNumber &end) { return cellText(end); });
}

} // namespace

// Each value is m 2^(e - 1075) for the mantissa m (the hidden bit set) and
// the biased exponent e, the subnormals counted with e = 1: so m 2^(e - 1)
// units of 2^-1074, and its square m^2 2^(2e - 2) units of 2^-2148. The
// mantissas of one exponent are summed in a bin of 128 bits, signed, and
// their squares in another; only the bins need shifting into the whole sums.
struct SampleSums::Bins
{
    __int128 values[exponents] = {};
    unsigned __int128 squares[exponents] = {};
    Limbs squareTotal;   // squares folded out of their bins, units 2^-2148
};

SampleSums::SampleSums()
    : bins(new Bins())
{
}

SampleSums::~SampleSums() = default;

void SampleSums::add(double v)
{
    if (!std::isfinite(v))
        return;
    if (n == 0 || v < least)
        least = v;
    if (n == 0 || v > most)
        most = v;
    ++n;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (field != 0)
        mantissa |= std::uint64_t(1) << 52;
    const int e = std::max(field, 1);
    bins->values[e] += (bits >> 63) ? -static_cast<__int128>(mantissa) : static_cast<__int128>(mantissa);
    bins->squares[e] += static_cast<unsigned __int128>(mantissa) * mantissa;
    if (++squaresSinceFold == squaresPerFold)
        foldSquares();
}

void SampleSums::foldSquares()
{
    for (int e = 1; e < exponents; ++e) {
        if (bins->squares[e] != 0)
            addShifted(bins->squareTotal, bins->squares[e], 2 * std::size_t(e - 1));
        bins->squares[e] = 0;
    }
    squaresSinceFold = 0;
}

SampleStatistics SampleSums::statistics() const
{
    SampleStatistics s;
    s.count = n;
    if (n == 0) {
        s.minimumText = s.maximumText = s.meanText = s.sigmaText = s.powerText = s.rmsText = "-";
        s.energyText = s.normText = "0";
        return s;
    }

    // The whole sums: of the values in units of 2^-1074 (the positive and
    // the negative bins apart), of the squares in units of 2^-2148.
    Limbs above, below, squares = bins->squareTotal;
    for (int e = 1; e < exponents; ++e) {
        const __int128 sum = bins->values[e];
        if (sum > 0)
            addShifted(above, static_cast<unsigned __int128>(sum), std::size_t(e - 1));
        else if (sum < 0)
            addShifted(below, -static_cast<unsigned __int128>(sum), std::size_t(e - 1));
        if (bins->squares[e] != 0)
            addShifted(squares, bins->squares[e], 2 * std::size_t(e - 1));
    }
    const ExactNumber count(static_cast<long long>(n));
    const ExactNumber sumUnits = ExactNumber::fixedPoint(above, 0) - ExactNumber::fixedPoint(below, 0);
    const ExactNumber squareUnits = ExactNumber::fixedPoint(squares, 0);

    const ExactNumber mean = sumUnits * ExactNumber::powerOfTwo(-1074) / count;
    const ExactNumber energy = squareUnits * ExactNumber::powerOfTwo(-2148);
    const ExactNumber power = energy / count;
    // N^2 variance = N sum(v^2) - sum(v)^2, of whole numbers: exact, so never
    // below 0 and 0 exactly for equal values.
    const ExactNumber variance =
        (count * squareUnits - sumUnits * sumUnits) * ExactNumber::powerOfTwo(-2148) / (count * count);
    const EnclosedFigure sigma = rootOf(variance), norm = rootOf(energy), rms = rootOf(power);

    s.minimum = least;
    s.maximum = most;
    s.mean = mean.nearest();
    s.variance = variance.nearest();
    s.energy = energy.nearest();
    s.power = power.nearest();
    s.norm = norm.nearest();
    s.rms = rms.nearest();
    s.minimumText = cellText(ExactNumber::binary(least));
    s.maximumText = cellText(ExactNumber::binary(most));
    s.meanText = cellText(mean);
    s.sigmaText = cellText(sigma);
    s.energyText = cellText(energy);
    s.powerText = cellText(power);
    s.normText = cellText(norm);
    s.rmsText = cellText(rms);
    return s;
}
