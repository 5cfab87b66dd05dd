// Newton interpolation: the polynomial and its printed form, the report lines
// with and without the debug tables, the refusals, and point files.
#include <QtTest>

#include <QCryptographicHash>
#include <QFile>

#include <cstdlib>

#include "calc/math/interpolation.h"
#include "calc/textformat.h"

namespace {

QStringList toList(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &line : lines)
        out << QString::fromStdString(line);
    return out;
}

// The Newton form evaluated at t from the nodes and the diagonal.
double newtonValue(const std::vector<double> &x, const std::vector<double> &c, double t)
{
    double v = c.back();
    for (std::size_t k = c.size() - 1; k-- > 0;)
        v = v * (t - x[k]) + c[k];
    return v;
}

} // namespace

class InterpolationTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripNumbers_data();
    void roundTripNumbers();
    void calculatorNumbers_data();
    void calculatorNumbers();
    void missNote_data();
    void missNote();
    void polynomial_data();
    void polynomial();
    void polynomialForms_data();
    void polynomialForms();
    void fiveThousandPoints();
    void debugTablesBounded_data();
    void debugTablesBounded();
    void workedReport();
    void workedReportWithDebug();
    void passesThroughItsPoints();
    void refused_data();
    void refused();
    void repeatedXKeepsEarlierColumns();
    void pointFile_data();
    void pointFile();
    void pointFixtures();
    void oneLongPointRefused();
};

void InterpolationTest::polynomial_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("text");
    // Worked by hand from the divided-difference table.
    QTest::newRow("parabola") << "0,1,2" << "1,3,7"
                              << "P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)";
    QTest::newRow("straight line") << "1,3" << "2,6" << "P1(x) = 2 + 2 * (x - 1)";
    // x^3 - 2x + 1 at -2, 0, 1, 3: differences 2, -1, 11 / -1, 4 / 1.
    QTest::newRow("cubic, negative node") << "-2, 0, 1, 3" << "-3,1,0,22"
        << "P3(x) = -3 + 2 * (x + 2) - 1 * (x + 2) * (x - 0) + 1 * (x + 2) * (x - 0) * (x - 1)";
    QTest::newRow("zero coefficient") << "0,1,2" << "1,2,3"
                                      << "P2(x) = 1 + 1 * (x - 0) + 0 * (x - 0) * (x - 1)";
    QTest::newRow("exponents as powers of ten") << "1e9,2e9" << "0,1"
        << "P1(x) = 0 + 1 / 10^9 * (x - 1 * 10^9)";
    // 1/3 needs 16 digits to read back as the double it is.
    QTest::newRow("as many digits as the double needs") << "0,3" << "0.5,1.5"
                                  << "P1(x) = 0.5 + 0.3333333333333333 * (x - 0)";
    // Differences 1/0.25 = 4 and 2/0.25 = 8, then (8 - 4)/0.5 = 8: the nodes
    // need nine digits (eight print 1000000.2 and 1000000.5 for .25 and .5).
    QTest::newRow("nodes near a million") << "1000000.25,1000000.5,1000000.75" << "1,2,4"
        << "P2(x) = 1 + 4 * (x - 1000000.25) + 8 * (x - 1000000.25) * (x - 1000000.5)";
    QTest::newRow("nine digits of a value") << "0,1" << "123456.789,0"
                                            << "P1(x) = 123456.789 - 123456.789 * (x - 0)";
    QTest::newRow("blanks around items") << " 0 ,  1 " << "\t4, 2" << "P1(x) = 4 - 2 * (x - 0)";
}

void InterpolationTest::polynomial()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, text);
    const NewtonReport r = newtonInterpolation(x.toStdString(), y.toStdString(), false);
    QCOMPARE(r.error, NewtonReport::None);
    QCOMPARE(QString::fromStdString(r.lines.back()), text);
}

