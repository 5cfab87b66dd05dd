#include "ExprParser/ExprParser.h"

#include "ExprParser/ExprMessages.h"
#include "ExprParser/ExprParserTools.h"
#include "ExprParser/ExprPluginInterfaces.h"
#include "ExprBuiltinKinds.h"
#include "ExprParserCompiler.h"
#include "ExprParserInfo.h"
#include "ExprParserMacroFunc.h"
#include "ExprParserRegistrar.h"
#include "FloatClass.h"
#include "LocaleDecimal.h"
#include "ProgramWatcher.h"
#include "TextCompare.h"

#include <typeinfo>
#include <unordered_map>

using namespace ExprParserInternal;

namespace {

const char *const SourceName = "ExprParser";

typedef ExprChainedExceptions<ExprExcepData> ExprError;

ExprError makeError(int line, const ExprExcepData &data)
{
    return ExprError(line, SourceName, 0, data, getExcepMessage(data).c_str());
}

// The folder part of a path, with its separator ("" for a bare name).
std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Kinds of RunStep: StepCall runs the item; the others compute what their
// item would return, without the call.
enum StepKind {
    StepCall,
    StepCopy,        // the compiler's variable stub: copies the prefetched value
    StepBoundVar,    // a MemVariableEvaluator: the double it points at
    StepAdd,
    StepMinus,
    StepMult,
    StepDiv,
    StepUnaryMinus,
    StepFollow,      // marks the short run of a program planned anew at every run
};

} // namespace

// What the parser's own compiler and registrar tell the parser.
class ExprParser::ComponentWatch final : public ProgramWatcher
{
public:
    explicit ComponentWatch(ExprParser *parser) : parser(parser) {}
    void programChanged() override { parser->followProgram(); }
    void itemRemoved() override { parser->followRemoval(); }

private:
    ExprParser *parser;
};

// ---- MemVariableEvaluator and MemVariableFactory ----

ExprParser::MemVariableEvaluator::MemVariableEvaluator()
    : valueAddress(nullptr), ownValue(0.0)
{
}

const char *ExprParser::MemVariableEvaluator::getSymbol() const
{
    return name.c_str();
}

double ExprParser::MemVariableEvaluator::evaluate(unsigned, const double *)
{
    return *valueAddress;
}

ExprVariableI *ExprParser::MemVariableEvaluator::clone() const
{
    MemVariableEvaluator *copy = new MemVariableEvaluator;
    copy->name = name;
    if (valueAddress == &ownValue) {
        // Own storage is copied, so the clone never reads into this object.
        copy->ownValue = ownValue;
        copy->useOwnValue();
    } else {
        copy->valueAddress = valueAddress;
    }
    return copy;
}

void ExprParser::MemVariableEvaluator::setName(const char *newName)
{
    name = newName ? newName : "";
}

void ExprParser::MemVariableEvaluator::setValueAddress(double *address)
{
    valueAddress = address;
}

void ExprParser::MemVariableEvaluator::useOwnValue()
{
    valueAddress = &ownValue;
}

ExprVariableI *ExprParser::MemVariableFactory::create(const char *name)
{
    MemVariableEvaluator *var = new MemVariableEvaluator;
    var->useOwnValue();
    var->setName(name);
    return var;
}

ExprVariableFactoryI *ExprParser::MemVariableFactory::clone() const
{
    return new MemVariableFactory;
}

// ---- construction, copying, destruction ----

ExprParser::ExprParser()
    : registrar(nullptr), compiler(nullptr), program(nullptr), programBegin(nullptr),
      programEnd(nullptr), itemCount(0), constantResult(0.0)
{
    registrar = new ExprParserRegistrar;
    compiler = new ExprParserCompiler(registrar);
    watchComponents();
    registrar->setSyntax(ExprSyntax{'.', ','});
    registrar->setVarFactory(new MemVariableFactory);
    enableAutoVarDefinition(false, nullptr);
    defineDefaultOps();
    defineDefaultFuncs();
    defineDefaultConsts();
    resetExpression();
}

ExprParser::ExprParser(const ExprParser &other)
    : ExprRegistrarPublicI(), ExprCompilerPublicI(), registrar(nullptr), compiler(nullptr),
      program(nullptr), programBegin(nullptr), programEnd(nullptr), itemCount(0),
      constantResult(0.0)
{
    ExprParser &source = const_cast<ExprParser &>(other);
    adoptComponents(source.getCompiler(), source.getRegistrar());
    try {
        compile(source.getExpression().c_str());
    } catch (const ExprException &) {
        resetExpression();
    }
}

