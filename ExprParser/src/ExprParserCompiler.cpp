#include "ExprParserCompiler.h"

#include "ExprParser/ExprMessages.h"
#include "ExprParser/ExprParserTools.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

using namespace ExprParserTools;

namespace {

const char *const SourceName = "ExprParserCompiler";
// Source lines recorded in the compiler's exceptions.
const int DefExcepLine = 987;
const int ParsingExcepLine4 = 998;
const int ParsingExcepLine2 = 1006;
const int ParsingExcepLine3 = 1017;

const int FunctionPrecedence = 10000;

typedef ExprChainedExceptions<ExprExcepData> ExprError;

// Numbers are read the same way whatever the program's locale.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

// ---- ExprCompilerDefState ----

void ExprCompilerDefState::init(ExprCompilerI *compiler, ExprRegistrarI *registrar)
{
    ExprCompilerStateI::init(compiler, registrar);
}

void ExprCompilerDefState::onOperator(const char *symbol)
{
    owner->onOperator(symbol);
}

void ExprCompilerDefState::onOpenBracket()
{
    owner->onOpenBracket();
}

void ExprCompilerDefState::onCloseBracket()
{
    owner->closeLevel();
}

void ExprCompilerDefState::onArgSeparator()
{
    owner->closeLevel();
}

// ---- construction ----

ExprParserCompiler::ExprParserCompiler(ExprRegistrarI *registrar)
    : syntax{'.', ','}, nextChar(0), defaultStateIndex(0), curPos(0), currentState(nullptr),
      autoVarDefinition(false), foldCursor(0), registrar(registrar), varProvider(nullptr)
{
    defaultStateIndex = addState(new ExprCompilerDefState(this));
    resetExpression();
}

ExprParserCompiler::~ExprParserCompiler()
{
    releaseProgram();
    clearUsedVars();
    for (ExprCompilerStateI *state : states)
        delete state;
}

int ExprParserCompiler::addState(ExprCompilerStateI *state)
{
    states.push_back(state);
    return static_cast<int>(states.size()) - 1;
}

ExprCompilerI *ExprParserCompiler::clone(ExprRegistrarI *registrar)
{
    ExprParserCompiler *copy = new ExprParserCompiler(registrar);
    copy->autoVarDefinition = autoVarDefinition;
    return copy;
}

// ---- public operations ----

bool ExprParserCompiler::isAutoVarDefinitionEnabled()
{
    return autoVarDefinition;
}

void ExprParserCompiler::enableAutoVarDefinition(bool enable)
{
    autoVarDefinition = enable;
}

void ExprParserCompiler::compile(const char *text)
{
    // The watcher hears of the new program once it is complete (or of the
    // NaN program when compiling fails), not of the empty one in between.
    clearProgram();
    try {
        syntax = registrar->getSyntax();
        expression = text ? text : "";
        parseExpression(expression);
        placePrefetches();

        // Each stub reads the value of its prefetch record at the program's head.
        size_t record = 0;
        for (size_t i = usedVars.size(); i > 0; --i) {
            UsedVar &used = usedVars[i - 1];
            if (!used.isStub)
                continue;
            static_cast<ExprVarStub *>(used.var)->setTarget(&program[record].value);
            program[record].dest = &program[record].value;
            ++record;
        }

        foldConstants();
        removeConstantItems();
    } catch (...) {
        // A half-built program must never run, whoever asked for the
        // compile: the NaN program takes its place.
        resetExpression();
        throw;
    }
    if (!program.empty())
        program.back().dest = &program.back().value;
    else
        pushNaNItem();
    programChanged();
}

bool ExprParserCompiler::isConstantExpr()
{
    return !program.empty() && program.back().isConstant;
}

unsigned ExprParserCompiler::getUsedVarCount()
{
    return static_cast<unsigned>(usedVars.size());
}

std::string ExprParserCompiler::getUsedVar(unsigned index)
{
    if (index >= usedVars.size())
        throwDefExcep("EXPRDEFEXCEP_ItemNotFound", intToText(static_cast<int32_t>(index)).c_str());
    return usedVars[index].name;
}

std::string ExprParserCompiler::getExpression()
{
    return expression;
}

void ExprParserCompiler::resetExpression()
{
    clearProgram();
    pushNaNItem();
    programChanged();
}

void ExprParserCompiler::clearProgram()
{
    clearUsedVars();
    posMap.clear();
    expression.clear();
    opStack.clear();
    kindStack.clear();
    token.clear();
    lastToken.clear();
    releaseProgram();
}

void ExprParserCompiler::programChanged()
{
    if (watcher)
        watcher->programChanged();
}

bool ExprParserCompiler::redefineVar(ExprVariableI *var)
{
    const std::string name = var->getSymbol();
    const int used = findUsedVar(name);
    if (used < 0 || !usedVars[used].isStub)
        return false;
    for (CompiledItem &record : program) {
        if (record.item && name == record.item->getSymbol()) {
            record.item = var;
            programChanged();
            return true;
        }
    }
    return false;
}

std::vector<CompiledItem> *ExprParserCompiler::getProgram()
{
    return &program;
}

void ExprParserCompiler::setVarProvider(ExprVarProviderI *provider)
{
    varProvider = provider;
}

// ---- token and state operations for the states ----

void ExprParserCompiler::appendToToken()
{
    if (curPos >= 0 && static_cast<size_t>(curPos) < stripped.size())
        token.push_back(stripped[curPos]);
}

void ExprParserCompiler::closeToken()
{
    lastToken = token;
    token.clear();
}

const char *ExprParserCompiler::getToken()
{
    return token.c_str();
}

int ExprParserCompiler::getPos()
{
    return curPos;
}

void ExprParserCompiler::enterState(ExprCompilerStateI *state)
{
    currentState = state;
    state->init(this, registrar);
}

void ExprParserCompiler::enterDefaultState()
{
    enterState(states[defaultStateIndex]);
}

// ---- raising ----

int ExprParserCompiler::mapPos(int pos) const
{
    if (pos < 0)
        return pos;
    if (static_cast<size_t>(pos) < posMap.size())
        return posMap[pos];
    if (posMap.empty())
        return pos;
    return posMap.back() + 1 + (pos - static_cast<int>(posMap.size()));
}

void ExprParserCompiler::raise(int line, const ExprExcepData &data)
{
    throw ExprError(line, SourceName, 0, data, getExcepMessage(data).c_str());
}

void ExprParserCompiler::throwParsingExcep(const char *id, int pos, const char *itemName,
                                           int param1)
{
    const std::string posText = intToText(mapPos(pos));
    const std::string paramText = intToText(param1);
    raise(ParsingExcepLine4,
          ExprExcepData(id, "pos", posText.c_str(), "itemName", itemName ? itemName : "",
                        "param1", paramText.c_str()));
}

void ExprParserCompiler::throwParsingExcep(const char *id, int pos, const char *itemName)
{
    const std::string posText = intToText(mapPos(pos));
    raise(ParsingExcepLine3,
          ExprExcepData(id, "pos", posText.c_str(), "itemName", itemName ? itemName : ""));
}

void ExprParserCompiler::throwParsingExcep(const char *id, int pos)
{
    const std::string posText = intToText(mapPos(pos));
    raise(ParsingExcepLine2, ExprExcepData(id, "pos", posText.c_str()));
}

void ExprParserCompiler::throwDefExcep(const char *id, const char *itemName)
{
    raise(DefExcepLine, ExprExcepData(id, "itemName", itemName ? itemName : ""));
}

// ---- parsing ----

void ExprParserCompiler::parseExpression(const std::string &text)
{
    stripSpaces(text, stripped, posMap);
    if (stripped.empty())
        return;
    pushKindLevel();
    closeToken();
    nextChar = 0;
    curPos = 0;
    enterDefaultState();

    const int length = static_cast<int>(stripped.size());
    std::string symbol;
    while (curPos < length) {
        char c = stripped[curPos];
        nextChar = curPos + 1 < length ? stripped[curPos + 1] : 0;
        if (!currentState->onChar(c)) {
            if (registrar->matchOpAt(stripped.c_str() + curPos,
                                     static_cast<unsigned>(length - curPos), symbol))
                currentState->onOperator(symbol.c_str());
            else if (c == syntax.argumentSeparator)
                currentState->onArgSeparator();
            else if (c == '(')
                currentState->onOpenBracket();
            else if (c == ')')
                currentState->onCloseBracket();
            else
                token.push_back(c);
        }
        curPos = curPos + 1;
    }
    currentState->onEnd();
    flushToken();

    for (size_t i = opStack.size(); i > 0; --i) {
        const PendingItem &entry = opStack[i - 1];
        if (entry.kind == PendingMarker)
            throwParsingExcep("EXPRPARSINGEXCEP_MissingCloseBracket", entry.pos);
        emitItem(entry, true);
    }
}

double ExprParserCompiler::parseNumber(const std::string &text)
{
    std::string number = text;
    if (syntax.decimalPoint != '.') {
        const size_t point = number.find(syntax.decimalPoint);
        if (point != std::string::npos)
            number[point] = '.';
    }
    if (number == ".")
        return 0.0;
    return strtod_l(number.c_str(), nullptr, cLocale());
}

bool ExprParserCompiler::flushToken()
{
    if (token.empty())
        return true;
    bool result = true;
    const int start = curPos - static_cast<int>(token.size());
    if (curKind() != KindNone && curKind() != KindOperator)
        throwParsingExcep("EXPRPARSINGEXCEP_MissingOp", start, token.c_str());

    unsigned index;
    if (static_cast<size_t>(curPos) < stripped.size() && stripped[curPos] == '(') {
        if (!registrar->findFunc(token.c_str(), index))
            throwParsingExcep("EXPRPARSINGEXCEP_UndefinedFunc", start, token.c_str());
        markArgument(true);
        setKind(KindFunction);
        ExprFunctionI *func = registrar->getFunc(index);
        ExprCompilerStateI *argState = func->getArgState();
        if (!argState) {
            opStack.push_back(PendingItem{FunctionPrecedence, start, 0, false, PendingFunction,
                                          static_cast<int>(index), func, false});
        } else {
            enterState(argState);
            result = false;
        }
    } else if (isNumber(token, syntax.decimalPoint)) {
        const double value = parseNumber(token);
        pushValue(&value);
    } else if (registrar->findConst(token.c_str(), index)) {
        std::string name;
        double value;
        registrar->getConst(index, name, value);
        pushValue(&value);
    } else {
        try {
            pushVar(token.c_str());
        } catch (const ExprError &) {
            throwParsingExcep("EXPRPARSINGEXCEP_UndefinedVar", start, token.c_str());
        }
    }
    closeToken();
    return result;
}

void ExprParserCompiler::onOperator(const char *symbol)
{
    if (!flushToken())
        return;
    markArgument(true);
    setKind(KindOperator);
    const TokenKind before = prevKind();
    const bool unary = before == KindNone || before == KindOperator;
    unsigned index;
    if (!registrar->findOp(symbol, unary, index))
        throwParsingExcep("EXPRPARSINGEXCEP_InvalidOpSyntax", curPos, symbol);
    setPos(curPos + static_cast<int>(std::strlen(symbol)) - 1);
    if (curPos >= static_cast<int>(stripped.size()) - 1)
        throwParsingExcep("EXPRPARSINGEXCEP_UnexpectedOp", curPos);

    ExprOperatorI *op = registrar->getOp(index);
    const int precedence = op->getPrecedence();
    if (!opStack.empty() && opStack.back().kind != PendingMarker) {
        int p = precedence;
        const PendingItem &top = opStack.back();
        if (p == top.precedence && top.kind == PendingOperator
            && static_cast<ExprOperatorI *>(top.item)->isUnary())
            p = top.precedence + 1;
        while (!opStack.empty() && opStack.back().kind != PendingMarker
               && opStack.back().precedence >= p) {
            const PendingItem entry = opStack.back();
            emitItem(entry, true);
            opStack.pop_back();
        }
    }
    opStack.push_back(PendingItem{precedence, curPos, unary ? 1 : 2, false, PendingOperator,
                                  static_cast<int>(index), op, false});
}

void ExprParserCompiler::onOpenBracket()
{
    // A bracket right after a value or a finished call has no operator before it.
    const bool afterName = !token.empty();
    if (!flushToken())
        return;
    if (curKind() != KindFunction && nextChar == ')')
        throwParsingExcep("EXPRPARSINGEXCEP_InvalidSyntax", curPos);
    if (!afterName && (curKind() == KindValue || curKind() == KindFunction))
        throwParsingExcep("EXPRPARSINGEXCEP_MissingOp", curPos, "(");
    markArgument(false);
    opStack.push_back(PendingItem{-1, curPos, 0, false, PendingMarker, -1, nullptr, false});
    pushKindLevel();
}

void ExprParserCompiler::closeLevel()
{
    if (!flushToken())
        return;
    if (curKind() == KindOperator)
        throwParsingExcep("EXPRPARSINGEXCEP_UnexpectedOp", curPos);
    popKindLevel();
    const char c = stripped[curPos];
    const bool separator = c == syntax.argumentSeparator;
    if (separator) {
        if (curKind() != KindFunction)
            throwParsingExcep("EXPRPARSINGEXCEP_InvalidArgSeparator", curPos);
        pushKindLevel();
        if (nextChar == ')')
            throwParsingExcep("EXPRPARSINGEXCEP_UselessArgSeparator", curPos);
    }
    int emitted = 0;
    while (!opStack.empty() && opStack.back().kind != PendingMarker) {
        const PendingItem entry = opStack.back();
        emitItem(entry, true);
        opStack.pop_back();
        ++emitted;
    }
    if (opStack.empty()) {
        if (separator)
            throwParsingExcep("EXPRPARSINGEXCEP_InvalidArgSeparator", curPos);
        throwParsingExcep("EXPRPARSINGEXCEP_MissingOpenBracket", curPos);
    }
    const bool had = countArgument();
    if (emitted == 0 && separator && !had)
        throwParsingExcep("EXPRPARSINGEXCEP_UselessArgSeparator", curPos);
    if (!separator) {
        opStack.pop_back();
        if (curKind() != KindFunction)
            setKind(KindValue);
    }
    markArgument(!separator && (nextChar == ')' || nextChar == syntax.argumentSeparator) ? had
                                                                                        : false);
}

// ---- argument bookkeeping ----

void ExprParserCompiler::pushKindLevel()
{
    kindStack.push_back(std::make_pair(KindNone, KindNone));
}

void ExprParserCompiler::popKindLevel()
{
    if (!kindStack.empty())
        kindStack.pop_back();
}

void ExprParserCompiler::setKind(TokenKind kind)
{
    if (kindStack.empty())
        return;
    kindStack.back().first = kindStack.back().second;
    kindStack.back().second = kind;
}

ExprParserCompiler::TokenKind ExprParserCompiler::prevKind() const
{
    return kindStack.empty() ? KindNone : kindStack.back().first;
}

ExprParserCompiler::TokenKind ExprParserCompiler::curKind() const
{
    return kindStack.empty() ? KindNone : kindStack.back().second;
}

ExprParserCompiler::PendingItem *ExprParserCompiler::innermostPending()
{
    if (opStack.empty())
        return nullptr;
    if (opStack.back().kind != PendingMarker)
        return &opStack.back();
    if (opStack.size() < 2)
        return nullptr;
    return &opStack[opStack.size() - 2];
}

void ExprParserCompiler::markArgument(bool hasArg)
{
    if (PendingItem *entry = innermostPending())
        entry->hasArg = hasArg;
}

bool ExprParserCompiler::countArgument()
{
    PendingItem *entry = innermostPending();
    if (!entry || !entry->hasArg)
        return false;
    if (entry->kind == PendingFunction)
        ++entry->argCount;
    return true;
}

void ExprParserCompiler::emitItem(const PendingItem &entry, bool resolve)
{
    CompiledItem record;
    record.item = entry.item;
    if (entry.kind == PendingFunction) {
        ExprFunctionI *func = static_cast<ExprFunctionI *>(entry.item);
        if (resolve && entry.id >= 0) {
            const std::string name = registrar->getFunc(static_cast<unsigned>(entry.id))->getSymbol();
            unsigned index;
            if (!registrar->findFuncByArgCount(name.c_str(), entry.argCount, index))
                throwParsingExcep("EXPRPARSINGEXCEP_OverloadedFuncNotFound", entry.pos,
                                  name.c_str(), entry.argCount);
            func = registrar->getFunc(index);
            record.item = func;
        }
        func->bindParser(this, registrar);
    }
    record.argCount = static_cast<unsigned>(entry.argCount);
    if (record.argCount > 0)
        record.args = new double[record.argCount]();
    record.owned = entry.owned;
    record.pos = entry.pos;
    program.push_back(record);
}

// ---- values and variables ----

void ExprParserCompiler::pushValue(const double *value)
{
    setKind(KindValue);
    CompiledItem record;
    record.value = *value;
    record.isConstant = true;
    record.pos = curPos - static_cast<int>(token.size());
    program.push_back(record);
    markArgument(true);
}

void ExprParserCompiler::pushVar(const char *name)
{
    CompiledItem record;
    record.item = getVarItem(name);
    record.pos = curPos - static_cast<int>(token.size());
    program.push_back(record);
    setKind(KindValue);
    markArgument(true);
}

int ExprParserCompiler::findUsedVar(const std::string &name) const
{
    const auto found = usedVarIndex.find(name);
    return found == usedVarIndex.end() ? -1 : static_cast<int>(found->second);
}

ExprVariableI *ExprParserCompiler::getVarItem(const char *name)
{
    if (registrar->isVarDefined(name))
        return getVarStub(name);
    if (autoVarDefinition) {
        try {
            registrar->autoDefineVar(name);
        } catch (const ExprError &) {
        }
    }
    if (!registrar->isVarDefined(name)) {
        ExprVariableI *provided = varProvider ? varProvider->getVariable(name) : nullptr;
        if (!provided)
            throwDefExcep("EXPRDEFEXCEP_ItemNotFound", name);
        usedVarIndex[name] = usedVars.size();
        usedVars.push_back(UsedVar{provided, false, name});
        return provided;
    }
    return getVarStub(name);
}

ExprVariableI *ExprParserCompiler::getVarStub(const std::string &name)
{
    const int used = findUsedVar(name);
    if (used >= 0)
        return usedVars[used].var;
    CompiledItem prefetch;
    prefetch.item = registrar->getVar(name.c_str());
    prefetch.isVarPrefetch = true;
    prefetch.pos = 0;
    ExprVarStub *stub = new ExprVarStub;
    usedVarIndex[name] = usedVars.size();
    usedVars.push_back(UsedVar{stub, true, name});
    pendingPrefetches.push_back(prefetch);
    return stub;
}

void ExprParserCompiler::pushFunc(ExprFunctionI *func, int argCount)
{
    emitItem(PendingItem{FunctionPrecedence, curPos, argCount, false, PendingFunction, -1, func,
                         true},
             false);
    setKind(KindFunction);
    markArgument(true);
}

void ExprParserCompiler::pushFuncByName(const char *name, int argCount)
{
    unsigned index;
    if (!registrar->findFuncByArgCount(name, argCount, index))
        throwParsingExcep("EXPRPARSINGEXCEP_OverloadedFuncNotFound", curPos, name, argCount);
    emitItem(PendingItem{FunctionPrecedence, curPos, argCount, false, PendingFunction,
                         static_cast<int>(index), registrar->getFunc(index), false},
             true);
    setKind(KindFunction);
    markArgument(true);
}

void ExprParserCompiler::compileSubExpr(const char *text)
{
    const size_t before = program.size();
    savedStates.push_back(ParseSnapshot{curPos, token, stripped, lastToken, nextChar, posMap,
                                        opStack, kindStack, currentState});
    kindStack.clear();
    opStack.clear();
    try {
        parseExpression(text ? text : "");
    } catch (...) {
        savedStates.pop_back();
        throw;
    }
    const ParseSnapshot snapshot = savedStates.back();
    savedStates.pop_back();
    curPos = snapshot.pos;
    token = snapshot.token;
    stripped = snapshot.stripped;
    lastToken = snapshot.lastToken;
    nextChar = snapshot.nextChar;
    posMap = snapshot.posMap;
    opStack = snapshot.opStack;
    kindStack = snapshot.kindStack;
    currentState = snapshot.state;
    if (program.size() == before)
        throwParsingExcep("EXPRPARSINGEXCEP_InvalidSyntax", 0);
}

// ---- wiring and folding ----

void ExprParserCompiler::foldConstants()
{
    if (program.empty())
        return;
    // Walks the tree from its root, the last record, without recursion so
    // that deeply nested expressions cannot exhaust the stack. A record's
    // arguments are the subtrees that end just before it, rightmost first.
    struct Frame
    {
        int index;
        int nextArg;
        bool foldable;
    };
    const int root = static_cast<int>(program.size()) - 1;
    foldCursor = root - 1;
    if (program[root].isConstant)
        return;
    std::vector<Frame> frames;
    frames.push_back(Frame{root, static_cast<int>(program[root].argCount) - 1,
                           program[root].item->isConstant()});
    while (!frames.empty()) {
        Frame &frame = frames.back();
        CompiledItem &record = program[frame.index];
        if (frame.nextArg >= 0) {
            double *slot = &record.args[frame.nextArg];
            --frame.nextArg;
            while (foldCursor >= 0 && program[foldCursor].isVarPrefetch)
                --foldCursor;
            if (foldCursor < 0)
                throwParsingExcep("EXPRPARSINGEXCEP_InternalError", -1);
            CompiledItem &child = program[foldCursor];
            child.dest = slot;
            if (child.isConstant) {
                *slot = child.value;
                --foldCursor;
                continue;
            }
            const int childIndex = foldCursor;
            foldCursor = childIndex - 1;
            frames.push_back(Frame{childIndex, static_cast<int>(child.argCount) - 1,
                                   child.item->isConstant()});
            continue;
        }
        const bool folded = frame.foldable;
        if (folded) {
            record.value = record.item->evaluate(record.argCount, record.args);
            record.isConstant = true;
        }
        frames.pop_back();
        if (!frames.empty()) {
            *record.dest = folded ? record.value : 0.0;
            if (!folded)
                frames.back().foldable = false;
        }
    }
    // Every record left of the root's subtree must be a prefetch record;
    // anything else would never receive a destination.
    for (int i = foldCursor; i >= 0; --i)
        if (!program[i].isVarPrefetch)
            throwParsingExcep("EXPRPARSINGEXCEP_InternalError", -1);
}

void ExprParserCompiler::removeConstantItems()
{
    if (program.empty())
        return;
    const size_t last = program.size() - 1;
    size_t kept = 0;
    for (size_t i = 0; i < program.size(); ++i) {
        if (i != last && program[i].isConstant) {
            releaseItem(program[i]);
            continue;
        }
        if (kept != i)
            program[kept] = program[i];
        ++kept;
    }
    program.resize(kept);
}

void ExprParserCompiler::pushNaNItem()
{
    CompiledItem record;
    record.value = nanValue();
    record.isConstant = true;
    program.push_back(record);
    program.back().dest = &program.back().value;
}

void ExprParserCompiler::releaseItem(CompiledItem &record)
{
    delete[] record.args;
    record.args = nullptr;
    if (record.owned)
        delete record.item;
    record.item = nullptr;
    record.owned = false;
}

void ExprParserCompiler::releaseProgram()
{
    for (CompiledItem &record : program)
        releaseItem(record);
    program.clear();
}

void ExprParserCompiler::clearUsedVars()
{
    for (UsedVar &used : usedVars)
        if (used.isStub)
            delete used.var;
    usedVars.clear();
    usedVarIndex.clear();
    pendingPrefetches.clear();
}

void ExprParserCompiler::placePrefetches()
{
    // One insertion for all, instead of one at the head per variable.
    program.insert(program.begin(), pendingPrefetches.rbegin(), pendingPrefetches.rend());
    pendingPrefetches.clear();
}