void InterpolationTest::roundTripNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minDigits");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight digits are enough") << 2.5 << 8 << "2.5";
    QTest::newRow("integer") << 100.0 << 8 << "100";
    QTest::newRow("nine digits") << 1000000.25 << 8 << "1000000.25";
    QTest::newRow("a third") << 1.0 / 3.0 << 8 << "0.3333333333333333";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 8 << "0.30000000000000004";
    QTest::newRow("seventeen digits") << 1.0 + 0x1p-52 << 8 << "1.0000000000000002";
    QTest::newRow("power of ten") << 1e9 << 8 << "1e+09";
    QTest::newRow("small") << -3.682659932659933e-05 << 8 << "-3.682659932659933e-05";
    QTest::newRow("largest double") << 1.7976931348623157e308 << 8 << "1.7976931348623157e+308";
    // Every text of eight digits near it reads back as it.
    QTest::newRow("smallest subnormal") << 5e-324 << 8 << "4.9406565e-324";
    QTest::newRow("one digit asked") << 100.0 << 1 << "1e+02";
    QTest::newRow("zero") << 0.0 << 8 << "0";
}

void InterpolationTest::roundTripNumbers()
{
    QFETCH(double, value);
    QFETCH(int, minDigits);
    QFETCH(QString, text);
    const std::string printed = roundTripNumber(value, minDigits);
    QCOMPARE(QString::fromStdString(printed), text);
    QCOMPARE(std::strtod(printed.c_str(), nullptr), value);
}

// How a node or coefficient is written for the calculator, which reads no
// exponent notation: the rows come from fixtures/calculator-numbers.py, which
// checks each text with Python's correctly rounded literals and the C
// library's pow. (The calculator's own parser reads them back in the page
// test, over thousands of random values.)
void InterpolationTest::calculatorNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 2.5 << "2.5";
    QTest::newRow("small, plain") << 0.0001 << "0.0001";
    QTest::newRow("nine digits") << 123456.789 << "123456.789";
    QTest::newRow("mantissa over a power") << 1.5e-05 << "1.5 / 10^5";
    QTest::newRow("times a power") << 1e9 << "1 * 10^9";
    QTest::newRow("negative, 16 digits") << -3.682659932659933e-05 << "-3.682659932659933 / 10^5";
    // 2.7024182 / 10^6 comes back one step off; the integer is exact.
    QTest::newRow("integer digits") << 2.7024182e-06 << "27024182 / 10^13";
    QTest::newRow("integer digits, 17 of them") << 1.2345678901234568e17 << "12345678901234568 * 10^1";
    QTest::newRow("largest exact power") << 1e22 << "1 * 10^22";
    // 10^23 is no double: the calculator's 10^23 and the literal 1e23 are
    // neighbours, so a mantissa next to 1 makes up the step.
    QTest::newRow("beyond the exact powers") << 1e23 << "0.9999999999999998 * 10^23";
    QTest::newRow("a neighbour, power two steps off") << 2.0186849231006825e-25 << "201.86849231006826 / 10^27";
    QTest::newRow("a neighbour, power one step off") << 2.314818082257913e-10 << "0.02314818082257913 / 10^8";
    QTest::newRow("largest double") << 1.7976931348623157e308 << "1.7976931348623157 * 10^308";
    QTest::newRow("smallest normal") << 2.2250738585072014e-308 << "2.2250738585072014 / 10^308";
    // 10^324 is beyond the doubles: every digit in place.
    QTest::newRow("smallest subnormal") << 5e-324 << "0." + QString(323, '0') + "49406565";
}

void InterpolationTest::calculatorNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(calculatorNumber(value)), text);
}

// Where the polynomial, computed in doubles, does not give back its points:
// the worst node, its value and how far it is off. The rows come from
// fixtures/newton-miss.py, which evaluates the same coefficients in exact
// fractions. y of the spaced rows: (37 i mod 11) - 5 at x = i.
void InterpolationTest::missNote_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("note");
    const auto spaced = [](int n, QString &xl, QString &yl) {
        QStringList xs, ys;
        for (int i = 0; i < n; ++i) {
            xs << QString::number(i);
            ys << QString::number((i * 37) % 11 - 5);
        }
        xl = xs.join(',');
        yl = ys.join(',');
    };
    const QString why = " Rounding in the divided differences of these points has taken those digits.";
    QTest::newRow("nodes of very different sizes") << "5.3e-06, 2.7e-05, 0.00046, 0.92, 150000" << "3, -3, 6, -4, 2"
        << "Note: P4(x) does not reproduce its points to 8 digits: at position 4 (x = 150000) it gives "
           "3.6202317e+08 for y = 2, off by 3.6e+08." + why;
    QString xl, yl;
    // Off by at most 3.2e-08, within 1e-8 of the largest |y| (5).
    spaced(21, xl, yl);
    QTest::newRow("21 points, within 8 digits") << xl << yl << QString();
    spaced(22, xl, yl);
    QTest::newRow("22 points, beyond") << xl << yl
        << "Note: P21(x) does not reproduce its points to 8 digits: at position 21 (x = 21) it gives "
           "2.0000001 for y = 2, off by 6.6e-08." + why;
    spaced(50, xl, yl);
    QTest::newRow("50 points") << xl << yl
        << "Note: P49(x) does not reproduce its points to 8 digits: at position 49 (x = 49) it gives "
           "-632352.97 for y = 4, off by 6.3e+05." + why;
    QTest::newRow("parabola") << "0,1,2" << "1,3,7" << QString();
}

