// Power, energy, pressure, length and temperature converters against the unit
// definitions (figures from expected_values.py, worked in exact arithmetic).

#include <QtTest>

#include <cmath>

#include "calc/conversion/unitconverters.h"
#include "calc/exactnumber.h"
#include "calc/textformat.h"
#include "calc/typednumber.h"

using namespace conversion;

namespace {

double rowValue(const QString &family, int from, double x, int to)
{
    if (family == "power")
        return powerRow(from, x)[to];
    if (family == "energy")
        return energyRow(from, x)[to];
    if (family == "pressure")
        return pressureRow(from, x)[to];
    if (family == "length")
        return lengthRow(from, x)[to];
    return temperatureRow(from, x)[to];
}

bool near(double got, double want, double relative)
{
    return std::fabs(got - want) <= relative * std::fabs(want);
}

} // namespace

class UnitConvertersTest : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void decibels_data();
    void decibels();
    void temperatures_data();
    void temperatures();
    void resultsRoundOncePerBox();
    void roundedFigure_data();
    void roundedFigure();
    void heldDigits_data();
    void heldDigits();
    void decimalText_data();
    void decimalText();
    void figuresFromTheDigitsTyped();
    void sweep();
    void decibelSweep();
    void enclosures_data();
    void enclosures();
    void unknownUnitGivesZeros();
    void fitsBox_data();
    void fitsBox();
    void figureFitsBox_data();
    void figureFitsBox();
};

void UnitConvertersTest::conversions_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // Power: mW 0, W 1, kW 2, MW 3, GW 4, hp(I) 7, hp(E) 8, BTU/hr 9
    QTest::newRow("hp(I) in W, 550 ft lbf/s") << "power" << 7 << 1.0 << 1 << 745.699871582270;
    QTest::newRow("hp(E) in W") << "power" << 8 << 1.0 << 1 << 746.0;
    QTest::newRow("BTU/hr in mW") << "power" << 9 << 1.0 << 0 << 293.071070172222;
    QTest::newRow("W in hp(I)") << "power" << 1 << 1.0 << 7 << 0.001341022089595;
    QTest::newRow("W in BTU/hr") << "power" << 1 << 1.0 << 9 << 3.412141633128;
    QTest::newRow("GW in mW") << "power" << 4 << 2.5 << 0 << 2.5e12;
    QTest::newRow("mW in kW") << "power" << 0 << 1234.0 << 2 << 0.001234;
    // Energy: Wh 0, kWh 1, MWh 2, BTU 3, kBTU 4, J 5, kJ 6, MJ 7, GJ 8
    QTest::newRow("kWh in Wh") << "energy" << 1 << 1.0 << 0 << 1000.0;
    QTest::newRow("kWh in BTU") << "energy" << 1 << 1.0 << 3 << 3412.1416331279;
    QTest::newRow("kWh in J") << "energy" << 1 << 1.0 << 5 << 3.6e6;
    QTest::newRow("kWh in MJ") << "energy" << 1 << 1.0 << 7 << 3.6;
    QTest::newRow("BTU in J, IT table") << "energy" << 3 << 1.0 << 5 << 1055.05585262;
    QTest::newRow("GJ in kBTU") << "energy" << 8 << 1.0 << 4 << 947.8171203133;
    // Pressure: Pa 0, bar 1, kgf/cm2 2, inHg 3, psi 4, psf 5, mmH2O 6, inH2O 7, atm 8
    QTest::newRow("atm in Pa") << "pressure" << 8 << 1.0 << 0 << 101325.0;
    QTest::newRow("atm in bar") << "pressure" << 8 << 1.0 << 1 << 1.01325;
    QTest::newRow("atm in psi") << "pressure" << 8 << 1.0 << 4 << 14.695948775513;
    QTest::newRow("atm in inHg") << "pressure" << 8 << 1.0 << 3 << 29.921255579748;
    QTest::newRow("bar in kgf/cm2") << "pressure" << 1 << 1.0 << 2 << 1.019716212978;
    // The same pressure typed as pascals gives the same figure.
    QTest::newRow("1e5 Pa in kgf/cm2") << "pressure" << 0 << 1e5 << 2 << 1.019716212978;
    QTest::newRow("psi in Pa") << "pressure" << 4 << 1.0 << 0 << 6894.757293168;
    QTest::newRow("psi in psf") << "pressure" << 4 << 1.0 << 5 << 144.0;
    QTest::newRow("psi in mmH2O") << "pressure" << 4 << 1.0 << 6 << 703.069579639159;
    QTest::newRow("inH2O in mmH2O") << "pressure" << 7 << 1.0 << 6 << 25.4;
    QTest::newRow("psf in Pa") << "pressure" << 5 << 1.0 << 0 << 47.880258980336;
    // Length: km 0, m 1, cm 2, mm 3, um 4, mi 5, rd 6, yd 7, cf 8, ft 9, in 10, mil 11
    QTest::newRow("mile in km") << "length" << 5 << 1.0 << 0 << 1.609344;
    QTest::newRow("km in ft") << "length" << 0 << 1.0 << 9 << 3280.8398950131234;
    QTest::newRow("rod in yd") << "length" << 6 << 1.0 << 7 << 5.5;
    QTest::newRow("mil in m") << "length" << 11 << 1.0 << 1 << 2.54e-5;
    QTest::newRow("um in mil, no metre rounding") << "length" << 4 << 1.0 << 11 << 0.03937007874015748;
    QTest::newRow("Cape foot in m") << "length" << 8 << 1.0 << 1 << 0.3148584;
    QTest::newRow("1e6 m in Cape feet") << "length" << 1 << 1e6 << 8 << 3176030.8761017651;
    QTest::newRow("km in m, large") << "length" << 0 << 1e9 << 1 << 1e12;
}

