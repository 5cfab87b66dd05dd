// Heat sink, thermoelectric cooler and step motor: the figures against hand
// calculations and electrelated_expected.py (another route), the catalogue lookups and
// the report lines.

#include <QtTest>

#include "calc/electronics/heatsink.h"
#include "calc/electronics/stepmotor.h"
#include "calc/electronics/thermoelectric.h"

#include "heatsinkcases.h"

class ThermalTest : public QObject
{
    Q_OBJECT

private slots:
    void heatSinkTemperatures_data();
    void heatSinkTemperatures();
    void fanFactorSteps_data();
    void fanFactorSteps();
    void heatSinkReport();
    void catalogueLookup_data();
    void catalogueLookup();
    void catalogueTable();
    void packages();
    void cooler_data();
    void cooler();
    void coolerRefusals_data();
    void coolerRefusals();
    void coolerNotes_data();
    void coolerNotes();
    void coolerReport();
    void stepMotor_data();
    void stepMotor();
    void stepMotorReport_data();
    void stepMotorReport();
};

static QString q(const std::string &s)
{
    return QString::fromUtf8(s.c_str());
}

static bool near(double a, double b, double tol = 1e-9)
{
    return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b));
}

void ThermalTest::heatSinkTemperatures_data()
{
    heatSinkCases();
    // a flow between steps takes the lower step's factor
    QTest::newRow("fan 105") << 10 << 1.52 << 0 << 2.0 << true << 105 << 150.0
                             << "34.4 °C" << "49.6 °C" << "hswf.png";
    // TO-126 Sil-Pad 1.6, fan 350 (0.2): Rsa' = 0.8; 25 + 24 = 49; 25 + (3.5 + 1.6 + 0.8)*30 = 202
    QTest::newRow("TO-126 Sil-Pad, strong fan") << 30 << 3.5 << 20 << 4.0 << true << 350 << 175.0
                                                << "49.0 °C" << "202.0 °C" << "hswfHot.png";
    // TO-3 mica 0.5, fan 30 (0.79): Rsa' = 0.79; 25 + 79 = 104; 25 + (0.7 + 0.5 + 0.79)*100 = 224
    QTest::newRow("TO-3 mica, weakest fan") << 100 << 0.7 << 3 << 1.0 << true << 30 << 230.0
                                            << "104.0 °C" << "224.0 °C" << "hswf.png";
}

void ThermalTest::heatSinkTemperatures()
{
    QFETCH(int, power);
    QFETCH(double, rjc);
    QFETCH(int, mounting);
    QFETCH(double, rsa);
    QFETCH(bool, fan);
    QFETCH(int, flow);
    QFETCH(double, maxJunction);
    heatsink::Input in;
    in.power = power;
    in.ambient = 25;
    in.maxJunction = maxJunction;
    in.rjc = rjc;
    in.mounting = mounting;
    in.rsa = rsa;
    in.fan = fan;
    in.fanFlow = flow;
    const heatsink::Result r = heatsink::solve(in);
    QTEST(q(heatsink::temperatureText(r.sinkTemp)), "sink");
    QTEST(q(heatsink::temperatureText(r.junctionTemp)), "junction");
    QTEST(q(heatsink::pictureName(fan, r.tooHot)), "picture");
}

void ThermalTest::fanFactorSteps_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<double>("factor");
    QTest::newRow("30") << 30 << 0.79;
    QTest::newRow("39") << 39 << 0.79;
    QTest::newRow("40") << 40 << 0.72;
    QTest::newRow("200") << 200 << 0.32;
    QTest::newRow("300 and 310 share") << 310 << 0.22;
    QTest::newRow("350") << 350 << 0.2;
    QTest::newRow("below the range") << 0 << 0.79;
    QTest::newRow("above the range") << 1000 << 0.2;
}

void ThermalTest::fanFactorSteps()
{
    QFETCH(int, flow);
    QTEST(heatsink::fanFactor(flow), "factor");
}

