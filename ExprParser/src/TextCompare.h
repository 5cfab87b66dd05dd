// Exact, case-sensitive comparison of narrow texts, their length, and the
// C-locale upper-casing used by the hexadecimal conversion.
#pragma once

#include <cstring>
#include <string>

namespace ExprParserInternal {

inline bool textEquals(const char *a, const char *b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// Length of a text; 0 for null.
inline size_t textLength(const char *s)
{
    return s ? std::strlen(s) : 0;
}

// Letters a to z become A to Z; every other byte stays.
inline void upperCaseLatin(std::string &text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

} // namespace ExprParserInternal
