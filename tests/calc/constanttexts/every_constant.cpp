// Every constant the pages share and every figure made of them (physics.h,
// units.h), compiled, not run, with whichever long double the case gives:
// each is checked where it is written, so this builds only if each holds.

#include "calc/physics.h"
#include "calc/units.h"

int main()
{
    return physics::widePi > 3 && units::milsPerMillimetre > 39 ? 0 : 1;
}
