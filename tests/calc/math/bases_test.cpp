// Numbers between the bases 2 to 35 both ways, the refused digits, and roman
// numerals.
#include <QtTest>

#include "calc/math/bases.h"

class BasesTest : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void roundingAtEveryMagnitude();
    void refused_data();
    void refused();
    void roundTripInEveryBase();
    void roman_data();
    void roman();
    void romanField_data();
    void romanField();
};

void BasesTest::convert_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("page start") << 10 << 16 << "1024" << "400";
    QTest::newRow("hex lower case") << 16 << 10 << "ff" << "255";
    QTest::newRow("hex upper case") << 16 << 10 << "7FFFFFFFFFFFFFFF" << "9223372036854775807";
    QTest::newRow("to hex, 64 bits") << 10 << 16 << "9223372036854775807" << "7FFFFFFFFFFFFFFF";
    QTest::newRow("negative 64 bits") << 10 << 16 << "-9223372036854775807" << "-7FFFFFFFFFFFFFFF";
    // The smallest 64-bit number, -2^63, one further than the largest.
    QTest::newRow("smallest 64-bit") << 10 << 16 << "-9223372036854775808" << "-8000000000000000";
    QTest::newRow("smallest 64-bit, to binary") << 10 << 2 << "-9223372036854775808"
                                                << "-1" + QString(63, '0');
    QTest::newRow("smallest 64-bit, from hex") << 16 << 10 << "-8000000000000000" << "-9223372036854775808";
    QTest::newRow("smallest 64-bit, fraction dropped") << 10 << 10 << "-9223372036854775808.4"
                                                       << "-9223372036854775808";
    QTest::newRow("smallest 64-bit, 7 nines dropped") << 10 << 10 << "-9223372036854775808.9999999"
                                                       << "-9223372036854775808";
    QTest::newRow("beyond 2^53 exactly") << 10 << 2 << "9007199254740993"
        << "100000000000000000000000000000000000000000000000000001";
    QTest::newRow("binary") << 2 << 10 << "101101" << "45";
    QTest::newRow("to binary") << 10 << 2 << "45" << "101101";
    QTest::newRow("octal") << 8 << 10 << "777" << "511";
    QTest::newRow("G in base 17") << 17 << 10 << "G" << "16";
    QTest::newRow("y in base 35") << 35 << 10 << "y" << "34";
    QTest::newRow("to base 35") << 10 << 35 << "1224" << "YY";
    QTest::newRow("zero") << 10 << 7 << "0" << "0";
    QTest::newRow("plus sign, blanks around") << 10 << 16 << " +255 " << "FF";
    QTest::newRow("fraction dropped") << 10 << 16 << "12.5" << "C";
    QTest::newRow("toward zero") << 10 << 2 << "-12.7" << "-1100";
    QTest::newRow("hex fraction dropped") << 16 << 10 << "A.F" << "10";
    QTest::newRow("point at the end") << 10 << 2 << "5." << "101";
    QTest::newRow("point first") << 10 << 16 << ".5" << "0";
    QTest::newRow("sign and point first") << 8 << 10 << "-.7" << "0";
    QTest::newRow("13 nines round up") << 10 << 10 << "0.9999999999999" << "1";
    QTest::newRow("11 nines do not") << 10 << 10 << "0.99999999999" << "0";
    // The carry is decided on the digits: 1 - 0.5e-12 rounds up to 1, a hair
    // below it does not (added up in doubles, both came to 1 - 0.5e-12).
    QTest::newRow("half of the 12th decimal") << 10 << 10 << "0.9999999999995" << "1";
    QTest::newRow("a hair below that half") << 10 << 10 << "0.9999999999994999" << "0";
    QTest::newRow("a hair below that half, hex") << 16 << 10 << "0.FFFFFFFFFF734" << "0";
    QTest::newRow("that half's next hex digit up") << 16 << 10 << "0.FFFFFFFFFF735" << "1";
    // The same rule at every magnitude: a double keeps more than six decimals
    // above a million, and the digits are read as typed anyway.
    QTest::newRow("above a million, 7 nines") << 10 << 10 << "1234567.9999999" << "1234567";
    QTest::newRow("above a million, 5 nines") << 10 << 10 << "1234567.99999" << "1234567";
    QTest::newRow("above a million, 13 nines") << 10 << 10 << "1234567.9999999999999" << "1234568";
}

