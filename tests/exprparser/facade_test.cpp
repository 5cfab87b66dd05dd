// The parser object: defaults, variables, removal by id, name and symbol,
// copies, taking components, the locale and the reset after a failed compile.
#include "exprtestsupport.h"

#include <QtTest>
#include <clocale>
#include <cstdlib>

class FacadeTest : public QObject
{
    Q_OBJECT

private slots:
    void newParser();
    void failedCompileLeavesTheNaNProgram();
    void programChangedThroughComponents_data();
    void programChangedThroughComponents();
    void nullVariableAddressRefused();
    void undefiningResetsTheProgram();
    void removalByIdAndName();
    void removalBySymbol();
    void copiesAreIndependent();
    void selfAssignmentAndOwnComponents();
    void redefineVarWithoutRecompiling();
    void automaticVariables();
    void clonedOwnVariableKeepsItsValue();
    void localeSettings();
};

void FacadeTest::newParser()
{
    ExprParser parser;
    QVERIFY(std::isnan(parser.evaluate("")));
    QCOMPARE(parser.getSyntax().decimalPoint, '.');
    QCOMPARE(parser.getSyntax().argumentSeparator, ',');
    QVERIFY(!parser.isAutoVarDefinitionEnabled());
    QCOMPARE(parser.getOpCount(), 17u);
    QCOMPARE(parser.getFuncCount(), 32u);
    QCOMPARE(parser.getConstCount(), 1u);
    std::string name;
    double value = 0;
    parser.getConst(0, name, value);
    QCOMPARE(name, std::string("NaN"));
    QCOMPARE(bitsOf(value), 0x7FFFFFFFFFFFFFFFull);
    QCOMPARE(QString(parser.getOp(6)->getId()), QString("unaryMinus"));
    QCOMPARE(QString(parser.getOp(16)->getDescription()).isEmpty(), false);
    QCOMPARE(QString(parser.getFunc(12)->getId()), QString("min3"));
    QCOMPARE(QString(parser.getFunc(28)->getHelp()), QString("isNan(value)"));
}

void FacadeTest::failedCompileLeavesTheNaNProgram()
{
    ExprParser parser;
    double x = 3;
    parser.defineVar("x", &x);
    QCOMPARE(parser.evaluate("x*2"), 6.0);
    QVERIFY(raisedBy([&] { parser.compile("x*(2+"); }).getCount() > 0);
    // The half-built program is gone: evaluating now runs the NaN program.
    QVERIFY(std::isnan(parser.evaluate()));
    QVERIFY(parser.isConstantExpr());
    QCOMPARE(parser.getCompiler()->getProgram()->size(), size_t(1));
    QVERIFY(raisedBy([&] { parser.compile("(x)(x)"); }).getCount() > 0);
    QVERIFY(std::isnan(parser.evaluate()));
    QCOMPARE(parser.evaluate("x+1"), 4.0);
}

// A compiler of another kind than the parser's own: it hands every call to
// one of the parser's compilers, but the parser cannot tell that.
class ForwardingCompiler : public ExprCompilerI
{
public:
    explicit ForwardingCompiler(ExprCompilerI *inner) : inner(inner) {}
    ~ForwardingCompiler() override { delete inner; }
    bool isAutoVarDefinitionEnabled() override { return inner->isAutoVarDefinitionEnabled(); }
    void compile(const char *expression) override { inner->compile(expression); }
    bool isConstantExpr() override { return inner->isConstantExpr(); }
    unsigned getUsedVarCount() override { return inner->getUsedVarCount(); }
    std::string getUsedVar(unsigned index) override { return inner->getUsedVar(index); }
    std::string getExpression() override { return inner->getExpression(); }
    void resetExpression() override { inner->resetExpression(); }
    void enableAutoVarDefinition(bool enable) override { inner->enableAutoVarDefinition(enable); }
    bool redefineVar(ExprVariableI *var) override { return inner->redefineVar(var); }
    std::vector<CompiledItem> *getProgram() override { return inner->getProgram(); }
    void setVarProvider(ExprVarProviderI *provider) override { inner->setVarProvider(provider); }
    void appendToToken() override { inner->appendToToken(); }
    void closeToken() override { inner->closeToken(); }
    const char *getToken() override { return inner->getToken(); }
    int getPos() override { return inner->getPos(); }
    void pushValue(const double *value) override { inner->pushValue(value); }
    ExprVariableI *getVarItem(const char *name) override { return inner->getVarItem(name); }
    void pushVar(const char *name) override { inner->pushVar(name); }
    void pushFunc(ExprFunctionI *func, int argCount) override { inner->pushFunc(func, argCount); }
    void pushFuncByName(const char *name, int argCount) override { inner->pushFuncByName(name, argCount); }
    void compileSubExpr(const char *text) override { inner->compileSubExpr(text); }
    void enterDefaultState() override { inner->enterDefaultState(); }
    void throwParsingExcep(const char *id, int pos, const char *itemName, int param1) override
    {
        inner->throwParsingExcep(id, pos, itemName, param1);
    }
    void throwParsingExcep(const char *id, int pos, const char *itemName) override
    {
        inner->throwParsingExcep(id, pos, itemName);
    }
    void throwParsingExcep(const char *id, int pos) override { inner->throwParsingExcep(id, pos); }
    void throwDefExcep(const char *id, const char *itemName) override
    {
        inner->throwDefExcep(id, itemName);
    }
    ExprCompilerI *clone(ExprRegistrarI *registrar) override
    {
        return new ForwardingCompiler(inner->clone(registrar));
    }

private:
    ExprCompilerI *inner;
};

