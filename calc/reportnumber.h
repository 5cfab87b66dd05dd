#pragma once
// Numbers in report lines that keep what they stand for: an input echoed with
// every digit the user gave, and a small result that still shows its digits
// where a fixed number of decimals would print it as zero. Both return the
// number's text alone, right-aligned in `width` characters like printf's
// "%*.*f", for a "%s" in the line's format.

#include <string>

// An input as it was given: at least `decimals` decimals, more when the value
// has more (0.25 with one decimal prints 0.25, 0.125 mm prints 0.125, 0.04 m
// prints 0.04), never rounded away. A value converted between units keeps the
// digits of the exact conversion (1.378 mil is 0.0350012 mm). At most twelve
// significant digits.
std::string echoNumber(double value, int decimals, int width = 0);

// A result with `decimals` decimals, as "%*.*f" prints it, unless that shows
// no non-zero digit for a value that is not zero: then with the decimals that
// show three significant digits (0.0004 with three decimals prints 0.000400).
// Values below 1e-12 print as 1.23e-15.
std::string resultNumber(double value, int decimals, int width = 0);
