#include "calc/math/triangle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "calc/exactnumber.h"
#include "calc/physics.h"
#include "calc/textformat.h"

namespace {

using S = TriangleSide;

// Index order of the page's equation list: the side computed changes every
// five entries; within a side the given pairs follow the list.
const TriangleEquation equations[] = {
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
static_assert(std::size(equations) == triangleEquationCount, "one equation for each item of the equation list");

// The triangle is worked from the decimals typed into the boxes: exactly
// where the figures allow it (sums, products and quotients of typed decimals,
// the sine of 30 degrees, a square root of a square), else in the widest
// floating type at hand, and each figure is rounded once. A result of 17
// digits (1e9 / sin 0.001 degrees = 57295779515991.203) then keeps its last
// digit, which the double of 0.001, a double pi and a rounding at every step
// moved (57295779515991.195), and a figure on a half-way point of the boxes'
// decimals (0.821 x sin 30 degrees = 0.4105) is known to lie on it.
using wide = long double;
constexpr wide pi = physics::widePi;

wide radians(wide degrees) { return degrees * pi / 180; }
wide degrees(wide radians) { return radians * 180 / pi; }

// The complement of a typed angle, 90 degrees less the angle, exactly (89.999
// gives 0.001, where the doubles give 0.0010000000000047748).
ExactNumber complement(double angle)
{
    return ExactNumber(90) - ExactNumber::typed(angle);
}

// The sine and cosine of an angle typed in degrees: exact where they are
// rational (0, 30, 60 and 90 degrees). Above 45 degrees they are the cosine
// and sine of its exact complement: near 90 degrees the angle's own cosine
// (and tangent) would turn the last digit of the angle into the first one of
// the result (cos 89.999 degrees is sin 0.001 degrees).
struct SinCos
{
    Figure sin, cos;
};

SinCos sinCos(double angle)
{
    const ExactNumber zero, half = ExactNumber::decimal("0.5"), one(1);
    if (angle == 0)
        return {zero, one};
    if (angle == 30)
        return {half, Figure(std::cos(radians(30)))};
    if (angle == 60)
        return {Figure(std::cos(radians(30))), half};
    if (angle == 90)
        return {one, zero};
    const wide a = typedDecimal(angle);
    if (a <= 45)
        return {Figure(std::sin(radians(a))), Figure(std::cos(radians(a)))};
    const wide c = radians(complement(angle).wide());
    return {Figure(std::cos(c)), Figure(std::sin(c))};
}

} // namespace

const TriangleEquation &triangleEquation(int index)
{
    return equations[std::clamp(index, 0, triangleEquationCount - 1)];
}

TriangleSolution solveTriangle(int index, const TriangleValues &in, int decimals)
{
    index = std::clamp(index, 0, 14);
    TriangleSolution s;
    s.values = in;
    const Figure A = Figure::typed(in.a), B = Figure::typed(in.b), C = Figure::typed(in.c);
    Figure a = A, b = B, c = C;

    // Which angle is given; the other one is its complement.
    enum { FromSides, FromAlpha, FromBeta } angles = FromSides;
    const SinCos alpha = sinCos(in.alpha), beta = sinCos(in.beta);

    // tan(90 - x) is cos x / sin x and sin(90 - x) is cos x.
    switch (index) {
    case 0: a = squareRoot(B * B + C * C); break;
    case 1: a = B / alpha.sin; c = B * alpha.cos / alpha.sin; angles = FromAlpha; break;
    case 2: a = B / beta.cos; c = B * beta.sin / beta.cos; angles = FromBeta; break;
    case 3: a = C / alpha.cos; b = a * alpha.sin; angles = FromAlpha; break;
    case 4: a = C / beta.sin; b = a * beta.cos; angles = FromBeta; break;
    case 5:
        if (in.c >= in.a) {
            s.note = "No triangle: leg C is not shorter than hypotenuse A";
            return s;
        }
        // (A - C)(A + C): A * A - C * C cancels in a thin triangle
        b = squareRoot((A - C) * (A + C));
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
        c = squareRoot((A - B) * (A + B));
        break;
    case 11: c = A * alpha.cos; b = A * alpha.sin; angles = FromAlpha; break;
    case 12: c = A * beta.sin; b = A * beta.cos; angles = FromBeta; break;
    case 13: c = B * alpha.cos / alpha.sin; a = c / alpha.cos; angles = FromAlpha; break;
    case 14: c = B * beta.sin / beta.cos; a = c / beta.sin; angles = FromBeta; break;
    }

    Figure alphaFigure = Figure::typed(in.alpha), betaFigure = Figure::typed(in.beta);
    switch (angles) {
    case FromSides:
        // from the two legs, which neither a thin nor a flat triangle makes
        // uncertain (asin(B / A) near 90 degrees would)
        alphaFigure = Figure(degrees(std::atan2(b.wide(), c.wide())));
        betaFigure = Figure(degrees(std::atan2(c.wide(), b.wide())));
        break;
    case FromAlpha:
        betaFigure = complement(in.alpha);
        break;
    case FromBeta:
        alphaFigure = complement(in.beta);
        break;
    }
    // Every computed figure, and as the boxes show it; the given values stay
    // as they were typed.
    const TriangleEquation &e = equations[index];
    const bool givenAlpha = angles == FromAlpha, givenBeta = angles == FromBeta;
    TriangleValues &v = s.values;
    TriangleValues &shown = s.shown;
    shown = in;
    const auto set = [&](bool given, const Figure &f, double &value, double &figure) {
        if (given)
            return;
        value = f.nearest();
        figure = roundedFigure(f, decimals);
    };
    set(e.givenA, a, v.a, shown.a);
    set(e.givenB, b, v.b, shown.b);
    set(e.givenC, c, v.c, shown.c);
    set(givenAlpha, alphaFigure, v.alpha, shown.alpha);
    set(givenBeta, betaFigure, v.beta, shown.beta);

    const Figure &r = e.computed == S::A ? a : e.computed == S::B ? b : c;
    s.r = r.nearest();
    s.shownR = roundedFigure(r, decimals);
    s.text = figureText(r, decimals);
    s.secondSide = angles != FromSides;
    s.solved = true;
    return s;
}
