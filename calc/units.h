#pragma once
// Unit factor tables shared by the calculator pages. A page reads a spin box and
// multiplies its value by the factor that the current index of the box's unit
// combo box selects, which gives the value in SI units; a result shown in a box
// is divided by its box's factor. Each table lists its factors in the order of
// the combo box's items, written beside it. Page-specific tables live beside
// their calculator.

#include <cmath>
#include <cstddef>

namespace units {

// Units defined by their size in SI units, kept once for every page that
// converts them: the international inch (1959) and the avoirdupois pound. The
// physical constants (the speed of light, standard gravity) are in physics.h.
inline constexpr double metresPerInch = 0.0254;
inline constexpr double millimetresPerInch = 1000.0 * metresPerInch;   // 25.4
inline constexpr double milsPerMillimetre = 1000.0 / millimetresPerInch;   // 39.37007874...
inline constexpr double kilogramsPerPound = 0.45359237;

// "pV", "nV", "uV", "mV", "V", "KV"
inline constexpr double picoVolt[] = {1e-12, 1e-9, 1e-6, 1e-3, 1.0, 1e3};
// "mV", "V", "KV"
inline constexpr double milliVolt[] = {1e-3, 1.0, 1e3};
// "fA", "pA", "nA", "uA", "mA", "A"
inline constexpr double femtoAmp[] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1.0};
// "mΩ", "Ω", "KΩ", "MΩ"
inline constexpr double milliOhm[] = {1e-3, 1.0, 1e3, 1e6};
// "mm", "inch" (to metres)
inline constexpr double mmInch[] = {1e-3, metresPerInch};
// "mm", "mil" (to metres)
inline constexpr double mmMil[] = {1e-3, 25.4e-6};
// "mm", "cm", "inch" (to metres)
inline constexpr double mmCmInch[] = {1e-3, 1e-2, metresPerInch};
// "Hz", "KHz", "MHz"
inline constexpr double hertz[] = {1.0, 1e3, 1e6};
// "pF", "nF", "uF", "mF", "F"
inline constexpr double picoFarad[] = {1e-12, 1e-9, 1e-6, 1e-3, 1.0};

// Factor of table at index; 1.0 for an index outside the table, so that a combo
// box without items (or with an unexpected index) reads its value unscaled.
template <std::size_t N>
constexpr double factor(const double (&table)[N], int index)
{
    return (index >= 0 && static_cast<std::size_t>(index) < N) ? table[index] : 1.0;
}

// Diameter in metres of American Wire Gauge n (0000 is -3): 0.127 mm x 92^((36 - n)/39).
inline double awgDiameter(double gauge)
{
    return 0.127e-3 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

// "mm", "inch", "AWG": the value in metres; at "AWG" the value is a gauge number.
inline double mmInchAwg(double value, int index)
{
    if (index == 2)
        return awgDiameter(value);
    return value * factor(mmInch, index);
}

} // namespace units
