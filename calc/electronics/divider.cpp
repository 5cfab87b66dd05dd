#include "calc/electronics/divider.h"

#include "calc/electronics/eseries.h"
#include "calc/textformat.h"

#include <cmath>

namespace {

// The decade as whole numbers (E24: 10 .. 91 for 1.0 .. 9.1, unit 10; E96: 100 ..
// 976 for 1.00 .. 9.76, unit 100), so that dividing by a power of ten gives every
// candidate as the double nearest to its decimal (0.102, 10.2, 97.6).
std::vector<int> decadeInUnits(DividerSeries series, double &unit)
{
    const bool e96 = series == DividerSeries::E96;
    unit = e96 ? 100.0 : 10.0; // 1.02 -> 102, 1.1 -> 11
    std::vector<int> out;
    for (double v : eSeriesDecade(e96 ? ESeries::E96 : ESeries::E24))
        out.push_back(static_cast<int>(std::lround(v * unit)));
    return out;
}

} // namespace

DividerResult designDivider(double vin, double vout, DividerSeries series)
{
    DividerResult result;
    if (vin == 0.0 && vout == 0.0) {
        result.message = "Input and output voltages are both 0 V: nothing to divide";
        return result;
    }
    if (vout > vin) {
        result.message = "The output voltage must be below the input voltage";
        return result;
    }
    const double ratio = vout / vin;
    if (ratio == 0.5) {
        result.message = "All that is required! For a ratio of 1/2\nis that R1 = R2";
        return result;
    }
    const double q = vin / vout;
    if (q <= 1.009) {
        result.message = "Voltage ratio too low";
        return result;
    }
    if ((series == DividerSeries::E96 && q >= 100.0) || (series == DividerSeries::E24 && q >= 93.0)) {
        result.message = "Voltage ratio too high";
        return result;
    }

    double unit = 1.0;
    const std::vector<int> decade = decadeInUnits(series, unit);
    // R1: the decade times 0.1, 1 and 10; R2: the decade itself.
    std::vector<double> upper;
    for (double divisor : {unit * 10.0, unit, unit / 10.0})
        for (int v : decade)
            upper.push_back(v / divisor);
    std::vector<double> lower;
    for (int v : decade)
        lower.push_back(v / unit);

    double best = 1.0;
    for (double r1 : upper)
        for (double r2 : lower)
            best = std::fmin(best, std::fabs(ratio - r2 / (r2 + r1)));
    for (double r1 : upper)
        for (double r2 : lower)
            if (std::fabs(ratio - r2 / (r2 + r1)) == best)
                result.pairs.push_back({r1, r2});
    return result;
}

std::vector<std::string> dividerReport(double vin, double vout, int scale, const DividerResult &result)
{
    if (!result.message.empty())
        return {result.message};

    std::vector<std::string> lines;
    lines.push_back(formatText("Voltage divider results for Vin = %.3fV and Vout = %.3fV", vin, vout));
    int printed = 0;
    for (std::size_t i = 0; i < result.pairs.size() && i < 10; ++i) {
        const double r1 = scale * result.pairs[i].r1;
        const double r2 = scale * result.pairs[i].r2;
        if (r1 > 1.0)
            lines.push_back(formatText("\t[%d] R1 = %s \u03a9, R2 = %s \u03a9", ++printed,
                                       formatResistance(r1).c_str(), formatResistance(r2).c_str()));
    }
    if (!result.pairs.empty()) {
        const DividerPair &first = result.pairs.front();
        const double out = first.r2 / (first.r1 + first.r2) * vin;
        double error = (out - vout) / vout * 100.0;
        // Within rounding of the arithmetic the ratio is exact: 0, not noise.
        if (std::fabs(error) < 1e-10)
            error = 0.0;
        lines.push_back(formatResult("Real voltage output: %.3fV, Error: %f%%\n", out, error));
    }
    lines.emplace_back(" ");
    return lines;
}
