// Power supplies: unregulated bridge supply, Cockcroft-Walton multiplier and
// zener regulator, against figures worked by hand (pcb_reference.py).

#include <QtTest>

#include <cmath>

#include "calc/electronics/powersupply.h"
#include "calc/units.h"

#include "reportlines.h"

using namespace psu;

namespace {

UnregulatedInput supply(double vout, double capUf, double load)
{
    UnregulatedInput in;
    in.vin = 230;
    in.hz = 50;
    in.va = 60;
    in.vout = vout;
    in.capUf = capUf;
    in.load = load;
    in.ambient = 25;
    return in;
}

Diode diode(double forwardDrop, double maxCurrent, double thermal)
{
    Diode d;
    d.maxReverse = 1000;
    d.maxCurrent = maxCurrent;
    d.forwardDrop = forwardDrop;
    d.thermalResistance = thermal;
    return d;
}

// The page's inputs as the report echoes them: the supply() above at vin.
UnregulatedEcho echoOf(unsigned vin)
{
    UnregulatedEcho echo;
    echo.vin = vin;
    echo.vout = 12;
    echo.va = 60;
    echo.hz = 50;
    echo.capUf = 2200;
    echo.ambient = 25;
    echo.load = 0.1;
    echo.diodeName = "1N4007 x 4";
    return echo;
}

} // namespace

class PowerCalcTest : public QObject
{
    Q_OBJECT

private slots:
    void unregulatedLabels();
    void unregulatedWarnings_data();
    void unregulatedWarnings();
    void rippleNeverExceedsThePeak();
    void unregulatedWithoutDiode();
    void unregulatedReport();
    void ratioLock_data();
    void ratioLock();
    void lockedReport();
    void multiplier_data();
    void multiplier();
    void multiplierReport();
    void zener();
    void zenerLowMinimum();
    void zenerRefusals_data();
    void zenerRefusals();
    void referenceTable_data();
    void referenceTable();
};

void PowerCalcTest::unregulatedLabels()
{
    // 230 V, 50 Hz, 60 VA, 12 V, 2200 µF, 0.1 A, a 1 V diode: peak 12·√2 − 2 = 14.97 V,
    // ripple 0.1 / (2·50·2200e-6) = 0.455 V, each diode 1 V · 0.05 A
    const Diode d = diode(1.0, 1.0, 60);
    const UnregulatedResult r = solveUnregulated(supply(12, 2200, 0.1), &d);
    QVERIFY(r.hasDiode);
    const UnregulatedLabels l = psu::unregulatedLabels(r);
    QCOMPARE(qText(ratioText(230, 12)), QStringLiteral("19.167"));
    QCOMPARE(loadMaximum(60, 12), 5.0);
    QCOMPARE(qText(l.diodeRatings), QStringLiteral("1000 V : 1 A"));
    QCOMPARE(qText(l.capVoltage), QStringLiteral("Cf - VL : 22 V"));
    QCOMPARE(qText(l.peak), QStringLiteral("14.97 V"));
    QCOMPARE(qText(l.ripple), QStringLiteral("455 mV"));
    QCOMPARE(qText(l.minimum), QStringLiteral("14.52 V"));
    QCOMPARE(qText(l.diodePower), QStringLiteral("0.050 W"));
    QCOMPARE(qText(l.junction), QStringLiteral("28 °C"));   // 25 + 60 · 0.05
    QCOMPARE(qText(l.status), QString());
}

void PowerCalcTest::unregulatedWarnings_data()
{
    QTest::addColumn<double>("vout");
    QTest::addColumn<double>("capUf");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("thermal");
    QTest::addColumn<QString>("status");
    // Pd = 0.5 · I (1 V diodes), Tj = 25 + Rth · Pd
    QTest::newRow("hot diodes") << 12.0 << 22000.0 << 0.8 << 60.0 << "The diodes are hot!";
    QTest::newRow("burning diodes") << 12.0 << 22000.0 << 0.8 << 400.0 << "With this current the diodes burn out!";
    // 2 A from 470 µF: 42.6 V of ripple, clipped to the peak, so the minimum is 0
    // 0.5 A from 470 µF: 10.6 V of ripple under a 14.97 V peak; Tj 27.5 °C
    QTest::newRow("ripple alone") << 12.0 << 470.0 << 0.5 << 10.0 << "Ripple is very high! Increase C1 value.";
    QTest::newRow("ripple, and current above the rating") << 12.0 << 470.0 << 2.0 << 10.0
                                                          << "Ripple is very high! Increase C1 value.\n"
                                                             "Current to high for this diode!";
    QTest::newRow("everything at once") << 12.0 << 470.0 << 2.0 << 200.0
                                        << "With this current the diodes burn out!\n"
                                           "Ripple is very high! Increase C1 value.\nCurrent to high for this diode!";
}

