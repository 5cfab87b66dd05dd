// Noise calculators against independent figures from noise_reference.py
// (mpmath, exact SI constants): kTB noise, the dark-current shot noise from
// Varshni's band gap scaled from the figure of merit at 300 K, and the
// 6.02 n + 1.76 dB rule with LSB / sqrt(12).

#include <QtTest>

#include "reportlines.h"

#include <cmath>

#include "calc/electronics/noise.h"

class NoiseTest : public QObject
{
    Q_OBJECT

private slots:
    void thermal_data();
    void thermal();
    void thermalReport();
    void thermalWithoutNoise_data();
    void thermalWithoutNoise();
    void dark();
    void darkPastTheSolid_data();
    void darkPastTheSolid();
    void quantization_data();
    void quantization();
};

void NoiseTest::thermal_data()
{
    // sqrt(4 k T R B) with k = 1.380649e-23 J/K and T = t + 273.15 K.
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("B");
    QTest::newRow("1 K at room temperature, 10 kHz") << 20.0 << 1000.0 << 1e4;
    QTest::newRow("50 ohm, 1 MHz, hot") << 85.0 << 50.0 << 1e6;
    QTest::newRow("10 M, 1 Hz, cold") << -40.0 << 1e7 << 1.0;
}

void NoiseTest::thermal()
{
    QFETCH(double, tempC);
    QFETCH(double, R);
    QFETCH(double, B);
    const double expected = std::sqrt(4 * 1.380649e-23 * (tempC + 273.15) * R * B);
    QVERIFY(std::fabs(thermalNoiseVoltage(tempC, R, B) / expected - 1.0) < 1e-12);
}

void NoiseTest::thermalReport()
{
    // noise_reference.py. 20 C, 1000 ohm, 10 kHz: 0.402362 uV rms, -127.907668 dBV
    // (with 273 K in place of 273.15 K this read 0.402259 uV and -127.909886 dBV).
    QCOMPARE(qLines(thermalNoiseReport(20, 1000, 10000)),
             (QStringList{"Thermal Noise Calculator", "Parameters:", "1) Temperature :      20.0 °C",
                          "2) Resistance  :    1000.0 Ω", "3) Bandwidth   :   10000.0 Hz",
                          "\tNoise       :  0.402362 uVrms", "\tNoise level : -127.907668 dBv"}));
    // 25 C: 0.405779 uV (was 0.405677 with 273 K)
    QCOMPARE(qLines(thermalNoiseReport(25, 1000, 10000)).at(5), QStringLiteral("\tNoise       :  0.405779 uVrms"));
    // The page's coldest, -273.0 C, is 0.15 K: a noise of 2.878 nV (1 kohm, 1 kHz)
    // and 0.002878 nV (1 ohm, 1 Hz) prints in nV rather than as 0.000003 uV.
    QCOMPARE(qLines(thermalNoiseReport(-273, 1000, 1000)).at(5), QStringLiteral("\tNoise       :  0.002878 uVrms"));
    QCOMPARE(qLines(thermalNoiseReport(-273, 1, 1)).mid(5),
             (QStringList{"\tNoise       :  0.002878 nVrms", "\tNoise level : -230.817655 dBv"}));
}

void NoiseTest::thermalWithoutNoise_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("R");
    QTest::newRow("no resistance") << 20.0 << 0.0;
    QTest::newRow("absolute zero") << -273.15 << 1000.0;
}

void NoiseTest::thermalWithoutNoise()
{
    // No noise has no level in dB: the line says so instead of -inf.
    QFETCH(double, tempC);
    QFETCH(double, R);
    const QStringList lines = qLines(thermalNoiseReport(tempC, R, 1000));
    QCOMPARE(lines.at(5), QStringLiteral("\tNoise       :  0.000000 uVrms"));
    QVERIFY(lines.at(6).contains(QLatin1String("none")));
    QVERIFY(!lines.at(6).contains(QLatin1String("inf")));
}

void NoiseTest::dark()
{
    // noise_reference.py. -10 C, 144 um^2, 10 pA/cm^2: T = 263.15 K, Eg =
    // 1.1202415 eV, S = 2.961302658 e-/s, shot noise 1.720843589 e- (the
    // library's 2.5e15 and k = 8.62e-5 eV/K gave 2.90164 e-/s).
    const DarkNoise r = darkNoise(-10, 144, 10);
    QVERIFY(std::fabs(r.Eg - 1.1202415) < 1e-7);
    QVERIFY(std::fabs(r.signal / 2.961302658 - 1) < 1e-9);
    QVERIFY(std::fabs(r.shot - std::sqrt(r.signal)) < 1e-12);
    QCOMPARE(qLines(darkNoiseReport(-10, 144, 10)),
             (QStringList{"Dark Noise Calculator", "Parameters:", "1) Temperature :     -10.0 °C",
                          "2) Sensor area :     144.0 um2", "3) Dark noise  :     10.00 pA/cm2",
                          "\tDark noise       :          2.9613 e-/s @ 263.1 K", "\tShot noise       :         1.72084 e-",
                          "\tSilicon band gap :         1.12024 eV", " "}));
    // Warmer is noisier: 8.152419819 e-/s at 0 C.
    QVERIFY(std::fabs(darkNoise(0, 144, 10).signal / 8.152419819 - 1) < 1e-9);
    // At 300 K the figure of merit comes back: 1 nA/cm^2 on 100 um^2 is
    // 1e-15 A, 6241.509074 e-/s (was 6109.69).
    QVERIFY(std::fabs(darkNoise(26.85, 100, 1000).signal / 6241.509074 - 1) < 1e-9);
    const QStringList smallest = qLines(darkNoiseReport(26.85, 1, 0.01));
    QCOMPARE(smallest.at(4), QStringLiteral("3) Dark noise  :      0.01 pA/cm2"));
    QCOMPARE(smallest.at(5), QStringLiteral("\tDark noise       :     0.000624151 e-/s @ 300.0 K"));
}

