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

// The parts of text between the separator characters; empty parts count, so
// "1,,2" has three parts and "" has one.
std::vector<std::string_view> splitText(std::string_view text, char separator);

// Reads a whole text as a finite double: an optional sign, digits with an
// optional point ('.'), an optional exponent. No white space, no digit
// grouping; "inf", "nan" and an empty text are not numbers.
bool readPlainDouble(std::string_view text, double &value);