void UnitConvertersTest::conversions()
{
    QFETCH(QString, family);
    QFETCH(int, from);
    QFETCH(double, x);
    QFETCH(int, to);
    QFETCH(double, expected);
    const double got = rowValue(family, from, x, to);
    // The figures above are written to 12 decimals (energy to 10).
    const double rounding = family == "energy" ? 5e-11 : family == "length" ? 0.0 : 5e-13;
    QVERIFY2(std::fabs(got - expected) <= 1e-13 * std::fabs(expected) + rounding,
             qPrintable(QString::number(got, 'g', 17)));
    // The typed entry itself comes back as typed.
    QCOMPARE(rowValue(family, from, x, from), x);
}

void UnitConvertersTest::decibels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("mW");
    QTest::addColumn<double>("dBm");
    QTest::addColumn<double>("dBW");

    QTest::newRow("1 W") << 1 << 1.0 << 1000.0 << 30.0 << 0.0;
    QTest::newRow("30 dBm") << 5 << 30.0 << 1000.0 << 30.0 << 0.0;
    QTest::newRow("0 dBW") << 6 << 0.0 << 1000.0 << 30.0 << 0.0;
    QTest::newRow("0 dBm is 1 mW") << 5 << 0.0 << 1.0 << 0.0 << -30.0;
    // Below 1 mW the decibel figures are negative, not 0.
    QTest::newRow("0.0004 W") << 1 << 0.0004 << 0.4 << -3.979400086720 << -33.979400086720;
    QTest::newRow("-100 dBm") << 5 << -100.0 << 1e-10 << -100.0 << -130.0;
    QTest::newRow("1 hp(I)") << 7 << 1.0 << 745699.871582270 << 58.725640683004 << 28.725640683004;
}

void UnitConvertersTest::decibels()
{
    QFETCH(int, from);
    QFETCH(double, x);
    QFETCH(double, mW);
    QFETCH(double, dBm);
    QFETCH(double, dBW);
    const auto row = powerRow(from, x);
    QVERIFY2(near(row[0], mW, 1e-12), qPrintable(QString::number(row[0], 'g', 17)));
    QVERIFY2(std::fabs(row[powerDbm] - dBm) < 1e-11, qPrintable(QString::number(row[powerDbm], 'g', 17)));
    QVERIFY2(std::fabs(row[powerDbw] - dBW) < 1e-11, qPrintable(QString::number(row[powerDbw], 'g', 17)));
}

