// The component interfaces of plug-ins and of the library information object.
// Operations return a ComponentStatus; results come back through out
// arguments. Objects are the parser's own items, so a plug-in runs in the
// parser's process and is built against ExprItems.h.
#pragma once

#include "ExprParser/ClassRegistry.h"
#include "ExprParser/ExprItems.h"

#include <string>

// The interface version a plug-in must report.
#define EXPR_PLUGIN_VERSION "14"

// {BE4F0687-5394-4FF9-8952-D7DE8D1BB625}
inline const ClassId IID_IExprParserPlugin = {
    0xBE4F0687, 0x5394, 0x4FF9, {0x89, 0x52, 0xD7, 0xDE, 0x8D, 0x1B, 0xB6, 0x25}};
// {147A3E26-1E27-432A-8641-6D9D60C45D1C}
inline const ClassId IID_IExprParserInfo = {
    0x147A3E26, 0x1E27, 0x432A, {0x86, 0x41, 0x6D, 0x9D, 0x60, 0xC4, 0x5D, 0x1C}};
// {3BCC6067-DCD2-4FD7-B817-834571A3CFC7}
inline const ClassId CLSID_ExprParserInfo = {
    0x3BCC6067, 0xDCD2, 0x4FD7, {0xB8, 0x17, 0x83, 0x45, 0x71, 0xA3, 0xCF, 0xC7}};

struct PluginConstRecord
{
    std::string name;
    double value = 0.0;
};

class IExprParserPlugin : public ComponentI
{
public:
    virtual int32_t getConstCount(int32_t &count) = 0;
    virtual int32_t getConst(int32_t index, PluginConstRecord &record) = 0;
    virtual int32_t getFuncCount(int32_t &count) = 0;
    // A new function object, handed over to the caller.
    virtual int32_t newFunc(int32_t index, ExprFunctionI *&func) = 0;
    virtual int32_t getOpCount(int32_t &count) = 0;
    virtual int32_t newOp(int32_t index, ExprOperatorI *&op) = 0;
    virtual int32_t getVersion(std::string &version) = 0;
};

// Records of a library info file. Lists are joined with ",".
struct InfoFuncRecord
{
    std::string id, symbol, argNames, argDescs, description;
};
struct InfoOpRecord
{
    std::string id, symbol, argNames, description;
};
// A constant or variable (symbol, description) or an error text (id,
// message template).
struct InfoTextRecord
{
    std::string key, text;
};
struct LibraryInfoRecord
{
    std::string name, version, description;
    std::string type;       // "plugin" for a plug-in library
    std::string fileName;   // the library's file, beside the info file
    std::string data;       // for a plug-in: its class identifier text
};

class IExprParserInfo : public ComponentI
{
public:
    // Reads one library info file.
    virtual int32_t load(const std::string &path) = 0;
    // Selects the locale whose records the getters return.
    virtual int32_t setLocale(const std::string &locale) = 0;
    virtual int32_t getFuncCount(int32_t &count) = 0;
    virtual int32_t getFunc(int32_t index, InfoFuncRecord &record) = 0;
    virtual int32_t getOp(int32_t index, InfoOpRecord &record) = 0;
    virtual int32_t getConst(int32_t index, InfoTextRecord &record) = 0;
    virtual int32_t getVar(int32_t index, InfoTextRecord &record) = 0;
    virtual int32_t getLibInfo(LibraryInfoRecord &record) = 0;
    virtual int32_t getOpCount(int32_t &count) = 0;
    virtual int32_t getConstCount(int32_t &count) = 0;
    virtual int32_t getVarCount(int32_t &count) = 0;
    virtual int32_t getExcepCount(int32_t &count) = 0;
    virtual int32_t getExcep(int32_t index, InfoTextRecord &record) = 0;
};

// Makes the built-in ExprParserInfo class known to the class registry (done
// once on first use by the parser; callable again after an unregistration).
void registerExprParserInfoClass();
