// Helpers shared by the parser tests: run a call and hand back the chain it
// raised, read a named parameter of a link.
#pragma once

#include "ExprParser/ExprParser.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

typedef ExprChainedExceptions<ExprExcepData> ExprError;

// The chain the call raised; an empty chain when it raised nothing.
inline ExprError raisedBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ExprError &error) {
        return error;
    }
    return ExprError();
}

// The value of the named parameter of the data, or "<none>".
inline QString paramOf(const ExprExcepData &data, const char *name)
{
    for (unsigned i = 0; i < data.getParamCount(); ++i)
        if (std::strcmp(data.getParamName(i), name) == 0)
            return QString::fromUtf8(data.getParamValue(i));
    return QStringLiteral("<none>");
}

inline QString idOf(const ExprError &error, unsigned link = 0)
{
    return QString::fromUtf8(error.getRecord(link).getData().getId());
}

inline uint64_t bitsOf(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Equal doubles, NaN equal to NaN, zeros told apart by sign.
inline bool sameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}
