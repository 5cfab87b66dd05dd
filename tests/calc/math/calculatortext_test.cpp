// The expression calculator's text handling: unit suffixes, script definitions,
// script keywords and comments, script files of other encodings, the points of
// a run and the result line.
#include <QtTest>

#include <QFile>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "ExprParser/ExprParser.h"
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
    void definitionLines();
    void definitionForms_data();
    void definitionForms();
    void definitionCycles_data();
    void definitionCycles();
    void unusedDefinitionCycles_data();
    void unusedDefinitionCycles();
    void suffixesBeforeDefinitions_data();
    void suffixesBeforeDefinitions();
    void scriptKeywords();
    void scriptRefusals_data();
    void scriptRefusals();
    void longLinesQuotedByTheirStart_data();
    void longLinesQuotedByTheirStart();
    void valuesTheParserRefuses_data();
    void valuesTheParserRefuses();
    void scriptValues_data();
    void scriptValues();
    void scriptWithoutKeywordsKeepsDefaults();
    void easyExpressionLine();
    void scriptComments_data();
    void scriptComments();
    void definitionsThatMultiply_data();
    void definitionsThatMultiply();
    void scriptFile_data();
    void scriptFile();
    void scriptFileNotes_data();
    void scriptFileNotes();
    void scriptFileHead_data();
    void scriptFileHead();
    void scriptFileHeadNote();
    void emptyExpression();
    void runPoints();
    void nonFinitePoints_data();
    void nonFinitePoints();
    void resultLine_data();
    void resultLine();
};

void CalculatorTextTest::suffixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten");
    // A number with its suffix becomes the exact decimal it writes, in
    // brackets, which the parser reads as the double nearest to it (a product
    // with a power of ten rounded twice: 2.2nF was 2.2000000000000003e-09).
    QTest::newRow("divide by 2k") << "1/2k" << "1/(2000)";
    QTest::newRow("power of 2k") << "2k^2" << "(2000)^2";
    QTest::newRow("micro farad") << "10uF" << "(0.00001)";
    QTest::newRow("nano farad") << "2.2nF" << "(0.0000000022)";
    QTest::newRow("milli farad") << "76.3mF" << "(0.0763)";
    QTest::newRow("pico farad") << "100pF" << "(0.0000000001)";
    QTest::newRow("tera hertz") << "2.5THz" << "(2500000000000)";
    QTest::newRow("kilo volt") << "2kV" << "(2000)";
    QTest::newRow("kilo hertz over k") << "10kHz" << "(10000)";
    QTest::newRow("zeros dropped") << "007.500k" << "(7500)";
    QTest::newRow("zero") << "0.000M" << "(0)";
    QTest::newRow("volt is 1") << "12V" << "(12)";
    // The electron volt is the elementary charge in joules, exactly
    // 1.602176634e-19 since the SI of 2019; the product worked out by hand
    // (5 x 1.602176634 = 8.01088317, 2.2 x 1.602176634 = 3.5247885948).
    QTest::newRow("kilo electron volt") << "5keV" << "(0.000000000000000801088317)";
    QTest::newRow("mega electron volt") << "5MeV" << "(0.000000000000801088317)";
    QTest::newRow("giga electron volt") << "5GeV" << "(0.000000000801088317)";
    QTest::newRow("tera electron volt") << "5TeV" << "(0.000000801088317)";
    QTest::newRow("electron volt after 5") << "5eV" << "(0.000000000000000000801088317)";
    QTest::newRow("electron volt after 2.2") << "2.2eV" << "(0.00000000000000000035247885948)";
    // The parser has no exponent part: such a number is left as written, for
    // the parser to refuse.
    QTest::newRow("exponent then unit") << "2e3V" << "2e3V";
    QTest::newRow("signed exponent") << "4.7e-3mA" << "4.7e-3mA";
    QTest::newRow("leading point") << ".5M" << "(500000)";
    QTest::newRow("trailing point") << "5.k" << "(5000)";
    QTest::newRow("giga") << "1.5G+3" << "(1500000000)+3";
    QTest::newRow("inside a call") << "log10(100k)" << "log10((100000))";
    // The brackets keep it apart from a number written right before it.
    QTest::newRow("after a second point") << "1.2.3k" << "1.2(300)";
    QTest::newRow("combo example 3")
        << "(y * 10k * 10uF / (x + 10k * 10uF)) + (x * 12V) / (x + 10k * 10uF)"
        << "(y*(10000)*(0.00001)/(x+(10000)*(0.00001)))+(x*(12))/(x+(10000)*(0.00001))";
    // Names and glued letters are left to the parser.
    QTest::newRow("isFinite") << "isFinite(1)" << "isFinite(1)";
    QTest::newRow("name Vin") << "Vin*2" << "Vin*2";
    QTest::newRow("digits in a name") << "R2k+x1" << "R2k+x1";
    QTest::newRow("letter after suffix") << "2kx" << "2kx";
    QTest::newRow("unknown unit") << "3T" << "3T";
    // Blanks go first, as the parser drops them: a unit may stand apart from
    // its number (before, "10 kHz" reached the parser as the name 10kHz).
    QTest::newRow("blank before unit") << "2 k" << "(2000)";
    QTest::newRow("10 kHz") << "10 kHz" << "(10000)";
    QTest::newRow("4.7 uF") << "4.7 uF" << "(0.0000047)";
    QTest::newRow("blanks around a divided unit") << "1 / 2  mA" << "1/(0.002)";
    QTest::newRow("blank inside the number") << "1 0 kV" << "(10000)";
    QTest::newRow("blank inside a unit") << "5 k eV" << "(0.000000000000000801088317)";
    QTest::newRow("blank between names") << "V in*2" << "Vin*2";
    QTest::newRow("blanks in hex") << "hex (1 F) + 1 A" << "hex(1F)+(1)";
    QTest::newRow("hex digits") << "hex(1F)+1A" << "hex(1F)+(1)";
    QTest::newRow("bin digits") << "bin(101)*2k" << "bin(101)*(2000)";
    QTest::newRow("plain") << "sin(x * pi / 180)" << "sin(x*pi/180)";
}

void CalculatorTextTest::suffixes()
{
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    QCOMPARE(QString::fromStdString(replaceUnitSuffixes(text.toStdString())), rewritten);
}

