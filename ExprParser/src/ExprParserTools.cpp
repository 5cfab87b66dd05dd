#include "ExprParser/ExprParserTools.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ExprParserTools {

bool findSubstring(const std::string &text, const std::string &part, unsigned &pos)
{
    if (part.size() > text.size())
        return false;
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (prefixEquals(text.data() + i, part.data(), text.size() - i, part.size())) {
            pos = static_cast<unsigned>(i);
            return true;
        }
    }
    return false;
}

void replaceFirst(std::string &text, const std::string &part, const std::string &replacement)
{
    unsigned pos = 0;
    if (findSubstring(text, part, pos))
        text.replace(pos, part.size(), replacement);
}

bool prefixEquals(const char *a, const char *b, size_t available, size_t n)
{
    if (n > available)
        return false;
    return n == 0 || std::memcmp(a, b, n) == 0;
}

void stripSpaces(const std::string &text, std::string &stripped, std::vector<int> &map)
{
    stripped.clear();
    map.clear();
    stripped.reserve(text.size());
    map.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            stripped.push_back(text[i]);
            map.push_back(static_cast<int>(i));
        }
    }
}

bool findChar(const std::string &text, size_t start, char c, size_t &pos)
{
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == c) {
            pos = i;
            return true;
        }
    }
    return false;
}

void splitText(const std::string &text, char delimiter, std::vector<std::string> &pieces)
{
    pieces.clear();
    std::string piece;
    for (char c : text) {
        if (c == delimiter) {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
}

bool isNumber(const std::string &text, char decimalPoint)
{
    bool pointSeen = false;
    for (char c : text) {
        if (c == decimalPoint) {
            if (pointSeen)
                return false;
            pointSeen = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string intToText(int32_t value)
{
    return std::to_string(value);
}

double nanValue()
{
    const uint64_t bits = 0x7FFFFFFFFFFFFFFFull;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string formatFixed(double value, const char *decimalPoint, int digits)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    const double magnitude = std::fabs(value);
    const double integral = std::trunc(magnitude);
    // Written from the magnitude so that a value between -1 and 0 keeps its sign.
    char integralText[400];
    std::snprintf(integralText, sizeof integralText, "%.0f", integral);
    std::string text = (value < 0 ? "-" : "") + std::string(integralText);
    text.push_back(decimalPoint && decimalPoint[0] ? decimalPoint[0] : '.');
    double fraction = magnitude - integral;
    for (int i = 0; i < digits; ++i) {
        fraction *= 10.0;
        const double digit = std::floor(fraction);
        text.push_back(static_cast<char>('0' + static_cast<int>(digit)));
        fraction -= digit;
    }
    return text;
}

} // namespace ExprParserTools
