#include "calc/electronics/attenuator.h"

#include "calc/textformat.h"

#include <cmath>

PadResistors attenuatorPad(PadType type, double db, double z)
{
    const double k = std::pow(10.0, db / 20.0); // voltage ratio
    const double k2 = std::pow(10.0, db / 10.0); // power ratio, K squared
    switch (type) {
    case PadType::Tee: return {z * (k - 1.0) / (k + 1.0), 2.0 * z * k / (k2 - 1.0)};
    case PadType::Pi: return {z * (k + 1.0) / (k - 1.0), 0.5 * z * (k2 - 1.0) / k};
    case PadType::BridgedTee: break;
    }
    return {z * (k - 1.0), z / (k - 1.0)};
}

const char *padTypeName(PadType type)
{
    switch (type) {
    case PadType::Tee: return "Tee";
    case PadType::Pi: return "Pi";
    case PadType::BridgedTee: break;
    }
    return "Bridge Tee";
}

std::string attenuatorTitle(PadType type, int db, int impedance)
{
    return formatText("Attenuator (%s) of %d dB with impedance %d \u03a9:", padTypeName(type), db, impedance);
}

std::vector<std::string> attenuatorReport(PadType type, int db, int impedance)
{
    const PadResistors pad = attenuatorPad(type, db, impedance);
    return {attenuatorTitle(type, db, impedance), formatOhm("\tR1 = %7.3lf %s", pad.r1),
            formatOhm("\tR2 = %7.3lf %s", pad.r2), " "};
}