ExprParser::ExprParser(ExprCompilerI *compiler, ExprRegistrarI *registrar)
    : registrar(nullptr), compiler(nullptr), program(nullptr), programBegin(nullptr),
      programEnd(nullptr), itemCount(0), constantResult(0.0)
{
    adoptComponents(compiler, registrar);
}

ExprParser &ExprParser::operator=(const ExprParser &other)
{
    if (this == &other)
        return *this;
    ExprParser &source = const_cast<ExprParser &>(other);
    adoptComponents(source.getCompiler(), source.getRegistrar());
    try {
        compile(source.getExpression().c_str());
    } catch (const ExprException &) {
        resetExpression();
    }
    return *this;
}

ExprParser::~ExprParser()
{
    delete compiler;
    delete registrar;
    delete watch;
}

void ExprParser::adoptComponents(ExprCompilerI *otherCompiler, ExprRegistrarI *otherRegistrar)
{
    // The clones are made before the current components go, so a parser may
    // adopt its own components.
    ExprRegistrarI *newRegistrar = otherRegistrar->clone();
    ExprCompilerI *newCompiler = nullptr;
    try {
        newCompiler = otherCompiler->clone(newRegistrar);
    } catch (...) {
        delete newRegistrar;
        throw;
    }
    delete compiler;
    delete registrar;
    registrar = newRegistrar;
    compiler = newCompiler;
    watchComponents();
    refreshProgramCache();
}

void ExprParser::watchComponents()
{
    program = compiler->getProgram();
    if (!watch)
        watch = new ComponentWatch(this);
    auto *ownCompiler = dynamic_cast<ExprParserCompiler *>(compiler);
    auto *ownRegistrar = dynamic_cast<ExprParserRegistrar *>(registrar);
    if (ownCompiler)
        ownCompiler->setWatcher(watch);
    if (ownRegistrar)
        ownRegistrar->setWatcher(watch);
    followEachRun = !ownCompiler;
}

void ExprParser::followProgram()
{
    refreshProgramCache();
}

void ExprParser::followRemoval()
{
    // An item the program runs may be gone: the NaN program takes its place,
    // as when it is undefined through the parser itself.
    if (!replacingVar)
        resetExpression();
}

// ---- registrar operations ----

void ExprParser::defineVar(ExprVariableI *var)
{
    registrar->defineVar(var);
}

void ExprParser::redefineVar(ExprVariableI *var)
{
    try {
        compiler->redefineVar(var);
    } catch (const ExprError &) {
        resetExpression();
        delete var;
        throw;
    }
    // The program runs the new variable object now (the compiler has told
    // the watch), so the registrar may delete the old one without a reset.
    struct Replacing
    {
        bool &flag;
        explicit Replacing(bool &flag) : flag(flag) { flag = true; }
        ~Replacing() { flag = false; }
    };
    try {
        Replacing replacing(replacingVar);
        registrar->redefineVar(var);
    } catch (const ExprError &) {
        resetExpression();
        throw;
    }
}

void ExprParser::undefineVar(const char *name)
{
    registrar->undefineVar(name);
    resetExpression();
}

void ExprParser::undefineAllVars()
{
    registrar->undefineAllVars();
    resetExpression();
}

ExprVariableI *ExprParser::getVar(const char *name)
{
    return registrar->getVar(name);
}

ExprVariableI *ExprParser::getVar(unsigned index)
{
    return registrar->getVar(index);
}

unsigned ExprParser::getVarCount()
{
    return registrar->getVarCount();
}

void ExprParser::loadPlugin(const char *classId)
{
    registrar->loadPlugin(classId);
}

void ExprParser::defineConst(const char *name, double value)
{
    registrar->defineConst(name, value);
}

unsigned ExprParser::getConstCount()
{
    return registrar->getConstCount();
}

void ExprParser::getConst(unsigned index, std::string &name, double &value)
{
    registrar->getConst(index, name, value);
}

void ExprParser::undefineConst(const char *name)
{
    registrar->undefineConst(name);
    resetExpression();
}

