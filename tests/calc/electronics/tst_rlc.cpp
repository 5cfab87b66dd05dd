// The RLC calculator's report: each configuration's reactances, impedance,
// phase, resonance and Q against hand calculation, the DC charging lines with
// their unit prefixes, the input list and the resistance prefixes.

#include <QtTest>

#include "reportlines.h"

#include <cmath>

#include "calc/electronics/rlc.h"
#include "calc/textformat.h"

namespace {

RlcInput circuit(int config, double R, double L, double C, double f, double V = 10)
{
    RlcInput in;
    in.config = config;
    in.R = Figure::typed(R);
    in.L = Figure::typed(L);
    in.C = Figure::typed(C);
    in.f = Figure::typed(f);
    in.V = Figure::typed(V);
    for (int i = 0; i < RlcInputCount; ++i)
        in.shown[i] = rlcUsesInput(config, static_cast<RlcInputIndex>(i));
    return in;
}

// The result lines: everything after the " " that closes the input list.
QStringList results(const RlcInput &in)
{
    const QStringList all = qLines(rlcReport(in));
    const int blank = all.indexOf(QStringLiteral(" "));
    return all.mid(blank + 1);
}

} // namespace

class RlcTest : public QObject
{
    Q_OBJECT

private slots:
    void ohmPrefix_data();
    void ohmPrefix();
    void configurations_data();
    void configurations();
    void dcCharge_data();
    void dcCharge();
    void inputList();
    void seriesAndParallelRc();
    void tankAtResonance();
    void figuresPastADouble();
    void configurationTable();
};

void RlcTest::ohmPrefix_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("  0.000 Ω");
    QTest::newRow("half an ohm") << 0.5 << QStringLiteral("500.000 mΩ");
    QTest::newRow("470") << 470.0 << QStringLiteral("470.000 Ω");
    QTest::newRow("rounds up to 1 K") << 999.9996 << QStringLiteral("  1.000 KΩ");
    QTest::newRow("4.7 M") << 4.7e6 << QStringLiteral("  4.700 MΩ");
    QTest::newRow("12 nano") << 12e-9 << QStringLiteral(" 12.000 nΩ");
}

void RlcTest::ohmPrefix()
{
    QFETCH(double, ohms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatOhm("%7.3lf %s", ohms)), text);
}

void RlcTest::configurations_data()
{
    // Hand calculation at 1 kHz (omega = 6283.185 rad/s) with R = 100 or
    // 1000 ohm, L = 10 mH, C = 1 uF: Xc = 159.155, Xl = 62.832 ohm, f0 = 1591.549 Hz.
    QTest::addColumn<int>("config");
    QTest::addColumn<double>("R");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("R-L-C series") << 4 << 100.0
                                  << QStringList{"\tCapacitive reactance    Xc =  159.155 Ω",
                                                 "\tInductive reactance     Xl =   62.832 Ω",
                                                 "\tTotal RLC impedance |Zrlc| =  138.846 Ω", // sqrt(100^2 + 96.323^2)
                                                 "\tResonant frequency      f0 = 1591.549 Hz",
                                                 "\tQuality factor           Q =    1.000", // sqrt(L/C)/R = 100/100
                                                 " "};
    // Parallel tank: Q = R sqrt(C/L) = 1000 x 0.01 = 10; |Z| = 1/sqrt(1e-6 +
    // (1/62.832 - 6.283e-3)^2) = 103.262 ohm; phi = atan(1000 x 9.632e-3).
    QTest::newRow("R-L-C parallel") << 8 << 1000.0
                                    << QStringList{"\tCapacitive reactance    Xc =  159.155 Ω",
                                                   "\tInductive  reactance    Xl =   62.832 Ω",
                                                   "\tTotal RLC impedance |Zrlc| =  103.262 Ω",
                                                   "\tResonant frequency      f0 = 1591.549 Hz",
                                                   "\tPhase difference       phi = 1.46735 rad",
                                                   "\tQuality factor           Q =   10.000",
                                                   " "};
    QTest::newRow("R-L series") << 2 << 100.0
                                << QStringList{"\tInductive reactance   Xl =   62.832 Ω",
                                               "\tTotal RL impedance |Zrl| =  118.101 Ω", // sqrt(100^2 + 62.832^2)
                                               "\tAngular frequency  omega = 6283.185 rad/s",
                                               "\tPhase difference     phi = 0.560982 rad", // atan(0.62832)
                                               " "};
    QTest::newRow("R-L parallel") << 6 << 100.0
                                  << QStringList{"\tInductive reactance   Xl =   62.832 Ω",
                                                 "\tTotal RL impedance |Zrl| =   53.202 Ω", // 6283.2 / 118.101
                                                 "\tAngular frequency  omega = 6283.185 rad/s",
                                                 "\tPhase difference     phi = 1.00981 rad", // atan(100/62.832)
                                                 " "};
    QTest::newRow("L-C series") << 3 << 100.0
                                << QStringList{"\tCapacitive reactance  Xc =  159.155 Ω",
                                               "\tInductive reactance   Xl =   62.832 Ω",
                                               "\tTotal LC impedance |Zlc| =   96.323 Ω",
                                               "\tResonant frequency    f0 = 1591.549 Hz",
                                               " "};
    QTest::newRow("L-C parallel") << 7 << 100.0
                                  << QStringList{"\tCapacitive reactance  Xc =  159.155 Ω",
                                                 "\tInductive reactance   Xl =   62.832 Ω",
                                                 "\tTotal LC impedance |Zlc| =  103.817 Ω", // 1/(1/62.832 - 1/159.155)
                                                 "\tResonant frequency    f0 = 1591.549 Hz",
                                                 " "};
}