void ThermalTest::heatSinkReport()
{
    heatsink::ReportInput in;
    in.power = 10;
    in.maxJunction = 150;
    in.rjc = 1.52;
    in.rsa = 2.5;
    in.ambient = 25;
    in.mounting = "TO-3 Sil-Pad";
    in.typeText = "Heat sink type: 40";
    in.lengthText = "Heat sink length: 100 mm";
    in.fan = false;
    in.fanFlow = 120;
    in.junctionText = "69.2 °C";
    in.sinkText = "50.0 °C";
    QStringList lines;
    for (const std::string &l : heatsink::report(in))
        lines << q(l);
    const QStringList expected{
        "Heat sink report",
        "Parameters:",
        "1) Power dissipated by the device    :         10 W",
        "2) Max junction temperature          :    150.000 °C",
        "3) Package thermal resistance        :      1.520 °C/W",
        "4) Heat sink thermal resistance      :      2.500 °C/W",
        "5) Workplace temperature             :     25.000 °C",
        "6) Insulation method on the heat sink: TO-3 Sil-Pad",
        "7) Heat sink type: 40",
        "8) Heat sink length: 100 mm",
        "9) Fan not used",
        "\tJunction  temperature : 69.2 °C",
        "\tHeat sink temperature : 50.0 °C",
        " ",
    };
    QCOMPARE(lines, expected);
    in.fan = true;
    const std::vector<std::string> withFan = heatsink::report(in);
    QCOMPARE(q(withFan[10]), QStringLiteral("9) Volumetric flow rate of the fan   : 120 m3/h"));
    // a junction at or above its maximum is said in words, not only by the
    // picture: TO-3 mica, weakest fan, 100 W (the "TO-3 mica" row above)
    heatsink::Input hot;
    hot.power = 100;
    hot.ambient = 25;
    hot.maxJunction = 150;
    hot.rjc = 0.7;
    hot.mounting = 3;
    hot.rsa = 1.0;
    hot.fan = true;
    hot.fanFlow = 30;
    const heatsink::Result r = heatsink::solve(hot);
    in.junctionTemp = r.junctionTemp;
    const std::vector<std::string> tooHot = heatsink::report(in);
    QCOMPARE(tooHot.size(), lines.size() + 1);
    QCOMPARE(q(tooHot[13]), QStringLiteral("Note: the junction would reach 224.0 °C, at or above its maximum of 150.0 °C: "
                                           "the device needs a heat sink of lower thermal resistance, a fan or less power"));
    // the box's smallest maximum, 0.001 °C, is named as typed (it read 0.0)
    in.maxJunction = 0.001;
    QCOMPARE(q(heatsink::report(in)[13]),
             QStringLiteral("Note: the junction would reach 224.0 °C, at or above its maximum of 0.001 °C: "
                            "the device needs a heat sink of lower thermal resistance, a fan or less power"));
}

void ThermalTest::catalogueLookup_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<int>("usedLength");
    // a sink of one length is named at the length its greyed gallery box
    // shows, 25 mm, whatever the box held before (it was named 0 mm long)
    QTest::newRow("1, any length") << 1 << 100 << 65.0 << 25;
    QTest::newRow("10 takes the table's 6") << 10 << 25 << 6.0 << 25;
    QTest::newRow("15 takes 7.6") << 15 << 25 << 7.6 << 25;
    QTest::newRow("17") << 17 << 150 << 5.8 << 25;
    QTest::newRow("18 at 25") << 18 << 25 << 10.0 << 25;
    QTest::newRow("18 at 150") << 18 << 150 << 4.8 << 150;
    QTest::newRow("20 at 100") << 20 << 100 << 4.7 << 100;
    QTest::newRow("40 at 100") << 40 << 100 << 1.9 << 100;
    QTest::newRow("40 at 60 uses 50") << 40 << 60 << 2.6 << 60;
    QTest::newRow("40 at 149 uses 125") << 40 << 149 << 1.6 << 149;
    // 50 and 51 at 100 mm read 1.9 and 1.5, below their own 125 mm figures
    QTest::newRow("50 at 100") << 50 << 100 << 2.9 << 100;
    QTest::newRow("50 at 125") << 50 << 125 << 2.4 << 125;
    QTest::newRow("51 at 100") << 51 << 100 << 1.95 << 100;
    QTest::newRow("51 at 125") << 51 << 125 << 1.9 << 125;
    QTest::newRow("86 at 150, last entry") << 86 << 150 << 0.6 << 150;
}

