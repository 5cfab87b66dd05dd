// Coil inductance: the filament routines against elliptic-integral and Bessel
// solutions and Nagaoka's table (coil_reference.py beside this file), the
// single-layer coil against Wheeler's formula and a filament sum, the
// multi-layer coil's geometry, notes and refusals.

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/electronics/coils.h"

namespace {

bool contains(const std::vector<std::string> &lines, const std::string &text)
{
    for (const std::string &line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// No line carries a value that is not a number or infinite.
bool allFinite(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos)
            return false;
    return true;
}

// The figure of the report's "Corrected Inductance" line, uH; false when the
// report has no such line.
bool correctedInductance(const std::vector<std::string> &lines, double &uH)
{
    for (const std::string &line : lines) {
        if (line.find("Corrected Inductance") == std::string::npos)
            continue;
        const std::size_t at = line.find_first_of(":=");
        uH = std::strtod(line.c_str() + at + 1, nullptr);
        return true;
    }
    return false;
}

SingleCoilInput singleCoil(unsigned N, double Dmm, double pitchMm, double dcMm, double diMm, double f)
{
    SingleCoilInput in;
    in.N = N;
    in.D = Dmm * 1e-3;
    in.mode = SingleCoilMode::Pitch;
    in.lengthValue = pitchMm * 1e-3;
    in.dc = dcMm * 1e-3;
    in.di = diMm * 1e-3;
    in.f = f;
    return in;
}

MultiCoilInput multiCoil(unsigned NT, unsigned NL, double Dmm, double pa, double pr, double f)
{
    MultiCoilInput in;
    in.NT = NT;
    in.NL = NL;
    in.D = Dmm * 1e-3;
    in.axialValue = pa * 1e-3;
    in.radialValue = pr * 1e-3;
    in.d = 0.5e-3;
    in.di = 0.6e-3;
    in.f = f;
    return in;
}

// The multi-layer sum as a plain nested loop: every distinct (layer
// separation i, axial offset j) with its count, over the layer pairs, then
// the self term of each layer.
double plainMultiLayerSum(double d, int NL, int NT, double r0, double pa, double pr)
{
    const double g = std::exp(-0.25) * d * 0.5;
    double total = 0.0;
    for (int i = 0; i < NL; ++i)
        for (int j = (i == 0 ? 1 : 0); j < NT; ++j) {
            const double C = (NT - j) * ((i >= 1 && j >= 1) ? 4.0 : 2.0);
            for (int k = 0; k < NL - i; ++k)
                total += C * loopMutualInductance(r0 + k * pr, r0 + (k + i) * pr, j * pa);
        }
    for (int u = 0; u < NL; ++u)
        total += NT * loopMutualInductance(r0 + u * pr, r0 + u * pr, g);
    return total;
}

} // namespace

class CoilsTest : public QObject
{
    Q_OBJECT

private slots:
    void nagaoka_data();
    void nagaoka();
    void loopMutual_data();
    void loopMutual();
    void multiLayerSum_data();
    void multiLayerSum();
    void multiLayerSumOnEveryCore_data();
    void multiLayerSumOnEveryCore();
    void skinEffect_data();
    void skinEffect();
    void singleLayerAgainstWheeler_data();
    void singleLayerAgainstWheeler();
    void singleLayerAgainstFilamentSum_data();
    void singleLayerAgainstFilamentSum();
    void singleLayerReport();
    void singleLayerSpacedTurns_data();
    void singleLayerSpacedTurns();
    void singleLayerCloseWound();
    void singleLayerOneTurnAndGauge();
    void singleLayerThinFormer();
    void stretchedCoils_data();
    void stretchedCoils();
    void inductanceNeverBelowZero();
    void multiLayerReport();
    void multiLayerPolygon();
    void multiLayerNotes();
    void multiLayerDegenerateCounts_data();
    void multiLayerDegenerateCounts();
    void multiLayerOneTurnPerLayer_data();
    void multiLayerOneTurnPerLayer();
    void multiLayerOneTurnOfThickWire();
    void multiLayerLengthsAsTyped_data();
    void multiLayerLengthsAsTyped();
    void multiLayerRefusals();
    void multiLayerInsulationBelowTheWire();
    void solenoid();
    void solenoidLabels_data();
    void solenoidLabels();
};

void CoilsTest::nagaoka_data()
{
    // Diameter / length against the elliptic-integral form (coil_reference.py),
    // which reproduces Nagaoka's published table (0.9588, 0.8181, 0.6884 ...).
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("x 0") << 0.0 << 1.0;
    QTest::newRow("x 0.1") << 0.1 << 0.958807124203723;
    QTest::newRow("x 0.5") << 0.5 << 0.818135751934703;
    QTest::newRow("x 1") << 1.0 << 0.688422607320377;
    QTest::newRow("x 2") << 2.0 << 0.525510024251927;
    QTest::newRow("x 10") << 10.0 << 0.203323517521913;
}

void CoilsTest::nagaoka()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QVERIFY2(std::fabs(nagaokaCoefficient(x) - expected) < 1e-12, QByteArray::number(nagaokaCoefficient(x), 'g', 15));
}

void CoilsTest::loopMutual_data()
{
    // Maxwell's formula with the complete elliptic integrals (coil_reference.py).
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("expected");
    QTest::newRow("equal loops 1 m apart") << 0.5 << 0.5 << 1.0 << 7.09299631022370e-8;
    QTest::newRow("unequal, offset") << 0.1 << 0.2 << 0.05 << 9.59329399362295e-8;
    QTest::newRow("coplanar rings") << 0.05 << 0.03 << 0.0 << 4.18045964522693e-8;
    QTest::newRow("loop of 1 mm wire (GMD)") << 0.05 << 0.05 << std::exp(-0.25) * 0.0005 << 3.10055515976545e-7;
}

void CoilsTest::loopMutual()
{
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, z);
    QFETCH(double, expected);
    QVERIFY(std::fabs(loopMutualInductance(r1, r2, z) / expected - 1.0) < 1e-10);
    // Symmetric in the two radii.
    QCOMPARE(loopMutualInductance(r2, r1, z), loopMutualInductance(r1, r2, z));
}

void CoilsTest::multiLayerSum_data()
{
    // Plain double sum over every ordered pair of turns (coil_reference.py):
    // the symmetric weights of the program must give the same total.
    QTest::addColumn<double>("NL");
    QTest::addColumn<double>("NT");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::newRow("3 layers x 10") << 3.0 << 10.0 << 0.005 << 0.0005 << 9.20557290799824e-6;
    QTest::newRow("1 layer x 10") << 1.0 << 10.0 << 0.005 << 0.0005 << 9.85340744415229e-7;
    QTest::newRow("4 layers x 1 turn") << 4.0 << 1.0 << 0.005 << 0.0005 << 2.83850435367352e-7;
    QTest::newRow("one loop") << 1.0 << 1.0 << 0.005 << 0.0005 << 2.09015996768893e-8;
    QTest::newRow("3 x 10 at 1 mm pitch") << 3.0 << 10.0 << 0.0053 << 0.001 << 7.34953962305559e-6;
}