void PowerCalcTest::unregulatedWarnings()
{
    QFETCH(double, vout);
    QFETCH(double, capUf);
    QFETCH(double, load);
    QFETCH(double, thermal);
    QFETCH(QString, status);
    const Diode d = diode(1.0, 1.0, thermal);
    QCOMPARE(qText(solveUnregulated(supply(vout, capUf, load), &d).status), status);
}

void PowerCalcTest::rippleNeverExceedsThePeak()
{
    const Diode d = diode(1.0, 10.0, 10);
    const UnregulatedResult r = solveUnregulated(supply(12, 1, 5), &d);
    QVERIFY(r.ripple.exact() == r.peak.exact());
    QVERIFY(r.minimum.exact().isZero());
    QCOMPARE(qText(psu::unregulatedLabels(r).ripple), QStringLiteral("14.971 V"));
}

void PowerCalcTest::unregulatedWithoutDiode()
{
    const UnregulatedResult r = solveUnregulated(supply(12, 2200, 0.1), nullptr);
    QVERIFY(!r.hasDiode);
    const UnregulatedLabels l = psu::unregulatedLabels(r);
    for (const std::string *text : {&l.diodeRatings, &l.peak, &l.minimum, &l.ripple, &l.diodePower, &l.junction})
        QCOMPARE(qText(*text), QStringLiteral("N.D."));
    QCOMPARE(qText(l.capVoltage), QStringLiteral("Cf - VL : N.D."));
    QVERIFY(!l.status.empty());

    UnregulatedEcho echo;
    echo.diodeName = "1N4007 x 4";
    const QStringList report = qLines(psu::unregulatedReport(echo, r));
    QCOMPARE(report.at(13), QStringLiteral("\tDiode Junction Temp. :      N.D."));
    QCOMPARE(report.at(14), QStringLiteral("\tFilter capacitor  Cf :         0 uF N.D."));
}

void PowerCalcTest::unregulatedReport()
{
    const Diode d = diode(1.0, 1.0, 60);
    QCOMPARE(qLines(psu::unregulatedReport(echoOf(230), solveUnregulated(supply(12, 2200, 0.1), &d))),
             (QStringList{"Unregulated power",
                          "Params:",
                          "1) AC Vin              :       230 Vrms",
                          "2) AC Vout             :        12 Vrms",
                          "3) Transformer power   :        60 VA",
                          "4) AC line frequency   :        50 Hz",
                          "5) Ambient temperature :      25.0 °C",
                          "6) Bridge rectifier    : 1N4007 x 4",
                          "7) Supply current      :     0.100 A",
                          "\tMax output voltage   :   14.97 V",
                          "\tMin output voltage   :   14.52 V",
                          "\tRipple on output     :    455 mV",
                          "\tDiode power          :   0.050 W",
                          "\tDiode Junction Temp. :        28 °C",
                          "\tFilter capacitor  Cf :      2200 uF 22 V"}));
}

