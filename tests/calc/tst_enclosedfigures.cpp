// Figures past a logarithm, a root or an exponential (calc/enclosedfigure.h):
// the enclosures they are worked from hold the true value and close in as more
// bits are asked for; a figure prints what every value of its enclosure
// prints; and the report layouts, with every digit of an exact value. The
// functions' values come from enclosed_figures_reference.py beside this file
// (python's decimal); the layouts are worked by hand.

#include <QtTest>

#include <algorithm>
#include <cmath>

#include "calc/enclosedfigure.h"

namespace {

ExactNumber decimal(const QString &text)
{
    return ExactNumber::decimal(text.toStdString());
}

ExactNumber magnitude(const ExactNumber &v)
{
    return v.isNegative() ? -v : v;
}

// Whether e holds v.
bool holds(const Enclosure &e, const ExactNumber &v)
{
    return !(e.error < magnitude(e.value - v));
}

} // namespace

class EnclosedFigureTest : public QObject
{
    Q_OBJECT

private slots:
    void functions_data();
    void functions();
    void exactRoots();
    void arithmeticHoldsTheRanges();
    void decidedNextToAHalf();
    void piToTheBitsAsked();
    void workBoundedWhereUndecided();
    void undecidedNeverPrintsAnEnd_data();
    void undecidedNeverPrintsAnEnd();
    void resultLayout_data();
    void resultLayout();
    void ohmLayout_data();
    void ohmLayout();
};

void EnclosedFigureTest::functions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("reference");
    QTest::newRow("ln 1.00000001, a ratio close to 1") << "ln" << "1.00000001"
        << "9.999999950000000333333330833333353333333166666668095238082738095349206e-9";
    QTest::newRow("ln 0.99999999") << "ln" << "0.99999999"
        << "-1.000000005000000033333333583333335333333350000000142857144107142868254e-8";
    QTest::newRow("ln 2") << "ln" << "2"
        << "6.931471805599453094172321214581765680755001343602552541206800094933936e-1";
    QTest::newRow("ln 92") << "ln" << "92"
        << "4.52178857704904030964121707472654925459338058356094625023999539646978e+0";
    QTest::newRow("ln 2.5e-301") << "ln" << "2.5e-301"
        << "-6.921618222593335958242319006482256154164814468573524033182397303092586e+2";
    QTest::newRow("ln 1e300") << "ln" << "1e300"
        << "6.907755278982137052053974364053092622803304465886318928099983702902718e+2";
    QTest::newRow("e^1") << "exp" << "1"
        << "2.718281828459045235360287471352662497757247093699959574966967627724077e+0";
    QTest::newRow("e^-1.55") << "exp" << "-1.55"
        << "2.122479738267430577177549975797227245695834896888911582706681073601994e-1";
    QTest::newRow("e^20.5") << "exp" << "20.5"
        << "7.999021774755054067045988372839900834544008348341993838717556666953859e+8";
    QTest::newRow("e^-0.0000001") << "exp" << "-0.0000001"
        << "9.999999000000049999998333333374999999166666680555555357142859623015845e-1";
    QTest::newRow("e^0.6931471805599453, next to ln 2") << "exp" << "0.6931471805599453"
        << "1.999999999999999981165535757083646952533260560703158042522095201879838e+0";
    QTest::newRow("e^-745.2, below every bound asked for") << "exp" << "-745.2"
        << "2.310745339009481243672122334718351354974812705993895342857496967763779e-324";
    QTest::newRow("sqrt 2") << "sqrt" << "2"
        << "1.414213562373095048801688724209698078569671875376948073176679737990732e+0";
    QTest::newRow("sqrt 1e-21") << "sqrt" << "1e-21"
        << "3.162277660168379331998893544432718533719555139325216826857504852792594e-11";
    QTest::newRow("sqrt 12345678901234567890") << "sqrt" << "12345678901234567890"
        << "3.513641828820144253093654172555782217909240844808040670317509692597982e+9";
    QTest::newRow("sqrt 0.000002000001") << "sqrt" << "0.000002000001"
        << "1.414213915926441447912675305414975261711871415515870498696867498669404e-3";
}

