#pragma once
// The time a test allows for work that must take time in proportion to what
// it reads, so that a return of a runaway (a quadratic layout, a whole-file
// read) fails the test instead of only slowing it.

#include <QtGlobal>

#include "addresssanitizer.h"

// Under the address sanitizer (tools/sanitize.sh) every allocation walks its
// whole stack, through Qt's frames without frame pointers: text layout and
// colouring ran about 30 times slower there (a kept script's start 13 s for
// 0.4 s). The budget grows with it; a runaway still takes far longer.
#ifdef QUARVEL_ADDRESS_SANITIZER
constexpr qint64 timeBudgetSlowdown = 30;
#else
constexpr qint64 timeBudgetSlowdown = 1;
#endif

constexpr qint64 timeBudgetMs(qint64 ms)
{
    return ms * timeBudgetSlowdown;
}