// A script run rewrites its expression after the definitions; text that was
// rewritten already must not change again. Each suffix stands for its factor
// (checked against strtod of "3e<power>" and the help page's table).
void CalculatorTextTest::suffixesRewriteOnce()
{
    for (const UnitSuffix &unit : unitSuffixes()) {
        const std::string once = replaceUnitSuffixes(std::string("3") + unit.suffix + "+x");
        QCOMPARE(once.substr(0, 1), std::string("("));
        QCOMPARE(once.substr(once.size() - 3), std::string(")+x"));
        QCOMPARE(std::strtod(once.c_str() + 1, nullptr), 3 * std::strtod(unit.factor, nullptr));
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
    // Whatever the order of the lines: a value may use a name that sorts after
    // its own, and a chain of them.
    QTest::newRow("value uses a later name") << QStringList{"a", "b+1", "b", "2"} << "a" << "((2)+1)";
    QTest::newRow("chain both ways")
        << QStringList{"a", "c*2", "c", "b-1", "b", "7"} << "a+b" << "(((7)-1)*2)+(7)";
    QTest::newRow("cycle") << QStringList{"a", "b+1", "b", "a*2"} << "a" << "";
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
    QCOMPARE(scriptExpression(s), std::string("((5))*sin((2*pi*(50))*x)*(1-oa)"));
}

// A definition's value is the whole rest of its line, its blanks removed as
// the parser removes them; definitions may use one another in any order.
void CalculatorTextTest::definitionLines()
{
    const std::string script = "def w 2 * pi * 50\n"
                               "def  a   b + 1   // spaced\n"
                               "def b 2\n"
                               "expr = a * sin(w * x)\n";
    const ScriptSettings s = readScript(script, pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.definitions.at("w"), std::string("2*pi*50"));
    QCOMPARE(s.definitions.at("a"), std::string("b+1"));
    QCOMPARE(s.definitionLines.at("a"), size_t(2));
    std::string error;
    QCOMPARE(scriptExpression(s, &error), std::string("((2)+1)*sin((2*pi*50)*x)"));
    QVERIFY2(error.empty(), error.c_str());
}

// One "=" between a definition's name and its value reads as in "expr =":
// "def k = 3" made k the text "=3", which the parser then refused as an
// unknown variable with no line.
void CalculatorTextTest::definitionForms_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("def k 3") << "def k 3" << "k" << "3";
    QTest::newRow("def k = 3") << "def k = 3" << "k" << "3";
    QTest::newRow("def k=3") << "def k=3" << "k" << "3";
    QTest::newRow("def k =3") << "def k =3" << "k" << "3";
    QTest::newRow("def k= 2 * pi") << "def k= 2 * pi" << "k" << "2*pi";
    QTest::newRow("value compares") << "def k = x >= 2" << "k" << "x>=2";
    // A longer word beginning with "def" is the keyword, as before.
    QTest::newRow("define k = 3") << "define k = 3" << "k" << "3";
    QTest::newRow("define x 1") << "define x 1" << "x" << "1";
    QTest::newRow("name of letters beyond ASCII") << "def \u03c9 = 2" << "\u03c9" << "2";
}

void CalculatorTextTest::definitionForms()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const ScriptSettings s = readScript("iterate 2\n" + line.toStdString() + "\nexpr = " + name.toStdString(),
                                        pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.definitions.size(), size_t(1));
    QCOMPARE(QString::fromStdString(s.definitions.at(name.toStdString())), value);
    QCOMPARE(s.definitionLines.at(name.toStdString()), size_t(2));
    QCOMPARE(QString::fromStdString(scriptExpression(s)), "(" + value + ")");
}

void CalculatorTextTest::definitionCycles_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("two names")
        << "def a b+1\ndef b a*2\nexpr = a"
        << "The definitions form a cycle and have no value: a (line 1) -> b (line 2) -> a (line 1).";
    QTest::newRow("itself") << "iterate 2\ndef r 2*r\nexpr = r+1"
                            << "The definitions form a cycle and have no value: r (line 2) -> r (line 2).";
    QTest::newRow("reached through another")
        << "def top m+1\ndef m n\ndef n p/2\ndef p m\nexpr = top"
        << "The definitions form a cycle and have no value: m (line 2) -> n (line 3) -> p (line 4) "
           "-> m (line 2).";
    // Named by its first links and its last: all of them made a box of some
    // 400,000 characters.
    QString ring = QStringLiteral("def n0 n19999\n");
    for (int k = 1; k < 20000; ++k)
        ring += QStringLiteral("def n%1 n%2\n").arg(k).arg(k - 1);
    QTest::newRow("20000 names in a ring")
        << ring + "expr = n0"
        << "The definitions form a cycle and have no value: n0 (line 1) -> n19999 (line 20000) -> n19998 "
           "(line 19999) -> n19997 (line 19998) -> \u2026 (19993 more) -> n3 (line 4) -> n2 (line 3) -> n1 "
           "(line 2) -> n0 (line 1).";
    QString nine;
    for (int k = 0; k < 9; ++k)
        nine += QStringLiteral("def m%1 m%2\n").arg(k).arg((k + 1) % 9);
    QTest::newRow("nine names, two of them not named")
        << nine + "expr = m0"
        << "The definitions form a cycle and have no value: m0 (line 1) -> m1 (line 2) -> m2 (line 3) -> "
           "m3 (line 4) -> \u2026 (2 more) -> m6 (line 7) -> m7 (line 8) -> m8 (line 9) -> m0 (line 1).";
    QTest::newRow("eight names, all named")
        << nine.section(QLatin1Char('\n'), 0, 6) + "\ndef m7 m0\nexpr = m0"
        << "The definitions form a cycle and have no value: m0 (line 1) -> m1 (line 2) -> m2 (line 3) -> "
           "m3 (line 4) -> m4 (line 5) -> m5 (line 6) -> m6 (line 7) -> m7 (line 8) -> m0 (line 1).";
}

// A cycle the expression does not use has no value either: refused all the
// same (it ran, and plotted the expression alone), named from where the
// script's first definition that leads to it enters it.
void CalculatorTextTest::unusedDefinitionCycles_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("itself") << "def a a+1\niterate 1\nexpr = 1"
                            << "The definitions form a cycle and have no value: a (line 1) -> a (line 1).";
    QTest::newRow("two names") << "def a b\ndef b a\nexpr = 1"
                               << "The definitions form a cycle and have no value: a (line 1) -> b (line 2) "
                                  "-> a (line 1).";
    QTest::newRow("beside definitions the expression uses")
        << "def k 2\ndef p 3*q\ndef q k+p\nexpr = k*x"
        << "The definitions form a cycle and have no value: p (line 2) -> q (line 3) -> p (line 2).";
    QTest::newRow("reached through a definition outside it")
        << "def top m+1\ndef n m/2\ndef m 4*n\nexpr = x"
        << "The definitions form a cycle and have no value: m (line 3) -> n (line 2) -> m (line 3).";
    QTest::newRow("first in the script, not by name")
        << "def z y\ndef y z\ndef b a\ndef a b\nexpr = x"
        << "The definitions form a cycle and have no value: z (line 1) -> y (line 2) -> z (line 1).";
    QTest::newRow("a used cycle named as the expression enters it")
        << "def a b\ndef b a\nexpr = b"
        << "The definitions form a cycle and have no value: b (line 2) -> a (line 1) -> b (line 2).";
    QString ring = QStringLiteral("def n0 n19999\n");
    for (int k = 1; k < 20000; ++k)
        ring += QStringLiteral("def n%1 n%2\n").arg(k).arg(k - 1);
    QTest::newRow("20000 names in a ring")
        << ring + "expr = x"
        << "The definitions form a cycle and have no value: n0 (line 1) -> n19999 (line 20000) -> n19998 "
           "(line 19999) -> n19997 (line 19998) -> \u2026 (19993 more) -> n3 (line 4) -> n2 (line 3) -> n1 "
           "(line 2) -> n0 (line 1).";
    // A unit suffix is no use of a definition of its name.
    QTest::newRow("suffix of the name's own letters") << "def A 3.A\ndef V 2 V\nexpr = A*V" << "";
    QTest::newRow("no cycle") << "def a b*c\ndef b c\ndef c 2\ndef d a+b\nexpr = x" << "";
}