void ExprParser::defineFunc(ExprFunctionI *func)
{
    registrar->defineFunc(func);
}

unsigned ExprParser::getFuncCount()
{
    return registrar->getFuncCount();
}

ExprFunctionI *ExprParser::getFunc(unsigned index)
{
    return registrar->getFunc(index);
}

void ExprParser::undefineFunc(ExprFunctionI *func)
{
    registrar->undefineFunc(func);
    resetExpression();
}

void ExprParser::defineOp(ExprOperatorI *op)
{
    registrar->defineOp(op);
}

unsigned ExprParser::getOpCount()
{
    return registrar->getOpCount();
}

ExprOperatorI *ExprParser::getOp(unsigned index)
{
    return registrar->getOp(index);
}

void ExprParser::undefineOp(ExprOperatorI *op)
{
    registrar->undefineOp(op);
    resetExpression();
}

void ExprParser::setSyntax(const ExprSyntax &syntax)
{
    registrar->setSyntax(syntax);
}

ExprSyntax ExprParser::getSyntax()
{
    return registrar->getSyntax();
}

// ---- compiler operations ----

bool ExprParser::isAutoVarDefinitionEnabled()
{
    return compiler->isAutoVarDefinitionEnabled();
}

void ExprParser::compile(const char *expression)
{
    try {
        compiler->compile(expression);
    } catch (...) {
        // A half-built program must never run: fall back to the NaN program.
        resetExpression();
        throw;
    }
    if (followEachRun)
        refreshProgramCache();
}

bool ExprParser::isConstantExpr()
{
    return compiler->isConstantExpr();
}

unsigned ExprParser::getUsedVarCount()
{
    return compiler->getUsedVarCount();
}

std::string ExprParser::getUsedVar(unsigned index)
{
    return compiler->getUsedVar(index);
}

std::string ExprParser::getExpression()
{
    return compiler->getExpression();
}

void ExprParser::resetExpression()
{
    compiler->resetExpression();
    if (followEachRun)
        refreshProgramCache();
}

// ---- evaluation ----

void ExprParser::refreshProgramCache()
{
    programBegin = program->data();
    programEnd = programBegin + program->size();
    itemCount = static_cast<unsigned>(program->size());
    if (program->back().isConstant) {
        constantResult = program->back().value;
        itemCount = 0;
    }
    planRun();
    if (followEachRun)
        shortRun.op = StepFollow;   // evaluate() plans anew before each run
}

void ExprParser::planRun()
{
    runSteps.clear();
    shortRun.op = StepCall;
    if (itemCount == 0)
        return;
    // Prefetch records stand first. A variable read by a single stub is
    // written straight to that stub's destination, and the stub is left out.
    unsigned prefetchCount = 0;
    while (prefetchCount < itemCount && programBegin[prefetchCount].isVarPrefetch)
        ++prefetchCount;
    std::vector<unsigned> stubUses(prefetchCount, 0);
    std::vector<double *> singleUseDest(prefetchCount, nullptr);
    std::vector<unsigned> stubOf(itemCount, prefetchCount);   // prefetch read by a stub
    std::unordered_map<const double *, unsigned> prefetchAt;
    for (unsigned p = 0; p < prefetchCount; ++p)
        prefetchAt[&programBegin[p].value] = p;
    for (unsigned i = prefetchCount; i < itemCount; ++i) {
        const ExprParserItemI *item = programBegin[i].item;
        if (typeid(*item) != typeid(ExprParserCompiler::ExprVarStub))
            continue;
        const auto found = prefetchAt.find(
            static_cast<const ExprParserCompiler::ExprVarStub *>(item)->getTarget());
        if (found == prefetchAt.end())
            continue;
        stubOf[i] = found->second;
        if (++stubUses[found->second] == 1)
            singleUseDest[found->second] = programBegin[i].dest;
    }
    std::vector<bool> skipped(itemCount, false);
    for (unsigned i = prefetchCount; i < itemCount; ++i)
        skipped[i] = stubOf[i] < prefetchCount && stubUses[stubOf[i]] == 1;

    runSteps.reserve(itemCount);
    for (unsigned i = 0; i < itemCount; ++i) {
        if (skipped[i])
            continue;
        CompiledItem &record = programBegin[i];
        ExprParserItemI *item = record.item;
        RunStep step{StepCall, record.dest, record.args, record.argCount, item};
        if (i < prefetchCount && stubUses[i] == 1)
            step.dest = singleUseDest[i];
        const std::type_info &type = typeid(*item);
        if (type == typeid(ExprParserCompiler::ExprVarStub)) {
            step.kind = StepCopy;
            step.args = static_cast<const ExprParserCompiler::ExprVarStub *>(item)->getTarget();
        } else if (type == typeid(MemVariableEvaluator)) {
            step.kind = StepBoundVar;
        } else {
            switch (builtinArithmetic(item)) {
            case BuiltinAdd: step.kind = StepAdd; break;
            case BuiltinMinus: step.kind = StepMinus; break;
            case BuiltinMult: step.kind = StepMult; break;
            case BuiltinDiv: step.kind = StepDiv; break;
            case BuiltinUnaryMinus: step.kind = StepUnaryMinus; break;
            default: break;
            }
        }
        runSteps.push_back(step);
    }
    planShortRun();
}

