// How long the resistor finder takes to answer over E96, single value, series
// and parallel pairs and the report lines, for targets across the whole range.
//
//   build/bin/resistorfinder_bench [rounds]
//
// Prints the mean and the slowest time of one answer.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/electronics/eseries.h"

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    using clock = std::chrono::steady_clock;
    double total = 0.0, slowest = 0.0;
    std::size_t lines = 0;
    int answers = 0;
    for (int round = 0; round < rounds; ++round) {
        // 1 Ω to 10 MΩ, a few targets a decade, shifted each round
        for (double exponent = 0.0; exponent < 7.0; exponent += 0.37) {
            const double desired = std::pow(10.0, exponent + round * 1e-4);
            const auto start = clock::now();
            const ResistorFinderResult result = findResistors(desired, ESeries::E96);
            lines += resistorFinderReport(desired, ESeries::E96, result).size();
            const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
            total += ms;
            slowest = std::max(slowest, ms);
            ++answers;
        }
    }
    std::printf("resistor finder over E96: %d answers, mean %.3f ms, slowest %.3f ms (%zu report lines)\n",
                answers, total / answers, slowest, lines);
    return 0;
}
