// NaN and finiteness tests of doubles.
#pragma once

#include <cmath>

namespace ExprParserInternal {

inline bool isNaNValue(double x)
{
    return std::isnan(x);
}

// Neither infinite nor NaN.
inline bool isFiniteValue(double x)
{
    return std::isfinite(x);
}

} // namespace ExprParserInternal
