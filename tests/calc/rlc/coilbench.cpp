// Times the multi-layer coil at the largest sizes the page accepts (at most
// 1e6 filament pairs), in the page's default geometry: 100 mm coil form, 1 mm
// pitches, 0.5 / 0.6 mm wire. Prints one line per shape, the best of three runs.
//
//   build/bin/coilbench

#include <chrono>
#include <cstdio>

#include "calc/electronics/coils.h"

int main()
{
    struct Shape { unsigned NT, NL; const char *name; bool atLimit; };
    const Shape shapes[] = {
        {1000000, 1, "one layer of 1000000 turns", true},
        {1, 1413, "1413 layers of one turn", true},
        {10, 446, "446 layers of 10 turns", true},
        {100, 140, "140 layers of 100 turns", true},
        {100, 5, "the page's default, 5 layers of 100 turns", false},
    };
    double worst = 0;
    for (const Shape &s : shapes) {
        MultiCoilInput in;
        in.NT = s.NT;
        in.NL = s.NL;
        in.D = 0.1;
        in.axialValue = 1e-3;
        in.radialValue = 1e-3;
        in.d = 0.5e-3;
        in.di = 0.6e-3;
        double best = 1e30;
        MultiCoilResult r;
        for (int run = 0; run < 3; ++run) {
            const auto t0 = std::chrono::steady_clock::now();
            r = solveMultiCoil(in);
            const auto t1 = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
            if (ms < best)
                best = ms;
        }
        if (s.atLimit && best > worst)
            worst = best;
        std::printf("%-44s %9.0f pairs  %8.1f ms  L = %.6g H%s\n", s.name, multiLayerPairTerms(s.NL, s.NT), best,
                    r.Ls, r.refused ? "  (refused)" : "");
    }
    std::printf("slowest accepted coil: %.1f ms (limit 200 ms)\n", worst);
    return 0;
}
