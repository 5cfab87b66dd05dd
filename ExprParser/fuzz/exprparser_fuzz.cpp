// libFuzzer target: arbitrary bytes compiled and evaluated as expressions,
// as macro prototypes and bodies, and read as library info files (by the XML
// reader alone, by the info-file reader and by the localizer). Every input
// must end in a value or a parser exception.
#include "ExprParser/ExprParser.h"
#include "ExprParser/ExprParserLocalizer.h"
#include "ExprParser/ExprPluginInterfaces.h"
#include "ExprParserInfo.h"
#include "XmlReader.h"

using namespace ExprParserInternal;

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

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

// The info-file readers take a path: the input goes into a file of the
// fuzzer's own name, removed again after each input.
const std::string &infoFile()
{
    static const std::string path = [] {
        char name[] = "/tmp/exprparser-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        return std::string(name);
    }();
    return path;
}

void readInfoFile(const std::string &text)
{
    std::FILE *file = std::fopen(infoFile().c_str(), "wb");
    if (!file)
        return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    IExprParserInfo *info = createInfoObject();
    if (info) {
        LibraryInfoRecord library;
        if (info->load(infoFile()) >= 0) {
            info->getLibInfo(library);
            for (const char *locale : {"en", "de", ""}) {
                if (info->setLocale(locale) < 0)
                    continue;
                int32_t count = 0;
                InfoFuncRecord func;
                InfoOpRecord op;
                InfoTextRecord text;
                if (info->getFuncCount(count) >= 0)
                    for (int32_t i = -1; i <= count; ++i)
                        info->getFunc(i, func);
                if (info->getOpCount(count) >= 0)
                    for (int32_t i = -1; i <= count; ++i)
                        info->getOp(i, op);
                if (info->getConstCount(count) >= 0)
                    for (int32_t i = 0; i <= count; ++i)
                        info->getConst(i, text);
                if (info->getVarCount(count) >= 0)
                    for (int32_t i = 0; i <= count; ++i)
                        info->getVar(i, text);
                if (info->getExcepCount(count) >= 0)
                    for (int32_t i = 0; i <= count; ++i)
                        info->getExcep(i, text);
            }
        }
        info->release();
    }

    ExprParserLocalizer localizer;
    try {
        localizer.setLocale("en");
        localizer.registerInfoFile(infoFile().c_str());
        for (unsigned i = 0; i < localizer.getFuncCount(); ++i)
            localizer.getFuncInfo(i);
        for (unsigned i = 0; i < localizer.getOpCount(); ++i)
            localizer.getOpInfo(i);
        localizer.getExcepText(ExprExcepData("EXPRPARSINGEXCEP_UndefinedVar", "itemName", "x"));
    } catch (const ExprError &) {
    }
    std::remove(infoFile().c_str());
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
        readInfoFile(text);
        break;
    }
    }
    return 0;
}
