#pragma once
// Noise calculators: thermal (Johnson) noise of a resistance, dark-current shot
// noise of a silicon sensor, and the quantization error of an ADC.

#include <string>
#include <vector>

// Thermal noise voltage (V rms) of R ohms at tempC degrees Celsius over a
// bandwidth of B hertz: sqrt(4 k T R B), T = tempC + 273.15.
double thermalNoiseVoltage(double tempC, double R, double B);
std::vector<std::string> thermalNoiseReport(double tempC, double R, double B);

struct DarkNoise
{
    double T = 0;      // kelvin
    double Eg = 0;     // silicon band gap, eV
    double signal = 0; // dark electrons per second
    double shot = 0;   // their shot noise, electrons
    // "Note: ..." in place of the figures (Eg, signal, shot are not set) for a
    // sensor that is no longer solid silicon; empty otherwise.
    std::string note;
};

// Silicon's melting point, °C (CRC Handbook of Chemistry and Physics): the
// dark current of a silicon sensor has no meaning from here up.
constexpr double siliconMeltingC = 1414.0;

// A pixel of areaUm2 square micrometres whose dark current at 300 K is
// figurePA pA/cm^2, at tempC degrees Celsius.
DarkNoise darkNoise(double tempC, double areaUm2, double figurePA);
std::vector<std::string> darkNoiseReport(double tempC, double areaUm2, double figurePA);

struct Quantization
{
    double lsb = 0;   // V
    double error = 0; // rms quantization error, V
    double snr = 0;   // dB, full-scale sine
};

Quantization quantization(double fullScale, double bits);
std::vector<std::string> quantizationReport(double fullScale, double bits);
