#pragma once
// Temperatures of a thermoelectric (Peltier) cooler between a thermal load and a
// heat sink, and the page's report.
//
// Model (one module, constant material figures):
//   S  = (Imax^2 R / 2 + Qmax) / Imax     module constant, W/A, from the data sheet
//                                         point "Qmax at Imax with no temperature
//                                         difference"
//   Qc = S I - I^2 R / 2 - K dT           heat taken from the cold side
//   Qh = S I + I^2 R / 2 - K dT = Qc + I^2 R   heat given to the heat sink: the cold
//                                         side's heat plus the electrical input
//   with dT = Th - Tc. The cold side carries the load's own heat Qload and what
//   leaks into the load through its conductance G, Qc = Qload + G dT, so
//   dT = (S I - I^2 R / 2 - Qload) / (K + G),  Th = Ta + Rs Qh,  Tc = Th - dT.

#include <string>
#include <vector>

namespace tec {

struct Input
{
    double qmax = 0;     // W, maximum heat transfer of the module
    double r = 0;        // ohm, module resistance
    double i = 0;        // A, drive current
    double imax = 0;     // A, maximum current of the module
    double qload = 0;    // W, heat produced by the load
    double g = 0;        // W/degC, conductance of the load to its surroundings
    double k = 0;        // W/degC, thermal conductance of the module
    double rs = 0;       // degC/W, heat sink to ambient
    double ambient = 0;  // degC
};

struct Result
{
    bool valid = false;  // false: note says why nothing was computed
    std::string note;    // "Note: ..." when refused
    double s = 0;        // W/A, module constant
    double qc = 0;       // W, heat taken from the cold side
    double power = 0;    // W, electrical input I^2 R
    double qh = 0;       // W, heat given to the heat sink
    double cold = 0;     // degC, cold side
    double hot = 0;      // degC, hot side (heat sink)
    double delta = 0;    // degC, hot minus cold
};

Result solve(const Input &in);

// Thermal conductance K of a module from its data sheet, W/degC: Qmax / dTmax;
// 0 when dTmax is 0.
double conductance(double qmax, double deltaTmax);

// "%.1lf": how the page shows a temperature; "---" when the model refused.
std::string labelText(double celsius);
inline const char *refusedText = "---";

// The report: the inputs, the model name and the three results as the page
// shows them (label texts), with the note of a refused evaluation before them.
std::vector<std::string> report(const Input &in, const std::string &model, const std::string &coldText,
                                const std::string &hotText, const std::string &deltaText,
                                const std::string &note);

} // namespace tec