void PowerCalcTest::ratioLock_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("volts");     // -1: no place in the 6 to 100 V box
    QTest::addColumn<QString>("peak");  // (Vin / ratio)·√2 − 2 V with 1 V diodes, when it has a place
    QTest::addColumn<QString>("note");
    const QString low = "The locked ratio %1 gives %2 V rms at %3 V,\nbelow the lowest secondary of 6 V: no figures.\n"
                        "Unlock the ratio or raise Vin.";
    // The ratio is read back from its text, 19.167 for 230/12: 230/19.167 is
    // 11.9998. The box shows the nearest whole volt; the supply is computed
    // with Vin / ratio itself (pcb_reference.py, "locked").
    QTest::newRow("230 V stays at 12") << 230.0 << 19.167 << true << 12 << "14.97 V" << "";
    // 5.9999 V: the lowest secondary to the ratio's three decimals
    QTest::newRow("115 V gives 6") << 115.0 << 19.167 << true << 6 << "6.49 V" << "";
    // 100/6 reads 16.667, which gives 5.99988 V: the lowest secondary, locked
    // at 100 V, stays on the page at 100 V
    QTest::newRow("100/6 at 100 V") << 100.0 << 16.667 << true << 6 << "6.49 V" << "";
    // 13.20 V: the box's 13 gave 16.38 V
    QTest::newRow("253 V gives 13.20") << 253.0 << 19.167 << true << 13 << "16.67 V" << "";
    // 12.52 V: the box's 13 gave 16.38 V
    QTest::newRow("240 V gives 12.52") << 240.0 << 19.167 << true << 13 << "15.71 V" << "";
    // Below the lowest secondary, whatever its nearest whole volt: 5.63 V (108
    // V) passed as 6 while 5.48 V (105 V) was refused
    QTest::newRow("108 V gives 5.63") << 108.0 << 19.167 << true << -1 << "" << low.arg("19.167", "5.63", "108");
    QTest::newRow("105 V gives 5.48") << 105.0 << 19.167 << true << -1 << "" << low.arg("19.167", "5.48", "105");
    QTest::newRow("110 V gives 5.74") << 110.0 << 19.167 << true << -1 << "" << low.arg("19.167", "5.74", "110");
    QTest::newRow("110 / 20 gives 5.5") << 110.0 << 20.0 << true << -1 << "" << low.arg("20.000", "5.50", "110");
    // 120 / 20.01 = 5.997 V, which two decimals would print as 6.00
    QTest::newRow("120 / 20.01 gives 5.997") << 120.0 << 20.01 << true << -1 << ""
                                             << low.arg("20.010", "5.997", "120");
    // 270 V, 6 V locked (45.000), then 90 V: 2 V, which the box would clamp to 6
    QTest::newRow("270/6 at 90 V") << 90.0 << 45.0 << true << -1 << "" << low.arg("45.000", "2.00", "90");
    // 230 V, 12 V locked, then 90 V: 90 / 19.167 = 4.6956 V
    QTest::newRow("230/12 at 90 V") << 90.0 << 19.167 << true << -1 << "" << low.arg("19.167", "4.70", "90");
    // 90 V, 100 V locked (0.900), then 270 V: 300 V, which the box would clamp to 100
    QTest::newRow("90/100 at 270 V") << 270.0 << 0.9 << true << -1 << ""
                                     << "The locked ratio 0.900 gives 300.00 V rms at 270 V,\nabove the highest "
                                        "secondary of 100 V: no figures.\nUnlock the ratio or lower Vin.";
    QTest::newRow("no ratio yet") << 230.0 << 0.0 << false << -1 << "" << "";
    QTest::newRow("not a number") << 230.0 << std::nan("") << false << -1 << "" << "";
}

void PowerCalcTest::ratioLock()
{
    QFETCH(double, vin);
    QFETCH(double, ratio);
    QFETCH(bool, known);
    QFETCH(int, volts);
    QFETCH(QString, peak);
    QFETCH(QString, note);
    const LockedSecondary lock = lockedSecondary(vin, ratio, 6, 100);
    QCOMPARE(lock.known, known);
    QCOMPARE(lock.fits, volts >= 0);
    if (lock.fits)
        QCOMPARE(lock.volts, volts);
    QCOMPARE(qText(lock.note), note);
    if (!known)
        return;
    QVERIFY(std::fabs(lock.exact.nearest() - vin / ratio) < 1e-12);

    // Solved under the lock: the figures of the secondary it gives, or none
    // where the box has no place for it (never those of a clamped box).
    const Diode d = diode(1.0, 1.0, 60);
    UnregulatedInput in = supply(lock.fits ? lock.volts : 6, 2200, 0.1);
    in.vin = vin;
    const UnregulatedResult r = solveUnregulated(in, &d, lock);
    QCOMPARE(r.refused, !lock.fits);
    const UnregulatedLabels l = psu::unregulatedLabels(r);
    QCOMPARE(qText(l.diodeRatings), QStringLiteral("1000 V : 1 A"));
    if (lock.fits) {
        QCOMPARE(qText(l.peak), peak);
        return;
    }
    QCOMPARE(qText(l.status), note);
    for (const std::string *text : {&l.peak, &l.minimum, &l.ripple, &l.diodePower, &l.junction})
        QCOMPARE(qText(*text), QStringLiteral("N.D."));
    QCOMPARE(qText(l.capVoltage), QStringLiteral("Cf - VL : N.D."));
}

