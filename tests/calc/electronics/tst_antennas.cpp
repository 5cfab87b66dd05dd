// Antenna designs and the microstrip permittivity against the published design
// equations and worked examples (antenna_reference.py beside this file), and
// the refusals that replace undefined figures.

#include <QtTest>

#include "reportlines.h"

#include <cmath>

#include "calc/electronics/antennas.h"
#include "calc/electronics/microstrip.h"

namespace {

bool noUndefined(const QStringList &lines)
{
    for (const QString &line : lines)
        if (line.contains(QLatin1String("nan")) || line.contains(QLatin1String("inf")))
            return false;
    return true;
}

} // namespace

class AntennasTest : public QObject
{
    Q_OBJECT

private slots:
    void microstrip_data();
    void microstrip();
    void microstripLimits();
    void patch_data();
    void patch();
    void patchReportLines();
    void patchRefusals();
    void patchPermittivityBelowVacuum_data();
    void patchPermittivityBelowVacuum();
    void helix();
    void helixOutsideItsRange_data();
    void helixOutsideItsRange();
    void yagi_data();
    void yagi();
    void yagiDirectorCount();
    void yagiReflectorNeverShorter();
};

void AntennasTest::microstrip_data()
{
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("expected");
    // Hammerstad's published form (antenna_reference.py); 50 ohm on FR-4 has
    // w/h about 1.9 and eeff about 3.33.
    QTest::newRow("FR-4, w/h 1.9") << 4.4 << 1.9 << 1.0 << 3.3285188710;
    QTest::newRow("narrow, w/h 0.5") << 4.4 << 0.5 << 1.0 << 3.0570000000;
    QTest::newRow("ceramic, w/h 3") << 10.2 << 3.0 << 1.0 << 7.6571825393;
    QTest::newRow("w = h") << 2.2 << 1.0 << 1.0 << 1.6 + 1.2 / (2 * std::sqrt(13.0));
    QTest::newRow("very wide") << 4.4 << 100.0 << 0.1 << 4.3898908915;
}

void AntennasTest::microstrip()
{
    QFETCH(double, er);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, expected);
    QVERIFY2(std::fabs(microstripEffectivePermittivity(er, w, h) - expected) < 1e-9,
             QByteArray::number(microstripEffectivePermittivity(er, w, h), 'g', 12));
}

void AntennasTest::microstripLimits()
{
    // Air everywhere is air; the field of any line sits partly in the air, so
    // eeff stays between 1 and er and approaches er for a very wide strip.
    for (double w : {0.05, 0.5, 1.0, 5.0, 50.0})
        QCOMPARE(microstripEffectivePermittivity(1.0, w, 1.0), 1.0);
    double previous = 1.0;
    for (double w : {0.1, 0.5, 1.0, 2.0, 10.0, 1000.0}) {
        const double e = microstripEffectivePermittivity(4.4, w, 1.0);
        QVERIFY(e > previous && e < 4.4);
        previous = e;
    }
    QVERIFY(4.4 - microstripEffectivePermittivity(4.4, 1e6, 1.0) < 0.01);
}

void AntennasTest::patch_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("er");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("L");
    // The published worked example: 11.86 mm wide and 9.06 mm long.
    QTest::newRow("er 2.2, 1.588 mm, 10 GHz") << 1.588 << 2.2 << 10000.0 << 11.8503 << 9.0534;
    QTest::newRow("FR-4, 1.6 mm, 2.4 GHz") << 1.6 << 4.4 << 2400.0 << 38.0100 << 29.4216;
}

void AntennasTest::patch()
{
    QFETCH(double, h);
    QFETCH(double, er);
    QFETCH(double, f);
    QFETCH(double, W);
    QFETCH(double, L);
    const PatchResult r = solvePatch(h, er, f);
    QVERIFY(!r.refused);
    QVERIFY(std::fabs(r.W - W) < 1e-4);
    QVERIFY(std::fabs(r.L - L) < 1e-4);
}

