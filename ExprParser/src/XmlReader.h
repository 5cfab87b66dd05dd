// A small reader of well-formed XML documents into a tree of elements and
// attributes. Text content, comments, processing instructions and
// declarations are skipped; entities in attribute values are decoded.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ExprParserInternal {

struct XmlElement
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    // The attribute's value, or null when the element has none of that name.
    const std::string *attribute(const char *attributeName) const;
};

// Elements nested deeper than this are refused.
constexpr size_t MaxXmlDepth = 64;

// False (with a reason) for a document that is not well-formed or nested
// deeper than MaxXmlDepth.
bool parseXml(const std::string &text, XmlElement &root, std::string &error);

} // namespace ExprParserInternal
