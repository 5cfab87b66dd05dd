// Turns an expression text into a flat program of CompiledItem records in
// postfix order, every argument slot wired and constant parts folded.
#pragma once

#include "ExprParser/ExprExceptions.h"
#include "ExprParser/ExprInterfaces.h"
#include "ProgramWatcher.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ExprParserCompiler;

// The compiler's own handling of operators, brackets and separators.
class ExprCompilerDefState : public ExprCompilerStateI
{
public:
    explicit ExprCompilerDefState(ExprParserCompiler *owner) : owner(owner) {}
    void init(ExprCompilerI *compiler, ExprRegistrarI *registrar) override;
    void onOperator(const char *symbol) override;
    void onOpenBracket() override;
    void onCloseBracket() override;
    void onArgSeparator() override;

private:
    ExprParserCompiler *owner;
};

class ExprParserCompiler : public ExprCompilerI
{
public:
    // Reads a defined variable's value from its prefetch record.
    class ExprVarStub : public ExprVariableI
    {
    public:
        ExprVarStub() : target(nullptr) {}
        const char *getSymbol() const override { return ""; }
        double evaluate(unsigned, const double *) override { return *target; }
        ExprVariableI *clone() const override { return new ExprVarStub; }
        void setTarget(const double *address) { target = address; }
        const double *getTarget() const { return target; }

    private:
        const double *target;
    };

    explicit ExprParserCompiler(ExprRegistrarI *registrar);
    ~ExprParserCompiler() override;

    bool isAutoVarDefinitionEnabled() override;
    void compile(const char *expression) override;
    bool isConstantExpr() override;
    unsigned getUsedVarCount() override;
    std::string getUsedVar(unsigned index) override;
    std::string getExpression() override;
    void resetExpression() override;

    void enableAutoVarDefinition(bool enable) override;
    bool redefineVar(ExprVariableI *var) override;
    std::vector<CompiledItem> *getProgram() override;
    void setVarProvider(ExprVarProviderI *provider) override;
    void appendToToken() override;
    void closeToken() override;
    const char *getToken() override;
    int getPos() override;
    void pushValue(const double *value) override;
    ExprVariableI *getVarItem(const char *name) override;
    void pushVar(const char *name) override;
    void pushFunc(ExprFunctionI *func, int argCount) override;
    void pushFuncByName(const char *name, int argCount) override;
    void compileSubExpr(const char *text) override;
    void enterDefaultState() override;
    [[noreturn]] void throwParsingExcep(const char *id, int pos, const char *itemName,
                                        int param1) override;
    [[noreturn]] void throwParsingExcep(const char *id, int pos, const char *itemName) override;
    [[noreturn]] void throwParsingExcep(const char *id, int pos) override;
    [[noreturn]] void throwDefExcep(const char *id, const char *itemName) override;
    ExprCompilerI *clone(ExprRegistrarI *registrar) override;

    // Told whenever the program changes (compiled, reset, a variable record
    // replaced), once it is complete again; null: nobody. A clone has none.
    void setWatcher(ExprParserInternal::ProgramWatcher *newWatcher) { watcher = newWatcher; }

private:
    friend class ExprCompilerDefState;

    enum TokenKind { KindNone = 0, KindValue = 1, KindOperator = 2, KindFunction = 3 };
    enum PendingKind { PendingMarker = 0, PendingOperator = 2, PendingFunction = 3 };

    struct PendingItem
    {
        int precedence;
        int pos;
        int argCount;
        bool hasArg;
        int kind;
        int id;
        ExprParserItemI *item;
        bool owned;
    };

    struct UsedVar
    {
        ExprVariableI *var;
        bool isStub;
        std::string name;
    };

    struct ParseSnapshot
    {
        int pos;
        std::string token;
        std::string stripped;
        std::string lastToken;
        char nextChar;
        std::vector<int> posMap;
        std::vector<PendingItem> opStack;
        std::vector<std::pair<TokenKind, TokenKind>> kindStack;
        ExprCompilerStateI *state;
    };

    int addState(ExprCompilerStateI *state);
    void enterState(ExprCompilerStateI *state);
    void parseExpression(const std::string &text);
    bool flushToken();
    double parseNumber(const std::string &token);

    void onOperator(const char *symbol);
    void onOpenBracket();
    void closeLevel();

    void pushKindLevel();
    void popKindLevel();
    void setKind(TokenKind kind);
    TokenKind prevKind() const;
    TokenKind curKind() const;
    PendingItem *innermostPending();
    void markArgument(bool hasArg);
    bool countArgument();
    void emitItem(const PendingItem &entry, bool resolve);
    ExprVariableI *getVarStub(const std::string &name);
    int findUsedVar(const std::string &name) const;

    void foldConstants();
    void removeConstantItems();
    void pushNaNItem();
    void releaseItem(CompiledItem &record);
    void releaseProgram();
    void clearProgram();
    void programChanged();
    void clearUsedVars();
    void placePrefetches();
    void setPos(int pos) { curPos = pos; }
    int mapPos(int pos) const;
    [[noreturn]] void raise(int line, const ExprExcepData &data);

    std::vector<PendingItem> opStack;
    std::vector<std::pair<TokenKind, TokenKind>> kindStack;
    std::vector<CompiledItem> program;
    ExprSyntax syntax;
    char nextChar;
    int defaultStateIndex;
    std::string stripped;
    std::string expression;
    int curPos;
    std::string token;
    std::string lastToken;
    std::vector<int> posMap;
    std::vector<ParseSnapshot> savedStates;
    std::vector<UsedVar> usedVars;
    std::unordered_map<std::string, size_t> usedVarIndex;
    // Prefetch records made while parsing, first-used first; they are placed
    // at the program's head, most recently first-used first, once parsing ends.
    std::vector<CompiledItem> pendingPrefetches;
    std::vector<ExprCompilerStateI *> states;
    ExprCompilerStateI *currentState;
    bool autoVarDefinition;
    int foldCursor;
    ExprRegistrarI *registrar;
    ExprVarProviderI *varProvider;
    ExprParserInternal::ProgramWatcher *watcher = nullptr;
};
