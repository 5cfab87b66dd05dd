#include "calc/electronics/coils.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(QUARVEL_COIL_PORTABLE_ONLY)
#include <immintrin.h>
#endif

#include "calc/physics.h"
#include "calc/textformat.h"
#include "calc/units.h"

namespace {

constexpr double pi = physics::pi.value;
constexpr double mu0 = physics::magneticConstant;                          // H/m, 4 pi 1e-7
constexpr double muOverTwo = mu0 / 2.0;                                    // 2 pi 1e-7
constexpr double piMu0 = pi * mu0;                                         // 4 pi^2 1e-7 (3.947841760435743e-6)
constexpr double piMu0Over8 = piMu0 / 8.0;                                 // pi^2 / 2 1e-7
constexpr double muOverFourPi = physics::magneticConstantOverPi.value / 4.0;   // 1e-7
constexpr double muOverTwoPi = physics::magneticConstantOverPi.value / 2.0;    // 2e-7
constexpr double muOverEightPi = physics::magneticConstantOverPi.value / 8.0;  // 5e-8
constexpr double copperResistivity = 1.72e-8;                              // ohm m

constexpr double toMicro = 1e6;
constexpr double toMm = 1000.0;

// The last step of the mutual inductance by the arithmetic-geometric mean: from
// the weighted sum S of the squared differences of the two means and the mean
// A they meet at, M = pi mu0 S / (8 A). The eight-lane forms below take the very same step.
inline double mutualFromMeans(double S, double A)
{
    return S * piMu0Over8 / A;
}

// The note of a coil beyond stretchedCoilLimit, or "" within it.
std::string stretchedNote(double wire, double turns)
{
    if (!(wire > stretchedCoilLimit * turns))
        return std::string();
    // The two lengths with the decimals that show it, as printed: a wire a
    // hair longer than twice its turns (0.24690 m over 0.12345 m) is not
    // printed as 0.2469 m beside turns of 0.1235 m.
    std::string wireText, turnsText;
    for (int decimals = 4; decimals <= 17; ++decimals) {
        wireText = formatSignificant(wire, 0, decimals);
        turnsText = formatSignificant(turns, 0, decimals);
        if (std::strtod(wireText.c_str(), nullptr) > stretchedCoilLimit * std::strtod(turnsText.c_str(), nullptr))
            break;
    }
    return "Note: the wire (" + wireText + " m) is more than " + formatText("%.0lf", stretchedCoilLimit)
           + " times as long as its turns (" + turnsText
           + " m): the sum over the turns as loops leaves out its run along the axis, and no inductance is given";
}

// A length in mm with the two decimals of the page's boxes, the second left
// out where it is 0 (9.6, 0.05); one that is not 0 but reads 0.00 shows three
// significant digits.
std::string boxMillimetres(double mm)
{
    std::string text = nonZeroText(mm, 2);
    if (text.size() >= 4 && text[text.size() - 3] == '.' && text.back() == '0')
        text.pop_back();
    return text;
}

} // namespace

double nagaokaCoefficient(double x)
{
    if (x == 0.0)
        return 1.0;
    // Complete elliptic integrals K and E of modulus k, k^2 = x^2 / (1 + x^2),
    // by the arithmetic-geometric mean; S / 2 collects (K - E) / K and E the
    // ratio E / K until the difference term stops shrinking.
    const double k2 = x * x / (x * x + 1.0);
    double a = 1.0, b = std::sqrt(1.0 - k2), w = 1.0, S = k2, E = 1.0 - k2 / 2.0, prev = 1.0;
    for (;;) {
        const double c = (a - b) / 2.0;
        E -= w * c * c;
        const double an = (a + b) / 2.0;
        b = std::sqrt(a * b);
        a = an;
        w *= 2.0;
        S += w * c * c;
        if (!(c < prev))
            break;
        prev = c;
    }
    const double K = pi / (2.0 * a);
    const double root = std::sqrt(x * x + 1.0);
    return ((K * S / 2.0) * (4.0 * root / (x * x)) + K * E * 4.0 * root - 4.0 * x) * (1.0 / (3.0 * pi));
}