void InterpolationTest::missNote()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, note);
    const NewtonReport r = newtonInterpolation(x.toStdString(), y.toStdString(), false);
    QCOMPARE(r.error, NewtonReport::None);
    // The note follows the polynomial's line; without one, that line ends the report.
    if (note.isEmpty()) {
        QVERIFY(QString::fromStdString(r.lines.back()).startsWith("P"));
    } else {
        QCOMPARE(QString::fromStdString(r.lines.back()), note);
        QVERIFY(QString::fromStdString(r.lines[r.lines.size() - 2]).startsWith("P"));
    }
}

// Which form the polynomial's line takes for a line limit: expanded while it
// fits, nested when only that fits, a note when neither does. Worked by hand:
// 0,1,2 / 1,3,7 has the differences 1, 2, 1; the expanded line is 47
// characters, the nested one 41.
void InterpolationTest::polynomialForms_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<qulonglong>("limit");
    QTest::addColumn<QString>("text");
    QTest::newRow("expanded fits") << "0,1,2" << "1,3,7" << qulonglong(47)
                                   << "P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)";
    QTest::newRow("nested") << "0,1,2" << "1,3,7" << qulonglong(46)
                            << "P2(x) = 1 + (x - 0) * (2 + (x - 1) * (1))";
    QTest::newRow("nested, just") << "0,1,2" << "1,3,7" << qulonglong(41)
                                  << "P2(x) = 1 + (x - 0) * (2 + (x - 1) * (1))";
    QTest::newRow("neither") << "0,1,2" << "1,3,7" << qulonglong(40)
        << "P2(x) is not printed: even written nested, c0 + (x - x0) * (c1 + (x - x1) * (c2 + ...)), "
           "its line would take 41 characters, more than the 40 of a log line. Its coefficients c0 "
           "to c2 are the diagonal values above.";
    // x^3 - 2x + 1 at -2, 0, 1, 3 (differences -3, 2, -1, 1): signs and
    // negative nodes in both forms.
    QTest::newRow("nested, negative coefficient and node") << "-2,0,1,3" << "-3,1,0,22" << qulonglong(60)
        << "P3(x) = -3 + (x + 2) * (2 + (x - 0) * (-1 + (x - 1) * (1)))";
}

void InterpolationTest::polynomialForms()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(qulonglong, limit);
    QFETCH(QString, text);
    const NewtonReport r = newtonInterpolation(x.toStdString(), y.toStdString(), false, limit);
    QCOMPARE(r.error, NewtonReport::None);
    QCOMPARE(QString::fromStdString(r.lines.back()), text);
}

