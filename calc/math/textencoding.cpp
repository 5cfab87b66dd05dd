#include "calc/math/textencoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t replacement = 0xFFFD;

// The characters of the bytes 0x80..0x9F in Windows-1252. The five bytes that
// code page leaves unassigned keep the C1 control of the same value, so every
// byte reads as a character of its own and the text can be written back whole.
const char32_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::uint8_t byteAt(std::string_view s, std::size_t i)
{
    return static_cast<std::uint8_t>(s[i]);
}

// The shape of the character a byte of 0x80 or more begins: its length and the
// range its second byte must lie in (no overlong forms, no surrogates, nothing
// above U+10FFFF). False for a byte that begins no character.
struct LeadByte
{
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;   // range of the second byte
};

bool leadByte(std::uint8_t b, LeadByte &lead)
{
    if (b >= 0xC2 && b <= 0xDF) {
        lead.length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        lead.length = 3;
        if (b == 0xE0)
            lead.low = 0xA0;          // no overlong forms
        else if (b == 0xED)
            lead.high = 0x9F;         // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        lead.length = 4;
        if (b == 0xF0)
            lead.low = 0x90;          // no overlong forms
        else if (b == 0xF4)
            lead.high = 0x8F;         // nothing above U+10FFFF
    } else {
        return false;
    }
    return true;
}

} // namespace

// Well-formed UTF-8 as the Unicode standard defines it: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        // Thirty-two ASCII bytes at a time: the usual case of a data file.
        while (i + 32 <= n) {
            std::uint64_t words[4];
            std::memcpy(words, s.data() + i, sizeof words);
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL)
                break;
            i += 32;
        }
        if (i >= n)
            break;
        const std::uint8_t b = byteAt(s, i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        LeadByte lead;
        if (!leadByte(b, lead) || i + lead.length > n)
            return false;
        const std::uint8_t second = byteAt(s, i + 1);
        if (second < lead.low || second > lead.high)
            return false;
        for (std::size_t k = 2; k < lead.length; ++k)
            if ((byteAt(s, i + k) & 0xC0) != 0x80)
                return false;
        i += lead.length;
    }
    return true;
}

namespace {

// What a walk through bytes that are not all valid UTF-8 finds, and, when out
// is given, the text with each piece that is not UTF-8 read as U+FFFD: a byte
// that begins no character, or the beginning of a character that breaks off
// (the longest such beginning, as the Unicode standard advises).
struct Utf8Walk
{
    std::size_t characters = 0;   // valid characters of two or more bytes
    std::size_t damaged = 0;      // pieces that are not UTF-8
};

Utf8Walk walkUtf8(std::string_view s, std::string *out)
{
    Utf8Walk walk;
    const std::size_t n = s.size();
    std::size_t i = 0;
    auto damage = [&](std::size_t length) {
        ++walk.damaged;
        if (out)
            appendUtf8(*out, replacement);
        i += length;
    };
    while (i < n) {
        const std::uint8_t b = byteAt(s, i);
        if (b < 0x80) {
            if (out)
                out->push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        LeadByte lead;
        if (!leadByte(b, lead)) {
            damage(1);   // begins no character
            continue;
        }
        std::size_t k = 1;
        if (i + 1 < n) {
            const std::uint8_t second = byteAt(s, i + 1);
            if (second >= lead.low && second <= lead.high) {
                k = 2;
                while (k < lead.length && i + k < n && (byteAt(s, i + k) & 0xC0) == 0x80)
                    ++k;
            }
        }
        if (k < lead.length) {
            damage(k);   // a character broken off (by another byte or the end)
            continue;
        }
        ++walk.characters;
        if (out)
            out->append(s.substr(i, lead.length));
        i += lead.length;
    }
    return walk;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

std::size_t markLength(TextEncoding e, std::string_view bytes)
{
    switch (e) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Damaged: return startsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    case TextEncoding::Utf16LE: return startsWith(bytes, "\xFF\xFE") ? 2 : 0;
    case TextEncoding::Utf16BE: return startsWith(bytes, "\xFE\xFF") ? 2 : 0;
    case TextEncoding::Utf32LE: return startsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) ? 4 : 0;
    case TextEncoding::Utf32BE: return startsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)) ? 4 : 0;
    case TextEncoding::Windows1252: break;
    }
    return 0;
}

std::size_t unitSize(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return 2;
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: return 4;
    default: return 1;
    }
}

