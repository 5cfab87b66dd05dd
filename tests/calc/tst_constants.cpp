// The constants the pages share (calc/physics.h) against their published
// definitions, the unit factors made of them (calc/units.h), and the reading of
// a decimal text, which takes a whole decimal or refuses the text, naming it.
// The figures that are no definition (pi to 72 digits, the doubles nearest
// mu0 and the prefixed units) come from constants_reference.py. That a
// constant written wrong, or worked while the program runs, stops the build
// is tst_constanttexts's.

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/exactnumber.h"
#include "calc/physics.h"
#include "calc/units.h"

Q_DECLARE_METATYPE(const physics::Constant *)

namespace {

ExactNumber decimal(const QString &text)
{
    return ExactNumber::decimal(text.toStdString());
}

} // namespace

class ConstantsTest : public QObject
{
    Q_OBJECT

private slots:
    void definedAsPublished_data();
    void definedAsPublished();
    void definitionsAgree();
    void inOtherPrefixes_data();
    void inOtherPrefixes();
    void exactlyInOtherPrefixes();
    void decimalReadsTheWholeText_data();
    void decimalReadsTheWholeText();
    void decimalRefusesOtherText_data();
    void decimalRefusesOtherText();
    void decimalReachesAThousandPlaces();
    void nearestRoundsOnce_data();
    void nearestRoundsOnce();
};

void ConstantsTest::definedAsPublished_data()
{
    QTest::addColumn<const physics::Constant *>("constant");
    QTest::addColumn<QString>("published");
    // the SI's defining constants (SI Brochure, 9th edition, 2019)
    QTest::newRow("c") << &physics::speedOfLight << "299792458";
    QTest::newRow("h") << &physics::planck << "6.62607015e-34";
    QTest::newRow("k") << &physics::boltzmann << "1.380649e-23";
    QTest::newRow("e") << &physics::elementaryCharge << "1.602176634e-19";
    QTest::newRow("0 degC") << &physics::zeroCelsius << "273.15";
    // 3rd CGPM, 1901
    QTest::newRow("standard gravity") << &physics::standardGravity << "9.80665";
    // 10th CGPM, 1954
    QTest::newRow("standard atmosphere") << &physics::standardAtmosphere << "101325";
    // the international yard and pound, 1959; the pound-force (NIST SP 811)
    QTest::newRow("inch") << &physics::inch << "0.0254";
    QTest::newRow("foot") << &physics::foot << "0.3048";
    QTest::newRow("mile") << &physics::mile << "1609.344";
    QTest::newRow("pound") << &physics::pound << "0.45359237";
    QTest::newRow("pound-force") << &physics::poundForce << "4.4482216152605";
    // mu0 / pi until 2019
    QTest::newRow("mu0 / pi") << &physics::magneticConstantOverPi << "4e-7";
    // constants_reference.py
    QTest::newRow("pi")
        << &physics::pi << "3.14159265358979323846264338327950288419716939937510582097494459230781641";
}

// The decimal is the definition, and the double beside it the one nearest
// it: what the build checks, here by another route (ExactNumber's rounding).
void ConstantsTest::definedAsPublished()
{
    QFETCH(const physics::Constant *, constant);
    QFETCH(QString, published);
    QVERIFY(constant->exact() == decimal(published));
    QCOMPARE(constant->value, decimal(published).nearest());
}

void ConstantsTest::definitionsAgree()
{
    // a pound-force is the pound under standard gravity
    QVERIFY(physics::poundForce.exact() == physics::pound.exact() * physics::standardGravity.exact());
    // a foot is twelve inches, a mile 5280 feet
    QVERIFY(physics::foot.exact() == ExactNumber(12) * physics::inch.exact());
    QVERIFY(physics::mile.exact() == ExactNumber(5280) * physics::foot.exact());
    // mu0 = 4 pi 1e-7 H/m: the double nearest it (constants_reference.py)
    QCOMPARE(physics::magneticConstant, 1.2566370614359173e-06);
    QCOMPARE(physics::magneticConstant, (physics::magneticConstantOverPi.exact() * physics::pi.exact()).nearest());
    // pi in the widest type: the one nearest pi, halfway points to its
    // neighbours on either side of pi
    const long double wide = physics::widePi;
    const ExactNumber below = (ExactNumber::binary(std::nextafter(wide, 0.0L)) + ExactNumber::binary(wide)) / ExactNumber(2);
    const ExactNumber above = (ExactNumber::binary(wide) + ExactNumber::binary(std::nextafter(wide, 4.0L))) / ExactNumber(2);
    QVERIFY(below < physics::pi.exact() && physics::pi.exact() < above);
    QVERIFY(ExactNumber::pi() == physics::pi.exact());
}

