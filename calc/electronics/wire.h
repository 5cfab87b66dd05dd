#pragma once
// Solid round wire: American Wire Gauge and diameter, resistance at temperature,
// current capacity of one wire and of a bundle, section and weight, with a table
// of 28 conductor materials.
//
// The formulas are written in mil for the diameter and in feet for the length.

#include <string>
#include <vector>

namespace wire {

struct Material
{
    const char *name;
    double resistivity;       // 1e-8 Ω·m at 20 °C
    double tempCoefficient;   // 1/K at 20 °C
    double density;           // kg/m³
};

// The materials in the order of the page's material box ("Silver" .. "Nichrome").
const std::vector<Material> &materials();
// Material at index, or nullptr outside the table.
const Material *material(int index);

// Diameter in mil of gauge n: 5 mil at AWG 36, 460 mil at AWG 0000 (n = -3),
// with 39 geometric steps between them.
double awgDiameterMil(double gauge);
// The (fractional) gauge of a diameter in mil.
double awgOfDiameterMil(double diameterMil);

// Size box and its unit ("AWG", "mm") -> diameter in mil.
double diameterMil(double size, int unitIndex);
// Length box and its unit ("m", "cm", "ft", "inches") -> feet.
double lengthFeet(double value, int unitIndex);

struct Input
{
    double diameterMil = 0;
    double lengthFt = 0;
    int temperature = 20;        // °C
    unsigned bundle = 1;         // wires in the bundle
    double resistivity = 0;      // 1e-8 Ω·m
    double tempCoefficient = 0;  // 1/K
    std::string materialName;    // the material whose density the weight uses
    double density = 0;          // kg/m³
};

struct Result
{
    double gauge = 0;
    double resistance = 0;       // Ω, at the wire's temperature
    double ampacity = 0;         // A, one wire: copper's figure scaled to the same heat per metre
    double bundleAmpacity = 0;   // A, each wire of the bundle
    double diameterMm = 0;
    double areaMm2 = 0;
    double weightKg = 0;
};

Result solve(const Input &in);
std::vector<std::string> report(const Input &in, const Result &r);

} // namespace wire