// The code unit of the encoding at byte offset i.
std::uint32_t unitAt(std::string_view s, std::size_t i, TextEncoding e)
{
    switch (e) {
    case TextEncoding::Utf16LE: return byteAt(s, i) | (byteAt(s, i + 1) << 8);
    case TextEncoding::Utf16BE: return (byteAt(s, i) << 8) | byteAt(s, i + 1);
    case TextEncoding::Utf32LE:
        return byteAt(s, i) | (byteAt(s, i + 1) << 8) | (byteAt(s, i + 2) << 16)
               | (std::uint32_t(byteAt(s, i + 3)) << 24);
    case TextEncoding::Utf32BE:
        return (std::uint32_t(byteAt(s, i)) << 24) | (byteAt(s, i + 1) << 16) | (byteAt(s, i + 2) << 8)
               | byteAt(s, i + 3);
    default: return byteAt(s, i);
    }
}

void decodeUtf16(std::string_view s, bool little, DecodedText &out)
{
    const auto unit = [&](std::size_t i) -> char32_t {
        const std::uint8_t a = byteAt(s, i), b = byteAt(s, i + 1);
        return little ? static_cast<char32_t>(a | (b << 8)) : static_cast<char32_t>((a << 8) | b);
    };
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i + 2 <= n) {
        char32_t c = unit(i);
        i += 2;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 <= n) {
                const char32_t next = unit(i);
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    i += 2;
                    appendUtf8(out.text, 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00));
                    continue;
                }
            }
            c = replacement;
            ++out.malformed;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = replacement;
            ++out.malformed;
        }
        appendUtf8(out.text, c);
    }
    if (i < n) {
        appendUtf8(out.text, replacement);
        ++out.malformed;
    }
}

void decodeUtf32(std::string_view s, bool little, DecodedText &out)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint32_t c = 0;
        for (int k = 0; k < 4; ++k)
            c |= static_cast<std::uint32_t>(byteAt(s, i + k)) << (little ? 8 * k : 8 * (3 - k));
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = replacement;
            ++out.malformed;
        }
        appendUtf8(out.text, static_cast<char32_t>(c));
    }
    if (i < n) {
        appendUtf8(out.text, replacement);
        ++out.malformed;
    }
}

} // namespace

Utf8Look lookAsUtf8(std::string_view bytes)
{
    Utf8Look look;
    look.valid = isValidUtf8(bytes);
    if (look.valid)
        look.multibyte = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    else
        look.multibyte = walkUtf8(bytes, nullptr).characters > 0;
    return look;
}

