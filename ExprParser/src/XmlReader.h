// A small reader of well-formed XML documents into a tree of elements and
// attributes. Text content, comments, processing instructions and
// declarations are skipped; entities in attribute values are decoded.
#pragma once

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

// False (with a reason) for a document that is not well-formed.
bool parseXml(const std::string &text, XmlElement &root, std::string &error);

} // namespace ExprParserInternal