void CoilsTest::multiLayerSum()
{
    QFETCH(double, NL);
    QFETCH(double, NT);
    QFETCH(double, r0);
    QFETCH(double, p);
    QFETCH(double, expected);
    QVERIFY(std::fabs(multiLayerInductance(0.0005, NL, NT, r0, p, p) / expected - 1.0) < 1e-10);
}

void CoilsTest::multiLayerSumOnEveryCore_data()
{
    QTest::addColumn<int>("NL");
    QTest::addColumn<int>("NT");
    QTest::newRow("3 layers x 10") << 3 << 10;
    QTest::newRow("one layer of 25") << 1 << 25;
    QTest::newRow("7 layers of one turn") << 7 << 1;
    QTest::newRow("12 layers x 4") << 12 << 4;
    QTest::newRow("20 layers x 15") << 20 << 15;
}

void CoilsTest::multiLayerSumOnEveryCore()
{
    // Spread over threads in chunks of any size, the sum is the plain loop's
    // to the last bit: the terms are added in the same order.
    QFETCH(int, NL);
    QFETCH(int, NT);
    const double d = 0.5e-3, r0 = 5.3e-3, pa = 0.7e-3, pr = 0.6e-3;
    const double plain = plainMultiLayerSum(d, NL, NT, r0, pa, pr);
    QVERIFY(plain > 0);
    QCOMPARE(multiLayerPairTerms(NL, NT), double(NL * (NT - 1) + NT * NL * (NL - 1) / 2 + NL));
    for (unsigned threads : {1u, 2u, 3u, 8u})
        for (std::size_t chunk : {std::size_t(1), std::size_t(7), std::size_t(64), std::size_t(100000)}) {
            const double sum = multiLayerInductance(d, NL, NT, r0, pa, pr, threads, chunk);
            QVERIFY2(std::memcmp(&sum, &plain, sizeof sum) == 0,
                     qPrintable(QStringLiteral("%1 threads, chunks of %2: %3 against %4")
                                    .arg(threads).arg(chunk).arg(sum, 0, 'g', 17).arg(plain, 0, 'g', 17)));
        }
    const double byDefault = multiLayerInductance(d, NL, NT, r0, pa, pr);
    QVERIFY(std::memcmp(&byDefault, &plain, sizeof plain) == 0);
}

void CoilsTest::skinEffect_data()
{
    // The closed-form fit against the exact Bessel-function solution.
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("exact");
    QTest::newRow("q 0.01") << 0.01 << -4.80001530393437e-8;
    QTest::newRow("q 0.1") << 0.1 << -3.01862016954332e-8;
    QTest::newRow("q 0.5") << 0.5 << -5.11600343699446e-10;
    QTest::newRow("q 1") << 1.0 << -3.25153916713266e-11;
    QTest::newRow("q 2") << 2.0 << -2.03436172604742e-12;
    // Very low frequency: 1 - exp(-y) must keep its digits (0.01 mm wire at
    // 1 Hz is q = 6600), or the whole internal inductance seems to vanish.
    QTest::newRow("q 10") << 10.0 << -3.25520796599216e-15;
    QTest::newRow("q 10000") << 10000.0 << -3.2596e-27;
}

void CoilsTest::skinEffect()
{
    QFETCH(double, q);
    QFETCH(double, exact);
    // Within 0.1 % of the full swing mu0/(8 pi) = 5e-8 H/m.
    QVERIFY2(std::fabs(skinEffectCorrection(q) - exact) < 5e-11, QByteArray::number(skinEffectCorrection(q), 'g', 8));
}

void CoilsTest::singleLayerAgainstWheeler_data()
{
    // Wheeler's formula for a single-layer coil, L(uH) = r^2 N^2 / (9 r + 10 l)
    // with r and l in inches, holds to about 1 % for l > 0.8 r; the current
    // sheet inductance Ls must agree with it, r being the radius of the turns'
    // centres (former plus one wire diameter).
    QTest::addColumn<unsigned>("N");
    QTest::addColumn<double>("Dmm");
    QTest::addColumn<double>("pitchMm");
    QTest::newRow("10 turns, D = l = 10 mm") << 10u << 10.0 << 1.0;
    QTest::newRow("30 turns on 20 mm, 1 mm pitch") << 30u << 20.0 << 1.0;
    QTest::newRow("50 turns on 6 mm, 0.5 mm pitch") << 50u << 6.0 << 0.5;
}

void CoilsTest::singleLayerAgainstWheeler()
{
    QFETCH(unsigned, N);
    QFETCH(double, Dmm);
    QFETCH(double, pitchMm);
    const SingleCoilResult r = solveSingleCoil(singleCoil(N, Dmm, pitchMm, 0.3, 0.35, 0));
    const double rIn = (Dmm + 0.35) / 2 / 25.4, lIn = N * pitchMm / 25.4;
    const double wheeler = rIn * rIn * N * N / (9 * rIn + 10 * lIn) * 1e-6;
    QVERIFY2(std::fabs(r.Ls / wheeler - 1.0) < 0.01, QByteArray::number(r.Ls / wheeler));
}

void CoilsTest::singleLayerAgainstFilamentSum_data()
{
    // The turns' centres lie on the former's diameter plus one wire diameter;
    // the round-wire corrected current sheet there meets the filament sum of
    // the turns (coil_reference.py). On the former itself the coil came out
    // 9 % to 18 % low.
    QTest::addColumn<unsigned>("N");
    QTest::addColumn<double>("Dmm");
    QTest::addColumn<double>("pitchMm");
    QTest::addColumn<double>("dcMm");
    QTest::addColumn<double>("diMm");
    QTest::addColumn<double>("filamentSum"); // uH
    QTest::addColumn<double>("tolerance");
    QTest::newRow("10 turns on 10 mm") << 10u << 10.0 << 1.0 << 0.5 << 0.6 << 0.739828348 << 0.002;
    QTest::newRow("20 turns on 5 mm") << 20u << 5.0 << 0.6 << 0.5 << 0.55 << 0.793501747 << 0.002;
    QTest::newRow("30 turns on 20 mm") << 30u << 20.0 << 1.0 << 0.3 << 0.35 << 9.529074036 << 0.002;
    // thick wire on a thin former: the corrections' limit
    QTest::newRow("5 turns of 1 mm wire on 2 mm") << 5u << 2.0 << 1.2 << 1.0 << 1.1 << 0.026221415 << 0.006;
}

