#include "ExprParserRegistrar.h"

#include "ExprParser/ExprMessages.h"
#include "ExprParser/ExprParserTools.h"
#include "TextCompare.h"

using namespace ExprParserInternal;

using namespace ExprParserTools;

namespace {

const char *const SourceName = "ExprParserRegistrar";
// Source lines recorded in the registrar's exceptions.
const int ItemExcepLine = 1136;
const int IndexExcepLine = 1144;
const int PluginVersionLine = 977;
const int PluginConflictLine = 1017;

typedef ExprChainedExceptions<ExprExcepData> ExprError;

// Raised inside plug-in loading when a component call reports a failure.
struct PluginCallFailed
{
};

void check(int32_t status)
{
    if (status < 0)
        throw PluginCallFailed();
}

} // namespace

ExprParserRegistrar::ExprParserRegistrar() : syntax{'.', ','}, varFactory(nullptr) {}

ExprParserRegistrar::~ExprParserRegistrar()
{
    watcher = nullptr;   // whatever goes now goes with its program
    for (OpEntry &entry : ops)
        delete entry.op;
    for (FuncEntry &entry : funcs)
        delete entry.func;
    undefineAllVars();
    delete varFactory;
}

unsigned ExprParserRegistrar::opBucketOf(const char *symbol)
{
    return static_cast<unsigned char>(symbol[0]) % BucketCount;
}

void ExprParserRegistrar::raiseItemExcep(const char *id, const char *itemName,
                                         const char *conflictItemName)
{
    const ExprExcepData data(id, "itemName", itemName ? itemName : "", "conflictItemName",
                             conflictItemName ? conflictItemName : "");
    throw ExprError(ItemExcepLine, SourceName, 0, data, getExcepMessage(data).c_str());
}

void ExprParserRegistrar::raiseIndexExcep(const char *id, unsigned index)
{
    const std::string text = intToText(static_cast<int32_t>(index));
    const ExprExcepData data(id, "itemName", text.c_str());
    throw ExprError(IndexExcepLine, SourceName, 0, data, getExcepMessage(data).c_str());
}

// ---- adding, without tests ----

void ExprParserRegistrar::addOp(ExprOperatorI *op)
{
    OpEntry entry{op, op->getSymbol(), 0};
    entry.length = static_cast<unsigned>(entry.symbol.size());
    std::vector<unsigned> &bucket = opBuckets[opBucketOf(entry.symbol.c_str())];
    auto place = bucket.begin();
    while (place != bucket.end() && ops[*place].length >= entry.length)
        ++place;
    bucket.insert(place, static_cast<unsigned>(ops.size()));
    ops.push_back(entry);
}

void ExprParserRegistrar::addFunc(ExprFunctionI *func)
{
    const std::string name = func->getSymbol();
    funcIndex.insert(std::make_pair(name, static_cast<unsigned>(funcs.size())));
    funcs.push_back(FuncEntry{func, name});
}

void ExprParserRegistrar::addVar(ExprVariableI *var)
{
    VarEntry *entry = new VarEntry{var, static_cast<unsigned>(vars.size())};
    vars.push_back(entry);
    varIndex[var->getSymbol()] = entry;
}

void ExprParserRegistrar::addConst(const std::string &name, double value)
{
    constIndex[name] = static_cast<unsigned>(consts.size());
    consts.push_back(ConstEntry{name, value});
}

// ---- name tests ----

bool ExprParserRegistrar::containsSpace(const std::string &name)
{
    unsigned pos;
    return findSubstring(name, " ", pos);
}

bool ExprParserRegistrar::isFreeOfSyntaxChars(const std::string &name, const ExprSyntax &syntax,
                                              std::string &conflict)
{
    for (char c : name) {
        if (c == syntax.argumentSeparator || c == '(' || c == ')') {
            conflict = std::string(1, c);
            return false;
        }
    }
    return true;
}

bool ExprParserRegistrar::isFreeOfOpSymbols(const std::string &name, std::string &conflict)
{
    for (size_t i = 0; i < name.size(); ++i)
        if (matchOpAt(name.c_str() + i, static_cast<unsigned>(name.size() - i), conflict))
            return false;
    return true;
}

