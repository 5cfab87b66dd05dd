#pragma once
// Temperatures of a thermoelectric (Peltier) cooler between a thermal load and a
// heat sink, and the page's report.
//
// Model (one module, constant material figures):
//   S  = (Imax^2 R / 2 + Qmax) / Imax     module constant, W/A, from the data sheet
//                                         point "Qmax at Imax with no temperature
//                                         difference"
//   Qc = S I - I^2 R / 2 - K dT           heat taken from the cold side, dT = Th - Tc
//   P  = I^2 R + a I dT                   electrical input V I: the Joule heat and the
//                                         work against the Seebeck voltage, with the
//                                         Seebeck coefficient a = S / Th (Th in kelvin)
//   Qh = Qc + P                           heat given to the heat sink
//   Th = Ta + Rs Qh                       the heat sink between module and ambient
// The cold side carries the load's own heat Qload and what leaks into the load
// from the ambient through its conductance G: Qc = Qload + G (Ta - Tc).
// For a given a the equations are linear in Th and Tc; a follows Th, so they are
// solved again with a at the new Th until Th no longer moves. With Rs = 0 the hot
// side stays at Ta and the data sheet's corners hold: dT = dTmax at Imax without
// load, Qc = Qmax at Imax without temperature difference.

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
    bool valid = false;  // false: the notes say why no temperatures are shown
    // "Note: ..." lines: why nothing was computed, or what makes the working
    // point unusual (a current above Imax, a negative jump); printed before the
    // temperatures.
    std::vector<std::string> notes;
    double s = 0;        // W/A, module constant
    double qc = 0;       // W, heat taken from the cold side
    double seebeck = 0;  // V/K, S / Th (kelvin) at the solution
    double power = 0;    // W, electrical input I^2 R + seebeck I dT
    double qh = 0;       // W, heat given to the heat sink
    double cold = 0;     // degC, cold side
    double hot = 0;      // degC, hot side (heat sink)
    double delta = 0;    // degC, hot minus cold
};

Result solve(const Input &in);

// Thermal conductance K of a module from its data sheet, W/degC: Qmax / dTmax;
// 0 when dTmax is 0.
double conductance(double qmax, double deltaTmax);

// What the page and the report call module data that are not those of the
// module chosen from the archive (or were never chosen).
inline constexpr const char *handTypedText = "typed by hand";

// "%.1lf": how the page shows a temperature, with three significant digits
// where one decimal would read a figure that is not zero as 0.0 or -0.0;
// "---" when the model refused.
std::string labelText(double celsius);
inline const char *refusedText = "---";

// The report: the inputs, the model name and the three results as the page
// shows them (label texts), with the solve's notes before them.
std::vector<std::string> report(const Input &in, const std::string &model, const std::string &coldText,
                                const std::string &hotText, const std::string &deltaText,
                                const std::vector<std::string> &notes);

} // namespace tec
