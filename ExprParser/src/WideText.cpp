// Conversions between wide and narrow texts in the C library's locale.
#include "ExprParser/ExprParserTools.h"

#include <cstdlib>
#include <cwchar>

namespace ExprParserTools {

std::string bstrToString(const wchar_t *text)
{
    if (!text)
        return std::string();
    const size_t length = std::wcstombs(nullptr, text, 0);
    if (length == static_cast<size_t>(-1))
        return std::string();
    std::string result(length + 1, '\0');
    if (std::wcstombs(&result[0], text, length + 1) == static_cast<size_t>(-1))
        return std::string();
    result.resize(length);
    return result;
}

std::wstring stringToWide(const char *text)
{
    if (!text)
        return std::wstring();
    const size_t length = std::mbstowcs(nullptr, text, 0);
    if (length == static_cast<size_t>(-1))
        return std::wstring();
    std::wstring result(length + 1, L'\0');
    if (std::mbstowcs(&result[0], text, length + 1) == static_cast<size_t>(-1))
        return std::wstring();
    result.resize(length);
    return result;
}

} // namespace ExprParserTools