void AntennasTest::patchReportLines()
{
    // 63 mil is 63 x 0.0254 = 1.6002 mm: reported and computed so.
    const double h = patchHeightMm(63.0, 1);
    QVERIFY(std::fabs(h - 1.60020) < 1e-5);
    QCOMPARE(patchHeightMm(1.6, 0), 1.6);
    QCOMPARE(qLines(patchReport(h, 4.4, 2400, solvePatch(h, 4.4, 2400))),
             (QStringList{"Microstrip Patch Antenna Calculator", "Parameters:", "1) Substrate Height    = 1.6002 mm",
                          "2) Dielectric constant =   4.4", "3) Frequency           = 2400.0 MHz", "\tW =  38.010 mm",
                          "\tL =  29.422 mm"}));
    // 1 mil is 0.0254 mm, not 0.0; a dielectric of 4.45 keeps its second decimal
    const double thin = patchHeightMm(1.0, 1);
    const QStringList tiny = qLines(patchReport(thin, 4.45, 2400, solvePatch(thin, 4.45, 2400)));
    QCOMPARE(tiny.at(2), QStringLiteral("1) Substrate Height    = 0.0254 mm"));
    QCOMPARE(tiny.at(3), QStringLiteral("2) Dielectric constant =  4.45"));
}

void AntennasTest::patchRefusals()
{
    // No substrate: no patch, one note instead of a non-number.
    const QStringList flat = qLines(patchReport(0, 4.4, 2400, solvePatch(0, 4.4, 2400)));
    QCOMPARE(flat.size(), 6);
    QVERIFY(flat.last().startsWith(QLatin1String("Note: A patch needs a substrate")));
    // A permittivity so low that the fringing extension would outgrow the
    // patch is no dielectric's.
    const PatchResult low = solvePatch(1000, 0.2, 100);
    QVERIFY(low.refused);
    const QStringList lowLines = qLines(patchReport(1000, 0.2, 100, low));
    QVERIFY(lowLines.last().startsWith(QLatin1String("Note: ")));
    QVERIFY(noUndefined(lowLines));
}

void AntennasTest::patchPermittivityBelowVacuum_data()
{
    QTest::addColumn<double>("er");
    QTest::addColumn<bool>("refused");
    // At 2.4 GHz half a wavelength in vacuum is 299792458 / 4.8e9 m = 62.457 mm;
    // er 0.5 made the patch 81.97 mm long, longer than that.
    QTest::newRow("0.1") << 0.1 << true;
    QTest::newRow("0.5") << 0.5 << true;
    QTest::newRow("0.999") << 0.999 << true;
    QTest::newRow("air") << 1.0 << false;
    QTest::newRow("FR-4") << 4.4 << false;
}

void AntennasTest::patchPermittivityBelowVacuum()
{
    QFETCH(double, er);
    QFETCH(bool, refused);
    const PatchResult r = solvePatch(1.6, er, 2400);
    QCOMPARE(r.refused, refused);
    const QStringList lines = qLines(patchReport(1.6, er, 2400, r));
    const QString note = QStringLiteral("Note: no dielectric has a relative permittivity below 1 (vacuum's)");
    if (refused) {
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.last(), note);
    } else {
        QVERIFY(!lines.contains(note));
        QVERIFY(r.L > 0 && r.L < 299792458.0 / 4.8e9 * 1000.0);
    }
}

