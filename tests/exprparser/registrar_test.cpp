// The registrar: definition checks and refusals, operator buckets, overload
// choice, removals and cloning.
#include "exprtestsupport.h"

#include "ExprParserRegistrar.h"

#include <QtTest>
#include <memory>

namespace {

// Test items that count their deletions.
int deletedItems = 0;

class TestOp : public ExprOperatorI
{
public:
    TestOp(const char *symbol, int precedence = 500, bool unary = false)
        : symbol(symbol), precedence(precedence), unary(unary)
    {
    }
    ~TestOp() override { ++deletedItems; }
    const char *getSymbol() const override { return symbol.c_str(); }
    const char *getHelp() const override { return ""; }
    const char *getDescription() const override { return ""; }
    double evaluate(unsigned, const double *args) override { return args[0]; }
    int getPrecedence() const override { return precedence; }
    bool isUnary() const override { return unary; }
    ExprOperatorI *clone() const override { return new TestOp(symbol.c_str(), precedence, unary); }

private:
    std::string symbol;
    int precedence;
    bool unary;
};

class TestFunc : public ExprFunctionI
{
public:
    TestFunc(const char *symbol, int argCount) : symbol(symbol), argCount(argCount) {}
    ~TestFunc() override { ++deletedItems; }
    const char *getSymbol() const override { return symbol.c_str(); }
    const char *getHelp() const override { return ""; }
    const char *getDescription() const override { return ""; }
    double evaluate(unsigned, const double *) override { return argCount; }
    int getArgCount() const override { return argCount; }
    ExprFunctionI *clone() const override { return new TestFunc(symbol.c_str(), argCount); }

private:
    std::string symbol;
    int argCount;
};

class TestVar : public ExprVariableI
{
public:
    explicit TestVar(const char *name) : name(name) {}
    ~TestVar() override { ++deletedItems; }
    const char *getSymbol() const override { return name.c_str(); }
    double evaluate(unsigned, const double *) override { return 1; }
    ExprVariableI *clone() const override { return new TestVar(name.c_str()); }

private:
    std::string name;
};

// A registrar with the syntax and the factory every parser sets up.
std::unique_ptr<ExprParserRegistrar> makeRegistrar()
{
    std::unique_ptr<ExprParserRegistrar> registrar(new ExprParserRegistrar);
    registrar->setSyntax(ExprSyntax{'.', ','});
    registrar->setVarFactory(new ExprParser::MemVariableFactory);
    return registrar;
}

} // namespace

class RegistrarTest : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void refusedItemsAreDeleted();
    void longestSymbolFirst();
    void unaryAndBinaryShareASymbol();
    void bytesAbove127();
    void overloadChoice();
    void syntaxChecks();
    void removals();
    void indexesOutOfRange();
    void autoDefinition();
    void cloneIsIndependent();
};

