#include "calc/textlines.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "calc/textformat.h"

bool readTextLine(std::istream &in, std::string &line)
{
    line.clear();
    std::streambuf *buf = in.rdbuf();
    if (!buf)
        return false;
    using Traits = std::char_traits<char>;
    for (;;) {
        const Traits::int_type c = buf->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
            return !line.empty();
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            return true;
        if (ch == '\r') {
            if (Traits::eq_int_type(buf->sgetc(), Traits::to_int_type('\n')))
                buf->sbumpc();
            return true;
        }
        line.push_back(ch);
    }
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<double> tableNumber(std::string_view field)
{
    std::string_view s = trimmed(field);
    // from_chars takes no leading plus sign; a number may carry one.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-'))
            return std::nullopt;
    }
    if (s.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string quotedField(std::string_view field)
{
    constexpr std::size_t shown = 40;
    const std::string_view s = trimmed(field);
    if (s.size() <= shown)
        return "\"" + std::string(s) + "\"";
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut; // keep whole UTF-8 characters
    return "\"" + std::string(s.substr(0, cut)) + "...\"";
}

std::string figureText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string overLongField(std::string_view field, const std::string &what, const std::string &kind,
                          std::size_t most)
{
    if (field.size() <= most)
        return std::string();
    // (every byte but a UTF-8 continuation byte, 10xxxxxx, begins a character)
    std::size_t characters = 0;
    for (const char c : field)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (characters <= most)
        return std::string();
    return what + " has " + groupedDigits(characters) + " characters, more than the " + groupedDigits(most) + " "
           + kind + " may have";
}
