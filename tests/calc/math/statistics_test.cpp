// The statistics page's figures of 2 to 10^7 values: far from zero against
// their spread (offsets of 1.2e11 spreads), flat, near the largest doubles
// and among the subnormals, each cell the exact figure of the doubles rounded
// once to its six digits (statistics_reference.py works them out in whole
// numbers); and the figures without values, with gaps left out, and in any
// order.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <functional>

#include "calc/math/statistics.h"
#include "reportlines.h"

namespace {

// The 64-bit linear congruential sequence of the reference script (Knuth's
// MMIX constants).
struct Lcg
{
    std::uint64_t state;
    std::uint64_t next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    }
    std::uint64_t top(int bits) { return next() >> (64 - bits); }
};

using Feed = std::function<void(const std::function<void(double)> &take)>;

// (offset + r) 2^twos, r the sequence's top `bits` bits.
Feed uniform(int n, std::uint64_t seed, int bits, std::int64_t offset, int twos)
{
    return [=](const std::function<void(double)> &take) {
        Lcg g{seed};
        for (int i = 0; i < n; ++i)
            take(std::ldexp(double(offset + std::int64_t(g.top(bits))), twos));
    };
}

// (r - 2^(bits - 1)) 2^twos.
Feed signedUniform(int n, std::uint64_t seed, int bits, int twos)
{
    return [=](const std::function<void(double)> &take) {
        Lcg g{seed};
        const std::int64_t half = std::int64_t(1) << (bits - 1);
        for (int i = 0; i < n; ++i)
            take(std::ldexp(double(std::int64_t(g.top(bits)) - half), twos));
    };
}

// +-(2^52 + r) 2^k, r the top 52 bits, k from low to high.
Feed scattered(int n, std::uint64_t seed, int low, int high)
{
    return [=](const std::function<void(double)> &take) {
        Lcg g{seed};
        for (int i = 0; i < n; ++i) {
            const std::uint64_t s = g.next();
            const int k = low + int((s & 0x7ff) % std::uint64_t(high - low + 1));
            const double v = std::ldexp(double((std::uint64_t(1) << 52) + (s >> 12)), k);
            take(s & 0x800 ? -v : v);
        }
    };
}

// 123456.789 + (r 2^-20) 1e-6, the product rounded before the sum.
Feed wiggle(int n, std::uint64_t seed)
{
    return [=](const std::function<void(double)> &take) {
        Lcg g{seed};
        for (int i = 0; i < n; ++i) {
            const volatile double t = std::ldexp(double(g.top(20)), -20) * 1e-6;
            take(123456.789 + t);
        }
    };
}

// 123456.789 + 0.000001 sin(x), x = 0 .. n - 1: the calculator's iteration.
Feed sineWiggle(int n)
{
    return [=](const std::function<void(double)> &take) {
        for (int x = 0; x < n; ++x) {
            const volatile double t = 0.000001 * std::sin(double(x));
            take(123456.789 + t);
        }
    };
}

Feed flat(int n, double v)
{
    return [=](const std::function<void(double)> &take) {
        for (int i = 0; i < n; ++i)
            take(v);
    };
}

Feed listed(const QVector<double> &values)
{
    return [=](const std::function<void(double)> &take) {
        for (double v : values)
            take(v);
    };
}

QStringList cellsOf(const SampleStatistics &s)
{
    return qLines({s.minimumText, s.maximumText, s.meanText, s.sigmaText, s.energyText, s.powerText,
                   s.normText, s.rmsText});
}

SampleStatistics statisticsOf(const Feed &feed)
{
    SampleSums sums;
    feed([&sums](double v) { sums.add(v); });
    return sums.statistics();
}

struct Row
{
    const char *name;
    Feed feed;
    QStringList cells;   // minimum, maximum, mean, sigma, energy, power, norm, RMS
};

