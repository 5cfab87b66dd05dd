#pragma once
// Weight of stock metal: bars, sheets and tubes. Section dimensions in inches,
// length in feet, weight in pounds. Each shape constant is the weight in
// pounds of one foot of that section, one inch across, of a metal of
// 0.2836 lb/in^3 (carbon steel, 7.85 g/cm^3); each material's factor is its
// density over that of carbon steel.

#include <string>
#include <vector>

namespace mechanics {

enum MetalShape {
    MetalRound = 0,       // a = diameter
    MetalSquare = 1,      // a = side
    MetalRectangle = 2,   // a = width, b = thickness
    MetalHexagonal = 3,   // a = across flats
    MetalOctagonal = 4,   // a = across flats
    MetalTube = 5,        // a = outer diameter, b = wall
};
constexpr int metalShapeCount = 6;

constexpr int metalMaterialCount = 46;
// Density relative to carbon steel, in the order of the material list
// ("Aluminum 1100" ... "Gold").
extern const double metalDensityFactor[];   // metalMaterialCount of them

// The captions of the dimension rows and the picture of a shape; the second
// row is shown only where it has a caption.
struct MetalShapeLayout
{
    const char *first;
    const char *second;   // nullptr: the shape has one section dimension
    const char *length;
    const char *picture;  // resource name of the shape's drawing
};
// nullptr for a shape outside 0..5.
const MetalShapeLayout *metalShapeLayout(int shape);

// The unit boxes: to inches, and to feet; no box shows a position past these
// units (units::unitPosition).
inline constexpr const char *metalLengthUnits[] = {"in", "ft", "yd", "mm", "cm", "m"};
double metalInches(double value, int unitIndex);
double metalFeet(double value, int unitIndex);

// One dimension row as the page shows it.
struct MetalEntry
{
    std::string caption;
    double value = 1.0;
    int unit = 3;
    std::string unitText;
};

struct MetalWeightInput
{
    int material = 0;
    int shape = MetalRound;
    std::string shapeName;    // as the shape list shows it
    int quantity = 1;
    MetalEntry first, second, length;
};

struct MetalWeightResult
{
    bool solved = false;
    std::string note;
    double pounds = 0;   // all pieces
};

MetalWeightResult solveMetalWeight(const MetalWeightInput &in);
std::vector<std::string> metalWeightReport(const MetalWeightInput &in, const MetalWeightResult &out);

} // namespace mechanics