void UnitConvertersTest::temperatures_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("R");

    QTest::newRow("absolute zero in K") << 0 << 0.0 << 0.0 << -273.15 << -459.67 << 0.0;
    QTest::newRow("absolute zero in F") << 2 << -459.67 << 0.0 << -273.15 << -459.67 << 0.0;
    QTest::newRow("-40 C is -40 F") << 1 << -40.0 << 233.15 << -40.0 << -40.0 << 419.67;
    QTest::newRow("water boils") << 1 << 100.0 << 373.15 << 100.0 << 212.0 << 671.67;
    QTest::newRow("room, from F") << 2 << 68.0 << 293.15 << 20.0 << 68.0 << 527.67;
    QTest::newRow("from R") << 3 << 491.67 << 273.15 << 0.0 << 32.0 << 491.67;
}

void UnitConvertersTest::temperatures()
{
    QFETCH(int, from);
    QFETCH(double, x);
    QFETCH(double, K);
    QFETCH(double, C);
    QFETCH(double, F);
    QFETCH(double, R);
    const auto row = temperatureRow(from, x);
    const double want[] = {K, C, F, R};
    for (int i = 0; i < temperatureUnitCount; ++i)
        QVERIFY2(std::fabs(row[i] - want[i]) < 1e-9, qPrintable(QString("%1: %2").arg(i).arg(row[i], 0, 'g', 17)));
}

void UnitConvertersTest::resultsRoundOncePerBox()
{
    // Every figure rounded once, to its own box's decimals; the rows without
    // decimals are not rounded at all. Lengths are never rounded.
    const std::array<int, powerUnitCount> powerBoxes{0, 3, 6, 6, 6, 6, 6, 6, 6, 6};
    const std::array<int, energyUnitCount> energyBoxes{3, 6, 6, 6, 6, 3, 6, 6, 6};
    std::array<int, pressureUnitCount> pressureBoxes;
    pressureBoxes.fill(10);
    QCOMPARE(powerRow(1, 0.3, powerBoxes)[0], 300.0);
    QCOMPARE(powerRow(0, 1.0, powerBoxes)[7], 0.000001);       // 1.3410220896e-06 hp
    QCOMPARE(pressureRow(0, 1.0, pressureBoxes)[8], 0.0000098692);  // 9.8692326672e-06 atm
    QVERIFY(near(pressureRow(0, 1.0)[8], 1.0 / 101325, 1e-15));
    // 82.9747849764 Pa is 0.000829747849764 bar: 0.0008297478, where rounding
    // first to 12 decimals and then to the box's 10 gave 0.0008297479
    QCOMPARE(pressureRow(0, 82.9747849764, pressureBoxes)[1], 0.0008297478);
    // 27 J is 0.0075 Wh, 0.5 J 0.0000005 MJ: halves, shown as 0.008 and 0.000001
    // (rounding their binary forms gave 0.007 and 0)
    QCOMPARE(energyRow(5, 27.0, energyBoxes)[0], 0.008);
    QCOMPARE(energyRow(5, 0.5, energyBoxes)[7], 0.000001);
    // 1/3600 Wh is finer than the box's 3 decimals: kept, so that the box can
    // say it is below its range
    QVERIFY(near(energyRow(5, 1.0, energyBoxes)[0], 1.0 / 3600, 1e-15));
    // 1 mW is exactly 0 dBm, not a figure below the box's range
    QCOMPARE(powerRow(0, 1.0, powerBoxes)[powerDbm], 0.0);
    QCOMPARE(powerRow(0, 1000.0, powerBoxes)[powerDbw], 0.0);
    const double umInMiles = lengthRow(4, 1.0)[5];
    QVERIFY(std::fabs(umInMiles - 6.2137119223733397e-10) < 1e-24);
    // Lengths round once too, halves away from zero: 0.381 mm is 0.015 in,
    // 799.973 mm 31.495 in, 457.2 um 0.0005 yd (rounding the unrounded
    // double in the box gave 0.01 in, 31.49 in and a yard figure below the
    // box's range).
    const std::array<int, lengthUnitCount> lengthBoxes{6, 6, 4, 3, 1, 6, 4, 3, 3, 3, 2, 1};
    QCOMPARE(lengthRow(3, 0.381, lengthBoxes)[10], 0.02);
    QCOMPARE(lengthRow(3, 799.973, lengthBoxes)[10], 31.5);
    QCOMPARE(lengthRow(4, 457.2, lengthBoxes)[7], 0.001);
    QCOMPARE(lengthRow(4, 457.2, lengthBoxes)[10], 0.02);    // 0.018 in
    QCOMPARE(lengthRow(11, 1.0, lengthBoxes)[4], 25.4);
    // 1 um is 0.0393700787... mil: below the mil box's one decimal, kept
    QVERIFY(near(lengthRow(4, 1.0, lengthBoxes)[11], 1.0 / 25.4, 1e-15));
}