void AntennasTest::helix()
{
    // 10 turns at 0.25 wavelength, 1 GHz. The beam width is Kraus's
    // 52 / (C_lambda sqrt(N S_lambda)) = 30.42 degrees, the circumference
    // included; gain and bandwidths follow Emerson's fit (antenna_reference.py,
    // with tan 12.5 deg, which the program wrote 0.222: 12.9270 dBi).
    const HelixResult r = solveHelix(10, 0.25, 1000);
    QVERIFY2(std::fabs(r.gain - 12.9175180) < 1e-6, qPrintable(QString::number(r.gain, 'f', 7)));
    QVERIFY(std::fabs(r.beamWidth - 30.4234) < 1e-3);
    QVERIFY(std::fabs(r.conductor - 3326.2929) < 1e-3);
    const QStringList lines = qLines(helixReport(10, 0.25, 1000, r));
    const QStringList expected{
        "Helix antenna design",
        "Parameters:",
        "1) Frequency       = 1000.0 MHz",
        "2) Number of turns =    10",
        "3) Turn spacing    =  0.25 wavelengths",
        "\tWavelength                          =  299.8 mm",
        "\tIdeal diameter (internal)         D =  103.2 mm",
        "\tGain                                =   12.9 dBi",
        "\tConductor diameter                d =    6.0 mm",
        "\tWinding step (between centers)    S =   74.9 mm",
        "\tSeparation of the adapter section a =    2.9 mm",
        "\tTotal conductor length              = 3326.3 mm",
        "\tMinimum reflector diameter        R =  185.9 mm",
        "\tTotal antenna length              L =  749.5 mm",
        "Performance:",
        "\tBandwidth  (@ -1dB)       Fmax/Fmin =   1.06",
    };
    QCOMPARE(lines.mid(0, expected.size()), expected);
    QCOMPARE(lines.last(), QStringLiteral("\tBeam width (@ -3dB)                 =  30.42 degree"));
    // Inputs keep their digits: 10.5 turns, 0.25 wavelength. At 100 GHz
    // (lambda 2.998 mm) the adapter's 0.482 x 0.02 x 2.998 = 0.0289 mm (hand)
    // no longer prints as 0.0; the step 0.25 x 2.998 = 0.7495 mm prints at the
    // line's one decimal, as before.
    const QStringList fine = qLines(helixReport(10.5, 0.25, 100000, solveHelix(10.5, 0.25, 100000)));
    QCOMPARE(fine.at(3), QStringLiteral("2) Number of turns =  10.5"));
    QCOMPARE(fine.at(4), QStringLiteral("3) Turn spacing    =  0.25 wavelengths"));
    QVERIFY2(fine.contains(QStringLiteral("\tSeparation of the adapter section a = 0.0289 mm")), qPrintable(fine.join('|')));
    QVERIFY2(fine.contains(QStringLiteral("\tWinding step (between centers)    S =    0.7 mm")), qPrintable(fine.join('|')));
    // The band edges at -1 and -3 dB: 1031.4245 / 969.5329 and 1072.0501 /
    // 932.7922 MHz.
    const double edges[] = {1031.4245, 969.5329, 1072.0501, 932.7922};
    const int rows[] = {16, 17, 19, 20};
    for (int i = 0; i < 4; ++i) {
        const double v = lines.at(rows[i]).section('=', 1).section("MHz", 0, 0).toDouble();
        QVERIFY2(std::fabs(v - edges[i]) < 0.0051, qPrintable(lines.at(rows[i])));
    }
}

void AntennasTest::helixOutsideItsRange_data()
{
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("gainValid");
    // Gains from antenna_reference.py's fit: -115 dBi, -9 dBi, +4.5 dBi and
    // +95 dBi, all far from an axial-mode helix.
    QTest::newRow("100 turns, 1000 wavelengths") << 100.0 << 1000.0 << false;
    QTest::newRow("40 turns, 5 wavelengths") << 40.0 << 5.0 << false;
    QTest::newRow("10 turns, 3 wavelengths") << 10.0 << 3.0 << true;
    QTest::newRow("100 turns, 0.01 wavelength") << 100.0 << 0.01 << true;
}

void AntennasTest::helixOutsideItsRange()
{
    // Outside the axial-mode range the report opens with a note naming it; where
    // the gain fit falls below 3 dBi (or below zero) a note replaces gain,
    // bandwidth and beam width, which are undefined there.
    QFETCH(double, turns);
    QFETCH(double, spacing);
    QFETCH(bool, gainValid);
    const HelixResult r = solveHelix(turns, spacing, 433);
    QVERIFY(!r.inRange);
    QCOMPARE(r.gainValid, gainValid);
    const QStringList lines = qLines(helixReport(turns, spacing, 433, r));
    QVERIFY(noUndefined(lines));
    QVERIFY(lines.first().startsWith(QLatin1String("Note: Circumference")));
    QCOMPARE(lines.at(1), QStringLiteral("Helix antenna design"));
    if (!gainValid) {
        QVERIFY(lines.last().startsWith(QLatin1String("Note: ")));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1String("Gain")) && !line.contains(QLatin1String("Bandwidth")),
                     qPrintable(line));
    }
    // A classic design, 0.25 wavelength spacing (13 degrees), has no note.
    QVERIFY(solveHelix(10, 0.25, 433).inRange);
}