void ExprParser::planShortRun()
{
    // Two steps: a bound variable written straight into one argument of a
    // binary operator. The other argument is then written by no step, so it
    // holds the constant the compiler put there.
    if (runSteps.size() != 2)
        return;
    const RunStep &read = runSteps[0];
    const RunStep &op = runSteps[1];
    const bool binary = op.kind == StepAdd || op.kind == StepMinus || op.kind == StepMult
                        || op.kind == StepDiv;
    if (read.kind != StepBoundVar || !binary || op.argCount != 2)
        return;
    double *args = const_cast<double *>(op.args);
    if (read.dest != args && read.dest != args + 1)
        return;
    shortRun.op = op.kind;
    shortRun.var = static_cast<MemVariableEvaluator *>(read.item);
    shortRun.varSlot = read.dest;
    shortRun.varFirst = read.dest == args;
    shortRun.constSlot = shortRun.varFirst ? args + 1 : args;
    shortRun.dest = op.dest;
}

// Runs one step: the result goes where its record's dest points, as the
// record's item would put it. Written as a chain of tests, so that each place
// of the straight-line code below keeps its own well-predicted branches.
#define EXPR_RUN_STEP                                                                        \
    {                                                                                        \
        const int kind = step->kind;                                                         \
        if (kind == StepCopy)                                                                \
            result = *step->args;                                                            \
        else if (kind == StepBoundVar)                                                       \
            result = *static_cast<MemVariableEvaluator *>(step->item)->getValueAddress();    \
        else if (kind == StepMult)                                                           \
            result = step->args[0] * step->args[1];                                          \
        else if (kind == StepAdd)                                                            \
            result = step->args[0] + step->args[1];                                          \
        else if (kind == StepMinus)                                                          \
            result = step->args[0] - step->args[1];                                          \
        else if (kind == StepDiv)                                                            \
            result = step->args[0] / step->args[1];                                          \
        else if (kind == StepUnaryMinus)                                                     \
            result = -step->args[0];                                                         \
        else                                                                                 \
            result = step->item->evaluate(step->argCount, step->args);                       \
        *step->dest = result;                                                                \
        ++step;                                                                              \
    }

// Tells the compiler which way a branch mostly goes, so that it lays that way
// out as straight code.
#if defined(__GNUC__) || defined(__clang__)
#define EXPR_LIKELY(condition) __builtin_expect(static_cast<bool>(condition), 1)
#else
#define EXPR_LIKELY(condition) (condition)
#endif

inline double ExprParser::runShort()
{
    // The same reads, writes and operation as the program's two steps, in
    // the same order and with the same operand order, so results and the
    // records' contents are unchanged; only the dispatch goes. The
    // operation works on the values in registers rather than reading back
    // the slot just written. Laid out to run straight through for a
    // variable times a constant, the commonest short formula (a scale
    // factor): at a few nanoseconds a run, each taken branch shows.
    const double value = *shortRun.var->getValueAddress();
    *shortRun.varSlot = value;
    const double other = *shortRun.constSlot;
    double a = other, b = value;
    if (EXPR_LIKELY(shortRun.varFirst)) {
        a = value;
        b = other;
    }
    double result;
    if (EXPR_LIKELY(shortRun.op == StepMult))
        result = a * b;
    else if (shortRun.op == StepAdd)
        result = a + b;
    else if (shortRun.op == StepMinus)
        result = a - b;
    else
        result = a / b;
    *shortRun.dest = result;
    return result;
}

