#include "calc/electronics/bjtsheet.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

std::string sheetFormat(const char *fmt, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    // Longer than the buffer: format again into a string of the right size.
    std::string text(static_cast<size_t>(n), '\0');
    va_start(args, fmt);
    std::vsnprintf(&text[0], text.size() + 1, fmt, args);
    va_end(args);
    return text;
}

std::string sheetNumber(double v)
{
    if (!std::isfinite(v))
        return "       n/a";
    return sheetFormat("%10.5lf", v + 0.0); // + 0.0: no "-0.00000"
}

ReportLine reportText(const std::string &text)
{
    return ReportLine{text, false, 0.0};
}

ReportLine reportOhm(const char *fmt, double ohms)
{
    if (std::isfinite(ohms))
        return ReportLine{fmt, true, ohms};
    // The label is the part of the format before its first conversion.
    std::string label(fmt);
    const size_t percent = label.find('%');
    if (percent != std::string::npos)
        label.erase(percent);
    return ReportLine{label + "       n/a", false, 0.0};
}

ReportLine reportValue(const char *label, const char *unit, double v)
{
    if (!std::isfinite(v))
        return ReportLine{std::string(label) + "       n/a", false, 0.0};
    return ReportLine{std::string(label) + sheetFormat("%10.5lf", v + 0.0) + unit, false, 0.0};
}

double parallel(double a, double b)
{
    const double sum = a + b;
    if (sum == 0.0)
        return 0.0;
    return a * b / sum;
}
