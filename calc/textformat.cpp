#include "calc/textformat.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

std::string vformatText(const char *fmt, va_list args)
{
    va_list again;
    va_copy(again, args);
    char buffer[512];
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    std::string text;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // Longer than the buffer (a long name or a huge number printed in full).
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        text.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
    return text;
}

std::string formatText(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = vformatText(fmt, args);
    va_end(args);
    return text;
}

namespace {
// The characters before the "." of v printed with "%.3lf" (a sign counts).
std::string integerText(double v)
{
    const std::string text = formatText("%.3lf", v);
    return text.substr(0, text.find('.'));
}
} // namespace

std::string formatOhm(const char *fmt, double ohms)
{
    static const double smallFactors[5] = {1, 1e3, 1e6, 1e9, 1e12};
    static const char *const smallUnits[5] = {"\u03a9", "m\u03a9", "u\u03a9", "n\u03a9", "p\u03a9"};
    static const double largeFactors[5] = {1, 1e-3, 1e-6, 1e-9, 1e-12};
    static const char *const largeUnits[5] = {"\u03a9", "K\u03a9", "M\u03a9", "G\u03a9", "T\u03a9"};
    int k = 0;
    if (integerText(ohms).size() <= 3) {
        while (k < 4 && std::atoll(integerText(ohms * smallFactors[k]).c_str()) == 0)
            ++k;
        return formatText(fmt, ohms * smallFactors[k], smallUnits[k]);
    }
    while (k < 4 && integerText(ohms * largeFactors[k]).size() >= 4)
        ++k;
    return formatText(fmt, ohms * largeFactors[k], largeUnits[k]);
}
