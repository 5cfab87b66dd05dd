// Expressions and their values: operators, functions, precedence, folding,
// variables and the straight-line and looped runs of a program.
#include "exprtestsupport.h"

#include "ExprParser/ExprParserTools.h"
#include "RandomSequence.h"

using namespace ExprParserInternal;

#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <limits>

class EvaluateTest : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void foldingAndConstness_data();
    void foldingAndConstness();
    void minAndMaxFollowOneRule_data();
    void minAndMaxFollowOneRule();
    void variablesAreReadAtEveryRun();
    void eachVariableIsReadOncePerRun();
    void wiredProgram();
    void longAndShortPrograms_data();
    void longAndShortPrograms();
    void batchOverVector();
    void emptyVectorGivesNaN();
    void shortcutsGiveTheItemsResults();
    void stepsGiveTheFormulasValues_data();
    void stepsGiveTheFormulasValues();
    void operatorOnVariableAndConstant_data();
    void operatorOnVariableAndConstant();
    void operatorOnVariableFollowsTheVariable();
    void lastResultOfShortFormula_data();
    void lastResultOfShortFormula();
    void randomSequence();
    void emptyExpressionIsNaN();
    void factorialIsTheNearestDouble();
    void longLiteralsAreTheNearestDouble();
};

static const double inf = std::numeric_limits<double>::infinity();

// A formula in x and y, written out in C++.
typedef double (*Formula)(double, double);
Q_DECLARE_METATYPE(Formula)
static const double notANumber = std::numeric_limits<double>::quiet_NaN();