void RlcTest::configurations()
{
    QFETCH(int, config);
    QFETCH(double, R);
    QFETCH(QStringList, lines);
    QCOMPARE(results(circuit(config, R, 0.01, 1e-6, 1000)), lines);
}

void RlcTest::dcCharge_data()
{
    // tau = R C, five time constants for 99.3 % (1 - e^-5), E = C V^2 / 2,
    // I = V / R; the charge takes the capacitance's prefix.
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("V");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("1 K, 22 uF, 10 V") << 1000.0 << 22e-6 << 10.0
                                      << QStringList{"\tTime Constant =   22.000 ms @ 63.2%,  110.000 ms @ 99.3%",
                                                     "\tMax. Energy   =    1.100 mJ", "\tMax. Current  =   10.000 mA",
                                                     "\tMax. Charge   =  220.000 uC", " "};
    QTest::newRow("1 uF at 1000 V") << 1000.0 << 1e-6 << 1000.0
                                    << QStringList{"\tTime Constant =    1.000 ms @ 63.2%,    5.000 ms @ 99.3%",
                                                   "\tMax. Energy   =  500.000 mJ", "\tMax. Current  =    1.000  A",
                                                   "\tMax. Charge   = 1000.000 uC", " "};
    QTest::newRow("half a millisecond") << 500.0 << 1e-6 << 10.0
                                        << QStringList{"\tTime Constant =  500.000 us @ 63.2%, 2500.000 us @ 99.3%",
                                                       "\tMax. Energy   =   50.000 uJ", "\tMax. Current  =   20.000 mA",
                                                       "\tMax. Charge   =   10.000 uC", " "};
    QTest::newRow("seconds stay seconds") << 1e6 << 10e-6 << 10.0
                                          << QStringList{"\tTime Constant =   10.000  s @ 63.2%,   50.000  s @ 99.3%",
                                                         "\tMax. Energy   =  500.000 uJ", "\tMax. Current  =   10.000 uA",
                                                         "\tMax. Charge   =  100.000 uC", " "};
    // At the boxes' ends (1e9 MΩ, 1e9 F, 1e9 KV), every digit the exact
    // value's (rlc_reference.py); the doubles printed 999999999999999983222784.000
    // s, 4999999999999999379243008.000 s and 499999999999999972787615493521408.000 J.
    QTest::newRow("the boxes' ends") << 1e15 << 1e9 << 1e12
        << QStringList{"\tTime Constant = 1000000000000000000000000.000  s @ 63.2%, "
                       "5000000000000000000000000.000  s @ 99.3%",
                       "\tMax. Energy   = 500000000000000000000000000000000.000  J",
                       "\tMax. Current  =    1.000 mA", "\tMax. Charge   = 1000000000000000000000.000  C", " "};
}

void RlcTest::dcCharge()
{
    QFETCH(double, R);
    QFETCH(double, C);
    QFETCH(double, V);
    QFETCH(QStringList, lines);
    QCOMPARE(results(circuit(0, R, 10, C, 1000, V)), lines);
}