void RegistrarTest::refusals_data()
{
    // kind: "var", "const", "func:<count>", "op:<precedence>[:unary]"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("conflict");

    QTest::newRow("var empty") << "var" << QByteArray("") << "EXPRDEFEXCEP_VarNameNull" << "" << "";
    QTest::newRow("var space") << "var" << QByteArray("a b") << "EXPRDEFEXCEP_VarNameSpace" << "a b" << "";
    QTest::newRow("var twice") << "var" << QByteArray("v") << "EXPRDEFEXCEP_VarAlreadyDefined" << "v" << "";
    QTest::newRow("var 12") << "var" << QByteArray("12") << "EXPRDEFEXCEP_VarNameOnlyNum" << "12" << "";
    QTest::newRow("var 1.5") << "var" << QByteArray("1.5") << "EXPRDEFEXCEP_VarNameOnlyNum" << "1.5" << "";
    QTest::newRow("var 3.") << "var" << QByteArray("3.") << "EXPRDEFEXCEP_VarNameOnlyNum" << "3." << "";
    QTest::newRow("var point") << "var" << QByteArray(".") << "EXPRDEFEXCEP_VarNameOnlyNum" << "." << "";
    QTest::newRow("var like const") << "var" << QByteArray("k") << "EXPRDEFEXCEP_VarNameConstConflict" << "k" << "";
    QTest::newRow("var separator") << "var" << QByteArray("a,b") << "EXPRDEFEXCEP_VarNameSyntaxConflict" << "a,b" << ",";
    QTest::newRow("var bracket") << "var" << QByteArray("a(") << "EXPRDEFEXCEP_VarNameSyntaxConflict" << "a(" << "(";
    QTest::newRow("var operator") << "var" << QByteArray("x-y") << "EXPRDEFEXCEP_VarNameDelimConflict" << "x-y" << "-";
    QTest::newRow("var longest operator") << "var" << QByteArray("a<=b") << "EXPRDEFEXCEP_VarNameDelimConflict" << "a<=b" << "<=";
    QTest::newRow("const empty") << "const" << QByteArray("") << "EXPRDEFEXCEP_ConstNameNull" << "" << "";
    QTest::newRow("const space") << "const" << QByteArray("c d") << "EXPRDEFEXCEP_ConstNameSpace" << "c d" << "";
    QTest::newRow("const twice") << "const" << QByteArray("k") << "EXPRDEFEXCEP_ConstAlreadyDefined" << "k" << "";
    QTest::newRow("const 12") << "const" << QByteArray("12") << "EXPRDEFEXCEP_ConstNameOnlyNum" << "12" << "";
    QTest::newRow("const separator") << "const" << QByteArray("c,d") << "EXPRDEFEXCEP_ConstNameSyntaxConflict" << "c,d" << ",";
    QTest::newRow("const operator") << "const" << QByteArray("c*d") << "EXPRDEFEXCEP_ConstNameOpConflict" << "c*d" << "*";
    QTest::newRow("const like var") << "const" << QByteArray("v") << "EXPRDEFEXCEP_ConstNameVarConflict" << "v" << "";
    QTest::newRow("func empty") << "func:1" << QByteArray("") << "EXPRDEFEXCEP_FuncNameNull" << "" << "";
    QTest::newRow("func space") << "func:1" << QByteArray("f g") << "EXPRDEFEXCEP_FuncNameSpace" << "f g" << "";
    QTest::newRow("func same count") << "func:2" << QByteArray("f") << "EXPRDEFEXCEP_FuncAlreadyDefined" << "f" << "";
    QTest::newRow("func second any-count") << "func:-1" << QByteArray("f") << "EXPRDEFEXCEP_FuncAlreadyDefined" << "f" << "";
    QTest::newRow("func bracket") << "func:1" << QByteArray("g)") << "EXPRDEFEXCEP_FuncNameSyntaxConflict" << "g)" << ")";
    QTest::newRow("func operator") << "func:1" << QByteArray("g+h") << "EXPRDEFEXCEP_FuncNameOpConflict" << "g+h" << "+";
    QTest::newRow("op empty") << "op:500" << QByteArray("") << "EXPRDEFEXCEP_OpNameNull" << "" << "";
    QTest::newRow("op space") << "op:500" << QByteArray("# #") << "EXPRDEFEXCEP_OpNameSpace" << "# #" << "";
    QTest::newRow("op precedence -1") << "op:-1" << QByteArray("#") << "EXPRDEFEXCEP_OpPrecedence" << "#" << "";
    QTest::newRow("op precedence 10000") << "op:10000" << QByteArray("#") << "EXPRDEFEXCEP_OpPrecedence" << "#" << "";
    QTest::newRow("op twice") << "op:500" << QByteArray("-") << "EXPRDEFEXCEP_OpAlreadyDefined" << "-" << "";
    QTest::newRow("op separator") << "op:500" << QByteArray("#,") << "EXPRDEFEXCEP_OpNameSyntaxConflict" << "#," << ",";
    QTest::newRow("op inside function") << "op:500" << QByteArray("f") << "EXPRDEFEXCEP_FuncNameOpConflict" << "f" << "f";
    QTest::newRow("op inside constant") << "op:500" << QByteArray("k") << "EXPRDEFEXCEP_ConstNameOpConflict" << "k" << "k";
}

