// LED series resistor, NE555 timing and LM317 regulator against hand
// calculations, with the refusals and the report lines.

#include <QtTest>

#include "reportlines.h"

#include "calc/electronics/fordummies.h"

class ForDummiesTest : public QObject
{
    Q_OBJECT

private slots:
    void ledPresets_data();
    void ledPresets();
    void ledResistor_data();
    void ledResistor();
    void ne555_data();
    void ne555();
    void lm317_data();
    void lm317();
};

void ForDummiesTest::ledPresets_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("value");
    QTest::newRow("red in V") << 0 << 1.0 << 1.8;
    QTest::newRow("white in V") << 6 << 1.0 << 3.2;
    QTest::newRow("blue in mV") << 5 << 1e-3 << 3300.0;
    QTest::newRow("green in KV") << 4 << 1e3 << 0.0026;
    QTest::newRow("outside the list") << 7 << 1.0 << -1.0;
    QTest::newRow("no colour") << -1 << 1.0 << -1.0;
}

void ForDummiesTest::ledPresets()
{
    QFETCH(int, colour);
    QFETCH(double, factor);
    QFETCH(double, value);
    QCOMPARE(led::presetInUnit(colour, factor), value);
}

void ForDummiesTest::ledResistor_data()
{
    QTest::addColumn<double>("supply");
    QTest::addColumn<double>("forward");
    QTest::addColumn<double>("current");
    QTest::addColumn<QString>("line");
    // (5 - 1.8) / 0.01 = 320 ohm; 320 * 0.01^2 = 0.032 W
    QTest::newRow("form values") << 5.0 << 1.8 << 0.01 << "R =   320.0 Ω, Rw = 0.032 W";
    // (12 - 3.3) / 0.02 = 435 ohm; 435 * 4e-4 = 0.174 W
    QTest::newRow("blue on 12 V") << 12.0 << 3.3 << 0.02 << "R =   435.0 Ω, Rw = 0.174 W";
    QTest::newRow("no headroom") << 3.3 << 3.3 << 0.02 << "R =     0.0 Ω, Rw = 0.000 W";
    QTest::newRow("zero current") << 5.0 << 1.8 << 0.0 << "Note: the LED current is zero, so no resistor sets it";
    QTest::newRow("supply too low") << 3.0 << 3.3 << 0.02
                                    << "Note: the supply voltage is below the LED's forward voltage; the LED stays dark";
}

void ForDummiesTest::ledResistor()
{
    QFETCH(double, supply);
    QFETCH(double, forward);
    QFETCH(double, current);
    QFETCH(QString, line);
    QCOMPARE(qLines(led::report(led::solve(supply, forward, current))), QStringList{line});
}

void ForDummiesTest::ne555_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("c1");
    QTest::addColumn<QStringList>("report");
    // 1.1 * 1 k * 10 uF = 11 ms; R2 is read but plays no part
    QTest::newRow("monostable") << 0 << 1e3 << 10e3 << 10e-6
                                << QStringList{"555 Pulse width =   0.011000 s,  11.000 ms", " "};
    // t2 = 0.693 * 10 k * 10 uF = 69.3 ms, t1 = 0.693 * 11 k * 10 uF = 76.23 ms,
    // T = 145.53 ms, f = 6.8714 Hz, duty = 76.23 / 145.53 = 52.381 %
    QTest::newRow("astable") << 1 << 1e3 << 10e3 << 10e-6
                             << QStringList{"High level period t1  =  76.230 ms", "Low  level period t2  =  69.300 ms",
                                            "Square wave period T  = 145.530 ms", "Square wave frequency =   6.871 Hz",
                                            "Duty cycle            =  52.381 % ", " "};
    // with R1 = 0 both halves are equal: 50 %; T = 2 * 0.693 * 4.7 k * 100 nF = 0.65142 ms
    QTest::newRow("astable, R1 zero") << 1 << 0.0 << 4.7e3 << 100e-9
                                      << QStringList{"High level period t1  =   0.326 ms",
                                                     "Low  level period t2  =   0.326 ms",
                                                     "Square wave period T  =   0.651 ms",
                                                     "Square wave frequency = 1535.108 Hz",
                                                     "Duty cycle            =  50.000 % ", " "};
    QTest::newRow("astable, no capacitor")
        << 1 << 1e3 << 10e3 << 0.0
        << QStringList{"Note: with C1 or both resistors at zero the timer does not oscillate", " "};
}

void ForDummiesTest::ne555()
{
    QFETCH(int, mode);
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, c1);
    QTEST(qLines(ne555::report(mode, r1, r2, c1)), "report");
}

void ForDummiesTest::lm317_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("vout");
    QTest::addColumn<double>("current");
    QTest::addColumn<bool>("heatSink");
    QTest::addColumn<double>("ja");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("junction");
    QTest::addColumn<bool>("alert");
    // R2 = (5 / 1.25 - 1) * 240 = 720; P = 4 * 0.1 = 0.4 W; Tj = 25 + 70 * 0.4 = 53
    QTest::newRow("form inputs") << 9.0 << 5.0 << 0.1 << false << 70.0 << "720" << "0.400 W" << "53.0 °C" << false;
    // on the heat sink: 25 + (26 + 5) * 0.4 = 37.4
    QTest::newRow("heat sink") << 9.0 << 5.0 << 0.1 << true << 70.0 << "720" << "0.400 W" << "37.4 °C" << false;
    // R2 = 0 at the reference; P = 7.75 * 0.12 = 0.93 W; 25 + 70 * 0.93 = 90.1
    QTest::newRow("reference only") << 9.0 << 1.25 << 0.12 << false << 70.0 << "0" << "0.930 W" << "90.1 °C" << false;
    // 25 + 50 * 2.5 = 150: the alert starts at 150
    QTest::newRow("exactly 150") << 10.0 << 5.0 << 0.5 << false << 50.0 << "720" << "2.500 W" << "150.0 °C" << true;
    // R2 = (12 / 1.25 - 1) * 240 = 2064; P = 3 * 1.5 = 4.5; 25 + 31 * 4.5 = 164.5
    QTest::newRow("hot on the sink") << 15.0 << 12.0 << 1.5 << true << 70.0 << "2064" << "4.500 W" << "164.5 °C"
                                     << true;
}

void ForDummiesTest::lm317()
{
    lm317::Input in;
    QFETCH(double, vin);
    QFETCH(double, vout);
    QFETCH(double, current);
    QFETCH(bool, heatSink);
    QFETCH(double, ja);
    in.vin = vin;
    in.vout = vout;
    in.current = current;
    in.ambient = 25;
    in.heatSink = heatSink;
    in.thetaJA = ja;
    in.thetaJC = 5;
    in.heatSinkRes = 26;
    const lm317::Result r = lm317::solve(in);
    QTEST(QString::fromStdString(lm317::r2Text(r.r2)), "r2");
    QTEST(QString::fromStdString(lm317::powerText(r.power)), "power");
    QTEST(QString::fromUtf8(lm317::junctionText(r.junction).c_str()), "junction");
    QTEST(r.alert, "alert");
    QCOMPARE(lm317::maxOutput(vin), vin - 3.0);
}

QTEST_APPLESS_MAIN(ForDummiesTest)
#include "tst_fordummies.moc"