void ExprParserRegistrar::checkOpDef(ExprOperatorI *op)
{
    const std::string s = op->getSymbol() ? op->getSymbol() : "";
    std::string conflict;
    unsigned pos;
    if (s.empty())
        raiseItemExcep("EXPRDEFEXCEP_OpNameNull", s.c_str(), "");
    if (containsSpace(s))
        raiseItemExcep("EXPRDEFEXCEP_OpNameSpace", s.c_str(), "");
    if (op->getPrecedence() < 0 || op->getPrecedence() > 9999)
        raiseItemExcep("EXPRDEFEXCEP_OpPrecedence", s.c_str(), "");
    if (findOp(s.c_str(), op->isUnary(), pos))
        raiseItemExcep("EXPRDEFEXCEP_OpAlreadyDefined", s.c_str(), "");
    if (!isFreeOfSyntaxChars(s, syntax, conflict))
        raiseItemExcep("EXPRDEFEXCEP_OpNameSyntaxConflict", s.c_str(), conflict.c_str());
    for (const FuncEntry &entry : funcs)
        if (findSubstring(entry.name, s, pos))
            raiseItemExcep("EXPRDEFEXCEP_FuncNameOpConflict", entry.name.c_str(), s.c_str());
    for (const ConstEntry &entry : consts)
        if (findSubstring(entry.name, s, pos))
            raiseItemExcep("EXPRDEFEXCEP_ConstNameOpConflict", entry.name.c_str(), s.c_str());
}

void ExprParserRegistrar::checkFuncDef(ExprFunctionI *func)
{
    const std::string s = func->getSymbol() ? func->getSymbol() : "";
    std::string conflict;
    unsigned pos;
    if (s.empty())
        raiseItemExcep("EXPRDEFEXCEP_FuncNameNull", s.c_str(), "");
    if (containsSpace(s))
        raiseItemExcep("EXPRDEFEXCEP_FuncNameSpace", s.c_str(), "");
    if (findFuncExact(s.c_str(), func->getArgCount(), pos))
        raiseItemExcep("EXPRDEFEXCEP_FuncAlreadyDefined", s.c_str(), "");
    if (!isFreeOfSyntaxChars(s, syntax, conflict))
        raiseItemExcep("EXPRDEFEXCEP_FuncNameSyntaxConflict", s.c_str(), conflict.c_str());
    if (!isFreeOfOpSymbols(s, conflict))
        raiseItemExcep("EXPRDEFEXCEP_FuncNameOpConflict", s.c_str(), conflict.c_str());
}

void ExprParserRegistrar::checkVarName(const std::string &s)
{
    std::string conflict;
    unsigned pos;
    if (s.empty())
        raiseItemExcep("EXPRDEFEXCEP_VarNameNull", s.c_str(), "");
    if (containsSpace(s))
        raiseItemExcep("EXPRDEFEXCEP_VarNameSpace", s.c_str(), "");
    if (isVarDefined(s.c_str()))
        raiseItemExcep("EXPRDEFEXCEP_VarAlreadyDefined", s.c_str(), "");
    if (isNumber(s, syntax.decimalPoint))
        raiseItemExcep("EXPRDEFEXCEP_VarNameOnlyNum", s.c_str(), "");
    if (findConst(s.c_str(), pos))
        raiseItemExcep("EXPRDEFEXCEP_VarNameConstConflict", s.c_str(), "");
    if (!isFreeOfSyntaxChars(s, syntax, conflict))
        raiseItemExcep("EXPRDEFEXCEP_VarNameSyntaxConflict", s.c_str(), conflict.c_str());
    if (!isFreeOfOpSymbols(s, conflict))
        raiseItemExcep("EXPRDEFEXCEP_VarNameDelimConflict", s.c_str(), conflict.c_str());
}

void ExprParserRegistrar::checkConstName(const std::string &s)
{
    std::string conflict;
    unsigned pos;
    if (s.empty())
        raiseItemExcep("EXPRDEFEXCEP_ConstNameNull", s.c_str(), "");
    if (containsSpace(s))
        raiseItemExcep("EXPRDEFEXCEP_ConstNameSpace", s.c_str(), "");
    if (findConst(s.c_str(), pos))
        raiseItemExcep("EXPRDEFEXCEP_ConstAlreadyDefined", s.c_str(), "");
    if (isNumber(s, syntax.decimalPoint))
        raiseItemExcep("EXPRDEFEXCEP_ConstNameOnlyNum", s.c_str(), "");
    if (!isFreeOfSyntaxChars(s, syntax, conflict))
        raiseItemExcep("EXPRDEFEXCEP_ConstNameSyntaxConflict", s.c_str(), conflict.c_str());
    if (!isFreeOfOpSymbols(s, conflict))
        raiseItemExcep("EXPRDEFEXCEP_ConstNameOpConflict", s.c_str(), conflict.c_str());
    if (isVarDefined(s.c_str()))
        raiseItemExcep("EXPRDEFEXCEP_ConstNameVarConflict", s.c_str(), "");
}

