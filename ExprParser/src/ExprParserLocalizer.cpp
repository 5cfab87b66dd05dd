#include "ExprParser/ExprParserLocalizer.h"

#include "ExprParser/ExprParserTools.h"
#include "ExprParserInfo.h"
#include "TextCompare.h"

using namespace ExprParserInternal;

using namespace ExprParserTools;

namespace {

const char *const SourceName = "ExprParserLocalizer";

typedef ExprChainedExceptions<ExprExcepData> ExprError;

[[noreturn]] void raise(int line, const ExprExcepData &data)
{
    throw ExprError(line, SourceName, 0, data, getExcepMessage(data).c_str());
}

[[noreturn]] void raiseNotFound(int line, const char *itemName)
{
    raise(line, ExprExcepData("EXPRDEFEXCEP_ItemNotFound", "itemName", itemName));
}

[[noreturn]] void raiseIndexNotFound(int line, unsigned index)
{
    raiseNotFound(line, intToText(static_cast<int32_t>(index)).c_str());
}

// A failing info call while the records are read.
struct ReadFailed
{
};

void check(int32_t status)
{
    if (status < 0)
        throw ReadFailed();
}

std::vector<std::string> splitList(const std::string &text)
{
    std::vector<std::string> pieces;
    splitText(text, ',', pieces);
    return pieces;
}

} // namespace

ExprParserLocalizer::ExprParserLocalizer() {}

ExprParserLocalizer &ExprParserLocalizer::getInstance()
{
    static ExprParserLocalizer instance;
    return instance;
}

namespace {
// The global localizer exists before main.
[[maybe_unused]] ExprParserLocalizer &builtAtStart = ExprParserLocalizer::getInstance();
}

void ExprParserLocalizer::registerInfoFile(const char *fileName)
{
    const std::string name = fileName ? fileName : "";
    for (const std::string &registered : infoFiles)
        if (textEquals(registered.c_str(), name.c_str()))
            return;
    if (!locale.empty())
        loadInfoFile(name.c_str(), locale.c_str());
    infoFiles.push_back(name);
}

void ExprParserLocalizer::registerAllInfoFiles(const char *folder, const char *filePattern)
{
    std::vector<std::string> paths;
    findFilesInDirs(std::vector<std::string>{folder ? folder : ""},
                    std::vector<std::string>{filePattern ? filePattern : ""}, paths);
    ExprError errors;
    for (const std::string &path : paths) {
        try {
            registerInfoFile(path.c_str());
        } catch (const ExprError &error) {
            errors.addAll(error);
        }
    }
    if (errors.getCount() > 0)
        throw errors;
}

void ExprParserLocalizer::setLocale(const char *newLocale)
{
    const std::string wanted = newLocale ? newLocale : "";
    if (textEquals(wanted.c_str(), locale.c_str()))
        return;
    funcInfos.clear();
    opInfos.clear();
    constInfos.clear();
    varInfos.clear();
    excepTexts.clear();
    locale = wanted;
    ExprError errors;
    for (const std::string &file : infoFiles) {
        try {
            loadInfoFile(file.c_str(), locale.c_str());
        } catch (const ExprError &error) {
            errors.addAll(error);
        }
    }
    if (errors.getCount() > 0)
        throw errors;
}

std::string ExprParserLocalizer::getLocale()
{
    return locale;
}

unsigned ExprParserLocalizer::getFuncCount() { return static_cast<unsigned>(funcInfos.size()); }
unsigned ExprParserLocalizer::getOpCount() { return static_cast<unsigned>(opInfos.size()); }
unsigned ExprParserLocalizer::getConstCount() { return static_cast<unsigned>(constInfos.size()); }
unsigned ExprParserLocalizer::getVarCount() { return static_cast<unsigned>(varInfos.size()); }

ExprFuncInfo ExprParserLocalizer::getFuncInfo(unsigned index)
{
    if (index >= getFuncCount())
        raiseIndexNotFound(__LINE__, index);
    return funcInfos[index];
}

ExprFuncInfo ExprParserLocalizer::getFuncInfo(const char *id)
{
    for (unsigned i = 0; i < funcInfos.size(); ++i)
        if (textEquals(funcInfos[i].id.c_str(), id))
            return getFuncInfo(i);
    raiseNotFound(__LINE__, id ? id : "");
}

ExprOpInfo ExprParserLocalizer::getOpInfo(unsigned index)
{
    if (index >= getOpCount())
        raiseIndexNotFound(__LINE__, index);
    return opInfos[index];
}

ExprOpInfo ExprParserLocalizer::getOpInfo(const char *id)
{
    for (unsigned i = 0; i < opInfos.size(); ++i)
        if (textEquals(opInfos[i].id.c_str(), id))
            return getOpInfo(i);
    raiseNotFound(__LINE__, id ? id : "");
}