void AntennasTest::yagi_data()
{
    // Worked from the design rules (antenna_reference.py, yagi): lambda =
    // c / f, 299792.458 / f mm, elements 0.2 lambda apart, dipole 0.482 lambda, element
    // ratios held within 0.001 (boom 0.002) .. 0.04. Every length is the
    // fraction of lambda it is, not whole millimetres: at 24 GHz and 100 GHz
    // rounding made the dipole sit at 3 mm for 2.5 and elements coincide.
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("elements");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("433 MHz, 3 elements")
        << 433.0 << 3.0
        << QStringList{"Yagi antenna design",
                       "Parameters:",
                       "1) Frequency = 433.0 MHz",
                       "2) Elements  =     3",
                       "\tWavelength             =  692.361 mm",
                       "\td/lambda               =    0.007 (min.: 0.001 , max.: 0.04)",
                       "\tD/lambda               =    0.007 (min.: 0.001 , max.: 0.04)",
                       "\tBoomlength             =  276.945 mm",
                       "\tDiameter of Boom       =    5.000 mm",
                       "\tDiam. parasitic elem.  =    5.000 mm",
                       "\tGain                   =    6.800 dB",
                       "\tReflector Length       =  335.071 mm",
                       "\tReflector Position     =    0.000 mm",
                       "\tDipole Length          =  333.718 mm",
                       "\tDipole Position        =  138.472 mm",
                       "\tDirector [ 1] Length   =  313.109 mm",
                       "\tDirector [ 1] Position =  276.945 mm"};
    QTest::newRow("144 MHz, 5 elements")
        << 144.0 << 5.0
        << QStringList{"Yagi antenna design",
                       "Parameters:",
                       "1) Frequency = 144.0 MHz",
                       "2) Elements  =     5",
                       "\tWavelength             = 2081.892 mm",
                       "\td/lambda               =    0.002 (min.: 0.001 , max.: 0.04)",
                       "\tD/lambda               =    0.002 (min.: 0.001 , max.: 0.04)",
                       "\tBoomlength             = 1665.514 mm",
                       "\tDiameter of Boom       =    5.000 mm",
                       "\tDiam. parasitic elem.  =    5.000 mm",
                       "\tGain                   =    8.800 dB",
                       "\tReflector Length       = 1018.999 mm",
                       "\tReflector Position     =    0.000 mm",
                       "\tDipole Length          = 1003.472 mm",
                       "\tDipole Position        =  416.378 mm",
                       "\tDirector [ 1] Length   =  964.550 mm",
                       "\tDirector [ 1] Position =  832.757 mm",
                       "\tDirector [ 2] Length   =  964.550 mm",
                       "\tDirector [ 2] Position = 1249.135 mm",
                       "\tDirector [ 3] Length   =  964.550 mm",
                       "\tDirector [ 3] Position = 1665.514 mm"};
    const QString raised = QStringLiteral("Note: Reflector lengthened to the dipole's length (the fit for elements this "
                                          "thick gives a shorter one)");
    QTest::newRow("24 GHz, 5 elements")
        << 24000.0 << 5.0
        << QStringList{raised,
                       "Yagi antenna design",
                       "Parameters:",
                       "1) Frequency = 24000.0 MHz",
                       "2) Elements  =     5",
                       "\tWavelength             =   12.491 mm",
                       "\td/lambda               =    0.040 (min.: 0.001 , max.: 0.04)",
                       "\tD/lambda               =    0.040 (min.: 0.001 , max.: 0.04)",
                       "\tBoomlength             =    9.993 mm",
                       "\tDiameter of Boom       =    0.500 mm",
                       "\tDiam. parasitic elem.  =    0.500 mm",
                       "\tGain                   =    8.800 dB",
                       "\tReflector Length       =    6.021 mm",
                       "\tReflector Position     =    0.000 mm",
                       "\tDipole Length          =    6.021 mm",
                       "\tDipole Position        =    2.498 mm",
                       "\tDirector [ 1] Length   =    5.183 mm",
                       "\tDirector [ 1] Position =    4.997 mm",
                       "\tDirector [ 2] Length   =    5.183 mm",
                       "\tDirector [ 2] Position =    7.495 mm",
                       "\tDirector [ 3] Length   =    5.183 mm",
                       "\tDirector [ 3] Position =    9.993 mm"};
    QTest::newRow("100 GHz, 5 elements, the box's top")
        << 100000.0 << 5.0
        << QStringList{raised,
                       "Yagi antenna design",
                       "Parameters:",
                       "1) Frequency = 100000.0 MHz",
                       "2) Elements  =     5",
                       "\tWavelength             =    2.998 mm",
                       "\td/lambda               =    0.040 (min.: 0.001 , max.: 0.04)",
                       "\tD/lambda               =    0.040 (min.: 0.001 , max.: 0.04)",
                       "\tBoomlength             =    2.398 mm",
                       "\tDiameter of Boom       =    0.120 mm",
                       "\tDiam. parasitic elem.  =    0.120 mm",
                       "\tGain                   =    8.800 dB",
                       "\tReflector Length       =    1.445 mm",
                       "\tReflector Position     =    0.000 mm",
                       "\tDipole Length          =    1.445 mm",
                       "\tDipole Position        =    0.600 mm",
                       "\tDirector [ 1] Length   =    1.244 mm",
                       "\tDirector [ 1] Position =    1.199 mm",
                       "\tDirector [ 2] Length   =    1.244 mm",
                       "\tDirector [ 2] Position =    1.799 mm",
                       "\tDirector [ 3] Length   =    1.244 mm",
                       "\tDirector [ 3] Position =    2.398 mm"};
}