void CoilsTest::singleLayerAgainstFilamentSum()
{
    QFETCH(unsigned, N);
    QFETCH(double, Dmm);
    QFETCH(double, pitchMm);
    QFETCH(double, dcMm);
    QFETCH(double, diMm);
    QFETCH(double, filamentSum);
    QFETCH(double, tolerance);
    const SingleCoilResult r = solveSingleCoil(singleCoil(N, Dmm, pitchMm, dcMm, diMm, 0));
    QVERIFY2(std::fabs((r.Ls + r.Lrw) * 1e6 / filamentSum - 1.0) < tolerance,
             QByteArray::number((r.Ls + r.Lrw) * 1e6, 'g', 8));
    // the multi-layer page's one layer on the same former is the filament sum
    MultiCoilInput one;
    one.NT = N;
    one.NL = 1;
    one.D = Dmm * 1e-3;
    one.axialValue = pitchMm * 1e-3;
    one.radialValue = 1e-3;
    one.d = dcMm * 1e-3;
    one.di = diMm * 1e-3;
    QVERIFY(std::fabs(solveMultiCoil(one).Ls * 1e6 / filamentSum - 1.0) < 1e-8);
}

void CoilsTest::singleLayerReport()
{
    // 10 turns on a 10 mm former at 1 mm pitch, 0.5 / 0.6 mm wire: the turns'
    // centres on 10.6 mm (coil_reference.py).
    const SingleCoilInput in = singleCoil(10, 10, 1, 0.5, 0.6, 0);
    const SingleCoilResult r = solveSingleCoil(in);
    QVERIFY(std::fabs(r.Ls * 1e6 - 0.749198) < 1e-6);
    QVERIFY(std::fabs(r.Ks - (1.25 - std::log(4.0))) < 1e-12);
    const std::vector<std::string> lines = singleCoilReport(in, r);
    const std::vector<std::string> expected = {
        "Round Coil Inductance Calculator",
        "Parameters:",
        "1) Number of turns (N) : 10",
        "\tConductor Diameter              :    0.5000 mm",
        "\tWinding Pitch                   :    1.0000 mm",
        "\tCoil Length                     :   10.0000 mm",
        "\tWire Length                     :    0.3332 m",
        "\tSkin depth/wire diameter ratio  :    1.0000",
        "\tSelf Inductance Correction   Ks :   -0.1363",
        "\tMutual Inductance Correction Km :    0.2664",
        "\tBase Inductance              Ls :    0.7492 uH",
        "\tRound Wire Corrections      Lrw :   -0.0087 uH",
        "\tFrequency Correction         Li :    0.0000 uH",
        "\tCorrected Inductance            :    0.7405 uH",
    };
    QCOMPARE(lines.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromStdString(lines[i]), QString::fromStdString(expected[i]));
    // Field at the centre for 1 A: mu0 N / sqrt(l^2 + D^2) = 8.623 gauss.
    QCOMPARE(QString::fromStdString(lines.back()), QStringLiteral("\tMagnetic field @ 1A           B :     8.623 Gauss"));

    // At 1 MHz the skin depth is 0.066 mm (0.132 of the wire) and the internal
    // inductance of the 0.333 m of wire falls by 0.0080 uH.
    SingleCoilInput hf = in;
    hf.f = 1e6;
    const std::vector<std::string> hfLines = singleCoilReport(hf, solveSingleCoil(hf));
    QVERIFY(contains(hfLines, "ratio  :    0.1320"));
    QVERIFY(contains(hfLines, "Li :   -0.0080 uH"));
    QVERIFY(contains(hfLines, "Corrected Inductance            :    0.7325 uH"));

    // 0.01 mm wire at 1 Hz: the skin depth is 6600 wire diameters and the
    // internal inductance is all there (Li 0, not -0.0314 uH).
    SingleCoilInput lf = singleCoil(10, 20, 0.8, 0.01, 0.01, 1);
    const std::vector<std::string> lfLines = singleCoilReport(lf, solveSingleCoil(lf));
    QVERIFY(contains(lfLines, "Li :    0.0000 uH"));
    QVERIFY(contains(lfLines, "Corrected Inductance            :    2.7777 uH"));
}

void CoilsTest::singleLayerSpacedTurns_data()
{
    QTest::addColumn<unsigned>("N");
    QTest::addColumn<double>("formerMm");
    QTest::addColumn<double>("wireMm");     // bare and insulated alike
    QTest::addColumn<double>("pitchMm");
    QTest::addColumn<double>("loopSum");    // uH
    QTest::addColumn<bool>("spaced");       // pitch above a quarter of the turns' diameter
    QTest::addColumn<double>("tolerance");  // of the page's L against the sum
    // The turns as coaxial round-wire loops, Maxwell's mutual inductance by
    // the AGM and mu0 R (ln(8R/a) - 7/4) for each loop (coil_spacing_reference.py).
    // Rosa's corrected current sheet read +1.1, +2.6, +7.2 and +21.7 % above
    // it at a pitch of 10, 20, 40 and 100 mm on 21 mm, rising again with the
    // spacing. Where the turns are spaced the page sums them itself, its
    // loops' self terms at the wire's geometric mean distance: that differs
    // from the textbook loop formula by well under 0.1 % for thin wire and by
    // 0.6 % for 0.8 mm wire on a 4 mm loop.
    QTest::newRow("10 on 20 mm, pitch 4") << 10u << 20.0 << 1.0 << 4.0 << 0.953200 << false << 0.02;
    QTest::newRow("10 on 20 mm, pitch 5.2") << 10u << 20.0 << 1.0 << 5.2 << 0.815424 << false << 0.02;
    QTest::newRow("10 on 20 mm, pitch 5.3") << 10u << 20.0 << 1.0 << 5.3 << 0.806533 << true << 0.001;
    QTest::newRow("10 on 20 mm, pitch 10") << 10u << 20.0 << 1.0 << 10.0 << 0.587761 << true << 0.001;
    QTest::newRow("10 on 20 mm, pitch 20") << 10u << 20.0 << 1.0 << 20.0 << 0.482290 << true << 0.001;
    QTest::newRow("10 on 20 mm, pitch 40") << 10u << 20.0 << 1.0 << 40.0 << 0.451809 << true << 0.001;
    QTest::newRow("10 on 20 mm, pitch 100") << 10u << 20.0 << 1.0 << 100.0 << 0.445670 << true << 0.001;
    // two turns of wire nearly as thick as the pitch: the corrections' worst
    QTest::newRow("2 of 0.8 mm on 3.2 mm, pitch 0.99") << 2u << 3.2 << 0.8 << 0.99 << 0.014238 << false << 0.02;
    QTest::newRow("2 of 0.8 mm on 3.2 mm, pitch 1.01") << 2u << 3.2 << 0.8 << 1.01 << 0.014155 << true << 0.01;
    QTest::newRow("50 on 10 mm, pitch 2.6") << 50u << 10.0 << 0.5 << 2.6 << 2.273314 << false << 0.02;
    QTest::newRow("50 on 10 mm, pitch 2.7") << 50u << 10.0 << 0.5 << 2.7 << 2.213179 << true << 0.001;
}