void EvaluateTest::values_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<double>("value");

    // Operators, precedence and grouping.
    QTest::newRow("modulo") << QByteArray("7 % 3") << 1.0;
    QTest::newRow("modulo keeps sign of x") << QByteArray("-7 % 3") << -1.0;
    QTest::newRow("modulo by zero") << QByteArray("7 % 0") << notANumber;
    QTest::newRow("square root by power") << QByteArray("2 ^ 0.5") << std::sqrt(2.0);
    QTest::newRow("square") << QByteArray("3 ^ 2") << 9.0;
    QTest::newRow("negative exponent") << QByteArray("2 ^ -1") << 0.5;
    QTest::newRow("unary minus before power") << QByteArray("-2^2") << 4.0;
    QTest::newRow("power of negative exponent") << QByteArray("2^-2") << 0.25;
    QTest::newRow("power groups left") << QByteArray("2^3^2") << 64.0;
    QTest::newRow("minus groups left") << QByteArray("10-4-3") << 3.0;
    QTest::newRow("minus minus") << QByteArray("2--3") << 5.0;
    QTest::newRow("double unary") << QByteArray("--3") << 3.0;
    QTest::newRow("product before sum") << QByteArray("1+2*3") << 7.0;
    QTest::newRow("brackets") << QByteArray("(1+2)*3") << 9.0;
    QTest::newRow("comparison below sum") << QByteArray("1+1 > 1") << 1.0;
    QTest::newRow("and below comparison") << QByteArray("1 < 2 & 3 > 2") << 1.0;
    QTest::newRow("or below and") << QByteArray("0 & 1 | 1") << 1.0;
    QTest::newRow("division by zero") << QByteArray("1 / 0") << inf;
    QTest::newRow("longest symbol") << QByteArray("2!=3") << 1.0;
    QTest::newRow("less or equal") << QByteArray("3<=3") << 1.0;
    QTest::newRow("and zero") << QByteArray("0 & 5") << 0.0;
    QTest::newRow("and true") << QByteArray("2 & 3") << 1.0;
    QTest::newRow("or false") << QByteArray("0 | 0") << 0.0;
    QTest::newRow("or negative") << QByteArray("0 | -4") << 1.0;
    QTest::newRow("not zero") << QByteArray("!0") << 1.0;
    QTest::newRow("not seven") << QByteArray("!7") << 0.0;
    QTest::newRow("not negative zero") << QByteArray("!(-0)") << 1.0;
    QTest::newRow("exact equality") << QByteArray("1 == 1.0000000001") << 0.0;
    QTest::newRow("NaN equal") << QByteArray("NaN == NaN") << 0.0;
    QTest::newRow("NaN unequal") << QByteArray("NaN != NaN") << 1.0;
    QTest::newRow("NaN greater") << QByteArray("NaN > 1") << 0.0;
    QTest::newRow("not NaN") << QByteArray("!NaN") << 0.0;
    QTest::newRow("NaN and") << QByteArray("NaN & 1") << 1.0;
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("unary plus") << QByteArray("+5") << 5.0;
    QTest::newRow("decimal point alone") << QByteArray(".") << 0.0;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("leading point") << QByteArray(".25") << 0.25;
    QTest::newRow("huge number") << QByteArray(QByteArray(400, '9')) << inf;

    // Functions.
    QTest::newRow("round half up") << QByteArray("round(2.5)") << 3.0;
    QTest::newRow("round half down") << QByteArray("round(-2.5)") << -3.0;
    QTest::newRow("round to positive zero") << QByteArray("round(-0.4)") << 0.0;
    QTest::newRow("round zero") << QByteArray("round(0)") << 0.0;
    QTest::newRow("round beyond 32 bits") << QByteArray("round(3000000000.5)") << 3000000001.0;
    QTest::newRow("round of minus infinity") << QByteArray("round(-1/0)") << -inf;
    QTest::newRow("round of NaN") << QByteArray("round(NaN)") << notANumber;
    // Halves are judged on the exact value: 0.49999999999999994 is 0.5 - 2^-54,
    // below one half (x + 0.5 rounded it up to 1).
    QTest::newRow("round just below a half") << QByteArray("round(0.49999999999999994)") << 0.0;
    QTest::newRow("round just above minus a half")
        << QByteArray("round(-0.49999999999999994)") << 0.0;
    QTest::newRow("round a half") << QByteArray("round(0.5)") << 1.0;
    QTest::newRow("round minus a half") << QByteArray("round(-0.5)") << -1.0;
    // 1.5 - 2^-52 and 2^52 + 1 (x + 0.5 would round to 2^52 + 2).
    QTest::newRow("round just below 1.5") << QByteArray("round(1.4999999999999998)") << 1.0;
    QTest::newRow("round 2^52 + 1") << QByteArray("round(4503599627370497)") << 4503599627370497.0;
    QTest::newRow("fact 5") << QByteArray("fact(5)") << 120.0;
    QTest::newRow("fact 5.9") << QByteArray("fact(5.9)") << 120.0;
    QTest::newRow("fact 0") << QByteArray("fact(0)") << 1.0;
    QTest::newRow("fact -3") << QByteArray("fact(-3)") << 1.0;
    QTest::newRow("fact 12") << QByteArray("fact(12)") << 479001600.0;
    QTest::newRow("fact 13 does not wrap") << QByteArray("fact(13)") << 6227020800.0;
    QTest::newRow("fact 171") << QByteArray("fact(171)") << inf;
    QTest::newRow("fact of NaN") << QByteArray("fact(NaN)") << notANumber;
    QTest::newRow("fact of minus infinity") << QByteArray("fact(-1/0)") << 1.0;
    QTest::newRow("min 2") << QByteArray("min(3, 1)") << 1.0;
    QTest::newRow("min 3") << QByteArray("min(3, 1, 2)") << 1.0;
    QTest::newRow("min 1") << QByteArray("min(4)") << 4.0;
    QTest::newRow("min 4") << QByteArray("min(5, 4, 3, 2)") << 2.0;
    QTest::newRow("max 2") << QByteArray("max(3, 1)") << 3.0;
    QTest::newRow("max 3") << QByteArray("max(1, 3, 2)") << 3.0;
    QTest::newRow("max 5") << QByteArray("max(1, 5, 3, 2, 4)") << 5.0;
    QTest::newRow("avg") << QByteArray("avg(1, 2, 3, 4)") << 2.5;
    QTest::newRow("sum") << QByteArray("sum(1)") << 1.0;
    QTest::newRow("if false") << QByteArray("if(0, 1, 2)") << 2.0;
    QTest::newRow("if negative") << QByteArray("if(-0.5, 1, 2)") << 1.0;
    QTest::newRow("if NaN") << QByteArray("if(NaN, 1, 2)") << 1.0;
    QTest::newRow("isNaN NaN") << QByteArray("isNaN(NaN)") << 1.0;
    QTest::newRow("isNaN 1") << QByteArray("isNaN(1)") << 0.0;
    QTest::newRow("isFinite infinity") << QByteArray("isFinite(1/0)") << 0.0;
    QTest::newRow("isFinite NaN") << QByteArray("isFinite(NaN)") << 0.0;
    QTest::newRow("isFinite 2") << QByteArray("isFinite(2)") << 1.0;
    QTest::newRow("sqrt negative") << QByteArray("sqrt(-1)") << notANumber;
    QTest::newRow("log zero") << QByteArray("log(0)") << -inf;
    QTest::newRow("log10") << QByteArray("log10(1000)") << 3.0;
    QTest::newRow("nested calls") << QByteArray("max(min(4, 2), abs(-3))") << 3.0;
    QTest::newRow("call in sum") << QByteArray("1 + sqrt(16) * 2") << 9.0;
    QTest::newRow("hex upper") << QByteArray("hex(FF)") << 255.0;
    QTest::newRow("hex lower") << QByteArray("hex(ff)") << 255.0;
    QTest::newRow("hex leading zeros") << QByteArray("hex(00ff)") << 255.0;
    QTest::newRow("hex 10") << QByteArray("hex(10)") << 16.0;
    QTest::newRow("hex in sum") << QByteArray("hex(10)+1") << 17.0;
    QTest::newRow("bin") << QByteArray("bin(1010)") << 10.0;
    QTest::newRow("bin 0") << QByteArray("bin(0)") << 0.0;
    // Long arguments: leading zeros change nothing however many there are
    // (weighed by 16^k and 2^k, a zero digit past 16^256 or 2^1024 gave
    // 0 * inf = NaN), and a value beyond the double's range is +inf.
    QTest::newRow("hex 300 zeros then 1") << "hex(" + QByteArray(300, '0') + "1)" << 1.0;
    QTest::newRow("bin 1100 zeros then 1") << "bin(" + QByteArray(1100, '0') + "1)" << 1.0;
    // 2^53 - 1, the largest odd integer a double holds.
    QTest::newRow("hex 2^53-1") << QByteArray("hex(1FFFFFFFFFFFFF)") << 9007199254740991.0;
    QTest::newRow("bin 2^53-1") << "bin(" + QByteArray(53, '1') + ")" << 9007199254740991.0;
    // Past 53 bits the whole number is rounded once, to the nearest double:
    // 2^57 + 17 is 2^57 + 32 (its neighbours are 32 apart), and a tie goes to
    // the even neighbour, 2^53 + 1 down to 2^53 and 2^53 + 3 up to 2^53 + 4.
    QTest::newRow("hex 2^57+17") << QByteArray("hex(200000000000011)") << 144115188075855904.0;
    QTest::newRow("hex 2^57+17 less 2^57")
        << QByteArray("hex(200000000000011)-144115188075855872") << 32.0;
    QTest::newRow("hex 2^57+15") << QByteArray("hex(20000000000000F)") << 144115188075855872.0;
    QTest::newRow("bin tie to even, down") << "bin(1" + QByteArray(52, '0') + "1)" << 9007199254740992.0;
    QTest::newRow("bin tie to even, up") << "bin(1" + QByteArray(51, '0') + "11)" << 9007199254740996.0;
    QTest::newRow("bin past a tie, far behind")
        << "bin(1" + QByteArray(52, '0') + "1" + QByteArray(200, '0') + "1)" << std::ldexp(9007199254740994.0, 201);
    // 16^255 = 2^1020 and 2^1023 behind long runs of zeros.
    QTest::newRow("hex 2^1020 after zeros")
        << "hex(" + QByteArray(300, '0') + "1" + QByteArray(255, '0') + ")" << std::ldexp(1.0, 1020);
    QTest::newRow("bin 2^1023 after zeros")
        << "bin(" + QByteArray(1100, '0') + "1" + QByteArray(1023, '0') + ")" << std::ldexp(1.0, 1023);
    // The largest double, (2^53 - 1) * 2^971 = 0xFFFFFFFFFFFFF8 * 16^242, and
    // one hex digit more.
    QTest::newRow("hex largest double") << "hex(FFFFFFFFFFFFF8" + QByteArray(242, '0') + ")"
                                        << std::numeric_limits<double>::max();
    QTest::newRow("hex beyond the largest double")
        << "hex(FFFFFFFFFFFFF8" + QByteArray(243, '0') + ")" << inf;
    QTest::newRow("hex 16^256") << "hex(1" + QByteArray(256, '0') + ")" << inf;
    // Half way between the largest double and 2^1024 rounds to 2^1024 (the
    // even neighbour): +inf; a hair below it is the largest double.
    QTest::newRow("hex half way to 2^1024")
        << "hex(FFFFFFFFFFFFFC" + QByteArray(242, '0') + ")" << inf;
    QTest::newRow("hex below half way to 2^1024")
        << "hex(FFFFFFFFFFFFFB" + QByteArray(242, 'F') + ")" << std::numeric_limits<double>::max();
    QTest::newRow("hex 600 F") << "hex(" + QByteArray(600, 'F') + ")" << inf;
    QTest::newRow("bin 2^1024") << "bin(1" + QByteArray(1024, '0') + ")" << inf;
    QTest::newRow("bin 2^1024 after zeros")
        << "bin(" + QByteArray(1100, '0') + "1" + QByteArray(1024, '0') + ")" << inf;
}

