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