void CoilsTest::singleLayerSpacedTurns()
{
    QFETCH(unsigned, N);
    QFETCH(double, formerMm);
    QFETCH(double, wireMm);
    QFETCH(double, pitchMm);
    QFETCH(double, loopSum);
    QFETCH(bool, spaced);
    QFETCH(double, tolerance);
    const SingleCoilInput in = singleCoil(N, formerMm, pitchMm, wireMm, wireMm, 0);
    const SingleCoilResult r = solveSingleCoil(in);
    QVERIFY(!r.pitchAdjusted);
    QCOMPARE(r.loopSum, spaced);
    // within 2 % of the loops' sum where the corrections stand, closer where the page sums
    const double L = r.L * 1e6;
    QVERIFY2(std::fabs(L / loopSum - 1) < tolerance, qPrintable(QString::number(L, 'f', 6)));
    QVERIFY(std::fabs(r.Ls + r.Lrw - r.L) < 1e-15);
    const std::vector<std::string> lines = singleCoilReport(in, r);
    const std::string note = "Note: turns spaced wider than 0.25 × their diameter: summed as round-wire loops "
                             "(Lrw = that sum - Ls), Ks and Km not used";
    QCOMPARE(!lines.empty() && lines[0] == note, spaced);
    QCOMPARE(contains(lines, "Ks :"), !spaced);
    QCOMPARE(contains(lines, "Km :"), !spaced);
    QVERIFY(allFinite(lines));
}

void CoilsTest::singleLayerCloseWound()
{
    // 0.3 mm pitch with 0.6 mm insulated wire on a 10 mm former (turns on
    // 10.6 mm): raised to the close wound pitch 0.6 / sqrt(1 - (0.6 / 10.6 pi)^2)
    // = 0.600097 mm, the note first.
    SingleCoilInput in = singleCoil(10, 10, 0.3, 0.5, 0.6, 0);
    const SingleCoilResult r = solveSingleCoil(in);
    QVERIFY(r.pitchAdjusted);
    QVERIFY(std::fabs(r.p * 1e3 - 0.6 / std::sqrt(1 - std::pow(0.6 / (10.6 * M_PI), 2))) < 1e-9);
    const std::vector<std::string> lines = singleCoilReport(in, r);
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("Note: Adjusted Pitch for Close Wound Coil"));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("Round Coil Inductance Calculator"));
    QVERIFY(contains(lines, "Winding Pitch                   :    0.6001 mm"));
    QVERIFY(contains(lines, "Coil Length                     :    6.0010 mm"));

    // An insulated diameter below the bare one counts as the bare one.
    in.di = 0.1e-3;
    QCOMPARE(solveSingleCoil(in).di, in.dc);
}

void CoilsTest::singleLayerOneTurnAndGauge()
{
    // One loop of 0.5 mm wire on a 10 mm former, centred on 10.6 mm: 0.0225 uH,
    // no corrections, and the wire is one circumference long (coil_reference.py).
    const SingleCoilInput in = singleCoil(1, 10, 1, 0.5, 0.6, 0);
    const std::vector<std::string> lines = singleCoilReport(in, solveSingleCoil(in));
    QVERIFY(contains(lines, "Winding Pitch                   :    0.5000 mm"));
    QVERIFY(contains(lines, "Coil Length                     :    0.5000 mm"));
    QVERIFY(contains(lines, "Ks :    0.0000"));
    QVERIFY(contains(lines, "Lrw :    0.0000 uH"));
    QVERIFY(contains(lines, "Ls :    0.0225 uH"));
    QVERIFY(contains(lines, "Wire Length                     :    0.0333 m"));

    // AWG 24 is 0.511 mm; a gauge is whole, so 24.9 is gauge 24.
    QVERIFY(std::fabs(coilAwgDiameter(24) - 0.5106e-3) < 1e-7);
    QCOMPARE(coilAwgDiameter(24.9), coilAwgDiameter(24));
}

void CoilsTest::singleLayerThinFormer()
{
    // 0.4 mm insulated wire on a 0.1 mm former: the turns lie on 0.5 mm, so the
    // coil winds (10 pi 0.5 mm = 15.7 mm of wire at least) and every figure is
    // a number. The pitch, twice the turns' diameter, is summed over the loops.
    const SingleCoilInput in = singleCoil(10, 0.1, 1, 0.3, 0.4, 0);
    const std::vector<std::string> lines = singleCoilReport(in, solveSingleCoil(in));
    QVERIFY(QString::fromStdString(lines[0]).startsWith(QStringLiteral("Note: turns spaced wider than 0.25")));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("Round Coil Inductance Calculator"));
    QVERIFY(contains(lines, "Wire Length                     :    0.0186 m"));
    QVERIFY(allFinite(lines));
}

void CoilsTest::stretchedCoils_data()
{
    QTest::addColumn<bool>("multi");        // the multi-layer page, one layer
    QTest::addColumn<unsigned>("N");
    QTest::addColumn<double>("formerMm");
    QTest::addColumn<double>("dcMm");
    QTest::addColumn<double>("diMm");
    QTest::addColumn<double>("pitchMm");
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("stretched");    // the wire more than twice as long as its turns
    QTest::addColumn<QString>("wireM");     // the wire and its turns, m
    QTest::addColumn<QString>("turnsM");
    QTest::addColumn<double>("straightUh"); // the wire alone as a straight wire
    QTest::addColumn<double>("loopsUh");    // the turns alone as loops
    // stretched_coil_reference.py: the straight wire after Rosa and Grover,
    // the loops after Maxwell (mpmath). Drawn out, the coils read below zero
    // once the skin effect took the internal inductance off the whole wire
    // (-0.0238, -0.0037 and -0.0280 uH), while their wire alone has 1.7, 0.44
    // and 1.6 uH.
    QTest::newRow("2 on 5 mm drawn to 1 m, 100 MHz") << false << 2u << 5.0 << 0.3 << 0.4 << 500.0 << 100e6 << true
                                                     << "1.0006" << "0.0339" << 1.7007 << 0.021849;
    QTest::newRow("3 on 2 mm drawn to 300 mm, 1 GHz") << false << 3u << 2.0 << 0.3 << 0.4 << 100.0 << 1e9 << true
                                                      << "0.3009" << "0.0226" << 0.4391 << 0.010898;
    QTest::newRow("multi-layer, 2 x 1 at 500 mm, 100 MHz") << true << 2u << 5.0 << 0.5 << 0.6 << 500.0 << 100e6 << true
                                                           << "1.0006" << "0.0352" << 1.5986 << 0.019320;
    // either side of the limit, sqrt(3) pi 21 mm = 114.27 mm
    QTest::newRow("10 on 20 mm at 114 mm") << false << 10u << 20.0 << 1.0 << 1.0 << 114.0 << 0.0 << false
                                           << "1.3171" << "0.6597" << 1.9940 << 0.445514;
    QTest::newRow("10 on 20 mm at 115 mm") << false << 10u << 20.0 << 1.0 << 1.0 << 115.0 << 0.0 << true
                                           << "1.3258" << "0.6597" << 2.0089 << 0.445506;
}