void EvaluateTest::values()
{
    QFETCH(QByteArray, expression);
    QFETCH(double, value);
    ExprParser parser;
    const double result = parser.evaluate(expression.constData());
    QVERIFY2(sameDouble(result, value),
             qPrintable(QString("%1 gave %2").arg(result, 0, 'g', 17).arg(value, 0, 'g', 17)));
}

void EvaluateTest::foldingAndConstness_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<bool>("constant");
    QTest::newRow("product") << QByteArray("2*3") << true;
    QTest::newRow("functions") << QByteArray("sin(1)+max(1,2)") << true;
    QTest::newRow("conversion") << QByteArray("hex(ff)") << true;
    QTest::newRow("variable") << QByteArray("x*2") << false;
    QTest::newRow("random is drawn at every run") << QByteArray("rand() == rand()") << false;
}

void EvaluateTest::foldingAndConstness()
{
    QFETCH(QByteArray, expression);
    QFETCH(bool, constant);
    ExprParser parser;
    double x = 1;
    parser.defineVar("x", &x);
    parser.compile(expression.constData());
    QCOMPARE(parser.isConstantExpr(), constant);
    if (constant)
        QCOMPARE(parser.getCompiler()->getProgram()->size(), size_t(1));
}

// One rule for every count of arguments and every place of a NaN: a NaN among
// the values makes the result NaN, as any arithmetic with it does, and -0 is
// below +0. Before, the place and the count decided: min(1, NaN) was NaN,
// min(1, NaN, 2) 2 and min(1, NaN, 2, 3) 1. Each row runs folded (literal
// arguments) and at run time (variables).
void EvaluateTest::minAndMaxFollowOneRule_data()
{
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("expected");
    for (const char *function : {"min", "max"}) {
        for (int count = 1; count <= 5; ++count) {
            for (int at = 0; at < count; ++at) {
                QVector<double> values;
                for (int k = 0; k < count; ++k)
                    values << (k == at ? notANumber : k + 1.0);
                QTest::addRow("%s of %d, NaN at %d", function, count, at)
                    << QByteArray(function) << values << notANumber;
            }
        }
    }
    // Signed zeros: the same result whatever their order and count.
    const double z = 0.0, nz = -0.0;
    QTest::newRow("min 0, -0") << QByteArray("min") << QVector<double>{z, nz} << nz;
    QTest::newRow("min -0, 0") << QByteArray("min") << QVector<double>{nz, z} << nz;
    QTest::newRow("min 0, 0, -0") << QByteArray("min") << QVector<double>{z, z, nz} << nz;
    QTest::newRow("min 1, 0, -0, 0") << QByteArray("min") << QVector<double>{1, z, nz, z} << nz;
    QTest::newRow("max -0, 0") << QByteArray("max") << QVector<double>{nz, z} << z;
    QTest::newRow("max 0, -0, -0") << QByteArray("max") << QVector<double>{z, nz, nz} << z;
    QTest::newRow("max -1, -0, 0, -0") << QByteArray("max") << QVector<double>{-1, nz, z, nz} << z;
    // Infinities are values like any other.
    QTest::newRow("min with -inf") << QByteArray("min") << QVector<double>{1, -inf, 2, 3} << -inf;
    QTest::newRow("max with inf") << QByteArray("max") << QVector<double>{inf, 1, 2} << inf;
}

