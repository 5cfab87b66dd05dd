// Newton interpolation: the polynomial and its printed form, the report lines
// with and without the debug tables, the refusals, and point files.
#include <QtTest>

#include <QFile>

#include <sstream>

#include "calc/math/interpolation.h"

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
    void polynomial_data();
    void polynomial();
    void workedReport();
    void workedReportWithDebug();
    void passesThroughItsPoints();
    void refused_data();
    void refused();
    void repeatedXKeepsEarlierColumns();
    void pointFile_data();
    void pointFile();
    void pointFixtures();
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
        << "P1(x) = 0 + 1 * 10^-09 * (x - 1 * 10^+09)";
    QTest::newRow("eight digits") << "0,3" << "0.5,1.5"
                                  << "P1(x) = 0.5 + 0.33333333 * (x - 0)";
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
    QTest::newRow("empty item") << "1,,2" << "1,2,3" << int(NewtonReport::BadNumber) << 3
                                << "The number specified in position 1 is incorrect";
    QTest::newRow("bad y") << "1,2,3" << "1,2,x" << int(NewtonReport::BadNumber) << 3
                           << "The number specified in position 2 is incorrect";
    QTest::newRow("inner blank") << "1 2,3" << "1,2" << int(NewtonReport::BadNumber) << 2
                                 << "The number specified in position 0 is incorrect";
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
    std::istringstream in(file.toStdString());
    const PointFile p = readPointFile(in);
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
        std::istringstream in(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                                              : std::string());
        return readPointFile(in);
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

QTEST_APPLESS_MAIN(InterpolationTest)
#include "interpolation_test.moc"