double loopMutualInductance(double r1, double r2, double z)
{
    double A = std::sqrt((r1 + r2) * (r1 + r2) + z * z);
    double B = std::sqrt((r1 - r2) * (r1 - r2) + z * z);
    double d = A - B;
    double S = d * d, w = 1.0, prev = d;
    for (;;) {
        const double An = (A + B) / 2.0;
        B = std::sqrt(A * B);
        A = An;
        w *= 2.0;
        d = A - B;
        S += w * d * d;
        if (!(d < prev))
            break;
        prev = d;
    }
    return mutualFromMeans(S, A);
}

namespace {

// loopMutualInductance for eight filament pairs at once: lane by lane the very
// operations of the function above, so each result is its result to the bit,
// while the eight chains of square roots overlap in the processor. A lane that
// has stopped keeps its values while the others go on.
constexpr int lanes = 8;

void loopMutualInductancesPortable(const double *r1, const double *r2, const double *z, double *out)
{
    double A[lanes], B[lanes], S[lanes], w[lanes], prev[lanes];
    bool live[lanes];
    for (int l = 0; l < lanes; ++l) {
        A[l] = std::sqrt((r1[l] + r2[l]) * (r1[l] + r2[l]) + z[l] * z[l]);
        B[l] = std::sqrt((r1[l] - r2[l]) * (r1[l] - r2[l]) + z[l] * z[l]);
        const double d = A[l] - B[l];
        S[l] = d * d;
        w[l] = 1.0;
        prev[l] = d;
        live[l] = true;
    }
    for (bool any = true; any;) {
        any = false;
        for (int l = 0; l < lanes; ++l) {
            const double An = (A[l] + B[l]) / 2.0;
            const double Bn = std::sqrt(A[l] * B[l]);
            const double wn = w[l] * 2.0;
            const double d = An - Bn;
            const double Sn = S[l] + wn * d * d;
            const bool on = live[l];
            A[l] = on ? An : A[l];
            B[l] = on ? Bn : B[l];
            w[l] = on ? wn : w[l];
            S[l] = on ? Sn : S[l];
            const bool go = on && d < prev[l];
            prev[l] = go ? d : prev[l];
            live[l] = go;
            any = any || go;
        }
    }
    for (int l = 0; l < lanes; ++l)
        out[l] = mutualFromMeans(S[l], A[l]);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(QUARVEL_COIL_PORTABLE_ONLY)
#define QUARVEL_COIL_AVX2 1

// The same eight lanes in two registers of four: square roots, sums, products
// and quotients are rounded alike in every lane width, so the results are still
// loopMutualInductance's to the bit.
__attribute__((target("avx2"))) void loopMutualInductancesAvx2(const double *r1, const double *r2, const double *z,
                                                                 double *out)
{
    constexpr int regs = lanes / 4;
    __m256d A[regs], B[regs], S[regs], w[regs], prev[regs], live[regs];
    const __m256d two = _mm256_set1_pd(2.0);
    for (int p = 0; p < regs; ++p) {
        const __m256d a = _mm256_loadu_pd(r1 + 4 * p), b = _mm256_loadu_pd(r2 + 4 * p);
        const __m256d zz = _mm256_loadu_pd(z + 4 * p);
        const __m256d sum = _mm256_add_pd(a, b), diff = _mm256_sub_pd(a, b), z2 = _mm256_mul_pd(zz, zz);
        A[p] = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(sum, sum), z2));
        B[p] = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(diff, diff), z2));
        const __m256d d = _mm256_sub_pd(A[p], B[p]);
        S[p] = _mm256_mul_pd(d, d);
        w[p] = _mm256_set1_pd(1.0);
        prev[p] = d;
        live[p] = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    }
    for (int any = 1; any;) {
        any = 0;
        for (int p = 0; p < regs; ++p) {
            const __m256d An = _mm256_div_pd(_mm256_add_pd(A[p], B[p]), two);
            const __m256d Bn = _mm256_sqrt_pd(_mm256_mul_pd(A[p], B[p]));
            const __m256d wn = _mm256_mul_pd(w[p], two);
            const __m256d d = _mm256_sub_pd(An, Bn);
            const __m256d Sn = _mm256_add_pd(S[p], _mm256_mul_pd(_mm256_mul_pd(wn, d), d));
            const __m256d on = live[p];
            A[p] = _mm256_blendv_pd(A[p], An, on);
            B[p] = _mm256_blendv_pd(B[p], Bn, on);
            w[p] = _mm256_blendv_pd(w[p], wn, on);
            S[p] = _mm256_blendv_pd(S[p], Sn, on);
            const __m256d go = _mm256_and_pd(on, _mm256_cmp_pd(d, prev[p], _CMP_LT_OQ));
            prev[p] = _mm256_blendv_pd(prev[p], d, go);
            live[p] = go;
            any |= _mm256_movemask_pd(go);
        }
    }
    // mutualFromMeans, four lanes at a time
    const __m256d c = _mm256_set1_pd(piMu0Over8);
    for (int p = 0; p < regs; ++p)
        _mm256_storeu_pd(out + 4 * p, _mm256_div_pd(_mm256_mul_pd(S[p], c), A[p]));
}
#endif