void CalculatorTextTest::unusedDefinitionCycles()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    std::string why;
    const std::string expression = scriptExpression(s, &why);
    QCOMPARE(QString::fromStdString(why), error);
    QCOMPARE(expression.empty(), !error.isEmpty());
}

void CalculatorTextTest::definitionCycles()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    std::string why;
    QCOMPARE(scriptExpression(s, &why), std::string());
    QCOMPARE(QString::fromStdString(why), error);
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
                               "title\"glued\"\n"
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
    QCOMPARE(s.title, std::string("glued"));   // a quote glued to the keyword
    QCOMPARE(s.expressionLine, size_t(8));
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
    QTest::newRow("step text") << "step 0,5"
                               << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"0,5\").";
    QTest::newRow("step with two signs")
        << "step +-5" << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"+-5\").";
    QTest::newRow("def without a value") << "def a 1\ndef w\nexpr = w"
                                         << "Line 2: \"def\" needs a name and a value: def NAME VALUE "
                                            "(found \"def w\").";
    // No name where a definition's name goes (one begins with a letter), or
    // no value: "def = 5" defined "=", and "def k == 3" made k "==3".
    const auto defForm = [](int line, const char *found) {
        return QString("Line %1: \"def\" needs a name and a value: def NAME VALUE (found \"%2\").")
            .arg(line).arg(found);
    };
    QTest::newRow("def = 5") << "def = 5\nexpr = x == 2" << defForm(1, "def = 5");
    QTest::newRow("def=5") << "def=5" << defForm(1, "def=5");
    QTest::newRow("def k =") << "expr = k\ndef k =" << defForm(2, "def k =");
    QTest::newRow("def k == 3") << "def k == 3" << defForm(1, "def k == 3");
    QTest::newRow("def 5 mm") << "def 5 mm\nexpr = x*5" << defForm(1, "def 5 mm");
    QTest::newRow("def ^ 2") << "def ^ 2\nexpr = (x)^(3)" << defForm(1, "def ^ 2");
    // "_" is no letter: taken without a word before, while "def 2k 3" was refused.
    QTest::newRow("def _k 3") << "def _k 3\nexpr = x*_k" << defForm(1, "def _k 3");
    QTest::newRow("def _ 3") << "iterate 3\ndef _ 3" << defForm(2, "def _ 3");
    QTest::newRow("first problem reported")
        << "step x\niterate 0" << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"x\").";
    // The whole rest of the line is the value (only the second word was read,
    // without a word about the rest: "iterate 1.5" was refused but
    // "step 2 * pi" stepped by 2 and "iterate10" was passed over).
    QTest::newRow("step expression")
        << "step 2 * pi" << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"2*pi\").";
    QTest::newRow("step and more") << "step 0.5 s"
                                   << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"0.5s\").";
    QTest::newRow("longer keyword, no number") << "steps two"
                                               << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"two\").";
    QTest::newRow("step alone") << "step" << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"\").";
    QTest::newRow("iterate fraction") << "iterate 1.5"
                                      << "Line 1: \"iterate\" needs a whole number of points, at "
                                         "least 1 (found \"1.5\").";
    QTest::newRow("iterate product") << "iterate 2 * 500"
                                     << "Line 1: \"iterate\" needs a whole number of points, at "
                                        "least 1 (found \"2*500\").";
    QTest::newRow("iterate alone") << "iterate"
                                   << "Line 1: \"iterate\" needs a whole number of points, at least 1 "
                                      "(found \"\").";
    // One bound, told in one way, however the count is written (1e20 was told
    // that it is no whole number, 20000000 was cut to the bound with a log
    // line, 100000000000000000000 was refused).
    const auto tooMany = [](const char *found) {
        return QString("Line 1: \"iterate\" asks for more points than a run can hold, at most 10000000 "
                       "(found \"%1\").").arg(found);
    };
    QTest::newRow("iterate beyond any count") << "iterate 18446744073709551616" << tooMany("18446744073709551616");
    QTest::newRow("iterate past the bound") << "iterate 20000000" << tooMany("20000000");
    QTest::newRow("iterate just past the bound") << "iterate 10000001" << tooMany("10000001");
    QTest::newRow("iterate 1e20") << "iterate 1e20" << tooMany("1e20");
    QTest::newRow("iterate 1e20 in digits") << "iterate 100000000000000000000" << tooMany("100000000000000000000");
    QTest::newRow("iterate past any double") << "iterate 1e999" << tooMany("1e999");
    QTest::newRow("longer keyword past the bound") << "iterates 4 000 000 000" << tooMany("4000000000");
    const auto notACount = [](const char *found) {
        return QString("Line 1: \"iterate\" needs a whole number of points, at least 1 (found \"%1\").")
            .arg(found);
    };
    QTest::newRow("iterate fraction by exponent") << "iterate 15e-1" << notACount("15e-1");
    QTest::newRow("iterate fraction at the bound") << "iterate 10000000.5" << notACount("10000000.5");
    QTest::newRow("iterate below 1 by exponent") << "iterate 1e-3" << notACount("1e-3");
    QTest::newRow("iterate zero with exponent") << "iterate 0e5" << notACount("0e5");
    QTest::newRow("iterate exponent unfinished") << "iterate 1e" << notACount("1e");
    QTest::newRow("iterate negative, large") << "iterate -1e20" << notACount("-1e20");
    // A line shaped like a setting whose word no keyword reads: its value was
    // dropped without a word ("iterations 50" ran 1000 points).
    const auto unknown = [](int line, const char *word, const char *found) {
        return QString("Line %1: unknown keyword \"%2\": a script knows def, iterate, step, expr, title, "
                       "xLegend and yLegend (found \"%3\").").arg(line).arg(word, found);
    };
    QTest::newRow("iterations") << "expr = x\niterations 50" << unknown(2, "iterations", "iterations 50");
    QTest::newRow("keyword in capitals") << "Step 0.5" << unknown(1, "Step", "Step 0.5");
    QTest::newRow("misspelt title") << "titel \"Volts\"" << unknown(1, "titel", "titel \"Volts\"");
    QTest::newRow("legend in small letters") << "xlegend \"t\"" << unknown(1, "xlegend", "xlegend \"t\"");
    QTest::newRow("signed value") << "stpe   -0.25 // back" << unknown(1, "stpe", "stpe -0.25");
    QTest::newRow("value without its leading zero") << "setp .5" << unknown(1, "setp", "setp .5");
    QTest::newRow("longer word than def") << "default 3" << unknown(1, "default", "default 3");
    // A longer word beginning with "def" with no definition after it: "="
    // and "5" were defined, and 5 in the expression became the text mm.
    QTest::newRow("deflection = 5") << "iterate 3\ndeflection = 5" << unknown(2, "deflection", "deflection = 5");
    QTest::newRow("deflection=5") << "deflection=5" << unknown(1, "deflection", "deflection=5");
    QTest::newRow("deflection 5 mm") << "deflection 5 mm\nexpr = x*5"
                                     << unknown(1, "deflection", "deflection 5 mm");
    // A keyword line in other letters (the keyword line in its own letters is
    // read, or refused for its form): "DEF k 3" was passed over, and then k
    // was an unknown variable.
    QTest::newRow("DEF k 3") << "DEF k 3\nexpr = x*k" << unknown(1, "DEF", "DEF k 3");
    QTest::newRow("Def k = 3") << "expr = x*k\nDef k = 3" << unknown(2, "Def", "Def k = 3");
    QTest::newRow("STEP x") << "STEP x" << unknown(1, "STEP", "STEP x");
    QTest::newRow("ITERATE ten") << "ITERATE ten" << unknown(1, "ITERATE", "ITERATE ten");
    QTest::newRow("YLegend without quotes") << "YLegend volts" << unknown(1, "YLegend", "YLegend volts");
    QTest::newRow("first problem reported, unknown first")
        << "points 5\niterate 0" << unknown(1, "points", "points 5");
    // A name given a value with "=" sets nothing in a script: the run went on
    // with the Easy box's expression, or the page's point count, without a word.
    QTest::newRow("Expr in capitals") << "iterate 3\nExpr = x*5" << unknown(2, "Expr", "Expr = x*5");
    QTest::newRow("exp") << "exp = x*5" << unknown(1, "exp", "exp = x*5");
    QTest::newRow("ietrate") << "ietrate = 5\nexpr = x" << unknown(1, "ietrate", "ietrate = 5");
    QTest::newRow("assignment") << "a = 2*21" << unknown(1, "a", "a = 2*21");
    QTest::newRow("assignment glued") << "iterations=5" << unknown(1, "iterations", "iterations=5");
    QTest::newRow("Title with its text") << "Title = \"A\"" << unknown(1, "Title", "Title = \"A\"");
    // A keyword line not in its form: without "=" the expression was dropped,
    // without quotes the title became empty (or stayed the page's).
    const auto exprForm = [](int line, const char *found) {
        return QString("Line %1: \"expr\" needs \"=\" and then the expression: expr = EXPRESSION (found \"%2\").")
            .arg(line).arg(found);
    };
    QTest::newRow("expr without =") << "iterate 3\nexpr -123456 - x*0.25\ntitle \"neg\""
                                    << exprForm(2, "expr -123456 - x*0.25");
    QTest::newRow("expr alone") << "expr" << exprForm(1, "expr");
    QTest::newRow("longer keyword without =") << "expression x*2" << exprForm(1, "expression x*2");
    const auto quoted = [](const char *keyword, const char *found) {
        return QString("Line 1: \"%1\" needs a text in double quotes: %1 \"TEXT\" (found \"%2\").")
            .arg(keyword, found);
    };
    QTest::newRow("title without quotes") << "title My plot" << quoted("title", "title My plot");
    QTest::newRow("title alone") << "title" << quoted("title", "title");
    QTest::newRow("xLegend without quotes") << "xLegend time" << quoted("xLegend", "xLegend time");
    QTest::newRow("yLegend without quotes") << "yLegend V" << quoted("yLegend", "yLegend V");
}

