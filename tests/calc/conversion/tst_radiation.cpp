// Frequency, wavelength, photon energy and black-body temperature; the photon
// page's energy, flux and power. Figures from expected_values.py (SI 2019 exact
// constants, CODATA 2018 Wien constant).

#include <QtTest>

#include <cmath>

#include "calc/conversion/radiation.h"

using namespace conversion;

class RadiationTest : public QObject
{
    Q_OBJECT

private slots:
    void frequency_data();
    void frequency();
    void photon();
    void photonWithoutFigures_data();
    void photonWithoutFigures();
};

void RadiationTest::frequency_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("freqUnit");
    QTest::addColumn<int>("waveUnit");
    QTest::addColumn<int>("energyUnit");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("body");

    // Units: Hz 0 .. THz 4; pm 0, nm 1, um 2, mm 3, cm 4, m 5, km 6, au 7;
    // pJ 0 .. J 4, eV 5, keV 6.
    QTest::newRow("1 GHz, m, J") << 1.0 << 3 << 5 << 4 << "0.299792" << "6.62607e-25" << "0.00966593";
    QTest::newRow("1 GHz, nm, eV") << 1.0 << 3 << 1 << 5 << "2.99792e+08" << "4.13567e-06" << "0.00966593";
    // keV is a thousand eV (1.602176634e-16 J), not a million.
    QTest::newRow("1 GHz, keV") << 1.0 << 3 << 1 << 6 << "2.99792e+08" << "4.13567e-09" << "0.00966593";
    QTest::newRow("500 THz, nm, eV") << 500.0 << 4 << 1 << 5 << "599.585" << "2.06783" << "4832.96";
    QTest::newRow("500 THz, keV") << 500.0 << 4 << 1 << 6 << "599.585" << "0.00206783" << "4832.96";
    QTest::newRow("1 Hz, au") << 1.0 << 0 << 7 << 6 << "0.00200399" << "4.13567e-18" << "9.66593e-12";
    // 299792458 / 262831.744 is exactly 1140.625: halves go away from zero,
    // as every figure is rounded once from its exact value ("%g" of the
    // double gave 1140.62 and 1.14062e+06).
    QTest::newRow("262831.744 Hz, m") << 262831.744 << 0 << 5 << 4 << "1140.63" << "1.74154e-28" << "2.54051e-06";
    QTest::newRow("262831.744 Hz, mm") << 262831.744 << 0 << 3 << 4 << "1.14063e+06" << "1.74154e-28"
                                       << "2.54051e-06";
}

void RadiationTest::frequency()
{
    QFETCH(double, value);
    QFETCH(int, freqUnit);
    QFETCH(int, waveUnit);
    QFETCH(int, energyUnit);
    QFETCH(QString, wave);
    QFETCH(QString, energy);
    QFETCH(QString, body);
    const std::array<std::string, 3> texts = frequencyTexts(value, freqUnit, waveUnit, energyUnit);
    QCOMPARE(QString::fromStdString(texts[0]), wave);
    QCOMPARE(QString::fromStdString(texts[1]), energy);
    QCOMPARE(QString::fromStdString(texts[2]), body);
}

void RadiationTest::photon()
{
    // 450 nm and 1 uW: the page's start texts.
    QCOMPARE(QString::fromStdString(photonText(*photonEnergyFromWavelength(450))), QString("2.75520440963"));
    QCOMPARE(QString::fromStdString(photonText(*photonFlux(1.0, 450))), QString("2.26535245539e+12"));
    QCOMPARE(QString::fromStdString(photonText(*photonEnergyFromWavelength(1000))), QString("1.23984198433"));
    // 2 eV: its wavelength, and the flux of 1 uW of such photons.
    QCOMPARE(QString::fromStdString(photonText(*wavelengthFromPhotonEnergy(2))), QString("619.920992166"));
    QCOMPARE(QString::fromStdString(photonText(*photonFlux(1.0, *wavelengthFromPhotonEnergy(2)))),
             QString("3.12075453723e+12"));
    // 1e12 photons per second at 450 nm carry 0.4414324127 uW.
    QCOMPARE(QString::fromStdString(photonText(*emittedPower(1e12, 450))), QString("0.4414324127"));
    // No power, no photons.
    QCOMPARE(*photonFlux(0.0, 450), 0.0);
    QCOMPARE(*emittedPower(0.0, 450), 0.0);
}

void RadiationTest::photonWithoutFigures_data()
{
    QTest::addColumn<double>("input");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("infinite") << HUGE_VAL;
    QTest::newRow("NaN") << std::nan("");
}

void RadiationTest::photonWithoutFigures()
{
    // A wavelength or energy of 0 has no photon to speak of: no figure at all,
    // instead of a division by zero.
    QFETCH(double, input);
    QVERIFY(!photonEnergyFromWavelength(input));
    QVERIFY(!wavelengthFromPhotonEnergy(input));
    QVERIFY(!photonFlux(1.0, input));
    QVERIFY(!emittedPower(1e12, input));
}

QTEST_APPLESS_MAIN(RadiationTest)
#include "tst_radiation.moc"
