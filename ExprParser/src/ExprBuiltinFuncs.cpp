// The 32 functions and the constant every parser starts with.
#include "ExprParser/ExprParser.h"
#include "ExprParser/ExprParserTools.h"

#include "ExprBuiltinKinds.h"
#include "FloatClass.h"
#include "RandomSequence.h"
#include "TextCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <vector>

using namespace ExprParserInternal;

namespace {

template <class Derived>
class FixedFunction : public ExprFunctionI
{
public:
    FixedFunction(const char *symbol, const char *id, const char *help, const char *description,
                  int argCount, bool constant)
        : symbol(symbol), id(id), help(help), description(description), argCount(argCount),
          constant(constant)
    {
    }
    const char *getId() const override { return id ? id : symbol; }
    const char *getSymbol() const override { return symbol; }
    const char *getHelp() const override { return help; }
    const char *getDescription() const override { return description; }
    bool isConstant() const override { return constant; }
    int getArgCount() const override { return argCount; }
    ExprFunctionI *clone() const override { return new Derived; }

private:
    const char *symbol;
    const char *id;
    const char *help;
    const char *description;
    int argCount;
    bool constant;
};

#define EXPR_FUNCTION(Class, symbol, id, help, arity, constant, description, body)           \
    class Class : public FixedFunction<Class>                                                    \
    {                                                                                            \
    public:                                                                                      \
        Class() : FixedFunction<Class>(symbol, id, help, description, arity, constant) {}        \
        double evaluate(unsigned argCount, const double *args) override                          \
        {                                                                                        \
            (void)argCount;                                                                      \
            body                                                                                 \
        }                                                                                        \
    };

// Halves round away from zero, judged on the exact value of x: adding 0.5
// first rounded 0.49999999999999994 (the double just below one half) up to 1.
// A result of zero is +0 (so -0.4 gives 0, not -0), and a NaN stays NaN.
double roundHalfAway(double x)
{
    if (isNaNValue(x))
        return x;
    const double r = std::round(x);
    return r == 0 ? 0.0 : r;
}

// The value of n that comes first by `before`, whatever their count and
// order: a NaN among them makes the result NaN, as any arithmetic with a NaN
// does. Comparing pairwise let a NaN's place decide: min(1, NaN) was NaN,
// min(1, NaN, 2) 2 and min(1, NaN, 2, 3) 1.
template <class Before>
double firstOf(unsigned n, const double *values, Before before)
{
    double r = values[0];
    for (unsigned i = 0; i < n; ++i) {
        if (isNaNValue(values[i]))
            return values[i];
        if (before(values[i], r))
            r = values[i];
    }
    return r;
}

// -0 counts as below +0, so that the sign of a zero result does not depend
// on the order either.
double smallest(unsigned n, const double *values)
{
    return firstOf(n, values, [](double a, double b) { return a < b || (a == b && std::signbit(a)); });
}

double largest(unsigned n, const double *values)
{
    return firstOf(n, values, [](double a, double b) { return a > b || (a == b && !std::signbit(a)); });
}

// The largest n whose factorial a double holds (171! is beyond DBL_MAX).
constexpr int largestFactorial = 170;

// The double nearest to n!: the factorial is formed exactly, as a whole number
// of 32-bit limbs, and rounded once (to nearest, ties to even). A product of
// doubles rounds at every factor from 23 on, and the errors add up: 55! came
// out 7.7 units of its last place off.
double nearestFactorial(int n)
{
    std::vector<std::uint32_t> limbs{1};   // least significant first
    for (std::uint32_t k = 2; k <= static_cast<std::uint32_t>(n); ++k) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * k + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // The top 64 bits (the highest set bit first), and whether any bit below
    // them is set.
    const int top = 31 - __builtin_clz(limbs.back());
    const int bits = static_cast<int>(limbs.size() - 1) * 32 + top + 1;
    const auto bit = [&limbs](int i) { return (limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u; };
    std::uint64_t head = 0;
    bool sticky = false;
    for (int i = bits - 1; i >= 0; --i) {
        if (i >= bits - 64)
            head = (head << 1) | bit(i);
        else if (bit(i))
            sticky = true;
    }
    if (bits <= 53)
        return static_cast<double>(head);   // exact
    // head holds min(bits, 64) bits; keep 53 of them.
    const int kept = std::min(bits, 64);
    const int dropped = kept - 53;
    std::uint64_t mantissa = head >> dropped;
    const std::uint64_t rest = head & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1u))))
        ++mantissa;   // a carry to 2^53 is still exact: ldexp takes it
    return std::ldexp(static_cast<double>(mantissa), bits - 53);
}

// n! for n = x truncated: 1 for n <= 0, NaN for NaN, +inf beyond 170.
double factorial(double x)
{
    if (isNaNValue(x))
        return x;
    const double n = std::trunc(x);
    if (n <= 0)
        return 1.0;
    if (n > largestFactorial)
        return HUGE_VAL;
    static const std::vector<double> table = [] {
        std::vector<double> t(largestFactorial + 1);
        for (int k = 0; k <= largestFactorial; ++k)
            t[static_cast<std::size_t>(k)] = nearestFactorial(k);
        return t;
    }();
    return table[static_cast<std::size_t>(n)];
}