void loopMutualInductances(const double *r1, const double *r2, const double *z, double *out)
{
#ifdef QUARVEL_COIL_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        loopMutualInductancesAvx2(r1, r2, z, out);
        return;
    }
#endif
    loopMutualInductancesPortable(r1, r2, z, out);
}

// Collects terms C * M(r1, r2, z) and computes them eight at a time into out,
// in the order they were added.
class Batch
{
public:
    explicit Batch(double *out) : out_(out) {}

    void add(double C, double r1, double r2, double z)
    {
        C_[n_] = C;
        r1_[n_] = r1;
        r2_[n_] = r2;
        z_[n_] = z;
        if (++n_ == lanes)
            flush();
    }

    void flush()
    {
        if (n_ == 0)
            return;
        for (int l = n_; l < lanes; ++l) { // idle lanes repeat the first pair
            r1_[l] = r1_[0];
            r2_[l] = r2_[0];
            z_[l] = z_[0];
        }
        double m[lanes];
        loopMutualInductances(r1_, r2_, z_, m);
        for (int l = 0; l < n_; ++l)
            *out_++ = C_[l] * m[l];
        n_ = 0;
    }

private:
    double *out_;
    double C_[lanes], r1_[lanes], r2_[lanes], z_[lanes];
    int n_ = 0;
};

// The terms of a multi-layer coil's filament sum, in the order of the plain
// nested loop: for each layer separation i and axial offset j (in turns), the
// layer pairs (k, k + i); then one self term per layer. A pair at i > 0 and
// j > 0 stands for four placements (up/down, in/out), the others for two, and
// (NT - j) turn pairs share each axial offset.
class CoilTerms
{
public:
    CoilTerms(double d, double NL, double NT, double r0, double pa, double pr)
        : nt_(NT), r0_(r0), pa_(pa), pr_(pr), g_(std::exp(-0.25) * d * 0.5) // geometric mean distance of the wire
    {
        if (NL < 1 || NT < 1)
            return;
        layers_ = static_cast<std::uint64_t>(NL);
        turns_ = static_cast<std::uint64_t>(NT);
        start_.resize(layers_ + 1);
        std::uint64_t at = 0;
        for (std::uint64_t i = 0; i < layers_; ++i) {
            start_[i] = at;
            at += offsets(i) * (layers_ - i);
        }
        start_[layers_] = at;
        count_ = at + layers_;
    }

    std::uint64_t count() const { return count_; }

    // Terms [begin, end) into out[0 .. end - begin).
    void fill(std::uint64_t begin, std::uint64_t end, double *out) const
    {
        Batch batch(out);
        const std::uint64_t selfStart = start_[layers_];
        std::uint64_t idx = begin;
        while (idx < end && idx < selfStart) {
            // the last block starting at or before idx (blocks may be empty)
            const std::uint64_t i =
                static_cast<std::uint64_t>(std::upper_bound(start_.begin(), start_.end() - 1, idx) - start_.begin()) - 1;
            const std::uint64_t width = layers_ - i;
            const std::uint64_t rel = idx - start_[i];
            const double j = static_cast<double>((i == 0 ? 1 : 0) + rel / width);
            const double weight = (i >= 1 && j >= 1) ? 4.0 : 2.0;
            const double C = (nt_ - j) * weight;
            const double z = j * pa_;
            const double di = static_cast<double>(i);
            for (std::uint64_t k = rel % width; k < width && idx < end; ++k, ++idx) {
                const double dk = static_cast<double>(k);
                batch.add(C, r0_ + dk * pr_, r0_ + (dk + di) * pr_, z);
            }
        }
        for (; idx < end; ++idx) {
            const double r = r0_ + static_cast<double>(idx - selfStart) * pr_;
            batch.add(nt_, r, r, g_);
        }
        batch.flush();
    }

private:
    std::uint64_t offsets(std::uint64_t i) const { return i == 0 ? turns_ - 1 : turns_; }

