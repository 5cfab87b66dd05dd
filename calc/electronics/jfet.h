#pragma once
// The self-biased N-channel JFET amplifier of the JFET page: for a wanted
// gate-source bias Vgs it chooses the source resistor RS (the self-bias line
// Vgs = -Id·RS crosses the square law Id = Idss·(1 - Vgs/Vp)² there) and a drain
// resistor RD that puts the drain midway between VDD and the edge of saturation,
// then gives the operating point, the gain with RS bypassed and the impedances.
// Inputs in SI units.

#include <string>
#include <vector>

#include "calc/electronics/bjtsheet.h"

struct Jfet1Input
{
    double vdd = 0;  // supply, V
    double idss = 0; // drain current at Vgs = 0, A
    double vp = 0;   // pinch-off voltage, V (negative)
    double vgs = 0;  // wanted gate-source bias, V (between Vp and 0)
    double rg = 0;   // gate resistor, Ω
    double rds = 0;  // drain-source (output) resistance in saturation, Ω
};

struct Jfet1Output
{
    double vd = 0;   // drain voltage, V
    double vs = 0;   // source voltage, V
    double vg = 0;   // gate-source voltage of the solved point, V (the gate itself is at 0 V)
    double gain = 0; // -gm·(RD ‖ rds)
    double zi = 0;   // input resistance (RG), Ω
    double zo = 0;   // output resistance RD ‖ rds, Ω
    double rs = 0;   // source resistor, Ω
    double rd = 0;   // drain resistor, Ω
    double id = 0;   // drain current, A
    double gm = 0;   // transconductance at the operating point, S
    std::vector<std::string> notes; // each "Note: ..."; figures that cannot exist are NaN
};

Jfet1Output jfet1Solve(const Jfet1Input &in);

// The report echoes the first four inputs as typed, each with its unit box's text.
struct Jfet1Typed
{
    double vdd, idss, vp, vgs;
    std::string vddUnit, idssUnit, vpUnit, vgsUnit;
};

std::vector<ReportLine> jfet1Report(const Jfet1Input &in, const Jfet1Typed &typed, const Jfet1Output &out);
std::vector<SheetCaption> jfet1SheetCaptions();
std::vector<SheetValue> jfet1SheetValues(const Jfet1Output &out);
