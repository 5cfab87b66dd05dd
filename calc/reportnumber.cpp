#include "calc/reportnumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string fixed(double value, int decimals, int width)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    return buffer;
}

bool showsADigit(const std::string &text)
{
    for (char c : text)
        if (c >= '1' && c <= '9')
            return true;
    return false;
}

} // namespace

std::string echoNumber(double value, int decimals, int width)
{
    if (!std::isfinite(value) || value == 0)
        return fixed(value, decimals, width);
    // the fewest decimals whose text reads back as the value (to twelve digits)
    const double magnitude = std::floor(std::log10(std::fabs(value)));
    const int most = std::max(decimals, static_cast<int>(11 - magnitude));
    for (int d = decimals; d < most; ++d) {
        const std::string text = fixed(value, d, width);
        if (std::fabs(std::strtod(text.c_str(), nullptr) - value) <= 5e-13 * std::fabs(value))
            return text;
    }
    return fixed(value, most, width);
}

std::string resultNumber(double value, int decimals, int width)
{
    const std::string text = fixed(value, decimals, width);
    if (!std::isfinite(value) || value == 0 || showsADigit(text))
        return text;
    if (std::fabs(value) < 1e-12) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%*.2e", width, value);
        return buffer;
    }
    const int first = static_cast<int>(std::floor(std::log10(std::fabs(value))));   // -4 for 0.0004
    return fixed(value, 2 - first, width);
}
