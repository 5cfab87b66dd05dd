// Interfaces of the parser's items: variables, functions, operators, variable
// factories and the compiler states through which a function can read its
// argument as raw text. The registrar owns every item handed to it.
//
// Everything a plug-in needs to derive its items is defined in this header, so
// that a plug-in library does not link the parser itself.
#pragma once

#include <string>

class ExprCompilerI;
class ExprRegistrarI;
class ExprCompilerStateI;

class ExprParserItemI
{
public:
    // Identifies the item among the items of its kind (overloads differ here).
    virtual const char *getId() const { return getSymbol(); }
    // The text written in expressions.
    virtual const char *getSymbol() const = 0;
    virtual const char *getHelp() const = 0;
    virtual const char *getDescription() const = 0;
    // The result depends on the arguments alone, so it may be folded.
    virtual bool isConstant() const = 0;
    // Operators get 1 (unary) or 2 values, left operand first; functions get
    // their arguments in written order; variables ignore both.
    virtual double evaluate(unsigned argCount, const double *args) = 0;
    virtual ~ExprParserItemI() {}
};

class ExprVariableI : public ExprParserItemI
{
public:
    const char *getHelp() const override { return ""; }
    const char *getDescription() const override { return ""; }
    bool isConstant() const override { return false; }
    virtual ExprVariableI *clone() const = 0;
};

class ExprFunctionI : public ExprParserItemI
{
public:
    bool isConstant() const override { return true; }
    // -1 for any number of arguments (at least one).
    virtual int getArgCount() const = 0;
    // A state that reads the argument as raw text, or null.
    virtual ExprCompilerStateI *getArgState() { return nullptr; }
    // Called each time the compiler places the function in a program.
    virtual void bindParser(ExprCompilerI *compiler, ExprRegistrarI *registrar)
    {
        (void)compiler;
        (void)registrar;
    }
    virtual ExprFunctionI *clone() const = 0;
};

class ExprOperatorI : public ExprParserItemI
{
public:
    bool isConstant() const override { return true; }
    // A higher value binds tighter; 0 to 9999.
    virtual int getPrecedence() const = 0;
    virtual bool isUnary() const { return false; }
    virtual ExprOperatorI *clone() const = 0;
};

class ExprVariableFactoryI
{
public:
    // A new variable for the name, owned by the caller, or null.
    virtual ExprVariableI *create(const char *name) = 0;
    virtual ExprVariableFactoryI *clone() const = 0;
    virtual ~ExprVariableFactoryI() {}
};

// A handler of the characters of an expression while it is the compiler's
// current state. The defaults collect every character into the token.
class ExprCompilerStateI
{
public:
    ExprCompilerStateI() : compiler(nullptr), registrar(nullptr) {}
    virtual void init(ExprCompilerI *compiler, ExprRegistrarI *registrar);
    virtual void onEnd();
    // True when the state consumed the character; it may change it.
    virtual bool onChar(char &c);
    virtual void onOperator(const char *symbol);
    virtual void onOpenBracket();
    virtual void onCloseBracket();
    virtual void onArgSeparator();
    virtual ~ExprCompilerStateI() {}

protected:
    ExprCompilerI *compiler;
    ExprRegistrarI *registrar;
};

// A function of one argument written as raw text and turned into a number
// while the expression is compiled ("hex(ff)").
class ExprConvFunctionI : public ExprFunctionI, public ExprCompilerStateI
{
public:
    ExprConvFunctionI() : argStartPos(0) {}

    double evaluate(unsigned, const double *) override { return 0.0; }
    int getArgCount() const override { return 1; }
    ExprCompilerStateI *getArgState() override { return this; }
    virtual double convertText(const char *text) = 0;

    void init(ExprCompilerI *compiler, ExprRegistrarI *registrar) override;
    void onEnd() override;
    void onCloseBracket() override;

protected:
    // Raises "EXPRPARSINGEXCEP_InvalidFuncSyntax" through the compiler.
    [[noreturn]] void throwArgSyntaxError();

    int argStartPos;
};

// A variable that returns the elements of the caller's array one after the
// other, starting again after the last.
class ExprDoubleVector : public ExprVariableI
{
public:
    explicit ExprDoubleVector(const char *name);

    void setValues(const double *values, unsigned count);
    void reset();

    const char *getSymbol() const override;
    // NaN while no element is set.
    double evaluate(unsigned argCount, const double *args) override;
    ExprVariableI *clone() const override;

private:
    const double *values;
    unsigned count;
    unsigned nextIndex;
    std::string name;
};

// x to the integral power n: x * x for 2, otherwise pow.
double integerPower(double x, int n);
