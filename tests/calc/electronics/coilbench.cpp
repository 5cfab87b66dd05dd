// Times the multi-layer coil at the largest sizes the page accepts (at most
// 1e8 filament-pair terms), in the page's default geometry: 100 mm coil form,
// 1 mm pitches, 0.5 / 0.6 mm wire. For each number of turns per layer it takes
// the most layers that stay within the limit (and within the page's boxes, a
// million turns or layers at most). Prints one line per shape, the best of
// three runs on every core with the processor time it took (all threads
// together: on a busy machine the wall time shows the other work too), then
// the fine-wire bobbins on one core and on all.
//
//   build/bin/coilbench

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "calc/electronics/coils.h"

namespace {

MultiCoilInput coil(unsigned NT, unsigned NL)
{
    MultiCoilInput in;
    in.NT = NT;
    in.NL = NL;
    in.D = 0.1;
    in.axialValue = 1e-3;
    in.radialValue = 1e-3;
    in.d = 0.5e-3;
    in.di = 0.6e-3;
    return in;
}

struct Timing
{
    double wallMs = 1e30, cpuMs = 0;
};

template <typename F>
Timing bestOfThree(F run)
{
    Timing best;
    for (int i = 0; i < 3; ++i) {
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        run();
        const auto t1 = std::chrono::steady_clock::now();
        const std::clock_t c1 = std::clock();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (ms < best.wallMs) {
            best.wallMs = ms;
            best.cpuMs = 1000.0 * static_cast<double>(c1 - c0) / CLOCKS_PER_SEC;
        }
    }
    return best;
}

// The most layers of NT turns within the limit.
unsigned mostLayers(unsigned NT)
{
    unsigned lo = 1, hi = 1000000;
    while (lo < hi) {
        const unsigned mid = lo + (hi - lo + 1) / 2;
        if (multiLayerPairTerms(mid, NT) <= coilPairLimit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace

int main()
{
    std::printf("%u cores; limit %.0f terms\n", std::thread::hardware_concurrency(), coilPairLimit);
    Timing worst{0, 0};
    for (unsigned NT : {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u}) {
        const unsigned NL = mostLayers(NT);
        MultiCoilResult r;
        const Timing t = bestOfThree([&] { r = solveMultiCoil(coil(NT, NL)); });
        if (!r.refused && t.wallMs > worst.wallMs)
            worst = t;
        std::printf("%7u layers of %7u turns %11.0f terms  %8.1f ms (processor %8.1f ms)  L = %.9g H%s\n", NL, NT,
                    multiLayerPairTerms(NL, NT), t.wallMs, t.cpuMs, r.Ls, r.refused ? "  (refused)" : "");
    }
    std::printf("slowest accepted coil: %.1f ms (limit 1000 ms), processor time %.1f ms\n", worst.wallMs, worst.cpuMs);

    // Fine-wire bobbins: the sum on one core and on all, the same to the bit.
    for (unsigned NT : {200u, 300u}) {
        const MultiCoilResult r = solveMultiCoil(coil(NT, 100));
        const double inner = r.r0, pa = r.Pa, pr = r.pr;
        double one = 0, all = 0;
        const double msOne =
            bestOfThree([&] { one = multiLayerInductance(0.5e-3, 100, NT, inner, pa, pr, 1, 16384); }).wallMs;
        const double msAll = bestOfThree([&] { all = multiLayerInductance(0.5e-3, 100, NT, inner, pa, pr); }).wallMs;
        std::printf("100 layers of %u turns %9.0f terms: one core %7.1f ms, all cores %6.1f ms, L = %.9g H (%s)\n", NT,
                    multiLayerPairTerms(100, NT), msOne, msAll, all, one == all ? "identical" : "DIFFERENT");
    }
    return 0;
}