// In the order statistics_reference.py prints them.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
        {"10 points in 0..1", uniform(10, 1, 20, 0, -20),
         {"0.0654192", "0.839725", "0.491732", "0.229444", "2.94444", "0.294444", "1.71594", "0.542627"}},
        {"1000 points around 0", signedUniform(1000, 2, 20, -20),
         {"-0.499983", "0.497037", "0.00712262", "0.279878", "78.3823", "0.0783823", "8.85338", "0.279968"}},
        {"10^5 points, offset 1.2e11 spreads", uniform(100000, 3, 17, std::int64_t(1) << 52, -40),
         {"4096", "4096", "4096", "3.43805e-08", "1.67772e+12", "1.67772e+07", "1.29527e+06", "4096"}},
        {"10^6 points, offset 1.2e11 spreads", uniform(1000000, 4, 17, std::int64_t(1) << 52, -40),
         {"4096", "4096", "4096", "3.44127e-08", "1.67772e+13", "1.67772e+07", "4.096e+06", "4096"}},
        {"10^7 points, offset 1.2e11 spreads", uniform(10000000, 5, 17, std::int64_t(1) << 52, -40),
         {"4096", "4096", "4096", "3.44103e-08", "1.67772e+14", "1.67772e+07", "1.29527e+07", "4096"}},
        {"10^7 points around 0", signedUniform(10000000, 6, 30, -10),
         {"-524288", "524288", "-16.3489", "302729", "9.16449e+17", "9.16449e+10", "9.57314e+08", "302729"}},
        {"10^6 points, a wiggle of 1e-6 on 123456.789", wiggle(1000000, 7),
         {"123457", "123457", "123457", "2.8854e-07", "1.52416e+16", "1.52416e+10", "1.23457e+08", "123457"}},
        {"10^6 points, 123456.789 + 1e-6 sin(x)", sineWiggle(1000000),
         {"123457", "123457", "123457", "7.07107e-07", "1.52416e+16", "1.52416e+10", "1.23457e+08", "123457"}},
        {"10^6 points of 100000.1", flat(1000000, 100000.1),
         {"100000", "100000", "100000", "0", "1e+16", "1e+10", "1e+08", "100000"}},
        {"10^7 points of 0.1", flat(10000000, 0.1),
         {"0.1", "0.1", "0.1", "0", "100000", "0.01", "316.228", "0.1"}},
        {"1000 points near the largest doubles", scattered(1000, 8, 971, 971),
         {"-1.79447e+308", "1.79737e+308", "5.66215e+306", "1.35004e+308", "1.82582e+619", "1.82582e+616",
          "4.27297e+309", "1.35123e+308"}},
        {"1000 subnormal points", signedUniform(1000, 9, 20, -1074),
         {"-2.59007e-318", "2.58276e-318", "7.06003e-321", "1.49854e-318", "2.24567e-633", "2.24567e-636",
          "4.73885e-317", "1.49856e-318"}},
        {"10^5 points of every magnitude", scattered(100000, 10, -1074, 971),
         {"-1.79344e+308", "1.76721e+308", "-2.04178e+303", "3.60927e+306", "1.30268e+618", "1.30268e+613",
          "1.14135e+309", "3.60927e+306"}},
        {"1.5e308 twice", listed({1.5e308, 1.5e308}),
         {"1.5e+308", "1.5e+308", "1.5e+308", "0", "4.5e+616", "2.25e+616", "2.12132e+308", "1.5e+308"}},
        {"1e308, 1e308, -1e308, 5e307", listed({1e308, 1e308, -1e308, 5e307}),
         {"-1e+308", "1e+308", "3.75e+307", "8.1968e+307", "3.25e+616", "8.125e+615", "1.80278e+308",
          "9.01388e+307"}},
        {"the largest double and its negative", listed({1.7976931348623157e308, -1.7976931348623157e308}),
         {"-1.79769e+308", "1.79769e+308", "0", "1.79769e+308", "6.4634e+616", "3.2317e+616", "2.54232e+308",
          "1.79769e+308"}},
    };
    return table;
}

} // namespace

class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void exactFigures_data();
    void exactFigures();
    void withoutValues();
    void gapsLeftOut();
    void orderMakesNoDifference();
    void figuresAsDoubles();
};

void StatisticsTest::exactFigures_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << int(i);
}

void StatisticsTest::exactFigures()
{
    QFETCH(int, row);
    const Row &r = rows()[std::size_t(row)];
    QCOMPARE(cellsOf(statisticsOf(r.feed)), r.cells);
}

void StatisticsTest::withoutValues()
{
    SampleSums sums;
    QCOMPARE(sums.count(), std::uint64_t(0));
    QCOMPARE(cellsOf(sums.statistics()), (QStringList{"-", "-", "-", "-", "0", "-", "0", "-"}));
}

// A value that is not finite is no figure: the rest are as they are alone.
void StatisticsTest::gapsLeftOut()
{
    const double inf = HUGE_VAL, nan = std::nan("");
    const SampleStatistics s = statisticsOf(listed({nan, 1, -inf, 3, inf}));
    QCOMPARE(s.count, std::uint64_t(2));
    QCOMPARE(cellsOf(s), (QStringList{"1", "3", "2", "1", "10", "5", "3.16228", "2.23607"}));
}

// Exact sums know no order: the values of every magnitude added from the
// largest down and from the smallest up (where a sum of doubles loses the
// small ones, or not) give the very same figures.
void StatisticsTest::orderMakesNoDifference()
{
    std::vector<double> values;
    scattered(20000, 11, -1074, 971)([&values](double v) { values.push_back(v); });
    values.push_back(1.0);
    values.push_back(-1e-300);
    std::sort(values.begin(), values.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    const auto feedOf = [&values](bool up) {
        return Feed([&values, up](const std::function<void(double)> &take) {
            if (up) {
                for (double v : values)
                    take(v);
            } else {
                for (auto it = values.rbegin(); it != values.rend(); ++it)
                    take(*it);
            }
        });
    };
    const SampleStatistics up = statisticsOf(feedOf(true)), down = statisticsOf(feedOf(false));
    QCOMPARE(cellsOf(up), cellsOf(down));
    QCOMPARE(up.mean, down.mean);
    QCOMPARE(up.variance, down.variance);
}

// The figures as doubles: the nearest to the exact ones, an infinity beyond
// the largest double; equal values have their own value as mean and no
// spread at all.
void StatisticsTest::figuresAsDoubles()
{
    const SampleStatistics flat100k = statisticsOf(flat(1000000, 100000.1));
    QCOMPARE(flat100k.mean, 100000.1);
    QCOMPARE(flat100k.variance, 0.0);
    QCOMPARE(flat100k.rms, 100000.1);

    const SampleStatistics top = statisticsOf(listed({1.5e308, 1.5e308}));
    QCOMPARE(top.mean, 1.5e308);
    QVERIFY(std::isinf(top.energy) && std::isinf(top.power) && std::isinf(top.norm));
    QCOMPARE(top.rms, 1.5e308);

    // 1, 2, 3, 4: by hand, mean 2.5, variance 1.25, energy 30, power 7.5.
    const SampleStatistics small = statisticsOf(listed({1, 2, 3, 4}));
    QCOMPARE(small.mean, 2.5);
    QCOMPARE(small.variance, 1.25);
    QCOMPARE(small.energy, 30.0);
    QCOMPARE(small.power, 7.5);
    QCOMPARE(small.norm, std::sqrt(30.0));
    QCOMPARE(small.rms, std::sqrt(7.5));
}

QTEST_APPLESS_MAIN(StatisticsTest)
#include "statistics_test.moc"
