#include "calc/electronics/bjtsheet.h"

#include <cmath>
#include <cstdio>

std::string sheetNumber(double v)
{
    if (!std::isfinite(v))
        return "       n/a";
    return formatText("%10.5lf", v + 0.0); // + 0.0: no "-0.00000"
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
    // Five decimals, or as many as three significant digits need below 0.001,
    // so that no small current or gain reads 0.00000.
    return ReportLine{std::string(label) + formatSignificant(v + 0.0, 10, 5) + unit, false, 0.0};
}

double parallel(double a, double b)
{
    const double sum = a + b;
    if (sum == 0.0)
        return 0.0;
    return a * b / sum;
}