void AntennasTest::yagi()
{
    QFETCH(double, f);
    QFETCH(double, elements);
    QFETCH(QStringList, lines);
    QCOMPARE(qLines(yagiReport(f, elements, solveYagi(f, elements))), lines);
}

void AntennasTest::yagiDirectorCount()
{
    QCOMPARE(solveYagi(433, 3).directorPositions.size(), size_t(1));
    QCOMPARE(solveYagi(433, 23).directorPositions.size(), size_t(21));
    // Long wavelengths hold the ratios at their lower limits, short ones at 0.04.
    const YagiResult hf = solveYagi(10, 5);
    QCOMPARE(hf.dRatio, 0.001);
    QCOMPARE(hf.DRatio, 0.002);
    QVERIFY(std::fabs(hf.elementDiameter - 29.9792458) < 1e-9 && std::fabs(hf.boomDiameter - 59.9584916) < 1e-9);
    const YagiResult shf = solveYagi(5000, 5);
    QCOMPARE(shf.dRatio, 0.04);
    QCOMPARE(shf.DRatio, 0.04);
    QVERIFY(std::fabs(shf.elementDiameter - 2.398339664) < 1e-9);
}

void AntennasTest::yagiReflectorNeverShorter()
{
    // Above about 640 MHz a 5 mm element is thick enough for the reflector fit
    // to come out shorter than the 0.482 lambda dipole (at 1 GHz: (0.4593 -
    // 0.005 ln(5/299.79)) x 299.79 = 143.8 against 144.5 mm); the reflector is then
    // made as long as the dipole, with a note.
    const YagiResult r = solveYagi(1000, 3);
    QVERIFY(r.reflectorRaised);
    // 0.482 x 299.792458 mm = 144.4999648 mm for both
    QVERIFY(std::fabs(r.dipole - 144.4999648) < 1e-7);
    QCOMPARE(r.reflector, r.dipole);
    const QStringList lines = qLines(yagiReport(1000, 3, r));
    QVERIFY(lines.first().startsWith(QLatin1String("Note: Reflector lengthened")));
    QCOMPARE(lines.at(1), QStringLiteral("Yagi antenna design"));
    for (double f = 1; f <= 100000; f *= 1.37) {
        const YagiResult y = solveYagi(f, 7);
        QVERIFY2(y.reflector >= y.dipole, qPrintable(QString::number(f)));
    }
    QVERIFY(!solveYagi(433, 3).reflectorRaised);
}

QTEST_APPLESS_MAIN(AntennasTest)
#include "tst_antennas.moc"