void NoiseTest::darkPastTheSolid_data()
{
    // Silicon melts at 1414 °C (CRC Handbook): from there on the page gives a
    // note in place of the figures. Varshni's fit reached a band gap of 0 at
    // 2131.4 °C (noise_reference.py); 2200 °C printed -0.0434607 eV and
    // 10 000 000 °C (the box's top) -7019 eV, with dark figures beside them.
    QTest::addColumn<double>("tempC");
    QTest::addColumn<QString>("echo");   // the temperature as the note gives it
    QTest::newRow("melting point") << 1414.0 << "1414.0";
    QTest::newRow("2200 °C") << 2200.0 << "2200.0";
    QTest::newRow("the box's top") << 1e7 << "10000000.0";
}

void NoiseTest::darkPastTheSolid()
{
    QFETCH(double, tempC);
    QFETCH(QString, echo);
    const DarkNoise r = darkNoise(tempC, 144, 10);
    QVERIFY(!r.note.empty());
    const QStringList lines = qLines(darkNoiseReport(tempC, 144, 10));
    QCOMPARE(lines.mid(5), (QStringList{QStringLiteral("Note: no figures at %1 °C: silicon melts at 1414 °C; Varshni's "
                                                       "band gap and the dark-current law describe the solid sensor "
                                                       "below that").arg(echo),
                                        " "}));
    // just below the melt the solid still computes (noise_reference.py):
    // Eg 0.44076707 eV, 5.633689442e11 e-/s
    const DarkNoise solid = darkNoise(1413.9, 144, 10);
    QVERIFY(solid.note.empty());
    QVERIFY(std::fabs(solid.Eg - 0.44076707) < 1e-8);
    QVERIFY(std::fabs(solid.signal / 5.633689442e11 - 1) < 1e-9);
}

void NoiseTest::quantization_data()
{
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<double>("bits");
    QTest::addColumn<QStringList>("results");
    // 10 V / 65536 = 152.588 uV; / sqrt(12) = 44.048 uV; the full-scale sine
    // over that, 10 log10(1.5 x 4^16) = 98.09 dB (noise_reference.py: 6.02 x
    // 16 + 1.76, the rule of thumb rounded, gave 98.08).
    QTest::newRow("16 bit, 10 V") << 10.0 << 16.0
                                  << QStringList{"\tQuantization Error:  0.000044048 V", "\tADC LSB           :  0.000152588 V",
                                                 "\tSNR (FS sine)     :        98.09 dB"};
    // 5 V / 4096 = 1.220703 mV; 352.387 uV; 74.01 dB.
    // 1 V / 2^32 = 0.2328306 nV, / sqrt(12) = 0.0672124 nV: printed in nV, not as
    // 0.000000000 V; 10 V / 2^24 = 596.046 nV, 172.064 nV.
    QTest::newRow("32 bit, 1 V") << 1.0 << 32.0
                                 << QStringList{"\tQuantization Error:     0.067212 nV", "\tADC LSB           :     0.232831 nV",
                                                "\tSNR (FS sine)     :       194.42 dB"};
    QTest::newRow("24 bit, 10 V") << 10.0 << 24.0
                                  << QStringList{"\tQuantization Error:   172.063789 nV", "\tADC LSB           :   596.046448 nV",
                                                 "\tSNR (FS sine)     :       146.26 dB"};
    QTest::newRow("12 bit, 5 V") << 5.0 << 12.0
                                 << QStringList{"\tQuantization Error:  0.000352387 V", "\tADC LSB           :  0.001220703 V",
                                                "\tSNR (FS sine)     :        74.01 dB"};
}

void NoiseTest::quantization()
{
    QFETCH(double, fullScale);
    QFETCH(double, bits);
    QFETCH(QStringList, results);
    const QStringList lines = qLines(quantizationReport(fullScale, bits));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.mid(6, 3), results);
    QCOMPARE(lines.last(), QStringLiteral(" "));
}

QTEST_APPLESS_MAIN(NoiseTest)
#include "tst_noise.moc"
