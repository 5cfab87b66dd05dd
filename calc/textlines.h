#pragma once
// Lines of the text tables beside the program, whatever editor wrote them.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// Reads one line of any length, ended by LF, CR LF or a lone CR (the line end
// is not kept); false at the end of the stream with nothing read. A file
// saved with CR-only line ends thus reads line by line, not as one line.
bool readTextLine(std::istream &in, std::string &line);

// How many bad lines of one table are listed one by one; the rest are counted.
inline constexpr std::size_t listedBadLines = 10;

// A field's number: "." as decimal point, an optional sign and exponent,
// blanks around it allowed; nothing when the field holds anything else or the
// number is not finite ("inf" and "nan" are no component data).
std::optional<double> tableNumber(std::string_view field);

// A field quoted in a note, its blanks trimmed and cut after 40 bytes (on a
// character boundary) so that a long one keeps the log readable.
std::string quotedField(std::string_view field);

// The most characters a table's name may have, and an op-amp model's
// description: the page's list and its tool tip lay the whole text out each
// time they show it, and a name of fifty million characters held the page for
// half a minute. The shipped tables' longest are 10 and 82 characters.
inline constexpr std::size_t longestTableName = 100;
inline constexpr std::size_t longestTableDescription = 1000;

// Why a text field is too long to keep, or "" when it is not: "the name
// (field 1) has 150 characters, more than the 100 a name may have", with
// `what` "the name (field 1)" and `kind` "a name". Characters are counted as
// UTF-8 writes them (a byte that is no UTF-8 counts as one).
std::string overLongField(std::string_view field, const std::string &what, const std::string &kind,
                          std::size_t most);

// A figure in a note, as "%g" prints it.
std::string figureText(double v);