void FacadeTest::programChangedThroughComponents_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("ownCompiler");
    QTest::addColumn<double>("expected");   // NaN: the NaN program runs
    const double NaN = std::nan("");
    // x is 3 throughout; the parser ran "x*2" (a two-step plan) or a longer
    // formula before the change. Changes made through a compiler of another
    // kind are followed too, though nothing tells the parser of them.
    for (const bool own : {true, false}) {
        const QByteArray kind = own ? "" : ", other compiler";
        QTest::newRow("compiled anew: short" + kind) << 0 << own << 103.0;
        QTest::newRow("compiled anew: long" + kind) << 1 << own << 3.0 * 3 + 4 * 3 - 1 + std::sin(3.0);
        QTest::newRow("compiled anew: constant" + kind) << 2 << own << 42.0;
        QTest::newRow("compile failed" + kind) << 3 << own << NaN;
        QTest::newRow("reset" + kind) << 4 << own << NaN;
        QTest::newRow("compiled anew: division" + kind) << 11 << own << 0.75;
        QTest::newRow("variable undefined" + kind) << 5 << own << NaN;
        QTest::newRow("all variables undefined" + kind) << 6 << own << NaN;
        QTest::newRow("variable replaced" + kind) << 7 << own << NaN;
        QTest::newRow("function undefined" + kind) << 8 << own << NaN;
        QTest::newRow("operator undefined" + kind) << 9 << own << NaN;
        QTest::newRow("constant undefined" + kind) << 10 << own << NaN;
    }
}

// The program changes, or an item it runs is deleted, through the parser's
// components rather than the parser: the next run follows the change and
// never runs what was planned for the old program (whose records and items
// are gone; AddressSanitizer sees such a run as a use of freed memory).
void FacadeTest::programChangedThroughComponents()
{
    QFETCH(int, change);
    QFETCH(bool, ownCompiler);
    QFETCH(double, expected);
    for (const char *before : {"x*2", "x*x+2*x-sin(x)/x", "2+3"}) {
        ExprParser own;
        ForwardingCompiler forwarding(own.getCompiler()->clone(own.getRegistrar()));
        ExprParser adopted(&forwarding, own.getRegistrar());
        ExprParser &parser = ownCompiler ? own : adopted;
        double x = 3, other = 9;
        parser.defineVar("x", &x);
        parser.defineConst("k", 2);
        parser.evaluate(before);
        ExprCompilerI *compiler = parser.getCompiler();
        ExprRegistrarI *registrar = parser.getRegistrar();
        switch (change) {
        case 0: compiler->compile("x+100"); break;
        case 1: compiler->compile("x*x+4*x-1+sin(x)"); break;
        case 2: compiler->compile("40+2"); break;
        case 3: QVERIFY(raisedBy([&] { compiler->compile("x*(2+"); }).getCount() > 0); break;
        case 4: compiler->resetExpression(); break;
        case 5: registrar->undefineVar("x"); break;
        case 6: registrar->undefineAllVars(); break;
        case 7: {
            auto *replacement = new ExprParser::MemVariableEvaluator;
            replacement->setName("x");
            replacement->setValueAddress(&other);
            registrar->redefineVar(replacement);
            break;
        }
        case 8: registrar->undefineFunc(registrar->getFunc(0)); break;
        case 9: registrar->undefineOp(registrar->getOp(0)); break;
        case 10: registrar->undefineConst("k"); break;
        case 11: compiler->compile("x/4"); break;
        }
        QVERIFY2(sameDouble(parser.evaluate(), expected), before);
        QVERIFY2(sameDouble(parser.evaluate(), expected), before);   // and stays so
        QVERIFY2(sameDouble(parser.getLastResult(), expected), before);
        // The parser's own operations still work on the program they make.
        if (change != 5 && change != 6 && change != 10)
            QCOMPARE(parser.evaluate("x*k"), change == 7 ? 18.0 : 6.0);
    }
}

