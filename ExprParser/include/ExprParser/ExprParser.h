// The expression parser: define variables, constants, functions, operators
// and macros, compile an expression into a flat program, evaluate it.
// Every failure is thrown as ExprChainedExceptions<ExprExcepData>.
//
//     ExprParser parser;
//     double x = 2;
//     parser.defineVar("x", &x);
//     double y = parser.evaluate("3*x^2 + 1");   // 13
//     x = 3;
//     y = parser.evaluate();                     // 28, no recompiling
#pragma once

#include "ExprParser/ExprExceptions.h"
#include "ExprParser/ExprInterfaces.h"
#include "ExprParser/ExprItems.h"

#include <string>
#include <vector>

class ExprParser : public ExprRegistrarPublicI, public ExprCompilerPublicI
{
public:
    // A variable reading a double in the caller's memory or in its own storage.
    class MemVariableEvaluator : public ExprVariableI
    {
    public:
        MemVariableEvaluator();
        const char *getSymbol() const override;
        double evaluate(unsigned argCount, const double *args) override;
        // A clone of a variable with its own storage gets storage of its own
        // holding the same value; a bound clone reads the same address.
        ExprVariableI *clone() const override;

        void setName(const char *name);
        void setValueAddress(double *address);
        void useOwnValue();
        const double *getValueAddress() const { return valueAddress; }

    private:
        double *valueAddress;
        std::string name;
        double ownValue;
    };

    // Makes a MemVariableEvaluator with its own storage (0.0) for any name.
    class MemVariableFactory : public ExprVariableFactoryI
    {
    public:
        ExprVariableI *create(const char *name) override;
        ExprVariableFactoryI *clone() const override;
    };

    ExprParser();
    ExprParser(const ExprParser &other);
    // A parser over clones of the given components (they stay the caller's).
    ExprParser(ExprCompilerI *compiler, ExprRegistrarI *registrar);
    ExprParser &operator=(const ExprParser &other);
    ~ExprParser() override;

    // ExprRegistrarPublicI: forwarded to the registrar. The undefine
    // operations then reset the compiled expression.
    void defineVar(ExprVariableI *var) override;
    void redefineVar(ExprVariableI *var) override;
    void undefineVar(const char *name) override;
    void undefineAllVars() override;
    ExprVariableI *getVar(const char *name) override;
    ExprVariableI *getVar(unsigned index) override;
    unsigned getVarCount() override;
    void loadPlugin(const char *classId) override;
    void defineConst(const char *name, double value) override;
    unsigned getConstCount() override;
    void getConst(unsigned index, std::string &name, double &value) override;
    void undefineConst(const char *name) override;
    void defineFunc(ExprFunctionI *func) override;
    unsigned getFuncCount() override;
    ExprFunctionI *getFunc(unsigned index) override;
    void undefineFunc(ExprFunctionI *func) override;
    void defineOp(ExprOperatorI *op) override;
    unsigned getOpCount() override;
    ExprOperatorI *getOp(unsigned index) override;
    void undefineOp(ExprOperatorI *op) override;
    void setSyntax(const ExprSyntax &syntax) override;
    ExprSyntax getSyntax() override;

    // The parser's own operations.
    virtual double evaluate();
    virtual double evaluate(const char *expression);
    virtual void evaluateBatch(unsigned count, double *results);
    virtual bool isResultFinite();
    virtual bool isResultNaN();
    // A null address is refused (EXPRDEFEXCEP_VarAddressNull): the variable
    // would have nothing to read.
    virtual void defineVar(const char *name, double *address);
    virtual void redefineVar(const char *name, double *address);
    // factory null: a new MemVariableFactory. The parser owns the factory.
    virtual void enableAutoVarDefinition(bool enable, ExprVariableFactoryI *factory);
    virtual void loadAllPlugins(const char *folder, const char *filePattern);
    virtual void defineMacro(const char *prototype, const char *expression,
                             const char *description);
    virtual void undefineFuncById(const char *id);
    virtual void undefineFuncsByName(const char *name);
    virtual void undefineOpById(const char *id);
    virtual void undefineOpsBySymbol(const char *symbol);
    virtual void useLocaleSettings();
    virtual double getNaN();
    virtual void adoptComponents(ExprCompilerI *compiler, ExprRegistrarI *registrar);

    // ExprCompilerPublicI: forwarded to the compiler. A failed compile leaves
    // the parser with the NaN program.
    bool isAutoVarDefinitionEnabled() override;
    void compile(const char *expression) override;
    bool isConstantExpr() override;
    unsigned getUsedVarCount() override;
    std::string getUsedVar(unsigned index) override;
    std::string getExpression() override;
    void resetExpression() override;

    // The components themselves. A program compiled or reset through the
    // compiler is what the next evaluate() runs; an item deleted through the
    // registrar leaves the NaN program, as undefining it here does.
    ExprRegistrarI *getRegistrar() { return registrar; }
    ExprCompilerI *getCompiler() { return compiler; }
    // Result of the last run (the folded value for a constant expression).
    double getLastResult();

protected:
    void defineDefaultOps();
    void defineDefaultFuncs();
    void defineDefaultConsts();
    void refreshProgramCache();

private:
    // How evaluate() runs one record: most through the item's evaluate, the
    // few whose result is known to equal a plain operation straight in the loop.
    struct RunStep
    {
        int kind;
        unsigned argCount;
        double *dest;
        // A call's arguments (argCount doubles); the value a stub copies; the
        // first operand of an operation. Operands are read where their values
        // lie: in the record's argument slot, or in the prefetched value of a
        // variable, whose stub then has no step.
        const double *left;
        const double *right;      // the second operand of a binary operation
        ExprParserItemI *item;
    };
    // How evaluate() runs the program as a whole. Most programs run their
    // steps; a folded constant is returned as it is. A program that is one
    // of the four arithmetic operators on a bound variable and a constant
    // ("x*2", "1/x") is run directly: such short formulas are common, and for
    // them the step loop's set-up and dispatch cost more than the work.
    struct ShortRun
    {
        int form;
        // The program's record that reads the variable: its item, a bound
        // variable, is read anew at every run, as the step would.
        const CompiledItem *read;
        double *varSlot;            // the operand slot the variable fills
        double constant;            // the other operand, which no step writes
        double *dest;               // the result's record
        // Whether the form has run since it was planned: until then the slot
        // holds no value of the variable, and the last result is the record's.
        bool ran;
    };
    class ComponentWatch;
    void planRun();
    void planShortRun();
    void watchComponents();
    void followProgram();
    void followRemoval();
    double runPlan();
    double runShortForm(int form);
    double runStepLoop();
    double evaluateFollowing();

    ExprRegistrarI *registrar;
    ExprCompilerI *compiler;
    std::vector<CompiledItem> *program;
    CompiledItem *programBegin;
    CompiledItem *programEnd;
    unsigned itemCount;
    double constantResult;
    std::vector<RunStep> runSteps;
    size_t firstPass = 30;
    ShortRun shortRun{};
    // The plan follows every change of the program and every deletion of an
    // item at the moment it happens, also when it is made through
    // getCompiler() or getRegistrar(): the parser's own compiler and
    // registrar tell this watch, so evaluate() checks nothing. A compiler of
    // another kind tells nobody; its program is planned anew at every run.
    ComponentWatch *watch = nullptr;
    bool followEachRun = false;
    // Set while the parser replaces a variable itself and takes care of the
    // program: the registrar's deletion of the old variable then needs no reset.
    bool replacingVar = false;
};
