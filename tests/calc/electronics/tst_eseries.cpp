// Standard resistor series and the resistor finder. The series are checked
// against the published IEC 60063 lists typed here; the finder's best row
// against an exhaustive search over every single value and every pair.

#include <QtTest>

#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "calc/electronics/eseries.h"

Q_DECLARE_METATYPE(ESeries)

namespace {

// IEC 60063, one decade in hundredths.
const std::vector<int> publishedE12 = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
const std::vector<int> publishedE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                       330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
const std::vector<int> publishedE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

const std::vector<int> &published(ESeries s)
{
    return s == ESeries::E12 ? publishedE12 : s == ESeries::E24 ? publishedE24 : publishedE96;
}

// Every standard value of the finder's range, 1 Ω to the 1 MΩ decade, built
// from the published hundredths: "680" in decade 3 is the decimal 6.80e3.
std::vector<double> allValues(ESeries s)
{
    std::vector<double> out;
    for (int d = 0; d < 7; ++d)
        for (int v : published(s))
            out.push_back(std::stod(std::to_string(v) + "e" + std::to_string(d - 2)));
    return out;
}

struct Best
{
    double error; // |relative error| of the best single value or pair
};

Best bruteForce(const std::vector<double> &values, double desired);

// What two resistors of the series reach: a target that one of them or a pair
// meets within the series' tolerance (10, 5 or 1 %).
bool reaches(ESeries s, double desired)
{
    const double tolerance = s == ESeries::E12 ? 0.10 : s == ESeries::E24 ? 0.05 : 0.01;
    return bruteForce(allValues(s), desired).error <= tolerance;
}

Best bruteForce(const std::vector<double> &values, double desired)
{
    double best = HUGE_VAL;
    for (std::size_t i = 0; i < values.size(); ++i) {
        best = std::min(best, std::fabs(values[i] / desired - 1.0));
        for (std::size_t j = i; j < values.size(); ++j) {
            const double a = values[i], b = values[j];
            best = std::min(best, std::fabs((a + b) / desired - 1.0));
            best = std::min(best, std::fabs(a * b / (a + b) / desired - 1.0));
        }
    }
    return {best};
}

} // namespace

class ESeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void decades_data();
    void decades();
    void e96FollowsTheRule();
    void valuesAreExactDecimals();
    void nearest_data();
    void nearest();
    void finderMatchesExhaustiveSearch_data();
    void finderMatchesExhaustiveSearch();
    void finderRowsAreSound_data();
    void finderRowsAreSound();
    void reportListing();
    void reportLines_data();
    void reportLines();
    void refusesNothingToFind_data();
    void refusesNothingToFind();
    void refusesWhatTheSeriesDoesNotReach_data();
    void refusesWhatTheSeriesDoesNotReach();
};

void ESeriesTest::decades_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::newRow("E12") << ESeries::E12;
    QTest::newRow("E24") << ESeries::E24;
    QTest::newRow("E96") << ESeries::E96;
}

void ESeriesTest::decades()
{
    QFETCH(ESeries, series);
    const std::vector<double> &decade = eSeriesDecade(series);
    const std::vector<int> &expected = published(series);
    QCOMPARE(decade.size(), expected.size());
    for (std::size_t i = 0; i < decade.size(); ++i)
        QCOMPARE(std::lround(decade[i] * 100.0), long(expected[i]));
}

// E96 (unlike E12 and E24, which keep their historic values) is 10^(i/96) to
// three figures.
void ESeriesTest::e96FollowsTheRule()
{
    for (int i = 0; i < 96; ++i)
        QCOMPARE(long(publishedE96[i]), std::lround(100.0 * std::pow(10.0, i / 96.0)));
}

void ESeriesTest::valuesAreExactDecimals()
{
    for (ESeries s : {ESeries::E12, ESeries::E24, ESeries::E96}) {
        const std::vector<double> values = eSeriesValues(s);
        const std::vector<double> expected = allValues(s);
        QCOMPARE(values.size(), expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            QCOMPARE(values[i], expected[i]); // exactly: 6.8 is the double nearest to 6.8
    }
}

void ESeriesTest::nearest_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("index");
    // table: E12 from 1.0 to 8.2
    QTest::newRow("exact") << 3.3 << 6;
    QTest::newRow("closer below") << 3.5 << 6;
    QTest::newRow("closer above") << 3.7 << 7;
    QTest::newRow("tie goes up") << 1.35 << 2;
    QTest::newRow("below the table") << 0.2 << 0;
    QTest::newRow("just below the first") << 0.99 << 0;
    QTest::newRow("above the table") << 100.0 << 11;
    QTest::newRow("between the last two") << 8.0 << 11;
}

