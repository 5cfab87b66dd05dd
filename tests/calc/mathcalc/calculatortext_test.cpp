// The expression calculator's text handling: unit suffixes, script definitions,
// script keywords, the points of a run and the result line.
#include <QtTest>

#include <cmath>
#include <limits>

#include "calc/math/calculator.h"

class CalculatorTextTest : public QObject
{
    Q_OBJECT

private slots:
    void suffixes_data();
    void suffixes();
    void suffixesRewriteOnce();
    void definitions_data();
    void definitions();
    void workedScript();
    void scriptKeywords();
    void scriptRefusals_data();
    void scriptRefusals();
    void scriptWithoutKeywordsKeepsDefaults();
    void runPoints();
    void resultLine_data();
    void resultLine();
};

void CalculatorTextTest::suffixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten");
    // A suffix belongs to the number before it, in brackets.
    QTest::newRow("divide by 2k") << "1/2k" << "1/(2*10^3)";
    QTest::newRow("power of 2k") << "2k^2" << "(2*10^3)^2";
    QTest::newRow("micro farad") << "10uF" << "(10*10^-6)";
    QTest::newRow("kilo volt") << "2kV" << "(2*10^3)";
    QTest::newRow("kilo hertz over k") << "10kHz" << "(10*10^3)";
    QTest::newRow("kilo electron volt") << "5keV" << "(5*1.60218*10^-16)";
    QTest::newRow("tera electron volt") << "5TeV" << "(5*1.60218*10^-7)";
    QTest::newRow("electron volt after 5") << "5eV" << "(5*1.60218*10^-19)";
    QTest::newRow("exponent then unit") << "2e3V" << "(2e3*1)";
    QTest::newRow("signed exponent") << "4.7e-3mA" << "(4.7e-3*10^-3)";
    QTest::newRow("leading point") << ".5M" << "(.5*10^6)";
    QTest::newRow("giga") << "1.5G+3" << "(1.5*10^9)+3";
    QTest::newRow("inside a call") << "log10(100k)" << "log10((100*10^3))";
    QTest::newRow("combo example 3")
        << "(y * 10k * 10uF / (x + 10k * 10uF)) + (x * 12V) / (x + 10k * 10uF)"
        << "(y * (10*10^3) * (10*10^-6) / (x + (10*10^3) * (10*10^-6))) + (x * (12*1)) / "
           "(x + (10*10^3) * (10*10^-6))";
    // Names and glued letters are left to the parser.
    QTest::newRow("isFinite") << "isFinite(1)" << "isFinite(1)";
    QTest::newRow("name Vin") << "Vin*2" << "Vin*2";
    QTest::newRow("digits in a name") << "R2k+x1" << "R2k+x1";
    QTest::newRow("letter after suffix") << "2kx" << "2kx";
    QTest::newRow("unknown unit") << "3T" << "3T";
    QTest::newRow("blank before unit") << "2 k" << "2 k";
    QTest::newRow("hex digits") << "hex(1F)+1A" << "hex(1F)+(1*1)";
    QTest::newRow("bin digits") << "bin(101)*2k" << "bin(101)*(2*10^3)";
    QTest::newRow("plain") << "sin(x * pi / 180)" << "sin(x * pi / 180)";
}

void CalculatorTextTest::suffixes()
{
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    QCOMPARE(QString::fromStdString(replaceUnitSuffixes(text.toStdString())), rewritten);
}

// A script run rewrites its expression after the definitions; text that was
// rewritten already must not change again.
void CalculatorTextTest::suffixesRewriteOnce()
{
    for (const UnitSuffix &unit : unitSuffixes()) {
        const std::string once = replaceUnitSuffixes(std::string("3") + unit.suffix + "+x");
        QCOMPARE(once, std::string("(3") + unit.factor + ")+x");
        QCOMPARE(replaceUnitSuffixes(once), once);
    }
    QCOMPARE(unitSuffixes().size(), size_t(40));
}

void CalculatorTextTest::definitions_data()
{
    QTest::addColumn<QStringList>("defs");   // name, value, name, value ...
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("prefix names") << QStringList{"ab", "1", "a", "2"} << "ab+a" << "(1)+(2)";
    QTest::newRow("R and R2") << QStringList{"R", "1k", "R2", "2k"} << "R*R2/R" << "(1k)*(2k)/(1k)";
    QTest::newRow("whole words only")
        << QStringList{"a", "2"} << "alpha+a2+a*tan(a)" << "alpha+a2+(2)*tan((2))";
    QTest::newRow("bracketed value") << QStringList{"s", "1+2"} << "s*3" << "(1+2)*3";
    QTest::newRow("value uses a smaller name")
        << QStringList{"w", "2*pi*f", "f", "50Hz"} << "sin(w*x)" << "sin((2*pi*(50Hz))*x)";
    QTest::newRow("no definitions") << QStringList{} << "x+1" << "x+1";
}

void CalculatorTextTest::definitions()
{
    QFETCH(QStringList, defs);
    QFETCH(QString, text);
    QFETCH(QString, result);
    std::map<std::string, std::string> table;
    for (int i = 0; i + 1 < defs.size(); i += 2)
        table[defs[i].toStdString()] = defs[i + 1].toStdString();
    QCOMPARE(QString::fromStdString(applyDefinitions(text.toStdString(), table)), result);
}