void CalculatorTextTest::scriptRefusals()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QCOMPARE(QString::fromStdString(readScript(script.toStdString(), pageDefaults()).error), error);
}

// A refusal quotes a long line, word or name by its first 39 characters and
// "…", as the range boxes' notes do: a box that laid out an "iterate" line of
// a megabyte held the window for 21 s, and never showed its end.
void CalculatorTextTest::longLinesQuotedByTheirStart_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    const QString more(QChar(0x2026));
    const QString xPlus = QStringLiteral("x+").repeated(500000);
    QTest::newRow("iterate") << "expr = x*2\niterate = " + xPlus
                             << "Line 2: \"iterate\" needs a whole number of points, at least 1 (found \"="
                                    + xPlus.left(38) + more + "\").";
    QTest::newRow("step") << "step " + QString(1000000, 'x')
                          << "Line 1: \"step\" needs a plain number, such as 0.5 (found \""
                                 + QString(39, 'x') + more + "\").";
    QTest::newRow("def without a name") << "def " + QString(1000000, '2')
                                        << "Line 1: \"def\" needs a name and a value: def NAME VALUE (found \"def "
                                               + QString(35, '2') + more + "\").";
    QTest::newRow("expr without =") << "expr " + QStringLiteral("x*").repeated(500000)
                                    << "Line 1: \"expr\" needs \"=\" and then the expression: expr = EXPRESSION "
                                       "(found \"expr " + QStringLiteral("x*").repeated(17) + more + "\").";
    // Characters of two bytes: cut between characters, not bytes.
    const QString micro = QString(100000, QChar(0xB5));
    QTest::newRow("title without quotes, two-byte characters")
        << "title " + micro
        << "Line 1: \"title\" needs a text in double quotes: title \"TEXT\" (found \"title " + micro.left(33)
               + more + "\").";
    const QString word(1000000, 'w');
    QTest::newRow("unknown keyword") << word + " 5"
                                     << "Line 1: unknown keyword \"" + word.left(39) + more
                                            + "\": a script knows def, iterate, step, expr, title, xLegend and "
                                              "yLegend (found \"" + word.left(39) + more + "\").";
    // Forty characters are quoted whole.
    const QString forty(40, 'w');
    QTest::newRow("unknown keyword of 40 characters")
        << forty + " 5"
        << "Line 1: unknown keyword \"" + forty + "\": a script knows def, iterate, step, expr, title, "
           "xLegend and yLegend (found \"" + QString(39, 'w') + more + "\").";
    const QString name(500000, 'a');
    QTest::newRow("cycle of a long name")
        << "def " + name + " 2*" + name + "\nexpr = " + name
        << "The definitions form a cycle and have no value: " + name.left(39) + more + " (line 1) -> "
               + name.left(39) + more + " (line 1).";
    QTest::newRow("expression made too long by a long name")
        << "def " + name + " " + QStringLiteral("x+").repeated(40000) + "x\nexpr = " + name
        << "The definitions make the expression longer than 65536 characters (while replacing \""
               + name.left(39) + more + "\"): definitions that use one another multiply its length.";
}

void CalculatorTextTest::longLinesQuotedByTheirStart()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    std::string why = s.error;
    if (why.empty())
        scriptExpression(s, &why);
    QCOMPARE(QString::fromStdString(why), error);
}

// What the parser says of an expression it refuses (its newest word), as the
// page's parser with the run's variables; empty when it takes it.
static std::string parserRefusal(const std::string &expression)
{
    ExprParser parser;
    double x = 0, y = 0, dT = 0, i = 0, oa = 0;
    parser.defineVar("x", &x);
    parser.defineVar("y", &y);
    parser.defineVar("dT", &dT);
    parser.defineVar("i", &i);
    parser.defineVar("oa", &oa);
    try {
        parser.evaluate(expression.c_str());
        return std::string();
    } catch (const ExprChainedExceptions<ExprExcepData> &failure) {
        return failure.getDescription(0).c_str();
    }
}

