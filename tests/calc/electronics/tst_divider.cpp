// Voltage divider from standard resistors: the examples worked by hand, the
// refusals, and the best ratio against an exhaustive search over candidate
// tables built here from the published series.

#include <QtTest>

#include "reportlines.h"

#include <cmath>

#include "calc/electronics/divider.h"

Q_DECLARE_METATYPE(DividerSeries)

namespace {

const int e24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E96 is 10^(i/96) to three figures; R1 spans 0.1 .. 97.6, R2 1.00 .. 9.76.
double bestDistance(double ratio, DividerSeries series)
{
    std::vector<double> decade;
    if (series == DividerSeries::E24)
        for (int v : e24)
            decade.push_back(v / 10.0);
    else
        for (int i = 0; i < 96; ++i)
            decade.push_back(std::round(100.0 * std::pow(10.0, i / 96.0)) / 100.0);
    double best = HUGE_VAL;
    for (double scale : {0.1, 1.0, 10.0})
        for (double r1 : decade)
            for (double r2 : decade)
                best = std::min(best, std::fabs(ratio - r2 / (r1 * scale + r2)));
    return best;
}

} // namespace

class DividerTest : public QObject
{
    Q_OBJECT

private slots:
    void report_data();
    void report();
    void refusals_data();
    void refusals();
    void bestRatio_data();
    void bestRatio();
    void manyEqualPairs_data();
    void manyEqualPairs();
};

void DividerTest::report_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("vout");
    QTest::addColumn<DividerSeries>("series");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("lines");
    // 9.1 / 13.8 x 5 V = 3.297101 V, (3.297101 - 3.3) / 3.3 = -0.0878 %
    QTest::newRow("5 to 3.3 E24") << 5.0 << 3.3 << DividerSeries::E24 << 1000
                                  << QStringList{"Voltage divider results for Vin = 5.000V and Vout = 3.300V",
                                                 "\t[1] R1 = 4700 Ω, R2 = 9100 Ω",
                                                 "Real voltage output: 3.297V, Error: -0.087835%\n", " "};
    // 2.67 / 4.04 x 5 V = 3.304455 V, +0.135 %
    QTest::newRow("5 to 3.3 E96") << 5.0 << 3.3 << DividerSeries::E96 << 1000
                                  << QStringList{"Voltage divider results for Vin = 5.000V and Vout = 3.300V",
                                                 "\t[1] R1 = 1370 Ω, R2 = 2670 Ω",
                                                 "Real voltage output: 3.304V, Error: 0.135014%\n", " "};
    // below 10 Ω the values keep their decimals
    QTest::newRow("scale 1 decimals") << 5.0 << 3.3 << DividerSeries::E24 << 1
                                      << QStringList{"Voltage divider results for Vin = 5.000V and Vout = 3.300V",
                                                     "\t[1] R1 = 4.7 Ω, R2 = 9.1 Ω",
                                                     "Real voltage output: 3.297V, Error: -0.087835%\n", " "};
    // 9/10 is met exactly by 0.2 / 1.8 and 0.3 / 2.7: with scale 1 neither R1 is
    // above 1 Ω, so nothing is listed, yet the real output uses the first pair
    QTest::newRow("scale 1 hides R1 below 1") << 10.0 << 9.0 << DividerSeries::E24 << 1
                                              << QStringList{"Voltage divider results for Vin = 10.000V and Vout = 9.000V",
                                                             "Real voltage output: 9.000V, Error: 0.000000%\n", " "};
    QTest::newRow("scale 10 lists them") << 10.0 << 9.0 << DividerSeries::E24 << 10
                                         << QStringList{"Voltage divider results for Vin = 10.000V and Vout = 9.000V",
                                                        "\t[1] R1 = 2 Ω, R2 = 18 Ω", "\t[2] R1 = 3 Ω, R2 = 27 Ω",
                                                        "Real voltage output: 9.000V, Error: 0.000000%\n", " "};
}

void DividerTest::report()
{
    QFETCH(double, vin);
    QFETCH(double, vout);
    QFETCH(DividerSeries, series);
    QFETCH(int, scale);
    QFETCH(QStringList, lines);
    QCOMPARE(qLines(dividerReport(vin, vout, scale, designDivider(vin, vout, series))), lines);
}