void EvaluateTest::minAndMaxFollowOneRule()
{
    QFETCH(QByteArray, function);
    QFETCH(QVector<double>, values);
    QFETCH(double, expected);
    auto literal = [](double v) -> QByteArray {
        if (std::isnan(v))
            return "NaN";
        if (std::isinf(v))
            return v > 0 ? "(1/0)" : "(-1/0)";
        if (v == 0)
            return std::signbit(v) ? "-0" : "0";
        return QByteArray::number(v);
    };
    QByteArray folded = function + "(", running = function + "(";
    ExprParser parser;
    QVector<double> bound = values;
    for (int k = 0; k < values.size(); ++k) {
        const QByteArray name = "v" + QByteArray::number(k);
        parser.defineVar(name.constData(), &bound[k]);
        folded += (k ? "," : "") + literal(values[k]);
        running += (k ? "," : "") + name;
    }
    folded += ")";
    running += ")";

    parser.compile(folded.constData());
    QVERIFY(parser.isConstantExpr());
    const double constant = parser.evaluate();
    QVERIFY2(sameDouble(constant, expected), qPrintable(QString("%1 gave %2").arg(QString(folded)).arg(constant)));
    const double atRun = parser.evaluate(running.constData());
    QVERIFY2(sameDouble(atRun, expected), qPrintable(QString("%1 gave %2").arg(QString(running)).arg(atRun)));
}

void EvaluateTest::variablesAreReadAtEveryRun()
{
    ExprParser parser;
    double x = 2;
    parser.defineVar("x", &x);
    QCOMPARE(parser.evaluate("x*2"), 4.0);
    x = 5;
    QCOMPARE(parser.evaluate(), 10.0);
    x = -1.5;
    QCOMPARE(parser.evaluate(), -3.0);
}

void EvaluateTest::eachVariableIsReadOncePerRun()
{
    ExprParser parser;
    double x = 3;
    parser.defineVar("x", &x);
    parser.compile("x*x + x");
    QCOMPARE(parser.getUsedVarCount(), 1u);
    QCOMPARE(parser.getUsedVar(0), std::string("x"));
    int prefetches = 0;
    for (const CompiledItem &record : *parser.getCompiler()->getProgram())
        prefetches += record.isVarPrefetch ? 1 : 0;
    QCOMPARE(prefetches, 1);
    QCOMPARE(parser.evaluate(), 12.0);
}

void EvaluateTest::wiredProgram()
{
    // 2*x + 1 runs as [prefetch x] [stub x] [*] [+]: the constants are written
    // into their consumers' argument slots at compile time.
    ExprParser parser;
    double x = 5;
    parser.defineVar("x", &x);
    parser.compile("2*x + 1");
    const std::vector<CompiledItem> &program = *parser.getCompiler()->getProgram();
    QCOMPARE(program.size(), size_t(4));
    QVERIFY(program[0].isVarPrefetch);
    QCOMPARE(program[0].dest, &program[0].value);
    QCOMPARE(QString(program[2].item->getSymbol()), QString("*"));
    QCOMPARE(program[2].args[0], 2.0);
    QCOMPARE(program[1].dest, &program[2].args[1]);
    QCOMPARE(program[2].dest, &program[3].args[0]);
    QCOMPARE(program[3].args[1], 1.0);
    QCOMPARE(program[3].dest, &program[3].value);
    QCOMPARE(parser.evaluate(), 11.0);

    parser.compile("min(1,2)");
    QCOMPARE(QString(parser.getCompiler()->getProgram()->back().item->getId()), QString("min2"));
}