void ExprParserRegistrar::checkSyntax(const ExprSyntax &candidate)
{
    std::string conflict;
    if (candidate.decimalPoint == candidate.argumentSeparator)
        raiseItemExcep("EXPRDEFEXCEP_SyntaxArgDecConflict", "", "");
    for (const OpEntry &entry : ops)
        if (!isFreeOfSyntaxChars(entry.symbol, candidate, conflict))
            raiseItemExcep("EXPRDEFEXCEP_OpNameSyntaxConflict", entry.symbol.c_str(),
                           conflict.c_str());
    for (const FuncEntry &entry : funcs)
        if (!isFreeOfSyntaxChars(entry.name, candidate, conflict))
            raiseItemExcep("EXPRDEFEXCEP_FuncNameSyntaxConflict", entry.name.c_str(),
                           conflict.c_str());
    for (const ConstEntry &entry : consts)
        if (!isFreeOfSyntaxChars(entry.name, candidate, conflict))
            raiseItemExcep("EXPRDEFEXCEP_ConstNameSyntaxConflict", entry.name.c_str(),
                           conflict.c_str());
}

// ---- public definitions ----

void ExprParserRegistrar::defineVar(ExprVariableI *var)
{
    try {
        checkVarName(var->getSymbol() ? var->getSymbol() : "");
    } catch (const ExprError &) {
        delete var;
        throw;
    }
    addVar(var);
}

void ExprParserRegistrar::redefineVar(ExprVariableI *var)
{
    auto found = varIndex.find(var->getSymbol());
    if (found == varIndex.end()) {
        const std::string name = var->getSymbol();
        delete var;
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", name.c_str(), "");
    }
    if (found->second->var != var) {
        delete found->second->var;
        found->second->var = var;
        itemRemoved();
    }
}

void ExprParserRegistrar::undefineVar(const char *name)
{
    auto found = varIndex.find(name ? name : "");
    if (found == varIndex.end())
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", name, "");
    VarEntry *entry = found->second;
    delete entry->var;
    vars.erase(vars.begin() + entry->position);
    delete entry;
    varIndex.erase(found);
    renumberVars();
    itemRemoved();
}

void ExprParserRegistrar::undefineAllVars()
{
    for (auto &pair : varIndex) {
        delete pair.second->var;
        delete pair.second;
    }
    varIndex.clear();
    vars.clear();
    itemRemoved();
}

ExprVariableI *ExprParserRegistrar::getVar(const char *name)
{
    auto found = varIndex.find(name ? name : "");
    if (found == varIndex.end())
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", name, "");
    return found->second->var;
}

ExprVariableI *ExprParserRegistrar::getVar(unsigned index)
{
    if (index >= vars.size())
        raiseIndexExcep("EXPRDEFEXCEP_ItemNotFound", index);
    return vars[index]->var;
}

unsigned ExprParserRegistrar::getVarCount()
{
    return static_cast<unsigned>(vars.size());
}

void ExprParserRegistrar::defineConst(const char *name, double value)
{
    const std::string text = name ? name : "";
    checkConstName(text);
    addConst(text, value);
}

unsigned ExprParserRegistrar::getConstCount()
{
    return static_cast<unsigned>(consts.size());
}

void ExprParserRegistrar::getConst(unsigned index, std::string &name, double &value)
{
    if (index >= consts.size())
        raiseIndexExcep("EXPRDEFEXCEP_ItemNotFound", index);
    name = consts[index].name;
    value = consts[index].value;
}

void ExprParserRegistrar::undefineConst(const char *name)
{
    unsigned pos;
    if (!findConst(name, pos))
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", name, "");
    consts.erase(consts.begin() + pos);
    rebuildConstIndex();
    itemRemoved();
}

void ExprParserRegistrar::defineFunc(ExprFunctionI *func)
{
    try {
        checkFuncDef(func);
    } catch (const ExprError &) {
        delete func;
        throw;
    }
    addFunc(func);
}

unsigned ExprParserRegistrar::getFuncCount()
{
    return static_cast<unsigned>(funcs.size());
}

ExprFunctionI *ExprParserRegistrar::getFunc(unsigned index)
{
    if (index >= funcs.size())
        raiseIndexExcep("EXPRDEFEXCEP_ItemNotFound", index);
    return funcs[index].func;
}

void ExprParserRegistrar::undefineFunc(ExprFunctionI *func)
{
    unsigned pos;
    if (!findFuncExact(func->getSymbol(), func->getArgCount(), pos))
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", func->getSymbol(), "");
    ExprFunctionI *registered = funcs[pos].func;
    funcs.erase(funcs.begin() + pos);
    rebuildFuncIndex();
    // The registered overload goes; an object offered in its place stays the caller's.
    delete registered;
    itemRemoved();
}