void PowerCalcTest::lockedReport()
{
    // 230 V with 12 V locked, then 240 V: the box shows 13, the report echoes
    // and computes the 12.52 V the transformer gives (pcb_reference.py, "locked")
    {
        const LockedSecondary lock = lockedSecondary(240, 19.167, 6, 100);
        QCOMPARE(lock.volts, 13);
        const Diode d = diode(1.0, 1.0, 60);
        UnregulatedInput in = supply(13, 2200, 0.1);
        in.vin = 240;
        UnregulatedEcho echo = echoOf(240);
        echo.vout = 13;
        echo.lock = lock;
        const QStringList lines = qLines(psu::unregulatedReport(echo, solveUnregulated(in, &d, lock)));
        QCOMPARE(lines.at(3), QStringLiteral("2) AC Vout             :     12.52 Vrms"));
        QCOMPARE(lines.mid(9, 2), (QStringList{"\tMax output voltage   :   15.71 V", "\tMin output voltage   :   15.25 V"}));
        QCOMPARE(lines.at(14), QStringLiteral("\tFilter capacitor  Cf :      2200 uF 24 V"));
        QVERIFY(secondaryVolts(lock, 13).exact() == lock.exact.exact());
        QVERIFY(secondaryVolts(LockedSecondary{}, 13).exact() == ExactNumber(13));
    }

    // 230 V with 12 V locked, then 90 V: the report echoes the 4.70 V the lock
    // gives, not the box's 12, and says why nothing follows
    const LockedSecondary lock = lockedSecondary(90, 19.167, 6, 100);
    const Diode d = diode(1.0, 1.0, 60);
    UnregulatedInput in = supply(12, 2200, 0.1);
    in.vin = 90;
    UnregulatedEcho echo = echoOf(90);
    echo.lock = lock;
    QCOMPARE(qLines(psu::unregulatedReport(echo, solveUnregulated(in, &d, lock))),
             (QStringList{"Unregulated power",
                          "Params:",
                          "1) AC Vin              :        90 Vrms",
                          "2) AC Vout             :      4.70 Vrms",
                          "3) Transformer power   :        60 VA",
                          "4) AC line frequency   :        50 Hz",
                          "5) Ambient temperature :      25.0 °C",
                          "6) Bridge rectifier    : 1N4007 x 4",
                          "7) Supply current      :     0.100 A",
                          "\tNote: The locked ratio 19.167 gives 4.70 V rms at 90 V, below the lowest secondary of "
                          "6 V: no figures. Unlock the ratio or raise Vin."}));
}