void EvaluateTest::longAndShortPrograms_data()
{
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("records");
    // "x+x+...+x": one prefetch, one stub record per term, one "+" between
    // terms. Up to 30 records run in one straight pass, more in several.
    QTest::newRow("30 records") << 15 << 30;
    QTest::newRow("32 records") << 16 << 32;
    QTest::newRow("2 records") << 1 << 2;
    QTest::newRow("62 records") << 31 << 62;
    QTest::newRow("90 records") << 45 << 90;
}

void EvaluateTest::longAndShortPrograms()
{
    QFETCH(int, terms);
    QFETCH(int, records);
    ExprParser parser;
    double x = 1.25;
    parser.defineVar("x", &x);
    QByteArray expression = "x";
    for (int i = 1; i < terms; ++i)
        expression += "+x";
    parser.compile(expression.constData());
    QCOMPARE(int(parser.getCompiler()->getProgram()->size()), records);
    QCOMPARE(parser.evaluate(), 1.25 * terms);
    x = 2;
    QCOMPARE(parser.evaluate(), 2.0 * terms);
}

void EvaluateTest::batchOverVector()
{
    ExprParser parser;
    ExprDoubleVector *v = new ExprDoubleVector("v");
    const double values[] = {1, 2, 3};
    v->setValues(values, 3);
    parser.defineVar(v);
    parser.compile("v*10");
    double results[3] = {0, 0, 0};
    parser.evaluateBatch(3, results);
    QCOMPARE(results[0], 10.0);
    QCOMPARE(results[1], 20.0);
    QCOMPARE(results[2], 30.0);

    ExprDoubleVector vector("w");
    vector.setValues(values, 3);
    QCOMPARE(vector.evaluate(0, nullptr), 1.0);
    QCOMPARE(vector.evaluate(0, nullptr), 2.0);
    QCOMPARE(vector.evaluate(0, nullptr), 3.0);
    QCOMPARE(vector.evaluate(0, nullptr), 1.0);
    ExprVariableI *copy = vector.clone();
    QCOMPARE(copy->evaluate(0, nullptr), 1.0);
    QCOMPARE(QString(copy->getSymbol()), QString("w"));
    delete copy;
}

void EvaluateTest::emptyVectorGivesNaN()
{
    ExprDoubleVector vector("v");
    QVERIFY(std::isnan(vector.evaluate(0, nullptr)));
    vector.setValues(nullptr, 0);
    QVERIFY(std::isnan(vector.evaluate(0, nullptr)));
}

void EvaluateTest::shortcutsGiveTheItemsResults()
{
    // Variables used once or several times, alone or under operators, and a
    // variable class that computes its own value, all as their items give.
    class Doubled : public ExprParser::MemVariableEvaluator
    {
    public:
        double evaluate(unsigned count, const double *args) override
        {
            return 2 * MemVariableEvaluator::evaluate(count, args);
        }
    };
    ExprParser parser;
    double x = 3, y = -2, z = 5;
    parser.defineVar("x", &x);
    parser.defineVar("y", &y);
    Doubled *doubled = new Doubled;
    doubled->setName("z");
    doubled->setValueAddress(&z);
    parser.defineVar(doubled);

    QCOMPARE(parser.evaluate("x"), 3.0);
    QCOMPARE(parser.evaluate("-x"), -3.0);
    QCOMPARE(parser.evaluate("x*x - y/2 + (x - y)"), 9.0 + 1.0 + 5.0);
    QCOMPARE(parser.evaluate("z + 1"), 11.0);
    QCOMPARE(parser.evaluate("z*x - z"), 20.0);

    // A variable swapped after compiling is read from its new place.
    double w = 7;
    parser.compile("x/2 + y");
    parser.redefineVar("x", &w);
    QCOMPARE(parser.evaluate(), 1.5);
    w = 9;
    QCOMPARE(parser.evaluate(), 2.5);
}