    double nt_, r0_, pa_, pr_, g_;
    std::uint64_t layers_ = 0, turns_ = 0, count_ = 0;
    std::vector<std::uint64_t> start_{0};
};

// Adds the terms in their order, chunk by chunk. Worker threads compute the
// chunks into a ring of buffers; this thread adds each chunk when its turn
// comes, so the rounding, and the result, are those of the plain loop.
double sumInOrder(const CoilTerms &terms, unsigned threads, std::size_t chunk)
{
    const std::uint64_t n = terms.count();
    if (n == 0)
        return 0.0;
    chunk = std::max<std::size_t>(chunk, 1);
    const std::uint64_t chunks = (n + chunk - 1) / chunk;
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    const unsigned workers = static_cast<unsigned>(std::min<std::uint64_t>(threads, chunks));

    double total = 0.0;
    auto range = [&](std::uint64_t c) {
        return std::make_pair(c * chunk, std::min<std::uint64_t>(n, (c + 1) * chunk));
    };
    if (workers <= 1) {
        std::vector<double> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(chunk, n)));
        for (std::uint64_t c = 0; c < chunks; ++c) {
            const auto [begin, end] = range(c);
            terms.fill(begin, end, buffer.data());
            for (std::uint64_t t = 0; t < end - begin; ++t)
                total += buffer[t];
        }
        return total;
    }

    // The calling thread adds the chunks in order and, while the next one is
    // not done yet, computes chunks itself: it never sleeps while there is
    // work, so a busy machine that is slow to wake it does not stall the
    // workers on a full ring.
    const std::uint64_t slots = 4ull * (workers + 1);
    std::vector<std::vector<double>> buffers(slots, std::vector<double>(chunk));
    std::vector<std::uint64_t> ready(slots, ~std::uint64_t(0)); // chunk held by each slot, when done
    std::uint64_t consumed = 0;                                 // chunks added so far
    std::atomic<std::uint64_t> next{0};
    std::mutex mutex;
    std::condition_variable slotFree, chunkReady;

    auto compute = [&](std::uint64_t c) {
        const std::uint64_t slot = c % slots;
        const auto [begin, end] = range(c);
        terms.fill(begin, end, buffers[slot].data());
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready[slot] = c;
        }
        chunkReady.notify_one();
    };
    auto work = [&] {
        for (;;) {
            const std::uint64_t c = next.fetch_add(1);
            if (c >= chunks)
                return;
            {
                std::unique_lock<std::mutex> lock(mutex);
                slotFree.wait(lock, [&] { return c < consumed + slots; });
            }
            compute(c);
        }
    };
    // The workers share the machine with the calling thread.
    const unsigned helpers = workers > 1 ? workers - 1 : 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    try {
        for (unsigned w = 0; w < helpers; ++w)
            pool.emplace_back(work);
    } catch (const std::system_error &) {
        // fewer threads than asked: those running share all the chunks
    }
    if (pool.empty())
        return sumInOrder(terms, 1, chunk);

    for (std::uint64_t c = 0; c < chunks; ++c) {
        const std::uint64_t slot = c % slots;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (ready[slot] == c)
                    break;
            }
            // Take a chunk whose slot is free (consumed == c here), if any is left.
            std::uint64_t h = next.load();
            bool took = false;
            while (h < chunks && h < c + slots)
                if (next.compare_exchange_weak(h, h + 1)) {
                    took = true;
                    break;
                }
            if (took) {
                compute(h);
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex);
            chunkReady.wait(lock, [&] { return ready[slot] == c; });
            break;
        }
        const auto [begin, end] = range(c);
        const double *buffer = buffers[slot].data();
        for (std::uint64_t t = 0; t < end - begin; ++t)
            total += buffer[t];
        {
            std::lock_guard<std::mutex> lock(mutex);
            consumed = c + 1;
        }
        slotFree.notify_all();
    }
    for (std::thread &t : pool)
        t.join();
    return total;
}

} // namespace

