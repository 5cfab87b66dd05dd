#pragma once
// Symmetric resistive attenuator pads between equal impedances Z.

#include <string>
#include <vector>

// In the order of the page's type list.
enum class PadType { Tee, Pi, BridgedTee };
constexpr int padTypeCount = 3;

struct PadResistors
{
    // Tee: R1 each series arm, R2 the shunt. Pi: R1 each shunt, R2 the series
    // resistor. Bridged T (arms equal to Z): R1 the bridge, R2 the shunt.
    double r1;
    double r2;
};

// attenuation in dB (above 0), impedance in ohms.
PadResistors attenuatorPad(PadType type, double attenuationDb, double impedance);

// "Attenuator (Tee) of 10 dB with impedance 50 Ω:"
std::string attenuatorTitle(PadType type, int attenuationDb, int impedance);

// "Tee", "Pi", "Bridge Tee"
const char *padTypeName(PadType type);

// The Evaluate report: the title, R1 and R2 (prefixed ohms; beyond the
// prefixes, powers of ten) and a closing blank line.
std::vector<std::string> attenuatorReport(PadType type, int attenuationDb, int impedance);