void EvaluateTest::stepsGiveTheFormulasValues_data()
{
    // Operations read their operands where they lie (a variable used several
    // times is read from its one prefetch), take an operand from the step just
    // before without reading it back, and run the common built-in functions
    // without a call: each must give what the written formula gives, with the
    // operands in the written order.
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<Formula>("formula");
    QTest::newRow("operands from the step before")
        << QByteArray("(x+y)*(x-y) - (x*y)/(y-x) + (x/y)^2")
        << Formula([](double x, double y) { return (x + y) * (x - y) - (x * y) / (y - x) + (x / y) * (x / y); });
    QTest::newRow("right operand from the step before")
        << QByteArray("x - x*y + x/(y*y) - y^(x*x) + 1/(x+y)")
        << Formula([](double x, double y) { return x - x * y + x / (y * y) - std::pow(y, x * x) + 1 / (x + y); });
    QTest::newRow("variables read in place")
        << QByteArray("x*y + y*x - x/y + y/x - (x - y) + x*x + y^x + x^2")
        << Formula([](double x, double y) { return x * y + y * x - x / y + y / x - (x - y) + x * x + std::pow(y, x) + x * x; });
    QTest::newRow("unary minus")
        << QByteArray("-x + -(x*y) - -y + x*-y")
        << Formula([](double x, double y) { return -x + -(x * y) - -y + x * -y; });
    QTest::newRow("functions of variables")
        << QByteArray("sin(x) + cos(y) - tan(x) + sqrt(y) + abs(x) - log(x) + log10(y) + sin(y)")
        << Formula([](double x, double y) {
               return std::sin(x) + std::cos(y) - std::tan(x) + std::sqrt(y) + std::fabs(x) - std::log(x)
                      + std::log10(y) + std::sin(y);
           });
    QTest::newRow("functions of results")
        << QByteArray("sqrt(x*x+y*y) * cos(x-y) / abs(sin(x*y)) + log(abs(x)+1) - log10(abs(y)+2) + tan(x/3)")
        << Formula([](double x, double y) {
               return std::sqrt(x * x + y * y) * std::cos(x - y) / std::fabs(std::sin(x * y))
                      + std::log(std::fabs(x) + 1) - std::log10(std::fabs(y) + 2) + std::tan(x / 3);
           });
    QTest::newRow("calls of one and of several arguments")
        << QByteArray("floor(x) + min(x, y) + max(x*2, y) + fact(y) + if(x, y, x) + round(x*y)")
        << Formula([](double x, double y) {
               double factY = 1;   // of y truncated, 1 for 0 and below
               for (int n = int(std::trunc(y)); n > 1; --n)
                   factY *= n;
               const double product = x * y;
               const double rounded = product > 0 ? std::floor(product + 0.5) : std::ceil(product - 0.5);
               return std::floor(x) + (y > x ? x : y) + (x * 2 > y ? x * 2 : y) + factY + (x == 0 ? x : y)
                      + (rounded == 0 ? 0.0 : rounded);
           });
    QTest::newRow("powers")
        << QByteArray("x^3 + y^-2 + x^0.5 + (x+y)^y + 2^x")
        << Formula([](double x, double y) {
               return std::pow(x, 3.0) + std::pow(y, -2.0) + std::pow(x, 0.5) + std::pow(x + y, y) + std::pow(2.0, x);
           });
    QTest::newRow("over several passes")
        << QByteArray("x*y-x/y+x*x-y*y+(x+y)*(x-y)-x/(y+1)+y*(x-1)-x*(y-2)+(x*y)/(x+y)-x+y"
                      "+x*y-x/y+x*x-y*y+(x+y)*(x-y)-x/(y+1)+y*(x-1)-x*(y-2)+(x*y)/(x+y)-x+y")
        << Formula([](double x, double y) {
               double r = 0;
               for (int i = 0; i < 2; ++i)
                   r = r + x * y - x / y + x * x - y * y + (x + y) * (x - y) - x / (y + 1) + y * (x - 1)
                       - x * (y - 2) + (x * y) / (x + y) - x + y;
               return r;
           });
}

