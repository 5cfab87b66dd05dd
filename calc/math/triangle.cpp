#include "calc/math/triangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/textformat.h"

namespace {

using S = TriangleSide;

// Index order of the page's equation list: the side computed changes every
// five entries; within a side the given pairs follow the list.
const TriangleEquation equations[15] = {
    {S::A, false, true, true, false, false, "A = sqrt(B * B + C * C)"},
    {S::A, false, true, false, true, false, "A = B / sin(α)"},
    {S::A, false, true, false, false, true, "A = B / cos(β)"},
    {S::A, false, false, true, true, false, "A = C / cos(α)"},
    {S::A, false, false, true, false, true, "A = C / sin(β)"},
    {S::B, true, false, true, false, false, "B = sqrt(A * A - C * C)"},
    {S::B, true, false, false, true, false, "B = A * sin(α)"},
    {S::B, true, false, false, false, true, "B = A * cos(β)"},
    {S::B, false, false, true, true, false, "B = C * tan(α)"},
    {S::B, false, false, true, false, true, "B = C * 1.0 / tan(β)"},
    {S::C, true, true, false, false, false, "C = sqrt(A * A - B * B)"},
    {S::C, true, false, false, true, false, "C = A * cos(α)"},
    {S::C, true, false, false, false, true, "C = A * sin(β)"},
    {S::C, false, true, false, true, false, "C = B / tan(α)"},
    {S::C, false, true, false, false, true, "C = B * tan(β)"},
};

// The triangle is worked from the decimals typed into the boxes, in the
// widest floating type at hand, and each figure rounded once to a double: a
// result of 17 digits (1e9 / sin 0.001 degrees = 57295779515991.203) then
// keeps its last digit, which the double of 0.001, a double pi and a rounding
// at every step moved (57295779515991.195).
using wide = long double;
constexpr wide pi = 3.141592653589793238462643383279502884L;

wide radians(wide degrees) { return degrees * pi / 180; }
wide degrees(wide radians) { return radians * 180 / pi; }

// A decimal held exactly: digits x 10^exponent.
struct Decimal
{
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The decimal typed for v >= 0 (the shortest one that reads back as v).
Decimal decimalOf(double v)
{
    const ShortestDecimal shortest = shortestDecimal(v);
    return {std::stoull(shortest.digits), shortest.exponent};
}

// Gives a and b one exponent. False when the digits would pass 10^18, which
// two numbers of one size never need (the shortest decimal of a double has at
// most 17 digits): then they are far apart and nothing cancels between them.
bool alignDecimals(Decimal &a, Decimal &b)
{
    const auto lower = [](Decimal &d, int exponent) {
        for (; d.exponent > exponent; --d.exponent) {
            if (d.digits > 100000000000000000ULL)
                return false;
            d.digits *= 10;
        }
        return true;
    };
    const int exponent = std::min(a.exponent, b.exponent);
    return lower(a, exponent) && lower(b, exponent);
}

// The decimal read into the wide type in one rounding (digits and a power of
// ten, without a point, read the same in every locale).
wide wideOf(std::uint64_t digits, int exponent)
{
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

// The other leg of a right triangle from its hypotenuse and one leg (typed,
// hypotenuse > leg >= 0): the square root of (h - l)(h + l) with the difference
// and the sum formed exactly from the typed decimals. h * h - l * l cancels
// its digits away in a thin triangle: with h = 1000000000 and l =
// 999999999.999 it gave 1414.259 for 1414.214.
wide otherLeg(double hypotenuse, double leg)
{
    if (leg >= 0 && hypotenuse >= leg && std::isfinite(hypotenuse)) {
        Decimal h = decimalOf(hypotenuse), l = decimalOf(leg);
        if (alignDecimals(h, l))
            return std::sqrt(wideOf(h.digits - l.digits, h.exponent) * wideOf(h.digits + l.digits, h.exponent));
    }
    const wide H = typedDecimal(hypotenuse), L = typedDecimal(leg);
    return std::sqrt((H - L) * (H + L));
}

// The complement of a typed angle, 90 degrees less the angle, formed exactly
// (89.999 gives 0.001, where the doubles give 0.0010000000000047748).
wide complement(double angle)
{
    if (angle >= 0 && angle <= 90) {
        Decimal right = decimalOf(90.0), a = decimalOf(angle);
        if (alignDecimals(right, a))
            return wideOf(right.digits - a.digits, right.exponent);
    }
    return 90 - typedDecimal(angle);
}

// The sine and cosine of an angle typed in degrees. Above 45 degrees they are
// the cosine and sine of its exact complement: near 90 degrees the angle's
// own cosine (and tangent) would turn the last digit of the angle into the
// first one of the result (cos 89.999 degrees is sin 0.001 degrees).
struct SinCos
{
    wide sin, cos;
};

SinCos sinCos(double angle)
{
    const wide a = typedDecimal(angle);
    if (a <= 45)
        return {std::sin(radians(a)), std::cos(radians(a))};
    const wide c = radians(complement(angle));
    return {std::cos(c), std::sin(c)};
}

} // namespace

const TriangleEquation &triangleEquation(int index)
{
    return equations[std::clamp(index, 0, 14)];
}

TriangleSolution solveTriangle(int index, const TriangleValues &in)
{
    index = std::clamp(index, 0, 14);
    TriangleSolution s;
    s.values = in;
    const wide A = typedDecimal(in.a), B = typedDecimal(in.b), C = typedDecimal(in.c);
    wide a = A, b = B, c = C;

    // Which angle is given; the other one is its complement.
    enum { FromSides, FromAlpha, FromBeta } angles = FromSides;
    const SinCos alpha = sinCos(in.alpha), beta = sinCos(in.beta);

    // tan(90 - x) is cos x / sin x and sin(90 - x) is cos x.
    switch (index) {
    case 0: a = std::sqrt(B * B + C * C); break;
    case 1: a = B / alpha.sin; c = B * alpha.cos / alpha.sin; angles = FromAlpha; break;
    case 2: a = B / beta.cos; c = B * beta.sin / beta.cos; angles = FromBeta; break;
    case 3: a = C / alpha.cos; b = a * alpha.sin; angles = FromAlpha; break;
    case 4: a = C / beta.sin; b = a * beta.cos; angles = FromBeta; break;
    case 5:
        if (in.c >= in.a) {
            s.note = "No triangle: leg C is not shorter than hypotenuse A";
            return s;
        }
        b = otherLeg(in.a, in.c);
        break;
    case 6: b = A * alpha.sin; c = A * alpha.cos; angles = FromAlpha; break;
    case 7: b = A * beta.cos; c = A * beta.sin; angles = FromBeta; break;
    case 8: b = C * alpha.sin / alpha.cos; a = C / alpha.cos; angles = FromAlpha; break;
    case 9: b = C * beta.cos / beta.sin; a = C / beta.sin; angles = FromBeta; break;
    case 10:
        if (in.b >= in.a) {
            s.note = "No triangle: leg B is not shorter than hypotenuse A";
            return s;
        }
        c = otherLeg(in.a, in.b);
        break;
    case 11: c = A * alpha.cos; b = A * alpha.sin; angles = FromAlpha; break;
    case 12: c = A * beta.sin; b = A * beta.cos; angles = FromBeta; break;
    case 13: c = B * alpha.cos / alpha.sin; a = c / alpha.cos; angles = FromAlpha; break;
    case 14: c = B * beta.sin / beta.cos; a = c / beta.sin; angles = FromBeta; break;
    }

    TriangleValues &v = s.values;
    switch (angles) {
    case FromSides:
        // from the two legs, which neither a thin nor a flat triangle makes
        // uncertain (asin(B / A) near 90 degrees would)
        v.alpha = static_cast<double>(degrees(std::atan2(b, c)));
        v.beta = static_cast<double>(degrees(std::atan2(c, b)));
        break;
    case FromAlpha:
        v.beta = static_cast<double>(complement(in.alpha));
        break;
    case FromBeta:
        v.alpha = static_cast<double>(complement(in.beta));
        break;
    }
    // The given values stay as they were typed.
    const TriangleEquation &e = equations[index];
    if (!e.givenA)
        v.a = static_cast<double>(a);
    if (!e.givenB)
        v.b = static_cast<double>(b);
    if (!e.givenC)
        v.c = static_cast<double>(c);

    const wide r = e.computed == S::A ? a : e.computed == S::B ? b : c;
    s.r = static_cast<double>(r);
    // Three decimals of a figure of at most 5.8e13 on the page (1e9 / sin
    // 0.001 degrees): 17 digits, which the wide figure holds.
    s.text = formatText("%.3Lf", r);
    s.secondSide = angles != FromSides;
    s.solved = true;
    return s;
}