inline double ExprParser::runStepLoop()
{
    const RunStep *step = runSteps.data();
    // The last step writes the last record's value: the result.
    double result = 0.0;
    // Straight-line code entered by the step count: programs of up to 30 steps
    // run in one pass, longer ones as a loop over passes of 30 after a first,
    // shorter pass.
    size_t remaining = runSteps.size();
    size_t pass = remaining % 30 == 0 ? 30 : remaining % 30;
    do {
        switch (pass) {
        case 30: EXPR_RUN_STEP [[fallthrough]];
        case 29: EXPR_RUN_STEP [[fallthrough]];
        case 28: EXPR_RUN_STEP [[fallthrough]];
        case 27: EXPR_RUN_STEP [[fallthrough]];
        case 26: EXPR_RUN_STEP [[fallthrough]];
        case 25: EXPR_RUN_STEP [[fallthrough]];
        case 24: EXPR_RUN_STEP [[fallthrough]];
        case 23: EXPR_RUN_STEP [[fallthrough]];
        case 22: EXPR_RUN_STEP [[fallthrough]];
        case 21: EXPR_RUN_STEP [[fallthrough]];
        case 20: EXPR_RUN_STEP [[fallthrough]];
        case 19: EXPR_RUN_STEP [[fallthrough]];
        case 18: EXPR_RUN_STEP [[fallthrough]];
        case 17: EXPR_RUN_STEP [[fallthrough]];
        case 16: EXPR_RUN_STEP [[fallthrough]];
        case 15: EXPR_RUN_STEP [[fallthrough]];
        case 14: EXPR_RUN_STEP [[fallthrough]];
        case 13: EXPR_RUN_STEP [[fallthrough]];
        case 12: EXPR_RUN_STEP [[fallthrough]];
        case 11: EXPR_RUN_STEP [[fallthrough]];
        case 10: EXPR_RUN_STEP [[fallthrough]];
        case 9: EXPR_RUN_STEP [[fallthrough]];
        case 8: EXPR_RUN_STEP [[fallthrough]];
        case 7: EXPR_RUN_STEP [[fallthrough]];
        case 6: EXPR_RUN_STEP [[fallthrough]];
        case 5: EXPR_RUN_STEP [[fallthrough]];
        case 4: EXPR_RUN_STEP [[fallthrough]];
        case 3: EXPR_RUN_STEP [[fallthrough]];
        case 2: EXPR_RUN_STEP [[fallthrough]];
        case 1: EXPR_RUN_STEP break;
        default: break;
        }
        remaining -= pass;
        pass = 30;
    } while (remaining > 0);
    return result;
}

double ExprParser::evaluate()
{
    if (shortRun.op != StepCall) {
        if (EXPR_LIKELY(shortRun.op != StepFollow))
            return runShort();
        return evaluateFollowing();
    }
    if (itemCount == 0)
        return constantResult;
    return runStepLoop();
}

double ExprParser::evaluateFollowing()
{
    // The compiler tells nobody of its changes: plan its program as it is now.
    struct FollowAgain
    {
        ExprParser &parser;
        ~FollowAgain() { parser.followEachRun = true; parser.shortRun.op = StepFollow; }
    } followAgain{*this};
    followEachRun = false;
    refreshProgramCache();
    if (itemCount == 0)
        return constantResult;
    if (shortRun.op != StepCall)
        return runShort();
    return runStepLoop();
}
#undef EXPR_RUN_STEP
#undef EXPR_LIKELY

double ExprParser::evaluate(const char *expression)
{
    compile(expression);
    return evaluate();
}

void ExprParser::evaluateBatch(unsigned count, double *results)
{
    for (unsigned i = 0; i < count; ++i)
        results[i] = evaluate();
}

double ExprParser::getLastResult()
{
    // The last record holds the last run's result, or the folded value.
    return program->empty() ? getNaN() : program->back().value;
}

bool ExprParser::isResultFinite()
{
    return isFiniteValue(getLastResult());
}

bool ExprParser::isResultNaN()
{
    return isNaNValue(getLastResult());
}

double ExprParser::getNaN()
{
    return ExprParserTools::nanValue();
}

