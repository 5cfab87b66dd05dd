// Which built-in operator or function an item is, so that evaluation can run
// the operation in place of the call.
#pragma once

#include "ExprParser/ExprItems.h"

#include <cmath>
#include <cstdint>

class ExprParserItemI;

namespace ExprParserInternal {

enum BuiltinKind {
    BuiltinNone,
    // operators
    BuiltinAdd,
    BuiltinMinus,
    BuiltinMult,
    BuiltinDiv,
    BuiltinPower,
    BuiltinUnaryMinus,
    // functions of one argument
    BuiltinSin,
    BuiltinCos,
    BuiltinTan,
    BuiltinSqrt,
    BuiltinAbs,
    BuiltinLog,
    BuiltinLog10,
};

// The operator an item is exactly (not a class derived from it), or BuiltinNone.
int builtinOperator(const ExprParserItemI *item);
// The function of one argument an item is exactly, or BuiltinNone.
int builtinFunction(const ExprParserItemI *item);

// The exponent as a 32-bit integer when it is integral and fits.
inline bool integralExponent(double y, int &n)
{
    if (!(y >= -2147483648.0 && y <= 2147483647.0))
        return false;
    const int32_t truncated = static_cast<int32_t>(y);
    if (static_cast<double>(truncated) != y)
        return false;
    n = truncated;
    return true;
}

// x ^ y, as the power operator gives it.
inline double builtinPower(double x, double y)
{
    int n;
    if (integralExponent(y, n))
        return integerPower(x, n);
    return std::pow(x, y);
}

} // namespace ExprParserInternal