void PowerCalcTest::multiplier_data()
{
    QTest::addColumn<int>("stages");
    QTest::addColumn<int>("vin");
    QTest::addColumn<int>("hz");
    QTest::addColumn<double>("capUf");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("vf");
    QTest::addColumn<QString>("text");
    // no load: 2n(Vpk − Vf); drop k(2n³/3 + n²/2 − n/6) + 2n·Vf, ripple k·n(n+1)/2,
    // k = I/(fC) (pcb_reference.py); multiplier_spice.py simulates the ladder
    QTest::newRow("2 stages, 1 mA, ideal diodes") << 2 << 12 << 50 << 10.0 << 0.001 << 0.0
                                                  << "Eout = 47.9 V : Edrop = 14.0 V : Eripple = 6.000 V";
    QTest::newRow("2 stages, 1 mA, 0.6 V diodes") << 2 << 12 << 50 << 10.0 << 0.001 << 0.6
                                                  << "Eout = 45.5 V : Edrop = 16.4 V : Eripple = 6.000 V";
    QTest::newRow("2 stages, 1 mA, 2 V diodes") << 2 << 12 << 50 << 10.0 << 0.001 << 2.0
                                                << "Eout = 39.9 V : Edrop = 22.0 V : Eripple = 6.000 V";
    QTest::newRow("3 stages, 100 V, 1 kHz, 0.7 V diodes") << 3 << 100 << 1000 << 0.1 << 0.0001 << 0.7
                                                          << "Eout = 816.3 V : Edrop = 26.2 V : Eripple = 6.000 V";
    QTest::newRow("no load, 0.7 V diodes") << 5 << 10 << 50 << 1.0 << 0.0 << 0.7
                                           << "Eout = 134.4 V : Edrop = 7.0 V : Eripple = 0.000 V";
    // 4 · 16.9 V of the 67.9 V: 0.28 V are left
    QTest::newRow("Vf just below the peak, no load") << 2 << 12 << 50 << 10.0 << 0.0 << 16.9
                                                     << "Eout = 0.3 V : Edrop = 67.6 V : Eripple = 0.000 V";
    // the peak is 12·√2 = 16.97 V: no diode ever conducts
    QTest::newRow("Vf above the peak") << 2 << 12 << 50 << 10.0 << 0.001 << 17.0
                                       << "No diode conducts : Vf reaches the input's peak of 16.97 V";
    QTest::newRow("Vf 100 V") << 2 << 12 << 50 << 10.0 << 0.001 << 100.0
                              << "No diode conducts : Vf reaches the input's peak of 16.97 V";
    // 48 V across the diodes with 20 V of drop and ripple: 0.12 V short
    QTest::newRow("the diodes tip it") << 2 << 12 << 50 << 10.0 << 0.001 << 12.0
                                       << "Cannot deliver the load : Dec. Iload or Inc. C or f";
    // drop 140 V and ripple 60 V against 67.9 V: no output figure at all
    QTest::newRow("the load eats the output") << 2 << 12 << 50 << 10.0 << 0.01 << 0.7
                                              << "Cannot deliver the load : Dec. Iload or Inc. C or f";
    // drop 14000 V and ripple 6000 V from 10 nF
    QTest::newRow("10 nF at 1 mA") << 2 << 12 << 50 << 0.01 << 0.001 << 0.7
                                   << "Cannot deliver the load : Dec. Iload or Inc. C or f";
}

void PowerCalcTest::multiplier()
{
    QFETCH(int, stages);
    QFETCH(int, vin);
    QFETCH(int, hz);
    QFETCH(double, capUf);
    QFETCH(double, load);
    QFETCH(double, vf);
    QFETCH(QString, text);
    MultiplierInput in;
    in.stages = stages;
    in.vin = vin;
    in.hz = hz;
    in.capValue = capUf;
    in.capFactor = 1e-6;
    in.load = load;
    in.diodeVf = vf;
    const MultiplierResult r = solveMultiplier(in);
    QCOMPARE(qText(multiplierText(r)), text);
    if (r.usable)
        QVERIFY(r.output.exact() == (r.noLoad - r.drop - r.ripple).exact());
}

void PowerCalcTest::multiplierReport()
{
    MultiplierInput in;
    in.stages = 2;
    in.vin = 12;
    in.hz = 50;
    in.load = 0.001;
    in.capValue = 10;
    in.capUnit = "uF";
    in.capFactor = 1e-6;
    in.diodeVf = 0.7;
    // 4 diodes of 0.7 V: 67.9 − 14.0 − 2.8 − 6.0 (pcb_reference.py)
    QCOMPARE(qLines(psu::multiplierReport(in, solveMultiplier(in))),
             (QStringList{"Voltage Multiplier",
                          "Parameters:",
                          "1) Stages       : 2",
                          "2) Vin (RMS)    :        12 V",
                          "3) Capacitor    :    10.000 uF",
                          "4) Frequency    :        50 Hz",
                          "5) Diode forward:     0.700 V",
                          "6) Current load :  0.001000 A",
                          "\tEout = 45.1 V : Edrop = 16.8 V : Eripple = 6.000 V",
                          "\tEdrop = 14.0 V of the capacitors under load + 2.8 V across the 4 diodes"}));

    // 10 nF: the report says why there is no output (pcb_reference.py)
    in.capValue = 10;
    in.capUnit = "nF";
    in.capFactor = 1e-9;
    const QStringList refused = qLines(psu::multiplierReport(in, solveMultiplier(in)));
    QCOMPARE(refused.size(), 11);
    QCOMPARE(refused.at(8), QStringLiteral("\tCannot deliver the load : Dec. Iload or Inc. C or f"));
    QCOMPARE(refused.at(9), QStringLiteral("\tEdrop = 14000.0 V of the capacitors under load + 2.8 V across the 4 diodes"));
    QCOMPARE(refused.at(10), QStringLiteral("\tEdrop = 14002.8 V and Eripple = 6000.000 V take all of the 67.9 V of "
                                            "ideal diodes at no load"));

    // diodes that never conduct: no figure follows
    in.diodeVf = 20;
    const QStringList dead = qLines(psu::multiplierReport(in, solveMultiplier(in)));
    QCOMPARE(dead.size(), 9);
    QCOMPARE(dead.at(6), QStringLiteral("5) Diode forward:    20.000 V"));
    QCOMPARE(dead.at(8), QStringLiteral("\tNo diode conducts : Vf reaches the input's peak of 16.97 V"));
}