// A coil drawn out until its wire is more than twice as long as its turns is
// a nearly straight wire: the sum over its turns says nothing of it, and the
// report puts a note in place of the inductance.
void CoilsTest::stretchedCoils()
{
    QFETCH(bool, multi);
    QFETCH(unsigned, N);
    QFETCH(double, formerMm);
    QFETCH(double, dcMm);
    QFETCH(double, diMm);
    QFETCH(double, pitchMm);
    QFETCH(double, f);
    QFETCH(bool, stretched);
    QFETCH(QString, wireM);
    QFETCH(QString, turnsM);
    QFETCH(double, straightUh);
    QFETCH(double, loopsUh);
    std::vector<std::string> lines;
    double loops = 0;
    if (multi) {
        MultiCoilInput in = multiCoil(N, 1, formerMm, pitchMm, 1, f);
        in.d = dcMm * 1e-3;
        in.di = diMm * 1e-3;
        const MultiCoilResult r = solveMultiCoil(in);
        QVERIFY(!r.refused);
        QCOMPARE(r.stretched, stretched);
        loops = r.Ls * 1e6;
        lines = multiCoilReport(in, r);
    } else {
        // the length as the page takes it: N pitches
        SingleCoilInput in = singleCoil(N, formerMm, 0, dcMm, diMm, f);
        in.mode = SingleCoilMode::Length;
        in.lengthValue = N * pitchMm * 1e-3;
        const SingleCoilResult r = solveSingleCoil(in);
        QVERIFY(r.loopSum);
        QCOMPARE(r.stretched, stretched);
        loops = (r.Ls + r.Lrw) * 1e6;
        lines = singleCoilReport(in, r);
    }
    // the page's loops (self terms at the wire's geometric mean distance)
    QVERIFY2(std::fabs(loops / loopsUh - 1) < 0.01, qPrintable(QString::number(loops, 'f', 6)));
    double L = 0;
    const bool shown = correctedInductance(lines, L);
    QCOMPARE(shown, !stretched);
    QCOMPARE(contains(lines, "Base Inductance"), !stretched);
    QVERIFY(allFinite(lines));
    if (shown) {
        QVERIFY(std::fabs(L / loopsUh - 1) < 0.001);
        return;
    }
    // the loops count a small part of what the wire is
    QVERIFY(loops < straightUh / 4);
    const std::string note = "Note: the wire (" + wireM.toStdString() + " m) is more than 2 times as long as its turns ("
                             + turnsM.toStdString() + " m): the sum over the turns as loops leaves out its run "
                             "along the axis, and no inductance is given";
    QVERIFY2(contains(lines, note), lines.front().c_str());
}

// Over the pages' ranges (wire and formers from 0.01 mm up, any pitch, up to
// 10^15 Hz) no report gives an inductance of 0 or below: each gives a
// positive figure or a note in its place.
void CoilsTest::inductanceNeverBelowZero()
{
    int shown = 0, withheld = 0;
    for (double former : {0.01, 0.1, 1.0, 5.0, 20.0, 100.0, 1000.0})
        for (double wire : {0.01, 0.1, 0.4, 1.0, 3.0, 10.0})
            for (unsigned N : {1u, 2u, 3u, 5u, 10u, 100u})
                for (double spacing : {0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 5.44, 10.0, 50.0, 100.0, 1000.0})
                    for (double f : {0.0, 1e3, 1e6, 1e8, 1e9, 1e12, 1e15}) {
                        const SingleCoilInput in =
                            singleCoil(N, former, spacing * (former + wire), wire, wire, f);
                        const std::vector<std::string> lines = singleCoilReport(in, solveSingleCoil(in));
                        double L = 0;
                        if (correctedInductance(lines, L)) {
                            QVERIFY2(L > 0, lines[lines.size() - 2].c_str());
                            ++shown;
                        } else {
                            QVERIFY(contains(lines, "no inductance is given"));
                            ++withheld;
                        }
                    }
    for (unsigned NT : {1u, 2u, 3u, 10u, 30u})
        for (unsigned NL : {1u, 2u, 5u})
            for (double form : {1.0, 5.0, 20.0, 100.0})
                for (double pitch : {1.0, 5.0, 20.0, 100.0, 500.0, 5000.0})
                    for (double wire : {0.1, 0.5, 2.0})
                        for (double f : {0.0, 1e6, 1e8, 1e9, 1e12}) {
                            MultiCoilInput in = multiCoil(NT, NL, form, pitch, 1, f);
                            in.d = wire * 1e-3;
                            in.di = 1.2 * wire * 1e-3;
                            const std::vector<std::string> lines = multiCoilReport(in, solveMultiCoil(in));
                            double L = 0;
                            if (correctedInductance(lines, L)) {
                                QVERIFY2(L > 0, lines.back().c_str());
                                ++shown;
                            } else {
                                QVERIFY(contains(lines, "no inductance is given"));
                                ++withheld;
                            }
                        }
    // both sides of the limit were met
    QVERIFY(shown > 2 * withheld && withheld > 100);
}