void RegistrarTest::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    QFETCH(QString, id);
    QFETCH(QString, itemName);
    QFETCH(QString, conflict);

    auto registrar = makeRegistrar();
    registrar->defineVar(new TestVar("v"));
    registrar->defineConst("k", 1);
    registrar->defineFunc(new TestFunc("f", 2));
    registrar->defineFunc(new TestFunc("f", -1));
    registrar->defineOp(new TestOp("-"));
    registrar->defineOp(new TestOp("<"));
    registrar->defineOp(new TestOp("<="));
    registrar->defineOp(new TestOp("+"));
    registrar->defineOp(new TestOp("*"));

    const QStringList parts = kind.split(':');
    const ExprError error = raisedBy([&] {
        if (parts[0] == "var")
            registrar->defineVar(new TestVar(name.constData()));
        else if (parts[0] == "const")
            registrar->defineConst(name.constData(), 2);
        else if (parts[0] == "func")
            registrar->defineFunc(new TestFunc(name.constData(), parts[1].toInt()));
        else
            registrar->defineOp(new TestOp(name.constData(), parts[1].toInt()));
    });
    QCOMPARE(idOf(error), id);
    const ExprExcepData data = error.getRecord(0).getData();
    QCOMPARE(data.getParamCount(), 2u);
    QCOMPARE(paramOf(data, "itemName"), itemName);
    QCOMPARE(paramOf(data, "conflictItemName"), conflict);
    QCOMPARE(error.getRecord(0).getFile(), "ExprParserRegistrar");
    QCOMPARE(error.getRecord(0).getLine(), 1136);
}

void RegistrarTest::refusedItemsAreDeleted()
{
    auto registrar = makeRegistrar();
    registrar->defineVar(new TestVar("v"));
    deletedItems = 0;
    raisedBy([&] { registrar->defineVar(new TestVar("v")); });
    raisedBy([&] { registrar->defineFunc(new TestFunc("", 1)); });
    raisedBy([&] { registrar->defineOp(new TestOp("#", -5)); });
    raisedBy([&] { registrar->redefineVar(new TestVar("nothing")); });
    QCOMPARE(deletedItems, 4);
    QCOMPARE(registrar->getVarCount(), 1u);
}

void RegistrarTest::longestSymbolFirst()
{
    for (bool shortFirst : {true, false}) {
        auto registrar = makeRegistrar();
        registrar->defineOp(new TestOp(shortFirst ? "<" : "<="));
        registrar->defineOp(new TestOp(shortFirst ? "<=" : "<"));
        std::string symbol;
        QVERIFY(registrar->matchOpAt("<=3", 3, symbol));
        QCOMPARE(symbol, std::string("<="));
        QVERIFY(registrar->matchOpAt("<3", 2, symbol));
        QCOMPARE(symbol, std::string("<"));
        QVERIFY(registrar->matchOpAt("<=", 1, symbol));
        QCOMPARE(symbol, std::string("<"));
        QVERIFY(!registrar->matchOpAt("a<", 2, symbol));
    }
}

void RegistrarTest::unaryAndBinaryShareASymbol()
{
    auto registrar = makeRegistrar();
    registrar->defineOp(new TestOp("-", 500, false));
    registrar->defineOp(new TestOp("-", 800, true));
    unsigned binary = 99, unary = 99;
    QVERIFY(registrar->findOp("-", false, binary));
    QVERIFY(registrar->findOp("-", true, unary));
    QCOMPARE(binary, 0u);
    QCOMPARE(unary, 1u);
    registrar->defineOp(new TestOp("#", 0));
    registrar->defineOp(new TestOp("$", 9999));
    QCOMPARE(registrar->getOpCount(), 4u);
}

void RegistrarTest::bytesAbove127()
{
    // Symbols and names beginning with bytes above 127 use a bucket in range.
    ExprParser parser;
    parser.defineOp(new TestOp("\xC2\xB1", 500));   // "±"
    double mu = 2;
    parser.defineVar("\xCE\xBC", &mu);               // "μ"
    QCOMPARE(parser.evaluate("\xCE\xBC \xC2\xB1 5"), 2.0);
    QCOMPARE(ExprParserRegistrar::opBucketOf("\xFF"), 255u % 26u);
    QVERIFY(ExprParserRegistrar::opBucketOf("\x80") < 26u);
}

void RegistrarTest::overloadChoice()
{
    auto registrar = makeRegistrar();
    registrar->defineFunc(new TestFunc("g", -1));
    registrar->defineFunc(new TestFunc("g", 2));
    unsigned pos = 99;
    QVERIFY(registrar->findFuncByArgCount("g", 2, pos));
    QCOMPARE(registrar->getFunc(pos)->getArgCount(), 2);
    QVERIFY(registrar->findFuncByArgCount("g", 1, pos));
    QCOMPARE(registrar->getFunc(pos)->getArgCount(), -1);
    QVERIFY(registrar->findFuncByArgCount("g", 5, pos));
    QCOMPARE(registrar->getFunc(pos)->getArgCount(), -1);
    QVERIFY(!registrar->findFuncByArgCount("g", 0, pos));
    QVERIFY(!registrar->findFuncByArgCount("h", 1, pos));
    const std::vector<ExprFunctionI *> overloads = registrar->getFuncOverloads("g");
    QCOMPARE(overloads.size(), size_t(2));
    QCOMPARE(overloads[0]->getArgCount(), -1);
    QCOMPARE(overloads[1]->getArgCount(), 2);
    QVERIFY(registrar->getFuncOverloads("h").empty());
    registrar->defineFunc(new TestFunc("g", 3));
    QCOMPARE(registrar->getFuncCount(), 3u);
}

