// The parser's stateless text, number and file functions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ExprParserTools {

// First position at which part occurs in text (an empty part is found at 0).
bool findSubstring(const std::string &text, const std::string &part, unsigned &pos);
// Replaces only the first occurrence of part.
void replaceFirst(std::string &text, const std::string &part, const std::string &replacement);
// The first n bytes of b begin a, which has `available` bytes.
bool prefixEquals(const char *a, const char *b, size_t available, size_t n);
// Removes every space (0x20); map gets, per kept character, its index in text.
void stripSpaces(const std::string &text, std::string &stripped, std::vector<int> &map);
bool findChar(const std::string &text, size_t start, char c, size_t &pos);
// Cuts text at every delimiter; empty pieces are dropped.
void splitText(const std::string &text, char delimiter, std::vector<std::string> &pieces);
// Digits and at most one decimal point ("" and a lone point included).
bool isNumber(const std::string &text, char decimalPoint);
std::string intToText(int32_t value);
// The parser's NaN, bits 0x7FFFFFFFFFFFFFFF.
double nanValue();
// Integer part, the decimal point, then `digits` truncated fraction digits.
std::string formatFixed(double value, const char *decimalPoint, int digits);

// Files matching the patterns ("*" and "?") in each folder and the folders
// below it: sorted by name, a folder's own files before its sub-folders',
// names beginning with "." skipped, symbolic links to folders not followed.
// An empty folder name means the current folder.
void findFilesInDirs(const std::vector<std::string> &folders,
                     const std::vector<std::string> &patterns,
                     std::vector<std::string> &paths);
// Whether name matches a pattern of "*" (any run) and "?" (one character).
bool matchesPattern(const char *name, const char *pattern);

// Loads a plug-in library and runs its registration entry point, which adds
// its classes to the class registry; the library then stays loaded.
bool registerServerDll(const char *path);
// Runs the library's unregistration entry point.
bool unregisterServerDll(const char *path);

// Wide texts from the system and back, in the C library's current locale.
std::string bstrToString(const wchar_t *text);
std::wstring stringToWide(const char *text);

} // namespace ExprParserTools