void CoilsTest::multiLayerReport()
{
    // 3 layers of 10 turns on a 10 mm form at 1 mm pitch both ways, 1 MHz:
    // inner winding 10.6 mm, outer 14.6 mm; the base inductance is the
    // filament sum 7.3495 uH (coil_reference.py).
    const MultiCoilInput in = multiCoil(10, 3, 10, 1, 1, 1e6);
    const MultiCoilResult r = solveMultiCoil(in);
    QVERIFY(!r.refused);
    QVERIFY(std::fabs(r.Din - 10.6e-3) < 1e-12);
    QVERIFY(std::fabs(r.Dout - 14.6e-3) < 1e-12);
    QVERIFY(std::fabs(r.Ls / 7.34953962305559e-6 - 1.0) < 1e-10);
    const std::vector<std::string> expected = {
        "Multi-Layer Coil - Inductance Calculator",
        "Parameters:",
        "1) Number of Turns per Layer  = 10",
        "2) Number of Layers           = 3",
        "\tConductor Diameter             =        0.5 mm",
        "\tConductor Diameter             =       0.02 inch",
        "\tAxial Pitch                    =        1.0 mm",
        "\tAxial Pitch                    =       0.04 inch",
        "\tRadial Pitch                   =        1.0 mm",
        "\tRadial Pitch                   =       0.04 inch",
        "\tCoil Length                    =        9.6 mm",
        "\tCoil Length                    =       0.38 inch",
        "\tCoil Outside Diameter          =       15.2 mm",
        "\tCoil Outside Diameter          =       0.60 inch",
        "\tTotal Wire Length              =      1.188 m",
        "\tTotal Wire Length              =      46.77 inch",
        "\tSkin depth/wire diameter ratio =     0.1320",
        "\tBase Inductance   LS           =     7.3495 uH",
        "\tFrequency Correction           =    -0.0285 uH",
        "\tCorrected Inductance           =     7.3210 uH",
    };
    const std::vector<std::string> lines = multiCoilReport(in, r);
    QCOMPARE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromStdString(lines[i]), QString::fromStdString(expected[i]));
}

void CoilsTest::multiLayerPolygon()
{
    MultiCoilInput in = multiCoil(3, 2, 10, 1, 1, 0);
    in.sides = 6;
    const std::vector<std::string> lines = multiCoilReport(in, solveMultiCoil(in));
    QVERIFY(contains(lines, "Base Inductance   LS           =     0.4551 uH"));
    QVERIFY(contains(lines, "ratio =     1.0000"));
    QVERIFY(contains(lines, "Frequency Correction           =     0.0000 uH"));

    // One layer of a polygon: no radial step, the equivalent radius alone.
    in.NL = 1;
    const MultiCoilResult one = solveMultiCoil(in);
    QCOMPARE(one.pr, 0.0);
    QVERIFY(one.r0 > 0 && one.r0 < one.Dout / 2);
}

void CoilsTest::multiLayerNotes()
{
    // Pitches below the wire: both raised, the radial note first, before the title.
    const MultiCoilInput in = multiCoil(10, 3, 10, 0.3, 0.2, 0);
    const std::vector<std::string> lines = multiCoilReport(in, solveMultiCoil(in));
    QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral("Note: Increased Radial Pitch to minimum for Close Wound Coil"));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("Note: Increased Axial Pitch to minimum for Close Wound Coil"));
    QCOMPARE(QString::fromStdString(lines[2]), QStringLiteral("Multi-Layer Coil - Inductance Calculator"));
    QVERIFY(contains(lines, "Radial Pitch                   =        0.6 mm"));
    QVERIFY(contains(lines, "Axial Pitch                    =        0.6 mm"));
}

void CoilsTest::multiLayerDegenerateCounts_data()
{
    QTest::addColumn<unsigned>("NT");
    QTest::addColumn<unsigned>("NL");
    QTest::addColumn<int>("axial");
    QTest::addColumn<int>("radial");
    QTest::addColumn<QString>("note");
    QTest::newRow("one turn, length c-c") << 1u << 3u << 1 << 0 << "Note: One turn per layer";
    QTest::newRow("one turn, length overall") << 1u << 3u << 2 << 0 << "Note: One turn per layer";
    QTest::newRow("one layer, depth c-c") << 10u << 1u << 0 << 1 << "Note: One layer";
    QTest::newRow("one layer, depth overall") << 10u << 1u << 0 << 2 << "Note: One layer";
}

void CoilsTest::multiLayerDegenerateCounts()
{
    // A length or depth cannot be divided among one turn or one layer: the
    // coil is computed close wound in that direction, with a note, and no
    // figure is undefined.
    QFETCH(unsigned, NT);
    QFETCH(unsigned, NL);
    QFETCH(int, axial);
    QFETCH(int, radial);
    QFETCH(QString, note);
    MultiCoilInput in = multiCoil(NT, NL, 10, 5, 5, 1e6);
    in.axialMode = static_cast<CoilAxialMode>(axial);
    in.radialMode = static_cast<CoilRadialMode>(radial);
    const MultiCoilResult r = solveMultiCoil(in);
    QVERIFY(!r.refused);
    const std::vector<std::string> lines = multiCoilReport(in, r);
    QVERIFY(QString::fromStdString(lines[0]).startsWith(note));
    QVERIFY(allFinite(lines));
    QVERIFY(r.Ls > 0);
    // The same coil in pitch modes gives the same inductance: a single turn or
    // layer has no mutual term along that direction.
    MultiCoilInput pitch = in;
    pitch.axialMode = CoilAxialMode::Pitch;
    pitch.radialMode = CoilRadialMode::Pitch;
    QVERIFY(std::fabs(solveMultiCoil(pitch).Ls / r.Ls - 1.0) < 1e-12);
}

void CoilsTest::multiLayerOneTurnPerLayer_data()
{
    QTest::addColumn<int>("axial");
    QTest::addColumn<double>("value");   // mm
    QTest::newRow("pitch 1 mm") << 0 << 1.0;
    QTest::newRow("pitch 80 mm") << 0 << 80.0;
    QTest::newRow("pitch 100 mm") << 0 << 100.0;
    QTest::newRow("length c-c 5 mm") << 1 << 5.0;
    QTest::newRow("length overall 5 mm") << 2 << 5.0;
}

void CoilsTest::multiLayerOneTurnPerLayer()
{
    // Three layers of one turn (10 mm form, 1 mm wire, 2 mm radial pitch) are
    // three coplanar loops of radius 5.5, 7.5 and 9.5 mm: no axial run, so
    // nothing given for the axis changes the coil. A pitch of 80 mm stretched
    // the wire to 0.279 m and 100 mm refused the coil as drawn out. The loops'
    // self and mutual inductances give 0.1551 uH, the turns 0.141 m
    // of wire, the loops' length (coil_reference.py).
    QFETCH(int, axial);
    QFETCH(double, value);
    MultiCoilInput in = multiCoil(1, 3, 10, value, 2, 0);
    in.axialMode = static_cast<CoilAxialMode>(axial);
    in.d = in.di = 1e-3;
    const std::vector<std::string> lines = multiCoilReport(in, solveMultiCoil(in));
    const std::vector<std::string> expected = {
        "Note: One turn per layer: the coil length is the wire's own width",
        "Multi-Layer Coil - Inductance Calculator",
        "Parameters:",
        "1) Number of Turns per Layer  = 1",
        "2) Number of Layers           = 3",
        "\tConductor Diameter             =        1.0 mm",
        "\tConductor Diameter             =       0.04 inch",
        "\tAxial Pitch                    =        1.0 mm",
        "\tAxial Pitch                    =       0.04 inch",
        "\tRadial Pitch                   =        2.0 mm",
        "\tRadial Pitch                   =       0.08 inch",
        "\tCoil Length                    =        1.0 mm",
        "\tCoil Length                    =       0.04 inch",
        "\tCoil Outside Diameter          =       20.0 mm",
        "\tCoil Outside Diameter          =       0.79 inch",
        "\tTotal Wire Length              =      0.141 m",
        "\tTotal Wire Length              =       5.57 inch",
        "\tSkin depth/wire diameter ratio =     1.0000",
        "\tBase Inductance   LS           =     0.1551 uH",
        "\tFrequency Correction           =     0.0000 uH",
        "\tCorrected Inductance           =     0.1551 uH",
    };
    QCOMPARE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromStdString(lines[i]), QString::fromStdString(expected[i]));
}