void UnitConvertersTest::roundedFigure_data()
{
    QTest::addColumn<QString>("exact");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    // halves away from zero, on both sides
    QTest::newRow("2.5") << "2.5" << 0 << 3.0;
    QTest::newRow("-2.5") << "-2.5" << 0 << -3.0;
    QTest::newRow("0.125 to 2") << "0.125" << 2 << 0.13;
    QTest::newRow("-0.125 to 2") << "-0.125" << 2 << -0.13;
    QTest::newRow("27 J is 0.0075 Wh") << "0.0075" << 3 << 0.008;
    // a hair below a half-way point is below it, however many digits stand
    // between (…6025 4982: 50000 inH2O in psf)
    QTest::newRow("a hair below 0.0075") << "0.0074999999999999999999" << 3 << 0.007;
    QTest::newRow("50000 inH2O in psf") << "260116.50240060254982" << 10 << 260116.5024006025;
    QTest::newRow("0.00749 is no tie") << "0.00749" << 3 << 0.007;
    QTest::newRow("0.0008297478497640") << "0.000829747849764" << 10 << 0.0008297478;
    // beyond 2^63 in units of the last decimal the figure is rounded all the same
    QTest::newRow("45363002298692000 rd in yd") << "249496512642806000.0004" << 3 << 249496512642806000.0;
    QTest::newRow("1e19 + 0.5") << "10000000000000000000.5" << 0 << 1e19;
    // not zero, but below the last decimal: kept, so that a box can tell
    QTest::newRow("1e-5 at 3 decimals") << "0.00001" << 3 << 1e-5;
    QTest::newRow("1e-333 at 3 decimals") << "1e-333" << 3 << 5e-324;
    QTest::newRow("1e400 is beyond a double") << "1e400" << 0 << HUGE_VAL;
}

void UnitConvertersTest::roundedFigure()
{
    QFETCH(QString, exact);
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QCOMPARE(::roundedFigure(ExactNumber::decimal(exact.toStdString()), decimals), shown);
    // A figure with no exact form rounds its binary value; infinities and NaN
    // stay as they are.
    QCOMPARE(::roundedFigure(0.125L, 2), 0.13);
    QCOMPARE(::roundedFigure(std::nextafter(0.125L, 0.0L), 2), 0.12);
    QCOMPARE(::roundedFigure(static_cast<long double>(HUGE_VAL), 3), HUGE_VAL);
    QVERIFY(std::isnan(::roundedFigure(static_cast<long double>(std::nan("")), 3)));
}

// A figure printed with a box's decimals shows no digit its double does not
// hold: the shortest decimal that reads back as the double (Python's repr of
// it), padded with zeros; "%.*f" wrote out the binary expansion.
void UnitConvertersTest::heldDigits_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("607485.18 kg/cm2 in Pa") << 59573945404.47 << 10 << "59573945404.4700000000";  // %.10f: ...4700012207
    QTest::newRow("0.1 at 10 decimals") << 0.1 << 10 << "0.1000000000";
    QTest::newRow("1e23") << 1e23 << 0 << "100000000000000000000000";  // %.0f: 99999999999999991611392
    QTest::newRow("1e18 at 6 decimals") << 1e18 << 6 << "1000000000000000000.000000";
    QTest::newRow("999999999999 km in um") << 9.99999999999e17 << 1 << "999999999999000000.0";  // %.1f: ...000064.0
    QTest::newRow("negative") << -1.5 << 2 << "-1.50";
    QTest::newRow("whole") << 3.0 << 0 << "3";
    // more decimals than shown: rounded as printf rounds the double
    QTest::newRow("fewer decimals") << 0.1234567 << 3 << "0.123";
    QTest::newRow("2.675 is below the half") << 2.675 << 2 << "2.67";
    QTest::newRow("smallest double") << 5e-324 << 3 << "0.000";
    QTest::newRow("infinity") << HUGE_VAL << 2 << "inf";
}

