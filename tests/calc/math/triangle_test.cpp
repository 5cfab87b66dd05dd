// The fifteen right-triangle equations, each on a triangle known by hand, and
// the sides that make no triangle.
#include <QtTest>

#include <cmath>

#include "calc/math/triangle.h"

using Given = QVector<double>;   // A, B, C, alpha, beta

namespace {

// The 3-4-5 triangle: B = 3 opposite alpha, C = 4 opposite beta, A = 5;
// alpha = atan(3/4) = 36.8698976458 degrees.
const double alpha345 = 36.86989764584402;
// The 30-60-90 triangle: A = 2, B = 1 (opposite 30 degrees), C = sqrt(3).
const double root3 = 1.7320508075688772;
// A value that an equation must not read.
const double unused = 77.0;

} // namespace

class TriangleTest : public QObject
{
    Q_OBJECT

private slots:
    void equations_data();
    void equations();
    void digitsOfTheTypedTriangle_data();
    void digitsOfTheTypedTriangle();
    void noTriangle_data();
    void noTriangle();
    void equationInputs();
};

void TriangleTest::equations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");
    const double u = unused;
    // The given values (the others unused), the side computed and the equation.
    struct Row { const char *name; int index; double a, b, c, al, be; const char *text; };
    const Row rows[] = {
        {"A by B & C", 0, u, 3, 4, u, u, "A = sqrt(B * B + C * C)"},
        {"A by B & alpha", 1, u, 1, u, 30, u, "A = B / sin(α)"},
        {"A by B & beta", 2, u, 1, u, u, 60, "A = B / cos(β)"},
        {"A by C & alpha", 3, u, u, root3, 30, u, "A = C / cos(α)"},
        {"A by C & beta", 4, u, u, root3, u, 60, "A = C / sin(β)"},
        {"B by A & C", 5, 5, u, 4, u, u, "B = sqrt(A * A - C * C)"},
        {"B by A & alpha", 6, 2, u, u, 30, u, "B = A * sin(α)"},
        {"B by A & beta", 7, 2, u, u, u, 60, "B = A * cos(β)"},
        {"B by C & alpha", 8, u, u, root3, 30, u, "B = C * tan(α)"},
        {"B by C & beta", 9, u, u, root3, u, 60, "B = C * 1.0 / tan(β)"},
        {"C by A & B", 10, 5, 3, u, u, u, "C = sqrt(A * A - B * B)"},
        {"C by A & alpha", 11, 2, u, u, 30, u, "C = A * cos(α)"},
        {"C by A & beta", 12, 2, u, u, u, 60, "C = A * sin(β)"},
        {"C by B & alpha", 13, u, 1, u, 30, u, "C = B / tan(α)"},
        {"C by B & beta", 14, u, 1, u, u, 60, "C = B * tan(β)"},
    };
    for (const Row &row : rows) {
        // Equations 0, 5 and 10 solve the 3-4-5 triangle, the others 30-60-90.
        const bool sides = row.index % 5 == 0;
        const double A = sides ? 5 : 2, B = sides ? 3 : 1, C = sides ? 4 : root3;
        const double r = row.index < 5 ? A : row.index < 10 ? B : C;
        QTest::newRow(row.name) << row.index << row.a << row.b << row.c << row.al << row.be
                                << r << QString::fromUtf8(row.text);
    }
}

void TriangleTest::equations()
{
    QFETCH(int, index);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, alpha);
    QFETCH(double, beta);
    QFETCH(double, r);
    QFETCH(QString, text);
    const bool sides = index % 5 == 0;
    const double A = sides ? 5 : 2, B = sides ? 3 : 1, C = sides ? 4 : root3;
    const double al = sides ? alpha345 : 30, be = 90 - al;

    const TriangleSolution s = solveTriangle(index, {a, b, c, alpha, beta});
    QVERIFY(s.solved);
    const double tol = 1e-9;
    QVERIFY2(std::fabs(s.values.a - A) < tol, qPrintable(QString::number(s.values.a, 'g', 17)));
    QVERIFY2(std::fabs(s.values.b - B) < tol, qPrintable(QString::number(s.values.b, 'g', 17)));
    QVERIFY2(std::fabs(s.values.c - C) < tol, qPrintable(QString::number(s.values.c, 'g', 17)));
    QVERIFY2(std::fabs(s.values.alpha - al) < tol, qPrintable(QString::number(s.values.alpha, 'g', 17)));
    QVERIFY2(std::fabs(s.values.beta - be) < tol, qPrintable(QString::number(s.values.beta, 'g', 17)));
    QVERIFY(std::fabs(s.r - r) < tol);
    QCOMPARE(QString::fromUtf8(triangleEquation(index).text), text);
    // A given angle comes back exactly as it was typed.
    if (alpha != unused)
        QCOMPARE(s.values.alpha, alpha);
    if (beta != unused)
        QCOMPARE(s.values.beta, beta);
}

