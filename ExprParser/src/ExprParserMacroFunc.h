// A user function written as an expression: a prototype such as avg2(a, b)
// and a body such as (a+b)/2, compiled once by a private parser.
#pragma once

#include "ExprParser/ExprInterfaces.h"

#include <string>
#include <vector>

class ExprParser;

class ExprMacroFct : public ExprFunctionI
{
public:
    ExprMacroFct();
    // A copy starts unbound: it compiles its body when first bound.
    ExprMacroFct(const ExprMacroFct &other);
    ExprMacroFct &operator=(const ExprMacroFct &) = delete;
    ~ExprMacroFct() override;

    const char *getSymbol() const override;
    const char *getHelp() const override;
    const char *getDescription() const override;
    // Copies its own number of arguments, then runs the body.
    double evaluate(unsigned argCount, const double *args) override;
    int getArgCount() const override;
    void bindParser(ExprCompilerI *compiler, ExprRegistrarI *registrar) override;
    ExprFunctionI *clone() const override;

    // Parses the prototype and compiles the body against clones of the given
    // compiler and registrar.
    void initMacro(const char *prototype, const char *expression, const char *description,
                   ExprCompilerI *compiler, ExprRegistrarI *registrar);

    // The name and argument names of a prototype; raises
    // "EXPRDEFEXCEP_MacroProtoSyntax" when it is malformed.
    static void parseMacroPrototype(const std::string &prototype, const ExprSyntax &syntax,
                                    std::string &name, std::vector<std::string> &argNames);

private:
    void release();

    ExprParser *parser;
    std::string description;
    std::string helpText;
    std::string name;
    std::string expression;
    std::string prototype;
    unsigned argCount;
    double *argValues;
    bool bound;
};
