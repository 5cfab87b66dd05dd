#include "XmlReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ExprParserInternal {

const std::string *XmlElement::attribute(const char *attributeName) const
{
    for (const auto &pair : attributes)
        if (pair.first == attributeName)
            return &pair.second;
    return nullptr;
}

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameChar(char c)
{
    return !isSpace(c) && c != '/' && c != '>' && c != '=' && c != '<' && c != '"' && c != '\''
           && c != '\0';
}

void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool decodeEntities(const std::string &raw, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out.push_back(raw[i]);
            continue;
        }
        const size_t end = raw.find(';', i);
        if (end == std::string::npos)
            return false;
        const std::string entity = raw.substr(i + 1, end - i - 1);
        if (entity == "amp")
            out.push_back('&');
        else if (entity == "lt")
            out.push_back('<');
        else if (entity == "gt")
            out.push_back('>');
        else if (entity == "quot")
            out.push_back('"');
        else if (entity == "apos")
            out.push_back('\'');
        else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x';
            const std::string digits = entity.substr(hex ? 2 : 1);
            if (digits.empty() || digits.size() > 8)
                return false;
            char *stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (*stop != '\0' || code == 0 || code > 0x10FFFF)
                return false;
            appendUtf8(out, static_cast<uint32_t>(code));
        } else {
            return false;
        }
        i = end;
    }
    return true;
}

} // namespace

bool parseXml(const std::string &text, XmlElement &root, std::string &error)
{
    root = XmlElement();
    std::vector<XmlElement *> open;
    bool rootSeen = false;
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;

    while (i < text.size()) {
        if (text[i] != '<') {
            if (open.empty() && !isSpace(text[i])) {
                error = "text outside the root element";
                return false;
            }
            ++i;
            continue;
        }
        if (text.compare(i, 4, "<!--") == 0) {
            const size_t end = text.find("-->", i + 4);
            if (end == std::string::npos) {
                error = "unterminated comment";
                return false;
            }
            i = end + 3;
            continue;
        }
        if (text.compare(i, 9, "<![CDATA[") == 0) {
            const size_t end = text.find("]]>", i + 9);
            if (end == std::string::npos || open.empty()) {
                error = "misplaced character data";
                return false;
            }
            i = end + 3;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0) {
            const size_t end = text.find("?>", i + 2);
            if (end == std::string::npos) {
                error = "unterminated processing instruction";
                return false;
            }
            i = end + 2;
            continue;
        }
        if (text.compare(i, 2, "<!") == 0) {
            const size_t end = text.find('>', i + 2);
            if (end == std::string::npos) {
                error = "unterminated declaration";
                return false;
            }
            i = end + 1;
            continue;
        }
        if (text.compare(i, 2, "</") == 0) {
            size_t j = i + 2;
            while (j < text.size() && isNameChar(text[j]))
                ++j;
            const std::string name = text.substr(i + 2, j - i - 2);
            while (j < text.size() && isSpace(text[j]))
                ++j;
            if (j >= text.size() || text[j] != '>' || open.empty() || open.back()->name != name) {
                error = "mismatched end tag </" + name + ">";
                return false;
            }
            open.pop_back();
            i = j + 1;
            continue;
        }

        // A start tag.
        size_t j = i + 1;
        while (j < text.size() && isNameChar(text[j]))
            ++j;
        if (j == i + 1) {
            error = "element without a name";
            return false;
        }
        XmlElement element;
        element.name = text.substr(i + 1, j - i - 1);
        bool selfClosing = false;
        for (;;) {
            while (j < text.size() && isSpace(text[j]))
                ++j;
            if (j >= text.size()) {
                error = "unterminated start tag <" + element.name + ">";
                return false;
            }
            if (text[j] == '>') {
                ++j;
                break;
            }
            if (text[j] == '/' && j + 1 < text.size() && text[j + 1] == '>') {
                selfClosing = true;
                j += 2;
                break;
            }
            const size_t nameStart = j;
            while (j < text.size() && isNameChar(text[j]))
                ++j;
            const std::string attributeName = text.substr(nameStart, j - nameStart);
            while (j < text.size() && isSpace(text[j]))
                ++j;
            if (attributeName.empty() || j >= text.size() || text[j] != '=') {
                error = "malformed attribute in <" + element.name + ">";
                return false;
            }
            ++j;
            while (j < text.size() && isSpace(text[j]))
                ++j;
            if (j >= text.size() || (text[j] != '"' && text[j] != '\'')) {
                error = "unquoted attribute in <" + element.name + ">";
                return false;
            }
            const char quote = text[j];
            const size_t valueEnd = text.find(quote, j + 1);
            if (valueEnd == std::string::npos) {
                error = "unterminated attribute in <" + element.name + ">";
                return false;
            }
            std::string value;
            if (!decodeEntities(text.substr(j + 1, valueEnd - j - 1), value)
                || element.attribute(attributeName.c_str())) {
                error = "bad attribute '" + attributeName + "' in <" + element.name + ">";
                return false;
            }
            element.attributes.emplace_back(attributeName, value);
            j = valueEnd + 1;
        }

        XmlElement *placed;
        if (open.empty()) {
            if (rootSeen) {
                error = "more than one root element";
                return false;
            }
            rootSeen = true;
            root = element;
            placed = &root;
        } else {
            // Only the innermost open element grows, so the pointers to its
            // ancestors stay valid.
            open.back()->children.push_back(element);
            placed = &open.back()->children.back();
        }
        if (!selfClosing) {
            // The tree is freed and copied element by element, one call
            // deeper per level: a document nested without end would use up
            // the stack. Info files need three levels.
            if (open.size() >= MaxXmlDepth) {
                error = "elements nested deeper than " + std::to_string(MaxXmlDepth) + " levels";
                return false;
            }
            open.push_back(placed);
        }
        i = j;
    }
    if (!rootSeen) {
        error = "no root element";
        return false;
    }
    if (!open.empty()) {
        error = "unclosed element <" + open.back()->name + ">";
        return false;
    }
    return true;
}

} // namespace ExprParserInternal