void RegistrarTest::syntaxChecks()
{
    auto registrar = makeRegistrar();
    ExprError error = raisedBy([&] { registrar->setSyntax(ExprSyntax{';', ';'}); });
    QCOMPARE(idOf(error), QString("EXPRDEFEXCEP_SyntaxArgDecConflict"));
    QCOMPARE(paramOf(error.getRecord(0).getData(), "itemName"), QString(""));
    QCOMPARE(paramOf(error.getRecord(0).getData(), "conflictItemName"), QString(""));
    QCOMPARE(error.getRecord(0).getDescription(),
             "Unknown exception: EXPRDEFEXCEP_SyntaxArgDecConflict");
    QCOMPARE(registrar->getSyntax().argumentSeparator, ',');

    // A variable may hold the next separator, a function may not.
    registrar->defineVar(new TestVar("a;b"));
    registrar->setSyntax(ExprSyntax{',', ';'});
    registrar->setSyntax(ExprSyntax{'.', ','});
    registrar->defineFunc(new TestFunc("a;b", 1));
    error = raisedBy([&] { registrar->setSyntax(ExprSyntax{',', ';'}); });
    QCOMPARE(idOf(error), QString("EXPRDEFEXCEP_FuncNameSyntaxConflict"));
    QCOMPARE(paramOf(error.getRecord(0).getData(), "conflictItemName"), QString(";"));
    QCOMPARE(registrar->getSyntax().decimalPoint, '.');

    // Names holding the decimal point are fine; "1e5" and "1.2.3" are not numbers.
    registrar->defineVar(new TestVar("x.y"));
    registrar->defineVar(new TestVar("1e5"));
    registrar->defineVar(new TestVar("1.2.3"));
    registrar->defineConst("x1", 1);
    registrar->defineConst("2x", 2);
}

void RegistrarTest::removals()
{
    auto registrar = makeRegistrar();
    registrar->defineVar(new TestVar("a"));
    registrar->defineVar(new TestVar("b"));
    registrar->defineVar(new TestVar("c"));
    registrar->undefineVar("b");
    QCOMPARE(registrar->getVarCount(), 2u);
    QCOMPARE(QString(registrar->getVar(1u)->getSymbol()), QString("c"));
    QCOMPARE(idOf(raisedBy([&] { registrar->undefineVar("b"); })),
             QString("EXPRDEFEXCEP_ItemNotFound"));

    registrar->defineConst("k1", 1);
    registrar->defineConst("k2", 2);
    registrar->undefineConst("k1");
    std::string name;
    double value = 0;
    registrar->getConst(0, name, value);
    QCOMPARE(name, std::string("k2"));
    unsigned pos;
    QVERIFY(registrar->findConst("k2", pos));
    QCOMPARE(pos, 0u);

    registrar->defineOp(new TestOp("#"));
    registrar->defineOp(new TestOp("<"));
    registrar->defineOp(new TestOp("<="));
    registrar->defineOp(new TestOp("!"));
    registrar->undefineOp(registrar->getOp(1));
    QCOMPARE(registrar->getOpCount(), 3u);
    QVERIFY(registrar->findOp("<=", false, pos));
    QCOMPARE(pos, 1u);
    QVERIFY(registrar->findOp("!", false, pos));
    QCOMPARE(pos, 2u);
    std::string symbol;
    QVERIFY(registrar->matchOpAt("<=", 2, symbol));
    QCOMPARE(symbol, std::string("<="));
    QVERIFY(!registrar->matchOpAt("<", 1, symbol));

    // Only the registered object itself can be removed.
    TestOp stranger("#");
    deletedItems = 0;
    QCOMPARE(idOf(raisedBy([&] { registrar->undefineOp(&stranger); })),
             QString("EXPRDEFEXCEP_ItemNotFound"));
    QCOMPARE(deletedItems, 0);
    QCOMPARE(registrar->getOpCount(), 3u);

    registrar->defineFunc(new TestFunc("f", 1));
    registrar->defineFunc(new TestFunc("g", 1));
    registrar->defineFunc(new TestFunc("f", 2));
    registrar->undefineFunc(registrar->getFunc(0));
    QVERIFY(registrar->findFunc("f", pos));
    QCOMPARE(registrar->getFunc(pos)->getArgCount(), 2);
    QVERIFY(registrar->findFunc("g", pos));
    QCOMPARE(pos, 0u);
}