// ---- variables, macros, removal, locale ----

void ExprParser::defineVar(const char *name, double *address)
{
    if (!address)
        throw makeError(__LINE__, ExprExcepData("EXPRDEFEXCEP_VarAddressNull", "itemName", name ? name : ""));
    MemVariableEvaluator *var = new MemVariableEvaluator;
    var->setValueAddress(address);
    var->setName(name);
    registrar->defineVar(var);
}

void ExprParser::redefineVar(const char *name, double *address)
{
    if (!address)
        throw makeError(__LINE__, ExprExcepData("EXPRDEFEXCEP_VarAddressNull", "itemName", name ? name : ""));
    MemVariableEvaluator *var = new MemVariableEvaluator;
    var->setValueAddress(address);
    var->setName(name);
    redefineVar(static_cast<ExprVariableI *>(var));
}

void ExprParser::enableAutoVarDefinition(bool enable, ExprVariableFactoryI *factory)
{
    registrar->setVarFactory(factory ? factory : new MemVariableFactory);
    compiler->enableAutoVarDefinition(enable);
}

void ExprParser::defineMacro(const char *prototype, const char *expression,
                             const char *description)
{
    ExprMacroFct *macro = new ExprMacroFct;
    try {
        macro->initMacro(prototype, expression, description, compiler, registrar);
    } catch (...) {
        delete macro;
        throw;
    }
    defineFunc(macro);
}

void ExprParser::undefineFuncById(const char *id)
{
    const unsigned count = getFuncCount();
    for (unsigned i = 0; i < count; ++i) {
        ExprFunctionI *func = getFunc(i);
        if (textEquals(func->getId(), id)) {
            undefineFunc(func);
            return;
        }
    }
}

void ExprParser::undefineFuncsByName(const char *name)
{
    for (ExprFunctionI *func : registrar->getFuncOverloads(name))
        undefineFunc(func);
}

void ExprParser::undefineOpById(const char *id)
{
    const unsigned count = getOpCount();
    for (unsigned i = 0; i < count; ++i) {
        ExprOperatorI *op = getOp(i);
        if (textEquals(op->getId(), id)) {
            undefineOp(op);
            return;
        }
    }
}

void ExprParser::undefineOpsBySymbol(const char *symbol)
{
    unsigned index;
    if (registrar->findOp(symbol, false, index))
        undefineOp(getOp(index));
    if (registrar->findOp(symbol, true, index))
        undefineOp(getOp(index));
}

void ExprParser::useLocaleSettings()
{
    char separator;
    if (!userDecimalSeparator(separator))
        return;
    ExprSyntax syntax = getSyntax();
    syntax.argumentSeparator = separator == ',' ? ';' : ',';
    syntax.decimalPoint = separator;
    setSyntax(syntax);
}

// ---- plug-ins ----

void ExprParser::loadAllPlugins(const char *folder, const char *filePattern)
{
    std::vector<std::string> paths;
    ExprParserTools::findFilesInDirs(std::vector<std::string>{folder ? folder : ""},
                                     std::vector<std::string>{filePattern ? filePattern : ""},
                                     paths);

    const ComponentRef<IExprParserInfo> info(createInfoObject());
    if (!info)
        throw makeError(__LINE__, ExprExcepData("EXPRLOCEXCEP_ExprParserInfoObjectNotFound"));

    ExprError errors;
    for (const std::string &path : paths) {
        LibraryInfoRecord library;
        if (info->load(path) < 0 || info->getLibInfo(library) < 0) {
            errors.addAll(makeError(
                __LINE__, ExprExcepData("EXPRLOCEXCEP_InfoFileOpenFailed", "itemName",
                                        path.c_str())));
            continue;
        }
        if (!textEquals(library.type.c_str(), "plugin"))
            continue;
        // A plug-in library beside its info file provides the class when it
        // is first created.
        ClassId classId;
        if (!library.fileName.empty() && ClassId::fromString(library.data.c_str(), classId)
            && !ClassRegistry::instance().isRegistered(classId))
            ClassRegistry::instance().registerLibrary(classId,
                                                      folderOf(path) + library.fileName);
        try {
            loadPlugin(library.data.c_str());
        } catch (const ExprError &error) {
            errors.addAll(error);
        }
    }
    if (errors.getCount() > 0)
        throw errors;
}