// A definition's value, or an "expr" line a later one replaces, that the
// parser refuses is refused with its line, as any other line: before, the
// parser's word came without one ("Undefined variable: '1e3'"), or not at
// all when the definition was not used. Each name of a definition stands for
// a value, whatever the order of the lines.
void CalculatorTextTest::valuesTheParserRefuses_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("a number with an exponent") << "def k 1e3\nexpr = x*k" << "Line 1: Undefined variable: '1e3'";
    QTest::newRow("an open bracket") << "iterate 3\ndef k (\nexpr = x*k"
                                     << "Line 2: Missing closing bracket to match opening bracket";
    QTest::newRow("a semicolon") << "def k 3;\nexpr = x*k" << "Line 1: Undefined variable: '3;'";
    QTest::newRow("unknown name, definition not used") << "def k Vin*2\nexpr = x"
                                                       << "Line 1: Undefined variable: 'Vin'";
    QTest::newRow("replaced by a later definition") << "def k 1e3\ndef k 2\nexpr = x*k"
                                                    << "Line 1: Undefined variable: '1e3'";
    QTest::newRow("an expr line a later one replaces") << "expr = x+\nexpr = x" << "Line 1: Unexpected operator";
    QTest::newRow("an earlier line refused first")
        << "step x\ndef k 1e3" << "Line 1: \"step\" needs a plain number, such as 0.5 (found \"x\").";
    QTest::newRow("a later line refused after") << "def k 1e3\nstep x" << "Line 1: Undefined variable: '1e3'";
    QTest::newRow("uses a later name") << "def a b*2\ndef b 3\nexpr = a" << "";
    QTest::newRow("units written out") << "def c 4.7uF\ndef d 2 k\nexpr = c*d" << "";
    QTest::newRow("a name beyond ASCII") << "def \u03c9 2*50\ndef w \u03c9*x\nexpr = w" << "";
    QTest::newRow("a comparison") << "def k x >= 2\nexpr = k" << "";
    // Said when the expression is built, with the cycle's lines.
    QTest::newRow("a cycle") << "def r 2*r\nexpr = r+1" << "";
    // Compiled by the run, which names the line.
    QTest::newRow("the expression run") << "expr = x+" << "";
}

void CalculatorTextTest::valuesTheParserRefuses()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults(), parserRefusal);
    QCOMPARE(QString::fromStdString(s.error), error);
}

// "iterate" and "step" read the whole rest of their line, blanks removed as
// in the expression; a keyword glued to its value is read too.
// A unit suffix right after a number, blanks between included, counts when a
// definition has its name, as the help says: the definition's name is a word
// of its own only. ("3.A" with A defined read "3.(2)", which the parser
// refused as the function "3."; "3 A" read "3(2)".)
void CalculatorTextTest::suffixesBeforeDefinitions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expression");
    QTest::newRow("after a point") << "def I 3.A\ndef A 2\nexpr = I" << "((3))";
    QTest::newRow("after a point, not used") << "def I 3.A\ndef A 2\nexpr = x" << "x";
    QTest::newRow("after digits") << "def I 3A\ndef A 2\nexpr = I" << "((3))";
    QTest::newRow("beside the name as a word") << "def A 2\nexpr = 3.A*A" << "(3)*(2)";
    QTest::newRow("after a blank") << "def A 2\nexpr = 3 A" << "(3)";
    QTest::newRow("after a point and a blank") << "def A 2\nexpr = 3. A" << "(3)";
    QTest::newRow("after a fraction and a blank") << "def A 2\nexpr = 1.5 A+A" << "(1.5)+(2)";
    QTest::newRow("after a leading point") << "def A 2\nexpr = .5 A" << "(0.5)";
    QTest::newRow("after a number with a blank inside") << "def A 2\nexpr = 1 0 A" << "(10)";
    QTest::newRow("multiplier k") << "def k 5\nexpr = 3 k*k" << "(3000)*(5)";
    QTest::newRow("longest suffix") << "def k 5\ndef kHz 7\nexpr = 10 kHz" << "(10000)";
    QTest::newRow("in a value") << "def Hz 9\ndef w 2*50 Hz\nexpr = w*Hz" << "(2*(50))*(9)";
}

void CalculatorTextTest::suffixesBeforeDefinitions()
{
    QFETCH(QString, script);
    QFETCH(QString, expression);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults(), parserRefusal);
    QVERIFY2(s.error.empty(), s.error.c_str());
    std::string why;
    QCOMPARE(QString::fromStdString(scriptExpression(s, &why)), expression);
    QVERIFY2(why.empty(), why.c_str());
}

void CalculatorTextTest::scriptValues_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qulonglong>("points");
    QTest::addColumn<double>("step");
    QTest::newRow("digits grouped") << "iterate 1 000" << 1000ULL << 1.0;
    QTest::newRow("glued count") << "iterate10" << 10ULL << 1.0;
    QTest::newRow("glued step") << "step0.5" << 1000ULL << 0.5;
    QTest::newRow("grouped step") << "step 1 000.25" << 1000ULL << 1000.25;
    QTest::newRow("sign apart") << "step - 0.25" << 1000ULL << -0.25;
    // A count is the number written, whatever its spelling, up to the bound.
    QTest::newRow("count with an exponent") << "iterate 1e3" << 1000ULL << 1.0;
    QTest::newRow("count with a point") << "iterate 1000.0" << 1000ULL << 1.0;
    QTest::newRow("count as a fraction times a power") << "iterate 0.125e4" << 1250ULL << 1.0;
    QTest::newRow("count with leading zeros") << "iterate 007" << 7ULL << 1.0;
    QTest::newRow("count with a plus sign") << "iterate +12" << 12ULL << 1.0;
    QTest::newRow("largest count") << "iterate 10000000" << 10000000ULL << 1.0;
    QTest::newRow("largest count with an exponent") << "iterate 1E+7" << 10000000ULL << 1.0;
    QTest::newRow("glued count with an exponent") << "iterate2e2" << 200ULL << 1.0;
    QTest::newRow("step with an exponent") << "step 1e-3" << 1000ULL << 0.001;
    // A longer keyword is its keyword: its letters are no part of the value.
    QTest::newRow("steps") << "steps 2" << 1000ULL << 2.0;
    QTest::newRow("iterates") << "iterates 50" << 50ULL << 1.0;
    QTest::newRow("longer keyword glued") << "stepsize0.25" << 1000ULL << 0.25;
}

void CalculatorTextTest::scriptValues()
{
    QFETCH(QString, script);
    QFETCH(qulonglong, points);
    QFETCH(double, step);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.points, static_cast<unsigned long long>(points));
    QCOMPARE(s.step, step);
}

void CalculatorTextTest::scriptWithoutKeywordsKeepsDefaults()
{
    const ScriptSettings s = readScript("just text\n\n", pageDefaults());
    QVERIFY(s.error.empty());
    // Lines that merely begin with "def" are no definitions either.
    QVERIFY(readScript("definitely\ndefault x\ndefine k\n", pageDefaults()).error.empty());
    // Nor are words that no keyword line in other letters would be.
    QVERIFY(readScript("Definitely\nDefault x\nIterations\nX\n", pageDefaults()).error.empty());
    // Lines shaped otherwise than a setting are no misspelt keywords: a word
    // alone, an expression, comparisons, a name and a word, a number first.
    QVERIFY(readScript("iterations\nx - 1\nx == 2\na <= 3\nb != 1\nvar x\n2 3\nQ\"x\"\n= 5\n", pageDefaults())
                .error.empty());
    QCOMPARE(s.expressionLine, size_t(0));   // the Easy box's expression
    QCOMPARE(s.points, 1000ULL);
    QCOMPARE(s.step, 1.0);
    QCOMPARE(s.expression, std::string("sin(x * pi / 180)"));
    QCOMPARE(s.title, std::string("PLOT"));
}

