// User functions defined by a prototype and an expression.
#include "exprtestsupport.h"

#include <QtTest>

class MacroTest : public QObject
{
    Q_OBJECT

private slots:
    void definitions_data();
    void definitions();
    void refusals_data();
    void refusals();
    void otherSyntax();
    void foldedWhenArgumentsAreConstant();
    void copiesOfTheParserBindTheirOwnMacros();
};

void MacroTest::definitions_data()
{
    QTest::addColumn<QByteArray>("prototype");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("argCount");

    QTest::newRow("two arguments") << QByteArray("avg2(a, b)") << QByteArray("(a+b)/2")
                                   << QByteArray("avg2(3, 5)") << 4.0 << "avg2" << "avg2(a, b)" << 2;
    QTest::newRow("blanks dropped") << QByteArray(" dist ( dx ,dy ) ") << QByteArray("sqrt(dx^2+dy^2)")
                                    << QByteArray("dist(3, 4)") << 5.0 << "dist" << "dist(dx, dy)" << 2;
    QTest::newRow("no argument") << QByteArray("k()") << QByteArray("6*7")
                                 << QByteArray("k()+1") << 43.0 << "k" << "k()" << 0;
    QTest::newRow("built-ins in the body") << QByteArray("clamp(v, lo, hi)")
                                           << QByteArray("max(lo, min(v, hi))")
                                           << QByteArray("clamp(12, 0, 10)") << 10.0 << "clamp"
                                           << "clamp(v, lo, hi)" << 3;
    QTest::newRow("uses the caller's variable")
        << QByteArray("twice(t)") << QByteArray("2*t") << QByteArray("twice(x) + 1") << 7.0
        << "twice" << "twice(t)" << 1;
}

void MacroTest::definitions()
{
    QFETCH(QByteArray, prototype);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, call);
    QFETCH(double, value);
    QFETCH(QString, name);
    QFETCH(QString, help);
    QFETCH(int, argCount);

    ExprParser parser;
    double x = 3;
    parser.defineVar("x", &x);
    parser.defineMacro(prototype.constData(), body.constData(), "a macro");
    ExprFunctionI *macro = parser.getFunc(parser.getFuncCount() - 1);
    QCOMPARE(QString(macro->getSymbol()), name);
    QCOMPARE(QString(macro->getHelp()), help);
    QCOMPARE(QString(macro->getDescription()), QString("a macro"));
    QCOMPARE(macro->getArgCount(), argCount);
    QVERIFY(macro->isConstant());
    QCOMPARE(parser.evaluate(call.constData()), value);
}

void MacroTest::refusals_data()
{
    QTest::addColumn<QByteArray>("prototype");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("ids");   // newest link first
    QTest::addColumn<QString>("pos");       // of the newest link

    const QString proto = "EXPRDEFEXCEP_MacroProtoSyntax";
    QTest::newRow("no brackets") << QByteArray("k") << QByteArray("1") << QStringList{proto} << "0";
    QTest::newRow("not closed") << QByteArray("k(a") << QByteArray("a") << QStringList{proto} << "2";
    QTest::newRow("text after") << QByteArray("k(a)x") << QByteArray("a") << QStringList{proto} << "4";
    QTest::newRow("empty last argument") << QByteArray("k(a,)") << QByteArray("a")
                                         << QStringList{proto} << "4";
    QTest::newRow("empty first argument") << QByteArray("k(,a)") << QByteArray("a")
                                          << QStringList{proto} << "2";
    QTest::newRow("repeated argument")
        << QByteArray("f(a, a)") << QByteArray("a")
        << QStringList{proto, "EXPRDEFEXCEP_VarAlreadyDefined"} << "5";
    QTest::newRow("digits only") << QByteArray("f(12)") << QByteArray("1")
                                 << QStringList{proto, "EXPRDEFEXCEP_VarNameOnlyNum"} << "2";
    QTest::newRow("constant name") << QByteArray("f(NaN)") << QByteArray("1")
                                   << QStringList{proto, "EXPRDEFEXCEP_VarNameConstConflict"} << "2";
    QTest::newRow("body reads a caller's variable")
        << QByteArray("g(a)") << QByteArray("a+y")
        << QStringList{"EXPRPARSINGEXCEP_UndefinedVar"} << "2";
    QTest::newRow("body does not compile") << QByteArray("g(a)") << QByteArray("a+")
                                           << QStringList{"EXPRPARSINGEXCEP_UnexpectedOp"} << "1";
    QTest::newRow("name already taken") << QByteArray("sin(v)") << QByteArray("v")
                                        << QStringList{"EXPRDEFEXCEP_FuncAlreadyDefined"} << "<none>";
}

void MacroTest::refusals()
{
    QFETCH(QByteArray, prototype);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, ids);
    QFETCH(QString, pos);

    ExprParser parser;
    double y = 1;
    parser.defineVar("y", &y);
    const unsigned before = parser.getFuncCount();
    const ExprError error
        = raisedBy([&] { parser.defineMacro(prototype.constData(), body.constData(), ""); });
    QCOMPARE(int(error.getCount()), ids.size());
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(idOf(error, unsigned(i)), ids[i]);
    const ExprExcepData newest = error.getRecord(0).getData();
    QCOMPARE(paramOf(newest, "pos"), pos);
    if (ids[0] == "EXPRDEFEXCEP_MacroProtoSyntax") {
        QCOMPARE(paramOf(newest, "itemName"), QString(prototype));
        QCOMPARE(error.getRecord(0).getFile(), "ExprParserMacroFunc");
    }
    QCOMPARE(parser.getFuncCount(), before);
}

void MacroTest::otherSyntax()
{
    ExprParser parser;
    parser.setSyntax(ExprSyntax{',', ';'});
    parser.defineMacro("avg2(a; b)", "(a+b)/2", "");
    QCOMPARE(QString(parser.getFunc(parser.getFuncCount() - 1)->getHelp()),
             QString("avg2(a; b)"));
    QCOMPARE(parser.evaluate("avg2(1,5; 2,5)"), 2.0);
}

void MacroTest::foldedWhenArgumentsAreConstant()
{
    ExprParser parser;
    double x = 1;
    parser.defineVar("x", &x);
    parser.defineMacro("sq(v)", "v*v", "");
    parser.compile("sq(3) + 1");
    QVERIFY(parser.isConstantExpr());
    QCOMPARE(parser.evaluate(), 10.0);
    parser.compile("sq(x) + sq(2)");
    QVERIFY(!parser.isConstantExpr());
    x = 3;
    QCOMPARE(parser.evaluate(), 13.0);
    // A macro calling a macro, each call copying its own arguments first.
    parser.defineMacro("quad(v)", "sq(sq(v))", "");
    QCOMPARE(parser.evaluate("quad(x) - sq(x)"), 72.0);
}

void MacroTest::copiesOfTheParserBindTheirOwnMacros()
{
    ExprParser parser;
    parser.defineMacro("half(v)", "v/2", "");
    ExprParser copy(parser);
    parser.undefineFuncsByName("half");
    QCOMPARE(copy.evaluate("half(9)"), 4.5);
    ExprFunctionI *macro = copy.getFunc(copy.getFuncCount() - 1);
    QCOMPARE(QString(macro->getHelp()), QString("half(v)"));
    QCOMPARE(idOf(raisedBy([&] { parser.compile("half(9)"); })),
             QString("EXPRPARSINGEXCEP_UndefinedFunc"));
}

QTEST_APPLESS_MAIN(MacroTest)
#include "macro_test.moc"