void RegistrarTest::indexesOutOfRange()
{
    auto registrar = makeRegistrar();
    registrar->defineVar(new TestVar("a"));
    const std::vector<std::function<void()>> calls = {
        [&] { registrar->getVar(1u); },
        [&] { registrar->getOp(0); },
        [&] { registrar->getFunc(0); },
        [&] {
            std::string name;
            double value;
            registrar->getConst(0, name, value);
        },
    };
    const QStringList indexes{"1", "0", "0", "0"};
    for (size_t i = 0; i < calls.size(); ++i) {
        const ExprError error = raisedBy(calls[i]);
        QCOMPARE(idOf(error), QString("EXPRDEFEXCEP_ItemNotFound"));
        const ExprExcepData data = error.getRecord(0).getData();
        QCOMPARE(data.getParamCount(), 1u);
        QCOMPARE(paramOf(data, "itemName"), indexes[int(i)]);
        QCOMPARE(error.getRecord(0).getLine(), 1144);
    }
    QCOMPARE(paramOf(raisedBy([&] { registrar->getVar(4294967295u); }).getRecord(0).getData(),
                     "itemName"),
             QString("-1"));
}

void RegistrarTest::autoDefinition()
{
    auto registrar = makeRegistrar();
    registrar->autoDefineVar("fresh");
    QVERIFY(registrar->isVarDefined("fresh"));
    QCOMPARE(registrar->getVar("fresh")->evaluate(0, nullptr), 0.0);

    // A name the registrar refuses leaves the factory's variable deleted.
    const ExprError refused = raisedBy([&] { registrar->autoDefineVar("12"); });
    QCOMPARE(idOf(refused), QString("EXPRDEFEXCEP_VarNameOnlyNum"));

    class NoFactory : public ExprVariableFactoryI
    {
    public:
        ExprVariableI *create(const char *) override { return nullptr; }
        ExprVariableFactoryI *clone() const override { return new NoFactory; }
    };
    registrar->setVarFactory(new NoFactory);
    const ExprError none = raisedBy([&] { registrar->autoDefineVar("other"); });
    QCOMPARE(idOf(none), QString("EXPRDEFEXCEP_ItemNotFound"));
    QCOMPARE(paramOf(none.getRecord(0).getData(), "itemName"), QString("other"));
}

void RegistrarTest::cloneIsIndependent()
{
    auto registrar = makeRegistrar();
    registrar->defineVar(new TestVar("b"));
    registrar->defineVar(new TestVar("a"));
    registrar->defineConst("k2", 2);
    registrar->defineConst("k1", 1);
    registrar->defineOp(new TestOp("#"));
    registrar->defineOp(new TestOp("$"));
    registrar->defineFunc(new TestFunc("f", 1));
    registrar->defineFunc(new TestFunc("e", 1));
    registrar->setSyntax(ExprSyntax{',', ';'});

    std::unique_ptr<ExprRegistrarI> copy(registrar->clone());
    QCOMPARE(QString(copy->getVar(0u)->getSymbol()), QString("a"));   // by name
    QCOMPARE(QString(copy->getVar(1u)->getSymbol()), QString("b"));
    std::string name;
    double value;
    copy->getConst(0, name, value);
    QCOMPARE(name, std::string("k2"));
    QCOMPARE(QString(copy->getOp(1)->getSymbol()), QString("$"));
    QCOMPARE(QString(copy->getFunc(1)->getSymbol()), QString("e"));
    QCOMPARE(copy->getSyntax().argumentSeparator, ';');
    QVERIFY(copy->getOp(0) != registrar->getOp(0));

    registrar->undefineVar("a");
    registrar->undefineOp(registrar->getOp(0));
    QCOMPARE(copy->getVarCount(), 2u);
    QCOMPARE(copy->getOpCount(), 2u);
    copy->autoDefineVar("z");
    QVERIFY(!registrar->isVarDefined("z"));
}

QTEST_APPLESS_MAIN(RegistrarTest)
#include "registrar_test.moc"