// The log line of a script run without an "expr" line names the expression it
// runs; a long one is cut after 60 characters, never inside a character.
void CalculatorTextTest::easyExpressionLine()
{
    QCOMPARE(QString::fromStdString(::easyExpressionLine("x*7")),
             QString("The script has no \"expr =\" line: it runs the Easy box's expression, f(y) = x*7."));
    // "x" and 70 omegas of two bytes each: byte 60 is inside the 30th omega.
    const QString typed = "x" + QString(70, QChar(0x03C9));
    const QString shown = QString::fromStdString(::easyExpressionLine(typed.toStdString()));
    QCOMPARE(shown, "The script has no \"expr =\" line: it runs the Easy box's expression, f(y) = x"
                        + QString(29, QChar(0x03C9)) + QChar(0x2026) + ".");
}

// What the editor shows as comment is skipped; what it shows as text is read.
void CalculatorTextTest::scriptComments_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qulonglong>("points");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("title");
    const QString plain = "sin(x * pi / 180)";
    QTest::newRow("lines inside a block") << "iterate 3\n/*\niterate 5\n*/" << 3ULL << plain << "PLOT";
    QTest::newRow("block on one line") << "/* iterate 5 */ iterate 4" << 4ULL << plain << "PLOT";
    QTest::newRow("block inside a line") << "expr = x /* half */ / 2" << 1000ULL << "x / 2" << "PLOT";
    QTest::newRow("block closed in a later line")
        << "iterate 2 /* from here\niterate 7\nto here */ iterate 6" << 6ULL << plain << "PLOT";
    QTest::newRow("block never closed") << "iterate 2\n/* open\niterate 9" << 2ULL << plain << "PLOT";
    QTest::newRow("slash star slash closes") << "/*/ iterate 8" << 8ULL << plain << "PLOT";
    QTest::newRow("line comment after a keyword") << "iterate 6 // not 7" << 6ULL << plain << "PLOT";
    QTest::newRow("line comment after an expression") << "expr = x*2 // doubled" << 1000ULL
                                                      << "x*2" << "PLOT";
    QTest::newRow("slashes in a quoted text") << "title \"http://host\" // where" << 1000ULL << plain
                                              << "http://host";
    QTest::newRow("block in a quoted text") << "title \"a/*b*/c\"" << 1000ULL << plain << "a c";
    QTest::newRow("definition with a comment") << "def a 4 /* four */\nexpr = a" << 1000ULL
                                               << "a" << "PLOT";
}

void CalculatorTextTest::scriptComments()
{
    QFETCH(QString, script);
    QFETCH(qulonglong, points);
    QFETCH(QString, expression);
    QFETCH(QString, title);
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    QVERIFY2(s.error.empty(), s.error.c_str());
    QCOMPARE(s.points, points);
    QCOMPARE(QString::fromStdString(s.expression), expression);
    QCOMPARE(QString::fromStdString(s.title), title);
    // Lines keep their numbers: an error names the line the editor shows.
    const std::string without = scriptWithoutComments(script.toStdString());
    QCOMPARE(int(std::count(without.begin(), without.end(), '\n')),
             int(script.count(QLatin1Char('\n'))));
}

