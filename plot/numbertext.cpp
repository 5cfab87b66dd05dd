#include "numbertext.h"

#include <charconv>
#include <cstdlib>

std::string exactNumberText(double value)
{
    // The shortest digits that round-trip, in scientific form: d.ddde+XX.
    char buffer[64];
    const std::to_chars_result done
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, done.ptr);
    const size_t e = scientific.find('e');
    if (e == std::string::npos)
        return scientific;   // nan, inf

    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = int(digits.size());

    // As "%g" lays numbers out with a precision of the digit count (at least
    // six): exponent form below 1e-4 and from 10^precision on.
    const int precision = count > 6 ? count : 6;
    if (exponent < -4 || exponent >= precision)
        return scientific;
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0.";
        fixed.append(size_t(-exponent - 1), '0');
        fixed += digits;
    } else if (count <= exponent + 1) {
        fixed += digits;
        fixed.append(size_t(exponent + 1 - count), '0');
    } else {
        fixed += digits.substr(0, size_t(exponent + 1));
        fixed += '.';
        fixed += digits.substr(size_t(exponent + 1));
    }
    return fixed;
}
