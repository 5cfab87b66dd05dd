// Duct air flow, mass and weight, and the 1980 gravity formula. Figures from
// expected_values.py.

#include <QtTest>

#include <cmath>

#include "calc/conversion/airflow.h"
#include "calc/conversion/weightmass.h"

using namespace conversion;

class AirFlowWeightTest : public QObject
{
    Q_OBJECT

private slots:
    void airFlow_data();
    void airFlow();
    void weightMass_data();
    void weightMass();
    void weightMassShown_data();
    void weightMassShown();
    void gravity_data();
    void gravity();
};

void AirFlowWeightTest::airFlow_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("rectangular");
    QTest::addColumn<double>("size");     // height = width, or radius
    QTest::addColumn<int>("sizeUnit");    // in 0, ft 1, mm 2, cm 3, m 4
    QTest::addColumn<QStringList>("texts");

    // Flow units: LFM 0, m/s 1, MPH 2, CFM 3, m3/hr 4, L/s 5.
    // A figure that rounds to 0 at its decimals keeps three significant digits.
    QTest::newRow("1 LFM, 1 in square") << 1.0 << 0 << true << 1.0 << 0
        << QStringList{"1", "0.01", "0.0114", "0.01", "0.01", "0.00328"};
    QTest::newRow("1e-6 L/s, 1 in square") << 1e-6 << 5 << true << 1.0 << 0
        << QStringList{"0.000305", "1.55e-06", "3.47e-06", "2.12e-06", "3.60e-06", "1.00e-06"};
    // Each figure rounded once from its exact value, to six significant
    // digits or the label's decimals where that is coarser: 0.266065 m/s is
    // exactly 52.375 LFM (read 52.37 by way of its double), and 10049.251 m/s
    // read 10049.2 by way of 10049.25 and ties to even.
    QTest::newRow("0.266065 m/s, 1 in square") << 0.266065 << 1 << true << 1.0 << 0
        << QStringList{"52.38", "0.27", "0.6", "0.36", "0.62", "0.17"};
    QTest::newRow("10049.251 m/s, 1 in square") << 10049.251 << 1 << true << 1.0 << 0
        << QStringList{"1.9782e+06", "10049.3", "22479.5", "13737.5", "23340.1", "6483.37"};
    QTest::newRow("1000 CFM, 1 ft square") << 1000.0 << 3 << true << 12.0 << 0
        << QStringList{"1000", "5.08", "11.4", "1000", "1699.01", "471.95"};
    QTest::newRow("same duct in ft") << 1000.0 << 3 << true << 1.0 << 1
        << QStringList{"1000", "5.08", "11.4", "1000", "1699.01", "471.95"};
    QTest::newRow("1 m/s, radius 10 cm") << 1.0 << 1 << false << 10.0 << 3
        << QStringList{"196.85", "1", "2.2", "66.57", "113.1", "31.42"};
    QTest::newRow("10 L/s, radius 50 mm") << 10.0 << 5 << false << 50.0 << 2
        << QStringList{"250.64", "1.27", "2.8", "21.19", "36", "10"};
    // A speed through no duct moves no air; a volume flow through no duct has
    // no speed to show.
    QTest::newRow("speed, no area") << 3.0 << 1 << true << 0.0 << 4
        << QStringList{"590.55", "3", "6.7", "0", "0", "0"};
    QTest::newRow("volume flow, no area") << 3.0 << 5 << false << 0.0 << 4
        << QStringList{"\u2014", "\u2014", "\u2014", "6.36", "10.8", "3"};
}

void AirFlowWeightTest::airFlow()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(bool, rectangular);
    QFETCH(double, size);
    QFETCH(int, sizeUnit);
    QFETCH(QStringList, texts);
    AirFlowInput in;
    in.value = value;
    in.unit = unit;
    in.rectangular = rectangular;
    in.height = in.width = in.radius = size;
    in.rectUnit = in.circleUnit = sizeUnit;
    const auto shown = airFlowTexts(solveAirFlow(in));
    QStringList got;
    for (const std::string &t : shown)
        got << QString::fromStdString(t);
    QCOMPARE(got, texts);
}

void AirFlowWeightTest::weightMass_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inWeight");
    QTest::addColumn<int>("inUnit");      // oz 0, lb 1, ug 2, mg 3, g 4, kg 5
    QTest::addColumn<double>("g");
    QTest::addColumn<bool>("outWeight");
    QTest::addColumn<int>("outUnit");
    QTest::addColumn<double>("expected");

    QTest::newRow("1 kg in lb") << 1.0 << false << 5 << 9.80665 << false << 1 << 2.2046226218487758;
    QTest::newRow("1 lb in oz") << 1.0 << false << 1 << 9.80665 << false << 0 << 16.0;
    QTest::newRow("16 oz in lb") << 16.0 << false << 0 << 9.80665 << false << 1 << 1.0;
    QTest::newRow("1000 oz in kg") << 1000.0 << false << 0 << 9.80665 << false << 5 << 28.349523125;
    QTest::newRow("1 kg mass as weight") << 1.0 << false << 5 << 9.80665 << true << 5 << 9.80665;
    QTest::newRow("1 lb weight as mass in g") << 1.0 << true << 1 << 9.80665 << false << 4 << 46.253549377208323;
    QTest::newRow("weight to weight ignores g") << 5.0 << true << 4 << 0.0 << true << 3 << 5000.0;
    QTest::newRow("mass under g = 0 weighs nothing") << 5.0 << false << 5 << 0.0 << true << 5 << 0.0;
    QTest::newRow("1 kg weight on the Moon, 1.62") << 1.62 << true << 5 << 1.62 << false << 5 << 1.0;
}