void BasesTest::convert()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(convertBase(from, to, text.toStdString())), result);
}

// Fractions close to one at every magnitude up to 2^63, in five bases and with
// either sign, against fixtures/bases-rounding.py, which works each out
// exactly from its digits: 12 decimals, then the fraction dropped.
void BasesTest::roundingAtEveryMagnitude()
{
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/fixtures/bases-rounding.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0, wrong = 0;
    QString first;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        QVERIFY(parts.size() >= 4);
        const std::string shown = convertBase(parts[0].toInt(), parts[1].toInt(), parts[2].toStdString());
        const QString expected = parts.mid(3).join(QLatin1Char(' '));
        ++rows;
        if (QString::fromStdString(shown) != expected && wrong++ == 0)
            first = QStringLiteral("base %1 to %2, %3: %4, expected %5")
                        .arg(parts[0], parts[1], parts[2], QString::fromStdString(shown), expected);
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 of %2 wrong; first: %3").arg(wrong).arg(rows).arg(first)));
    QCOMPARE(rows, 2524);
}

void BasesTest::refused_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marker");
    QTest::newRow("letter in base 10") << 10 << "1A" << "No alpha-numerics in base 10 numbers." << "nh";
    QTest::newRow("letter in base 2") << 2 << "1b" << "No alpha-numerics in base 2 numbers." << "nh";
    QTest::newRow("2 in base 2") << 2 << "12" << "No digit \"2\" in base 2 numbers." << "nd";
    QTest::newRow("8 in base 8") << 8 << "78" << "No digit \"8\" in base 8 numbers." << "nd";
    QTest::newRow("G in base 16") << 16 << "FG" << "No digit \"G\" in base 16 numbers." << "nd";
    QTest::newRow("z in base 35") << 35 << "z" << "No digit \"z\" in base 35 numbers." << "nd";
    QTest::newRow("inner blank") << 10 << "1 2" << "No digit \" \" in base 10 numbers." << "nd";
    QTest::newRow("inner sign") << 10 << "1-2" << "No digit \"-\" in base 10 numbers." << "nd";
    QTest::newRow("comma") << 10 << "1,5" << "No digit \",\" in base 10 numbers." << "nd";
    QTest::newRow("not Latin") << 10 << "12µ" << "No digit \"µ\" in base 10 numbers." << "nd";
    QTest::newRow("beyond 64 bits") << 10 << "9223372036854775808" << "Too large for 64-bit numbers."
                                    << "nl";
    QTest::newRow("beyond 64 bits in hex") << 16 << "10000000000000000" << "Too large for 64-bit numbers."
                                           << "nl";
    QTest::newRow("below -2^63") << 10 << "-9223372036854775809" << "Too large for 64-bit numbers."
                                 << "nl";
    QTest::newRow("-2^63 rounds up below it") << 10 << "-9223372036854775808.9999999999995"
                                              << "Too large for 64-bit numbers." << "nl";
    QTest::newRow("+2^63") << 10 << "+9223372036854775808" << "Too large for 64-bit numbers." << "nl";
    // Not numbers in any base: a second point, nothing, a sign or a point alone,
    // a stray sign. The first fault from the left is the one named.
    QTest::newRow("second point") << 10 << "1.2.3" << "No second point in base 10 numbers." << "nd";
    QTest::newRow("grouping points") << 10 << "1.234.567" << "No second point in base 10 numbers." << "nd";
    QTest::newRow("second point in hex") << 16 << "A.B.C" << "No second point in base 16 numbers." << "nd";
    QTest::newRow("two points together") << 2 << "1..0" << "No second point in base 2 numbers." << "nd";
    QTest::newRow("second point before a letter") << 10 << "1.2.A" << "No second point in base 10 numbers."
                                                  << "nd";
    QTest::newRow("letter before a second point") << 10 << "1.A.2" << "No alpha-numerics in base 10 numbers."
                                                  << "nh";
    QTest::newRow("empty") << 10 << "" << "No number to convert." << "nn";
    QTest::newRow("blanks only") << 8 << " \t " << "No number to convert." << "nn";
    QTest::newRow("minus alone") << 10 << "-" << "No digits in \"-\"." << "nn";
    QTest::newRow("plus alone, blanks around") << 16 << " + " << "No digits in \"+\"." << "nn";
    QTest::newRow("point alone") << 35 << "." << "No digits in \".\"." << "nn";
    QTest::newRow("sign and point") << 2 << "-." << "No digits in \"-.\"." << "nn";
    QTest::newRow("sign after a sign") << 10 << "+-5" << "No digit \"-\" in base 10 numbers." << "nd";
    QTest::newRow("sign at the end") << 16 << "FF-" << "No digit \"-\" in base 16 numbers." << "nd";
}

