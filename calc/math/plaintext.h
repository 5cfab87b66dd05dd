#pragma once
// Numbers and fields typed by the user or read from the Math tab's text files:
// read with a decimal point, whatever the user's locale, and with white space
// handled the way the pages expect.

#include <string>
#include <string_view>
#include <vector>

// The text without white space at either end.
std::string_view trimmedText(std::string_view text);

// The text trimmed, with every inner run of white space shrunk to one blank.
std::string simplifiedText(std::string_view text);

// The start of a text as a message quotes it: one of more than 40 characters
// is cut to its first 39 and "…" (cut between whole UTF-8 characters), so that
// no message grows with what it quotes: a box laying out a line of a megabyte
// held the window for many seconds.
std::string quotedPart(std::string_view text);

// The parts of text between the separator characters; empty parts count, so
// "1,,2" has three parts and "" has one.
std::vector<std::string_view> splitText(std::string_view text, char separator);

// Reads a whole text as a finite double: an optional sign, digits with an
// optional point ('.'), an optional exponent. No white space, no digit
// grouping; "inf", "nan" and an empty text are not numbers.
bool readPlainDouble(std::string_view text, double &value);

// A number as it is written, digit for digit: an optional sign, digits with an
// optional decimal mark ('.', and ',' too where commaToo), an optional
// exponent ("e" or "E", an optional sign, digits; one past 100000 counts as
// 100000, a number far beyond any double either way). Its value is
// integer.fraction x 10^exponent, exactly.
struct WrittenNumber
{
    bool negative = false;
    std::string integer;    // the digits before the mark
    std::string fraction;   // the digits after it
    bool mark = false;      // a decimal mark was written
    long exponent = 0;
};

// Reads a whole text as a written number; false for any other text ("-",
// ".", "e3", "1e", "2x", "1.2.3", "1,000,000"). No white space.
bool readWrittenNumber(std::string_view text, bool commaToo, WrittenNumber &number);

// The decimals the exact value needs: the digits after the point once the
// exponent has moved it, trailing zeros gone ("1.50e1" needs 0, "15e-3" 3).
long decimalsNeeded(const WrittenNumber &number);
