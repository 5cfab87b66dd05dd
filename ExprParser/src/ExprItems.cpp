#include "ExprParser/ExprExceptions.h"
#include "ExprParser/ExprInterfaces.h"
#include "ExprParser/ExprItems.h"
#include "ExprParser/ExprParserTools.h"

#include <cmath>
#include <cstring>
#include <exception>

// ---- ExprCompilerStateI: collect every character ----

void ExprCompilerStateI::init(ExprCompilerI *compiler, ExprRegistrarI *registrar)
{
    this->compiler = compiler;
    this->registrar = registrar;
}

void ExprCompilerStateI::onEnd() {}

bool ExprCompilerStateI::onChar(char &)
{
    return false;
}

void ExprCompilerStateI::onOperator(const char *)
{
    compiler->appendToToken();
}

void ExprCompilerStateI::onOpenBracket()
{
    compiler->appendToToken();
}

void ExprCompilerStateI::onCloseBracket()
{
    compiler->appendToToken();
}

void ExprCompilerStateI::onArgSeparator()
{
    compiler->appendToToken();
}

// ---- ExprConvFunctionI ----

void ExprConvFunctionI::init(ExprCompilerI *compiler, ExprRegistrarI *registrar)
{
    ExprCompilerStateI::init(compiler, registrar);
    argStartPos = compiler->getPos();
}

void ExprConvFunctionI::onEnd()
{
    compiler->throwParsingExcep("EXPRPARSINGEXCEP_MissingCloseBracket", argStartPos);
}

void ExprConvFunctionI::onCloseBracket()
{
    // No argument at all is a call with the wrong count, reported as for any
    // other function (sin()), at the function's name; it is not the number 0.
    if (compiler->getToken()[0] == '\0') {
        const int nameStart = argStartPos - static_cast<int>(std::strlen(getSymbol()));
        compiler->throwParsingExcep("EXPRPARSINGEXCEP_OverloadedFuncNotFound", nameStart,
                                    getSymbol(), 0);
    }
    try {
        const std::string text = compiler->getToken();
        const double value = convertText(text.c_str());
        compiler->pushValue(&value);
        compiler->closeToken();
        compiler->enterDefaultState();
    } catch (const ExprChainedExceptions<ExprExcepData> &) {
        // Reported at the argument's first character, whatever failed inside.
        const int start = compiler->getPos() - static_cast<int>(std::string(compiler->getToken()).size());
        compiler->throwParsingExcep("EXPRPARSINGEXCEP_InvalidFuncSyntax", start, getSymbol(), 1);
    }
}

void ExprConvFunctionI::throwArgSyntaxError()
{
    compiler->throwParsingExcep("EXPRPARSINGEXCEP_InvalidFuncSyntax", compiler->getPos(),
                                getSymbol(), 1);
    std::terminate(); // not reached: the compiler always raises
}

// ---- ExprDoubleVector ----

ExprDoubleVector::ExprDoubleVector(const char *name)
    : values(nullptr), count(0), nextIndex(0), name(name ? name : "")
{
}

void ExprDoubleVector::setValues(const double *values, unsigned count)
{
    this->values = values;
    this->count = count;
    nextIndex = 0;
}

void ExprDoubleVector::reset()
{
    nextIndex = 0;
}

const char *ExprDoubleVector::getSymbol() const
{
    return name.c_str();
}

double ExprDoubleVector::evaluate(unsigned, const double *)
{
    if (count == 0 || !values)
        return ExprParserTools::nanValue();
    const double value = values[nextIndex];
    nextIndex = (nextIndex + 1) % count;
    return value;
}

ExprVariableI *ExprDoubleVector::clone() const
{
    ExprDoubleVector *copy = new ExprDoubleVector(name.c_str());
    copy->setValues(values, count);
    return copy;
}

double integerPower(double x, int n)
{
    if (n == 2)
        return x * x;
    return std::pow(x, static_cast<double>(n));
}
