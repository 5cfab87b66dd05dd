#pragma once
// Single op-amp stage designer: sizes the resistors of four classic circuits
// for the input and output voltage ranges the user asks for, and checks the
// chosen op-amp model's bandwidth, slew rate and noise against them.
//
//   0 inverting          Vin -R1- (-in), R2 from the output to (-in), (+in) grounded
//   1 non-inverting      Vin on (+in), R1 from (-in) to ground, R2 from the output to (-in)
//   2 inverting summer   V1 -R3- (-in), V2 -R2- (-in), R1 from the output to (-in)
//   3 difference         V2 -R2- (-in), R1 from the output to (-in);
//                        V1 -R3- (+in), R1 from (+in) to ground
//
// The gains follow from the spans: G1 = |Vout span| / |Vin1 span| and likewise
// G2 for input 2; R1 is given, the other resistors are derived.

#include <string>
#include <vector>

#include "calc/electronics/opamptable.h"

enum OpAmpConfiguration {
    OpAmpInverting = 0,
    OpAmpNonInverting = 1,
    OpAmpInvertingSummer = 2,
    OpAmpDifference = 3,
};
// The page's list of configurations holds them in this order.
constexpr int opAmpConfigurationCount = 4;

// What the page asks for, in the units of its boxes.
struct OpAmpInput
{
    int configuration = OpAmpInverting;
    double r1 = 10e3;          // ohm
    double ambient = 25;       // degrees C
    double vin1Min = -0.1, vin1Max = 0.1;   // V
    double vin2Min = -0.1, vin2Max = 0.1;   // V (summer and difference only)
    double outMin = -1, outMax = 1;         // V
    double fMin = 10, fMax = 100;           // kHz
    double supply = 15;        // rail voltage of the dual supply, +-V (reported only)
    bool printData = false;    // the report lists the model's figures
};

struct OpAmpOutput
{
    double r1 = 0;                 // ohm
    double r2 = 0;                 // ohm
    double r3 = -1;                // ohm; -1 for the one-input circuits
    double gain1 = 0;              // signed gain of input 1
    double gain2 = 0;              // signed gain of input 2 (two-input circuits)
    double noiseGain = 0;          // 1 + feedback / (resistance at the inverting input)
    double bandwidth = 0;          // MHz, GBW / noise gain
    double requiredSlewRate = 0;   // V/us for a full-span sine at F max
    // MHz: the highest frequency at which the model's slew rate follows a sine
    // filling the output span, SR / (2 pi Vpeak), Vpeak half the span.
    double fullPowerBandwidth = 0;
    bool slewLimited = false;      // the request needs more than the model's slew rate
    double totalNoise = 0;         // uV rms at the output
    // Both noises over one noise bandwidth, (pi/2) fH^2 / (fH + fL) for the band
    // fL..fH (F min..F max; 0..F max when the two are equal).
    double thermalNoise = 0;       // uV rms, resistors, referred to the input
    double amplifierNoise = 0;     // uV rms, op-amp voltage noise, referred to the input
    double worstTolerance = -1;    // %, resistor tolerance keeping the op-amp's CMRR; -1 when not computed
    double typicalTolerance = -1;  // %, same, typical
    // Lines beginning "Note: ", printed before the results: an input that was
    // adjusted, or why no design could be made.
    std::vector<std::string> notes;
    bool designed = false;         // false: the circuit cannot meet the request, no results
};

// Thermal noise in uV rms of a resistance r (ohm) at t kelvin over b hertz.
double resistorNoiseMicroVolt(double r, double t, double b);

OpAmpOutput evaluateOpAmp(const OpAmpModel &model, const OpAmpInput &in);

// The report lines of one design, in order, UTF-8, none longer than
// opAmpReportLineLimit bytes (a model name too long for the title is cut).
std::vector<std::string> opAmpReport(const OpAmpModel &model, const OpAmpInput &in, const OpAmpOutput &out);

constexpr std::size_t opAmpReportLineLimit = 4095;