void ExprParserRegistrar::defineOp(ExprOperatorI *op)
{
    try {
        checkOpDef(op);
    } catch (const ExprError &) {
        delete op;
        throw;
    }
    addOp(op);
}

unsigned ExprParserRegistrar::getOpCount()
{
    return static_cast<unsigned>(ops.size());
}

ExprOperatorI *ExprParserRegistrar::getOp(unsigned index)
{
    if (index >= ops.size())
        raiseIndexExcep("EXPRDEFEXCEP_ItemNotFound", index);
    return ops[index].op;
}

void ExprParserRegistrar::undefineOp(ExprOperatorI *op)
{
    const std::string symbol = op->getSymbol();
    unsigned pos;
    if (!findOp(symbol.c_str(), op->isUnary(), pos))
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", symbol.c_str(), "");
    if (!removeOpFromBucket(op))
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", symbol.c_str(), "");
    ops.erase(ops.begin() + pos);
    shiftOpPositions(pos);
    delete op;
    itemRemoved();
}

void ExprParserRegistrar::setSyntax(const ExprSyntax &candidate)
{
    checkSyntax(candidate);
    syntax = candidate;
}

ExprSyntax ExprParserRegistrar::getSyntax()
{
    return syntax;
}

// ---- internal operations ----

void ExprParserRegistrar::setVarFactory(ExprVariableFactoryI *factory)
{
    if (factory == varFactory)
        return;
    delete varFactory;
    varFactory = factory;
}

void ExprParserRegistrar::autoDefineVar(const char *name)
{
    ExprVariableI *var = varFactory ? varFactory->create(name) : nullptr;
    if (!var)
        raiseItemExcep("EXPRDEFEXCEP_ItemNotFound", name, "");
    defineVar(var);
}

bool ExprParserRegistrar::isVarDefined(const char *name)
{
    return varIndex.count(name ? name : "") != 0;
}

bool ExprParserRegistrar::findOp(const char *symbol, bool unary, unsigned &pos)
{
    if (!symbol || !symbol[0])
        return false;
    for (unsigned position : opBuckets[opBucketOf(symbol)]) {
        const OpEntry &entry = ops[position];
        if (textEquals(entry.symbol.c_str(), symbol) && entry.op->isUnary() == unary) {
            pos = position;
            return true;
        }
    }
    return false;
}

bool ExprParserRegistrar::findFunc(const char *name, unsigned &pos)
{
    auto found = funcIndex.find(name ? name : "");
    if (found == funcIndex.end())
        return false;
    pos = found->second;
    return true;
}

bool ExprParserRegistrar::findFuncByArgCount(const char *name, int argCount, unsigned &pos)
{
    auto range = funcIndex.equal_range(name ? name : "");
    if (range.first == range.second)
        return false;
    bool variableFound = false;
    unsigned variablePos = 0;
    for (auto it = range.first; it != range.second; ++it) {
        const int count = funcs[it->second].func->getArgCount();
        if (count == -1 && argCount > 0) {
            if (!variableFound) {
                variableFound = true;
                variablePos = it->second;
            }
        } else if (count == argCount) {
            pos = it->second;
            return true;
        }
    }
    if (variableFound)
        pos = variablePos;
    return variableFound;
}

std::vector<ExprFunctionI *> ExprParserRegistrar::getFuncOverloads(const char *name)
{
    std::vector<ExprFunctionI *> overloads;
    auto range = funcIndex.equal_range(name ? name : "");
    for (auto it = range.first; it != range.second; ++it)
        overloads.push_back(funcs[it->second].func);
    return overloads;
}

bool ExprParserRegistrar::findFuncExact(const char *name, int argCount, unsigned &pos)
{
    auto range = funcIndex.equal_range(name ? name : "");
    for (auto it = range.first; it != range.second; ++it) {
        if (funcs[it->second].func->getArgCount() == argCount) {
            pos = it->second;
            return true;
        }
    }
    return false;
}

bool ExprParserRegistrar::findConst(const char *name, unsigned &pos)
{
    auto found = constIndex.find(name ? name : "");
    if (found == constIndex.end())
        return false;
    pos = found->second;
    return true;
}

bool ExprParserRegistrar::matchOpAt(const char *text, unsigned available, std::string &symbol)
{
    if (available == 0)
        return false;
    for (unsigned position : opBuckets[opBucketOf(text)]) {
        const OpEntry &entry = ops[position];
        if (entry.length > available)
            continue;
        if (prefixEquals(text, entry.symbol.c_str(), available, entry.length)) {
            symbol = entry.symbol;
            return true;
        }
    }
    return false;
}

