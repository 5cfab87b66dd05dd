#pragma once
// The small-signal circuit of an amplifier stage (hybrid-π transistors: rπ, Cπ,
// Cμ and the controlled source gm·vπ, no output resistance) solved by nodal
// analysis at one frequency, and the search for its upper -3 dB frequency.

#include <complex>
#include <functional>
#include <vector>

class SmallSignalNetwork
{
public:
    static constexpr int ground = -1;

    explicit SmallSignalNetwork(int nodes);

    // A resistor between two nodes (either may be ground). A resistance of 0 is
    // taken as 1 µΩ, a short that keeps the equations solvable.
    void resistor(int a, int b, double ohms);
    void capacitor(int a, int b, double farads);
    // A current gm·(v(plus) - v(minus)) that leaves node from and enters node to
    // (for a transistor: from the collector to the emitter, controlled by vπ).
    void transconductance(int from, int to, int plus, int minus, double gm);
    // A signal source of 1 V behind a series resistance, driving node.
    void source(int node, double ohms);

    // Node voltage at frequency f (Hz) for the 1 V source; 0 when the equations
    // have no solution.
    std::complex<double> voltage(int node, double f) const;

private:
    struct Element { int a, b, plus, minus; double value; enum Kind { G, C, Gm } kind; };
    int count;
    std::vector<Element> elements;
    int sourceNode = ground;
    double sourceConductance = 0.0;
};

// Where the search for the upper -3 dB frequency ends: 10 THz.
constexpr double upperCornerSearchEnd = 1e13;

// Upper -3 dB frequency (Hz) of a transfer whose magnitude at frequency f is
// magnitude(f): the first frequency above the pass band where it has fallen to
// 1/√2 of its value at 0 Hz. NaN when the stage has no gain or the magnitude does
// not fall that far up to upperCornerSearchEnd.
double upperCornerFrequency(const std::function<double(double)> &magnitude);
