// Ohm's law: which boxes take input for each choice, the relations from every
// known pair (worked by hand), the unit a result is shown in, and the report
// line for every quantity in every unit.

#include <QtTest>

#include <cmath>

#include "calc/electronics/ohmslaw.h"

namespace {

// "VR" -> the flags of the voltage and resistance boxes set.
OhmFlags flags(const QString &on)
{
    OhmFlags f{};
    f[OhmVoltage] = on.contains('V');
    f[OhmCurrent] = on.contains('I');
    f[OhmResistance] = on.contains('R');
    f[OhmPower] = on.contains('P');
    return f;
}

OhmQuantity quantity(QChar c)
{
    return c == 'V' ? OhmVoltage : c == 'I' ? OhmCurrent : c == 'R' ? OhmResistance : OhmPower;
}

} // namespace

class OhmsLawTest : public QObject
{
    Q_OBJECT

private slots:
    void enabledBoxes_data();
    void enabledBoxes();
    void knownPairs();
    void partner_data();
    void partner();
    void fromPair_data();
    void fromPair();
    void zeroDivisor();
    void sensibleUnit_data();
    void sensibleUnit();
    void reportEveryUnit_data();
    void reportEveryUnit();
    void reportLines_data();
    void reportLines();
    void packages();
};

void OhmsLawTest::enabledBoxes_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("enabled");
    // the known pair is the two boxes enabled
    QTest::newRow("I from V and R") << 0 << 0 << "VR";
    QTest::newRow("I from P and V") << 0 << 1 << "PV";
    QTest::newRow("I from P and R") << 0 << 2 << "PR";
    QTest::newRow("W from V and I") << 1 << 0 << "VI";
    QTest::newRow("W from R and I") << 1 << 1 << "RI";
    QTest::newRow("W from V and R") << 1 << 2 << "VR";
    QTest::newRow("R from V and I") << 2 << 0 << "VI";
    QTest::newRow("R from V and P") << 2 << 1 << "VP";
    QTest::newRow("R from P and I") << 2 << 2 << "PI";
    QTest::newRow("V from R and I") << 3 << 0 << "RI";
    QTest::newRow("V from P and I") << 3 << 1 << "PI";
    QTest::newRow("V from P and R") << 3 << 2 << "PR";
    QTest::newRow("list being refilled") << 2 << -1 << "VIP";
    QTest::newRow("no measure") << -1 << 0 << "VIRP";
}

void OhmsLawTest::enabledBoxes()
{
    QFETCH(int, measure);
    QFETCH(int, known);
    QFETCH(QString, enabled);
    QCOMPARE(ohmEnabledBoxes(measure, known), flags(enabled));
}

// Each listed pair names exactly the boxes it enables.
void OhmsLawTest::knownPairs()
{
    for (int m = 0; m < 4; ++m) {
        const std::vector<std::string> pairs = ohmKnownPairs(m);
        QCOMPARE(pairs.size(), std::size_t(3));
        for (int k = 0; k < 3; ++k) {
            const QString text = QString::fromStdString(pairs[k]);
            QVERIFY(text.contains(" and "));
            QCOMPARE(ohmEnabledBoxes(m, k), flags(text.left(1) + text.right(1)));
        }
    }
    QVERIFY(ohmKnownPairs(4).empty());
}

void OhmsLawTest::partner_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("partner"); // empty: none
    QTest::newRow("V with R") << "V" << "VR" << "R";
    QTest::newRow("V prefers R to I") << "V" << "VRI" << "R";
    QTest::newRow("V prefers I to P") << "V" << "VIP" << "I";
    QTest::newRow("I prefers V") << "I" << "IRV" << "V";
    QTest::newRow("I prefers R to P") << "I" << "IRP" << "R";
    QTest::newRow("R prefers I to P") << "R" << "RPI" << "I";
    QTest::newRow("P prefers I to R") << "P" << "PRI" << "I";
    QTest::newRow("P with R") << "P" << "PR" << "R";
    QTest::newRow("alone") << "R" << "R" << "";
}

void OhmsLawTest::partner()
{
    QFETCH(QString, edited);
    QFETCH(QString, enabled);
    QFETCH(QString, partner);
    const int found = ohmPartner(quantity(edited[0]), flags(enabled));
    QCOMPARE(found, partner.isEmpty() ? -1 : int(quantity(partner[0])));
}

