// Noise calculators against independent figures: kTB noise worked with
// CODATA's Boltzmann constant, the dark-current shot noise worked by hand
// from Varshni's band gap, and the 6.02 n + 1.76 dB rule with LSB / sqrt(12).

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
    void quantization_data();
    void quantization();
};

void NoiseTest::thermal_data()
{
    // sqrt(4 k T R B) with k = 1.380649e-23 J/K and T = t + 273 K.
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
    const double expected = std::sqrt(4 * 1.380649e-23 * (tempC + 273) * R * B);
    QVERIFY(std::fabs(thermalNoiseVoltage(tempC, R, B) / expected - 1.0) < 1e-5);
}

void NoiseTest::thermalReport()
{
    // 20 C, 1000 ohm, 10 kHz: 0.402259 uV rms, 20 log10(4.02259e-7) = -127.909886 dBV.
    QCOMPARE(qLines(thermalNoiseReport(20, 1000, 10000)),
             (QStringList{"Thermal Noise Calculator", "Parameters:", "1) Temperature :      20.0 °C",
                          "2) Resistance  :    1000.0 Ω", "3) Bandwidth   :   10000.0 Hz",
                          "\tNoise       :  0.402259 uVrms", "\tNoise level : -127.909886 dBv"}));
}

void NoiseTest::thermalWithoutNoise_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("R");
    QTest::newRow("no resistance") << 20.0 << 0.0;
    QTest::newRow("absolute zero") << -273.0 << 1000.0;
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
    // -10 C, 144 um^2, 10 pA/cm^2: T = 263.15 K, Eg = 1.1557 - 7.021e-4 x
    // 263.15^2 / 1371.15 = 1.120241 eV, S = exp(-Eg / (2 x 8.62e-5 x T)) x
    // T^1.5 x 1e-4 x 3.6e11 = 2.90164 e-/s, shot noise sqrt(S) = 1.70342 e-.
    const DarkNoise r = darkNoise(-10, 144, 10);
    QVERIFY(std::fabs(r.Eg - 1.120241) < 1e-6);
    QVERIFY(std::fabs(r.signal - 2.90164) < 1e-4);
    QVERIFY(std::fabs(r.shot - std::sqrt(r.signal)) < 1e-12);
    QCOMPARE(qLines(darkNoiseReport(-10, 144, 10)),
             (QStringList{"Dark Noise Calculator", "Parameters:", "1) Temperature :     -10.0 °C",
                          "2) Sensor area :     144.0 um2", "3) Dark noise  :      10.0 pA/cm2",
                          "\tDark noise       :         2.90164 e-/s @ 263.1 K", "\tShot noise       :         1.70342 e-",
                          "\tSilicon band gap :         1.12024 eV", " "}));
    // Warmer is noisier: the dark signal roughly doubles every 6 to 8 K.
    QVERIFY(darkNoise(0, 144, 10).signal / r.signal > 2.0);
}

void NoiseTest::quantization_data()
{
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<double>("bits");
    QTest::addColumn<QStringList>("results");
    // 10 V / 65536 = 152.588 uV; / sqrt(12) = 44.048 uV; 6.02 x 16 + 1.76 = 98.08 dB.
    QTest::newRow("16 bit, 10 V") << 10.0 << 16.0
                                  << QStringList{"\tQuantization Error:  0.000044048 V", "\tADC LSB           :  0.000152588 V",
                                                 "\tSNR (FS sine)     :        98.08 dB"};
    // 5 V / 4096 = 1.220703 mV; 352.387 uV; 74.00 dB.
    QTest::newRow("12 bit, 5 V") << 5.0 << 12.0
                                 << QStringList{"\tQuantization Error:  0.000352387 V", "\tADC LSB           :  0.001220703 V",
                                                "\tSNR (FS sine)     :        74.00 dB"};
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