void ESeriesTest::nearest()
{
    QFETCH(double, x);
    QFETCH(int, index);
    const std::vector<double> &e12 = eSeriesDecade(ESeries::E12);
    QCOMPARE(int(nearestStandardValue(e12.data(), x, e12.size() - 1)), index);
}

void ESeriesTest::finderMatchesExhaustiveSearch_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<double>("desired");
    // Targets where a walk from the nearest value down to half the target
    // misses the best pair (both halves just below Rd / 2).
    QTest::newRow("E12 3.602M") << ESeries::E12 << 3.602e6;
    QTest::newRow("E12 164.4") << ESeries::E12 << 164.4;
    QTest::newRow("E24 9.0") << ESeries::E24 << 9.0;
    QTest::newRow("E96 200.5") << ESeries::E96 << 200.5;
    QTest::newRow("E12 7666") << ESeries::E12 << 7666.0;
    QTest::newRow("E24 below 1 ohm") << ESeries::E24 << 0.37;
    QTest::newRow("E24 below 1 ohm, reached") << ESeries::E24 << 0.52;
    QTest::newRow("E96 above the table") << ESeries::E96 << 2.5e7;
    QTest::newRow("E96 above the table, reached") << ESeries::E96 << 1.9e7;
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> exponent(-0.3, 7.3);
    for (ESeries s : {ESeries::E12, ESeries::E24, ESeries::E96}) {
        const int count = s == ESeries::E96 ? 12 : 60;
        for (int i = 0; i < count; ++i) {
            const double desired = std::round(std::pow(10.0, exponent(random)) * 1000.0) / 1000.0;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(eSeriesName(s)).arg(desired, 0, 'g', 10)))
                << s << desired;
        }
    }
}

void ESeriesTest::finderMatchesExhaustiveSearch()
{
    QFETCH(ESeries, series);
    QFETCH(double, desired);
    const ResistorFinderResult result = findResistors(desired, series);
    // beyond the reach of two resistors the finder says so (below)
    QCOMPARE(result.rows.empty(), !reaches(series, desired));
    if (result.rows.empty())
        return;
    const double best = bruteForce(allValues(series), desired).error;
    QVERIFY2(std::fabs(std::fabs(result.rows.front().error) - best) <= 1e-12,
             qPrintable(QStringLiteral("finder %1, exhaustive %2").arg(result.rows.front().error).arg(best)));
}

void ESeriesTest::finderRowsAreSound_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<double>("desired");
    QTest::newRow("E12 7666") << ESeries::E12 << 7666.0;
    QTest::newRow("E24 7666") << ESeries::E24 << 7666.0; // 15K || 16K lies near 2 Rd both ways
    QTest::newRow("E96 7666") << ESeries::E96 << 7666.0;
    QTest::newRow("E96 3.3") << ESeries::E96 << 3.3;
    QTest::newRow("E96 12345") << ESeries::E96 << 12345.0;
    QTest::newRow("E24 2.2M") << ESeries::E24 << 2.2e6;
}

// Every row adds up, beats the single value, is listed once; best first.
void ESeriesTest::finderRowsAreSound()
{
    QFETCH(ESeries, series);
    QFETCH(double, desired);
    const std::vector<double> values = allValues(series);
    const auto standard = [&](double v) { return std::find(values.begin(), values.end(), v) != values.end(); };
    const ResistorFinderResult result = findResistors(desired, series);
    const std::vector<ResistorCombination> &rows = result.rows;
    QVERIFY(!rows.empty());
    QCOMPARE(rows.back().kind, ResistorCombination::Single);
    const double single = std::fabs(rows.back().error);
    std::set<std::pair<double, double>> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResistorCombination &row = rows[i];
        QVERIFY(standard(row.r1));
        double combined = row.r1;
        if (row.kind != ResistorCombination::Single) {
            QVERIFY(standard(row.r2));
            combined = row.kind == ResistorCombination::Series ? row.r1 + row.r2 : row.r1 * row.r2 / (row.r1 + row.r2);
            QVERIFY(std::fabs(row.error) < single);
            // the pair as a set, parallel pairs told apart by sign
            const double sign = row.kind == ResistorCombination::Series ? 1.0 : -1.0;
            QVERIFY2(seen.insert({sign * std::min(row.r1, row.r2), std::max(row.r1, row.r2)}).second,
                     "pair listed twice");
        }
        QVERIFY(std::fabs(row.combined / combined - 1.0) < 1e-12);
        QVERIFY(std::fabs(row.error - (combined / desired - 1.0)) < 1e-12);
        if (i > 0)
            QVERIFY(std::fabs(rows[i - 1].error) <= std::fabs(row.error));
    }
}

