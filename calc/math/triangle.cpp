#include "calc/math/triangle.h"

#include <algorithm>
#include <cmath>

#include "calc/textformat.h"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double rightAngle = pi / 2;

double radians(double degrees) { return degrees * pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / pi; }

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

} // namespace

const TriangleEquation &triangleEquation(int index)
{
    return equations[std::clamp(index, 0, 14)];
}

TriangleSolution solveTriangle(int index, const TriangleValues &in)
{
    index = std::clamp(index, 0, 14);
    TriangleSolution s;
    TriangleValues &v = s.values;
    v = in;
    const double A = in.a, B = in.b, C = in.c;
    const double alpha = radians(in.alpha), beta = radians(in.beta);

    // Which angle is given; the other one is its complement.
    enum { FromSides, FromAlpha, FromBeta } angles = FromSides;

    switch (index) {
    case 0: v.a = std::sqrt(B * B + C * C); break;
    case 1: v.a = B / std::sin(alpha); v.c = B * std::tan(rightAngle - alpha); angles = FromAlpha; break;
    case 2: v.a = B / std::cos(beta); v.c = B * std::tan(beta); angles = FromBeta; break;
    case 3: v.a = C / std::cos(alpha); v.b = v.a * std::sin(alpha); angles = FromAlpha; break;
    case 4: v.a = C / std::sin(beta); v.b = v.a * std::sin(rightAngle - beta); angles = FromBeta; break;
    case 5:
        if (C >= A) {
            s.note = "No triangle: leg C is not shorter than hypotenuse A";
            s.values = in;
            return s;
        }
        v.b = std::sqrt(A * A - C * C);
        break;
    case 6: v.b = A * std::sin(alpha); v.c = A * std::cos(alpha); angles = FromAlpha; break;
    case 7: v.b = A * std::cos(beta); v.c = A * std::cos(rightAngle - beta); angles = FromBeta; break;
    case 8: v.b = C * std::tan(alpha); v.a = C / std::sin(rightAngle - alpha); angles = FromAlpha; break;
    case 9: v.b = C / std::tan(beta); v.a = C / std::sin(beta); angles = FromBeta; break;
    case 10:
        if (B >= A) {
            s.note = "No triangle: leg B is not shorter than hypotenuse A";
            s.values = in;
            return s;
        }
        v.c = std::sqrt(A * A - B * B);
        break;
    case 11: v.c = A * std::cos(alpha); v.b = A * std::sin(alpha); angles = FromAlpha; break;
    case 12: v.c = A * std::sin(beta); v.b = A * std::sin(rightAngle - beta); angles = FromBeta; break;
    case 13: v.c = B / std::tan(alpha); v.a = v.c / std::sin(rightAngle - alpha); angles = FromAlpha; break;
    case 14: v.c = B * std::tan(beta); v.a = v.c / std::sin(beta); angles = FromBeta; break;
    }

    switch (angles) {
    case FromSides: {
        const double a = std::asin(v.b / v.a);
        v.alpha = degrees(a);
        v.beta = degrees(rightAngle - a);
        break;
    }
    case FromAlpha:
        v.beta = degrees(rightAngle - alpha);
        break;
    case FromBeta:
        v.alpha = degrees(rightAngle - beta);
        break;
    }

    const TriangleEquation &e = equations[index];
    s.r = e.computed == S::A ? v.a : e.computed == S::B ? v.b : v.c;
    s.secondSide = angles != FromSides;
    s.solved = true;
    return s;
}

std::string triangleResultText(double r)
{
    return formatText("%.3f", r);
}
