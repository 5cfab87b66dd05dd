// signaldatabench: how long the signal-analysis reader takes for a data file of
// a million lines (x,y pairs and single values), read from memory.
//
//   signaldatabench [lines]   (default 1000000)

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/math/signaldata.h"

namespace {

double secondsFor(const std::string &text, const SignalFileFormat &format, std::size_t *points)
{
    const auto start = std::chrono::steady_clock::now();
    const SignalData d = readSignalData(text, format, [](std::size_t) { return true; });
    const auto stop = std::chrono::steady_clock::now();
    *points = d.x.size();
    return std::chrono::duration<double>(stop - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::string pairs, values, shuffled;
    char buffer[64];
    for (long i = 0; i < lines; ++i) {
        const double x = i * 1e-4;
        const double y = std::sin(x * 50.0) * 1.234567;
        std::snprintf(buffer, sizeof buffer, "%.6f,%.9f\n", x, y);
        pairs += buffer;
        std::snprintf(buffer, sizeof buffer, "%.9f\n", y);
        values += buffer;
        // The same pairs with x walking backwards: the reader must sort them.
        std::snprintf(buffer, sizeof buffer, "%.6f,%.9f\n", (lines - i) * 1e-4, y);
        shuffled += buffer;
    }

    SignalFileFormat f;
    std::size_t n = 0;
    f.layout = SignalFileFormat::Pairs;
    double s = secondsFor(pairs, f, &n);
    std::printf("pairs, in order:  %ld lines (%.1f MB) -> %zu points in %.0f ms\n", lines,
                pairs.size() / 1e6, n, s * 1e3);
    s = secondsFor(shuffled, f, &n);
    std::printf("pairs, reversed:  %ld lines (%.1f MB) -> %zu points in %.0f ms\n", lines,
                shuffled.size() / 1e6, n, s * 1e3);
    f.layout = SignalFileFormat::Values;
    s = secondsFor(values, f, &n);
    std::printf("values:           %ld lines (%.1f MB) -> %zu points in %.0f ms\n", lines,
                values.size() / 1e6, n, s * 1e3);
    return 0;
}
