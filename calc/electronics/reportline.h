#pragma once
// One report line formatted printf-style into a std::string, for the report
// builders of the RLC, coil, antenna and noise calculators. Internal to them:
// everything here has internal linkage.

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string reportLine(const char *fmt, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    // A line longer than the buffer (a huge number printed in full): format again
    // into a string of the right size.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    va_start(args, fmt);
    std::vsnprintf(&text[0], text.size(), fmt, args);
    va_end(args);
    text.resize(static_cast<size_t>(n));
    return text;
}

} // namespace
