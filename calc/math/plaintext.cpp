#include "calc/math/plaintext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "calc/asciitext.h"

std::string_view trimmedText(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string simplifiedText(std::string_view text)
{
    text = trimmedText(text);
    std::string out;
    out.reserve(text.size());
    bool inSpace = false;
    for (char c : text) {
        if (isAsciiSpace(c)) {
            inSpace = true;
            continue;
        }
        if (inSpace)
            out.push_back(' ');
        inSpace = false;
        out.push_back(c);
    }
    return out;
}

std::string quotedPart(std::string_view text)
{
    constexpr std::size_t most = 40;
    // Where each character begins: every byte but a UTF-8 continuation byte.
    const auto begins = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::size_t characters = 0, cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!begins(text[i]))
            continue;
        if (characters == most - 1)
            cut = i;
        if (++characters > most)
            return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
    }
    return std::string(text);
}

std::vector<std::string_view> splitText(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool readPlainDouble(std::string_view text, double &value)
{
    const char *first = text.data();
    const char *last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // Only a digit or a point may open the number: this keeps out "inf",
    // "nan", a second sign and hexadecimal forms.
    if (first == last || !((*first >= '0' && *first <= '9') || *first == '.'))
        return false;
    double v = 0;
    const std::from_chars_result r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
        return false;
    value = negative ? -v : v;
    return true;
}

bool readWrittenNumber(std::string_view text, bool commaToo, WrittenNumber &number)
{
    number = WrittenNumber();
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    while (i < text.size() && isAsciiDigit(text[i]))
        number.integer += text[i++];
    if (i < text.size() && (text[i] == '.' || (commaToo && text[i] == ','))) {
        number.mark = true;
        ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            number.fraction += text[i++];
    }
    if (number.integer.empty() && number.fraction.empty())
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == text.size() || !isAsciiDigit(text[i]))
            return false;
        long exponent = 0;
        for (; i < text.size() && isAsciiDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    return i == text.size();
}

long decimalsNeeded(const WrittenNumber &number)
{
    const std::string digits = number.integer + number.fraction;
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos)
        return 0;
    const long point = static_cast<long>(number.integer.size()) + number.exponent;
    return std::max(0L, static_cast<long>(last + 1) - point);
}
