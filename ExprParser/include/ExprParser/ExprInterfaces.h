// The registrar's and the compiler's interfaces and the compiled program's
// record. ExprParser implements the two public ones by forwarding.
#pragma once

#include "ExprParser/ExprItems.h"

#include <string>
#include <vector>

// The parser's two syntax characters.
struct ExprSyntax
{
    char decimalPoint;
    char argumentSeparator;
};
typedef ExprSyntax ExprSyntaxChars;

// One record of a compiled program.
struct CompiledItem
{
    ExprParserItemI *item = nullptr;   // null in a record holding only a value
    double value = 0.0;                // constant value, or the record's own result slot
    bool isConstant = false;           // folded: the record is not run
    double *args = nullptr;            // argCount doubles that earlier records fill
    unsigned argCount = 0;
    double *dest = nullptr;            // where the result goes
    bool owned = false;                // the program deletes item
    int pos = 0;                       // position in the blank-free text
    bool isVarPrefetch = false;        // reads a variable once per run, at the head
};

class ExprRegistrarPublicI
{
public:
    virtual void defineVar(ExprVariableI *var) = 0;
    virtual void redefineVar(ExprVariableI *var) = 0;
    virtual void undefineVar(const char *name) = 0;
    virtual void undefineAllVars() = 0;
    virtual ExprVariableI *getVar(const char *name) = 0;
    virtual ExprVariableI *getVar(unsigned index) = 0;
    virtual unsigned getVarCount() = 0;
    virtual void loadPlugin(const char *classId) = 0;
    virtual void defineConst(const char *name, double value) = 0;
    virtual unsigned getConstCount() = 0;
    virtual void getConst(unsigned index, std::string &name, double &value) = 0;
    virtual void undefineConst(const char *name) = 0;
    virtual void defineFunc(ExprFunctionI *func) = 0;
    virtual unsigned getFuncCount() = 0;
    virtual ExprFunctionI *getFunc(unsigned index) = 0;
    virtual void undefineFunc(ExprFunctionI *func) = 0;
    virtual void defineOp(ExprOperatorI *op) = 0;
    virtual unsigned getOpCount() = 0;
    virtual ExprOperatorI *getOp(unsigned index) = 0;
    virtual void undefineOp(ExprOperatorI *op) = 0;
    virtual void setSyntax(const ExprSyntax &syntax) = 0;
    virtual ExprSyntax getSyntax() = 0;
    virtual ~ExprRegistrarPublicI() {}
};

class ExprRegistrarI : public ExprRegistrarPublicI
{
public:
    // Deletes the installed factory and takes ownership of the new one.
    virtual void setVarFactory(ExprVariableFactoryI *factory) = 0;
    virtual void autoDefineVar(const char *name) = 0;
    virtual bool isVarDefined(const char *name) = 0;
    virtual bool findOp(const char *symbol, bool unary, unsigned &pos) = 0;
    virtual bool findFunc(const char *name, unsigned &pos) = 0;
    virtual bool findFuncByArgCount(const char *name, int argCount, unsigned &pos) = 0;
    virtual std::vector<ExprFunctionI *> getFuncOverloads(const char *name) = 0;
    virtual bool findFuncExact(const char *name, int argCount, unsigned &pos) = 0;
    virtual bool findConst(const char *name, unsigned &pos) = 0;
    // The longest operator symbol that begins text (available characters).
    virtual bool matchOpAt(const char *text, unsigned available, std::string &symbol) = 0;
    virtual ExprRegistrarI *clone() = 0;
};

class ExprCompilerPublicI
{
public:
    virtual bool isAutoVarDefinitionEnabled() = 0;
    virtual void compile(const char *expression) = 0;
    virtual bool isConstantExpr() = 0;
    virtual unsigned getUsedVarCount() = 0;
    virtual std::string getUsedVar(unsigned index) = 0;
    virtual std::string getExpression() = 0;
    virtual void resetExpression() = 0;
    virtual ~ExprCompilerPublicI() {}
};

// An outside source of variables for names the registrar does not know.
class ExprVarProviderI
{
public:
    virtual ExprVariableI *getVariable(const char *name) = 0;
    virtual ~ExprVarProviderI() {}
};

class ExprCompilerI : public ExprCompilerPublicI
{
public:
    virtual void enableAutoVarDefinition(bool enable) = 0;
    virtual bool redefineVar(ExprVariableI *var) = 0;
    virtual std::vector<CompiledItem> *getProgram() = 0;
    virtual void setVarProvider(ExprVarProviderI *provider) = 0;
    virtual void appendToToken() = 0;
    virtual void closeToken() = 0;
    virtual const char *getToken() = 0;
    virtual int getPos() = 0;
    virtual void pushValue(const double *value) = 0;
    virtual ExprVariableI *getVarItem(const char *name) = 0;
    virtual void pushVar(const char *name) = 0;
    virtual void pushFunc(ExprFunctionI *func, int argCount) = 0;
    virtual void pushFuncByName(const char *name, int argCount) = 0;
    virtual void compileSubExpr(const char *text) = 0;
    virtual void enterDefaultState() = 0;
    [[noreturn]] virtual void throwParsingExcep(const char *id, int pos, const char *itemName,
                                                int param1) = 0;
    [[noreturn]] virtual void throwParsingExcep(const char *id, int pos, const char *itemName) = 0;
    [[noreturn]] virtual void throwParsingExcep(const char *id, int pos) = 0;
    [[noreturn]] virtual void throwDefExcep(const char *id, const char *itemName) = 0;
    virtual ExprCompilerI *clone(ExprRegistrarI *registrar) = 0;
};