double drawRandom()
{
    return nextRandom() / static_cast<double>(RandomSequenceMax);
}

EXPR_FUNCTION(RoundFct, "round", nullptr, "round(x)", 1, true,
              "Round the fractional part of a number", return roundHalfAway(args[0]);)
EXPR_FUNCTION(SinFct, "sin", nullptr, "sin(rad)", 1, true, "Sine", return std::sin(args[0]);)
EXPR_FUNCTION(ArcSinFct, "asin", nullptr, "asin(rad)", 1, true, "Arcsine",
              return std::asin(args[0]);)
EXPR_FUNCTION(SinhFct, "sinh", nullptr, "sinh(rad)", 1, true, "Hyperbolic sine",
              return std::sinh(args[0]);)
EXPR_FUNCTION(CosFct, "cos", nullptr, "cos(rad)", 1, true, "Cosine", return std::cos(args[0]);)
EXPR_FUNCTION(ArcCosFct, "acos", nullptr, "acos(rad)", 1, true, "Arccosine",
              return std::acos(args[0]);)
EXPR_FUNCTION(CoshFct, "cosh", nullptr, "cosh(rad)", 1, true, "Hyperbolic cosine",
              return std::cosh(args[0]);)
EXPR_FUNCTION(TanFct, "tan", nullptr, "tan(rad)", 1, true, "Tangent", return std::tan(args[0]);)
EXPR_FUNCTION(ArcTanFct, "atan", nullptr, "atan(rad)", 1, true, "Arctangent",
              return std::atan(args[0]);)
EXPR_FUNCTION(TanhFct, "tanh", nullptr, "tanh(rad)", 1, true, "Hyperbolic tangent",
              return std::tanh(args[0]);)
EXPR_FUNCTION(SqrtFct, "sqrt", nullptr, "sqrt(x)", 1, true, "Square root",
              return std::sqrt(args[0]);)
EXPR_FUNCTION(MinFct, "min", "min2", "min(x,y)", 2, true, "Returns smaller of two values",
              return smallest(2, args);)
EXPR_FUNCTION(Min3Fct, "min", "min3", "min(x,y,z)", 3, true, "Returns smaller of three values",
              return smallest(3, args);)
EXPR_FUNCTION(MinUndefFct, "min", "minUndef", "min(v1,v2,v3,...)", -1, true,
              "Returns smaller of a set of values", return smallest(argCount, args);)
EXPR_FUNCTION(MaxFct, "max", "max2", "max(x,y)", 2, true, "Returns larger of two values",
              return largest(2, args);)
EXPR_FUNCTION(Max3Fct, "max", "max3", "max(x,y,z)", 3, true, "Returns larger of three values",
              return largest(3, args);)
EXPR_FUNCTION(MaxUndefFct, "max", "maxUndef", "max(v1,v2,v3,...)", -1, true,
              "Returns larger of a set of values", return largest(argCount, args);)
EXPR_FUNCTION(AbsFct, "abs", nullptr, "abs(x)", 1, true, "Absolute value",
              return std::fabs(args[0]);)
EXPR_FUNCTION(RandFct, "rand", "rand0", "rand()", 0, false, "Random value between 0 and 1",
              (void)args; return drawRandom();)
EXPR_FUNCTION(RandMinMaxFct, "rand", "rand2", "rand(min, max)", 2, false,
              "Random value between min and max",
              return drawRandom() * (args[1] - args[0]) + args[0];)
EXPR_FUNCTION(CeilFct, "ceil", nullptr, "ceil(x)", 1, true, "Ceiling", return std::ceil(args[0]);)
EXPR_FUNCTION(FloorFct, "floor", nullptr, "floor(x)", 1, true, "Floor",
              return std::floor(args[0]);)
EXPR_FUNCTION(LogFct, "log", nullptr, "log(x)", 1, true, "Natural logarithm",
              return std::log(args[0]);)
EXPR_FUNCTION(Log10Fct, "log10", nullptr, "log10(x)", 1, true, "Base-10 logarithm",
              return std::log10(args[0]);)
EXPR_FUNCTION(AvgFct, "avg", nullptr, "avg(v1,v2,v3,...)", -1, true,
              "Returns the average of a set of values",
              double s = 0.0; for (unsigned i = 0; i < argCount; ++i) s += args[i];
              return s / argCount;)
EXPR_FUNCTION(SumFct, "sum", nullptr, "sum(v1,v2,v3,...)", -1, true,
              "Returns the sum of a set of values",
              double s = 0.0; for (unsigned i = 0; i < argCount; ++i) s += args[i];
              return s;)
EXPR_FUNCTION(FactorialFct, "fact", nullptr, "fact(x)", 1, true,
              "Returns the factorial of x: x*(x-1)*(x-2)*...(x-x+1)", return factorial(args[0]);)
EXPR_FUNCTION(IfFct, "if", nullptr, "if(condition, val1, val2)", 3, true,
              "If the condition is true, returns val1 else returns val2.",
              return args[0] == 0.0 ? args[2] : args[1];)
