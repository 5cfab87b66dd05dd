#include "qtmathparser.h"

#include <limits>

#include "ExprParser/ExprParserLocalizer.h"
#include "calc/math/plaintext.h"
#include "calc/physics.h"

namespace {

struct NamedConstant
{
    const char *name;
    double value;
};

// The doubles nearest the constants, written with enough digits to round-trip
// (pi, which the pages share, from physics.h).
const NamedConstant namedConstants[] = {
    {"pi", physics::pi.value},        // π
    {"e", 2.718281828459045},         // Euler's number
    {"lg2", 0.6931471805599453},      // natural logarithm of 2
    {"sr2", 1.4142135623730951},      // square root of 2
    {"gamma", 0.5772156649015329},    // Euler–Mascheroni constant
    {"aperys", 1.2020569031595942},   // Apéry's constant ζ(3)
    {"gr", 1.618033988749895},        // golden ratio
};

} // namespace

// ---------------------------------------------------------------- callback variables

internalVariable::internalVariable(AutoVarCallback callback, const char *name)
    : callback(callback), name(name ? name : "")
{
}

const char *internalVariable::getSymbol() const
{
    return name.c_str();
}

double internalVariable::evaluate(unsigned, const double *)
{
    return callback(name.c_str());
}

internalVariable::~internalVariable() = default;

ExprVariableI *internalVariable::clone() const
{
    return new internalVariable(callback, name.c_str());
}

internalVarFactory::internalVarFactory(AutoVarCallback callback) : callback(callback) {}

ExprVariableI *internalVarFactory::create(const char *name)
{
    return new internalVariable(callback, name);
}

ExprVariableFactoryI *internalVarFactory::clone() const
{
    return new internalVarFactory(callback);
}

internalVarFactory::~internalVarFactory() = default;

// ---------------------------------------------------------------- error text

std::string chainedExceptionText(const ExprChainedExceptions<ExprExcepData> &chain)
{
    std::string text;
    const unsigned count = chain.getCount();
    for (unsigned i = 0; i < count; ++i) {
        // What a failure quotes of the expression (a name, an operator) is
        // its start when it is long: a box laying out a name of a megabyte
        // held the window for many seconds.
        const ExprExcepData data = chain.getRecord(i).getData();
        ExprExcepData shown(data.getId());
        for (unsigned p = 0; p < data.getParamCount(); ++p)
            shown.addParam(data.getParamName(p), quotedPart(data.getParamValue(p)).c_str());
        std::string piece;
        try {
            piece = ExprParserLocalizer::getInstance().getExcepText(shown);
        } catch (const ExprChainedExceptions<ExprExcepData> &) {
            // The English description, each long value in it cut alike.
            piece = chain.getDescription(i).c_str();
            for (unsigned p = 0; p < data.getParamCount(); ++p) {
                const std::string value = data.getParamValue(p);
                const std::string cut = shown.getParamValue(p);
                if (value == cut)
                    continue;
                for (std::size_t at = piece.find(value); at != std::string::npos;
                     at = piece.find(value, at + cut.size()))
                    piece.replace(at, value.size(), cut);
            }
        }
        text += piece;
        if (i + 1 < count)
            text += "\r\n";
    }
    return text;
}

// ---------------------------------------------------------------- the wrapper

QtMathParser::QtMathParser(bool withConstants) : parser(new ExprParser), ans(0.0)
{
    parser->defineVar("ans", &ans);
    if (withConstants)
        for (const NamedConstant &constant : namedConstants)
            defineConst(constant.name, constant.value);
}

QtMathParser::~QtMathParser()
{
    delete parser;
}

template <typename Operation>
bool QtMathParser::guarded(Operation operation)
{
    try {
        operation();
        return true;
    } catch (const ExprChainedExceptions<ExprExcepData> &chain) {
        lastErrorText = QString::fromUtf8(chainedExceptionText(chain).c_str());
        return false;
    }
}

double QtMathParser::evaluate(const QString &text, bool *ok)
{
    return evaluate(text.toLocal8Bit().constData(), ok);
}

double QtMathParser::evaluate(const char *text, bool *ok)
{
    double result = std::numeric_limits<double>::quiet_NaN();
    const bool done = guarded([&] { result = parser->evaluate(text); });
    if (done)
        ans = result;
    else
        result = std::numeric_limits<double>::quiet_NaN();
    if (ok)
        *ok = done;
    return result;
}

double QtMathParser::evaluate()
{
    ans = parser->evaluate();
    return ans;
}

bool QtMathParser::defineVar(const char *name, double *address)
{
    return guarded([&] { parser->defineVar(name, address); });
}

bool QtMathParser::defineVar(const QString &name, double *address)
{
    return defineVar(name.toLocal8Bit().constData(), address);
}

bool QtMathParser::defineConst(const char *name, double value)
{
    return guarded([&] { parser->defineConst(name, value); });
}

bool QtMathParser::defineConst(const QString &name, double value)
{
    return defineConst(name.toLocal8Bit().constData(), value);
}

bool QtMathParser::redefineVar(const char *name, double *address)
{
    return guarded([&] { parser->redefineVar(name, address); });
}

bool QtMathParser::redefineVar(const QString &name, double *address)
{
    return redefineVar(name.toLocal8Bit().constData(), address);
}

bool QtMathParser::undefineVar(const char *name)
{
    return guarded([&] { parser->undefineVar(name); });
}

bool QtMathParser::undefineVar(const QString &name)
{
    return undefineVar(name.toLocal8Bit().constData());
}

bool QtMathParser::undefineAllVars()
{
    return guarded([&] { parser->undefineAllVars(); });
}

bool QtMathParser::defineFunc(ExprFunctionI *function)
{
    return guarded([&] { parser->defineFunc(function); });
}

bool QtMathParser::undefineFunc(ExprFunctionI *function)
{
    return guarded([&] { parser->undefineFunc(function); });
}

bool QtMathParser::defineMacro(const QString &prototype, const QString &expression,
                               const QString &description)
{
    const QByteArray p = prototype.toLocal8Bit();
    const QByteArray e = expression.toLocal8Bit();
    const QByteArray d = description.toLocal8Bit();
    return guarded([&] { parser->defineMacro(p.constData(), e.constData(), d.constData()); });
}

bool QtMathParser::evaluateBatch(unsigned count, double *results)
{
    return guarded([&] { parser->evaluateBatch(count, results); });
}

bool QtMathParser::isResultFinite()
{
    return parser->isResultFinite();
}

bool QtMathParser::isResultNaN()
{
    return parser->isResultNaN();
}

void QtMathParser::enableAutoVarDefinition(bool enable, AutoVarCallback callback)
{
    parser->enableAutoVarDefinition(enable, new internalVarFactory(callback));
}

bool QtMathParser::isAutoVarDefinitionEnabled()
{
    return parser->isAutoVarDefinitionEnabled();
}