void ThermalTest::catalogueLookup()
{
    QFETCH(int, number);
    QFETCH(int, length);
    QTEST(heatsink::heatSinkResistance(number, length), "resistance");
    QTEST(heatsink::lookupLength(number, length), "usedLength");
}

void ThermalTest::catalogueTable()
{
    QCOMPARE(heatsink::tableSize, 431);
    QCOMPARE(heatsink::tableEntry(0), 65.0);
    QCOMPARE(heatsink::tableEntry(17), 10.0);  // sink 18 at 25 mm
    QCOMPARE(heatsink::tableEntry(430), 0.6);  // sink 86 at 150 mm
    QCOMPARE(q(heatsink::heatSinkLabel(1)), QStringLiteral("1 - 65 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(29)), QStringLiteral("29 - 4:2.1 °C/W"));
    // labels that named other figures than their sinks': 10 "8", 15 "7.8",
    // 55 "2.2:1.95", 60 "3.4:1.5", 50 "6.5:2.4", 51 "3.5:1.4"
    QCOMPARE(q(heatsink::heatSinkLabel(10)), QStringLiteral("10 - 6 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(15)), QStringLiteral("15 - 7.6 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(55)), QStringLiteral("55 - 2.2:0.95 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(60)), QStringLiteral("60 - 3.4:1 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(50)), QStringLiteral("50 - 6.5:2.2 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(51)), QStringLiteral("51 - 3.5:1.8 °C/W"));
    QCOMPARE(q(heatsink::heatSinkLabel(86)), QStringLiteral("86 - 3:0.6 °C/W"));
    QVERIFY(heatsink::heatSinkLabel(0).empty());
    QVERIFY(heatsink::heatSinkLabel(87).empty());
    QCOMPARE(heatsink::heatSinkResistance(87, 25), 0.0);
    // over the whole table: a longer piece of one profile never reads worse,
    // and each label states the number and the figures its sink computes with
    // (its one figure, or those at 25 and 150 mm)
    for (int n = 18; n <= 86; ++n)
        for (int len = 50; len <= 150; len += 25)
            QVERIFY2(heatsink::heatSinkResistance(n, len) <= heatsink::heatSinkResistance(n, len - 25),
                     qPrintable(QStringLiteral("%1 at %2").arg(n).arg(len)));
    const QRegularExpression labelForm(QStringLiteral("^(\\d+) - ([0-9.]+)(?::([0-9.]+))? °C/W$"));
    for (int n = 1; n <= 86; ++n) {
        const QRegularExpressionMatch m = labelForm.match(q(heatsink::heatSinkLabel(n)));
        QVERIFY2(m.hasMatch(), qPrintable(q(heatsink::heatSinkLabel(n))));
        QCOMPARE(m.captured(1).toInt(), n);
        QCOMPARE(m.captured(2).toDouble(), heatsink::heatSinkResistance(n, 25));
        if (n <= 17)
            QVERIFY(m.captured(3).isEmpty());
        else
            QCOMPARE(m.captured(3).toDouble(), heatsink::heatSinkResistance(n, 150));
    }
}

void ThermalTest::packages()
{
    const double expected[16] = {0, 35, 3.5, 2, 2.5, 12.5, 1, 1.25, 7.6, 7.6, 3, 1.8, 0.9, 0.9, 5, 1.52};
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(heatsink::packageResistance(n), expected[n]);
        QVERIFY(q(heatsink::packageLabel(n)).startsWith(QStringLiteral("%1 : ").arg(n)));
    }
    QCOMPARE(q(heatsink::packageLabel(12)), QStringLiteral("12 : SOT-467"));
    QCOMPARE(heatsink::packageResistance(0), 0.0);
    QCOMPARE(heatsink::packageResistance(16), 0.0);
}

void ThermalTest::cooler_data()
{
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("qload");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("qmax");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("imax");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("ta");
    QTest::addColumn<double>("cold");
    QTest::addColumn<double>("hot");
    QTest::addColumn<double>("qh");
    QTest::addColumn<QString>("labels");
    // from electrelated_expected.py
    QTest::newRow("form start") << 6.0 << 0.001 << 0.000001 << 50.0 << 1.5 << 8.0 << 0.7 << 1.5 << 25.0
                                << 57.995057593 << 124.422247586 << 66.281498390 << "58.0 124.4 66.4";
    QTest::newRow("drive 0.1 A") << 0.1 << 0.001 << 0.000001 << 50.0 << 1.5 << 8.0 << 0.7 << 1.5 << 25.0
                                 << 23.296857006 << 25.034711716 << 0.023141144 << "23.3 25.0 1.7";
    // a jump of -0.00143 °C keeps its digits (it read -0.0)
    QTest::newRow("drive 0 A") << 0.0 << 0.001 << 0.000001 << 50.0 << 1.5 << 8.0 << 0.7 << 1.5 << 25.0
                               << 25.002928563 << 25.001499996 << 0.000999997 << "25.0 25.0 -0.00143";
    QTest::newRow("drive 3 A") << 3.0 << 0.001 << 0.000001 << 50.0 << 1.5 << 8.0 << 0.7 << 1.5 << 25.0
                               << 9.650175737 << 52.505868095 << 18.337245396 << "9.7 52.5 42.9";
    // the load's leak comes from the ambient, and is pumped to the heat sink too
    QTest::newRow("leaky load") << 3.0 << 2.0 << 0.4 << 50.0 << 1.5 << 8.0 << 0.7 << 1.5 << 25.0
                                << 20.145415743 << 57.371367597 << 21.580911731 << "20.1 57.4 37.2";
    QTest::newRow("12706 class") << 4.0 << 10.0 << 0.05 << 53.0 << 1.98 << 6.1 << 53.0 / 66 << 0.4 << 30.0
                                 << 10.044492029 << 49.983611189 << 49.959027972 << "10.0 50.0 39.9";
    // TEC1-12706 at 4 A, 2 W load leaking 0.3 W/°C, 1 °C/W sink: was 32.6 / 37.3
    QTest::newRow("TEC1-12706 loaded") << 4.0 << 2.0 << 0.3 << 50.7 << 1.98 << 6.1 << 0.76 << 1.0 << 25.0
                                       << 19.082272871 << 68.801461688 << 43.801461688 << "19.1 68.8 49.7";
    // an ideal heat sink keeps the data sheet's corners: dTmax without load,
    // Qmax without temperature difference
    QTest::newRow("corner dTmax") << 6.1 << 0.0 << 0.0 << 50.7 << 1.98 << 6.1 << 50.7 / 67 << 0.0 << 25.0
                                  << -42.0 << 25.0 << 93.347238202 << "-42.0 25.0 67.0";
    QTest::newRow("corner Qmax") << 6.1 << 50.7 << 0.0 << 50.7 << 1.98 << 6.1 << 50.7 / 67 << 0.0 << 25.0
                                 << 25.0 << 25.0 << 124.3758 << "25.0 25.0 0.0";
}

void ThermalTest::cooler()
{
    tec::Input in;
    QFETCH(double, i);
    QFETCH(double, qload);
    QFETCH(double, g);
    QFETCH(double, qmax);
    QFETCH(double, r);
    QFETCH(double, imax);
    QFETCH(double, k);
    QFETCH(double, rs);
    QFETCH(double, ta);
    QFETCH(double, cold);
    QFETCH(double, hot);
    QFETCH(double, qh);
    QFETCH(QString, labels);
    in.i = i;
    in.qload = qload;
    in.g = g;
    in.qmax = qmax;
    in.r = r;
    in.imax = imax;
    in.k = k;
    in.rs = rs;
    in.ambient = ta;
    const tec::Result res = tec::solve(in);
    QVERIFY(res.valid);
    QVERIFY2(near(res.cold, cold, 1e-8), qPrintable(QString::number(res.cold, 'g', 12)));
    QVERIFY2(near(res.hot, hot, 1e-8), qPrintable(QString::number(res.hot, 'g', 12)));
    QVERIFY2(near(res.qh, qh, 1e-8), qPrintable(QString::number(res.qh, 'g', 12)));
    // energy balance: the heat sink receives the cold side's heat plus the
    // input V I, the Joule heat and the work against the Seebeck voltage
    QVERIFY(near(res.power, i * i * r + res.seebeck * i * res.delta, 1e-12));
    QVERIFY(near(res.qh, res.qc + res.power, 1e-12));
    QCOMPARE(q(tec::labelText(res.cold)) + ' ' + q(tec::labelText(res.hot)) + ' ' + q(tec::labelText(res.delta)),
             labels);
}

void ThermalTest::coolerRefusals_data()
{
    QTest::addColumn<double>("imax");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("note");
    QTest::newRow("no maximum current") << 0.0 << 0.7 << 0.000001
                                        << "Note: the module's maximum current is zero, so its data give no figures";
    QTest::newRow("no conductance") << 8.0 << 0.0 << 0.0
                                    << "Note: neither the module nor the load conducts heat (both conductances are zero)";
}

void ThermalTest::coolerRefusals()
{
    QFETCH(double, imax);
    QFETCH(double, k);
    QFETCH(double, g);
    tec::Input in;
    in.qmax = 50;
    in.r = 1.5;
    in.i = 6;
    in.imax = imax;
    in.k = k;
    in.g = g;
    in.rs = 1.5;
    in.ambient = 25;
    const tec::Result res = tec::solve(in);
    QVERIFY(!res.valid);
    QCOMPARE(res.notes.size(), std::size_t(1));
    QTEST(q(res.notes[0]), "note");
    QCOMPARE(tec::conductance(50, 0), 0.0);
    QCOMPARE(tec::conductance(50, 66), 50.0 / 66);

    // 100 A through 1.5 ohm on a 1000 °C/W sink: the heat balances meet only
    // above 10 000 °C, so there is no working point to show
    in.imax = 8;
    in.k = 0.7;
    in.g = 10;
    in.i = 100;
    in.rs = 1000;
    const tec::Result runaway = tec::solve(in);
    QVERIFY(!runaway.valid);
    QCOMPARE(runaway.notes.size(), std::size_t(2));
    QVERIFY(q(runaway.notes[0]).contains(QStringLiteral("above the module's maximum current")));
    QCOMPARE(q(runaway.notes[1]),
             QStringLiteral("Note: no steady state: the heat sink cannot carry away the heat the module gives it"));
}

// Working points the page must not print as ordinary ones; which note applies
// comes from electrelated_expected.py ("unusual" cases, Newton on the balances).
void ThermalTest::coolerNotes_data()
{
    QTest::addColumn<double>("qmax");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("imax");
    QTest::addColumn<double>("qload");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("k");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("labels");
    const QString imaxNote = QStringLiteral("Note: the drive current (%1 A) is above the module's maximum current "
                                            "Imax (%2 A): the module is driven outside its ratings");
    const QString negative = QStringLiteral("Note: the temperature jump is negative: the cold side ends warmer than "
                                            "the hot side, so the module heats its load instead of cooling it");
    const QString figures = QStringLiteral("Note: with K = %1 W/°C the module's figures would cool its cold side to "
                                           "absolute zero or below (Qmax / K is at least the ambient's absolute "
                                           "temperature): K is too small for Qmax, so no temperatures are shown");
    // was -356075.0 °C; the balance alone gives -4.6e7 °C
    QTest::newRow("form, K 0") << 50.0 << 1.5 << 6.0 << 8.0 << 0.001 << 0.000001 << 0.0
                               << QStringList{figures.arg(QStringLiteral("0.00"))} << "";
    // was -259.7 °C beside a 155.9 °C hot side: Qmax / K = 507 °C from 298 K
    QTest::newRow("TEC1-12706 4 A K 0.1") << 50.7 << 1.98 << 4.0 << 6.1 << 0.001 << 0.000001 << 0.1
                                          << QStringList{figures.arg(QStringLiteral("0.10"))} << "";
    // K 0.12 (8.2 / 67 to two decimals) still holds: Qmax / K = 68 °C
    QTest::newRow("TEC1-03104 10 A") << 8.2 << 0.78 << 10.0 << 4.0 << 0.001 << 0.000001 << 0.12
                                     << QStringList{imaxNote.arg(QStringLiteral("10.00"), QStringLiteral("4.00")),
                                                    negative}
                                     << "163.0 138.8 -24.2";
    QTest::newRow("40 W load at 3 A") << 50.0 << 1.5 << 3.0 << 8.0 << 40.0 << 0.0 << 0.7 << QStringList{negative}
                                      << "117.4 103.2 -14.3";
    // Qmax / K = 299.4 °C from 298.15 K: just refused
    QTest::newRow("K at the limit") << 50.0 << 1.5 << 3.0 << 8.0 << 0.001 << 0.000001 << 0.167
                                    << QStringList{figures.arg(QStringLiteral("0.167"))} << "";
    QTest::newRow("at Imax, ordinary") << 50.0 << 1.5 << 8.0 << 8.0 << 0.001 << 0.000001 << 0.7 << QStringList{}
                                       << "";
    // Data of no module: a smaller current than Imax would pump more than Qmax.
    const QString noModule = QStringLiteral("Note: Qmax (%1 W) is below Imax²·R / 2 (%2 W): a current below Imax "
                                            "would pump more than the module's maximum heat transfer, so these "
                                            "figures cannot belong to one module and no temperatures are shown");
    // was -272.5 °C, 0.6 K, pumping at 63 times Carnot's COP (0.133 for 0.00212)
    QTest::newRow("Qmax 1, R 10, Imax 10") << 1.0 << 10.0 << 1.0 << 10.0 << 5.0 << 0.01 << 0.122
                                           << QStringList{noModule.arg(QStringLiteral("1.00"), QStringLiteral("500.00"))}
                                           << "";
    // TEC1-03104 with Imax typed as 1000 A: was -240.5 °C at 0.1 A
    QTest::newRow("TEC1-03104, Imax 1000") << 8.2 << 0.78 << 0.1 << 1000.0 << 0.001 << 0.000001 << 0.122388
                                           << QStringList{noModule.arg(QStringLiteral("8.20"), QStringLiteral("390000.00"))}
                                           << "";
    // Qmax and K pass, R is small, and 20 A is far above Imax: the balance
    // lifts 27.2 W from -197.1 °C to 261.8 °C with 130.7 W, a COP of 0.208
    // where Carnot allows 0.166
    QTest::newRow("above Carnot") << 50.0 << 0.05 << 20.0 << 8.0 << 5.0 << 0.1 << 0.2
                                  << QStringList{imaxNote.arg(QStringLiteral("20.00"), QStringLiteral("8.00")),
                                                 QStringLiteral("Note: these figures would lift 27.2 W from -197.1 °C "
                                                                "to 261.8 °C with 131 W, a COP of 0.208 above "
                                                                "Carnot's 0.166: they break the second law of "
                                                                "thermodynamics, so no temperatures are shown")}
                                  << "";
}

void ThermalTest::coolerNotes()
{
    tec::Input in;
    QFETCH(double, qmax);
    QFETCH(double, r);
    QFETCH(double, i);
    QFETCH(double, imax);
    QFETCH(double, qload);
    QFETCH(double, g);
    QFETCH(double, k);
    QFETCH(QStringList, notes);
    QFETCH(QString, labels);
    in.qmax = qmax;
    in.r = r;
    in.i = i;
    in.imax = imax;
    in.qload = qload;
    in.g = g;
    in.k = k;
    in.rs = 1.5;
    in.ambient = 25;
    const tec::Result res = tec::solve(in);
    QStringList got;
    for (const std::string &n : res.notes)
        got << q(n);
    QCOMPARE(got, notes);
    const bool shown = !labels.isEmpty() || notes.isEmpty();
    QCOMPARE(res.valid, shown);
    if (!labels.isEmpty())
        QCOMPARE(q(tec::labelText(res.cold)) + ' ' + q(tec::labelText(res.hot)) + ' ' + q(tec::labelText(res.delta)),
                 labels);
    // whatever is shown lies above absolute zero
    if (res.valid)
        QVERIFY(res.cold > -273.15 && res.hot > -273.15);
    // the report carries the notes between the inputs and the temperatures
    const std::vector<std::string> lines = tec::report(in, "N.D.", "x", "y", "z", res.notes);
    for (int n = 0; n < notes.size(); ++n)
        QCOMPARE(q(lines[12 + n]), notes[n]);
    QCOMPARE(q(lines[12 + notes.size()]), QStringLiteral("\tCold part temperature =      x °C"));
}

void ThermalTest::coolerReport()
{
    tec::Input in;
    in.qmax = 50;
    in.r = 1.5;
    in.i = 6;
    in.imax = 8;
    in.qload = 0.001;
    in.g = 0.000001;
    in.k = 0.7;
    in.rs = 1.5;
    in.ambient = 25;
    QStringList lines;
    for (const std::string &l : tec::report(in, "TEC1-12706 \u00b5", "39.6", "106.0", "66.4", {}))
        lines << q(l);
    const QStringList expected{
        "TEC calculator",
        "Parameters:",
        " 1) Peltier model: TEC1-12706 µ",
        " 2) Maximum heat transfer Qmax              =  50.00 W",
        " 3) TEC resistance                          =   1.50 Ω",
        " 4) TEC drive current                       =   6.00 A",
        " 5) TEC max current                         =   8.00 A",
        " 6) Heat produced by thermal load           =  0.001 W",
        " 7) Conductivity of thermal load to ambient =  0.000001 W/°C",
        " 8) TEC thermal conductivity                =  0.700000 W/°C",
        " 9) Heat sink thermal resistance            =   1.50 °C/W",
        "10) Ambient Temperature                     =  25.00 °C",
        "\tCold part temperature =   39.6 °C",
        "\tHeat sink temperature =  106.0 °C",
        "\tTemperature jump      =   66.4 °C",
        " ",
    };
    QCOMPARE(lines, expected);
    const std::vector<std::string> refused = tec::report(in, "N.D.", "---", "---", "---", {"Note: x"});
    QCOMPARE(q(refused[12]), QStringLiteral("Note: x"));
    QCOMPARE(q(refused[13]), QStringLiteral("\tCold part temperature =    --- °C"));
}

void ThermalTest::stepMotor_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("rpm");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("torque");
    // from electrelated_expected.py
    QTest::newRow("form inputs") << 12.0 << 4.0 << 2.2 << 400 << 1.70454545 << 102.272727 << 1.46666667 << 48.0
                                 << 4.4818032;
    QTest::newRow("24 V, 200 steps") << 24.0 << 2.8 << 3.6 << 200 << 5.95238095 << 357.142857 << 0.84 << 67.2
                                     << 1.79679565;
    QTest::newRow("slowest") << 5.0 << 0.01 << 100000.0 << 51200 << 4.8828125e-05 << 0.0029296875 << 400.0
                             << 0.05 << 162.974662;
}

void ThermalTest::stepMotor()
{
    QFETCH(double, v);
    QFETCH(double, i);
    QFETCH(double, l);
    QFETCH(int, n);
    const StepMotorOutput out = stepmotor::solve(v, i, l, n);
    QFETCH(double, speed);
    QFETCH(double, rpm);
    QFETCH(double, step);
    QFETCH(double, power);
    QFETCH(double, torque);
    QVERIFY(near(out.speed.nearest(), speed, 1e-8));
    QVERIFY(near(out.rpm.nearest(), rpm, 1e-8));
    QVERIFY(near(out.timePerStep.nearest(), step, 1e-8));
    QVERIFY(near(out.power.nearest(), power, 1e-12));
    QVERIFY(near(out.torque.nearest(), torque, 1e-8));
}

void ThermalTest::stepMotorReport_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("expected");
    // The inputs with their boxes' two decimals, the results with their
    // labels' three (by hand: 12 x 4 = 48 W, 2 x 2.2 x 4 / 12 = 1.467 ms,
    // 48 W / (2 pi 1.705 rev/s) = 4.482 Nm, which read 4.5).
    QTest::newRow("page start") << 12.0 << 4.0 << 2.2 << 400
        << QStringList{"Step Motor Calculator", "Parameters:",
                       "1) Supply voltage    :  12.00 V", "2) Phase current     :   4.00 A",
                       "3) Phase inductance  :   2.20 mH", "4) Steps/revolutions :    400",
                       "\tSpeed    :  1.705 rev/s", "\tSpeed    : 102.273 rpm",
                       "\tTime/step:  1.467 ms", "\tPower    : 48.000 W",
                       "\tTorque   :  4.482 Nm"};
    // 2 x 5 mH x 0.5 A / 24 V = 0.2083 ms a step, 24 rev/s: 12 W / (2 pi 24)
    // = 0.0796 Nm, the label's 0.080, which read 0.1 (25 % high)
    QTest::newRow("a tenth of a newton metre") << 24.0 << 0.5 << 5.0 << 200
        << QStringList{"Step Motor Calculator", "Parameters:",
                       "1) Supply voltage    :  24.00 V", "2) Phase current     :   0.50 A",
                       "3) Phase inductance  :   5.00 mH", "4) Steps/revolutions :    200",
                       "\tSpeed    : 24.000 rev/s", "\tSpeed    : 1440.000 rpm",
                       "\tTime/step:  0.208 ms", "\tPower    : 12.000 W",
                       "\tTorque   :  0.080 Nm"};
    // 0.25 A showed as 0.2 A, 0.05 mH as 0.1 mH and 5 x 0.25 = 1.25 W as 1.2 W
    // (a true half to the even neighbour at one decimal) beside the label's 1.250.
    QTest::newRow("quarter ampere") << 5.0 << 0.25 << 0.05 << 400
        << QStringList{"Step Motor Calculator", "Parameters:",
                       "1) Supply voltage    :   5.00 V", "2) Phase current     :   0.25 A",
                       "3) Phase inductance  :   0.05 mH", "4) Steps/revolutions :    400",
                       "\tSpeed    : 500.000 rev/s", "\tSpeed    : 30000.000 rpm",
                       "\tTime/step:  0.005 ms", "\tPower    :  1.250 W",
                       "\tTorque   : 0.000398 Nm"};
}

void ThermalTest::stepMotorReport()
{
    QFETCH(double, v);
    QFETCH(double, i);
    QFETCH(double, l);
    QFETCH(int, n);
    QFETCH(QStringList, expected);
    const StepMotorOutput out = stepmotor::solve(v, i, l, n);
    QStringList lines;
    for (const std::string &line : stepmotor::report(v, i, l, n, out))
        lines << q(line);
    QCOMPARE(lines, expected);
    // each result line shows what the page's label shows
    const Figure results[5] = {out.speed, out.rpm, out.timePerStep, out.power, out.torque};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(lines.at(6 + k).section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, -2).trimmed(),
                 q(stepmotor::labelText(results[k])).trimmed());
    QCOMPARE(q(stepmotor::labelText(stepmotor::solve(12, 4, 2.2, 400).rpm)), QStringLiteral(" 102.273"));
}

QTEST_APPLESS_MAIN(ThermalTest)
#include "tst_thermal.moc"