void FacadeTest::nullVariableAddressRefused()
{
    ExprParser parser;
    const ExprError defined = raisedBy([&] { parser.defineVar("x", nullptr); });
    QCOMPARE(idOf(defined), QString("EXPRDEFEXCEP_VarAddressNull"));
    QCOMPARE(paramOf(defined.getRecord(0).getData(), "itemName"), QString("x"));
    QVERIFY(QString::fromUtf8(defined.getDescription(0).c_str()).contains("'x'"));
    QCOMPARE(parser.getVarCount(), 0u);

    double x = 2;
    parser.defineVar("x", &x);
    QCOMPARE(parser.evaluate("x*5"), 10.0);
    QCOMPARE(idOf(raisedBy([&] { parser.redefineVar("x", nullptr); })), QString("EXPRDEFEXCEP_VarAddressNull"));
    QCOMPARE(parser.evaluate(), 10.0);   // the variable and its program stay
}

void FacadeTest::undefiningResetsTheProgram()
{
    ExprParser parser;
    double x = 3;
    parser.defineVar("x", &x);
    parser.compile("x*2");
    parser.undefineVar("x");
    QVERIFY(std::isnan(parser.evaluate()));
    const ExprError error = raisedBy([&] { parser.compile("x*2"); });
    QCOMPARE(idOf(error), QString("EXPRPARSINGEXCEP_UndefinedVar"));

    parser.defineConst("k", 2);
    parser.compile("k+1");
    parser.undefineConst("k");
    QVERIFY(std::isnan(parser.evaluate()));
    QCOMPARE(idOf(raisedBy([&] { parser.undefineConst("k"); })),
             QString("EXPRDEFEXCEP_ItemNotFound"));
}

void FacadeTest::removalByIdAndName()
{
    ExprParser parser;
    parser.undefineFuncById("nothing");
    QCOMPARE(parser.getFuncCount(), 32u);
    parser.undefineFuncById("min3");
    QCOMPARE(parser.getFuncCount(), 31u);
    QCOMPARE(parser.evaluate("min(3, 1)"), 1.0);
    QCOMPARE(parser.evaluate("min(3, 1, 2)"), 1.0);   // now the any-count overload
    parser.undefineFuncsByName("min");
    QCOMPARE(parser.getFuncCount(), 29u);
    QCOMPARE(idOf(raisedBy([&] { parser.compile("min(1,2)"); })),
             QString("EXPRPARSINGEXCEP_UndefinedFunc"));
    parser.undefineFuncsByName("unknown");
    QCOMPARE(parser.getFuncCount(), 29u);

    parser.undefineOpById("unaryAdd");
    QCOMPARE(parser.getOpCount(), 16u);
    QCOMPARE(idOf(raisedBy([&] { parser.compile("+1"); })),
             QString("EXPRPARSINGEXCEP_InvalidOpSyntax"));
    QCOMPARE(parser.evaluate("1+1"), 2.0);
}

void FacadeTest::removalBySymbol()
{
    ExprParser parser;
    parser.undefineOpsBySymbol("-");
    QCOMPARE(parser.getOpCount(), 15u);
    QCOMPARE(idOf(raisedBy([&] { parser.compile("-1"); })),
             QString("EXPRPARSINGEXCEP_UndefinedVar"));
    parser.undefineOpsBySymbol("!");
    QCOMPARE(parser.getOpCount(), 14u);
    QCOMPARE(parser.evaluate("2!=3"), 1.0);
}