ExprTextPair ExprParserLocalizer::getConstInfo(unsigned index)
{
    if (index >= getConstCount())
        raiseIndexNotFound(__LINE__, index);
    return constInfos[index];
}

ExprTextPair ExprParserLocalizer::getConstInfo(const char *symbol)
{
    for (unsigned i = 0; i < constInfos.size(); ++i)
        if (textEquals(constInfos[i].key.c_str(), symbol))
            return getConstInfo(i);
    raiseNotFound(__LINE__, symbol ? symbol : "");
}

ExprTextPair ExprParserLocalizer::getVarInfo(unsigned index)
{
    if (index >= getVarCount())
        raiseIndexNotFound(__LINE__, index);
    return varInfos[index];
}

ExprTextPair ExprParserLocalizer::getVarInfo(const char *symbol)
{
    for (unsigned i = 0; i < varInfos.size(); ++i)
        if (textEquals(varInfos[i].key.c_str(), symbol))
            return getVarInfo(i);
    raiseNotFound(__LINE__, symbol ? symbol : "");
}

std::string ExprParserLocalizer::getExcepText(const ExprExcepData &data)
{
    for (const ExprTextPair &entry : excepTexts)
        if (textEquals(entry.key.c_str(), data.getId()))
            return replaceExcepParams(data, entry.text);
    raiseNotFound(__LINE__, data.getId());
}

void ExprParserLocalizer::loadInfoFile(const char *fileName, const char *fileLocale)
{
    const std::string name = fileName ? fileName : "";
    const std::string wanted = fileLocale ? fileLocale : "";
    const ComponentRef<IExprParserInfo> info(createInfoObject());
    if (!info)
        raise(__LINE__, ExprExcepData("EXPRLOCEXCEP_ExprParserInfoObjectNotFound"));
    if (info->load(name) < 0)
        raise(__LINE__, ExprExcepData("EXPRLOCEXCEP_InfoFileOpenFailed", "itemName", name.c_str()));
    if (info->setLocale(wanted) < 0)
        raise(__LINE__, ExprExcepData("EXPRLOCEXCEP_InfoFileLocaleFailed", "itemName",
                                      name.c_str(), "conflictItemName", wanted.c_str()));
    try {
        int32_t count = 0;
        check(info->getFuncCount(count));
        for (int32_t i = 0; i < count; ++i) {
            InfoFuncRecord record;
            check(info->getFunc(i, record));
            funcInfos.push_back(ExprFuncInfo{record.id, record.symbol, record.description,
                                             splitList(record.argNames),
                                             splitList(record.argDescs)});
        }
        check(info->getOpCount(count));
        for (int32_t i = 0; i < count; ++i) {
            InfoOpRecord record;
            check(info->getOp(i, record));
            opInfos.push_back(ExprOpInfo{record.id, record.symbol, record.description,
                                         splitList(record.argNames)});
        }
        check(info->getConstCount(count));
        for (int32_t i = 0; i < count; ++i) {
            InfoTextRecord record;
            check(info->getConst(i, record));
            constInfos.push_back(ExprTextPair{record.key, record.text});
        }
        check(info->getVarCount(count));
        for (int32_t i = 0; i < count; ++i) {
            InfoTextRecord record;
            check(info->getVar(i, record));
            varInfos.push_back(ExprTextPair{record.key, record.text});
        }
        check(info->getExcepCount(count));
        for (int32_t i = 0; i < count; ++i) {
            InfoTextRecord record;
            check(info->getExcep(i, record));
            excepTexts.push_back(ExprTextPair{record.key, record.text});
        }
    } catch (const ReadFailed &) {
        raise(__LINE__, ExprExcepData("EXPRLOCEXCEP_InfoFileLoadFailed", "itemName", name.c_str()));
    }
}

std::string ExprParserLocalizer::getFuncPrototype(const ExprFuncInfo &info,
                                                  const ExprSyntax &syntax)
{
    std::string text = info.symbol + "(";
    for (size_t i = 0; i < info.argNames.size(); ++i) {
        text += info.argNames[i];
        if (i + 1 < info.argNames.size()) {
            text.push_back(syntax.argumentSeparator);
            text.push_back(' ');
        }
    }
    return text + ")";
}

std::string ExprParserLocalizer::getOpPrototype(const ExprOpInfo &info)
{
    if (info.argNames.size() == 1)
        return info.symbol + info.argNames[0];
    const std::string left = info.argNames.size() > 0 ? info.argNames[0] : std::string();
    const std::string right = info.argNames.size() > 1 ? info.argNames[1] : std::string();
    return left + info.symbol + right;
}