void ConstantsTest::inOtherPrefixes_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("nearest");
    // a multiple is worked only while compiling
    constexpr double metresPerNsOfLight = physics::speedOfLight.timesTenTo(-9);
    constexpr double hundredMillionthsOfAFoot = physics::foot.timesTenTo(-8);
    // each the double nearest its decimal, as the compiler reads that decimal
    QTest::newRow("cm per inch") << units::centimetresPerInch << 2.54;
    QTest::newRow("mm per inch") << units::millimetresPerInch << 25.4;
    QTest::newRow("m per mil") << units::metresPerMil << 2.54e-5;
    QTest::newRow("mm per mil") << units::millimetresPerMil << 0.0254;
    QTest::newRow("cm per foot") << units::centimetresPerFoot << 30.48;
    QTest::newRow("m per ns of light") << metresPerNsOfLight << 0.299792458;
    QTest::newRow("1e-8 feet") << hundredMillionthsOfAFoot << 3.048e-9;
    QTest::newRow("mils per mm") << units::milsPerMillimetre << 39.37007874015748;
}

void ConstantsTest::inOtherPrefixes()
{
    QFETCH(double, factor);
    QFETCH(double, nearest);
    QCOMPARE(factor, nearest);
}

// The exact sizes read by the pages that work from the decimals typed are the
// definitions themselves, to every digit: the international inch (1959) is
// 25.4 mm, a mil a thousandth of it, and wire of gauge 36 five mils thick.
void ConstantsTest::exactlyInOtherPrefixes()
{
    QVERIFY(units::exactCentimetresPerInch() == decimal("2.54"));
    QVERIFY(units::exactMillimetresPerInch() == decimal("25.4"));
    QVERIFY(units::exactMillimetresPerMil() == decimal("0.0254"));
    // AWG 36 is 5 mil
    QVERIFY(units::exactAwg36DiameterMm() == decimal("0.127"));
    QVERIFY(units::awg36Diameter.exact() == physics::inch.exact() * decimal("0.005"));
}

void ConstantsTest::decimalReadsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("numerator");
    QTest::addColumn<qlonglong>("denominator");
    QTest::newRow("point") << "0.3048" << 3048LL << 10000LL;
    QTest::newRow("sign") << "-1609.344" << -1609344LL << 1000LL;
    QTest::newRow("plus") << "+2.5" << 5LL << 2LL;
    QTest::newRow("point last") << "7." << 7LL << 1LL;
    QTest::newRow("point first") << ".5" << 1LL << 2LL;
    QTest::newRow("exponent") << "2.54e-5" << 254LL << 10000000LL;
    QTest::newRow("capital exponent") << "3.6E3" << 3600LL << 1LL;
    QTest::newRow("exponent sign") << "1e+2" << 100LL << 1LL;
    QTest::newRow("exponent's zeros") << "1e0000000000002" << 100LL << 1LL;
    // Zeros are read from the digits and the size of the exponent, never
    // built into the number: a zero whatever its exponent, and digits
    // padded with zeros to a text of 32,768 characters.
    QTest::newRow("zero, nine-digit exponent") << "0e-999999999" << 0LL << 1LL;
    QTest::newRow("zero, twenty-digit exponent") << "-0.000E+99999999999999999999" << 0LL << 1LL;
    QTest::newRow("zeros around the digits") << "000120.0500e-2" << 12005LL << 10000LL;
    QTest::newRow("zero, 32,767 characters") << QString("0.") + QString(32765, '0') << 0LL << 1LL;
    // 0.000...25 x 10^32760, 32,760 decimals
    QTest::newRow("25, 32,768 characters") << QString("0.") + QString(32758, '0') + "25e32760" << 25LL << 1LL;
}

void ConstantsTest::decimalReadsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, numerator);
    QFETCH(qlonglong, denominator);
    QVERIFY(ExactNumber::isDecimal(text.toStdString()));
    QVERIFY(decimal(text) == ExactNumber(numerator) / ExactNumber(denominator));
}