void CoilsTest::multiLayerOneTurnOfThickWire()
{
    // Two one-turn layers of 3 mm wire, the inner 1 mm across centre to centre,
    // 3 mm apart: loops of radius 0.5 and 3.5 mm. The close-wound pitch of such
    // wire on 1 mm (10.1 mm) stood beside a coil 3.0 mm long, and its helix
    // added 27 % to the wire (0.032 m); the wire is the loops, 2 pi x 4 mm
    // (coil_reference.py, as the inductance).
    MultiCoilInput in = multiCoil(1, 2, 1, 1, 3, 0);
    in.diameterRef = CoilDiameterRef::InsideCC;
    in.d = in.di = 3e-3;
    const std::vector<std::string> lines = multiCoilReport(in, solveMultiCoil(in));
    QCOMPARE(QString::fromStdString(lines.front()),
             QStringLiteral("Note: One turn per layer: the coil length is the wire's own width"));
    for (const char *line : {"\tAxial Pitch                    =        3.0 mm",
                             "\tCoil Length                    =        3.0 mm",
                             "\tCoil Outside Diameter          =       10.0 mm",
                             "\tTotal Wire Length              =      0.025 m",
                             "\tTotal Wire Length              =       0.99 inch",
                             "\tBase Inductance   LS           =     0.0058 uH"})
        QVERIFY2(contains(lines, line), line);
}

void CoilsTest::multiLayerLengthsAsTyped_data()
{
    QTest::addColumn<double>("wire");     // mm, as typed
    QTest::addColumn<double>("pitch");    // mm, axial and radial, as typed
    QTest::addColumn<QString>("wireText");
    QTest::addColumn<QString>("pitchText");
    QTest::addColumn<QString>("lengthText");   // 9 pitches and one insulated wire (wire + 0.1 mm)
    // The boxes hold two decimals: 0.05, 0.06, 0.14 and 0.15 mm all read 0.1,
    // 0.25 read 0.2 and 0.04 read 0.0400; a pitch of 1.25 mm read 1.2.
    QTest::newRow("0.05 mm") << 0.05 << 1.0 << "0.05" << "1.0" << "9.15";
    QTest::newRow("0.06 mm") << 0.06 << 1.0 << "0.06" << "1.0" << "9.16";
    QTest::newRow("0.14 mm") << 0.14 << 1.0 << "0.14" << "1.0" << "9.24";
    QTest::newRow("0.15 mm") << 0.15 << 1.0 << "0.15" << "1.0" << "9.25";
    QTest::newRow("0.25 mm") << 0.25 << 1.0 << "0.25" << "1.0" << "9.35";
    QTest::newRow("0.04 mm") << 0.04 << 1.0 << "0.04" << "1.0" << "9.14";
    QTest::newRow("0.5 mm, pitch 1.25 mm") << 0.5 << 1.25 << "0.5" << "1.25" << "11.85";
    QTest::newRow("2 mm, pitch 2.5 mm") << 2.0 << 2.5 << "2.0" << "2.5" << "24.6";
}

void CoilsTest::multiLayerLengthsAsTyped()
{
    QFETCH(double, wire);
    QFETCH(double, pitch);
    QFETCH(QString, wireText);
    QFETCH(QString, pitchText);
    QFETCH(QString, lengthText);
    MultiCoilInput in = multiCoil(10, 3, 10, pitch, pitch, 0);
    in.d = wire * 1e-3;
    in.di = (wire + 0.1) * 1e-3;
    QStringList lines;
    for (const std::string &line : multiCoilReport(in, solveMultiCoil(in)))
        lines << QString::fromStdString(line);
    const auto mm = [](const char *caption, const QString &text) {
        return QStringLiteral("\t%1= %2 mm").arg(QLatin1String(caption), text.rightJustified(10));
    };
    QVERIFY2(lines.contains(mm("Conductor Diameter             ", wireText)), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(mm("Axial Pitch                    ", pitchText)));
    QVERIFY(lines.contains(mm("Radial Pitch                   ", pitchText)));
    QVERIFY(lines.contains(mm("Coil Length                    ", lengthText)));
}

void CoilsTest::multiLayerRefusals()
{
    // The term count: 1000 turns x 1000 layers are about 5e8 terms, above the
    // 1e8 computed; 14141 layers of one turn are the most that one-turn layers
    // may have (99 991 011 terms), 14142 are too many.
    QCOMPARE(multiLayerPairTerms(1, 1000000), 1e6);
    QCOMPARE(multiLayerPairTerms(3, 10), 27.0 + 30.0 + 3.0);
    QCOMPARE(multiLayerPairTerms(14141, 1), 99991011.0);
    MultiCoilInput big = multiCoil(1000, 1000, 10, 1, 1, 0);
    const MultiCoilResult r = solveMultiCoil(big);
    QVERIFY(r.refused);
    const std::vector<std::string> lines = multiCoilReport(big, r);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(QString::fromStdString(lines[0]),
             QStringLiteral("Note: Too many turns to sum: 1000 turns x 1000 layers need 500500000 turn pairs, "
                            "at most 100000000 are computed"));
    QVERIFY(solveMultiCoil(multiCoil(1, 14142, 10, 1, 1, 0)).refused);

    // Fine-wire bobbins of a million terms and more compute.
    for (unsigned turns : {200u, 300u}) {
        const MultiCoilResult bobbin = solveMultiCoil(multiCoil(turns, 100, 10, 1, 1, 0));
        QVERIFY(!bobbin.refused);
        QVERIFY(std::isfinite(bobbin.Ls) && bobbin.Ls > 0);
    }

    // Layers that do not fit inside the outside diameter.
    MultiCoilInput tight = multiCoil(10, 20, 5, 1, 1, 0);
    tight.diameterRef = CoilDiameterRef::OutsideCC;
    QVERIFY(solveMultiCoil(tight).refused);
    QVERIFY(contains(multiCoilReport(tight, solveMultiCoil(tight)), "do not fit"));

    // A wire thicker than the inner winding's circumference allows.
    MultiCoilInput thick = multiCoil(10, 2, 1, 1, 1, 0);
    thick.diameterRef = CoilDiameterRef::InsideCC;
    thick.di = 5e-3;
    QVERIFY(solveMultiCoil(thick).refused);
    QVERIFY(contains(multiCoilReport(thick, solveMultiCoil(thick)), "Note: Wire too thick"));
}

