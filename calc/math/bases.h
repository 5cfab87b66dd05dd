#pragma once
// Whole numbers written in the bases 2 to 35 (digits 0-9, then A-Z), and roman
// numerals.

#include <string>

// The outcome of reading a number text in a base.
struct BaseReading
{
    enum Status {
        Ok,
        LetterInDecimalBase,   // a letter in a base of 10 or less
        InvalidDigit,          // a character that is no digit of the base
        TooLarge,              // the integer part does not fit 64 bits
        Empty,                 // nothing but white space
        NoDigits,              // a sign or a point without a digit ("-", "+.")
        SecondPoint            // a number holds one point at most ("1.2.3")
    };
    Status status = Ok;
    long long value = 0;       // the integer part, sign included (when Ok)
    std::string badDigit;      // the refused character as typed (InvalidDigit)
};

// Reads text (trimmed) in base: an optional leading sign, at least one digit
// and at most one point. The fraction is dropped after the value is rounded to
// 12 decimals, the same at every magnitude, so 12.5 reads 12, 0.9999999999999
// reads 1 and 1234567.999999 reads 1234567. An empty text, a
// sign or point alone and a second point are no numbers (the first fault from
// the left is the one reported).
BaseReading readBaseNumber(int base, const std::string &text);

// The decimal text of the integer part of text in base, or the marker "nh"
// when a letter stands in a base of 10 or less, "nd" for any other character
// that is no digit of the base (a second point among them), "nl" when the
// value does not fit 64 bits, "nn" when there is no digit at all.
std::string fromBaseString(int base, const std::string &text);

// value written in base (2..35), with a leading "-" when negative.
std::string toBaseString(int base, long long value);

// The character of digit d: "0".."9", "A".."Z"; a larger d reads "[d]".
std::string baseDigit(int d, int base);

// text in the source base written in the target base, or the message shown
// in its place: "No alpha-numerics in base 10 numbers.",
// "No digit \"2\" in base 2 numbers.", "No second point in base 10 numbers.",
// "No number to convert." (empty), "No digits in \"-\"." or "Too large for
// 64-bit numbers.".
std::string convertBase(int fromBase, int toBase, const std::string &text);

// Roman numeral of n (1 to 3999); an empty text outside that range.
std::string arabicToRoman(int n);

// What the page's roman field shows for a value read from the page: the
// numeral of its integer part, or "Out of range" outside 1 to 3999.
std::string romanField(double value);