void UnitConvertersTest::heldDigits()
{
    QFETCH(double, v);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(heldDigitsText(v, decimals)), text);
    // The typed decimal behind a double, to the wide type's precision.
    QCOMPARE(typedDecimal(0.001), 0.001L);
    QCOMPARE(typedDecimal(59573945404.47), 59573945404.47L);
    QCOMPARE(typedDecimal(1e23), 1e23L);
}

// A figure written out with every digit, rounded once (halves away from zero),
// worked by hand.
void UnitConvertersTest::decimalText_data()
{
    QTest::addColumn<QString>("exact");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << "2.5" << 0 << "3";
    QTest::newRow("half away from zero") << "-0.125" << 2 << "-0.13";
    QTest::newRow("padded") << "0.5" << 3 << "0.500";
    QTest::newRow("rounds to 0: no sign") << "-0.0001" << 3 << "0.000";
    QTest::newRow("a hair below a half") << "0.0074999999999999999999" << 3 << "0.007";
    // more digits than a double holds (its nearest double reads …007.064)
    QTest::newRow("16 digits") << "9209698497007.065" << 3 << "9209698497007.065";
    QTest::newRow("1e19 + 0.5") << "10000000000000000000.5" << 0 << "10000000000000000001";
}

void UnitConvertersTest::decimalText()
{
    QFETCH(QString, exact);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ExactNumber::decimal(exact.toStdString()).decimalText(decimals)), text);
}

// The boxes' figures come from the digits typed, not from the double nearest
// them: 9209698497007.065 mm is 920969849700.7065 cm (the double's shortest
// decimal, …007.064, gave …700.7064); 16506010945.046249 kWh x 3.6e6 J is
// 59421639.4021664964 GJ (…046250 gave …402167). A figure past a logarithm
// has its digits too, once they are decided.
void UnitConvertersTest::figuresFromTheDigitsTyped()
{
    const std::array<int, lengthUnitCount> lengthBoxes{6, 6, 4, 3, 1, 6, 4, 3, 3, 3, 2, 1};
    const std::array<int, energyUnitCount> energyBoxes{3, 6, 6, 6, 6, 3, 6, 6, 6};
    const std::array<int, powerUnitCount> powerBoxes{0, 3, 6, 6, 6, 6, 6, 6, 6, 6};
    const auto cm = lengthFigures(3, ExactNumber::decimal("9209698497007.065"), lengthBoxes)[2];
    QCOMPARE(cm.text, std::string("920969849700.7065"));
    QCOMPARE(cm.value, 920969849700.7065);
    const auto typedMm = lengthFigures(3, ExactNumber::decimal("9209698497007.065"), lengthBoxes)[3];
    QCOMPARE(typedMm.text, std::string("9209698497007.065"));
    QCOMPARE(energyFigures(1, ExactNumber::decimal("16506010945.046249"), energyBoxes)[8].text,
             std::string("59421639.402166"));
    // 1 W is 30 dBm exactly; 2 W is 33.0102999566... dBm, past a logarithm
    QCOMPARE(powerFigures(1, ExactNumber::decimal("1"), powerBoxes)[5].text, std::string("30.000000"));
    const auto dbm = powerFigures(1, ExactNumber::decimal("2"), powerBoxes)[5];
    QCOMPARE(dbm.text, std::string("33.010300"));
    QCOMPARE(dbm.value, 33.0103);
    // 1 W is 1e-9 GW: not 0, below the box's 6 decimals, and no digits
    const auto gw = powerFigures(1, ExactNumber::decimal("1"), powerBoxes)[4];
    QVERIFY(gw.text.empty());
    QVERIFY(gw.value > 0.0);
}