void OhmsLawTest::fromPair_data()
{
    QTest::addColumn<QString>("known"); // two letters
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("volt");
    QTest::addColumn<double>("amp");
    QTest::addColumn<double>("ohm");
    QTest::addColumn<double>("watt");
    QTest::newRow("V R") << "VR" << 12.0 << 1000.0 << 12.0 << 0.012 << 1000.0 << 0.144;
    QTest::newRow("R V") << "RV" << 1000.0 << 12.0 << 12.0 << 0.012 << 1000.0 << 0.144;
    QTest::newRow("V I") << "VI" << 5.0 << 0.1 << 5.0 << 0.1 << 50.0 << 0.5;
    QTest::newRow("V P") << "VP" << 10.0 << 5.0 << 10.0 << 0.5 << 20.0 << 5.0;
    QTest::newRow("P V") << "PV" << 5.0 << 10.0 << 10.0 << 0.5 << 20.0 << 5.0;
    QTest::newRow("I R") << "IR" << 0.2 << 50.0 << 10.0 << 0.2 << 50.0 << 2.0;
    QTest::newRow("P I") << "PI" << 1.0 << 2.0 << 0.5 << 2.0 << 0.25 << 1.0;
    QTest::newRow("I P") << "IP" << 2.0 << 1.0 << 0.5 << 2.0 << 0.25 << 1.0;
    QTest::newRow("P R") << "PR" << 2.0 << 50.0 << 10.0 << 0.2 << 50.0 << 2.0;
    // 1 V over 10 kΩ: 100 µA and 100 µW, not rounded away
    QTest::newRow("1 V 10 K") << "VR" << 1.0 << 10000.0 << 1.0 << 1e-4 << 10000.0 << 1e-4;
}

void OhmsLawTest::fromPair()
{
    QFETCH(QString, known);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, volt);
    QFETCH(double, amp);
    QFETCH(double, ohm);
    QFETCH(double, watt);
    const OhmValues v = ohmFromPair(quantity(known[0]), a, quantity(known[1]), b);
    QCOMPARE(v[OhmVoltage], volt);
    QCOMPARE(v[OhmCurrent], amp);
    QCOMPARE(v[OhmResistance], ohm);
    QCOMPARE(v[OhmPower], watt);
}

void OhmsLawTest::zeroDivisor()
{
    const OhmValues shorted = ohmFromPair(OhmVoltage, 1.0, OhmResistance, 0.0);
    QVERIFY(std::isinf(shorted[OhmCurrent]));
    const OhmValues nothing = ohmFromPair(OhmVoltage, 0.0, OhmResistance, 0.0);
    QVERIFY(std::isnan(nothing[OhmCurrent]));
}

void OhmsLawTest::sensibleUnit_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("si");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    // current units fA pA nA uA mA A
    QTest::newRow("100 uA from A") << int(OhmCurrent) << 1e-4 << 5 << 3;
    QTest::newRow("0.5 A stays") << int(OhmCurrent) << 0.5 << 5 << 5;
    QTest::newRow("0.1 A stays") << int(OhmCurrent) << 0.1 << 5 << 5;
    QTest::newRow("50 mA from A") << int(OhmCurrent) << 0.05 << 5 << 4;
    QTest::newRow("mA kept when readable") << int(OhmCurrent) << 0.5 << 4 << 4;
    QTest::newRow("5000 A from mA") << int(OhmCurrent) << 5000.0 << 0 << 5;
    QTest::newRow("below the smallest") << int(OhmCurrent) << 1e-17 << 5 << 0;
    QTest::newRow("zero keeps") << int(OhmCurrent) << 0.0 << 5 << 5;
    QTest::newRow("infinite keeps") << int(OhmCurrent) << HUGE_VAL << 2 << 2;
    // power units pW nW uW mW W KW MW
    QTest::newRow("100 uW from W") << int(OhmPower) << 1e-4 << 4 << 2;
    QTest::newRow("2 GW in MW") << int(OhmPower) << 2e9 << 4 << 6;
    // resistance units mΩ Ω KΩ MΩ
    QTest::newRow("250 mΩ from Ω") << int(OhmResistance) << 0.025 << 1 << 0;
    QTest::newRow("20 MΩ kept in KΩ") << int(OhmResistance) << 2e7 << 2 << 2;
}

