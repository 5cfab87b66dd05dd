// Localised texts of the parser's items and errors, read from library info
// files through the ExprParserInfo component. One global instance.
#pragma once

#include "ExprParser/ExprExceptions.h"
#include "ExprParser/ExprInterfaces.h"
#include "ExprParser/ExprMessages.h"

#include <string>
#include <vector>

struct ExprFuncInfo
{
    std::string id;
    std::string symbol;
    std::string description;
    std::vector<std::string> argNames;
    std::vector<std::string> argDescs;
};

struct ExprOpInfo
{
    std::string id;
    std::string symbol;
    std::string description;
    std::vector<std::string> argNames;
};

class ExprParserLocalizerI
{
public:
    virtual void registerInfoFile(const char *fileName) = 0;
    virtual void registerAllInfoFiles(const char *folder, const char *filePattern) = 0;
    virtual void setLocale(const char *locale) = 0;
    virtual std::string getLocale() = 0;
    virtual unsigned getFuncCount() = 0;
    virtual unsigned getOpCount() = 0;
    virtual unsigned getConstCount() = 0;
    virtual unsigned getVarCount() = 0;
    virtual ExprFuncInfo getFuncInfo(const char *id) = 0;
    virtual ExprFuncInfo getFuncInfo(unsigned index) = 0;
    virtual ExprOpInfo getOpInfo(const char *id) = 0;
    virtual ExprOpInfo getOpInfo(unsigned index) = 0;
    virtual ExprTextPair getConstInfo(const char *symbol) = 0;
    virtual ExprTextPair getConstInfo(unsigned index) = 0;
    virtual ExprTextPair getVarInfo(const char *symbol) = 0;
    virtual ExprTextPair getVarInfo(unsigned index) = 0;
    // The localised text of an error with its parameters put in; raises
    // "EXPRDEFEXCEP_ItemNotFound" when there is none for the id.
    virtual std::string getExcepText(const ExprExcepData &data) = 0;
    virtual ~ExprParserLocalizerI() {}
};

class ExprParserLocalizer : public ExprParserLocalizerI
{
public:
    ExprParserLocalizer();

    static ExprParserLocalizer &getInstance();

    void registerInfoFile(const char *fileName) override;
    void registerAllInfoFiles(const char *folder, const char *filePattern) override;
    void setLocale(const char *locale) override;
    std::string getLocale() override;
    unsigned getFuncCount() override;
    unsigned getOpCount() override;
    unsigned getConstCount() override;
    unsigned getVarCount() override;
    ExprFuncInfo getFuncInfo(const char *id) override;
    ExprFuncInfo getFuncInfo(unsigned index) override;
    ExprOpInfo getOpInfo(const char *id) override;
    ExprOpInfo getOpInfo(unsigned index) override;
    ExprTextPair getConstInfo(const char *symbol) override;
    ExprTextPair getConstInfo(unsigned index) override;
    ExprTextPair getVarInfo(const char *symbol) override;
    ExprTextPair getVarInfo(unsigned index) override;
    std::string getExcepText(const ExprExcepData &data) override;

    // Reads one file's records for one locale into the lists.
    void loadInfoFile(const char *fileName, const char *locale);

    // Display prototypes: "f(x, y)" with the syntax's separator; "-x", "x+y".
    static std::string getFuncPrototype(const ExprFuncInfo &info, const ExprSyntax &syntax);
    static std::string getOpPrototype(const ExprOpInfo &info);

private:
    std::vector<ExprFuncInfo> funcInfos;
    std::vector<ExprOpInfo> opInfos;
    std::vector<ExprTextPair> constInfos;
    std::vector<ExprTextPair> varInfos;
    std::vector<std::string> infoFiles;
    std::vector<ExprTextPair> excepTexts;
    std::string locale;
};
