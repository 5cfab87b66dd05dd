// One constant written as a page's would be, from the text and the double
// that constant_texts.cmake gives (CONSTANT_TEXT, CONSTANT_DOUBLE), and one of
// its multiples where TIMES_TEN_TO is given: each declared constexpr, as every
// constant is, unless the case declares it otherwise (CONSTANT_DECLARED,
// MULTIPLE_DECLARED: const, which leaves the compiler free to work it while
// the program runs) or works the multiple inside a function
// (MULTIPLE_IN_FUNCTION). Compiled, not run.

#include "calc/physics.h"

#ifndef CONSTANT_DECLARED
#define CONSTANT_DECLARED inline constexpr
#endif
#ifndef MULTIPLE_DECLARED
#define MULTIPLE_DECLARED inline constexpr
#endif

CONSTANT_DECLARED physics::Constant written{CONSTANT_TEXT, CONSTANT_DOUBLE};
#if defined(TIMES_TEN_TO) && !defined(MULTIPLE_IN_FUNCTION)
MULTIPLE_DECLARED double multiple = written.timesTenTo(TIMES_TEN_TO);
#endif

int main()
{
#ifdef MULTIPLE_IN_FUNCTION
    const double multiple = written.timesTenTo(TIMES_TEN_TO);
    return multiple > 0 ? 0 : 1;
#else
    return written.value > 0 ? 0 : 1;
#endif
}