EXPR_FUNCTION(IsNaNFct, "isNaN", nullptr, "isNan(value)", 1, true,
              "Returns 1 if the number is a NaN value.", return isNaNValue(args[0]) ? 1.0 : 0.0;)
EXPR_FUNCTION(IsFiniteFct, "isFinite", nullptr, "isFinite(value)", 1, true,
              "Returns 1 if the number is finite.", return isFiniteValue(args[0]) ? 1.0 : 0.0;)

// A conversion function: its argument is raw text, converted while compiling.
template <class Derived>
class FixedConvFunction : public ExprConvFunctionI
{
public:
    FixedConvFunction(const char *symbol, const char *help, const char *description)
        : symbol(symbol), help(help), description(description)
    {
    }
    const char *getSymbol() const override { return symbol; }
    const char *getHelp() const override { return help; }
    const char *getDescription() const override { return description; }
    ExprFunctionI *clone() const override { return new Derived; }

private:
    const char *symbol;
    const char *help;
    const char *description;
};

// A whole number written in hexadecimal digits (checked), rounded once to the
// nearest double, ties to even, +inf beyond the double's range: strtod reads
// a hexadecimal subject sequence correctly rounded (C99 7.20.1.3), however
// many digits and leading zeros it has. (Adding digit by digit in doubles
// rounded at every step past 53 bits: 0x200000000000011 = 2^57 + 17 gave 2^57,
// not 2^57 + 32.) No decimal point, so the locale plays no part.
double nearestWhole(const std::string &hexDigits)
{
    return std::strtod(("0x" + hexDigits).c_str(), nullptr);
}

class HexConvFunc : public FixedConvFunction<HexConvFunc>
{
public:
    HexConvFunc()
        : FixedConvFunction<HexConvFunc>("hex", "hex(hexNumber)",
                                         "Converts an hexadecimal number to a decimal number")
    {
    }

    double convertText(const char *text) override
    {
        std::string digits = text;
        upperCaseLatin(digits);
        for (const char c : digits)
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                throwArgSyntaxError();
        return nearestWhole(digits);
    }
};

class BinConvFunc : public FixedConvFunction<BinConvFunc>
{
public:
    BinConvFunc()
        : FixedConvFunction<BinConvFunc>("bin", "bin(binNumber)",
                                         "Converts a binary number to a decimal number")
    {
    }

    double convertText(const char *text) override
    {
        // four bits to a hex digit, from the right
        std::string bits = text;
        bits.insert(0, (4 - bits.size() % 4) % 4, '0');
        std::string digits;
        for (std::size_t i = 0; i < bits.size(); i += 4) {
            unsigned digit = 0;
            for (std::size_t j = i; j < i + 4; ++j) {
                if (bits[j] != '0' && bits[j] != '1')
                    throwArgSyntaxError();
                digit = digit * 2 + static_cast<unsigned>(bits[j] - '0');
            }
            digits += "0123456789ABCDEF"[digit];
        }
        return nearestWhole(digits);
    }
};

} // namespace

int ExprParserInternal::builtinFunction(const ExprParserItemI *item)
{
    const std::type_info &type = typeid(*item);
    if (type == typeid(SinFct))
        return BuiltinSin;
    if (type == typeid(CosFct))
        return BuiltinCos;
    if (type == typeid(TanFct))
        return BuiltinTan;
    if (type == typeid(SqrtFct))
        return BuiltinSqrt;
    if (type == typeid(AbsFct))
        return BuiltinAbs;
    if (type == typeid(LogFct))
        return BuiltinLog;
    if (type == typeid(Log10Fct))
        return BuiltinLog10;
    return BuiltinNone;
}

void ExprParser::defineDefaultFuncs()
{
    defineFunc(new RoundFct);
    defineFunc(new SinFct);
    defineFunc(new ArcSinFct);
    defineFunc(new SinhFct);
    defineFunc(new CosFct);
    defineFunc(new ArcCosFct);
    defineFunc(new CoshFct);
    defineFunc(new TanFct);
    defineFunc(new ArcTanFct);
    defineFunc(new TanhFct);
    defineFunc(new SqrtFct);
    defineFunc(new MinFct);
    defineFunc(new Min3Fct);
    defineFunc(new MinUndefFct);
    defineFunc(new MaxFct);
    defineFunc(new Max3Fct);
    defineFunc(new MaxUndefFct);
    defineFunc(new AbsFct);
    defineFunc(new RandFct);
    defineFunc(new RandMinMaxFct);
    defineFunc(new CeilFct);
    defineFunc(new FloorFct);
    defineFunc(new LogFct);
    defineFunc(new Log10Fct);
    defineFunc(new AvgFct);
    defineFunc(new SumFct);
    defineFunc(new FactorialFct);
    defineFunc(new IfFct);
    defineFunc(new IsNaNFct);
    defineFunc(new IsFiniteFct);
    defineFunc(new HexConvFunc);
    defineFunc(new BinConvFunc);
}

void ExprParser::defineDefaultConsts()
{
    defineConst("NaN", ExprParserTools::nanValue());
}