void EnclosedFigureTest::functions()
{
    QFETCH(QString, function);
    QFETCH(QString, argument);
    QFETCH(QString, reference);
    const ExactNumber x = decimal(argument);
    const ExactNumber truth = decimal(reference);
    for (const int bits : {24, 96, 300}) {
        const Enclosure e = function == QLatin1String("ln")    ? lnEnclosure(x, bits)
                            : function == QLatin1String("exp") ? expEnclosure(x, bits)
                                                               : squareRootEnclosure(x, bits);
        // (the reference is itself rounded to 70 digits)
        const Enclosure widened{e.value, e.error + magnitude(truth) * ExactNumber::powerOfTen(-69)};
        QVERIFY2(holds(widened, truth), qPrintable(QString::number(bits)));
        QVERIFY2(!e.error.isNegative(), qPrintable(QString::number(bits)));
        // as close as asked: a logarithm to 2^-bits (and the size of its
        // power of two), an exponential and a root to 2^-bits of themselves,
        // an exponential below 2^-bits to 2^-bits
        const ExactNumber unit = ExactNumber::binary(std::ldexp(1.0L, -(bits - 12)));
        const ExactNumber allowed = function == QLatin1String("ln")
                                        ? (ExactNumber(1) + magnitude(truth)) * unit
                                        : magnitude(truth) * unit + ExactNumber::binary(std::ldexp(1.0L, -bits));
        QVERIFY2(e.error < allowed, qPrintable(QString::number(bits)));
        // and through the functions of a range, once a range is there
        const Enclosure range{x, x.isZero() ? ExactNumber() : magnitude(x) * ExactNumber::powerOfTen(-90)};
        const Enclosure lifted = function == QLatin1String("ln")    ? lnOf(range, bits)
                                 : function == QLatin1String("exp") ? expOf(range, bits)
                                                                    : squareRootOf(range, bits);
        QVERIFY2(holds({lifted.value, widened.error + lifted.error}, truth), qPrintable(QString::number(bits)));
    }
}

void EnclosedFigureTest::exactRoots()
{
    // a root that is a ratio of whole numbers is exact, as the delay of a
    // permittivity of 2.25 is
    for (const int bits : {24, 300}) {
        const Enclosure root = squareRootEnclosure(ExactNumber::decimal("2.25"), bits);
        QVERIFY(root.error.isZero());
        QVERIFY(root.value == ExactNumber::decimal("1.5"));
    }
    QVERIFY(squareRootEnclosure(ExactNumber(), 64).value.isZero());
    const Enclosure one = expEnclosure(ExactNumber(), 64);
    QVERIFY(one.error.isZero() && one.value == ExactNumber(1));
}

void EnclosedFigureTest::arithmeticHoldsTheRanges()
{
    // [2.5, 3.5] and [1.5, 2.5]: every quotient lies in [1, 7/3], every
    // product in [3.75, 8.75], every difference in [0, 2]
    const Enclosure a{ExactNumber(3), ExactNumber::decimal("0.5")};
    const Enclosure b{ExactNumber(2), ExactNumber::decimal("0.5")};
    for (const ExactNumber &x : {ExactNumber::decimal("2.5"), ExactNumber::decimal("3.5")}) {
        for (const ExactNumber &y : {ExactNumber::decimal("1.5"), ExactNumber::decimal("2.5")}) {
            QVERIFY(holds(a / b, x / y));
            QVERIFY(holds(a * b, x * y));
            QVERIFY(holds(a - b, x - y));
            QVERIFY(holds(a + b, x + y));
        }
    }
    // the bounds are those of the ranges, not far wider
    QVERIFY((a / b).error < ExactNumber::decimal("0.834"));
    QVERIFY((a * b).error < ExactNumber::decimal("2.751"));
    // a divisor whose range holds 0 bounds nothing
    const Enclosure wide = a / Enclosure{ExactNumber(1), ExactNumber(2)};
    QVERIFY(ExactNumber::powerOfTen(399) < wide.error);
}

void EnclosedFigureTest::decidedNextToAHalf()
{
    // 1/8 and 10^-40 either way: both ends of the first enclosures (2^-64
    // wide) straddle the half-way point 0.125, so the figure is worked to
    // more bits until they do not
    const ExactNumber hair = ExactNumber::powerOfTen(-40);
    const auto near = [](const ExactNumber &v) {
        return EnclosedFigure([v](int bits) {
            return Enclosure{v, ExactNumber::binary(std::ldexp(1.0L, -bits))};
        });
    };
    QCOMPARE(QString::fromStdString(resultText(near(ExactNumber::decimal("0.125") + hair), 2)), QStringLiteral("0.13"));
    QCOMPARE(QString::fromStdString(resultText(near(ExactNumber::decimal("0.125") - hair), 2)), QStringLiteral("0.12"));
    // on the half-way point itself, exactly: halves go away from zero
    const EnclosedFigure half([](int) { return exactly(ExactNumber::decimal("0.125")); });
    QCOMPARE(QString::fromStdString(resultText(half, 2)), QStringLiteral("0.13"));
    QCOMPARE(half.nearest(), 0.125);
    // no work: 0
    QCOMPARE(QString::fromStdString(resultText(EnclosedFigure(), 3, 7)), QStringLiteral("  0.000"));
}

