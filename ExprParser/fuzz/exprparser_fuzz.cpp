// libFuzzer target: arbitrary bytes compiled and evaluated as expressions,
// as macro prototypes and bodies, and read as library info files. Every input
// must end in a value or a parser exception.
#include "ExprParser/ExprParser.h"
#include "XmlReader.h"

using namespace ExprParserInternal;

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

typedef ExprChainedExceptions<ExprExcepData> ExprError;

double x = 1.5, y = -2.0;

void evaluateText(ExprParser &parser, const std::string &text)
{
    try {
        parser.evaluate(text.c_str());
        parser.evaluate();
        ExprParser copy(parser);
        copy.evaluate();
    } catch (const ExprError &) {
        // A failed compile leaves the NaN program, which must run.
        parser.evaluate();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        ExprParser parser;
        parser.evaluate("");
        return 0;
    }
    const uint8_t mode = data[0];
    // The whole text, NUL bytes included: the parser reads up to the first.
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    switch (mode % 4) {
    case 0:
    case 1: {
        ExprParser parser;
        parser.defineVar("x", &x);
        parser.defineVar("y", &y);
        if (mode & 0x10)
            parser.enableAutoVarDefinition(true, nullptr);
        if (mode & 0x20)
            parser.setSyntax(ExprSyntax{',', ';'});
        evaluateText(parser, text);
        break;
    }
    case 2: {
        // "prototype\nbody\nexpression"
        const size_t first = text.find('\n');
        const size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
        ExprParser parser;
        parser.defineVar("x", &x);
        try {
            parser.defineMacro(text.substr(0, first).c_str(),
                               first == std::string::npos
                                   ? ""
                                   : text.substr(first + 1, second - first - 1).c_str(),
                               "");
        } catch (const ExprError &) {
        }
        evaluateText(parser, second == std::string::npos ? text : text.substr(second + 1));
        break;
    }
    default: {
        XmlElement root;
        std::string error;
        parseXml(text, root, error);
        break;
    }
    }
    return 0;
}