static std::string fixture(const char *name)
{
    QFile file(QStringLiteral(QUARVEL_CALC_TEST_DATA "/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

// Definitions that hold the one below n times grow the expression n-fold per
// level. Below the limit they expand; beyond it the script is refused at once,
// however deep the chain (nine levels of eight would be 8^9 copies).
void CalculatorTextTest::definitionsThatMultiply_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("length");   // of the expression; 0: refused
    QTest::addColumn<QString>("name"); // replaced when refused
    // Each level writes "(" + value + ")" with value "(" 8 copies, 7 "+" ")":
    // L(k) = 8 L(k-1) + 11 from L(0) = 1, so 19, 163, 1315, 10531, 84259.
    QString fourLevels;
    const char *names = "abcde";
    for (int k = 1; k <= 4; ++k) {
        QStringList copies;
        for (int c = 0; c < 8; ++c)
            copies << QString(QLatin1Char(names[k - 1]));
        fourLevels += QStringLiteral("def %1 (%2)\n").arg(QString(QLatin1Char(names[k])), copies.join(QLatin1Char('+')));
    }
    QTest::newRow("four levels") << fourLevels + "expr = e" << 10531 << QString();
    // Values are written out as they are read; the run stops at the first
    // character beyond the limit and names the definition that wrote it
    // (definition_limit.py beside this file works these out).
    QTest::newRow("five levels") << fourLevels + "def f (e+e+e+e+e+e+e+e)\nexpr = f" << 0 << "b";
    QTest::newRow("nine levels (fixture)") << QString::fromStdString(fixture("def-chain-9.ms")) << 0
                                           << "b";
    QTest::newRow("thirty doublings (fuzzer's timeout)")
        << QString::fromStdString(fixture("fuzz-timeout-def-chain-30.ms")) << 0 << "C";
    // A chain of single names adds two brackets a level: 20000 levels stay
    // within the limit (40001 characters), written without recursion.
    QString chain = QStringLiteral("def n0 x\n");
    for (int k = 1; k < 20000; ++k)
        chain += QStringLiteral("def n%1 n%2\n").arg(k).arg(k - 1);
    QTest::newRow("20000 names in a chain") << chain + "expr = n19999" << 40001 << QString();
    // The limit is on what definitions add: a long typed expression passes
    // wherever its name stands (70000 digits, "+", and "(1)" for a).
    const QString digits(70000, QLatin1Char('1'));
    QTest::newRow("long typed, name last") << "def a 1\nexpr = " + digits + "+a" << 70004 << QString();
    QTest::newRow("long typed, name first") << "def a 1\nexpr = a+" + digits << 70004 << QString();
}

void CalculatorTextTest::definitionsThatMultiply()
{
    QFETCH(QString, script);
    QFETCH(int, length);
    QFETCH(QString, name);
    QVERIFY(!script.isEmpty());
    const std::clock_t start = std::clock();
    const ScriptSettings s = readScript(script.toStdString(), pageDefaults());
    QVERIFY(s.error.empty());
    std::string error;
    const std::string expression = scriptExpression(s, &error);
    // A guard, not a benchmark: without the limit this takes minutes of
    // processor time (which a busy machine does not stretch, as it does the
    // clock).
    const double worked = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
    QVERIFY2(worked < 5000, qPrintable(QStringLiteral("%1 ms of processor time").arg(worked)));
    if (length > 0) {
        QVERIFY2(error.empty(), error.c_str());
        QCOMPARE(int(expression.size()), length);
        return;
    }
    QVERIFY(expression.empty());
    QCOMPARE(QString::fromStdString(error),
             "The definitions make the expression longer than 65536 characters (while replacing \""
                 + name + "\"): definitions that use one another multiply its length.");
}

// A script file of any encoding becomes the same text; what cannot be read is
// counted, and a NUL ends it.
void CalculatorTextTest::scriptFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("malformed");
    QTest::addColumn<int>("nulLine");
    const auto utf16 = [](const char *codec, const QString &text) {
        return QTextCodec::codecForName(codec)->fromUnicode(text);
    };
    const QString eacute = QString(QChar(0x00E9));
    const QString degreesMicro = QString(QChar(0x00B0)) + QChar(0x00B5);
    const QString pi = QString::fromUcs4(U"\U0001D70B");   // mathematical italic pi
    using E = TextEncoding;
    QTest::newRow("UTF-8") << QByteArray("expr = x\n// caf\xC3\xA9") << "expr = x\n// caf" + eacute
                           << int(E::Utf8) << 0 << 0;
    QTest::newRow("UTF-8 mark, CR LF") << QByteArray("\xEF\xBB\xBFiterate 3\r\nstep 1\r\n")
                                       << "iterate 3\nstep 1\n" << int(E::Utf8) << 0 << 0;
    QTest::newRow("old Mac line ends") << QByteArray("iterate 3\rstep 1\r") << "iterate 3\nstep 1\n"
                                       << int(E::Utf8) << 0 << 0;
    QTest::newRow("Latin-1") << QByteArray("// caf\xE9 25 \xB0\xB5") << "// caf" + eacute + " 25 "
                                 + degreesMicro << int(E::Windows1252) << 0 << 0;
    // Published Windows-1252 table: 0x80 euro, 0x85 ellipsis, 0x93/0x94 quotes;
    // 0x81 is unassigned and keeps U+0081.
    QTest::newRow("Windows-1252") << QByteArray("\x80 \x85 \x93\x94 \x81")
        << QString(QChar(0x20AC)) + " " + QChar(0x2026) + " " + QChar(0x201C) + QChar(0x201D) + " "
               + QChar(0x0081) << int(E::Windows1252) << 0 << 0;
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("a\xC0\xAF") << "a" + QString(QChar(0xC0))
        + QChar(0xAF) << int(E::Windows1252) << 0 << 0;
    QTest::newRow("UTF-16 little-endian") << "\xFF\xFE" + utf16("UTF-16LE", "// caf" + eacute + "\r\nexpr = x" + pi)
                                          << "// caf" + eacute + "\nexpr = x" + pi << int(E::Utf16LE) << 0 << 0;
    QTest::newRow("UTF-16 big-endian") << "\xFE\xFF" + utf16("UTF-16BE", "iterate 4\n" + degreesMicro)
                                       << "iterate 4\n" + degreesMicro << int(E::Utf16BE) << 0 << 0;
    QTest::newRow("UTF-16, lone surrogate") << QByteArray("\xFF\xFE" "a\0\x00\xD8" "b\0", 8)
        << "a" + QString(QChar(0xFFFD)) + "b" << int(E::Utf16LE) << 1 << 0;
    QTest::newRow("UTF-16, odd last byte") << QByteArray("\xFF\xFE" "a\0b", 5)
                                           << "a" + QString(QChar(0xFFFD)) << int(E::Utf16LE) << 1 << 0;
    QTest::newRow("UTF-32 little-endian") << QByteArray("\xFF\xFE\0\0" "x\0\0\0" "\x0B\xD7\x01\0", 12)
                                          << "x" + pi << int(E::Utf32LE) << 0 << 0;
    QTest::newRow("UTF-32, beyond U+10FFFF") << QByteArray("\0\0\xFE\xFF" "\0\x11\0\0", 8)
                                             << QString(QChar(0xFFFD)) << int(E::Utf32BE) << 1 << 0;
    QTest::newRow("NUL ends the text") << QByteArray("expr = x\nA\0garbage", 18) << "expr = x\nA"
                                       << int(E::Utf8) << 0 << 2;
    QTest::newRow("NUL in UTF-16") << QByteArray("\xFF\xFE" "a\0\n\0\0\0b\0", 10) << "a\n"
                                   << int(E::Utf16LE) << 0 << 2;
    // What could not be read is counted in the text shown only: here one
    // stray byte before the NUL, three after it.
    QTest::newRow("NUL, bad bytes on both sides") << QByteArray("a\xC3\xA9\n\xFF\0\xFF\xFE\xFD", 9)
        << "a" + eacute + "\n" + QChar(0xFFFD) << int(E::Utf8Damaged) << 1 << 2;
    QTest::newRow("NUL in UTF-16, lone surrogate after it")
        << QByteArray("\xFF\xFE" "a\0" "\0\0" "\0\xD8", 8) << "a" << int(E::Utf16LE) << 0 << 1;
    QTest::newRow("empty") << QByteArray() << QString() << int(E::Utf8) << 0 << 0;
    // UTF-8 with one stray Latin-1 byte, or cut inside its last character: its
    // characters stay as they are, the bad piece reads as U+FFFD, and the text
    // is not all of the file (so it is never written back over it).
    const QString bad(QChar(0xFFFD));
    QTest::newRow("UTF-8 with a stray byte (fixture)")
        << QByteArray::fromStdString(fixture("utf8-stray-byte.ms"))
        << QStringLiteral("// R = 4.7 k\u03a9, T = 25 \u00b0C \u2013 stable ") + bad + "F\nexpr = x * 2\n"
        << int(E::Utf8Damaged) << 1 << 0;
    QTest::newRow("UTF-8 cut in its last character (fixture)")
        << QByteArray::fromStdString(fixture("utf8-cut.ms"))
        << QStringLiteral("// R = 4.7 k\u03a9, T = 25 \u00b0C\nexpr = x * 2 // ") + bad
        << int(E::Utf8Damaged) << 1 << 0;
}

void CalculatorTextTest::scriptFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(int, malformed);
    QFETCH(int, nulLine);
    const ScriptFileText file =
        readScriptFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QCOMPARE(QString::fromUtf8(file.text.data(), int(file.text.size())), text);
    QCOMPARE(int(file.encoding), encoding);
    QCOMPARE(int(file.malformed), malformed);
    QCOMPARE(file.nulLine, nulLine);
    QCOMPARE(file.lossy(), malformed > 0 || nulLine > 0);
}

void CalculatorTextTest::scriptFileNotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("UTF-8") << QByteArray("expr = x\xC3\xA9") << QStringList();
    QTest::newRow("Latin-1 fixture") << QByteArray::fromStdString(fixture("latin1.ms"))
        << QStringList{"s.ms is not UTF-8: read as Windows-1252 (Latin-1). Saving writes it as UTF-8."};
    QTest::newRow("UTF-16 fixture") << QByteArray::fromStdString(fixture("utf16le-bom.ms"))
        << QStringList{"s.ms is not UTF-8: read as UTF-16 (little-endian), as its byte-order mark "
                       "says. Saving writes it as UTF-8."};
    QTest::newRow("NUL fixture") << QByteArray::fromStdString(fixture("nul.ms"))
        << QStringList{"s.ms: the text ends at a NUL character on line 2; the rest of the file is "
                       "not read."};
    QTest::newRow("UTF-8 with a stray byte") << QByteArray::fromStdString(fixture("utf8-stray-byte.ms"))
        << QStringList{"s.ms is UTF-8 with bytes that are not UTF-8: read as UTF-8, with "
                           + QString(QChar(0xFFFD)) + " for each piece that is not.",
                       "s.ms: 1 character could not be read and shows as " + QString(QChar(0xFFFD)) + "."};
    QTest::newRow("two lone surrogates") << QByteArray("\xFE\xFF\xDC\0\xDC\0", 6)
        << QStringList{"s.ms is not UTF-8: read as UTF-16 (big-endian), as its byte-order mark says. "
                       "Saving writes it as UTF-8.",
                       "s.ms: 2 characters could not be read and show as " + QString(QChar(0xFFFD)) + "."};
    // Characters the editor breaks its text at: a save writes line ends there.
    QTest::newRow("a paragraph separator") << QByteArray("a\nb\nc\xE2\x80\xA9" "d")
        << QStringList{"s.ms holds 1 character that starts a new line in the editor (U+2029), on line 3; a "
                       "saved script holds a line end in its place."};
    QTest::newRow("three kinds, the first on line 2") << QByteArray("x\n\xEF\xB7\x91 y\xEF\xB7\x90\xE2\x80\xA9\xE2\x80\xA9")
        << QStringList{"s.ms holds 4 characters that start a new line in the editor (U+2029, U+FDD0, "
                       "U+FDD1), the first on line 2; a saved script holds a line end in place of each."};
}

