// One constant written as a page's would be, from the text and the double
// that constant_texts.cmake gives (CONSTANT_TEXT, CONSTANT_DOUBLE), and one of
// its multiples where TIMES_TEN_TO is given: compiled, not run.

#include "calc/physics.h"

inline constexpr physics::Constant written{CONSTANT_TEXT, CONSTANT_DOUBLE};
#ifdef TIMES_TEN_TO
inline constexpr double multiple = written.timesTenTo(TIMES_TEN_TO);
#endif

int main()
{
    return written.value > 0 ? 0 : 1;
}