// The 5,000 points of the kept file: written whole term by term the line would
// take about 160 MB; nested it takes 100,010 characters. The expected line
// comes from fixtures/points-5000.py, which builds it in Python. A polynomial
// of degree 4999 in doubles does not pass through its points: the note after
// it says so.
void InterpolationTest::fiveThousandPoints()
{
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/fixtures/points-5000.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const PointFile points = readPointFile(file.readAll().toStdString());
    QCOMPARE(points.points, std::size_t(5000));
    const NewtonReport r = newtonInterpolation(points.xList, points.yList, false, 262144);
    QCOMPARE(r.error, NewtonReport::None);
    QCOMPARE(r.lines.size(), std::size_t(5003));
    const QByteArray line = QByteArray::fromStdString(r.lines[5001]);
    QCOMPARE(line.size(), 100010);
    QVERIFY(line.startsWith("P4999(x) = 0 + (x - 0) * (1 + (x - 1) * (0 + (x - 2) * (0 + (x - 3) * (0 + "
                            "(x - 4) * (0 + (x - 5) * (0 + (x - 6) * (-0.0"));
    QCOMPARE(QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex(),
             QByteArray("e14f4c898ae5feddb67b237f561717286360ecc3afc0dd2cfd8cc67cb9d86064"));
    QVERIFY(QByteArray::fromStdString(r.lines.back()).startsWith("Note: P4999(x) does not reproduce its points"));

    // Below the nested line's length the polynomial is not printed, and the
    // line says so, never a polynomial cut short.
    const NewtonReport tight = newtonInterpolation(points.xList, points.yList, false, 100009);
    QVERIFY(QByteArray::fromStdString(tight.lines[5001])
                .startsWith("P4999(x) is not printed: even written nested"));
    QVERIFY(tight.lines[5001].find("100,010 characters, more than the 100,009") != std::string::npos);
}

// The debug tables of n points take n (n + 1) / 2 lines, block k (a title and
// its values) n - k of them. 140 points take 9,870, all printed. 141 points
// take 10,011: the blocks 0 to 135 take 141 + 140 + ... + 6 = 9,996 lines; the
// next (5 lines) would pass 10,000, so the tables stop there with the
// 5 + 4 + 3 + 2 + 1 = 15 lines left. 5,000 points: blocks 0 and 1 take 9,999
// lines, and 4998 * 4999 / 2 = 12,492,501 are left.
void InterpolationTest::debugTablesBounded_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("tableLines");
    QTest::addColumn<QString>("stop");
    QTest::newRow("140 points, all") << 140 << 9870 << QString();
    QTest::newRow("141 points, cut") << 141 << 9996
        << "The debug tables stop here: from \"136) Function values:\" on they would take 15 more "
           "lines, beyond the 10,000 the log gives them.";
    QTest::newRow("5,000 points, cut") << 5000 << 9999
        << "The debug tables stop here: from \"2) Function values:\" on they would take 12,492,501 "
           "more lines, beyond the 10,000 the log gives them.";
}

void InterpolationTest::debugTablesBounded()
{
    QFETCH(int, points);
    QFETCH(int, tableLines);
    QFETCH(QString, stop);
    std::string xl, yl;
    for (int i = 0; i < points; ++i) {
        xl += (i ? "," : "") + std::to_string(i);
        yl += (i ? "," : "") + std::to_string(i % 7);
    }
    const NewtonReport r = newtonInterpolation(xl, yl, true);
    QCOMPARE(r.error, NewtonReport::None);
    // The tables, the stop line if any, the diagonal's title and n values,
    // the polynomial and the note that it misses its points (polynomials of
    // such degree in doubles do).
    const int stopLines = stop.isEmpty() ? 0 : 1;
    QCOMPARE(int(r.lines.size()), tableLines + stopLines + 1 + points + 2);
    QVERIFY(QString::fromStdString(r.lines.back()).startsWith("Note: P"));
    QCOMPARE(QString::fromStdString(r.lines[std::size_t(tableLines + stopLines)]),
             QString("The diagonal values are:"));
    if (!stop.isEmpty())
        QCOMPARE(QString::fromStdString(r.lines[std::size_t(tableLines)]), stop);
    else
        QCOMPARE(QString::fromStdString(r.lines[std::size_t(tableLines - 1)]),
                 QString::number(points - 1) + ") Function values:");
}

void InterpolationTest::workedReport()
{
    const NewtonReport r = newtonInterpolation("0,1,2", "1,3,7", false);
    QCOMPARE(toList(r.lines), QStringList({"The diagonal values are:", "\t  0) 1", "\t  1) 2",
                                           "\t  2) 1",
                                           "P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)"}));
    QCOMPARE(r.x, std::vector<double>({0, 1, 2}));
    QCOMPARE(r.y, std::vector<double>({1, 3, 7}));
    QCOMPARE(r.columns, std::vector<int>({1, 2}));
}

void InterpolationTest::workedReportWithDebug()
{
    const NewtonReport r = newtonInterpolation("0,1,2", "1,3,7", true);
    QCOMPARE(toList(r.lines),
             QStringList({"0) Function values:", "\t  1) 2", "\t  2) 4", "1) Function values:",
                          "\t  2) 1", "2) Function values:", "The diagonal values are:",
                          "\t  0) 1", "\t  1) 2", "\t  2) 1",
                          "P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)"}));
}