void PowerCalcTest::zener()
{
    // Rs = (10 − 5.1) V / 110 mA; at 12 V the resistor drops 6.9 V
    const ZenerInput in{12, 10, 5.1, 100};
    QCOMPARE(qLines(zenerReport(in, solveZener(in))),
             (QStringList{"Zener Calculator",
                          "Parameters:",
                          "1) Max. input voltage  :    12.0 V",
                          "2) Min. input voltage  :    10.0 V",
                          "3) Output voltage Vout :    5.10 V",
                          "4) Output current   Il :   100.0 mA",
                          "\tZener resistance  Rs :    44.545 Ω - 1.069 W",
                          "\tZener power          :     0.790 W"}));
    // the box's two decimals, which every figure uses: (10 − 5.15) V / 110 mA
    const ZenerInput hundredths{12, 10, 5.15, 100};
    const QStringList lines = qLines(zenerReport(hundredths, solveZener(hundredths)));
    QCOMPARE(lines.at(4), QStringLiteral("3) Output voltage Vout :    5.15 V"));
    QCOMPARE(lines.at(6), QStringLiteral("\tZener resistance  Rs :    44.091 Ω - 1.064 W"));
}

void PowerCalcTest::zenerLowMinimum()
{
    // Less than 0.8 V over the zener at the lowest input: the warning, then the
    // design all the same. Rs = (5.5 − 5.1) V / 110 mA; at 12 V the resistor
    // drops 6.9 V (pcb_reference.py).
    const ZenerInput in{12, 5.5, 5.1, 100};
    QCOMPARE(qLines(zenerReport(in, solveZener(in))),
             (QStringList{"Zener Calculator: Minimum Input Voltage is too low!",
                          "Zener Calculator",
                          "Parameters:",
                          "1) Max. input voltage  :    12.0 V",
                          "2) Min. input voltage  :     5.5 V",
                          "3) Output voltage Vout :    5.10 V",
                          "4) Output current   Il :   100.0 mA",
                          "\tZener resistance  Rs :     3.636 Ω - 13.093 W",
                          "\tZener power          :     9.677 W"}));
}

void PowerCalcTest::zenerRefusals_data()
{
    QTest::addColumn<double>("vinMax");
    QTest::addColumn<double>("vinMin");
    QTest::addColumn<QString>("warning");
    QTest::newRow("minimum at the zener voltage") << 12.0 << 5.1 << "Zener Calculator: Minimum Input Voltage is too low!";
    QTest::newRow("minimum below the zener voltage") << 12.0 << 4.0 << "Zener Calculator: Minimum Input Voltage is too low!";
    QTest::newRow("maximum below the minimum") << 4.0 << 10.0
                                               << "Zener Calculator: Maximum Input Voltage is below the minimum!";
}

void PowerCalcTest::zenerRefusals()
{
    QFETCH(double, vinMax);
    QFETCH(double, vinMin);
    QFETCH(QString, warning);
    const ZenerInput in{vinMax, vinMin, 5.1, 100};
    // the warning alone: no negative resistor or power follows it
    QCOMPARE(qLines(zenerReport(in, solveZener(in))), QStringList{warning});
}

