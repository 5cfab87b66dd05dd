#pragma once
// How a number box reads the text typed into it, whatever the box would make
// of it by itself: a number, optionally signed, with "." (or ",") as the
// decimal mark and an optional exponent ("1e3", "2.5E-3"), with blanks around
// it at most (a blank inside, "12 5", makes it no number). The number is
// taken when the box can hold it as typed: within its range (the number
// itself, not the double nearest it, weighed against each bound as the box
// shows it at its decimals: -273.15 is inside a box that starts there, and
// 10000000000000.0000000001 past one of ten decimals that ends at 1e13), and
// with no more decimals than the box shows (the decimals a number needs are
// those of its exact value, once the exponent has moved the point: "1.50"
// needs one, "15e-2" two, "100e-2" and "4.9e1" none). A whole-number box takes
// no decimal mark in a number without an exponent: "2.5" is no whole number,
// and "1,000" or "1.000" may mean one or a thousand.

#include <string>

struct TypedNumber
{
    enum Verdict {
        Number,          // value is what was typed
        Empty,           // nothing but blanks
        NotANumber,      // not (yet) a number: "-", "1e", "2x"
        DecimalMark,     // a decimal mark in a whole-number box, no exponent
        OutOfRange,      // a number outside the box's range
        TooManyDecimals, // a number the box cannot show without rounding it
    };
    Verdict verdict = NotANumber;
    double value = 0.0;
};

TypedNumber readTypedNumber(const std::string &text, bool whole, int decimals, double minimum, double maximum);

// How a box shows a figure it is given (a page's result), and whether it can:
// round(v * 10^decimals) / 10^decimals with halves away from zero; values too
// large to carry that many decimals, and non-finite values, come back unchanged.
double roundDecimals(double v, int decimals);

// True when v, rounded to `decimals` as a spin box rounds it, lies within
// [minimum, maximum]; false for infinities and NaN. A box shows a value that
// does not fit as out of range instead of clamping it to a bound.
bool boxHolds(double v, int decimals, double minimum, double maximum);

// True when v is not zero but rounds to 0 at the box's `decimals`: the box
// would show 0 for it, so it shows that the value is below its range instead.
bool boxShowsAsZero(double v, int decimals);