// 1500 typed values over the four pages, every box as it shows its figure,
// against exact arithmetic (sweep_expected.py writes sweep.txt).
void UnitConvertersTest::sweep()
{
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/sweep.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    struct Box { int decimals; double minimum, maximum; };
    QMap<int, QVector<Box>> boxes;
    int rows = 0, wrong = 0;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).simplified().split(' ');
        if (f.value(0) == "box") {
            boxes[f[1].toInt()].append({f[3].toInt(), f[4].toDouble(), f[5].toDouble()});
            continue;
        }
        const int page = f[0].toInt(), from = f[1].toInt();
        const double x = f[2].toDouble();
        const QVector<Box> &page_boxes = boxes[page];
        std::vector<double> row;
        std::vector<int> decimals;
        for (const Box &b : page_boxes)
            decimals.push_back(b.decimals);
        const auto take = [&](const auto &values) { row.assign(values.begin(), values.end()); };
        if (page == 0) {
            std::array<int, powerUnitCount> d{};
            std::copy(decimals.begin(), decimals.end(), d.begin());
            take(powerRow(from, x, d));
        } else if (page == 1) {
            std::array<int, energyUnitCount> d{};
            std::copy(decimals.begin(), decimals.end(), d.begin());
            take(energyRow(from, x, d));
        } else if (page == 6) {
            std::array<int, lengthUnitCount> d{};
            std::copy(decimals.begin(), decimals.end(), d.begin());
            take(lengthRow(from, x, d));
        } else {
            std::array<int, pressureUnitCount> d{};
            std::copy(decimals.begin(), decimals.end(), d.begin());
            take(pressureRow(from, x, d));
        }
        ++rows;
        for (int i = 0; i < page_boxes.size(); ++i) {
            if (i == from)
                continue;
            const Box &b = page_boxes[i];
            const double v = row[static_cast<std::size_t>(i)];
            // as the page writes a box
            QString shown;
            if (!boxHolds(v, b.decimals, b.minimum, b.maximum))
                shown = "out";
            else if (boxShowsAsZero(v, b.decimals))
                shown = "below";
            else
                shown = QString::fromStdString(heldDigitsText(v == 0.0 ? 0.0 : v, b.decimals));
            if (shown != f[3 + i]) {
                if (++wrong <= 10)
                    qWarning("%s typed into box %d of page %d: box %d shows %s, exact %s", qPrintable(f[2]),
                             from, page, i, qPrintable(shown), qPrintable(f[3 + i]));
            }
        }
    }
    QVERIFY(rows >= 1500);
    QCOMPARE(wrong, 0);
}

// 3000 powers through the power page's decimal path (the one its boxes show),
// each row through a power of ten or a logarithm: every one of the 27,000
// figures against decimals of 50 and 80 digits (decibel_sweep.py writes
// decibel_sweep.txt). Worked in the widest floating type, 81.7032 dBW gave
// 505064739.500822 BTU/hr for 505064739.50082149897...
void UnitConvertersTest::decibelSweep()
{
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/decibel_sweep.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    struct Box { int decimals; double minimum, maximum; };
    std::vector<Box> boxes;
    std::array<int, powerUnitCount> decimals{};
    int figures = 0, wrong = 0;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).simplified().split(' ');
        if (f.value(0) == "box") {
            decimals[boxes.size()] = f[3].toInt();
            boxes.push_back({f[3].toInt(), f[4].toDouble(), f[5].toDouble()});
            continue;
        }
        QCOMPARE(boxes.size(), std::size_t(powerUnitCount));
        const int from = f[1].toInt();
        // as the page reads the typed box: its digits at the box's decimals
        const std::string typed = ExactNumber::decimal(f[2].toStdString()).decimalText(decimals[from]);
        const auto row = powerFigures(from, ExactNumber::decimal(typed), decimals);
        for (std::size_t i = 0; i < powerUnitCount; ++i) {
            if (static_cast<int>(i) == from)
                continue;
            const Box &b = boxes[i];
            // as the page writes a box
            QString shown;
            if (!conversion::fitsBox(row[i], b.decimals, b.minimum, b.maximum))
                shown = "out";
            else if (row[i].text.empty() && boxShowsAsZero(row[i].value, b.decimals))
                shown = "below";
            else if (row[i].text.empty())
                shown = QString::fromStdString(heldDigitsText(row[i].value, b.decimals));
            else
                shown = QString::fromStdString(row[i].text);
            ++figures;
            if (shown != f[3 + static_cast<int>(i)] && ++wrong <= 10)
                qWarning("%s typed into box %d: box %d shows %s, exact %s", qPrintable(f[2]), from,
                         static_cast<int>(i), qPrintable(shown), qPrintable(f[3 + static_cast<int>(i)]));
        }
    }
    QCOMPARE(figures, 27000);
    QVERIFY2(wrong == 0, qPrintable(QString("%1 of %2 figures wrong").arg(wrong).arg(figures)));
}