double multiLayerInductance(double d, double NL, double NT, double r0, double pa, double pr)
{
    return multiLayerInductance(d, NL, NT, r0, pa, pr, 0, 16384);
}

double multiLayerInductance(double d, double NL, double NT, double r0, double pa, double pr, unsigned threads,
                            std::size_t chunkTerms)
{
    return sumInOrder(CoilTerms(d, NL, NT, r0, pa, pr), threads, chunkTerms);
}

double multiLayerPairTerms(double NL, double NT)
{
    if (NL < 1 || NT < 1)
        return 0.0;
    // i = 0: (NT - 1) axial steps on each of NL layers; i > 0: NT steps on each
    // of the NL - i layer pairs; plus one self term per layer.
    return (NT - 1.0) * NL + NT * NL * (NL - 1.0) / 2.0 + NL;
}

double skinEffectCorrection(double x)
{
    const double base = 1.0 / (x * 5.104);
    const double diff = std::pow(base, 0.036) - std::pow(base, -0.72);
    // 1 - e^-y by expm1: at very low frequency y is tiny and 1 - exp(-y) would
    // round to 0, dropping the whole internal inductance.
    const double c = std::pow(-std::expm1(-std::pow(0.25 / x, 3.8)), 0.2631578947368421);
    const double correction =
        c * (x * muOverTwoPi) * (1.0 - 0.0239 / std::pow(1.0 + 1.67 * diff * diff, 4.0)) - muOverEightPi;
    // The fit ends in a difference of two terms near 5e-8 H/m: below 1e-13 of
    // that (at a few hundred hertz and less for thin wire) what is left is the
    // rounding of the difference, not a correction, and it is none.
    return std::fabs(correction) < 5e-21 ? 0.0 : correction;
}

double minimumClosePitch(double di, double Dw)
{
    // A turn advances by its own wire width measured along the helix: with the
    // pitch angle's sine s = di / (pi Dw), the pitch is di / cos = di / sqrt(1 - s^2).
    const double s = di / (pi * Dw);
    return di / std::sqrt(1.0 - s * s);
}

double skinDepthRatio(double f, double dc)
{
    return std::sqrt(copperResistivity / (piMu0 * f)) / dc;
}

double coilAwgDiameter(double gauge)
{
    return units::awgDiameter(std::trunc(gauge));
}

double coilConductorDiameter(double value, int unitIndex)
{
    if (unitIndex == static_cast<int>(std::size(units::mmInch)))
        return coilAwgDiameter(value);
    return value * units::factor(units::mmInch, unitIndex);
}

// ---------------------------------------------------------------- single layer