// The whole listing for 7666 Ω on E12, worked by hand: 10K || 33K is
// 330M / 43K = 7674.419; equal errors keep the order found (larger R1 first).
void ESeriesTest::reportListing()
{
    const std::vector<std::string> lines = resistorFinderReport(7666.0, ESeries::E12, findResistors(7666.0, ESeries::E12));
    const std::vector<std::string> expected = {
        "Results for requested resistance [ 7666 \u03a9 ] using E12 (10%) series:",
        "R1    10000 \u03a9 || Rp    33000 \u03a9 =    7674.419 \u03a9 (+0.110%)",
        "R1     8200 \u03a9 || Rp   120000 \u03a9 =    7675.507 \u03a9 (+0.124%)",
        "R1     6800 \u03a9  + Rs      820 \u03a9 =    7620.000 \u03a9 (-0.600%)",
        "R1    12000 \u03a9 || Rp    22000 \u03a9 =    7764.706 \u03a9 (+1.288%)",
        "R1     5600 \u03a9  + Rs     2200 \u03a9 =    7800.000 \u03a9 (+1.748%)",
        "R1     3900 \u03a9  + Rs     3900 \u03a9 =    7800.000 \u03a9 (+1.748%)",
        "R1    15000 \u03a9 || Rp    15000 \u03a9 =    7500.000 \u03a9 (-2.165%)",
        "R1     4700 \u03a9  + Rs     2700 \u03a9 =    7400.000 \u03a9 (-3.470%)",
        "R1     8200 \u03a9  + Rs        0 \u03a9 =    8200.000 \u03a9 (+6.966%)",
        " ",
    };
    QCOMPARE(lines, expected);
}

void ESeriesTest::reportLines_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<double>("desired");
    QTest::addColumn<int>("row"); // -1: anywhere in the report
    QTest::addColumn<QString>("line");
    // 1.8M + 1.8M = 3.6M, -0.0555 %
    QTest::newRow("3.602M best") << ESeries::E12 << 3.602e6 << 1
                                 << "R1  1800000 Ω  + Rs  1800000 Ω = 3600000.000 Ω (-0.056%)";
    QTest::newRow("164.4 best") << ESeries::E12 << 164.4 << 1 << "R1       82 Ω  + Rs       82 Ω =     164.000 Ω (-0.243%)";
    // below 10 Ω the decimals show: 8.5 Ω is 6.8 + 1.8 = 8.6 (+1.176 %)
    QTest::newRow("header with decimals") << ESeries::E12 << 8.5 << 0
                                          << "Results for requested resistance [ 8.5 Ω ] using E12 (10%) series:";
    QTest::newRow("6.8 + 1.8") << ESeries::E12 << 8.5 << -1 << "R1      6.8 Ω  + Rs      1.8 Ω =       8.600 Ω (+1.176%)";
    // 500 mΩ: 1 || 1, then the smallest value, twice the target
    QTest::newRow("0.5 header") << ESeries::E12 << 0.5 << 0
                                << "Results for requested resistance [ 0.5 Ω ] using E12 (10%) series:";
    QTest::newRow("1 || 1") << ESeries::E12 << 0.5 << 1 << "R1        1 Ω || Rp        1 Ω =       0.500 Ω (+0.000%)";
    QTest::newRow("1 single") << ESeries::E12 << 0.5 << 2 << "R1        1 Ω  + Rs        0 Ω =       1.000 Ω (+100.000%)";
    // E96 values below 10 Ω have two decimals: 3.3 Ω is 1.65 + 1.65
    QTest::newRow("E96 two decimals") << ESeries::E96 << 3.3 << -1 << "R1     1.65 Ω  + Rs     1.65 Ω =       3.300 Ω (+0.000%)";
    // a standard value needs no pair
    QTest::newRow("standard value") << ESeries::E24 << 4700.0 << 1 << "R1     4700 Ω  + Rs        0 Ω =    4700.000 Ω (+0.000%)";
    QTest::newRow("standard value ends") << ESeries::E24 << 4700.0 << 2 << " ";
}

void ESeriesTest::reportLines()
{
    QFETCH(ESeries, series);
    QFETCH(double, desired);
    QFETCH(int, row);
    QFETCH(QString, line);
    const std::vector<std::string> lines = resistorFinderReport(desired, series, findResistors(desired, series));
    QVERIFY(row < int(lines.size()));
    if (row >= 0)
        QCOMPARE(QString::fromStdString(lines[row]), line);
    else
        QVERIFY2(std::find(lines.begin(), lines.end(), line.toStdString()) != lines.end(), qPrintable(line));
}

void ESeriesTest::refusesNothingToFind_data()
{
    QTest::addColumn<double>("desired");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("not a number") << std::nan("");
}

void ESeriesTest::refusesNothingToFind()
{
    QFETCH(double, desired);
    const ResistorFinderResult result = findResistors(desired, ESeries::E12);
    QVERIFY(result.rows.empty());
    const std::vector<std::string> lines = resistorFinderReport(desired, ESeries::E12, result);
    QCOMPARE(lines, std::vector<std::string>{"Desired resistance must be greater than 0 \u03a9"});
}