void DividerTest::refusals_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("vout");
    QTest::addColumn<DividerSeries>("series");
    QTest::addColumn<QString>("message");
    const QString above = "The output voltage must be below the input voltage";
    QTest::newRow("both zero") << 0.0 << 0.0 << DividerSeries::E24 << "Input and output voltages are both 0 V: nothing to divide";
    QTest::newRow("output above input") << 3.0 << 5.0 << DividerSeries::E24 << above;
    QTest::newRow("no input") << 0.0 << 1.0 << DividerSeries::E96 << above;
    QTest::newRow("equal") << 5.0 << 5.0 << DividerSeries::E24 << "Voltage ratio too low";
    QTest::newRow("within 0.9 %") << 5.0 << 4.96 << DividerSeries::E24 << "Voltage ratio too low";
    QTest::newRow("half") << 5.0 << 2.5 << DividerSeries::E96 << "All that is required! For a ratio of 1/2\nis that R1 = R2";
    QTest::newRow("95 to 1 on E24") << 95.0 << 1.0 << DividerSeries::E24 << "Voltage ratio too high";
    QTest::newRow("100 to 1 on E96") << 100.0 << 1.0 << DividerSeries::E96 << "Voltage ratio too high";
    QTest::newRow("no output") << 5.0 << 0.0 << DividerSeries::E24 << "Voltage ratio too high";
}

void DividerTest::refusals()
{
    QFETCH(double, vin);
    QFETCH(double, vout);
    QFETCH(DividerSeries, series);
    QFETCH(QString, message);
    const DividerResult result = designDivider(vin, vout, series);
    QVERIFY(result.pairs.empty());
    QCOMPARE(qLines(dividerReport(vin, vout, 1000, result)), QStringList{message});
}

void DividerTest::bestRatio_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("vout");
    QTest::addColumn<DividerSeries>("series");
    QTest::newRow("95 to 1 on E96") << 95.0 << 1.0 << DividerSeries::E96;
    QTest::newRow("12 to 5 E24") << 12.0 << 5.0 << DividerSeries::E24;
    QTest::newRow("12 to 5 E96") << 12.0 << 5.0 << DividerSeries::E96;
    QTest::newRow("24 to 1.25 E96") << 24.0 << 1.25 << DividerSeries::E96;
    QTest::newRow("3.3 to 0.6 E24") << 3.3 << 0.6 << DividerSeries::E24;
    QTest::newRow("mV 0.5 to 0.123") << 0.5e-3 << 0.123e-3 << DividerSeries::E96;
}

// The first pair is the best any pair of the tables gives, and every pair kept
// is equally good.
void DividerTest::bestRatio()
{
    QFETCH(double, vin);
    QFETCH(double, vout);
    QFETCH(DividerSeries, series);
    const DividerResult result = designDivider(vin, vout, series);
    QVERIFY(result.message.empty());
    QVERIFY(!result.pairs.empty());
    const double ratio = vout / vin;
    const double best = bestDistance(ratio, series);
    for (const DividerPair &pair : result.pairs)
        QVERIFY(std::fabs(std::fabs(ratio - pair.r2 / (pair.r1 + pair.r2)) - best) < 1e-15);
}

void DividerTest::manyEqualPairs_data()
{
    QTest::addColumn<double>("vin");
    QTest::addColumn<double>("vout");
    QTest::addColumn<DividerSeries>("series");
    QTest::addColumn<int>("pairs");
    // next to 1/2 every R1 = R2 of the middle decade ties: 96 with E96
    QTest::newRow("near half E96") << 5.0 << 2.5000001 << DividerSeries::E96 << 96;
    QTest::newRow("near half E24") << 5.0 << 2.5000001 << DividerSeries::E24 << 24;
}

void DividerTest::manyEqualPairs()
{
    QFETCH(double, vin);
    QFETCH(double, vout);
    QFETCH(DividerSeries, series);
    QFETCH(int, pairs);
    const DividerResult result = designDivider(vin, vout, series);
    QCOMPARE(int(result.pairs.size()), pairs);
    for (const DividerPair &pair : result.pairs)
        QCOMPARE(pair.r1, pair.r2);
    // ten listed, numbered 1 to 10
    const QStringList lines = qLines(dividerReport(vin, vout, 1000, result));
    QCOMPARE(lines.size(), 1 + 10 + 2);
    QVERIFY(lines[1].startsWith("\t[1] R1 = 1000 Ω, R2 = 1000 Ω"));
    QVERIFY(lines[10].startsWith("\t[10] "));
}

QTEST_APPLESS_MAIN(DividerTest)
#include "tst_divider.moc"