SingleCoilResult solveSingleCoil(const SingleCoilInput &in)
{
    SingleCoilResult r;
    r.di = in.di > in.dc ? in.di : in.dc;
    // The wire lies on the former: its centres, where the current flows, sit on
    // the former's diameter plus one wire diameter.
    const double D = in.D + r.di, dc = in.dc;
    const double N = in.N;

    if (in.N <= 1) {
        // One loop of round wire: its self inductance is the mutual inductance of
        // two filaments at the wire's geometric mean distance.
        r.Ls = loopMutualInductance(D / 2.0, D / 2.0, std::exp(-0.25) * dc / 2.0);
        r.p = dc;
        r.l = dc;
    } else {
        // Always defined: the winding's circumference, pi (D + di), exceeds di.
        const double pmin = minimumClosePitch(r.di, D);
        if (in.mode == SingleCoilMode::Pitch) {
            r.p = in.lengthValue;
            r.l = r.p * N;
        } else {
            r.l = in.lengthValue;
            r.p = r.l / N;
        }
        if (pmin > r.p) {
            r.notes.push_back("Note: Adjusted Pitch for Close Wound Coil");
            r.pitchAdjusted = true;
            r.p = pmin;
            r.l = pmin * N;
        }
        r.psi = std::atan(r.p / (pi * D));
        r.K = nagaokaCoefficient(D / r.l);
        r.Ls = muOverFourPi * (N * pi * D) * (N * pi * D) * r.K / r.l;
        r.Ks = 1.25 - std::log(2.0 * r.p / dc);
        r.Km = std::log(2.0 * pi) - 1.5 - std::log(N) / (6.0 * N) - 0.33084236 / N - 1.0 / (120.0 * std::pow(N, 3))
               + 1.0 / (504.0 * std::pow(N, 5)) - 0.0011923 / std::pow(N, 7) + 0.0005068 / std::pow(N, 9);
        r.Lrw = -muOverTwo * D * N * (r.Km + r.Ks);
        if (r.p > roundWireCorrectionPitchLimit * D) {
            // Spaced turns: each a loop of round wire, every pair coupled by
            // its mutual inductance; Lrw keeps its meaning, the turns' figure
            // less the current sheet's.
            r.loopSum = true;
            r.Ks = r.Km = 0.0;
            r.Lrw = multiLayerInductance(dc, 1.0, N, D / 2.0, r.p, 0.0) - r.Ls;
        }
    }
    r.lw = N * pi * D / std::cos(r.psi);
    if (in.f > 0) {
        r.x = skinDepthRatio(in.f, dc);
        r.Li = skinEffectCorrection(r.x) * r.lw;
    } else {
        r.x = 1.0;
        r.Li = 0.0;
    }
    r.L = r.Ls + r.Lrw + r.Li;
    const std::string stretched = stretchedNote(r.lw, N * pi * D);
    r.stretched = !stretched.empty();
    if (r.stretched)
        r.notes.push_back(stretched);
    else if (r.loopSum)
        r.notes.push_back(formatResult("Note: turns spaced wider than %.2f × their diameter: summed as round-wire "
                                       "loops (Lrw = that sum - Ls), Ks and Km not used",
                                       roundWireCorrectionPitchLimit));
    // Field at the centre of a finite solenoid of length l and winding diameter
    // D for 1 A: mu0 N I / sqrt(l^2 + D^2) (a single loop gives mu0 I / D), in gauss.
    r.fieldGauss = mu0 * N / std::sqrt(r.l * r.l + D * D) * 1e4;
    return r;
}

std::vector<std::string> singleCoilReport(const SingleCoilInput &in, const SingleCoilResult &r)
{
    std::vector<std::string> lines = r.notes;
    lines.push_back("Round Coil Inductance Calculator");
    lines.push_back("Parameters:");
    lines.push_back(formatResult("1) Number of turns (N) : %u", in.N));
    lines.push_back(formatResult("\tConductor Diameter              : %9.4lf mm", in.dc * toMm));
    lines.push_back(formatResult("\tWinding Pitch                   : %9.4lf mm", r.p * toMm));
    lines.push_back(formatResult("\tCoil Length                     : %9.4lf mm", r.l * toMm));
    lines.push_back(formatResult("\tWire Length                     : %9.4lf m", r.lw));
    lines.push_back(formatResult("\tSkin depth/wire diameter ratio  : %9.4lf", r.x));
    if (!r.loopSum) {
        lines.push_back(formatResult("\tSelf Inductance Correction   Ks : %9.4lf", r.Ks));
        lines.push_back(formatResult("\tMutual Inductance Correction Km : %9.4lf", r.Km));
    }
    if (!r.stretched) {
        lines.push_back(formatResult("\tBase Inductance              Ls : %9.4lf uH", r.Ls * toMicro));
        lines.push_back(formatResult("\tRound Wire Corrections      Lrw : %9.4lf uH", r.Lrw * toMicro));
        lines.push_back(formatResult("\tFrequency Correction         Li : %9.4lf uH", r.Li * toMicro));
        lines.push_back(formatResult("\tCorrected Inductance            : %9.4lf uH", r.L * toMicro));
    }
    lines.push_back(formatResult("\tMagnetic field @ 1A           B : %9.3lf Gauss", r.fieldGauss));
    return lines;
}

// ----------------------------------------------------------------- multi layer