void InterpolationTest::passesThroughItsPoints()
{
    // Unevenly spaced nodes, out of order, with large and small values.
    const std::vector<double> xs = {3.5, -1.25, 0.0, 7.0, 2.0, -4.0, 10.0};
    const std::vector<double> ys = {2.0, -8.5, 1.0, 100.0, 0.001, 12.0, -3.0};
    std::string xl, yl;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xl += (i ? "," : "") + std::to_string(xs[i]);
        yl += (i ? "," : "") + std::to_string(ys[i]);
    }
    const NewtonReport r = newtonInterpolation(xl, yl, false);
    QCOMPARE(r.error, NewtonReport::None);
    for (std::size_t i = 0; i < xs.size(); ++i)
        QVERIFY2(std::fabs(newtonValue(r.x, r.diagonal, xs[i]) - ys[i]) < 1e-9,
                 qPrintable(QString("point %1").arg(i)));
}

void InterpolationTest::refused_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("points");     // size of the points kept (-1: none)
    QTest::addColumn<QString>("message");
    const QString tooFew = "At least two values must be specified per axis.\n"
                           "And the number of points X and Y must be the same!";
    QTest::newRow("one x") << "1" << "2" << int(NewtonReport::TooFewPoints) << 0 << tooFew;
    QTest::newRow("empty") << "" << "" << int(NewtonReport::TooFewPoints) << 0 << tooFew;
    QTest::newRow("counts differ") << "1,2" << "5" << int(NewtonReport::TooFewPoints) << 0 << tooFew;
    // A list that failed keeps no points (a point of the items read and a
    // zero would be plotted as if entered).
    QTest::newRow("empty item") << "1,,2" << "1,2,3" << int(NewtonReport::BadNumber) << 0
                                << "The number specified in position 1 is incorrect";
    QTest::newRow("bad y") << "1,2,3" << "1,2,x" << int(NewtonReport::BadNumber) << 0
                           << "The number specified in position 2 is incorrect";
    QTest::newRow("inner blank") << "1 2,3" << "1,2" << int(NewtonReport::BadNumber) << 0
                                 << "The number specified in position 0 is incorrect";
    QTest::newRow("letter after a number") << "1, 2, 3x" << "5, 6, 7" << int(NewtonReport::BadNumber) << 0
                                           << "The number specified in position 2 is incorrect";
    QTest::newRow("decimal comma is a separator") << "0,1.5" << "1,2,5"
                                                   << int(NewtonReport::TooFewPoints) << 0 << tooFew;
    QTest::newRow("adjacent repeat") << "1,1" << "2,3" << int(NewtonReport::RepeatedX) << 2
        << "Data entry error:\nthe points entered do not belong to a continuous function.";
    // Differences beyond the largest double (about 1.8e308) would print "inf".
    const QString overflow = "Data entry error:\nthe divided differences of these points exceed "
                             "the range of numbers (about 1.8e308).";
    QTest::newRow("first difference overflows") << "0,1" << "1e308,-1e308"
                                                << int(NewtonReport::Overflow) << 2 << overflow;
    // -1e308 - 1e308 overflows under the finite y values 0 and 1: the slope
    // would read 0 instead of 5e-309.
    QTest::newRow("span of x overflows") << "-1e308,1e308" << "0,1" << int(NewtonReport::Overflow)
                                         << 2 << overflow;
    // First column 1e300 and -1e300, the second -2e300 / 2e-300.
    QTest::newRow("second difference overflows") << "0,1e-300,2e-300" << "0,1,0"
                                                 << int(NewtonReport::Overflow) << 3 << overflow;
    // One point past what the page computes: nothing is read, not a point of it.
    QStringList xs, ys;
    for (int i = 0; i <= 10000; ++i) {
        xs << QString::number(i);
        ys << QStringLiteral("1");
    }
    QTest::newRow("10,001 points") << xs.join(',') << ys.join(',') << int(NewtonReport::TooManyPoints) << 0
        << "The page interpolates at most 10,000 points; these lists hold 10,001. Nothing was computed.";
}