void ConstantsTest::decimalRefusesOtherText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << "0,3048";
    QTest::newRow("thousands") << "1,609.344";
    QTest::newRow("empty") << "";
    QTest::newRow("sign") << "-";
    QTest::newRow("point") << ".";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent alone") << "e3";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("blank before") << " 1";
    QTest::newRow("blank after") << "1 ";
    QTest::newRow("unit after") << "9.80665 m/s2";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("ten-digit exponent") << "1e1234567890";
    // No figure a page holds, and too large to build at every key: beyond
    // a thousand significant digits or places from the point.
    QTest::newRow("past 1e1001") << "1e1001";
    QTest::newRow("below 1e-1000") << "9.99e-1001";
    QTest::newRow("the same, written otherwise") << "0.1e-1000";
    QTest::newRow("nine-digit exponent") << "1e-99999999";
    QTest::newRow("nine-digit exponent, negative number") << "-1e99999999";
    QTest::newRow("1001 digits") << QString(1001, '7');
    QTest::newRow("32,767 digits") << QString(32767, '7');
}

void ConstantsTest::decimalRefusesOtherText()
{
    QFETCH(QString, text);
    QVERIFY(!ExactNumber::isDecimal(text.toStdString()));
    try {
        decimal(text);
        QFAIL("read as a number");
    } catch (const std::invalid_argument &e) {
        // (a long text by its start)
        const QString named = text.size() > 40 ? text.left(39) + "..." : text;
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("\"%1\"").arg(named)), e.what());
    }
}

// The furthest a decimal reads: a thousand significant digits, and its first
// digit a thousand places from the point either way. The widest floating type
// holds these numbers: the compiler's reading of each is the reference, to
// its 18 digits and more.
void ConstantsTest::decimalReachesAThousandPlaces()
{
    const auto reads = [](const QString &text, long double v) {
        return std::fabs(decimal(text).wide() / v - 1) < 1e-18L;
    };
    QVERIFY(reads("1e1000", 1e1000L));
    QVERIFY(reads("-9.99e1000", -9.99e1000L));
    QVERIFY(reads("1e-1000", 1e-1000L));
    QVERIFY(reads("0.1e-999", 1e-1000L));
    QVERIFY(reads("000.00100e-997", 1e-1000L));
    // 1000 digits, "1234567890" a hundred times
    const QString digits = QString("1234567890").repeated(100);
    QVERIFY(reads(digits, 1.234567890123456789012345678901234567890e999L));
    QVERIFY(reads("0." + digits + "e-999", 1.234567890123456789012345678901234567890e-1000L));
}

// The double nearest an exact number, halves to even, the subnormal doubles
// included: one rounding of the value, never a rounding of a rounding. The
// expected doubles are Python's float() of the same fractions.
void ConstantsTest::nearestRoundsOnce_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<int>("twos");   // the denominator is 2^twos (0: 1) ...
    QTest::addColumn<QString>("denominator");   // ... or this decimal, when not empty
    QTest::addColumn<double>("expected");
    QTest::newRow("least double") << "4.9406564584124654e-324" << 0 << "" << 5e-324;
    QTest::newRow("just over half the least") << "2.4703282292062328e-324" << 0 << "" << 5e-324;
    QTest::newRow("just under half the least") << "2.4703282292062327e-324" << 0 << "" << 0.0;
    QTest::newRow("half the least, to even") << "1" << 1075 << "" << 0.0;
    QTest::newRow("three halves the least, to even") << "3" << 1075 << "" << 1e-323;
    QTest::newRow("five halves the least, to even") << "5" << 1075 << "" << 1e-323;
    QTest::newRow("between the largest subnormal and the least normal")
        << "9007199254740991" << 1075 << "" << 2.2250738585072014e-308;
    QTest::newRow("a third") << "1" << 0 << "3" << 0.3333333333333333;
    QTest::newRow("negative, subnormal") << "-3" << 1075 << "" << -1e-323;
    QTest::newRow("past the largest") << "1.8e308" << 0 << "" << std::numeric_limits<double>::infinity();
}

void ConstantsTest::nearestRoundsOnce()
{
    QFETCH(QString, numerator);
    QFETCH(int, twos);
    QFETCH(QString, denominator);
    QFETCH(double, expected);
    ExactNumber below(1);
    for (int i = 0; i < twos; ++i)
        below = below * ExactNumber(2);
    if (!denominator.isEmpty())
        below = decimal(denominator);
    const double v = (decimal(numerator) / below).nearest();
    QCOMPARE(v, expected);
    QCOMPARE(std::signbit(v), std::signbit(expected));
}

QTEST_APPLESS_MAIN(ConstantsTest)
#include "tst_constants.moc"
