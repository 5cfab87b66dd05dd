// Frequency, wavelength, photon energy and black-body temperature; the photon
// page's energy, flux and power. Figures from expected_values.py (SI 2019 exact
// constants, Wien's constant from them).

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
    void photon_data();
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
    // Wien's constant is h c / (k x), 2.8977719551852e-3 m K; cut to CODATA's
    // ten digits, 2.897771955e-3, the black body read 0.29395 K
    // (expected_values.py, wien_constant).
    QTest::newRow("30.411 GHz, mm, eV") << 30.411 << 3 << 3 << 5 << "9.85803" << "0.00012577" << "0.293951";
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

void RadiationTest::photon_data()
{
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("text");
    // The most digits, up to twelve, that keep to the fields' 8 decimals
    // (twelve digits wrote 2.75520440963 and 2.26535245539e+12, which the
    // fields refuse when typed).
    QTest::newRow("450 nm, eV") << *photonEnergyFromWavelength(450) << "2.75520441";
    QTest::newRow("450 nm, flux at 1 uW") << *photonFlux(1.0, 450) << "2.26535246e+12";
    QTest::newRow("1000 nm, eV") << *photonEnergyFromWavelength(1000) << "1.23984198";
    QTest::newRow("1 mm, eV") << *photonEnergyFromWavelength(1e6) << "0.00123984";
    QTest::newRow("1e12 ph/s at 450 nm, uW") << *emittedPower(1e12, 450) << "0.44143241";
    QTest::newRow("100 keV, flux at 1 uW") << *photonFlux(1.0, *wavelengthFromPhotonEnergy(1e5))
                                           << "62415090.7446";
    QTest::newRow("1e6 ph/s of 100 keV, uW") << *emittedPower(1e6, *wavelengthFromPhotonEnergy(1e5))
                                             << "0.01602177";
    QTest::newRow("532 nm, eV") << *photonEnergyFromWavelength(532) << "2.33053005";
    // 1000 uW at 532 nm: more photons a second than the field takes.
    QTest::newRow("532 nm, flux at 1000 uW") << *photonFlux(1000.0, 532) << "2.67815001e+15";
    QTest::newRow("no power, no photons") << *photonFlux(0.0, 450) << "0";
}

// Figures from expected_values.py. That the fields take these texts back is
// tested on the page itself.
void RadiationTest::photon()
{
    QFETCH(double, figure);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(photonText(figure, photonFieldDecimals)), text);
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
