// Expressions that do not compile: the error id, the position in the text as
// written, and the named parameters.
#include "exprtestsupport.h"

#include <QtTest>

class ErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void errors_data();
    void errors();
    void descriptionAndSource();
    void deepNestingCompiles();
};

void ErrorsTest::errors_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("param1");

    const QString none = "<none>";
    QTest::newRow("no unary multiplication")
        << QByteArray("*2") << "EXPRPARSINGEXCEP_InvalidOpSyntax" << "0" << "*" << none;
    QTest::newRow("too many arguments")
        << QByteArray("sin(1,2)") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "0" << "sin"
        << "2";
    QTest::newRow("min without arguments")
        << QByteArray("min()") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "0" << "min"
        << "0";
    QTest::newRow("avg without arguments")
        << QByteArray("1+avg()") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "2" << "avg"
        << "0";
    QTest::newRow("rand with one argument")
        << QByteArray("rand(1)") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "0" << "rand"
        << "1";
    QTest::newRow("separator before bracket")
        << QByteArray("min(1,)") << "EXPRPARSINGEXCEP_UselessArgSeparator" << "5" << none << none;
    QTest::newRow("separator first")
        << QByteArray("max(,1)") << "EXPRPARSINGEXCEP_UselessArgSeparator" << "4" << none << none;
    QTest::newRow("separator outside a call")
        << QByteArray("1,2") << "EXPRPARSINGEXCEP_InvalidArgSeparator" << "1" << none << none;
    QTest::newRow("separator in plain brackets")
        << QByteArray("(1,2)") << "EXPRPARSINGEXCEP_InvalidArgSeparator" << "2" << none << none;
    QTest::newRow("open bracket left open")
        << QByteArray("(1") << "EXPRPARSINGEXCEP_MissingCloseBracket" << "0" << none << none;
    QTest::newRow("inner bracket left open")
        << QByteArray("1 + (2") << "EXPRPARSINGEXCEP_MissingCloseBracket" << "4" << none << none;
    QTest::newRow("call left open")
        << QByteArray("sin(1") << "EXPRPARSINGEXCEP_MissingCloseBracket" << "3" << none << none;
    QTest::newRow("close bracket alone")
        << QByteArray("1)") << "EXPRPARSINGEXCEP_MissingOpenBracket" << "1" << none << none;
    QTest::newRow("operator at the end")
        << QByteArray("2+") << "EXPRPARSINGEXCEP_UnexpectedOp" << "1" << none << none;
    QTest::newRow("operator alone")
        << QByteArray("+") << "EXPRPARSINGEXCEP_UnexpectedOp" << "0" << none << none;
    QTest::newRow("operator before bracket")
        << QByteArray("(1*)") << "EXPRPARSINGEXCEP_UnexpectedOp" << "3" << none << none;
    QTest::newRow("position in the written text")
        << QByteArray(" 2+") << "EXPRPARSINGEXCEP_UnexpectedOp" << "2" << none << none;
    QTest::newRow("empty brackets")
        << QByteArray("()") << "EXPRPARSINGEXCEP_InvalidSyntax" << "0" << none << none;
    QTest::newRow("blank joins tokens")
        << QByteArray("2 x") << "EXPRPARSINGEXCEP_UndefinedVar" << "0" << "2x" << none;
    QTest::newRow("exponent is no number")
        << QByteArray("1e5") << "EXPRPARSINGEXCEP_UndefinedVar" << "0" << "1e5" << none;
    QTest::newRow("unknown variable")
        << QByteArray("x + y") << "EXPRPARSINGEXCEP_UndefinedVar" << "4" << "y" << none;
    QTest::newRow("unknown function")
        << QByteArray("2*foo(1)") << "EXPRPARSINGEXCEP_UndefinedFunc" << "2" << "foo" << none;
    QTest::newRow("number before bracket")
        << QByteArray("2(3)") << "EXPRPARSINGEXCEP_UndefinedFunc" << "0" << "2" << none;
    QTest::newRow("value after call")
        << QByteArray("sin(1)x") << "EXPRPARSINGEXCEP_MissingOp" << "6" << "x" << none;
    QTest::newRow("value after bracket")
        << QByteArray("(1)2") << "EXPRPARSINGEXCEP_MissingOp" << "3" << "2" << none;
    QTest::newRow("bracket after bracket")
        << QByteArray("(x)(y)") << "EXPRPARSINGEXCEP_MissingOp" << "3" << "(" << none;
    QTest::newRow("bracket after call")
        << QByteArray("min(1)(2)") << "EXPRPARSINGEXCEP_MissingOp" << "6" << "(" << none;
    QTest::newRow("bracket after conversion")
        << QByteArray("hex(f)(2)") << "EXPRPARSINGEXCEP_MissingOp" << "6" << "(" << none;
    QTest::newRow("hex bad digit")
        << QByteArray("hex(FG)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "hex" << "1";
    QTest::newRow("hex colon")
        << QByteArray("hex(:)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "hex" << "1";
    QTest::newRow("hex sign")
        << QByteArray("hex(-1)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "hex" << "1";
    QTest::newRow("hex separator is text")
        << QByteArray("hex(1,2)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "hex" << "1";
    QTest::newRow("hex position with blanks")
        << QByteArray("1 + hex( fg)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "9" << "hex"
        << "1";
    QTest::newRow("bin digit 2")
        << QByteArray("bin(102)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "bin" << "1";
    QTest::newRow("bin point")
        << QByteArray("bin(1.0)") << "EXPRPARSINGEXCEP_InvalidFuncSyntax" << "4" << "bin" << "1";
    // No argument is the wrong count, as for sin(), reported at the name
    // (before, hex() and bin() gave 0).
    QTest::newRow("sin without arguments")
        << QByteArray("sin()") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "0" << "sin" << "0";
    QTest::newRow("hex without digits")
        << QByteArray("hex()") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "0" << "hex" << "0";
    QTest::newRow("bin without digits, after blanks")
        << QByteArray("2 * bin( )") << "EXPRPARSINGEXCEP_OverloadedFuncNotFound" << "4" << "bin"
        << "0";
    QTest::newRow("hex left open")
        << QByteArray("hex(FF") << "EXPRPARSINGEXCEP_MissingCloseBracket" << "3" << none << none;
}

void ErrorsTest::errors()
{
    QFETCH(QByteArray, expression);
    QFETCH(QString, id);
    QFETCH(QString, pos);
    QFETCH(QString, itemName);
    QFETCH(QString, param1);

    ExprParser parser;
    double x = 1;
    parser.defineVar("x", &x);
    const ExprError error = raisedBy([&] { parser.compile(expression.constData()); });
    QCOMPARE(error.getCount(), 1u);
    const ExprExcepData data = error.getRecord(0).getData();
    QCOMPARE(QString(data.getId()), id);
    QCOMPARE(paramOf(data, "pos"), pos);
    QCOMPARE(paramOf(data, "itemName"), itemName);
    QCOMPARE(paramOf(data, "param1"), param1);
    // "pos" comes first, as the position matters most to a reader of the data.
    QCOMPARE(QString(data.getParamName(0)), QString("pos"));
}

void ErrorsTest::descriptionAndSource()
{
    ExprParser parser;
    const ExprError error = raisedBy([&] { parser.compile("sin(1,2)"); });
    QCOMPARE(error.getRecord(0).getDescription(),
             "Invalid number of arguments for function 'sin'");
    QCOMPARE(error.getRecord(0).getFile(), "ExprParserCompiler");
    QCOMPARE(error.getRecord(0).getLine(), 998);
    QCOMPARE(error.getRecord(0).getCode(), 0);
}

void ErrorsTest::deepNestingCompiles()
{
    ExprParser parser;
    double x = 0.5;
    parser.defineVar("x", &x);
    // Deep trees are wired without recursion, whatever their depth.
    QByteArray nested;
    for (int i = 0; i < 100000; ++i)
        nested += "abs(";
    nested += "-x";
    nested += QByteArray(100000, ')');
    QCOMPARE(parser.evaluate(nested.constData()), 0.5);

    const QByteArray brackets = QByteArray(100000, '(') + "1" + QByteArray(100000, ')');
    QCOMPARE(parser.evaluate(brackets.constData()), 1.0);
    const ExprError open = raisedBy([&] { parser.compile(QByteArray(100000, '(').constData()); });
    QCOMPARE(idOf(open), QString("EXPRPARSINGEXCEP_MissingCloseBracket"));
}

QTEST_APPLESS_MAIN(ErrorsTest)
#include "errors_test.moc"