void EvaluateTest::stepsGiveTheFormulasValues()
{
    QFETCH(QByteArray, expression);
    QFETCH(Formula, formula);
    ExprParser parser;
    double x = 0, y = 0;
    parser.defineVar("x", &x);
    parser.defineVar("y", &y);
    parser.compile(expression.constData());
    const double pairs[][2] = {{1.7, 3.25}, {2.5, 0.4}, {-1.25, 2.0}, {3.0, -0.5}, {0.0, 1.0}};
    for (const auto &pair : pairs) {
        x = pair[0];
        y = pair[1];
        const double expected = formula(x, y);
        const double result = parser.evaluate();
        QVERIFY2(sameDouble(result, expected),
                 qPrintable(QString("x=%1 y=%2 gave %3, not %4").arg(x).arg(y).arg(result, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
        QVERIFY(sameDouble(parser.getLastResult(), expected));
    }
}

void EvaluateTest::operatorOnVariableAndConstant_data()
{
    // One operator on a bound variable and a constant runs without the step
    // loop; it must give exactly what the operation gives, signed zeros,
    // infinities and NaN included, with the operands in the written order.
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::newRow("x*2") << QByteArray("x*2") << 1.5 << 3.0;
    QTest::newRow("2*x of -0") << QByteArray("2*x") << -0.0 << -0.0;
    QTest::newRow("x*0 of infinity") << QByteArray("x*0") << inf << notANumber;
    QTest::newRow("x+0.5 to +0") << QByteArray("x+0.5") << -0.5 << 0.0;
    QTest::newRow("0.5+x") << QByteArray("0.5+x") << 2.0 << 2.5;
    QTest::newRow("x-3 of infinity") << QByteArray("x-3") << inf << inf;
    QTest::newRow("3-x of infinity") << QByteArray("3-x") << inf << -inf;
    QTest::newRow("3-x") << QByteArray("3-x") << 1.0 << 2.0;
    QTest::newRow("x/4 of NaN") << QByteArray("x/4") << notANumber << notANumber;
    QTest::newRow("x/4") << QByteArray("x/4") << 1.0 << 0.25;
    QTest::newRow("1/x of 0") << QByteArray("1/x") << 0.0 << inf;
    QTest::newRow("1/x of -0") << QByteArray("1/x") << -0.0 << -inf;
    QTest::newRow("1/x") << QByteArray("1/x") << 4.0 << 0.25;
    QTest::newRow("0/x of 0") << QByteArray("0/x") << 0.0 << notANumber;
    QTest::newRow("folded constant") << QByteArray("x*(1+1)") << 4.0 << 8.0;
}

void EvaluateTest::operatorOnVariableAndConstant()
{
    QFETCH(QByteArray, expression);
    QFETCH(double, x);
    QFETCH(double, value);
    ExprParser parser;
    double variable = x;
    parser.defineVar("x", &variable);
    parser.compile(expression.constData());
    const std::vector<CompiledItem> &program = *parser.getCompiler()->getProgram();
    // [prefetch x] [stub x] [operator]
    QCOMPARE(program.size(), size_t(3));
    for (int run = 0; run < 2; ++run) {
        const double result = parser.evaluate();
        QVERIFY2(sameDouble(result, value),
                 qPrintable(QString("%1 gave %2").arg(result, 0, 'g', 17).arg(value, 0, 'g', 17)));
        // The variable's value is in its argument slot, as the step loop
        // leaves it, and the last result is the run's.
        QVERIFY(sameDouble(parser.getLastResult(), value));
        QVERIFY(sameDouble(program.back().args[0], x) || sameDouble(program.back().args[1], x));
        QCOMPARE(parser.isResultNaN(), std::isnan(value));
        QCOMPARE(parser.isResultFinite(), std::isfinite(value));
    }
}

void EvaluateTest::operatorOnVariableFollowsTheVariable()
{
    ExprParser parser;
    double x = 2, y = 10;
    parser.defineVar("x", &x);
    parser.compile("x-1");
    QCOMPARE(parser.evaluate(), 1.0);
    x = -4;
    QCOMPARE(parser.evaluate(), -5.0);
    x = inf;
    QCOMPARE(parser.evaluate(), inf);
    QVERIFY(!parser.isResultFinite());

    // Redefined after compiling: the new place is read from then on.
    parser.redefineVar("x", &y);
    QCOMPARE(parser.evaluate(), 9.0);
    y = 20;
    QCOMPARE(parser.evaluate(), 19.0);

    // The variable object's own place moved: followed as well.
    static_cast<ExprParser::MemVariableEvaluator *>(parser.getVar("x"))->setValueAddress(&x);
    x = 3;
    QCOMPARE(parser.evaluate(), 2.0);

    // A program of another form after a short one runs the step loop.
    QCOMPARE(parser.evaluate("x*x - 1"), 8.0);
    QCOMPARE(parser.evaluate("x*5"), 15.0);

    // Removed: the expression is reset to NaN and cannot be compiled again.
    parser.undefineVar("x");
    QVERIFY(std::isnan(parser.evaluate()));
    QVERIFY(parser.isResultNaN());
    QCOMPARE(idOf(raisedBy([&] { parser.compile("x*5"); })),
             QString("EXPRPARSINGEXCEP_UndefinedVar"));
    QVERIFY(std::isnan(parser.evaluate()));

    // A copy runs its own program: it reads the same variable, writes its own records.
    ExprParser first;
    first.defineVar("x", &x);
    first.compile("x/2");
    ExprParser second(first);
    x = 8;
    QCOMPARE(first.evaluate(), 4.0);
    x = 6;
    QCOMPARE(second.evaluate(), 3.0);
    QCOMPARE(first.getLastResult(), 4.0);   // read from its own records
}

void EvaluateTest::lastResultOfShortFormula_data()
{
    // Compiled, not yet run: the last result is the record's, 0, as for every
    // other program (never the operation on an operand slot nobody filled:
    // 2/x would read 2/0 = +inf). After a run it is the run's own value, a NaN
    // with the very bits evaluate() returned (x86 gives 0*inf and inf-inf the
    // negative NaN; a NaN operand passes its own sign on).
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<double>("x");
    const double negativeNaN = -notANumber;
    QTest::newRow("2/x") << QByteArray("2/x") << 4.0;
    QTest::newRow("x*3") << QByteArray("x*3") << 4.0;
    QTest::newRow("x-1") << QByteArray("x-1") << 4.0;
    QTest::newRow("1-x") << QByteArray("1-x") << 4.0;
    QTest::newRow("x+1") << QByteArray("x+1") << 4.0;
    QTest::newRow("x*0 of infinity") << QByteArray("x*0") << inf;
    QTest::newRow("0*x of -infinity") << QByteArray("0*x") << -inf;
    QTest::newRow("x-inf of infinity") << QByteArray("x-(1/0)") << inf;
    QTest::newRow("x/2 of -NaN") << QByteArray("x/2") << negativeNaN;
    QTest::newRow("2-x of -NaN") << QByteArray("2-x") << negativeNaN;
    QTest::newRow("x*NaN of -NaN") << QByteArray("x*NaN") << negativeNaN;
    QTest::newRow("NaN*x of -NaN") << QByteArray("NaN*x") << negativeNaN;
    QTest::newRow("NaN+x of -NaN") << QByteArray("NaN+x") << negativeNaN;
    QTest::newRow("x+NaN of NaN") << QByteArray("x+NaN") << notANumber;
}

void EvaluateTest::lastResultOfShortFormula()
{
    QFETCH(QByteArray, expression);
    QFETCH(double, x);
    ExprParser parser;
    double variable = x;
    parser.defineVar("x", &variable);
    parser.compile(expression.constData());
    QCOMPARE(parser.getCompiler()->getProgram()->size(), size_t(3)); // [prefetch x] [stub x] [operator]
    QCOMPARE(bitsOf(parser.getLastResult()), bitsOf(0.0));
    QVERIFY(parser.isResultFinite());
    QVERIFY(!parser.isResultNaN());

    const double result = parser.evaluate();
    QCOMPARE(bitsOf(parser.getLastResult()), bitsOf(result));
    QCOMPARE(parser.isResultNaN(), std::isnan(result));
    QCOMPARE(parser.isResultFinite(), std::isfinite(result));

    // Compiled anew: no result again until it runs.
    parser.compile(expression.constData());
    QCOMPARE(bitsOf(parser.getLastResult()), bitsOf(0.0));
}

void EvaluateTest::randomSequence()
{
    // The draws follow the fixed sequence 41, 18467, 6334, ... of a generator
    // nothing reseeds; this program draws nothing before.
    ExprParser parser;
    parser.compile("rand()");
    QCOMPARE(parser.evaluate(), 41 / 32767.0);
    QCOMPARE(parser.evaluate(), 18467 / 32767.0);
    parser.compile("rand(5, 1)");
    QCOMPARE(parser.evaluate(), 6334 / 32767.0 * (1 - 5) + 5);
    for (int i = 0; i < 100000; ++i) {
        const int r = nextRandom();
        QVERIFY(r >= 0 && r <= 32767);
    }
}

void EvaluateTest::emptyExpressionIsNaN()
{
    ExprParser parser;
    QVERIFY(std::isnan(parser.evaluate("")));
    QVERIFY(parser.isConstantExpr());
    QVERIFY(parser.isResultNaN());
    QVERIFY(!parser.isResultFinite());
    QVERIFY(std::isnan(parser.evaluate("   ")));
    QCOMPARE(bitsOf(parser.evaluate("NaN")), 0x7FFFFFFFFFFFFFFFull);
    QCOMPARE(bitsOf(parser.getNaN()), 0x7FFFFFFFFFFFFFFFull);
    parser.evaluate("1/0");
    QVERIFY(!parser.isResultFinite());
    QVERIFY(!parser.isResultNaN());
}

// fact(n) is the double nearest to n! for every n a double holds (0 to 170),
// checked against the exact integers of data/factorials.txt
// (data/factorials.py), read once to nearest by strtod. A product of doubles
// missed 124 of them, 55! by 7.7 units of its last place, so that
// fact(25) == 15511210043330985984000000 was false. A fraction is truncated
// first; 171 and more give infinity.
void EvaluateTest::factorialIsTheNearestDouble()
{
    QFile file(QStringLiteral(EXPR_TEST_DATA_DIR "/factorials.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    ExprParser parser;
    int count = 0;
    QStringList wrong;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        QCOMPARE(fields.size(), 2);
        const double exact = std::strtod(fields[1].constData(), nullptr);
        for (const QByteArray &argument : {fields[0], fields[0] + ".75"}) {
            const double got = parser.evaluate(("fact(" + argument + ")").constData());
            if (!sameDouble(got, exact))
                wrong << QString("fact(%1) = %2, nearest to %3! is %4")
                             .arg(QString::fromLatin1(argument)).arg(got, 0, 'g', 17)
                             .arg(QString::fromLatin1(fields[0])).arg(exact, 0, 'g', 17);
        }
        ++count;
    }
    QCOMPARE(count, 171);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(parser.evaluate("fact(25) == 15511210043330985984000000"), 1.0);
    QCOMPARE(parser.evaluate("fact(171)"), inf);
}

// hex() and bin() of long arguments, each against the double nearest to its
// whole number, ties to even (data/long_literals.txt, from
// data/long_literals.py): random numbers of up to 240 bits, ties and near
// ties after the 53rd bit, and the numbers around 2^1024. Adding digit by
// digit in doubles missed 421 of these 2414.
void EvaluateTest::longLiteralsAreTheNearestDouble()
{
    QFile file(QStringLiteral(EXPR_TEST_DATA_DIR "/long_literals.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    ExprParser parser;
    int count = 0, missed = 0;
    QStringList wrong;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        QCOMPARE(fields.size(), 3);
        const double nearest = fields[2] == "inf" ? inf : std::strtod(fields[2].constData(), nullptr);
        const double got = parser.evaluate((fields[0] + "(" + fields[1] + ")").constData());
        if (!sameDouble(got, nearest) && ++missed <= 10)
            wrong << QString("%1(%2) = %3, nearest is %4")
                         .arg(QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1].left(80)))
                         .arg(got, 0, 'g', 17).arg(nearest, 0, 'g', 17);
        ++count;
    }
    QCOMPARE(count, 2414);
    QVERIFY2(missed == 0, qPrintable(QString("%1 of %2 missed:\n").arg(missed).arg(count) + wrong.join('\n')));
}

QTEST_APPLESS_MAIN(EvaluateTest)
#include "evaluate_test.moc"