void AirFlowWeightTest::weightMass()
{
    QFETCH(double, value);
    QFETCH(bool, inWeight);
    QFETCH(int, inUnit);
    QFETCH(double, g);
    QFETCH(bool, outWeight);
    QFETCH(int, outUnit);
    QFETCH(double, expected);
    WeightMassInput in;
    in.value = value;
    in.inputIsWeight = inWeight;
    in.inputUnit = inUnit;
    in.gravity = g;
    in.outputIsWeight = outWeight;
    in.outputUnit = outUnit;
    const double got = convertWeightMass(in);
    QVERIFY2(std::fabs(got - expected) <= 1e-13 * std::fabs(expected), qPrintable(QString::number(got, 'g', 17)));
}

// The figure a box of three decimals shows, from the digits typed: the exact
// conversion rounded once and written with every digit
// (tests/live_conversion/expected_box_figures.py, and by hand: 100000 ug
// under a gravity of 9999999999.999999 weighs 999999999999999.9 ug, where the
// gravity's nearest double, …9.999998, gives …9.8).
void AirFlowWeightTest::weightMassShown_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inWeight");
    QTest::addColumn<int>("inUnit");      // oz 0, lb 1, ug 2, mg 3, g 4, kg 5
    QTest::addColumn<QString>("g");
    QTest::addColumn<bool>("outWeight");
    QTest::addColumn<int>("outUnit");
    QTest::addColumn<QString>("shown");   // "": no digits (below the box, or no finite value)
    QTest::addColumn<double>("nearest");

    QTest::newRow("999999999.999 lb in mg") << "999999999.999" << false << 1 << "9.80665" << false << 3
                                            << "453592369999546.408" << 453592369999546.408;
    QTest::newRow("100000000 g weight under 3 in ug") << "100000000" << true << 4 << "3" << false << 2
                                                      << "33333333333333.333" << 33333333333333.333;
    QTest::newRow("72041.704 oz in lb, a true half") << "72041.704" << false << 0 << "9.80665" << false << 1
                                                     << "4502.607" << 4502.607;
    QTest::newRow("gravity of 16 digits") << "100000" << false << 2 << "9999999999.999999" << true << 2
                                          << "999999999999999.900" << 999999999999999.9;
    QTest::newRow("1 ug in kg: below the box") << "1" << false << 2 << "9.80665" << false << 5 << "" << 1e-9;
    QTest::newRow("0 kg") << "0" << false << 5 << "9.80665" << true << 1 << "0.000" << 0.0;
    QTest::newRow("weight under no gravity") << "2" << true << 5 << "0" << false << 5 << "" << HUGE_VAL;
}

void AirFlowWeightTest::weightMassShown()
{
    QFETCH(QString, value);
    QFETCH(bool, inWeight);
    QFETCH(int, inUnit);
    QFETCH(QString, g);
    QFETCH(bool, outWeight);
    QFETCH(int, outUnit);
    QFETCH(QString, shown);
    QFETCH(double, nearest);
    TypedWeightMass in;
    in.value = value.toStdString();
    in.inputIsWeight = inWeight;
    in.inputUnit = inUnit;
    in.gravity = g.toStdString();
    in.outputIsWeight = outWeight;
    in.outputUnit = outUnit;
    const BoxFigure figure = convertWeightMass(in, 3);
    QCOMPARE(QString::fromStdString(figure.text), shown);
    QCOMPARE(figure.value, nearest);
}

void AirFlowWeightTest::gravity_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("g");

    QTest::newRow("equator") << 0.0 << 0.0 << 9.780327;
    QTest::newRow("45 degrees") << 45.0 << 0.0 << 9.806200;
    QTest::newRow("north pole") << 90.0 << 0.0 << 9.832186;
    QTest::newRow("south pole") << -90.0 << 0.0 << 9.832186;
    QTest::newRow("42 degrees") << 42.0 << 0.0 << 9.803490;
    QTest::newRow("42 degrees, 1000 m") << 42.0 << 1000.0 << 9.800413;
    QTest::newRow("42 degrees, 1000 ft") << 42.0 << 1000.0 * units::metresPerFoot << 9.802552;
    // Far above the ground the inverse-square law, not the linear free-air
    // term (9.494890 at 100 km, 6.717490 at 1000 km, below 0 from 3177 km).
    QTest::newRow("42 degrees, 100 km") << 42.0 << 1e5 << 9.502834;
    QTest::newRow("42 degrees, 1000 km") << 42.0 << 1e6 << 7.323915;
    QTest::newRow("equator, geostationary height") << 0.0 << 35786000.0 << 0.223373;
    QTest::newRow("42 degrees, 10 km below sea level") << 42.0 << -10000.0 << 9.834338;
}

void AirFlowWeightTest::gravity()
{
    QFETCH(double, latitude);
    QFETCH(double, height);
    QFETCH(double, g);
    QVERIFY(std::fabs(localGravity(latitude, height) - g) < 5e-7);
}

QTEST_APPLESS_MAIN(AirFlowWeightTest)
#include "tst_airflowweight.moc"