void EnclosedFigureTest::piToTheBitsAsked()
{
    // pi to 400 digits by the Gauss-Legendre iteration (enclosed_figures_reference.py)
    const ExactNumber truth = ExactNumber::decimal("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214808651328230664709384460955058223172535940812848111745028410270193852110555964462294895493038"
                                                   "1964428810975665933446128475648233786783165271201909145648566923460348610454326648213393607260249141273724587006606315588174881520920962829254091715364367892590360011330530548820466521384146951941511609");
    const ExactNumber slack = ExactNumber::powerOfTen(-399);
    for (const int bits : {16, 64, 240, 1024, 1300}) {
        const Enclosure e = piEnclosure(bits);
        QVERIFY2(holds({e.value, e.error + slack}, truth), qPrintable(QString::number(bits)));
        // as close as asked, past the 72 digits of pi() (2^-240 is 5.7e-73)
        QVERIFY2(e.error < ExactNumber::binary(std::ldexp(1.0L, -bits)), qPrintable(QString::number(bits)));
    }
    // far past the reference: closer still, and within the enclosure before
    const Enclosure fine = piEnclosure(8192);
    QVERIFY(fine.error < ExactNumber::binary(std::ldexp(1.0L, -8192)));
    QVERIFY(holds({fine.value, fine.error + slack}, truth));
}

void EnclosedFigureTest::workBoundedWhereUndecided()
{
    // A third enclosed to 2^-bits at every number of bits asked for never
    // parts from itself: the comparison stops at mostBits, and one is not
    // known to lie below the other.
    int most = 0;
    const auto third = [&most](int bits) {
        most = std::max(most, bits);
        return Enclosure{ExactNumber(1) / ExactNumber(3), ExactNumber::binary(std::ldexp(1.0L, -bits))};
    };
    QVERIFY(!below(third, third));
    QCOMPARE(most, mostBits);
    // figures known exactly are compared at once
    most = 0;
    const auto exactThird = [&most](int bits) {
        most = std::max(most, bits);
        return exactly(ExactNumber(1) / ExactNumber(3));
    };
    QVERIFY(below(exactThird, [](int) { return exactly(ExactNumber::decimal("0.5")); }));
    QVERIFY(!below(exactThird, exactThird));
    QCOMPARE(most, 64);
    // A figure whose enclosures never leave a half-way point of its last
    // digit is worked to mostBits, then printed as on it: halves away from 0.
    const auto onTheHalf = [&most](const char *v) {
        return EnclosedFigure([&most, v](int bits) {
            most = std::max(most, bits);
            return Enclosure{ExactNumber::decimal(v), ExactNumber::binary(std::ldexp(1.0L, -bits))};
        });
    };
    most = 0;
    QCOMPARE(QString::fromStdString(resultText(onTheHalf("0.125"), 2)), QStringLiteral("0.13"));
    QCOMPARE(QString::fromStdString(resultText(onTheHalf("-2.5"), 0)), QStringLiteral("-3"));
    QCOMPARE(QString::fromStdString(ohmText(onTheHalf("12.34565"), 10, 4)), QStringLiteral("   12.3457 \u03a9"));
    QCOMPARE(most, mostBits);
}

// A figure whose enclosure at mostBits is not as close as those bits ask
// prints as undecided, in its layout's width, whatever its caller checked
// before: neither end is the figure. One closed in that far is printed as
// before, on a half-way point as one on it. The texts are laid out by hand.
void EnclosedFigureTest::undecidedNeverPrintsAnEnd_data()
{
    QTest::addColumn<int>("work");     // which figure: see below
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("text");
    // 0: 3 / [-1, 3], a divisor whose range holds 0: 10^400 about 0
    QTest::newRow("a divisor that may be 0, result layout") << 0 << "result" << "    n/a";
    QTest::newRow("a divisor that may be 0, ohm layout") << 0 << "ohm" << "       n/a \u03a9";
    QTest::newRow("a divisor that may be 0, fixed layout") << 0 << "fixed" << "n/a";
    // 1: ln of [0, 2], a range that reaches 0
    QTest::newRow("a logarithm of a range that reaches 0") << 1 << "result" << "    n/a";
    // 2: 0.125 within 2^-40 at every number of bits: a work that closes in
    // no further, its ends 0.12 and 0.13
    QTest::newRow("a work that stops closing in on a half") << 2 << "two decimals" << "n/a";
    // 3: 10^-300 within 2^-bits: at mostBits its ends lie either side of 0
    QTest::newRow("a figure smaller than its bound") << 3 << "result" << "    n/a";
    // 4: 0.125 within 2^-bits: on the half-way point of two decimals,
    // closed in as asked
    QTest::newRow("on a half, closed in as asked") << 4 << "two decimals" << "0.13";
    QTest::newRow("0.125 to its own three decimals") << 4 << "result" << "  0.125";
    // 5: 2/3 within 2^-bits: decided at once
    QTest::newRow("two thirds") << 5 << "result" << "  0.667";
    QTest::newRow("two thirds in ohms") << 5 << "ohm" << "  666.6667 m\u03a9";
}