ExprRegistrarI *ExprParserRegistrar::clone()
{
    ExprParserRegistrar *copy = new ExprParserRegistrar;
    try {
        copy->setSyntax(getSyntax());
        copy->setVarFactory(varFactory ? varFactory->clone() : nullptr);
        for (auto &pair : varIndex)
            copy->addVar(pair.second->var->clone());
        copy->plugins = plugins;
        copy->consts = consts;
        copy->constIndex = constIndex;
        for (const OpEntry &entry : ops)
            copy->addOp(entry.op->clone());
        for (const FuncEntry &entry : funcs)
            copy->addFunc(entry.func->clone());
    } catch (...) {
        delete copy;
        throw;
    }
    return copy;
}

// ---- bookkeeping after removals ----

void ExprParserRegistrar::itemRemoved()
{
    if (watcher)
        watcher->itemRemoved();
}

void ExprParserRegistrar::renumberVars()
{
    for (unsigned i = 0; i < vars.size(); ++i)
        vars[i]->position = i;
}

void ExprParserRegistrar::rebuildConstIndex()
{
    constIndex.clear();
    for (unsigned i = 0; i < consts.size(); ++i)
        constIndex[consts[i].name] = i;
}

void ExprParserRegistrar::rebuildFuncIndex()
{
    funcIndex.clear();
    for (unsigned i = 0; i < funcs.size(); ++i)
        funcIndex.insert(std::make_pair(funcs[i].name, i));
}

bool ExprParserRegistrar::removeOpFromBucket(ExprOperatorI *op)
{
    std::vector<unsigned> &bucket = opBuckets[opBucketOf(op->getSymbol())];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        if (ops[*it].op == op) {
            bucket.erase(it);
            return true;
        }
    }
    return false;
}

void ExprParserRegistrar::shiftOpPositions(unsigned removed)
{
    for (std::vector<unsigned> &bucket : opBuckets)
        for (unsigned &position : bucket)
            if (position > removed)
                --position;
}

// ---- plug-ins ----

void ExprParserRegistrar::loadPlugin(const char *classIdText)
{
    const std::string text = classIdText ? classIdText : "";
    ClassId classId;
    if (!ClassId::fromString(text.c_str(), classId))
        raiseItemExcep("EXPRDEFEXCEP_PluginNotFound", text.c_str(), "");

    void *object = nullptr;
    const int32_t status
        = ClassRegistry::instance().createInstance(classId, IID_IExprParserPlugin, &object);
    if (status == ComponentNoInterface)
        raiseItemExcep("EXPRDEFEXCEP_PluginTypeLibNotFound", "_ExprParserPlugin.tlb", "");
    if (status < 0 || !object)
        raiseItemExcep("EXPRDEFEXCEP_PluginNotFound", text.c_str(), "");

    const ComponentRef<IExprParserPlugin> plugin(static_cast<IExprParserPlugin *>(object));
    plugins.push_back(plugin);

    try {
        std::string version;
        check(plugin->getVersion(version));
        if (version != EXPR_PLUGIN_VERSION) {
            const ExprExcepData data("EXPRDEFEXCEP_PluginVersion", "itemName", text.c_str(),
                                     "conflictItemName", EXPR_PLUGIN_VERSION, "param1",
                                     version.c_str());
            throw ExprError(PluginVersionLine, SourceName, 0, data,
                            getExcepMessage(data).c_str());
        }
        try {
            int32_t count = 0;
            check(plugin->getConstCount(count));
            for (int32_t i = 0; i < count; ++i) {
                PluginConstRecord record;
                check(plugin->getConst(i, record));
                defineConst(record.name.c_str(), record.value);
            }
            check(plugin->getOpCount(count));
            for (int32_t i = 0; i < count; ++i) {
                ExprOperatorI *op = nullptr;
                check(plugin->newOp(i, op));
                if (op)
                    defineOp(op);
            }
            check(plugin->getFuncCount(count));
            for (int32_t i = 0; i < count; ++i) {
                ExprFunctionI *func = nullptr;
                check(plugin->newFunc(i, func));
                if (func)
                    defineFunc(func);
            }
        } catch (ExprError &error) {
            const ExprExcepData data("EXPRDEFEXCEP_PluginDefConflict", "itemName", text.c_str());
            error.add(PluginConflictLine, SourceName, 0, data, getExcepMessage(data).c_str());
            throw;
        }
    } catch (const PluginCallFailed &) {
        raiseItemExcep("EXPRDEFEXCEP_PluginVersion", text.c_str(), EXPR_PLUGIN_VERSION);
    }
}