TextEncoding detectTextEncoding(std::string_view bytes)
{
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (startsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)))
        return TextEncoding::Utf32LE;
    if (startsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)))
        return TextEncoding::Utf32BE;
    if (startsWith(bytes, "\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (startsWith(bytes, "\xFE\xFF"))
        return TextEncoding::Utf16BE;
    if (isValidUtf8(bytes))
        return TextEncoding::Utf8;
    // Not valid UTF-8 as a whole. UTF-8 characters of two bytes or more among
    // the bad bytes show a UTF-8 text that was damaged (an 8-bit text holds
    // such a pair only by rare chance). Without any, the bytes are an 8-bit
    // text: "caf\xE9" is Latin-1, not a cut UTF-8 character.
    if (walkUtf8(bytes, nullptr).characters > 0)
        return TextEncoding::Utf8Damaged;
    return TextEncoding::Windows1252;
}

DecodedText decodeText(std::string_view bytes)
{
    return decodeTextAs(bytes, detectTextEncoding(bytes));
}

DecodedText decodeTextAs(std::string_view bytes, TextEncoding encoding)
{
    DecodedText out;
    out.encoding = encoding;
    const std::string_view body = bytes.substr(markLength(out.encoding, bytes));
    switch (out.encoding) {
    case TextEncoding::Utf8:
        out.text.assign(body);
        break;
    case TextEncoding::Utf8Damaged:
        out.text.reserve(body.size() + 16);
        out.malformed = walkUtf8(body, &out.text).damaged;
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        out.text.reserve(body.size());
        decodeUtf16(body, out.encoding == TextEncoding::Utf16LE, out);
        break;
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE:
        out.text.reserve(body.size());
        decodeUtf32(body, out.encoding == TextEncoding::Utf32LE, out);
        break;
    case TextEncoding::Windows1252:
        out.text.reserve(body.size() + body.size() / 4);
        for (char c : body) {
            const auto b = static_cast<std::uint8_t>(c);
            appendUtf8(out.text, b >= 0x80 && b < 0xA0 ? windows1252High[b - 0x80] : char32_t(b));
        }
        break;
    }
    return out;
}

std::size_t findNulCharacter(std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = unitSize(encoding);
    if (unit == 1)
        return bytes.find('\0');   // a zero byte is never part of a longer UTF-8 character
    for (std::size_t i = markLength(encoding, bytes); i + unit <= bytes.size(); i += unit)
        if (unitAt(bytes, i, encoding) == 0)
            return i;
    return std::string_view::npos;
}

std::size_t textLinesEnd(std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = unitSize(encoding);
    const std::size_t mark = markLength(encoding, bytes);
    const std::size_t whole = mark + (bytes.size() - std::min(mark, bytes.size())) / unit * unit;
    for (std::size_t end = whole; end > mark; end -= unit) {
        const std::uint32_t c = unitAt(bytes, end - unit, encoding);
        if (c == '\r' || c == '\n')
            return end;
    }
    return 0;
}

std::size_t textWholeLength(std::string_view head, TextEncoding encoding)
{
    const std::size_t unit = unitSize(encoding);
    const std::size_t mark = markLength(encoding, head);
    std::size_t end = mark + (head.size() - std::min(mark, head.size())) / unit * unit;
    if (encoding == TextEncoding::Windows1252)
        return end;   // every byte is a character of its own
    if (unit == 1) {
        std::size_t start = end;   // after the lead byte of the last character
        while (start > mark && end - start < 3 && (byteAt(head, start - 1) & 0xC0) == 0x80)
            --start;
        LeadByte shape;
        if (start > mark && leadByte(byteAt(head, start - 1), shape) && end - (start - 1) < shape.length)
            end = start - 1;
    } else if (unit == 2 && end > mark) {
        const std::uint32_t last = unitAt(head, end - 2, encoding);
        if (last >= 0xD800 && last <= 0xDBFF)
            end -= 2;
    }
    return end;
}

std::size_t textHeadLength(std::string_view head, TextEncoding encoding)
{
    const std::size_t unit = unitSize(encoding);
    const std::size_t mark = markLength(encoding, head);
    if (const std::size_t linesEnd = textLinesEnd(head, encoding)) {
        // The lines without their last line end (a CR LF is one).
        const std::size_t at = linesEnd - unit;
        if (unitAt(head, at, encoding) == '\n' && at > mark && unitAt(head, at - unit, encoding) == '\r')
            return at - unit;
        return at;
    }
    // One line: its whole characters. A head cut inside the only UTF-8
    // character of a text looks like an 8-bit text, so its last bytes are
    // judged as UTF-8 there too.
    return textWholeLength(head, encoding == TextEncoding::Windows1252 ? TextEncoding::Utf8Damaged : encoding);
}

std::string textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf8Damaged: return "UTF-8 with bytes that are not UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16 (little-endian)";
    case TextEncoding::Utf16BE: return "UTF-16 (big-endian)";
    case TextEncoding::Utf32LE: return "UTF-32 (little-endian)";
    case TextEncoding::Utf32BE: return "UTF-32 (big-endian)";
    case TextEncoding::Windows1252: break;
    }
    return "Windows-1252 (Latin-1)";
}

std::string textEncodingNote(const std::string &fileName, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string();
    if (encoding == TextEncoding::Utf8Damaged)
        return fileName + " is UTF-8 with bytes that are not UTF-8: read as UTF-8, with \xEF\xBF\xBD"
                          " for each piece that is not.";
    return fileName + " is not UTF-8: read as " + textEncodingName(encoding)
           + (encoding == TextEncoding::Windows1252 ? "." : ", as its byte-order mark says.");
}

std::string textLayoutNote(const std::string &fileName, std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = unitSize(encoding);
    const std::size_t mark = markLength(encoding, bytes);
    bool crLf = false, cr = false;
    for (std::size_t i = mark; i + unit <= bytes.size() && !(crLf && cr); i += unit) {
        if (unitAt(bytes, i, encoding) != '\r')
            continue;
        if (i + 2 * unit > bytes.size())
            // The last unit: a line end of its own, unless the lines before
            // end with CR LF (a head of the file may stop between CR and LF).
            cr = cr || !crLf;
        else if (unitAt(bytes, i + unit, encoding) == '\n')
            crLf = true;
        else
            cr = true;
    }
    const bool utf8Mark = (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Damaged) && mark > 0;
    if (!crLf && !cr && !utf8Mark)
        return std::string();
    std::string found, saved;
    if (crLf || cr) {
        found = std::string("ends its lines with ") + (crLf && cr ? "CR LF and CR" : crLf ? "CR LF" : "CR");
        saved = "LF line ends";
    }
    if (utf8Mark) {
        found += std::string(found.empty() ? "" : " and ") + "begins with a UTF-8 byte-order mark";
        saved += std::string(saved.empty() ? "" : " and ") + "no byte-order mark";
    }
    return fileName + " " + found + ": saving writes " + saved + ".";
}
