#pragma once
// Printed-circuit-board calculators: trace width for a current (IPC-2221 curve
// fit), plated vias, propagation delay, crosstalk between parallel traces and the
// characteristic impedance of four trace geometries.
//
// Each calculator works in the unit its formulas are written in (mm, mil, inch,
// cm); the page converts its boxes with the small functions below, whose item
// order is that of the unit combo boxes. A report echoes the inputs as the user
// entered them, so the input records keep the entered value and its unit text too.

#include <array>
#include <string>
#include <vector>

#include "calc/enclosedfigure.h"
#include "calc/exactnumber.h"
#include "calc/units.h"

namespace pcb {

// A length as the user typed it: the box's value and its unit combo box's text.
struct Entry
{
    double value = 0;
    std::string unit;
};

// The unit lists of the pages' lengths, to mm, to cm and to inches (the
// last exactly, for the crosstalk worked from the decimals typed). No list
// shows a position past its units (units::unitPosition).
inline constexpr units::Unit millimetreUnits[] = {{"mm", 1.0}, {"mil", units::millimetresPerMil}};
inline constexpr units::Unit centimetreUnits[] = {{"cm", 1.0}, {"inch", units::centimetresPerInch}};
const std::array<units::ExactUnit, 2> &inchUnits();

// ---------------------------------------------------------------- trace width

// millimetreUnits: "mm", "mil" -> mm
double traceThicknessMm(double value, int unitIndex);
// centimetreUnits: "cm", "inch" -> cm
double traceLengthCm(double value, int unitIndex);

struct TraceWidthInput
{
    double thicknessMm = 0;
    double lengthCm = 0;
    double current = 0;     // A
    double ambient = 0;     // °C
    double rise = 0;        // allowed temperature rise, °C
};

struct TraceLayer
{
    double widthMm = 0;
    double widthMil = 0;
    double resistance = 0;  // Ω, at ambient + rise
    double drop = 0;        // V
    double loss = 0;        // W
};

struct TraceWidthResult
{
    TraceLayer inner;
    TraceLayer external;
    std::string note;       // set when the inputs leave nothing to compute
};

// IPC-2221: I = k * dT^0.44 * A^0.725 (A in square mils), k = 0.024 inner, 0.048 external.
TraceWidthResult solveTraceWidth(const TraceWidthInput &in);
std::vector<std::string> traceWidthReport(const TraceWidthInput &in, const TraceWidthResult &r);

// ----------------------------------------------------------------------- vias

// millimetreUnits' "mm", "mil" -> mil: the typed decimal, exactly (a mil is
// 0.0254 mm).
Figure viaLengthMil(double value, int unitIndex);

// A via is worked from the decimals typed, exactly but for pi, which is taken
// to 72 digits: its report prints ten decimals of figures up to some 5e17 W
// (28 digits), every one of them right, where a double holds 17.
struct ViaInput
{
    Figure holeMil;           // finished hole diameter
    Figure platingMil;        // plating thickness
    Figure lengthMil;
    double current = 0;       // A
    double resistivity = 0;   // plating resistivity in 1e-6 Ω·cm
};

struct ViaResult
{
    Figure area;              // plating cross-section, square mils
    Figure resistance;        // Ω
    Figure drop;              // V
    Figure loss;              // W
    Figure ampacity;          // A, external-layer fit at a 10 °C rise
    Figure thermal;           // °C/W
};

ViaResult solveVia(const ViaInput &in);
std::vector<std::string> viaReport(const ViaResult &r);

// ---------------------------------------------------------------- trace delay

// millimetreUnits: "mm", "mil" -> mm
double traceDelayLengthMm(double value, int unitIndex);

struct TraceDelayResult
{
    double lengthM = 0;
    double striplineSpeed = 0;   // m/ns
    double striplineDelay = 0;   // ps
    double microstripSpeed = 0;  // m/ns
    double microstripDelay = 0;  // ps
    std::string note;            // set when the permittivity is refused
};

TraceDelayResult solveTraceDelay(double lengthMm, double er);
// unitIndex: the unit the length was typed in ("mm" 0, "mil" 1), whose figure
// the header line echoes with all its digits.
std::vector<std::string> traceDelayReport(const TraceDelayResult &r, int unitIndex = 0);

// ------------------------------------------------------------------ crosstalk

// inchUnits: "mm", "mil" -> inch, the typed decimal exactly (an inch is
// 25.4 mm).
ExactNumber crosstalkLengthInch(double value, int unitIndex);

struct CrosstalkInput
{
    double riseTimeNs = 0;
    double sourceVolt = 0;
    double er = 0;
    ExactNumber parallelInch;
    ExactNumber heightInch;
    ExactNumber spacingInch;
    Entry parallel, height, spacing;   // as entered, for the report
};

// The coefficient and the voltage are worked from the decimals typed and
// printed to their last digit: a spacing far below the height (Y a hair
// above 1) and a run whose coupling factor lies a hair from 1 keep every
// digit of the logarithm.
struct CrosstalkResult
{
    double k = 0;             // coupling-length factor (saturates at 1; HUGE_VAL without a rise time)
    EnclosedFigure coefficientDb;
    EnclosedFigure coupledVolt;
    std::string note;         // set when there is no coupling to figure
};

CrosstalkResult solveCrosstalk(const CrosstalkInput &in);
std::vector<std::string> crosstalkReport(const CrosstalkInput &in, const CrosstalkResult &r);

// ------------------------------------------------------------------ impedance

enum TraceType { SurfaceMicrostrip = 0, EmbeddedMicrostrip = 1, SymmetricStripline = 2, AsymmetricStripline = 3 };
// The page's list of trace types holds them in this order.
constexpr int traceTypeCount = 4;

// millimetreUnits' "mm", "mil" -> mm: the typed decimal, exactly (a mil is
// 0.0254 mm).
Figure impedanceLengthMm(double value, int unitIndex);

// Whether the trace fits its dielectric (H1 + T within H, H1 + T below H
// between a stripline's planes), and the other bounds of the geometry, are
// decided on the decimals typed, exactly: 1.565 + 0.035 is 1.6, where the
// doubles leave 1.6 - 1.565 - 0.035 at 1.4e-16.
struct ImpedanceInput
{
    int type = SurfaceMicrostrip;
    std::string typeName;     // the type box's text, for the title line
    Figure t, w, h, h1;       // mm
    double er = 0;
    Entry thick, width, height, height1;  // as entered, for the report
};

// The figures are worked from the decimals typed and printed to their last
// digit (enclosedfigure.h): a trace whose logarithm's ratio lies close to 1
// (a stripline's width close to where the formula gives out) keeps every
// digit of its small impedance and large capacitance.
struct ImpedanceResult
{
    EnclosedFigure z0;        // Ω
    EnclosedFigure c0;        // pF/inch
    EnclosedFigure tpd;       // ps/inch
    EnclosedFigure eeff;      // effective permittivity (microstrips)
    std::string note;         // set when the formula gives no figures for the geometry
    // Set, beside the figures, when the geometry lies outside the range in
    // which the formula is published as holding: "Note: ..." with the ratios.
    std::string rangeNote;
    // Set, beside the figures, when a fit's permittivity left the interval a
    // real line lies in and the figures use the bound instead.
    std::string boundNote;
};

// Surface microstrip by Hammerstad and Jensen (impedance and effective
// permittivity of one model, thickness included; the delay is sqrt(Eeff)/c and
// C0 = Tpd / Z); the closed forms of IPC-2141 for the embedded microstrip and
// the symmetric and asymmetric stripline.
ImpedanceResult solveImpedance(const ImpedanceInput &in);
std::vector<std::string> impedanceReport(const ImpedanceInput &in, const ImpedanceResult &r);

} // namespace pcb
