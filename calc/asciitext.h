#pragma once
// The letters, digits and blanks of ASCII, as a file's or a user's words are
// read: keywords, units, "inf" and "nan", hexadecimal digits, suffixes. The C
// library's <cctype> follows the user's locale (LC_CTYPE): under a Turkish one,
// 'I' lowers to 'I' (tr_TR.UTF-8) or to the dotless 'ı' (ISO-8859-9), not to
// 'i', so "INF" was no "inf" there. These never depend on the locale.

#include <string_view>

constexpr bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the two texts are the same once their ASCII letters are lowered.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}
