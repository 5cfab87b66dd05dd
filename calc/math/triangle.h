#pragma once
// The right triangle of the Trigonometry page: A the hypotenuse, B the leg
// opposite the angle alpha, C the leg opposite beta, alpha + beta = 90 degrees.
// Fifteen equations compute one side from two known values (two sides, or a
// side and an angle) and complete the triangle.

#include <string>

enum class TriangleSide { A, B, C };

// What equation `index` (0..14) needs and computes.
struct TriangleEquation
{
    TriangleSide computed;       // the side R the equation computes
    bool givenA, givenB, givenC, givenAlpha, givenBeta;  // its two inputs
    const char *text;            // "A = sqrt(B * B + C * C)"
};

// The page's equation list holds this many, in the order of the table.
constexpr int triangleEquationCount = 15;

// The equation of index 0..14 (index clamped into that range).
const TriangleEquation &triangleEquation(int index);

struct TriangleValues
{
    double a = 0, b = 0, c = 0;          // sides
    double alpha = 0, beta = 0;          // degrees
};

struct TriangleSolution
{
    bool solved = false;       // false: no right triangle has the given sides
    std::string note;          // why not, for the page
    double r = 0;              // the computed side
    double shownR = 0;         // R rounded once to the boxes' decimals
    std::string text;          // that figure as the page's result label shows it
    TriangleValues values;     // the whole triangle (the given values unchanged)
    TriangleValues shown;      // the same as the boxes show it: each computed
                               // figure rounded once to their decimals
    bool secondSide = false;   // a side besides R was computed (a given angle)
};

// Solves the triangle with equation index from the values; only the two
// values the equation names are read. The values are taken as the decimals
// typed for them and every figure is worked exactly where it can be (a sum,
// product or quotient of them, the sine of 30 degrees) and to some 19 digits
// elsewhere, so that each double is the figure rounded once, thin triangles
// and angles near 90 degrees included; the figures shown, and R's text, are
// rounded once to `decimals`, the boxes' decimals, halves away from zero.
TriangleSolution solveTriangle(int index, const TriangleValues &given, int decimals = 3);
