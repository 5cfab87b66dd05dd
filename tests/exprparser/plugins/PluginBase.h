// Reference counting and interface lookup shared by the test plug-ins.
#pragma once

#include "ExprParser/ExprPluginInterfaces.h"

#include <atomic>
#include <string>

class PluginBase : public IExprParserPlugin
{
public:
    void *queryInterface(const ClassId &interfaceId) override
    {
        if (interfaceId != IID_IExprParserPlugin)
            return nullptr;
        addRef();
        return static_cast<IExprParserPlugin *>(this);
    }
    unsigned addRef() override { return ++references; }
    unsigned release() override
    {
        const unsigned left = --references;
        if (left == 0)
            delete this;
        return left;
    }
    int32_t getVersion(std::string &version) override
    {
        version = EXPR_PLUGIN_VERSION;
        return ComponentOk;
    }
    int32_t getConstCount(int32_t &count) override { count = 0; return ComponentOk; }
    int32_t getConst(int32_t, PluginConstRecord &) override { return ComponentFailed; }
    int32_t getFuncCount(int32_t &count) override { count = 0; return ComponentOk; }
    int32_t newFunc(int32_t, ExprFunctionI *&) override { return ComponentFailed; }
    int32_t getOpCount(int32_t &count) override { count = 0; return ComponentOk; }
    int32_t newOp(int32_t, ExprOperatorI *&) override { return ComponentFailed; }

protected:
    ~PluginBase() override {}

private:
    std::atomic<unsigned> references{1};
};

// A function of fixed texts whose result a lambda-free pointer computes.
class PluginFunction : public ExprFunctionI
{
public:
    typedef double (*Body)(const double *args);
    PluginFunction(const char *symbol, const char *help, int argCount, Body body)
        : symbol(symbol), help(help), argCount(argCount), body(body)
    {
    }
    const char *getSymbol() const override { return symbol; }
    const char *getHelp() const override { return help; }
    const char *getDescription() const override { return help; }
    double evaluate(unsigned, const double *args) override { return body(args); }
    int getArgCount() const override { return argCount; }
    ExprFunctionI *clone() const override { return new PluginFunction(*this); }

private:
    const char *symbol;
    const char *help;
    int argCount;
    Body body;
};

class PluginOperator : public ExprOperatorI
{
public:
    typedef double (*Body)(const double *args);
    PluginOperator(const char *symbol, const char *help, int precedence, Body body)
        : symbol(symbol), help(help), precedence(precedence), body(body)
    {
    }
    const char *getSymbol() const override { return symbol; }
    const char *getHelp() const override { return help; }
    const char *getDescription() const override { return help; }
    double evaluate(unsigned, const double *args) override { return body(args); }
    int getPrecedence() const override { return precedence; }
    ExprOperatorI *clone() const override { return new PluginOperator(*this); }

private:
    const char *symbol;
    const char *help;
    int precedence;
    Body body;
};