void ESeriesTest::refusesWhatTheSeriesDoesNotReach_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<double>("desired");
    QTest::addColumn<QString>("first"); // the report's first line
    QTest::addColumn<double>("error");  // of the best row, where one is found
    // Two resistors of 1 ohm to 8.2, 9.1 or 9.76 Mohm reach 0.5 ohm (1 || 1)
    // to 16.4, 18.2 or 19.52 Mohm; the ends themselves are met exactly.
    const QString e24 = QStringLiteral("its values of 1 Ω to 9.1 MΩ make 500 mΩ to 18.2 MΩ with two in parallel or in series");
    QTest::newRow("E24 10 mohm") << ESeries::E24 << 0.01
                                 << QStringLiteral("Note: the E24 (5%) series does not reach 10 mΩ: ") + e24 << 0.0;
    QTest::newRow("E24 100 Mohm") << ESeries::E24 << 1e8
                                  << QStringLiteral("Note: the E24 (5%) series does not reach 100 MΩ: ") + e24 << 0.0;
    // 1 || 1 is 5.04 % above 476 mohm; 9.1M + 9.1M is 5.21 % below 19.2 Mohm.
    QTest::newRow("E24 just below") << ESeries::E24 << 0.476
                                    << QStringLiteral("Note: the E24 (5%) series does not reach 476 mΩ: ") + e24 << 0.0;
    QTest::newRow("E24 just above") << ESeries::E24 << 19.2e6
                                    << QStringLiteral("Note: the E24 (5%) series does not reach 19.2 MΩ: ") + e24 << 0.0;
    QTest::newRow("E12 the box's top") << ESeries::E12 << 1e12
                                       << QStringLiteral("Note: the E12 (10%) series does not reach 1 TΩ: its values of "
                                                         "1 Ω to 8.2 MΩ make 500 mΩ to 16.4 MΩ with two in parallel or in "
                                                         "series") << 0.0;
    QTest::newRow("E96 the box's least") << ESeries::E96 << 1e-6
                                         << QStringLiteral("Note: the E96 (1%) series does not reach 1 uΩ: its values of "
                                                           "1 Ω to 9.76 MΩ make 500 mΩ to 19.52 MΩ with two in parallel "
                                                           "or in series") << 0.0;
    const QString found = QStringLiteral("Results for requested resistance [ %1 Ω ] using %2 series:");
    QTest::newRow("E24 bottom end") << ESeries::E24 << 0.5 << found.arg(QStringLiteral("0.5"), QStringLiteral("E24 (5%)")) << 0.0;
    QTest::newRow("E24 top end") << ESeries::E24 << 18.2e6 << found.arg(QStringLiteral("18200000"), QStringLiteral("E24 (5%)")) << 0.0;
    QTest::newRow("E12 top end") << ESeries::E12 << 16.4e6 << found.arg(QStringLiteral("16400000"), QStringLiteral("E12 (10%)")) << 0.0;
    // Past an end, but within the series' tolerance of it: the end pair serves.
    QTest::newRow("E24 within 5 % below") << ESeries::E24 << 0.48 << found.arg(QStringLiteral("0.48"), QStringLiteral("E24 (5%)"))
                                          << 0.5 / 0.48 - 1; // +4.17 %
    QTest::newRow("E24 within 5 % above") << ESeries::E24 << 18.3e6 << found.arg(QStringLiteral("18300000"), QStringLiteral("E24 (5%)"))
                                          << 18.2 / 18.3 - 1; // -0.55 %
    QTest::newRow("E96 top end") << ESeries::E96 << 19.52e6 << found.arg(QStringLiteral("19520000"), QStringLiteral("E96 (1%)")) << 0.0;
}

void ESeriesTest::refusesWhatTheSeriesDoesNotReach()
{
    QFETCH(ESeries, series);
    QFETCH(double, desired);
    QFETCH(QString, first);
    QFETCH(double, error);
    const ResistorFinderResult result = findResistors(desired, series);
    const std::vector<std::string> lines = resistorFinderReport(desired, series, result);
    QCOMPARE(QString::fromStdString(lines.front()), first);
    if (!reaches(series, desired)) {
        QVERIFY(result.rows.empty());
        QCOMPARE(lines.size(), std::size_t(1));
    } else {
        // an end of the reach, met by the end pair
        QVERIFY(!result.rows.empty());
        QVERIFY(std::fabs(result.rows.front().error - error) <= 1e-12);
        QCOMPARE(result.rows.front().kind,
                 desired < 1 ? ResistorCombination::Parallel : ResistorCombination::Series);
    }
}

QTEST_APPLESS_MAIN(ESeriesTest)
#include "tst_eseries.moc"
