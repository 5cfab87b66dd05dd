#include "calc/electronics/bjtnetwork.h"

#include <cmath>
#include <limits>

#include "calc/physics.h"

namespace {

constexpr double shortCircuit = 1e-6; // Ω, stands for a resistance of 0
constexpr double twoPi = 2 * physics::pi.value;

} // namespace

SmallSignalNetwork::SmallSignalNetwork(int nodes) : count(nodes) {}

void SmallSignalNetwork::resistor(int a, int b, double ohms)
{
    const double r = std::fabs(ohms) < shortCircuit ? shortCircuit : ohms;
    elements.push_back({a, b, ground, ground, 1.0 / r, Element::G});
}

void SmallSignalNetwork::capacitor(int a, int b, double farads)
{
    elements.push_back({a, b, ground, ground, farads, Element::C});
}

void SmallSignalNetwork::transconductance(int from, int to, int plus, int minus, double gm)
{
    elements.push_back({from, to, plus, minus, gm, Element::Gm});
}

void SmallSignalNetwork::source(int node, double ohms)
{
    sourceNode = node;
    sourceConductance = 1.0 / (std::fabs(ohms) < shortCircuit ? shortCircuit : ohms);
}

std::complex<double> SmallSignalNetwork::voltage(int node, double f) const
{
    using C = std::complex<double>;
    const int n = count;
    std::vector<C> y(static_cast<size_t>(n * (n + 1)), C(0.0, 0.0)); // rows of Y | J
    auto at = [&](int r, int c) -> C & { return y[static_cast<size_t>(r * (n + 1) + c)]; };
    auto stamp = [&](int a, int b, C admittance) {
        if (a != ground) at(a, a) += admittance;
        if (b != ground) at(b, b) += admittance;
        if (a != ground && b != ground) {
            at(a, b) -= admittance;
            at(b, a) -= admittance;
        }
    };
    const double omega = twoPi * f;
    for (const Element &e : elements) {
        switch (e.kind) {
        case Element::G: stamp(e.a, e.b, C(e.value, 0.0)); break;
        case Element::C: stamp(e.a, e.b, C(0.0, omega * e.value)); break;
        case Element::Gm:
            // The current leaves node a and enters node b.
            if (e.a != ground) {
                if (e.plus != ground) at(e.a, e.plus) += e.value;
                if (e.minus != ground) at(e.a, e.minus) -= e.value;
            }
            if (e.b != ground) {
                if (e.plus != ground) at(e.b, e.plus) -= e.value;
                if (e.minus != ground) at(e.b, e.minus) += e.value;
            }
            break;
        }
    }
    if (sourceNode != ground) {
        at(sourceNode, sourceNode) += sourceConductance;
        at(sourceNode, n) += sourceConductance; // 1 V behind the source resistance
    }
    // Gaussian elimination with partial pivoting.
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::abs(at(r, k)) > std::abs(at(pivot, k)))
                pivot = r;
        if (std::abs(at(pivot, k)) == 0.0)
            return C(0.0, 0.0);
        if (pivot != k)
            for (int c = 0; c <= n; ++c)
                std::swap(at(k, c), at(pivot, c));
        for (int r = k + 1; r < n; ++r) {
            const C factor = at(r, k) / at(k, k);
            if (factor == C(0.0, 0.0))
                continue;
            for (int c = k; c <= n; ++c)
                at(r, c) -= factor * at(k, c);
        }
    }
    std::vector<C> v(static_cast<size_t>(n));
    for (int r = n - 1; r >= 0; --r) {
        C sum = at(r, n);
        for (int c = r + 1; c < n; ++c)
            sum -= at(r, c) * v[static_cast<size_t>(c)];
        v[static_cast<size_t>(r)] = sum / at(r, r);
    }
    return (node >= 0 && node < n) ? v[static_cast<size_t>(node)] : C(0.0, 0.0);
}

double upperCornerFrequency(const std::function<double(double)> &magnitude)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double passBand = magnitude(0.0);
    if (!std::isfinite(passBand) || passBand <= 0.0)
        return nan;
    const double target = passBand / std::sqrt(2.0);
    // Walk up in steps of 1/20 decade to the first frequency below the target,
    // then halve the step (on a logarithmic scale) until it is exact.
    double low = 1.0;
    double high = 0.0;
    for (double f = 10.0; f <= upperCornerSearchEnd; f *= 1.1220184543019633) {
        if (magnitude(f) < target) {
            high = f;
            break;
        }
        low = f;
    }
    if (high == 0.0)
        return nan;
    for (int i = 0; i < 80 && high / low > 1.0 + 1e-12; ++i) {
        const double mid = std::sqrt(low * high);
        if (magnitude(mid) < target)
            high = mid;
        else
            low = mid;
    }
    return std::sqrt(low * high);
}
