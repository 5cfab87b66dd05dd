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
// 470 Ω, 999.9996 as 1.000 KΩ.
std::string formatOhm(const char *fmt, double ohms);
