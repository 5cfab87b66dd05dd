// The 17 operators every parser starts with.
#include "ExprParser/ExprParser.h"
#include "ExprBuiltinKinds.h"

#include <typeinfo>

#include <cmath>
#include <cstdint>

using namespace ExprParserInternal;

namespace {

// An operator answering every query with a fixed text or number.
template <class Derived>
class FixedOperator : public ExprOperatorI
{
public:
    FixedOperator(const char *symbol, const char *id, const char *help, const char *description,
                  int precedence, bool unary)
        : symbol(symbol), id(id), help(help), description(description),
          precedence(precedence), unary(unary)
    {
    }
    const char *getId() const override { return id ? id : symbol; }
    const char *getSymbol() const override { return symbol; }
    const char *getHelp() const override { return help; }
    const char *getDescription() const override { return description; }
    int getPrecedence() const override { return precedence; }
    bool isUnary() const override { return unary; }
    ExprOperatorI *clone() const override { return new Derived; }

private:
    const char *symbol;
    const char *id;
    const char *help;
    const char *description;
    int precedence;
    bool unary;
};

#define EXPR_OPERATOR(Class, symbol, id, help, precedence, unary, description, body)      \
    class Class : public FixedOperator<Class>                                               \
    {                                                                                       \
    public:                                                                                 \
        Class() : FixedOperator<Class>(symbol, id, help, description, precedence, unary) {} \
        double evaluate(unsigned, const double *args) override                              \
        {                                                                                   \
            const double x = args[0];                                                       \
            (void)x;                                                                        \
            body                                                                            \
        }                                                                                   \
    };

// Zero is whatever compares equal to 0.0: -0.0 too, a NaN never.
inline bool isZero(double v)
{
    return v == 0.0;
}

EXPR_OPERATOR(AddOp, "+", nullptr, "x + y", 500, false, "Addition operator",
              return x + args[1];)
EXPR_OPERATOR(UnaryAddOp, "+", "unaryAdd", "+x", 800, true, "Unary addition operator",
              return x;)
EXPR_OPERATOR(MinusOp, "-", "minus", "x - y", 500, false, "Minus operator",
              return x - args[1];)
EXPR_OPERATOR(MultOp, "*", nullptr, "x * y", 600, false, "Multiplication operator",
              return x * args[1];)
EXPR_OPERATOR(DivOp, "/", nullptr, "x / y", 600, false, "Division operator",
              return x / args[1];)
EXPR_OPERATOR(ExpOp, "^", nullptr, "x ^ y", 700, false,
              "Power operator. Calculates x raised to the power of y",
              return builtinPower(x, args[1]);)
EXPR_OPERATOR(UnaryMinusOp, "-", "unaryMinus", "-x", 800, true, "Unary minus operator",
              return -x;)
EXPR_OPERATOR(ModuloOp, "%", nullptr, "x % y", 600, false,
              "Modulo; find remainder of the division of x by y",
              return std::fmod(x, args[1]);)
EXPR_OPERATOR(GreaterThanOp, ">", nullptr, "x > y", 400, false,
              "Greater than logical operator.  Returns 1 if true, 0 if false.",
              return x > args[1] ? 1.0 : 0.0;)
EXPR_OPERATOR(LesserThanOp, "<", nullptr, "x < y", 400, false,
              "Lesser than logical operator.  Returns 1 if true, 0 if false.",
              return x < args[1] ? 1.0 : 0.0;)
EXPR_OPERATOR(GreaterEqualThanOp, ">=", nullptr, "x >= y", 400, false,
              "Greater than or equal logical operator.  Returns 1 if true, 0 if false.",
              return x >= args[1] ? 1.0 : 0.0;)
EXPR_OPERATOR(LesserEqualThanOp, "<=", nullptr, "x <= y", 400, false,
              "Lesser than or equal logical operator.  Returns 1 if true, 0 if false.",
              return x <= args[1] ? 1.0 : 0.0;)
EXPR_OPERATOR(NotEqualOp, "!=", nullptr, "x != y", 300, false,
              "Not equal logical operator.  Returns 1 if true, 0 if false.",
              return x == args[1] ? 0.0 : 1.0;)
EXPR_OPERATOR(EqualOp, "==", nullptr, "x == y", 300, false,
              "Equal logical operator.  Returns 1 if true, 0 if false.",
              return x == args[1] ? 1.0 : 0.0;)
EXPR_OPERATOR(AndOp, "&", nullptr, "x & y", 200, false,
              "And logical operator.  Returns 1 if true, 0 if false.",
              return (isZero(x) || isZero(args[1])) ? 0.0 : 1.0;)
EXPR_OPERATOR(OrOp, "|", nullptr, "x | y", 100, false,
              "Or logical operator.  Returns 1 if true, 0 if false.",
              return (!isZero(x) || !isZero(args[1])) ? 1.0 : 0.0;)
EXPR_OPERATOR(NotOp, "!", nullptr, "!x", 800, true,
              "Not logical operator.  Returns 1 if x is 0, 0 otherwise.",
              return isZero(x) ? 1.0 : 0.0;)

} // namespace

int ExprParserInternal::builtinOperator(const ExprParserItemI *item)
{
    const std::type_info &type = typeid(*item);
    if (type == typeid(AddOp))
        return BuiltinAdd;
    if (type == typeid(MinusOp))
        return BuiltinMinus;
    if (type == typeid(MultOp))
        return BuiltinMult;
    if (type == typeid(DivOp))
        return BuiltinDiv;
    if (type == typeid(ExpOp))
        return BuiltinPower;
    if (type == typeid(UnaryMinusOp))
        return BuiltinUnaryMinus;
    return BuiltinNone;
}

void ExprParser::defineDefaultOps()
{
    defineOp(new AddOp);
    defineOp(new UnaryAddOp);
    defineOp(new MinusOp);
    defineOp(new MultOp);
    defineOp(new DivOp);
    defineOp(new ExpOp);
    defineOp(new UnaryMinusOp);
    defineOp(new ModuloOp);
    defineOp(new GreaterThanOp);
    defineOp(new LesserThanOp);
    defineOp(new GreaterEqualThanOp);
    defineOp(new LesserEqualThanOp);
    defineOp(new NotEqualOp);
    defineOp(new EqualOp);
    defineOp(new AndOp);
    defineOp(new OrOp);
    defineOp(new NotOp);
}