MultiCoilResult solveMultiCoil(const MultiCoilInput &in)
{
    MultiCoilResult r;
    // As on the single-layer page, the insulated diameter is never below the
    // bare one: the wire's own width sets the close-wound pitches and the
    // overall sizes.
    r.di = std::max(in.di, in.d);
    const double NT = in.NT, NL = in.NL, di = r.di;

    const double terms = multiLayerPairTerms(NL, NT);
    if (terms > coilPairLimit) {
        r.refused = true;
        r.notes.push_back(formatResult("Note: Too many turns to sum: %u turns x %u layers need %.0lf turn pairs, "
                                     "at most %.0lf are computed",
                                     in.NT, in.NL, terms, coilPairLimit));
        return r;
    }

    // Axial pitch. One turn per layer has no axial run: no pitch to derive from
    // a length, and a pitch given has nothing to space (the inductance has no
    // axial term, and the wire would stretch with it). The turn is close wound
    // and the coil is one wire wide, whichever way the axis is given.
    const double a = in.axialValue;
    bool axialFromWire = false;
    if (in.NT == 1) {
        r.notes.push_back("Note: One turn per layer: the coil length is the wire's own width");
        axialFromWire = true;
        r.Lcc = 0.0;
    } else {
        switch (in.axialMode) {
        case CoilAxialMode::Pitch: r.Pa = a; r.Lcc = (NT - 1.0) * r.Pa; break;
        case CoilAxialMode::LengthCC: r.Lcc = a; r.Pa = a / (NT - 1.0); break;
        case CoilAxialMode::LengthOverall: r.Lcc = a - di; r.Pa = (a - di) / (NT - 1.0); break;
        }
    }

    // Radial pitch; one layer likewise has no depth to divide.
    const double rv = in.radialValue;
    if (in.NL == 1 && in.radialMode != CoilRadialMode::Pitch) {
        r.notes.push_back("Note: One layer: the winding depth is the wire's own width");
        r.Pr = di;
    } else {
        switch (in.radialMode) {
        case CoilRadialMode::Pitch: r.Pr = rv; break;
        case CoilRadialMode::DepthCC: r.Pr = rv / (NL - 1.0); break;
        case CoilRadialMode::DepthOverall: r.Pr = (rv - di) / (NL - 1.0); break;
        }
    }
    if (di > r.Pr) {
        r.notes.push_back("Note: Increased Radial Pitch to minimum for Close Wound Coil");
        r.Pr = di;
    }

    const double B = 2.0 * (NL - 1.0) * r.Pr;
    switch (in.diameterRef) {
    case CoilDiameterRef::Form: r.Din = in.D + di; r.Dout = r.Din + B; break;
    case CoilDiameterRef::InsideCC: r.Din = in.D; r.Dout = in.D + B; break;
    case CoilDiameterRef::OutsideCC: r.Dout = in.D; r.Din = in.D - B; break;
    case CoilDiameterRef::OutsideOverall: r.Dout = in.D - di; r.Din = r.Dout - B; break;
    }
    if (!(r.Din > 0.0)) {
        r.refused = true;
        r.notes.push_back("Note: The layers do not fit inside the given outside diameter");
        return r;
    }

    const double pmin = minimumClosePitch(di, r.Din);
    if (!(di < pi * r.Din) || !std::isfinite(pmin)) {
        r.refused = true;
        r.notes.push_back("Note: Wire too thick for the coil: its diameter including insulation "
                          "must stay below π times the inner winding diameter");
        return r;
    }
    if (axialFromWire) {
        // one wire wide: the pitch a lone turn takes is its wire's width
        r.Pa = di;
    } else if (r.Pa < pmin) {
        r.notes.push_back("Note: Increased Axial Pitch to minimum for Close Wound Coil");
        r.Pa = pmin;
        r.Lcc = (NT - 1.0) * pmin;
    }

    if (in.sides == 0) {
        r.r0 = r.Din / 2.0;
        r.pr = r.Pr;
    } else {
        // A polygon replaced by a circle: between the radius of equal area (long
        // coils) and that of equal perimeter (short coils), weighted by the
        // coil's length over its mean diameter.
        const double n = in.sides;
        const double Dm = (r.Dout + r.Din) / 2.0;
        const double rho = Dm / 2.0;
        const double w = std::sqrt(1.0 / (266.0 * r.Lcc / Dm + 1.0));
        const double rA = std::sqrt(std::sin(2.0 * pi / n) * (n / 2.0) * rho * rho / pi);
        const double rP = std::sin(pi / n) * 2.0 * n * rho * 0.5 / pi;
        const double req = rA * (1.0 - w) + rP * w;
        const double b = std::cos(pi / n) * (r.Dout - r.Din) / 2.0;
        r.r0 = req - b / 2.0;
        r.pr = in.NL > 1 ? b / NL : 0.0;
    }

    r.Ls = multiLayerInductance(in.d, NL, NT, r.r0, r.Pa, r.pr);
    const double Cm = (pi * r.Dout + pi * r.Din) / 2.0;
    // Each turn of a layer advances the pitch along the axis; a lone turn
    // closes on itself, and the wire is the loops' length.
    const double axialRun = in.NT == 1 ? 0.0 : r.Pa;
    r.lw = NL * NT * Cm / std::cos(std::atan(axialRun / Cm));
    if (in.f > 0) {
        r.x = skinDepthRatio(in.f, in.d);
        r.Li = skinEffectCorrection(r.x) * r.lw;
    } else {
        r.x = 1.0;
        r.Li = 0.0;
    }
    r.L = r.Ls + r.Li;
    const std::string stretched = stretchedNote(r.lw, NL * NT * Cm);
    if (!stretched.empty()) {
        r.stretched = true;
        r.notes.push_back(stretched);
    }
    return r;
}

