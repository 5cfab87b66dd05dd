#include "calc/electronics/eseries.h"

#include "calc/textformat.h"

#include <algorithm>
#include <cmath>

namespace {

const std::vector<double> e12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

const std::vector<double> e24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                 3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// 10^(i/96) to three significant figures.
const std::vector<double> e96 = {
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30,
    1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74,
    1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15, 2.21, 2.26, 2.32,
    2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
    4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49,
    5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
    7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

constexpr int decades = 7; // 1 Ω .. the 1 MΩ decade

// Relative error of a series pair.
double seriesError(double a, double b, double desired) { return (a + b) / desired - 1.0; }

} // namespace

const std::vector<double> &eSeriesDecade(ESeries series)
{
    switch (series) {
    case ESeries::E12: return e12;
    case ESeries::E24: return e24;
    case ESeries::E96: break;
    }
    return e96;
}

const char *eSeriesName(ESeries series)
{
    switch (series) {
    case ESeries::E12: return "E12 (10%)";
    case ESeries::E24: return "E24 (5%)";
    case ESeries::E96: break;
    }
    return "E96 (1%)";
}

double eSeriesTolerance(ESeries series)
{
    switch (series) {
    case ESeries::E12: return 0.10;
    case ESeries::E24: return 0.05;
    case ESeries::E96: break;
    }
    return 0.01;
}

std::vector<double> eSeriesValues(ESeries series)
{
    const std::vector<double> &decade = eSeriesDecade(series);
    std::vector<double> values;
    values.reserve(decade.size() * decades);
    double scale = 1.0;
    for (int d = 0; d < decades; ++d, scale *= 10.0) {
        for (double v : decade)
            values.push_back(std::round(v * scale * 100.0) / 100.0);
    }
    return values;
}

std::size_t nearestStandardValue(const double *table, double x, std::size_t last)
{
    std::size_t lo = 0;
    std::size_t hi = last + 1;
    std::size_t mid = hi / 2;
    // Bisection: table[lo] <= x < table[hi] once it ends (lo stays 0 below the table).
    for (int probes = 0; hi > 1 && hi - lo > 1 && probes < 500; ++probes) {
        if (table[mid] == x)
            break;
        if (table[mid] > x)
            hi = mid;
        else if (table[mid] < x)
            lo = mid;
        mid = (lo + hi) / 2;
    }
    if (mid < last && std::fabs(table[mid + 1] / x - 1.0) <= std::fabs(table[mid] / x - 1.0))
        return mid + 1;
    return mid;
}

ResistorFinderResult findResistors(double desired, ESeries series)
{
    ResistorFinderResult result;
    if (!(desired > 0.0) || !std::isfinite(desired)) {
        result.note = "Desired resistance must be greater than 0 \u03a9";
        return result;
    }

    const std::vector<double> v = eSeriesValues(series);
    const std::size_t n = v.size();
    const std::size_t last = n - 1;

    // Two resistors of the series reach from its smallest value in parallel
    // with itself to its largest in series with itself; past either end the
    // "best" pair would only be the end of the table, off by any amount. An
    // end pair within the series' own tolerance of the target still serves
    // (18.3 MΩ from 9.1 MΩ + 9.1 MΩ on E24 is 0.55 % off).
    const double lowest = v.front() / 2.0;
    const double highest = v.back() * 2.0;
    const double tolerance = eSeriesTolerance(series);
    if (lowest / desired - 1.0 > tolerance || 1.0 - highest / desired > tolerance) {
        result.note = formatText("Note: the %s series does not reach ", eSeriesName(series))
                      + formatOhm("%.10g %s: ", desired) + formatOhm("its values of %g %s", v.front())
                      + formatOhm(" to %g %s", v.back())
                      + formatOhm(" make %g %s", lowest) + formatOhm(" to %g %s with two in parallel or in series", highest);
        return result;
    }
    std::vector<double> g(n); // conductances, ascending: g[i] belongs to v[last - i]
    for (std::size_t i = 0; i < n; ++i)
        g[i] = 1.0 / v[last - i];

    std::vector<ResistorCombination> &rows = result.rows;
    const std::size_t k0 = nearestStandardValue(v.data(), desired, last);
    const double e0 = v[k0] / desired - 1.0;
    rows.push_back({ResistorCombination::Single, v[k0], 0.0, v[k0], e0});

    // Series: every value below the target with the standard value nearest to
    // the remainder. Each pair is listed once, larger resistor first; the pair
    // found from its smaller member is found (or beaten) from its larger one.
    for (std::size_t k = n; k-- > 0;) {
        const double rest = desired - v[k];
        if (rest <= 0.0)
            continue;
        const std::size_t m = nearestStandardValue(v.data(), rest, last);
        if (v[m] > v[k])
            continue;
        const double e = seriesError(v[k], v[m], desired);
        if (std::fabs(e) < std::fabs(e0))
            rows.push_back({ResistorCombination::Series, v[k], v[m], v[k] + v[m], e});
    }

    // Parallel: every value above the target with the partner whose conductance
    // makes up the rest; the two conductances around the rest are both tried,
    // since the error is relative to the pair's own value. Smaller resistor first.
    const double target = 1.0 / desired;
    for (std::size_t k = n; k-- > 0;) {
        const double rest = target - g[k];
        if (rest <= 0.0)
            continue;
        std::size_t m = nearestStandardValue(g.data(), rest, last);
        const std::size_t other = g[m] > rest ? (m > 0 ? m - 1 : m) : (m < last ? m + 1 : m);
        if (std::fabs(target / (g[k] + g[other]) - 1.0) < std::fabs(target / (g[k] + g[m]) - 1.0))
            m = other;
        if (g[m] > g[k])
            continue;
        const double sum = g[k] + g[m];
        const double e = target / sum - 1.0;
        if (std::fabs(e) < std::fabs(e0))
            rows.push_back({ResistorCombination::Parallel, v[last - k], v[last - m], 1.0 / sum, e});
    }

    std::stable_sort(rows.begin(), rows.end(), [](const ResistorCombination &a, const ResistorCombination &b) {
        return std::fabs(a.error) < std::fabs(b.error);
    });
    return result;
}

std::string formatResistance(double ohms, int width)
{
    int decimals = 0;
    double scale = 1.0;
    while (decimals < 6 && std::fabs(std::round(ohms * scale) / scale - ohms) > 1e-9 * std::fabs(ohms)) {
        ++decimals;
        scale *= 10.0;
    }
    return formatText("%*.*f", width, decimals, ohms);
}

std::vector<std::string> resistorFinderReport(double desired, ESeries series, const ResistorFinderResult &result)
{
    if (!result.note.empty())
        return {result.note};

    std::vector<std::string> lines;
    lines.push_back(formatText("Results for requested resistance [ %s \u03a9 ] using %s series:",
                               formatResistance(desired).c_str(), eSeriesName(series)));
    for (const ResistorCombination &row : result.rows) {
        const bool parallel = row.kind == ResistorCombination::Parallel;
        // Rounded halves away from zero before printing; + 0.0 turns -0 into 0.
        const double combined = std::round(row.combined * 1000.0) / 1000.0 + 0.0;
        double percent = std::round(row.error * 100000.0) / 1000.0 + 0.0;
        // An error too small for three decimals is printed as it is (not as
        // +0.000 %); one within rounding of the arithmetic is an exact match.
        if (percent == 0.0 && std::fabs(row.error) > 1e-12)
            percent = row.error * 100.0;
        lines.push_back(formatResult("R1 %s \u03a9 %2s %s %s \u03a9 = %11.3f \u03a9 (%+6.3f%%)",
                                   formatResistance(row.r1, 8).c_str(), parallel ? "||" : "+", parallel ? "Rp" : "Rs",
                                   formatResistance(row.r2, 8).c_str(), combined, percent));
    }
    lines.emplace_back(" ");
    return lines;
}