// Triangles that a double computation gets wrong, against the figures of the
// typed decimals worked to 50 digits (triangle_expected.py): R is the double
// nearest to it and its text the exact figure to three decimals; a computed
// angle is good to its last digits. Thin triangles cancelled (B = sqrt(A * A -
// C * C) gave 1414.259 for 1414.214), a double pi and the double of 0.001 moved
// the 17th digit (57295779515991.195 for ...203), and the cosine of 89.999
// degrees lost all but 11 digits.
void TriangleTest::digitsOfTheTypedTriangle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Given>("given");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("beta");
    QTest::newRow("thin: B by A & C") << 5 << Given{1000000000, unused, 999999999.999, unused, unused}
        << 1414.2135623727415 << "1414.214"
        << 8.10284684541463e-05 << 89.99991897153154;
    QTest::newRow("thin: C by A & B") << 10 << Given{98765432.1, 98765432.099, unused, unused, unused}
        << 444.44444444609724 << "444.444"
        << 89.9997421689922 << 0.00025783100780747654;
    QTest::newRow("thin, small: B by A & C") << 5 << Given{0.002, unused, 0.001, unused, unused}
        << 0.0017320508075688774 << "0.002"
        << 60.0 << 30.0;
    QTest::newRow("A by B & 0.001 deg") << 1 << Given{unused, 1000000000, unused, 0.001, unused}
        << 57295779515991.2 << "57295779515991.203"
        << 0.001 << 89.999;
    QTest::newRow("C by B & 0.001 deg") << 13 << Given{unused, 1000000000, unused, 0.001, unused}
        << 57295779507264.555 << "57295779507264.557"
        << 0.001 << 89.999;
    QTest::newRow("A by B & beta 89.999 deg") << 2 << Given{unused, 1000000000, unused, unused, 89.999}
        << 57295779515991.2 << "57295779515991.203"
        << 0.001 << 89.999;
    QTest::newRow("C by A & alpha 89.999 deg") << 11 << Given{1000000000, unused, unused, 89.999, unused}
        << 17453.2925190572 << "17453.293"
        << 89.999 << 0.001;
    QTest::newRow("B by C & alpha 89.999 deg") << 8 << Given{unused, unused, 1000000000, 89.999, unused}
        << 57295779507264.555 << "57295779507264.557"
        << 89.999 << 0.001;
    QTest::newRow("C by B & beta 89.999 deg") << 14 << Given{unused, 999999999.999, unused, unused, 89.999}
        << 57295779507207.26 << "57295779507207.261"
        << 0.001 << 89.999;
}

void TriangleTest::digitsOfTheTypedTriangle()
{
    QFETCH(int, index);
    QFETCH(Given, given);
    QFETCH(double, r);
    QFETCH(QString, text);
    QFETCH(double, alpha);
    QFETCH(double, beta);
    const TriangleSolution s = solveTriangle(index, {given[0], given[1], given[2], given[3], given[4]});
    QVERIFY(s.solved);
    QCOMPARE(QString::fromStdString(s.text), text);
    QVERIFY2(s.r == r, qPrintable(QString::number(s.r, 'g', 17)));
    QVERIFY2(std::fabs(s.values.alpha - alpha) <= 1e-15 * std::max(1.0, alpha),
             qPrintable(QString::number(s.values.alpha, 'g', 17)));
    QVERIFY2(std::fabs(s.values.beta - beta) <= 1e-15 * std::max(1.0, beta),
             qPrintable(QString::number(s.values.beta, 'g', 17)));
}

void TriangleTest::noTriangle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::newRow("C as long as A") << 5 << 4.0 << 9.0 << 4.0;
    QTest::newRow("C longer than A") << 5 << 3.0 << 9.0 << 5.0;
    QTest::newRow("B as long as A") << 10 << 4.0 << 4.0 << 9.0;
    QTest::newRow("B longer than A") << 10 << 3.0 << 5.0 << 9.0;
}

void TriangleTest::noTriangle()
{
    QFETCH(int, index);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const TriangleValues in{a, b, c, 45, 45};
    const TriangleSolution s = solveTriangle(index, in);
    QVERIFY(!s.solved);
    QVERIFY(!s.note.empty());
    QCOMPARE(s.values.a, a);
    QCOMPARE(s.values.b, b);
    QCOMPARE(s.values.c, c);
    QCOMPARE(s.values.alpha, 45.0);
    QCOMPARE(s.values.beta, 45.0);
}

void TriangleTest::equationInputs()
{
    // Each equation names its two inputs in its list entry "X by Y & Z".
    const char *const items[15] = {"A by B & C", "A by B & α", "A by B & β", "A by C & α",
                                   "A by C & β", "B by A & C", "B by A & α", "B by A & β",
                                   "B by C & α", "B by C & β", "C by A & B", "C by A & α",
                                   "C by A & β", "C by B & α", "C by B & β"};
    for (int i = 0; i < 15; ++i) {
        const QString item = QString::fromUtf8(items[i]);
        const TriangleEquation &e = triangleEquation(i);
        const QString given = item.mid(5);
        QCOMPARE(e.givenA, given.contains('A'));
        QCOMPARE(e.givenB, given.contains('B'));
        QCOMPARE(e.givenC, given.contains('C'));
        QCOMPARE(e.givenAlpha, given.contains(QChar(0x3B1)));
        QCOMPARE(e.givenBeta, given.contains(QChar(0x3B2)));
        const char side = "ABC"[int(e.computed)];
        QCOMPARE(item.at(0).toLatin1(), side);
        QCOMPARE(QString::fromUtf8(e.text).at(0).toLatin1(), side);
    }
}

QTEST_APPLESS_MAIN(TriangleTest)
#include "triangle_test.moc"
