#include "calc/electronics/heatsink.h"

#include <iterator>

#include "calc/textformat.h"

namespace heatsink {

namespace {

// Case-to-sink resistance of each mounting method, degC/W, in list order.
constexpr double mountingTable[] = {
    0.0,                      // Don't apply
    0.6, 0.4, 0.5, 0.4,       // TO-3: dry, paste, mica + paste, Sil-Pad
    0.6, 0.4, 0.5, 0.5,       // TO-264
    0.9, 0.6, 0.7, 0.65,      // TO-218
    1.2, 1.0, 1.4, 1.5,       // TO-220
    1.7, 1.1, 1.5, 1.6,       // TO-126
};
static_assert(std::size(mountingTable) == mountingCount, "one resistance for each mounting method of the list");

// Factor on the sink's resistance for fan flows of 30, 40, ... 350 m3/h.
constexpr double fanTable[] = {
    0.79, 0.72, 0.66, 0.6,  0.55, 0.51, 0.49, 0.47, 0.45, 0.43, 0.41, // 30..130
    0.39, 0.37, 0.36, 0.35, 0.34, 0.33, 0.32, 0.31, 0.3,  0.29, 0.28, // 140..240
    0.27, 0.26, 0.25, 0.24, 0.23, 0.22, 0.22, 0.21, 0.21, 0.2,  0.2,  // 250..350
};
static_assert(sizeof fanTable / sizeof fanTable[0] == (fanFlowMax - fanFlowMin) / 10 + 1, "one factor per step");

// Thermal resistances, degC/W: one value for sinks 1 to 17, then six per
// extrusion for 25, 50, 75, 100, 125 and 150 mm. A longer piece of one profile
// never reads worse than a shorter one. The 100 mm figures of 50 and 51 were
// slips below their own 125 mm figures (1.9 and 1.5); they now lie between
// their neighbours.
constexpr double sinkTable[] = {
    65, // 1
    60, // 2
    48, // 3
    45, // 4
    33, // 5
    11.5, // 6
    9, // 7
    10.2, // 8
    7, // 9
    6, // 10
    4.3, // 11
    10, // 12
    8, // 13
    3.8, // 14
    7.6, // 15
    7.1, // 16
    5.8, // 17
    10, 7.7, 6, 5.2, 4.9, 4.8, // 18
    10, 8, 7, 6, 5, 4.9, // 19
    10, 7, 5.5, 4.7, 4.1, 4, // 20
    10, 7, 5.8, 5.1, 4.9, 4.8, // 21
    9, 6.2, 4.8, 3.8, 3.2, 3, // 22
    6, 4.2, 3.2, 2.7, 2.1, 2, // 23
    5.2, 4, 3.2, 2.7, 2.2, 2, // 24
    4.2, 3.1, 2.5, 2, 1.9, 1.8, // 25
    7.5, 5.5, 4.4, 3.8, 3.1, 2.9, // 26
    4, 3.2, 2.8, 2.5, 2.2, 2.1, // 27
    4, 3.2, 2.8, 2.3, 2.1, 2, // 28
    4, 3.2, 2.8, 2.2, 2.1, 2.1, // 29
    7, 5.9, 4.7, 4, 3.8, 3.7, // 30
    6, 4.9, 4, 3.5, 3.2, 3.2, // 31
    6, 4.5, 3.6, 3.1, 2.9, 2.8, // 32
    3.8, 2.8, 2.2, 2, 1.9, 1.85, // 33
    3.5, 2.7, 2.5, 2.2, 2, 2, // 34
    3.5, 2.7, 2.2, 2, 1.9, 1.9, // 35
    2.9, 2.1, 1.8, 1.55, 1.5, 1.5, // 36
    3, 2.2, 1.8, 1.5, 1.4, 1.4, // 37
    3, 2.4, 1.9, 1.6, 1.4, 1.3, // 38
    5, 3.8, 3, 2.5, 2.3, 2.1, // 39
    3.5, 2.6, 2.1, 1.9, 1.6, 1.5, // 40
    3.5, 2.5, 1.6, 1.3, 1, 0.9, // 41
    3.1, 2.3, 1.7, 1.4, 1.1, 1, // 42
    3, 2.3, 1.7, 1.4, 1.1, 1, // 43
    2.5, 1.9, 1.4, 1.1, 1, 0.9, // 44
    2, 1.5, 1.2, 1, 0.9, 0.8, // 45
    1.8, 1.25, 1, 0.8, 0.6, 0.5, // 46
    1.5, 1, 0.75, 0.6, 0.5, 0.5, // 47
    2.6, 2, 1.6, 1.4, 1.1, 1, // 48
    3, 2.1, 1.6, 1.4, 1.1, 1, // 49
    6.5, 4.8, 3.5, 2.9, 2.4, 2.2, // 50
    3.5, 2.5, 2, 1.95, 1.9, 1.8, // 51
    3.4, 2.5, 2, 1.6, 1.5, 1.4, // 52
    5, 4, 3.5, 3, 2.9, 2.9, // 53
    2.25, 1.5, 1.2, 1, 0.9, 0.85, // 54
    2.2, 1.6, 1.25, 1.15, 1, 0.95, // 55
    6, 4, 3, 2.1, 2, 1.9, // 56
    5.3, 4, 3.1, 2.6, 2.4, 2.2, // 57
    4, 3, 2.45, 2, 1.9, 1.8, // 58
    3.5, 3, 2.5, 2, 1.8, 1.5, // 59
    3.4, 2.5, 2, 1.7, 1.1, 1, // 60
    2.25, 1.8, 1.6, 1.5, 1.3, 1.25, // 61
    2.25, 1.75, 1.25, 1.1, 0.9, 0.8, // 62
    3.5, 2.55, 2.1, 1.9, 1.55, 1.5, // 63
    3.5, 2.6, 2.1, 1.9, 1.6, 1.5, // 64
    2.7, 2.15, 1.8, 1.6, 1.5, 1.5, // 65
    3, 2.2, 1.8, 1.5, 1.45, 1.4, // 66
    3.5, 2.5, 2, 1.7, 1.55, 1.5, // 67
    4, 3, 2.45, 2.2, 2, 2, // 68
    1.25, 0.8, 0.6, 0.5, 0.4, 0.3, // 69
    3, 2, 1.25, 0.75, 0.5, 0.4, // 70
    1.25, 1, 0.75, 0.55, 0.5, 0.49, // 71
    3.5, 2.5, 2, 1.7, 1.5, 1.49, // 72
    4, 3, 2.6, 2.1, 2, 1.95, // 73
    5.1, 3.5, 2.5, 2.1, 1.9, 1.8, // 74
    1.75, 1.25, 1, 0.9, 0.76, 0.75, // 75
    3.5, 2.3, 1.5, 1, 0.7, 0.5, // 76
    3, 2, 1.5, 1, 0.6, 0.5, // 77
    1.8, 1.45, 1.15, 0.9, 0.75, 0.7, // 78
    1.75, 1.15, 0.8, 0.65, 0.55, 0.5, // 79
    1.75, 1.25, 1, 0.75, 0.6, 0.5, // 80
    2.1, 1.5, 1, 0.8, 0.75, 0.74, // 81
    2.5, 1.55, 1.2, 0.9, 0.8, 0.7, // 82
    2.5, 1.5, 1.1, 0.8, 0.6, 0.5, // 83
    3.7, 2.9, 2.25, 1.75, 1.6, 1.5, // 84
    1.65, 1.25, 1, 0.85, 0.77, 0.75, // 85
    3, 2, 1.45, 1, 0.8, 0.6, // 86
};
static_assert(std::size(sinkTable) == tableSize, "one resistance for each sink and length of the selector");

struct Package
{
    const char *label;
    double resistance; // degC/W, junction to case, typical
};

const Package packages[] = {
    {"1 : TO-39 / TO-5", 35},   {"2 : TO-126 / SOT-132", 3.5}, {"3 : TO-220 / TO-66P", 2},
    {"4 : TO-202", 2.5},        {"5 : TO-152", 12.5},          {"6 : TO-247", 1},
    {"7 : TO-3P", 1.25},        {"8 : TO-60", 7.6},            {"9 : TO-59", 7.6},
    {"10 : TO-117", 3},         {"11 : SOT-48", 1.8},          {"12 : SOT-467", 0.9},
    {"13 : DIA-4L", 0.9},       {"14 : TO-66", 5},             {"15 : TO-3", 1.52},
};
static_assert(std::size(packages) == packageCount, "one package for each item of the package selector");

} // namespace

double mountingResistance(int index)
{
    return (index >= 0 && index < mountingCount) ? mountingTable[index] : 0.0;
}

double fanFactor(int flow)
{
    if (flow < fanFlowMin)
        flow = fanFlowMin;
    if (flow > fanFlowMax)
        flow = fanFlowMax;
    return fanTable[(flow - fanFlowMin) / 10];
}

Result solve(const Input &in)
{
    Result r;
    r.sinkResistance = in.fan ? fanFactor(in.fanFlow) * in.rsa : in.rsa;
    const double path = in.rjc + mountingResistance(in.mounting) + r.sinkResistance;
    r.sinkTemp = r.sinkResistance * in.power + in.ambient;
    r.junctionTemp = path * in.power + in.ambient;
    r.tooHot = !(in.maxJunction > r.junctionTemp);
    return r;
}

std::string temperatureText(double celsius)
{
    return formatText("%.1lf \u00b0C", celsius);
}

std::string pictureName(bool fan, bool tooHot)
{
    if (fan)
        return tooHot ? "hswfHot.png" : "hswf.png";
    return tooHot ? "hsnfHot.png" : "hsnf.png";
}

std::string typeLabel(int number)
{
    return formatText("Heat sink type: %d", number);
}

std::string lengthLabel(int lengthMm)
{
    return formatText("Heat sink length: %d mm", lengthMm);
}

std::vector<std::string> report(const ReportInput &in)
{
    std::vector<std::string> lines;
    lines.emplace_back("Heat sink report");
    lines.emplace_back("Parameters:");
    lines.push_back(formatText("1) Power dissipated by the device    : %10d W", in.power));
    lines.push_back(formatText("2) Max junction temperature          : %10.3lf \u00b0C", in.maxJunction));
    lines.push_back(formatText("3) Package thermal resistance        : %10.3lf \u00b0C/W", in.rjc));
    lines.push_back(formatText("4) Heat sink thermal resistance      : %10.3lf \u00b0C/W", in.rsa));
    lines.push_back(formatText("5) Workplace temperature             : %10.3lf \u00b0C", in.ambient));
    lines.push_back("6) Insulation method on the heat sink: " + in.mounting);
    lines.push_back("7) " + in.typeText);
    lines.push_back("8) " + in.lengthText);
    if (in.fan)
        lines.push_back(formatText("9) Volumetric flow rate of the fan   : %d m3/h", in.fanFlow));
    else
        lines.emplace_back("9) Fan not used");
    lines.push_back("\tJunction  temperature : " + in.junctionText);
    lines.push_back("\tHeat sink temperature : " + in.sinkText);
    if (!(in.maxJunction > in.junctionTemp))   // as solve() judges tooHot
        // the maximum as typed (0.001 °C is not 0.0), the junction with its digits
        lines.push_back(formatResult("Note: the junction would reach %.1lf \u00b0C, at or above its maximum of "
                                     "%s \u00b0C: the device needs a heat sink of lower thermal resistance, a "
                                     "fan or less power",
                                     in.junctionTemp, echoNumber(in.maxJunction, 1).c_str()));
    lines.emplace_back(" ");
    return lines;
}

bool validHeatSink(int number)
{
    return number >= 1 && number <= heatSinkCount;
}

bool hasLengths(int number)
{
    return number > fixedLengthSinks && number <= heatSinkCount;
}

std::string heatSinkLabel(int number)
{
    if (!validHeatSink(number))
        return std::string();
    // Built from the figures the lookups use, so the list never promises
    // another sink than the one it computes with.
    if (!hasLengths(number))
        return formatText("%d - %g \u00b0C/W", number, heatSinkResistance(number, lengthMin));
    return formatText("%d - %g:%g \u00b0C/W", number, heatSinkResistance(number, lengthMin),
                      heatSinkResistance(number, lengthMax));
}

int lookupLength(int number, int lengthMm)
{
    return hasLengths(number) ? lengthMm : lengthMin;
}

double heatSinkResistance(int number, int lengthMm)
{
    if (!validHeatSink(number))
        return 0.0;
    if (!hasLengths(number))
        return sinkTable[number - 1];
    if (lengthMm < lengthMin)
        lengthMm = lengthMin;
    if (lengthMm > lengthMax)
        lengthMm = lengthMax;
    const int column = (lengthMm - lengthMin) / lengthStep;
    return sinkTable[fixedLengthSinks + 6 * (number - fixedLengthSinks - 1) + column];
}

double tableEntry(int index)
{
    return (index >= 0 && index < tableSize) ? sinkTable[index] : 0.0;
}

bool validPackage(int number)
{
    return number >= 1 && number <= packageCount;
}

std::string packageLabel(int number)
{
    return validPackage(number) ? packages[number - 1].label : std::string();
}

double packageResistance(int number)
{
    return validPackage(number) ? packages[number - 1].resistance : 0.0;
}

} // namespace heatsink