// The enclosures a decibel figure is rounded from hold the true value (to 70
// digits from enclosure_reference.py), at few bits and at many, and shrink
// as the bits asked for grow: within 2^-(bits - 20) of 10^x (relative), and
// of 1 + |log10 x|.
void UnitConvertersTest::enclosures_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("reference");
    QTest::newRow("10^8.17032, 81.7032 dBW in W") << true << "8.17032"
        << "1.480198637117603943863773994869322272969469318479493274231637024150376e+8";
    QTest::newRow("10^0.5") << true << "0.5"
        << "3.162277660168379331998893544432718533719555139325216826857504852792594e+0";
    QTest::newRow("10^-0.0000001") << true << "-0.0000001"
        << "9.999997697415172100839493117157393731960888301444488613809919155648445e-1";
    QTest::newRow("10^-7.3") << true << "-7.3"
        << "5.011872336272722850015541868849457680604719898328192639296974558890113e-8";
    QTest::newRow("10^399.99") << true << "399.99"
        << "9.772372209558106826970760069615612386342717006989780152663900409717551e+399";
    QTest::newRow("10^-399.5") << true << "-399.5"
        << "3.162277660168379331998893544432718533719555139325216826857504852792594e-400";
    QTest::newRow("log10 2") << false << "2"
        << "3.010299956639811952137388947244930267681898814621085413104274611271082e-1";
    QTest::newRow("log10 0.999999") << false << "0.999999"
        << "-4.34294699050637544212917535758396636942084113085991358220895167552462e-7";
    QTest::newRow("log10 1.000001") << false << "1.000001"
        << "4.342942647561556407439426436777070416841361667145121612010092060064616e-7";
    QTest::newRow("log10 9999999999999") << false << "9999999999999"
        << "1.299999999999995657055180967264576247759170443640882487091648179798293e+1";
    QTest::newRow("log10 2.5e-301") << false << "2.5e-301"
        << "-3.006020599913279623904274777894489860535363797629242170826208549222542e+2";
    QTest::newRow("log10 293.07107017222") << false << "293.07107017222"
        << "2.466972950186429228778768668066758973799711207626562794010397530899063e+0";
}

void UnitConvertersTest::enclosures()
{
    QFETCH(bool, power);
    QFETCH(QString, argument);
    QFETCH(QString, reference);
    const ExactNumber x = ExactNumber::decimal(argument.toStdString());
    const ExactNumber truth = ExactNumber::decimal(reference.toStdString());
    const ExactNumber size = truth.isNegative() ? -truth : truth;
    const ExactNumber scale = power ? size : size + ExactNumber(1);
    for (const int bits : {24, 96, 300}) {
        const Enclosure e = power ? powerOfTenEnclosure(x, bits) : log10Enclosure(x, bits);
        const ExactNumber off = e.value - truth;
        // (the reference is itself rounded to 70 digits)
        const ExactNumber slack = size * ExactNumber::powerOfTen(-69);
        QVERIFY2(!((e.error + slack) < (off.isNegative() ? -off : off)), qPrintable(QString::number(bits)));
        QVERIFY2(!e.error.isNegative(), qPrintable(QString::number(bits)));
        QVERIFY2(e.error < scale * ExactNumber::binary(std::ldexp(1.0L, -(bits - 20))),
                 qPrintable(QString::number(bits)));
    }
}