void BasesTest::refused()
{
    QFETCH(int, from);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, marker);
    const std::string t = text.toStdString();
    QCOMPARE(QString::fromStdString(convertBase(from, 10, t)), message);
    QCOMPARE(QString::fromStdString(fromBaseString(from, t)), marker);
}

void BasesTest::roundTripInEveryBase()
{
    const long long values[] = {1, 7, 35, 36, 255, 1000, 65535, 123456789, -987654321,
                                4294967296LL, 9223372036854775807LL};
    for (int base = 2; base <= 35; ++base) {
        for (long long v : values) {
            const std::string written = toBaseString(base, v);
            QCOMPARE(QString::fromStdString(fromBaseString(base, written)), QString::number(v));
        }
    }
    // Digits written by hand: 35^2 - 1 and 36 in base 35, 255 in base 3.
    QCOMPARE(QString::fromStdString(toBaseString(35, 1224)), QString("YY"));
    QCOMPARE(QString::fromStdString(toBaseString(35, 36)), QString("11"));
    QCOMPARE(QString::fromStdString(toBaseString(3, 255)), QString("100110"));
    QCOMPARE(QString::fromStdString(baseDigit(35, 35)), QString("Z"));
    QCOMPARE(QString::fromStdString(baseDigit(36, 35)), QString("[36]"));
}

void BasesTest::roman_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("numeral");
    QTest::newRow("1") << 1 << "I";
    QTest::newRow("4") << 4 << "IV";
    QTest::newRow("9") << 9 << "IX";
    QTest::newRow("14") << 14 << "XIV";
    QTest::newRow("40") << 40 << "XL";
    QTest::newRow("90") << 90 << "XC";
    QTest::newRow("400") << 400 << "CD";
    QTest::newRow("900") << 900 << "CM";
    QTest::newRow("1024") << 1024 << "MXXIV";
    QTest::newRow("1994") << 1994 << "MCMXCIV";
    QTest::newRow("3888") << 3888 << "MMMDCCCLXXXVIII";
    QTest::newRow("3998") << 3998 << "MMMCMXCVIII";
    QTest::newRow("3999") << 3999 << "MMMCMXCIX";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("4000") << 4000 << "";
    QTest::newRow("negative") << -5 << "";
}

void BasesTest::roman()
{
    QFETCH(int, n);
    QFETCH(QString, numeral);
    QCOMPARE(QString::fromStdString(arabicToRoman(n)), numeral);
}

void BasesTest::romanField_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction dropped") << 12.7 << "XII";
    QTest::newRow("top") << 3999.9 << "MMMCMXCIX";
    QTest::newRow("4000") << 4000.0 << "Out of range";
    QTest::newRow("below one") << 0.5 << "Out of range";
    QTest::newRow("negative") << -12.0 << "Out of range";
}

void BasesTest::romanField()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(::romanField(value)), text);
}

QTEST_APPLESS_MAIN(BasesTest)
#include "bases_test.moc"