void OhmsLawTest::sensibleUnit()
{
    QFETCH(int, q);
    QFETCH(double, si);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(ohmSensibleUnit(si, ohmUnitFactors(static_cast<OhmQuantity>(q)), current), expected);
}

// Every quantity in every unit of its list: a result of 0.75 of the unit reads
// 0.750 in that unit (the factors and names as the page's lists give them).
void OhmsLawTest::reportEveryUnit_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("start");
    const struct
    {
        int measure;
        const char *letter;
        QStringList names;
        QList<double> factors;
    } lists[] = {
        {0, "I", {"fA", "pA", "nA", "uA", "mA", "A"}, {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1}},
        {1, "W", {"pW", "nW", "uW", "mW", "W", "KW", "MW"}, {1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3, 1e6}},
        {2, "R", {"mΩ", "Ω", "KΩ", "MΩ"}, {1e-3, 1, 1e3, 1e6}},
        {3, "V", {"pV", "nV", "uV", "mV", "V", "KV"}, {1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3}},
    };
    for (const auto &list : lists)
        for (int u = 0; u < list.names.size(); ++u)
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(list.letter, list.names[u])))
                << list.measure << u << list.factors[u]
                << QStringLiteral("%1 =      0.750 %2").arg(list.letter, list.names[u]);
}

void OhmsLawTest::reportEveryUnit()
{
    QFETCH(int, measure);
    QFETCH(int, unit);
    QFETCH(double, factor);
    QFETCH(QString, start);
    // item 0 of each measure, with the second known value 1 (SI): the result
    // equals the first known value
    OhmReportInput in;
    in.measure = measure;
    in.known = 0;
    const double x = 0.75 * factor;
    switch (measure) {
    case 0: in.values[OhmVoltage] = x, in.values[OhmResistance] = 1; break; // I = V / R
    case 1: in.values[OhmVoltage] = x, in.values[OhmCurrent] = 1; break;    // W = V x I
    case 2: in.values[OhmVoltage] = x, in.values[OhmCurrent] = 1; break;    // R = V / I
    default: in.values[OhmResistance] = x, in.values[OhmCurrent] = 1; break; // V = R x I
    }
    in.unit[measure] = unit;
    const QString line = QString::fromStdString(ohmReport(in));
    QVERIFY2(line.startsWith(start), qPrintable(line));
}

