#pragma once
// printf-style formatting of one report line into a std::string, for every
// report builder of the calculators. Lines of any length are formatted whole.

#include <cstdarg>
#include <string>

std::string formatText(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

std::string vformatText(const char *fmt, va_list args);

// A resistance printed with fmt (one double conversion, then one "%s") and the
// prefixed ohm unit the reports use. Values whose "%.3lf" text has at most three
// characters before the "." go down the scale (Ω, mΩ, uΩ, nΩ, pΩ) until the
// integer part is no longer zero; larger ones go up (Ω, KΩ, MΩ, GΩ, TΩ) until
// fewer than four characters stand before the ".". 0 prints as 0 pΩ, 470 as
// 470 Ω, 999.9996 as 1.000 KΩ, 2.5e16 as 25000.000 TΩ. A resistance whose TΩ
// figure has more than six characters before the "." (a million TΩ), or one so
// small that fmt shows only zeros in pΩ, prints in powers of ten of Ω (fmt's
// floating conversion turned into 'e': "%7.3lf" gives "2.500e+51 Ω").
std::string formatOhm(const char *fmt, double ohms);

// formatText for report lines with results: a fixed-point conversion (%f)
// whose text would read as zero for a value that is not zero ("%7.3lf" of
// 1.0e-4 reads "  0.000") prints that value with three significant digits in
// the same field instead ("0.000100", "4.52e-07"), so a result that is not 0
// never reads as 0. Zero itself, infinities, NaN and every other conversion
// print exactly as formatText prints them.
std::string formatResult(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// v in the "%.{decimals}f" layout, or with three significant digits ("%#.3g")
// where that layout would read as zero for a v that is not zero.
std::string nonZeroText(double v, int decimals);

// v in fixed notation, right-aligned in width: with `decimals` decimals, or,
// when that would leave a non-zero |v| below 1 with fewer than three
// significant digits, with as many decimals as three need (0.000123 for
// "%.1lf"'s 0.0). "%*.*lf" of v otherwise; non-finite values print as printf does.
std::string formatSignificant(double v, int width, int decimals);