void RlcTest::inputList()
{
    // Only the shown inputs are numbered, each with its unit box's text.
    RlcInput in = circuit(3, 1000, 10e-9, 22e-12, 1000);
    in.entered[RlcInd] = 10;
    in.unit[RlcInd] = "nH";
    in.entered[RlcCap] = 22;
    in.unit[RlcCap] = "pF";
    in.entered[RlcFreq] = 1;
    in.unit[RlcFreq] = "MHz";
    in.unit[RlcRes] = "Ω";
    const QStringList all = qLines(rlcReport(in));
    QCOMPARE(all.mid(0, 5), (QStringList{"L-C Serial *************************************",
                                         "1) Inductance  =   10.000 nH", "2) Capacitance =   22.000 pF",
                                         "3) Frequency   =    1.000 MHz", " "}));
    QCOMPARE(all.size(), 5 + 5);
    QCOMPARE(all.last(), QStringLiteral(" "));
    QCOMPARE(qLines(rlcInputLines(in)), all.mid(1, 4));

    // An unknown configuration prints the closing blank line alone.
    QCOMPARE(qLines(rlcReport(circuit(9, 1, 1, 1, 1))), QStringList{" "});
}

void RlcTest::seriesAndParallelRc()
{
    // The same R and C in series and in parallel: the same reactance, the
    // impedance above R in series and below it in parallel, and two negative
    // phases adding up to -pi/2.
    const QStringList series = results(circuit(1, 1000, 0, 1e-6, 1000));
    const QStringList parallel = results(circuit(5, 1000, 0, 1e-6, 1000));
    QCOMPARE(series.at(0), QStringLiteral("\tCapacitive reactance  Xc =  159.155 Ω"));
    QCOMPARE(parallel.at(0), series.at(0));
    QCOMPARE(series.at(1), QStringLiteral("\tTotal RC impedance |Zrc| =    1.013 KΩ"));
    QCOMPARE(parallel.at(1), QStringLiteral("\tTotal RC impedance |Zrc| =  157.177 Ω"));
    const double phiS = series.at(3).section('=', 1).section("rad", 0, 0).toDouble();
    const double phiP = parallel.at(3).section('=', 1).section("rad", 0, 0).toDouble();
    QVERIFY(phiS < 0 && phiP < 0);
    QVERIFY(std::fabs(phiS + phiP + M_PI / 2) < 1e-5);
}

void RlcTest::tankAtResonance()
{
    // 1 H and 1 F at omega = 1 rad/s: the ideal tank's impedance is infinite and
    // the report says so instead of printing a non-number.
    const QStringList lines = results(circuit(7, 1, 1, 1, 1 / 6.283185307179586));
    QCOMPARE(lines.at(2), QStringLiteral("\tTotal LC impedance |Zlc| = infinite (at resonance)"));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QRegularExpression("\\b(inf|nan)\\b")), qPrintable(line));
}

void RlcTest::figuresPastADouble()
{
    // rlc_reference.py. 2 pi 1e15 rad/s is 6283185307179586.477, where the
    // double printed 6283185307179586.000; a parallel tank's Q of 3.16e25
    // shows the 17 digits its figure is known to, then zeros (it printed
    // 31622776601683790386954240.000, the binary expansion of the double its
    // product in doubles gave).
    QCOMPARE(results(circuit(2, 1000, 1, 0, 1e15)).at(2),
             QStringLiteral("\tAngular frequency  omega = 6283185307179586.477 rad/s"));
    const QStringList series = results(circuit(4, 1e-6, 1e9, 1e-15, 1000));
    QCOMPARE(series.at(3), QStringLiteral("\tResonant frequency      f0 =  159.155 Hz"));
    QCOMPARE(series.at(4), QStringLiteral("\tQuality factor           Q = 1000000000000000000.000"));
    QCOMPARE(results(circuit(8, 1e15, 1e-12, 1e9, 1000)).at(5),
             QStringLiteral("\tQuality factor           Q = 31622776601683793000000000.000"));
}

void RlcTest::configurationTable()
{
    // Configuration 0 and 1 share the text "R - C Series": DC uses R, C and V,
    // AC R, C and f. The nanohenry factor is 1e-9.
    QVERIFY(rlcUsesInput(0, RlcVolt) && !rlcUsesInput(0, RlcFreq) && !rlcUsesInput(0, RlcInd));
    QVERIFY(rlcUsesInput(1, RlcFreq) && !rlcUsesInput(1, RlcVolt));
    QVERIFY(!rlcUsesInput(3, RlcRes) && !rlcUsesInput(7, RlcRes));
    for (int c = 1; c < rlcConfigCount; ++c)
        QVERIFY(!rlcUsesInput(c, RlcVolt));
    QCOMPARE(QString::fromStdString(rlcPicture(0)), QStringLiteral("rlc_s1"));
    QCOMPARE(QString::fromStdString(rlcPicture(8)), QStringLiteral("rlc_p4"));
    QVERIFY(rlcPicture(9).empty());
    QCOMPARE(rlcIndFactors[3].size, 1e-9);
}

QTEST_APPLESS_MAIN(RlcTest)
#include "tst_rlc.moc"
