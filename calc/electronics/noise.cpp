#include "calc/electronics/noise.h"

#include <cmath>

#include "calc/textformat.h"

double thermalNoiseVoltage(double tempC, double R, double B)
{
    const double T = tempC + 273.0;
    return std::sqrt(5.522602e-23 * R * T * B); // 4 k, k = 1.3806505e-23 J/K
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
    lines.push_back(formatText("\tNoise       : %9.6lf uVrms", vn * 1e6));
    if (vn > 0)
        lines.push_back(formatText("\tNoise level : %9.6lf dBv", 20.0 * std::log10(vn)));
    else // no resistance, or absolute zero: no noise, no finite level
        lines.push_back("\tNoise level :      none (no noise)");
    return lines;
}

DarkNoise darkNoise(double tempC, double areaUm2, double figurePA)
{
    DarkNoise r;
    r.T = tempC + 273.15;
    r.Eg = 1.1557 - (0.0007021 * r.T * r.T) / (r.T + 1108.0); // Varshni's relation for silicon
    // Dark electrons per second: the figure of merit scaled from 300 K by
    // T^1.5 exp(-Eg / 2kT); um^2 x pA/cm^2 becomes cm^2 x nA/cm^2 (1e-11).
    r.signal = std::exp(r.Eg / (-2.0 * 8.62e-5 * r.T)) * std::pow(r.T, 1.5) * (figurePA / 100000.0)
               * (areaUm2 / 1000000.0 * 2.5e15);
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
    lines.push_back(formatText("3) Dark noise  : %9.1lf pA/cm2", figurePA));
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
    q.snr = 6.02 * bits + 1.76;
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
    lines.push_back(formatText("\tQuantization Error: %12.9lf V", q.error));
    lines.push_back(formatText("\tADC LSB           : %12.9lf V", q.lsb));
    lines.push_back(formatText("\tSNR (FS sine)     : %12.2lf dB", q.snr));
    lines.push_back(" ");
    return lines;
}
