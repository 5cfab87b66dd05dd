#pragma once
// Temperatures of a power device mounted on a heat sink, the catalogue of heat
// sinks and device packages the page offers for choice, and the page's report.
//
// Thermal model: the device's power P flows from the junction through the
// package (junction to case, Rjc), the mounting (case to sink, Rcs) and the heat
// sink (sink to ambient, Rsa), so
//   Ts = Ta + Rsa' P,   Tj = Ta + (Rjc + Rcs + Rsa') P,
// where Rsa' is Rsa times a correction factor when a fan blows on the sink.

#include <string>
#include <vector>

namespace heatsink {

// Mounting methods, in the order of the page's list: 0 "Don't apply", then
// "Direct contact (Dry)", "Direct contact plus conductive paste", "Contact with
// MICA plus conductive paste" and "Sil-Pad" for TO-3, TO-264, TO-218, TO-220 and
// TO-126 in turn.
inline constexpr int mountingCount = 21;
// Case-to-sink thermal resistance of a mounting method, degC/W (0 outside the list).
double mountingResistance(int index);

// Fan flows run from 30 to 350 m3/h in steps of 10.
inline constexpr int fanFlowMin = 30;
inline constexpr int fanFlowMax = 350;
// Factor on the heat sink's thermal resistance for a fan of the given flow (m3/h);
// a flow between two steps takes the lower step, flows outside the range the
// nearest end.
double fanFactor(int flow);

struct Input
{
    double power = 0;        // W
    double ambient = 0;      // degC
    double maxJunction = 0;  // degC
    double rjc = 0;          // degC/W, junction to case
    int mounting = 0;        // index into the mounting methods
    double rsa = 0;          // degC/W, heat sink to ambient, without fan
    bool fan = false;
    int fanFlow = fanFlowMin; // m3/h, read only with a fan
};

struct Result
{
    double sinkResistance = 0; // degC/W, with the fan's factor applied
    double sinkTemp = 0;       // degC
    double junctionTemp = 0;   // degC
    bool tooHot = false;       // junction at or above its maximum
};

Result solve(const Input &in);

// "%.1lf °C": how the page shows a temperature.
std::string temperatureText(double celsius);

// The page's picture for a result: the drawing with or without the fan, in its
// normal or hot form (resource name without folder, e.g. "hsnf.png").
std::string pictureName(bool fan, bool tooHot);

// The page's labels of the sink chosen in the selector ("Heat sink type: 23",
// "Heat sink length: 100 mm"), and what they say while the page's sink
// resistance is no chosen sink's figure (none chosen yet, or a number typed
// over it): the form's own texts.
std::string typeLabel(int number);
std::string lengthLabel(int lengthMm);
inline constexpr const char *noTypeLabel = "Heat sink type  : N.D.";
inline constexpr const char *noLengthLabel = "Heat sink length:N.D.";

// What the report reads off the page, as it stands.
struct ReportInput
{
    int power = 0;
    double maxJunction = 0;
    double rjc = 0;
    double rsa = 0;
    double ambient = 0;
    std::string mounting;     // item text of the mounting method
    std::string typeText;     // text of the heat-sink type label (typeLabel or noTypeLabel)
    std::string lengthText;   // text of the heat-sink length label (lengthLabel or noLengthLabel)
    bool fan = false;
    int fanFlow = 0;
    std::string junctionText; // the junction temperature as the page shows it
    std::string sinkText;     // the heat-sink temperature as the page shows it
    // The solved junction temperature, degC: at or above maxJunction the
    // report says in words that the junction is too hot.
    double junctionTemp = 0;
};

// The report, line by line (UTF-8).
std::vector<std::string> report(const ReportInput &in);

// ---------------------------------------------------------------- catalogue
// Heat sinks 1 to 86. Sinks 1 to 17 have one thermal resistance whatever their
// length; sinks 18 to 86 are extrusions cut to 25, 50, 75, 100, 125 or 150 mm.
inline constexpr int heatSinkCount = 86;
inline constexpr int fixedLengthSinks = 17;
inline constexpr int lengthMin = 25;
inline constexpr int lengthMax = 150;
inline constexpr int lengthStep = 25;
// The catalogue's values: 17 single values, then six per extrusion (431).
inline constexpr int tableSize = fixedLengthSinks + (heatSinkCount - fixedLengthSinks) * 6;

bool validHeatSink(int number);
bool hasLengths(int number);
// The list text of a heat sink, e.g. "18 - 10:4.8 °C/W" (UTF-8): its one figure,
// or its figures at 25 and at 150 mm; empty when the number is outside 1..86.
std::string heatSinkLabel(int number);
// The length of the sink a lookup names: the given length for an extrusion;
// for sinks 1 to 17, which come in one length and offer no choice, lengthMin,
// the length the gallery's greyed length box shows for them.
int lookupLength(int number, int lengthMm);
// Thermal resistance of a sink at a length (mm), degC/W: lengths between two
// steps take the lower step, lengths outside 25..150 the nearest end; the length
// does not matter for sinks 1 to 17. 0 for a number outside 1..86.
double heatSinkResistance(int number, int lengthMm);
// Entry i (0..430) of the catalogue's flat table.
double tableEntry(int index);

// Device packages 1 to 15 and their typical junction-to-case resistance.
inline constexpr int packageCount = 15;
bool validPackage(int number);
// The list text, e.g. "3 : TO-220 / TO-66P"; empty outside 1..15.
std::string packageLabel(int number);
// degC/W; 0 outside 1..15.
double packageResistance(int number);

} // namespace heatsink