std::vector<std::string> multiCoilReport(const MultiCoilInput &in, const MultiCoilResult &r)
{
    std::vector<std::string> lines = r.notes;
    if (r.refused)
        return lines;
    // The length boxes hold two decimals in mm and in inch: a figure typed
    // (0.05 mm of wire) comes back as the box shows it, at least one decimal.
    auto both = [&lines](const char *caption, double metres) {
        lines.push_back(formatText("\t%s= %10s mm", caption, boxMillimetres(metres * toMm).c_str()));
        lines.push_back(formatResult("\t%s= %10.2lf inch", caption, metres * toMm / units::millimetresPerInch));
    };
    lines.push_back("Multi-Layer Coil - Inductance Calculator");
    lines.push_back("Parameters:");
    lines.push_back(formatResult("1) Number of Turns per Layer  = %u", in.NT));
    lines.push_back(formatResult("2) Number of Layers           = %u", in.NL));
    both("Conductor Diameter             ", in.d);
    both("Axial Pitch                    ", r.Pa);
    both("Radial Pitch                   ", r.Pr);
    both("Coil Length                    ", r.Lcc + r.di);
    both("Coil Outside Diameter          ", r.Dout + r.di);
    lines.push_back(formatResult("\tTotal Wire Length              = %10.3lf m", r.lw));
    lines.push_back(formatResult("\tTotal Wire Length              = %10.2lf inch", r.lw * toMm / units::millimetresPerInch));
    lines.push_back(formatResult("\tSkin depth/wire diameter ratio = %10.4lf", r.x));
    if (r.stretched)
        return lines;
    lines.push_back(formatResult("\tBase Inductance   LS           = %10.4lf uH", r.Ls * toMicro));
    lines.push_back(formatResult("\tFrequency Correction           = %10.4lf uH", r.Li * toMicro));
    lines.push_back(formatResult("\tCorrected Inductance           = %10.4lf uH", r.Ls * toMicro + r.Li * toMicro));
    return lines;
}

// -------------------------------------------------------------------- solenoid

Figure solenoidForce(double turns, double current, double area, double gap)
{
    const Figure ni = Figure::typed(turns) * Figure::typed(current);
    // mu0 / 2 = 2 pi 1e-7 H/m
    const Figure halfMu0 = physics::magneticConstantOverPi.exact() * ExactNumber::pi() / ExactNumber(2);
    const Figure g = Figure::typed(gap);
    return ni * ni * halfMu0 * Figure::typed(area) / (g * g);
}

std::array<std::string, 3> solenoidForceTexts(const Figure &newtons)
{
    // a kilogram-force is standard gravity's pull on a kilogram, a pound-force
    // its pull on an avoirdupois pound: 9.80665 N and 4.4482216152605 N exactly
    static const Figure kilogramForce = physics::standardGravity.exact();
    static const Figure poundForce = physics::poundForce.exact();
    return {figureText(newtons, 8), figureText(newtons / kilogramForce, 8), figureText(newtons / poundForce, 8)};
}
