#pragma once
// The text a curve export writes for a number: the shortest decimal text that
// reads back as the very same double, in the familiar printf("%g") layout.
// Numbers of up to six significant digits read as they always did (0.5, 2,
// 100000, 1e+06, 1.5e-05); others keep every digit they need (0.1 + 0.2 is
// 0.30000000000000004). Not-a-number and the infinities are "nan", "inf" and
// "-inf"; minus zero is "-0".

#include <string>

std::string exactNumberText(double value);
