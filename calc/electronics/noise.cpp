#include "calc/electronics/noise.h"

#include <cmath>

#include "calc/physics.h"
#include "calc/textformat.h"

namespace {

// A voltage that "%9.6lf" in uV would show as 0.000000 or with one or two
// digits goes down to nV, where the same format keeps at least four.
std::string noiseVoltageText(double volts)
{
    if (volts != 0 && std::fabs(volts) < 1e-9)
        return formatText("%9.6lf nVrms", volts * 1e9);
    return formatText("%9.6lf uVrms", volts * 1e6);
}

// "%12.9lf V" while that keeps at least five digits (10 uV and up), else nV.
std::string smallVoltageText(double volts)
{
    if (volts != 0 && std::fabs(volts) < 1e-5)
        return formatText("%12.6lf nV", volts * 1e9);
    return formatText("%12.9lf V", volts);
}

} // namespace

double thermalNoiseVoltage(double tempC, double R, double B)
{
    const double T = tempC + physics::zeroCelsius.value;
    return std::sqrt(4 * physics::boltzmann.value * R * T * B);
}

std::vector<std::string> thermalNoiseReport(double tempC, double R, double B)
{
    const double vn = thermalNoiseVoltage(tempC, R, B);
    std::vector<std::string> lines;
    lines.push_back("Thermal Noise Calculator");
    lines.push_back("Parameters:");
    lines.push_back(formatText("1) Temperature : %9.1lf °C", tempC));
    lines.push_back(formatText("2) Resistance  : %9.1lf Ω", R));
    lines.push_back(formatText("3) Bandwidth   : %9.1lf Hz", B));
    lines.push_back("\tNoise       : " + noiseVoltageText(vn));
    if (vn > 0)
        lines.push_back(formatText("\tNoise level : %9.6lf dBv", 20.0 * std::log10(vn)));
    else // no resistance, or absolute zero: no noise, no finite level
        lines.push_back("\tNoise level :      none (no noise)");
    return lines;
}

DarkNoise darkNoise(double tempC, double areaUm2, double figurePA)
{
    DarkNoise r;
    // Varshni's relation for silicon's band gap, eV.
    const auto bandGap = [](double t) { return 1.1557 - (0.0007021 * t * t) / (t + 1108.0); };
    constexpr double reference = 300.0; // K, where the figure of merit is measured
    r.T = tempC + physics::zeroCelsius.value;
    // Varshni's fit describes the solid crystal; past the melt it even turns
    // negative (near 2130 °C).
    if (tempC >= siliconMeltingC) {
        r.note = formatText("Note: no figures at %s \u00b0C: silicon melts at %.0lf \u00b0C; Varshni's band gap "
                            "and the dark-current law describe the solid sensor below that",
                            echoNumber(tempC, 1).c_str(), siliconMeltingC);
        return r;
    }
    r.Eg = bandGap(r.T);
    // The figure of merit is the dark current density at 300 K: on the pixel
    // (pA/cm^2 x um^2 = 1e-20 A) it is that many electrons per second there.
    // Other temperatures scale it by T^1.5 exp(-Eg / 2kT), taken relative to
    // 300 K so that 300 K gives the figure back.
    const double atReference = figurePA * areaUm2 * 1e-20 / physics::elementaryCharge.value;
    const double twoK = 2.0 * physics::boltzmannEv;
    r.signal = atReference * std::pow(r.T / reference, 1.5)
               * std::exp(bandGap(reference) / (twoK * reference) - r.Eg / (twoK * r.T));
    r.shot = std::sqrt(r.signal);
    return r;
}

std::vector<std::string> darkNoiseReport(double tempC, double areaUm2, double figurePA)
{
    const DarkNoise r = darkNoise(tempC, areaUm2, figurePA);
    std::vector<std::string> lines;
    lines.push_back("Dark Noise Calculator");
    lines.push_back("Parameters:");
    lines.push_back(formatText("1) Temperature : %9.1lf °C", tempC));
    lines.push_back(formatText("2) Sensor area : %9.1lf um2", areaUm2));
    lines.push_back(formatText("3) Dark noise  : %9.2lf pA/cm2", figurePA));
    if (!r.note.empty()) {
        lines.push_back(r.note);
        lines.push_back(" ");
        return lines;
    }
    lines.push_back(formatText("\tDark noise       : %15g e-/s @ %.1lf K", r.signal, r.T));
    lines.push_back(formatText("\tShot noise       : %15g e-", r.shot));
    lines.push_back(formatText("\tSilicon band gap : %15g eV", r.Eg));
    lines.push_back(" ");
    return lines;
}

Quantization quantization(double fullScale, double bits)
{
    Quantization q;
    q.lsb = fullScale / std::pow(2.0, bits);
    q.error = q.lsb / std::sqrt(12.0); // a uniform error over one step
    // a full-scale sine over that error: 10 log10(1.5 x 4^bits) dB, the
    // 6.02 dB a bit and 1.76 dB of the rule of thumb from their logarithms
    q.snr = 20.0 * std::log10(2.0) * bits + 10.0 * std::log10(1.5);
    return q;
}

std::vector<std::string> quantizationReport(double fullScale, double bits)
{
    const Quantization q = quantization(fullScale, bits);
    std::vector<std::string> lines;
    lines.push_back("ADC Quantization Error Calculator");
    lines.push_back("Parameters:");
    lines.push_back(formatText("1) Full scale  : %6.1lf V", fullScale));
    lines.push_back(formatText("2) ADC bit     : %6.0lf", bits));
    lines.push_back(formatText("\tFull scale        : %12.1lf V", fullScale));
    lines.push_back(formatText("\tADC bit           : %12.0lf", bits));
    lines.push_back("\tQuantization Error: " + smallVoltageText(q.error));
    lines.push_back("\tADC LSB           : " + smallVoltageText(q.lsb));
    lines.push_back(formatText("\tSNR (FS sine)     : %12.2lf dB", q.snr));
    lines.push_back(" ");
    return lines;
}
