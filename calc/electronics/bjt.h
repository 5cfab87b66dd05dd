#pragma once
// Bipolar transistor stages of the BJT pages: the single stage (divider or series
// bias, read both as a common-emitter and as a common-collector amplifier), the
// differential pair, the cascode and the saturated switch.
//
// Model: the base-emitter junction drops the fixed voltage Vbe, the collector
// current is hfe times the base current, a saturated transistor has VCE = 0, and
// the thermal voltage is 25 mV. Small-signal figures use the hybrid-π model
// (rπ = hfe/gm, gm = Ic/25 mV, Cπ and Cμ, no output resistance); coupling and
// bypass capacitors are short circuits at signal frequencies. Inputs are in SI
// units; every record says the units of its results.
//
// A figure that does not exist for the inputs (no small-signal gain for a
// saturated stage, a division by a resistance of 0) is NaN, and the result
// carries a note, a line beginning "Note: ", that says why.

#include <string>
#include <vector>

#include "calc/electronics/bjtsheet.h"

enum class BjtRegion
{
    Active,    // the stage amplifies
    Saturated, // VCE would be negative: the collector sits at the emitter
    CutOff,    // the bias does not overcome Vbe: no current flows
    Undefined  // the inputs leave the operating point undetermined (see the notes)
};

// ---------------------------------------------------------------- single stage

// Page "SINGLE". RE1 is bypassed by the emitter capacitor, so the signal sees
// only RE2; the bias sees RE1 + RE2.
struct Bjt1Input
{
    double r1 = 0, r2 = 0;   // base divider, Ω (divider bias)
    double rb = 0;           // series base resistor, Ω (series bias)
    double rc = 0;           // collector resistor, Ω
    double re1 = 0, re2 = 0; // emitter resistors, Ω
    double rs = 0, rl = 0;   // signal source and load resistance, Ω
    double vin = 0;          // bias voltage behind RB, V (series bias)
    double vp = 0;           // supply, V
    double vbe = 0;          // base-emitter voltage, V
    double hfe = 0;          // current gain
    double ft = 0;           // transition frequency, Hz
    double ccb = 0, cbe = 0; // junction capacitances, F
    // true: Cbe is its default gm/(2π·fT) - Ccb at the bias point where Ccb and
    // fT are both given (cbe counts only without them); false: cbe as typed.
    bool cbeFromFt = true;
};

struct Bjt1Output
{
    BjtRegion region = BjtRegion::Undefined;
    double rb = 0, vin = 0;    // bias source seen by the base (the divider's Thevenin equivalent), Ω, V
    double ccb = 0, cbe = 0;   // pF; the Cbe the figures use
    // cbe is the default gm/(2π·fT) - Ccb, not the typed value; outside the
    // active region that default has no value (cbe NaN) and no figure uses a Cbe
    bool cbeFromFt = false;
    // the default is below 1 pF to the nearest pF: cbe is 1 pF, the least the
    // page's box holds, and a note says so
    bool cbeAtLeast = false;
    double vc = 0, vb = 0, ve = 0;        // V
    double ic = 0, ib = 0;                // mA
    double gm = 0, rpi = 0;               // S, Ω
    double millerCap = 0;                 // Ccb·(1 + |base-to-collector gain|), pF
    double ceGain = 0;                    // from the source to the collector, loaded by RC ‖ RL (inverting)
    double ceInputImpedance = 0;          // Ω, at the base, bias network included
    double ceOutputResistance = 0;        // Ω
    double ceBandwidth = 0;               // upper -3 dB frequency, MHz
    double ccGain = 0;                    // from the source to the emitter, loaded by RE2 ‖ RL
    double ccInputImpedance = 0;          // Ω
    double ccOutputResistance = 0;        // Ω, seen by RL at the emitter
    double ccBandwidth = 0;               // MHz
    double sourceBaseResistance = 0;      // RS ‖ RB, Ω
    std::vector<std::string> notes;
};

Bjt1Output bjt1Solve(const Bjt1Input &in, bool dividerBias);
// The Evaluate report of page "SINGLE", notes first.
std::vector<ReportLine> bjt1Report(const Bjt1Input &in, const Bjt1Output &out, bool dividerBias);
std::vector<SheetCaption> bjt1SheetCaptions();
std::vector<SheetValue> bjt1SheetValues(const Bjt1Output &out);

// ------------------------------------------------------------ differential pair

// Page "DIFFERENTIAL": two matched transistors share the emitter (tail) resistor
// RE; each base has its own divider R1/R2, the second one bypassed to ground, so
// the signal drives the first base and the output is the second collector.
struct Bjt2Input
{
    double r1 = 0, r2 = 0, rc = 0, re = 0, rs = 0, rl = 0; // Ω
    double vp = 0, vbe = 0;                                // V
    double hfe = 0, ft = 0;                                // -, Hz
    double ccb = 0, cbe = 0;                               // F
    bool cbeFromFt = true;                                 // as in Bjt1Input
};

