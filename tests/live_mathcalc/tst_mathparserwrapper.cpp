// The parser wrapper: its constants and "ans", failures turned into texts, and
// the chain of a failure read newest first.
#include <QtTest>

#include <cmath>
#include <cstring>

#include "qtmathparser.h"

class MathParserWrapperTest : public QObject
{
    Q_OBJECT

private slots:
    void namedConstants_data();
    void namedConstants();
    void withoutConstants();
    void failureKeepsAnsAndText();
    void chainText();
    void callbackVariables();
};

static quint64 bitsOf(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void MathParserWrapperTest::namedConstants_data()
{
    // IEEE 754 patterns of the correctly rounded values.
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("bits");
    QTest::newRow("pi") << "pi" << Q_UINT64_C(0x400921FB54442D18);
    QTest::newRow("e") << "e" << Q_UINT64_C(0x4005BF0A8B145769);
    QTest::newRow("lg2") << "lg2" << Q_UINT64_C(0x3FE62E42FEFA39EF);
    QTest::newRow("sr2") << "sr2" << Q_UINT64_C(0x3FF6A09E667F3BCD);
    QTest::newRow("gamma") << "gamma" << Q_UINT64_C(0x3FE2788CFC6FB619);
    QTest::newRow("aperys") << "aperys" << Q_UINT64_C(0x3FF33BA004F00621);
    QTest::newRow("gr") << "gr" << Q_UINT64_C(0x3FF9E3779B97F4A8);
}

void MathParserWrapperTest::namedConstants()
{
    QFETCH(QString, name);
    QFETCH(quint64, bits);
    QtMathParser parser(true);
    bool ok = false;
    const double value = parser.evaluate(name, &ok);
    QVERIFY2(ok, qPrintable(parser.lastError()));
    QCOMPARE(QString::number(bitsOf(value), 16), QString::number(bits, 16));
}

void MathParserWrapperTest::withoutConstants()
{
    QtMathParser parser(false);
    bool ok = true;
    parser.evaluate("lg2", &ok);
    QVERIFY(!ok);
    QVERIFY(parser.lastError().contains(QLatin1String("lg2")));
    // The parser's own items are there all the same.
    QCOMPARE(parser.evaluate("sqrt(16) + abs(-1)", &ok), 5.0);
    QVERIFY(ok);
}

void MathParserWrapperTest::failureKeepsAnsAndText()
{
    QtMathParser parser(true);
    QVERIFY(parser.lastError().isEmpty());
    QCOMPARE(parser.evaluate(QStringLiteral("2 * 3")), 6.0);
    bool ok = true;
    parser.evaluate("1 + * 2", &ok);
    QVERIFY(!ok);
    const QString error = parser.lastError();
    QVERIFY(!error.isEmpty());
    // ans still holds the last good result; the error text stays after a success.
    QCOMPARE(parser.evaluate("ans + 1", &ok), 7.0);
    QVERIFY(ok);
    QCOMPARE(parser.lastError(), error);
    // No flag to report to: failures are still caught.
    parser.evaluate("(", nullptr);
    QVERIFY(parser.lastError() != error);

    // A variable bound to the caller's double; a name used twice is refused.
    double x = 2;
    QVERIFY(parser.defineVar("x", &x));
    QVERIFY(!parser.defineVar("x", &x));
    QVERIFY(!parser.defineConst("pi", 3));
    QCOMPARE(parser.evaluate("x ^ 10"), 1024.0);
    x = 3;
    QCOMPARE(parser.evaluate(), 59049.0);   // the compiled program reads x again
}

void MathParserWrapperTest::chainText()
{
    // Two links, older first: the text reads newest first, one per line.
    ExprChainedExceptions<ExprExcepData> chain(
        1, "here", 0, ExprExcepData("EXPRPARSINGEXCEP_UndefinedVar", "itemName", "q"), "older");
    chain.add(2, "there", 0, ExprExcepData("EXPRPARSINGEXCEP_InvalidSyntax"), "newer");
    QCOMPARE(QString::fromStdString(chainedExceptionText(chain)), QStringLiteral("newer\r\nolder"));
    QCOMPARE(chainedExceptionText(ExprChainedExceptions<ExprExcepData>()), std::string());
    // A name of a megabyte is quoted by its first 39 characters and "…": a
    // box that laid it out whole held the window for many seconds.
    const std::string name(1000000, 'q');
    const ExprChainedExceptions<ExprExcepData> longName(
        1, "here", 0, ExprExcepData("EXPRPARSINGEXCEP_UndefinedVar", "itemName", name.c_str()),
        ("Undefined variable: '" + name + "'").c_str());
    QCOMPARE(QString::fromStdString(chainedExceptionText(longName)),
             "Undefined variable: '" + QString(39, 'q') + QChar(0x2026) + "'");
}

static double fromCallback(const char *name)
{
    return std::strlen(name) * 10.0;
}

void MathParserWrapperTest::callbackVariables()
{
    QtMathParser parser(false);
    QVERIFY(!parser.isAutoVarDefinitionEnabled());
    parser.enableAutoVarDefinition(true, fromCallback);
    QVERIFY(parser.isAutoVarDefinitionEnabled());
    bool ok = false;
    QCOMPARE(parser.evaluate("abc + zz", &ok), 50.0);
    QVERIFY2(ok, qPrintable(parser.lastError()));
}

QTEST_MAIN(MathParserWrapperTest)
#include "tst_mathparserwrapper.moc"
