// The registry of names: variables, constants, functions, operators, the
// syntax characters, the variable factory and the loaded plug-ins.
#pragma once

#include "ExprParser/ClassRegistry.h"
#include "ExprParser/ExprExceptions.h"
#include "ExprParser/ExprInterfaces.h"
#include "ExprParser/ExprPluginInterfaces.h"
#include "ProgramWatcher.h"

#include <map>
#include <string>
#include <vector>

class ExprParserRegistrar : public ExprRegistrarI
{
public:
    ExprParserRegistrar();
    ~ExprParserRegistrar() override;

    void defineVar(ExprVariableI *var) override;
    void redefineVar(ExprVariableI *var) override;
    void undefineVar(const char *name) override;
    void undefineAllVars() override;
    ExprVariableI *getVar(const char *name) override;
    ExprVariableI *getVar(unsigned index) override;
    unsigned getVarCount() override;
    void loadPlugin(const char *classId) override;
    void defineConst(const char *name, double value) override;
    unsigned getConstCount() override;
    void getConst(unsigned index, std::string &name, double &value) override;
    void undefineConst(const char *name) override;
    void defineFunc(ExprFunctionI *func) override;
    unsigned getFuncCount() override;
    ExprFunctionI *getFunc(unsigned index) override;
    void undefineFunc(ExprFunctionI *func) override;
    void defineOp(ExprOperatorI *op) override;
    unsigned getOpCount() override;
    ExprOperatorI *getOp(unsigned index) override;
    void undefineOp(ExprOperatorI *op) override;
    void setSyntax(const ExprSyntax &syntax) override;
    ExprSyntax getSyntax() override;

    void setVarFactory(ExprVariableFactoryI *factory) override;
    void autoDefineVar(const char *name) override;
    bool isVarDefined(const char *name) override;
    bool findOp(const char *symbol, bool unary, unsigned &pos) override;
    bool findFunc(const char *name, unsigned &pos) override;
    bool findFuncByArgCount(const char *name, int argCount, unsigned &pos) override;
    std::vector<ExprFunctionI *> getFuncOverloads(const char *name) override;
    bool findFuncExact(const char *name, int argCount, unsigned &pos) override;
    bool findConst(const char *name, unsigned &pos) override;
    bool matchOpAt(const char *text, unsigned available, std::string &symbol) override;
    ExprRegistrarI *clone() override;

    enum { BucketCount = 26 };
    // Bucket of a symbol's first byte, read as unsigned.
    static unsigned opBucketOf(const char *symbol);

    // Told whenever a defined item is deleted (undefined or replaced), so
    // that the holder of a compiled program naming it can drop the program;
    // null: nobody. A clone has none.
    void setWatcher(ExprParserInternal::ProgramWatcher *newWatcher) { watcher = newWatcher; }

private:
    void itemRemoved();

    ExprParserInternal::ProgramWatcher *watcher = nullptr;

    struct OpEntry
    {
        ExprOperatorI *op;
        std::string symbol;
        unsigned length;
    };
    struct FuncEntry
    {
        ExprFunctionI *func;
        std::string name;
    };
    struct VarEntry
    {
        ExprVariableI *var;
        unsigned position;
    };
    struct ConstEntry
    {
        std::string name;
        double value;
    };

    [[noreturn]] void raiseItemExcep(const char *id, const char *itemName,
                                     const char *conflictItemName);
    [[noreturn]] void raiseIndexExcep(const char *id, unsigned index);

    void addOp(ExprOperatorI *op);
    void addFunc(ExprFunctionI *func);
    void addVar(ExprVariableI *var);
    void addConst(const std::string &name, double value);

    void checkOpDef(ExprOperatorI *op);
    void checkFuncDef(ExprFunctionI *func);
    void checkVarName(const std::string &name);
    void checkConstName(const std::string &name);
    void checkSyntax(const ExprSyntax &syntax);
    bool isFreeOfSyntaxChars(const std::string &name, const ExprSyntax &syntax,
                             std::string &conflict);
    bool isFreeOfOpSymbols(const std::string &name, std::string &conflict);
    bool containsSpace(const std::string &name);

    void renumberVars();
    void rebuildConstIndex();
    void rebuildFuncIndex();
    bool removeOpFromBucket(ExprOperatorI *op);
    void shiftOpPositions(unsigned removed);

    std::vector<unsigned> opBuckets[BucketCount];
    std::vector<OpEntry> ops;
    std::multimap<std::string, unsigned> funcIndex;
    std::vector<FuncEntry> funcs;
    std::map<std::string, VarEntry *> varIndex;
    std::vector<VarEntry *> vars;
    std::map<std::string, unsigned> constIndex;
    std::vector<ConstEntry> consts;
    ExprSyntax syntax;
    ExprVariableFactoryI *varFactory;
    std::vector<ComponentRef<IExprParserPlugin>> plugins;
};