struct Bjt2Output
{
    BjtRegion region = BjtRegion::Undefined;
    double ccb = 0, cbe = 0;          // pF
    bool cbeFromFt = false;           // as in Bjt1Output
    bool cbeAtLeast = false;          // as in Bjt1Output
    double vc = 0, vb = 0, ve = 0;    // V, of one transistor
    double ic = 0, ib = 0, ie = 0;    // mA, of one transistor (RE carries 2·Ie)
    double gm = 0;                    // S
    double fp1 = 0;                   // first pole: upper -3 dB frequency of the whole stage, MHz
    double fp2 = 0;                   // output pole alone (Cμ across RC ‖ RL), MHz
    double rin = 0;                   // Ω, at the first base, divider included
    double intrinsicRe = 0;           // α/gm, Ω
    double gain = 0;                  // from the source to the second collector (non-inverting)
    double rpi = 0;                   // Ω
    std::vector<std::string> notes;
};

Bjt2Output bjt2Solve(const Bjt2Input &in);
std::vector<ReportLine> bjt2Report(const Bjt2Input &in, const Bjt2Output &out);
std::vector<SheetCaption> bjt2SheetCaptions();
std::vector<SheetValue> bjt2SheetValues(const Bjt2Output &out);

// --------------------------------------------------------------------- cascode

// Page "CASCODE": transistor 1 (common emitter, emitter resistors RE1 bypassed
// and RE2) under transistor 2 (common base, base bypassed to ground). The chain
// R1 (at the supply), R2, R3 (at ground) biases base 2 at the R1-R2 node and
// base 1 at the R2-R3 node.
struct Bjt3Input
{
    double r1 = 0, r2 = 0, r3 = 0, rc = 0, re1 = 0, re2 = 0, rs = 0, rl = 0; // Ω
    double vp = 0, vbe = 0;                                                  // V
    double hfe = 0, ft = 0;                                                  // -, Hz
    double ccb = 0, cbe = 0;                                                 // F
    bool cbeFromFt = true;                                                   // as in Bjt1Input
};

struct Bjt3Output
{
    BjtRegion region = BjtRegion::Undefined;
    double ccb = 0, cbe = 0;                    // pF (cbe of transistor 1)
    bool cbeFromFt = false;                     // as in Bjt1Output (a typed Cbe is both transistors')
    bool cbeAtLeast = false;                    // as in Bjt1Output
    double vc1 = 0, vb1 = 0, ve1 = 0;           // V, transistor 1 (vc1 = ve2)
    double vc2 = 0, vb2 = 0, ve2 = 0;           // V, transistor 2
    double ic = 0, ib = 0;                      // mA, of transistor 1 (transistor 2 carries α·Ic)
    double gm = 0, rpi = 0;                     // of transistor 1, S and Ω
    double rin = 0;                             // Ω, at base 1, divider included
    double gain = 0;                            // from the source to collector 2 (inverting)
    double millerCap = 0;                       // Ccb of transistor 1 times (1 + |its gain|), pF
    double f1 = 0, f2 = 0;                      // input and output poles alone, MHz
    double bandwidth = 0;                       // upper -3 dB frequency of the whole stage, MHz
    std::vector<std::string> notes;
    // Notes on the frequency figures (poles or bandwidth above fT), printed
    // after them.
    std::vector<std::string> frequencyNotes;
};

Bjt3Output bjt3Solve(const Bjt3Input &in);
std::vector<ReportLine> bjt3Report(const Bjt3Input &in, const Bjt3Output &out);
std::vector<SheetCaption> bjt3SheetCaptions();
std::vector<SheetValue> bjt3SheetValues(const Bjt3Output &out);

// ---------------------------------------------------------------------- switch

// Page "SWITCH": the base resistor that just saturates the transistor when its
// base is driven from VP, so that the collector current is VP/RC.
struct Bjt4Input
{
    double rc = 0;  // Ω
    double vp = 0;  // V
    double vbe = 0; // V
    double hfe = 0;
};

struct Bjt4Output
{
    double rb = 0; // (VP - Vbe)·hfe·RC/VP, Ω
    std::vector<std::string> notes;
};

Bjt4Output bjt4Solve(const Bjt4Input &in);
std::vector<ReportLine> bjt4Report(const Bjt4Input &in, const Bjt4Output &out);
std::vector<SheetCaption> bjt4SheetCaptions();
std::vector<SheetValue> bjt4SheetValues(const Bjt4Output &out);