// power_reference.txt (power_reference.py: every figure worked exactly, a peak
// as a + b·√2, rounded once, halves away from zero), or the sweep named by
// POWER_REFERENCE: each case's page texts as the page builds them.
void PowerCalcTest::referenceTable_data()
{
    QTest::addColumn<QStringList>("fields");
    const QByteArray other = qgetenv("POWER_REFERENCE");
    QFile file(other.isEmpty() ? QStringLiteral(QUARVEL_CALC_TEST_DATA "/power_reference.txt") : QString::fromLocal8Bit(other));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        ++number;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('|'));
        for (QString &field : fields)
            field.replace(QLatin1String("\\t"), QLatin1String("\t")).replace(QLatin1String("\\n"), QLatin1String("\n"));
        QTest::addRow("line %d %s", number, qPrintable(fields.first())) << fields;
    }
}

void PowerCalcTest::referenceTable()
{
    QFETCH(QStringList, fields);
    const QString kind = fields.takeFirst();
    const auto number = [&fields](int i) { return fields.at(i).toDouble(); };
    QStringList names, got;
    int inputs = 0;
    if (kind == QLatin1String("U")) {
        inputs = 13;
        UnregulatedInput in;
        in.vin = number(0);
        in.hz = number(1);
        in.va = number(2);
        in.vout = number(3);
        in.capUf = number(4);
        in.load = number(5);
        in.ambient = number(6);
        const Diode d = {number(8), number(9), number(10), number(11)};
        // locked: the ratio of the mains voltage it was locked at, then the page at vin
        LockedSecondary lock;
        std::string ratio;
        double box = in.vout;
        if (fields.at(12) == QLatin1String("-")) {
            ratio = ratioText(in.vin, in.vout);
        } else {
            ratio = ratioText(number(12), in.vout);
            lock = lockedSecondary(in.vin, std::stod(ratio), 6, 100);
            if (lock.fits)
                box = lock.volts;
        }
        in.vout = box;
        const UnregulatedResult r = solveUnregulated(in, &d, lock);
        const UnregulatedLabels l = psu::unregulatedLabels(r);
        names << "ratio" << "box" << "ratings" << "cap" << "peak" << "minimum" << "ripple" << "diodePower"
              << "junction" << "status";
        got << qText(ratio) << QString::number(box) << qText(l.diodeRatings) << qText(l.capVoltage) << qText(l.peak)
            << qText(l.minimum) << qText(l.ripple) << qText(l.diodePower) << qText(l.junction) << qText(l.status);
        UnregulatedEcho echo;
        echo.vin = static_cast<unsigned>(in.vin);
        echo.vout = static_cast<unsigned>(box);
        echo.va = static_cast<unsigned>(in.va);
        echo.hz = static_cast<unsigned>(in.hz);
        echo.capUf = static_cast<unsigned>(in.capUf);
        echo.ambient = in.ambient;
        echo.load = in.load;
        echo.diodeName = fields.at(7).toStdString();
        echo.lock = lock;
        got << qLines(psu::unregulatedReport(echo, r));
    } else if (kind == QLatin1String("M")) {
        inputs = 7;
        MultiplierInput in;
        in.stages = fields.at(0).toInt();
        in.vin = fields.at(1).toInt();
        in.hz = fields.at(2).toInt();
        in.load = number(3);
        in.capValue = number(4);
        const int unit = fields.at(5).toInt();
        in.capUnit = std::vector<std::string>{"pF", "nF", "uF"}.at(static_cast<std::size_t>(unit));
        in.capFactor = units::factor(units::picoFarad, unit);
        in.diodeVf = number(6);
        const MultiplierResult r = solveMultiplier(in);
        names << "label";
        got << qText(multiplierText(r)) << qLines(psu::multiplierReport(in, r));
    } else {
        inputs = 4;
        const ZenerInput in{number(0), number(1), number(2), number(3)};
        got << qLines(zenerReport(in, solveZener(in)));
    }
    const QStringList expected = fields.mid(inputs);
    while (names.size() < expected.size() || names.size() < got.size())
        names << QStringLiteral("line %1").arg(names.size());
    // every text that differs, named, so that a sweep can count them by figure
    QStringList wrong;
    for (int i = 0; i < names.size(); ++i) {
        if (got.value(i) != expected.value(i))
            wrong << QStringLiteral("%1: \"%2\" expected \"%3\"").arg(names.at(i), got.value(i), expected.value(i));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(" || "))));
}

QTEST_APPLESS_MAIN(PowerCalcTest)
#include "tst_powercalc.moc"