void OhmsLawTest::reportLines_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("known");
    QTest::addColumn<double>("volt");
    QTest::addColumn<double>("amp");
    QTest::addColumn<double>("ohm");
    QTest::addColumn<double>("watt");
    QTest::addColumn<int>("resultUnit");
    QTest::addColumn<int>("package");
    QTest::addColumn<QString>("line");
    // 12 V / 1 K = 12 mA; 0.012 / 1.602176634e-19 = 7.48981e16 electrons a second (was 7.5e+16 with 1.6e-19)
    QTest::newRow("current") << 0 << 0 << 12.0 << 0.0 << 1000.0 << 0.0 << 4 << 1 << "I =     12.000 mA : 7.48981e+16 e-/s";
    // 5 V x 100 mA = 500 mW; 0.5 W x 110 °C/W = 55 °C
    QTest::newRow("power 1206") << 1 << 0 << 5.0 << 0.1 << 0.0 << 0.0 << 3 << 2 << "W =    500.000 mW : dT    55.0 °C";
    QTest::newRow("power 0603") << 1 << 0 << 5.0 << 0.1 << 0.0 << 0.0 << 3 << 0 << "W =    500.000 mW : dT   100.0 °C";
    QTest::newRow("resistance") << 2 << 0 << 10.0 << 0.01 << 0.0 << 0.0 << 2 << 1 << "R =      1.000 KΩ";
    QTest::newRow("voltage from P and R") << 3 << 2 << 0.0 << 0.0 << 50.0 << 2.0 << 4 << 1 << "V =     10.000 V";
    // asked in A and W, 1 V over 10 K reads 100 uA and 100 uW (never 0.000)
    QTest::newRow("100 uA") << 0 << 0 << 1.0 << 0.0 << 10000.0 << 0.0 << 5 << 1 << "I =    100.000 uA : 6.24151e+14 e-/s";
    QTest::newRow("100 uW") << 1 << 2 << 1.0 << 0.0 << 10000.0 << 0.0 << 4 << 1 << "W =    100.000 uW : dT  0.0136 °C";
    // 100 uW x 136 °C/W = 0.0136 °C (read "0.0" before); 1 A is 1 / 1.602176634e-19
    // = 6.24151e18 electrons a second (6.25e+18 before); 1 pV over 100 Mohm is
    // 1e-20 A, 0.0000100 fA and 0.0624151 electrons a second (read "0.000 fA")
    QTest::newRow("1 A") << 0 << 0 << 1.0 << 0.0 << 1.0 << 0.0 << 5 << 1 << "I =      1.000 A : 6.24151e+18 e-/s";
    QTest::newRow("1e-20 A") << 0 << 0 << 1e-12 << 0.0 << 1e8 << 0.0 << 0 << 1 << "I =  0.0000100 fA : 0.0624151 e-/s";
    QTest::newRow("short circuit") << 0 << 0 << 1.0 << 0.0 << 0.0 << 0.0 << 5 << 1 << "Note: I cannot be computed: R is 0";
    QTest::newRow("no current") << 2 << 2 << 0.0 << 0.0 << 0.0 << 1.0 << 1 << 1 << "Note: R cannot be computed: I is 0";
    QTest::newRow("no voltage") << 0 << 1 << 0.0 << 0.0 << 0.0 << 1.0 << 5 << 1 << "Note: I cannot be computed: V is 0";
    // a known box that showed "not computable" holds no value (NaN): nothing is
    // computed from the 0 it holds
    const double none = std::nan("");
    QTest::newRow("R without value") << 0 << 0 << 1.0 << 0.0 << none << 0.0 << 5 << 1 << "Note: I cannot be computed: R has no value";
    QTest::newRow("I without value") << 2 << 0 << 5.0 << none << 0.0 << 0.0 << 1 << 1 << "Note: R cannot be computed: I has no value";
    QTest::newRow("P without value") << 3 << 1 << 0.0 << 2.0 << 0.0 << none << 4 << 1 << "Note: V cannot be computed: P has no value";
}

void OhmsLawTest::reportLines()
{
    QFETCH(int, measure);
    QFETCH(int, known);
    QFETCH(double, volt);
    QFETCH(double, amp);
    QFETCH(double, ohm);
    QFETCH(double, watt);
    QFETCH(int, resultUnit);
    QFETCH(int, package);
    QFETCH(QString, line);
    OhmReportInput in;
    in.measure = measure;
    in.known = known;
    in.values[OhmVoltage] = volt;
    in.values[OhmCurrent] = amp;
    in.values[OhmResistance] = ohm;
    in.values[OhmPower] = watt;
    in.unit = {5, 4, 1, 4};
    in.unit[measure] = resultUnit;
    in.package = package;
    QCOMPARE(QString::fromStdString(ohmReport(in)), line);
}

void OhmsLawTest::packages()
{
    const struct
    {
        const char *rating;
        double rth;
    } expected[] = {{"0.0625W", 200}, {"0.1W", 136}, {"0.125W", 110}, {"0.25W", 95}, {"0.5W", 95}};
    for (int i = 0; i < 5; ++i) {
        const ResistorPackage *p = resistorPackage(i);
        QVERIFY(p);
        QCOMPARE(QString::fromLatin1(p->rating), QString::fromLatin1(expected[i].rating));
        QCOMPARE(p->thermalResistance, expected[i].rth);
    }
    QVERIFY(!resistorPackage(5));
    QVERIFY(!resistorPackage(-1));

    // a thermal resistance typed over the package's counts: 0.5 W x 50 °C/W
    OhmReportInput in;
    in.measure = OhmPower;
    in.values = {0.1, 0.0, 0.0, 5.0};
    in.unit = {5, 3, 1, 4};
    in.package = 2;
    in.thermalResistance = 50;
    QCOMPARE(QString::fromStdString(ohmReport(in)), QStringLiteral("W =    500.000 mW : dT    25.0 °C"));
}

QTEST_APPLESS_MAIN(OhmsLawTest)
#include "tst_ohmslaw.moc"
