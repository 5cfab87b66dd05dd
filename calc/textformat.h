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