static ScriptDefaults pageDefaults()
{
    ScriptDefaults defaults;
    defaults.expression = "sin(x * pi / 180)";
    defaults.points = 1000;
    defaults.step = 1.0;
    defaults.title = "PLOT";
    defaults.xLegend = "X";
    defaults.yLegend = "Y";
    return defaults;
}

void CalculatorTextTest::workedScript()
{
    const std::string script = "// damped sine\n"
                               "def A 5V\n"
                               "def w 2*pi*50Hz\n"
                               "iterate 200\n"
                               "step 0.0005\n"
                               "expr = A * sin(w * x) * (1 - oa)\n"
                               "title \"Damped sine\"\n";
    const ScriptSettings s = readScript(script, pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.points, 200ULL);
    QCOMPARE(s.step, 0.0005);
    QCOMPARE(s.title, std::string("Damped sine"));
    QCOMPARE(s.xLegend, std::string("X"));
    QCOMPARE(s.yLegend, std::string("Y"));
    QCOMPARE(s.expression, std::string("A * sin(w * x) * (1 - oa)"));
    QCOMPARE(scriptExpression(s),
             std::string("((5*1)) * sin((2*pi*(50*1)) * x) * (1 - oa)"));
}

void CalculatorTextTest::scriptKeywords()
{
    const std::string script = "  iterate   10  \r\n"
                               "\n"
                               "//iterate 99\n"
                               "iterate 20\n"
                               "step -0.25\n"
                               "def k 3\n"
                               "def k 4\n"
                               "expr = x == 2 | x >= 3\n"
                               "xLegend \"time, s\" ignored\n"
                               "yLegend \"open quote\n"
                               "title none\n"
                               "something else\n";
    const ScriptSettings s = readScript(script, pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.points, 20ULL);             // the last one wins, comments skipped
    QCOMPARE(s.step, -0.25);
    QCOMPARE(s.definitions.size(), size_t(1));
    QCOMPARE(s.definitions.at("k"), std::string("4"));
    QCOMPARE(s.expression, std::string("x == 2 | x >= 3"));   // split at the first "=" only
    QCOMPARE(s.xLegend, std::string("time, s"));
    QCOMPARE(s.yLegend, std::string("open quote"));
    QCOMPARE(s.title, std::string());       // no quotes: no text
}

void CalculatorTextTest::scriptRefusals_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("iterate 0") << "expr = x\niterate 0"
                               << "Line 2: \"iterate\" needs a whole number of points, at least 1 "
                                  "(found \"0\").";
    QTest::newRow("iterate text") << "iterate many"
                                  << "Line 1: \"iterate\" needs a whole number of points, at least "
                                     "1 (found \"many\").";
    QTest::newRow("iterate negative") << "\n\niterate -5"
                                      << "Line 3: \"iterate\" needs a whole number of points, at "
                                         "least 1 (found \"-5\").";
    QTest::newRow("step text") << "step 0,5" << "Line 1: \"step\" needs a number (found \"0,5\").";
    QTest::newRow("step with two signs") << "step +-5" << "Line 1: \"step\" needs a number (found \"+-5\").";
    QTest::newRow("first problem reported") << "step x\niterate 0"
                                            << "Line 1: \"step\" needs a number (found \"x\").";
}

void CalculatorTextTest::scriptRefusals()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QCOMPARE(QString::fromStdString(readScript(script.toStdString(), pageDefaults()).error), error);
}

void CalculatorTextTest::scriptWithoutKeywordsKeepsDefaults()
{
    const ScriptSettings s = readScript("just text\n\n", pageDefaults());
    QVERIFY(s.error.empty());
    QCOMPARE(s.points, 1000ULL);
    QCOMPARE(s.step, 1.0);
    QCOMPARE(s.expression, std::string("sin(x * pi / 180)"));
    QCOMPARE(s.title, std::string("PLOT"));
}

void CalculatorTextTest::runPoints()
{
    // x = start + k * step: from 2 by 0.5.
    QCOMPARE(runAbscissa(2.0, 0.5, 0), 2.0);
    QCOMPARE(runAbscissa(2.0, 0.5, 1), 2.5);
    QCOMPARE(runAbscissa(2.0, 0.5, 4), 4.0);
    // The fraction runs 0 .. 1 and never divides by zero.
    QCOMPARE(runFraction(0, 1), 0.0);
    QCOMPARE(runFraction(0, 5), 0.0);
    QCOMPARE(runFraction(2, 5), 0.5);
    QCOMPARE(runFraction(4, 5), 1.0);
}

void CalculatorTextTest::resultLine_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("line");
    const double twoPi = 6.283185307179586;
    QTest::newRow("2 pi, 6") << twoPi << 6 << "> 6.28319";
    QTest::newRow("2 pi, 0") << twoPi << 0 << "> 6";
    QTest::newRow("2 pi, 20") << twoPi << 20 << "> 6.283185307179586232";   // %g drops the trailing 0
    QTest::newRow("half") << 0.5 << 6 << "> 0.5";
    QTest::newRow("speed of light") << 299792458.0 << 6 << "> 2.99792e+08";
    QTest::newRow("negative") << -0.000125 << 3 << "> -0.000125";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 6 << "> NaN";
    QTest::newRow("inf") << HUGE_VAL << 6 << "> inf";
    QTest::newRow("-inf") << -HUGE_VAL << 6 << "> -inf";
}

void CalculatorTextTest::resultLine()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(calculatorResultLine(value, digits)), line);
}

QTEST_APPLESS_MAIN(CalculatorTextTest)
#include "calculatortext_test.moc"