void FacadeTest::copiesAreIndependent()
{
    ExprParser source;
    double x = 4;
    source.defineVar("x", &x);
    source.defineConst("k", 10);
    source.compile("x*k");
    ExprParser copy(source);
    QCOMPARE(copy.evaluate(), 40.0);
    QCOMPARE(copy.getExpression(), std::string("x*k"));

    source.undefineConst("k");
    source.defineConst("k", 1);
    source.undefineFuncsByName("sin");
    QCOMPARE(copy.evaluate("x*k + sin(0)"), 40.0);
    x = 5;
    QCOMPARE(copy.evaluate(), 50.0);   // bound variables read the same double

    ExprParser assigned;
    assigned = source;
    QCOMPARE(assigned.evaluate("x*k"), 5.0);
    QCOMPARE(idOf(raisedBy([&] { assigned.compile("sin(1)"); })),
             QString("EXPRPARSINGEXCEP_UndefinedFunc"));
}

void FacadeTest::selfAssignmentAndOwnComponents()
{
    ExprParser parser;
    double x = 2;
    parser.defineVar("x", &x);
    parser.compile("x^2");
    ExprParser &alias = parser;
    parser = alias;
    QCOMPARE(parser.evaluate(), 4.0);
    parser.adoptComponents(parser.getCompiler(), parser.getRegistrar());
    QCOMPARE(parser.evaluate("x^3"), 8.0);
    QCOMPARE(parser.getFuncCount(), 32u);
}

void FacadeTest::redefineVarWithoutRecompiling()
{
    ExprParser parser;
    double a = 1, b = 7;
    parser.defineVar("x", &a);
    parser.compile("x*10");
    parser.redefineVar("x", &b);
    QCOMPARE(parser.evaluate(), 70.0);
    QCOMPARE(parser.getVarCount(), 1u);
    const ExprError error = raisedBy([&] { parser.redefineVar("missing", &b); });
    QCOMPARE(idOf(error), QString("EXPRDEFEXCEP_ItemNotFound"));
    QVERIFY(std::isnan(parser.evaluate()));   // reset after the failure
}

void FacadeTest::automaticVariables()
{
    ExprParser parser;
    parser.enableAutoVarDefinition(true, nullptr);
    QVERIFY(parser.isAutoVarDefinitionEnabled());
    QCOMPARE(parser.evaluate("a + b*2"), 0.0);
    QCOMPARE(parser.getVarCount(), 2u);
    QCOMPARE(parser.getUsedVarCount(), 2u);
    QCOMPARE(idOf(raisedBy([&] { parser.getUsedVar(2); })),
             QString("EXPRDEFEXCEP_ItemNotFound"));
    parser.enableAutoVarDefinition(false, nullptr);
    QCOMPARE(idOf(raisedBy([&] { parser.compile("c"); })),
             QString("EXPRPARSINGEXCEP_UndefinedVar"));
}

void FacadeTest::clonedOwnVariableKeepsItsValue()
{
    ExprParser::MemVariableFactory factory;
    ExprVariableI *original = factory.create("v");
    QCOMPARE(original->evaluate(0, nullptr), 0.0);
    ExprVariableI *copy = original->clone();
    delete original;   // the copy must not read into the deleted source
    QCOMPARE(copy->evaluate(0, nullptr), 0.0);
    QCOMPARE(QString(copy->getSymbol()), QString("v"));
    delete copy;

    double bound = 3;
    ExprParser::MemVariableEvaluator var;
    var.setName("b");
    var.setValueAddress(&bound);
    ExprVariableI *boundCopy = var.clone();
    bound = 4;
    QCOMPARE(boundCopy->evaluate(0, nullptr), 4.0);
    delete boundCopy;
}

void FacadeTest::localeSettings()
{
    ExprParser parser;
    qputenv("LC_ALL", "C");
    parser.useLocaleSettings();
    QCOMPARE(parser.getSyntax().decimalPoint, '.');
    QCOMPARE(parser.getSyntax().argumentSeparator, ',');

    // A user locale with a decimal comma, where the machine has one.
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        qputenv("LC_ALL", name);
        parser.useLocaleSettings();
        if (parser.getSyntax().decimalPoint == ',') {
            QCOMPARE(parser.getSyntax().argumentSeparator, ';');
            QCOMPARE(parser.evaluate("max(1,5; 2)"), 2.0);
            qputenv("LC_ALL", "C");
            return;
        }
    }
    qputenv("LC_ALL", "C");
    // Without such a locale the syntax is set by hand to check its use.
    parser.setSyntax(ExprSyntax{',', ';'});
    QCOMPARE(parser.evaluate("max(1,5; 2,5)"), 2.5);
}

QTEST_APPLESS_MAIN(FacadeTest)
#include "facade_test.moc"