void EnclosedFigureTest::undecidedNeverPrintsAnEnd()
{
    QFETCH(int, work);
    QFETCH(QString, layout);
    QFETCH(QString, text);
    const auto hair = [](int bits) { return ExactNumber::binary(std::ldexp(1.0L, -bits)); };
    int most = 0;
    const EnclosedFigure figure([&](int bits) {
        most = std::max(most, bits);
        switch (work) {
        case 0:
            return whole(3) / Enclosure{ExactNumber(1), ExactNumber(2)};
        case 1:
            return lnOf(Enclosure{ExactNumber(1), ExactNumber(1)}, bits);
        case 2:
            return Enclosure{ExactNumber::decimal("0.125"), hair(40)};
        case 3:
            return Enclosure{ExactNumber::powerOfTen(-300), hair(bits)};
        case 4:
            return Enclosure{ExactNumber::decimal("0.125"), hair(bits)};
        default:
            return Enclosure{ExactNumber(2) / ExactNumber(3), hair(bits)};
        }
    });
    const std::string shown = layout == QLatin1String("ohm")            ? ohmText(figure, 10, 4)
                              : layout == QLatin1String("fixed")        ? fixedText(figure, 4)
                              : layout == QLatin1String("two decimals") ? resultText(figure, 2)
                                                                        : resultText(figure, 3, 7);
    QCOMPARE(QString::fromStdString(shown), text);
    // worked no further than mostBits
    QVERIFY(most <= mostBits);
}

void EnclosedFigureTest::resultLayout_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("every digit of a long figure") << "278162516795029.738905" << 5 << 9 << "278162516795029.73891";
    QTest::newRow("right-aligned") << "3.335640951981520495" << 5 << 9 << "  3.33564";
    QTest::newRow("a half goes up") << "12.345" << 2 << 0 << "12.35";
    QTest::newRow("a half goes down below 0") << "-2.5" << 0 << 0 << "-3";
    QTest::newRow("zero") << "0" << 5 << 9 << "  0.00000";
    QTest::newRow("below the last decimal: three digits") << "0.0000025" << 5 << 9 << "0.00000250";
    QTest::newRow("three digits, carried") << "0.0004999996" << 3 << 0 << "0.000500";
    QTest::newRow("three digits, negative") << "-0.0000004" << 3 << 0 << "-0.000000400";
    QTest::newRow("rounds up into the last decimal") << "0.00099999996" << 3 << 0 << "0.001";
    QTest::newRow("below 1e-12: powers of ten") << "0.000000000000123456" << 3 << 0 << "1.23e-13";
    QTest::newRow("at 1e-12: three digits") << "0.000000000001" << 3 << 0 << "0.00000000000100";
}

void EnclosedFigureTest::resultLayout()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(resultText(decimal(value), decimals, width)), text);
}

void EnclosedFigureTest::ohmLayout_data()
{
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<QString>("text");   // "%10.4lf %s" with the prefix the reports choose
    QTest::newRow("ohms") << "84.29604" << "   84.2960 \u03a9";
    QTest::newRow("milliohms") << "0.0030117" << "    3.0117 m\u03a9";
    QTest::newRow("microohms, a half up") << "0.00004823585" << "   48.2359 u\u03a9";
    QTest::newRow("picoohms below 1") << "0.00000000000012345" << "    0.1235 p\u03a9";
    QTest::newRow("below what picoohms show") << "0.00000000000000001" << "1.0000e-17 \u03a9";
    QTest::newRow("kiloohms") << "1234.56789" << "    1.2346 K\u03a9";
    QTest::newRow("999.99996 ohm reads 1 kiloohm") << "999.99996" << "    1.0000 K\u03a9";
    QTest::newRow("teraohms") << "25000000000000000" << "25000.0000 T\u03a9";
    QTest::newRow("far beyond teraohms") << "2500000000000000000000000000000000000000000000000000"
                                         << "2.5000e+51 \u03a9";
    QTest::newRow("zero") << "0" << "    0.0000 \u03a9";
}

void EnclosedFigureTest::ohmLayout()
{
    QFETCH(QString, ohms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ohmText(decimal(ohms), 10, 4)), text);
}

QTEST_APPLESS_MAIN(EnclosedFigureTest)
#include "tst_enclosedfigures.moc"
