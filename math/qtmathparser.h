#pragma once
// QtMathParser: the Math tab's one way to the expression parser. It owns a
// parser with the variable "ans" (the last successful result) and, on request,
// the named mathematical constants; it takes Qt strings and turns every parser
// failure into a false result and a text in lastError(), so that no parser
// exception ever reaches a slot.
//
// Every address bound into it (ans and the caller's variables) must outlive it.

#include <QString>

#include "ExprParser/ExprParser.h"

// Value of a variable that a callback supplies by name.
typedef double (*AutoVarCallback)(const char *name);

// A variable whose value comes from a callback at each evaluation.
class internalVariable : public ExprVariableI
{
public:
    internalVariable(AutoVarCallback callback, const char *name);
    const char *getSymbol() const override;
    double evaluate(unsigned argCount, const double *args) override;
    ~internalVariable() override;
    ExprVariableI *clone() const override;

private:
    AutoVarCallback callback;
    std::string name;
};

// Makes callback variables for the names the parser meets undefined.
class internalVarFactory : public ExprVariableFactoryI
{
public:
    explicit internalVarFactory(AutoVarCallback callback);
    ExprVariableI *create(const char *name) override;
    ExprVariableFactoryI *clone() const override;
    ~internalVarFactory() override;

private:
    AutoVarCallback callback;
};

// The text of a parser failure: one line per link of the chain, newest first,
// separated by CR LF; each line localised when the localizer knows it, else the
// English description.
std::string chainedExceptionText(const ExprChainedExceptions<ExprExcepData> &chain);

class QtMathParser
{
public:
    // withConstants: defines pi, e, lg2 (ln 2), sr2 (square root of 2), gamma,
    // aperys and gr (golden ratio).
    explicit QtMathParser(bool withConstants);
    ~QtMathParser();
    QtMathParser(const QtMathParser &) = delete;
    QtMathParser &operator=(const QtMathParser &) = delete;

    // Compiles and runs text; on success the result is also kept in "ans".
    // On failure *ok is false, ans is unchanged and the result is NaN.
    double evaluate(const QString &text, bool *ok = nullptr);
    double evaluate(const char *text, bool *ok = nullptr);
    // Runs the expression compiled last again (with the variables' current
    // values) without compiling it; keeps the result in "ans".
    double evaluate();

    bool defineVar(const char *name, double *address);
    bool defineVar(const QString &name, double *address);
    bool defineConst(const char *name, double value);
    bool defineConst(const QString &name, double value);
    bool redefineVar(const char *name, double *address);
    bool redefineVar(const QString &name, double *address);
    bool undefineVar(const char *name);
    bool undefineVar(const QString &name);
    bool undefineAllVars();
    bool defineFunc(ExprFunctionI *function);
    bool undefineFunc(ExprFunctionI *function);
    bool defineMacro(const QString &prototype, const QString &expression,
                     const QString &description);
    bool evaluateBatch(unsigned count, double *results);
    bool isResultFinite();
    bool isResultNaN();
    void enableAutoVarDefinition(bool enable, AutoVarCallback callback);
    bool isAutoVarDefinitionEnabled();

    // The text of the last failure; a later success leaves it as it is.
    QString &lastError() { return lastErrorText; }

private:
    template <typename Operation>
    bool guarded(Operation operation);

    ExprParser *parser;
    QString lastErrorText;
    double ans;
};