void CoilsTest::multiLayerInsulationBelowTheWire()
{
    // 10 turns x 3 layers of 2 mm wire whose insulated diameter was typed as
    // 0.6 mm, on a 10 mm form at 1 mm both ways: the wire's own width sets the
    // pitches, as on the single-layer page. It read 1 mm pitches and a coil
    // 9.6 mm long, turns of 2 mm wire overlapping. coil_reference.py: pitch
    // 2.002820 mm, length 20.025384 mm, 22 mm across, 1.509161 m (59.4158
    // inch) of wire, 6.181983 uH.
    MultiCoilInput in = multiCoil(10, 3, 10, 1, 1, 0);
    in.d = 2e-3;
    in.di = 0.6e-3;
    const MultiCoilResult r = solveMultiCoil(in);
    QCOMPARE(r.di, in.d);
    const std::vector<std::string> expected = {
        "Note: Increased Radial Pitch to minimum for Close Wound Coil",
        "Note: Increased Axial Pitch to minimum for Close Wound Coil",
        "Multi-Layer Coil - Inductance Calculator",
        "Parameters:",
        "1) Number of Turns per Layer  = 10",
        "2) Number of Layers           = 3",
        "\tConductor Diameter             =        2.0 mm",
        "\tConductor Diameter             =       0.08 inch",
        "\tAxial Pitch                    =        2.0 mm",
        "\tAxial Pitch                    =       0.08 inch",
        "\tRadial Pitch                   =        2.0 mm",
        "\tRadial Pitch                   =       0.08 inch",
        "\tCoil Length                    =      20.03 mm",
        "\tCoil Length                    =       0.79 inch",
        "\tCoil Outside Diameter          =       22.0 mm",
        "\tCoil Outside Diameter          =       0.87 inch",
        "\tTotal Wire Length              =      1.509 m",
        "\tTotal Wire Length              =      59.42 inch",
        "\tSkin depth/wire diameter ratio =     1.0000",
        "\tBase Inductance   LS           =     6.1820 uH",
        "\tFrequency Correction           =     0.0000 uH",
        "\tCorrected Inductance           =     6.1820 uH",
    };
    const std::vector<std::string> lines = multiCoilReport(in, r);
    QCOMPARE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromStdString(lines[i]), QString::fromStdString(expected[i]));
    // the same as the wire typed with its own width
    MultiCoilInput bare = in;
    bare.di = bare.d;
    QVERIFY(multiCoilReport(bare, solveMultiCoil(bare)) == lines);

    // 100 turns x 5 layers of it on 100 mm at a 1 mm pitch: 2.000039 mm,
    // 200.003857 mm long, 120 mm across (it read 1.0 mm and 99.6 mm).
    MultiCoilInput longer = multiCoil(100, 5, 100, 1, 1, 0);
    longer.d = 2e-3;
    longer.di = 0.6e-3;
    const std::vector<std::string> longLines = multiCoilReport(longer, solveMultiCoil(longer));
    for (const char *line : {"\tAxial Pitch                    =        2.0 mm",
                             "\tCoil Length                    =      200.0 mm",
                             "\tCoil Outside Diameter          =      120.0 mm"})
        QVERIFY2(contains(longLines, line), line);
}

void CoilsTest::solenoid()
{
    // 100 turns, 1 A, 0.785 cm^2 over a 0.5 cm gap: 4 pi 1e-7 x 1e4 x 0.785 / 0.5
    // = 0.0197292 N.
    const auto newtons = [](double turns, double current, double area, double gap) {
        return solenoidForce(turns, current, area, gap).nearest();
    };
    QVERIFY(std::fabs(newtons(100, 1, 0.785, 0.5) - 0.019729201) < 1e-9);
    QVERIFY(std::fabs(newtons(200, 1, 0.785, 0.5) / newtons(100, 1, 0.785, 0.5) - 4.0) < 1e-12);
    QVERIFY(std::fabs(newtons(100, 1, 0.785, 1.0) / newtons(100, 1, 0.785, 0.5) - 0.25) < 1e-12);
    // Same area and gap in mm instead of cm: the same force.
    QVERIFY(std::fabs(newtons(100, 1, 78.5, 5.0) / newtons(100, 1, 0.785, 0.5) - 1.0) < 1e-12);
}

void CoilsTest::solenoidLabels_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QStringList>("labels");   // N, kgf, lbf
    // coil_reference.py: worked from the decimals typed, each label rounded
    // once to 8 decimals. A kgf and a lbf are 9.80665 N and 4.4482216152605 N;
    // the factors 0.1019716213 and 0.2248089431 put the kgf figure at
    // 6407065.92701441 and the lbf at 14125162.48208492, and the largest pull read
    // 62831853071795873266723459300421107974144.00000000 N, a double's
    // binary expansion past its 17th digit.
    QTest::newRow("page start") << 100.0 << 1.0 << 0.785 << 0.5
                                << QStringList{"0.01972920", "0.00201182", "0.00443530"};
    QTest::newRow("62.8 MN") << 1000.0 << 100.0 << 100.0 << 0.1
                             << QStringList{"62831853.07179586", "6407065.92687573", "14125162.48206673"};
    QTest::newRow("the boxes' ends") << 10000000.0 << 1000000000.0 << 1000000000.0 << 0.001
                                     << QStringList{"62831853071795864769252867665590057683943.38798750",
                                                    "6407065926875728691169040158014210528972.01266360",
                                                    "14125162482066725882468085073860943756553.95760648"};
    QTest::newRow("below the decimals") << 333.0 << 0.003 << 0.007 << 999999.999
                                        << QStringList{"4.39e-21", "4.48e-22", "9.87e-22"};
}

void CoilsTest::solenoidLabels()
{
    QFETCH(double, turns);
    QFETCH(double, current);
    QFETCH(double, area);
    QFETCH(double, gap);
    QFETCH(QStringList, labels);
    const std::array<std::string, 3> texts = solenoidForceTexts(solenoidForce(turns, current, area, gap));
    QCOMPARE((QStringList{QString::fromStdString(texts[0]), QString::fromStdString(texts[1]),
                          QString::fromStdString(texts[2])}),
             labels);
}

QTEST_APPLESS_MAIN(CoilsTest)
#include "tst_coils.moc"