void UnitConvertersTest::unknownUnitGivesZeros()
{
    for (double v : powerRow(-1, 5.0))
        QCOMPARE(v, 0.0);
    for (double v : lengthRow(lengthUnitCount, 5.0))
        QCOMPARE(v, 0.0);
    for (double v : temperatureRow(4, 5.0))
        QCOMPARE(v, 0.0);
}

void UnitConvertersTest::fitsBox_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("fits");

    QTest::newRow("inside") << 5.0 << 3 << 0.0 << 1e9 << true;
    QTest::newRow("at the maximum") << 1e9 << 6 << 0.0 << 1e9 << true;
    QTest::newRow("rounds down to the maximum") << 1e9 + 4e-7 << 6 << 0.0 << 1e9 << true;
    QTest::newRow("above the maximum") << 2e9 << 6 << 0.0 << 1e9 << false;
    QTest::newRow("below the minimum") << -3.98 << 6 << 0.0 << 1e9 << false;
    QTest::newRow("tiny negative rounds to 0") << -1e-14 << 2 << 0.0 << 1e9 << true;
    QTest::newRow("minus infinity") << -HUGE_VAL << 6 << -1e9 << 1e9 << false;
    QTest::newRow("infinity") << HUGE_VAL << 6 << 0.0 << 1e15 << false;
    QTest::newRow("NaN") << std::nan("") << 3 << 0.0 << 1e15 << false;
}

void UnitConvertersTest::fitsBox()
{
    QFETCH(double, v);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, fits);
    QCOMPARE(boxHolds(v, decimals, minimum, maximum), fits);
}

// A figure with digits is weighed by its digits, not by its nearest double,
// which may sit on a bound the figure lies past.
void UnitConvertersTest::figureFitsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("fits");
    QTest::newRow("past the top, its double on it") << "10000000000000.0000042160" << 1e13 << 0.0 << 1e13 << false;
    QTest::newRow("at the top") << "10000000000000.0000000000" << 1e13 << 0.0 << 1e13 << true;
    QTest::newRow("below the top, its double on it") << "9999999999999.9999999999" << 1e13 << 0.0 << 1e13 << true;
    QTest::newRow("past the bottom, its double on it") << "-10000000000000.0000000001" << -1e13 << -1e13 << 0.0
                                                        << false;
    // A bound is the decimal its box shows, on whichever side of it its
    // double lies (0.001000000000000000020..., 273.149999999999977...).
    QTest::newRow("at a bottom its double lies above") << "0.0010000000" << 0.001 << 0.001 << 1e9 << true;
    QTest::newRow("at a top its double lies below") << "273.1500000000" << 273.15 << 0.0 << 273.15 << true;
    QTest::newRow("a digit past a bottom shown") << "-273.1500000001" << -273.1500000001 << -273.15 << 0.0 << false;
    QTest::newRow("inside") << "5.000" << 5.0 << 0.0 << 1e9 << true;
    // no digits: its value, as fitsBox weighs it
    QTest::newRow("no digits, inside") << "" << 33.0103 << -1e9 << 1e9 << true;
    QTest::newRow("no digits, infinite") << "" << HUGE_VAL << 0.0 << 1e15 << false;
}

void UnitConvertersTest::figureFitsBox()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, fits);
    BoxFigure figure;
    figure.value = value;
    figure.text = text.toStdString();
    QCOMPARE(conversion::fitsBox(figure, 10, minimum, maximum), fits);
    // The case as the pressure page met it: 101971621.2977928243 kg/cm2 is
    // exactly 10000000000000.00000421595 Pa (x 98066.5).
    const std::array<int, pressureUnitCount> pressureBoxes{10, 10, 10, 10, 10, 10, 10, 10, 10};
    const BoxFigure pascals = pressureFigures(2, ExactNumber::decimal("101971621.2977928243"), pressureBoxes)[0];
    QCOMPARE(pascals.text, std::string("10000000000000.0000042160"));
    QVERIFY(!conversion::fitsBox(pascals, 10, 0.0, 1e13));
}

QTEST_APPLESS_MAIN(UnitConvertersTest)
#include "tst_unitconverters.moc"