void InterpolationTest::refused()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, error);
    QFETCH(int, points);
    QFETCH(QString, message);
    const NewtonReport r = newtonInterpolation(x.toStdString(), y.toStdString(), false);
    QCOMPARE(int(r.error), error);
    QCOMPARE(int(r.x.size()), points);
    QCOMPARE(QString::fromStdString(newtonErrorText(r)), message);
    // Only a failed list leaves a line: why Plot has nothing of it.
    if (r.error == NewtonReport::BadNumber)
        QCOMPARE(toList(r.lines), QStringList("Nothing to plot from these lists: the number in position "
                                              + QString::number(r.badPosition) + " is incorrect."));
    else
        QVERIFY(r.lines.empty());
}

void InterpolationTest::repeatedXKeepsEarlierColumns()
{
    // 0,1,0: the first column (1 and -1) passes, the second divides by x2 - x0 = 0.
    const NewtonReport r = newtonInterpolation("0,1,0", "1,2,3", true);
    QCOMPARE(r.error, NewtonReport::RepeatedX);
    QCOMPARE(toList(r.lines), QStringList({"0) Function values:", "\t  1) 1", "\t  2) -1"}));
    QCOMPARE(r.columns, std::vector<int>({1, 2}));
    QCOMPARE(r.x, std::vector<double>({0, 1, 0}));
}

void InterpolationTest::pointFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("errorLine");
    QTest::newRow("pairs") << QByteArray("0,1\n1,3\n2,7\n") << "0,1,2" << "1,3,7" << 0;
    QTest::newRow("third field ignored") << QByteArray("3,4,5\n6,7") << "3,6" << "4,7" << 0;
    QTest::newRow("blanks and CR LF") << QByteArray("  1 ,  2 \r\n3,\t4\r\n") << "1 ,3" << " 2, 4"
                                      << 0;
    QTest::newRow("empty file") << QByteArray() << "" << "" << 0;
    QTest::newRow("blank line") << QByteArray("1,2\n\n3,4\n") << "" << "" << 2;
    QTest::newRow("blank lines before a point") << QByteArray("1,2\n\n \n3,4\n") << "" << "" << 2;
    QTest::newRow("one field") << QByteArray("1,2\n3,4\n5\n") << "" << "" << 3;
    // Most editors end a file with a blank line or more: they are no points.
    QTest::newRow("blank lines at the end") << QByteArray("1,2\n3,4\n\n \t\n\n") << "1,3" << "2,4" << 0;
    QTest::newRow("blank file") << QByteArray("\n\n") << "" << "" << 0;
}

void InterpolationTest::pointFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, errorLine);
    const PointFile p = readPointFile(file.toStdString());
    QCOMPARE(p.errorLine, errorLine);
    QCOMPARE(QString::fromStdString(p.xList), x);
    QCOMPARE(QString::fromStdString(p.yList), y);
}

// Files kept beside the test: the fuzzer's find (points whose differences
// overflow) and a file that ends in blank lines with CR LF line ends.
void InterpolationTest::pointFixtures()
{
    const auto read = [](const char *name) {
        QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/fixtures/") + QLatin1String(name));
        return readPointFile(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string());
    };
    const PointFile overflow = read("fuzz-crash-newton-overflow.txt");
    QCOMPARE(overflow.errorLine, 0);
    const NewtonReport r = newtonInterpolation(overflow.xList, overflow.yList, true);
    QCOMPARE(r.error, NewtonReport::Overflow);
    for (const std::string &line : r.lines)
        QVERIFY2(line.find("inf") == std::string::npos, line.c_str());

    const PointFile tail = read("points-blank-tail.txt");
    QCOMPARE(tail.errorLine, 0);
    QCOMPARE(QString::fromStdString(tail.xList), QString("0,1,2"));
    QCOMPARE(QString::fromStdString(tail.yList), QString("1,3,7"));
}

// A single point too long for its box is named in the singular.
void InterpolationTest::oneLongPointRefused()
{
    const PointFile p = readPointFile("123456,1\n");
    QCOMPARE(QString::fromStdString(pointFileRefusal("one.txt", p, 5)),
             QString("one.txt holds 1 point: its x values take 6 characters, more than the 5 a point box holds. "
                     "Nothing was loaded; use a file of fewer points."));
}

QTEST_APPLESS_MAIN(InterpolationTest)
#include "interpolation_test.moc"