void CalculatorTextTest::scriptFileNotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, notes);
    QVERIFY(!bytes.isEmpty());
    QStringList found;
    for (const std::string &note : ::scriptFileNotes(
             "s.ms", readScriptFile(std::string_view(bytes.constData(), std::size_t(bytes.size())))))
        found << QString::fromStdString(note);
    QCOMPARE(found, notes);
}

// The head of a longer file, as the start reads the kept script: its whole
// lines (the last line end left out), or without a line end its whole
// characters; code units of two and four bytes are never cut. The expected
// texts are counted by hand from the bytes.
void CalculatorTextTest::scriptFileHead_data()
{
    QTest::addColumn<QByteArray>("bytes");   // the whole file
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("used");           // bytes of the head in the text; -1: read whole
    const QString eacute = QString(QChar(0x00E9));
    QTest::newRow("shorter than the bound") << QByteArray("iterate 3\nstep 1\n") << 100
                                            << "iterate 3\nstep 1\n" << -1;
    QTest::newRow("as long as the bound") << QByteArray("iterate 3\n") << 10 << "iterate 3\n" << -1;
    // 10 + 7 bytes of whole lines, then "exp" of the third.
    QTest::newRow("cut at the last line end") << QByteArray("iterate 3\nstep 1\nexpr = x*2\n") << 20
                                              << "iterate 3\nstep 1" << 16;
    QTest::newRow("CR LF at the bound") << QByteArray("iterate 3\r\nstep 1\r\nexpr") << 19
                                        << "iterate 3\nstep 1" << 17;
    QTest::newRow("one line, a UTF-8 character cut") << QByteArray("// caf\xC3\xA9") << 7 << "// caf" << 6;
    QTest::newRow("one line, a 4-byte character cut") << QByteArray("x\xF0\x9D\x9C\x8B") << 4 << "x" << 1;
    QTest::newRow("one line, whole at the bound") << QByteArray("x\xC3\xA9y") << 3 << "x" + eacute << 3;
    QTest::newRow("UTF-16, a code unit cut") << QByteArray("\xFF\xFE" "a\0b\0", 6) << 5 << "a" << 4;
    QTest::newRow("UTF-16 line end") << QByteArray("\xFF\xFE" "a\0\n\0b\0c\0", 10) << 8 << "a" << 4;
    // U+1D70B is D835 DF0B: the head ends after its first half.
    QTest::newRow("UTF-16, a surrogate pair cut") << QByteArray("\xFF\xFE" "a\0" "\x35\xD8\x0B\xDF", 8)
                                                  << 6 << "a" << 4;
    // U+0A0A holds the byte of a line feed twice and is no line end.
    QTest::newRow("UTF-16, U+0A0A") << QByteArray("\xFF\xFE" "\x0A\x0A" "b\0c\0", 8) << 6
                                    << QString(QChar(0x0A0A)) + "b" << 6;
    QTest::newRow("UTF-32, a code unit cut") << QByteArray("\xFF\xFE\0\0" "x\0\0\0" "y\0\0\0", 12) << 10
                                             << "x" << 8;
}

void CalculatorTextTest::scriptFileHead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(int, used);
    const std::string_view head(bytes.constData(), std::min<std::size_t>(bytes.size(), limit));
    const ScriptFileText file = readScriptFileHead(head, std::uint64_t(bytes.size()), std::uint64_t(limit));
    QCOMPARE(QString::fromUtf8(file.text.data(), int(file.text.size())), text);
    QCOMPARE(file.malformed, std::size_t(0));
    QCOMPARE(file.cut(), used >= 0);
    QCOMPARE(file.lossy(), used >= 0);
    if (used >= 0) {
        QCOMPARE(int(file.usedBytes), used);
        QCOMPARE(int(file.fileSize), bytes.size());
    }
}

void CalculatorTextTest::scriptFileHeadNote()
{
    const std::string bytes = "iterate 3\nstep 1\nexpr = x*2\n";   // 28 bytes
    const ScriptFileText file = readScriptFileHead(std::string_view(bytes).substr(0, 20), 28, 20);
    QCOMPARE(::scriptFileNotes("_latestMathEditor.ms", file),
             std::vector<std::string>{"_latestMathEditor.ms: the start reads at most 20 bytes of the kept "
                                      "script; the last 12 of its 28 bytes were not read."});
}

void CalculatorTextTest::emptyExpression()
{
    QVERIFY(isEmptyExpression(""));
    QVERIFY(isEmptyExpression(" \t\r\n"));
    QVERIFY(!isEmptyExpression(" 0 "));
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

// The log line of a run with points the plot leaves out.
void CalculatorTextTest::nonFinitePoints_data()
{
    const double inf = HUGE_VAL, nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<QString>("line");
    QTest::newRow("all finite") << QVector<double>{0, 1, 2} << QVector<double>{-1e308, 0, 1e308} << "";
    // 1/(x-2.5) from x = 2 by 0.5: -2, 1/0, 2.
    QTest::newRow("a pole") << QVector<double>{2, 2.5, 3} << QVector<double>{-2, inf, 2}
                            << "1 of 3 points has no finite value (at x = 2.5) and is left out of the plot.";
    // x as 0.1 * 3 makes it, named as the box shows it.
    QTest::newRow("-inf, NaN and inf") << QVector<double>{0.1, 0.2, 0.30000000000000004, 0.4, 0.5}
                                       << QVector<double>{1, 2, -inf, nan, inf}
                                       << "3 of 5 points have no finite value (the first at x = 0.3) "
                                          "and are left out of the plot.";
    QTest::newRow("one point, none finite") << QVector<double>{7} << QVector<double>{nan}
                                            << "1 of 1 point has no finite value (at x = 7) and is left "
                                               "out of the plot.";
    // x past the double range is left out as well: a step of 1e308.
    QTest::newRow("x past the range") << QVector<double>{0, 1e308, inf, inf, inf, inf}
                                      << QVector<double>{0, 1, 2, 3, 4, 5}
                                      << "4 of 6 points have no finite value (the first at x = inf) "
                                         "and are left out of the plot.";
    QTest::newRow("x and y, counted once") << QVector<double>{1, -inf, 3} << QVector<double>{1, nan, 3}
                                           << "1 of 3 points has no finite value (at x = -inf) and is "
                                              "left out of the plot.";
}

void CalculatorTextTest::nonFinitePoints()
{
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(nonFinitePointsLine(xs.data(), ys.data(), std::size_t(xs.size()))), line);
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
