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

#include <cmath>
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
// item would return, without the call. An operation reads its operands where
// they lie; its "Prev" forms take the named operand from the step just
// before, which wrote it: the value is still in hand, and reading it back
// from memory would only lengthen the chain of dependent steps.
enum StepKind {
    StepCall,
    StepCopy,        // the compiler's variable stub: copies the prefetched value
    StepBoundVar,    // a MemVariableEvaluator: the double it points at
    // Binary operations: plain, left operand from the step before, right one.
    StepAdd, StepAddPrevLeft, StepAddPrevRight,
    StepMinus, StepMinusPrevLeft, StepMinusPrevRight,
    StepMult, StepMultPrevLeft, StepMultPrevRight,
    StepDiv, StepDivPrevLeft, StepDivPrevRight,
    StepPower, StepPowerPrevLeft, StepPowerPrevRight,
    // Operations on one operand: plain, operand from the step before.
    StepUnaryMinus, StepUnaryMinusPrev,
    StepSin, StepSinPrev,
    StepCos, StepCosPrev,
    StepTan, StepTanPrev,
    StepSqrt, StepSqrtPrev,
    StepAbs, StepAbsPrev,
    StepLog, StepLogPrev,
    StepLog10, StepLog10Prev,
};

// The plain step of a built-in operator or function, or StepCall.
int stepKindOf(int builtin)
{
    switch (builtin) {
    case BuiltinAdd: return StepAdd;
    case BuiltinMinus: return StepMinus;
    case BuiltinMult: return StepMult;
    case BuiltinDiv: return StepDiv;
    case BuiltinPower: return StepPower;
    case BuiltinUnaryMinus: return StepUnaryMinus;
    case BuiltinSin: return StepSin;
    case BuiltinCos: return StepCos;
    case BuiltinTan: return StepTan;
    case BuiltinSqrt: return StepSqrt;
    case BuiltinAbs: return StepAbs;
    case BuiltinLog: return StepLog;
    case BuiltinLog10: return StepLog10;
    default: return StepCall;
    }
}

bool isBinaryStep(int kind)
{
    return kind >= StepAdd && kind <= StepPower && (kind - StepAdd) % 3 == 0;
}

bool isOneOperandStep(int kind)
{
    return kind >= StepUnaryMinus && kind <= StepLog10 && (kind - StepUnaryMinus) % 2 == 0;
}

// How a program runs as a whole (ShortRun::form).
enum ShortForm {
    ShortSteps,              // its steps
    ShortConstant,           // the folded value
    // One operation on a bound variable and a constant, the variable first or second.
    ShortMultVarFirst, ShortMultVarSecond,
    ShortAddVarFirst, ShortAddVarSecond,
    ShortMinusVarFirst, ShortMinusVarSecond,
    ShortDivVarFirst, ShortDivVarSecond,
    ShortFollow,             // planned anew at every run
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
        shortRun.form = ShortFollow;   // evaluate() plans anew before each run
}

void ExprParser::planRun()
{
    runSteps.clear();
    shortRun.form = ShortConstant;
    if (itemCount == 0)
        return;
    shortRun.form = ShortSteps;
    CompiledItem *const records = programBegin;
    // Prefetch records stand first: each reads one variable once per run. The
    // compiler's stubs then copy the value into the argument slots that use it.
    unsigned prefetchCount = 0;
    while (prefetchCount < itemCount && records[prefetchCount].isVarPrefetch)
        ++prefetchCount;
    std::unordered_map<const double *, unsigned> prefetchAt;
    for (unsigned p = 0; p < prefetchCount; ++p)
        prefetchAt[&records[p].value] = p;
    std::vector<unsigned> stubUses(prefetchCount, 0);
    std::vector<double *> singleUseDest(prefetchCount, nullptr);
    std::vector<unsigned> stubOf(itemCount, prefetchCount);   // the prefetch a stub reads
    std::unordered_map<const double *, unsigned> stubInto;   // slot -> the stub writing it
    for (unsigned i = prefetchCount; i < itemCount; ++i) {
        const ExprParserItemI *item = records[i].item;
        if (typeid(*item) != typeid(ExprParserCompiler::ExprVarStub))
            continue;
        const auto found = prefetchAt.find(
            static_cast<const ExprParserCompiler::ExprVarStub *>(item)->getTarget());
        if (found == prefetchAt.end())
            continue;
        stubOf[i] = found->second;
        stubInto[records[i].dest] = i;
        if (++stubUses[found->second] == 1)
            singleUseDest[found->second] = records[i].dest;
    }
    // A variable read by a single stub is written by its prefetch straight to
    // that stub's slot. A step that reads its operands in place (an operation,
    // or a call with one argument) reads a variable read by several stubs from
    // its prefetch record. Either way the stub has no step.
    std::vector<bool> skipped(itemCount, false);
    for (unsigned i = prefetchCount; i < itemCount; ++i)
        skipped[i] = stubOf[i] < prefetchCount && stubUses[stubOf[i]] == 1;
    std::vector<int> kinds(itemCount, StepCall);
    for (unsigned i = prefetchCount; i < itemCount; ++i) {
        const ExprParserItemI *item = records[i].item;
        int kind = stepKindOf(builtinOperator(item));
        if (kind == StepCall)
            kind = stepKindOf(builtinFunction(item));
        const unsigned operands = isBinaryStep(kind) ? 2 : isOneOperandStep(kind) ? 1 : 0;
        if (operands == records[i].argCount)
            kinds[i] = kind;
    }
    auto readsInPlace = [&](unsigned i) {
        return kinds[i] != StepCall || records[i].argCount == 1;
    };
    auto operand = [&](unsigned i, unsigned k) -> const double * {
        double *slot = &records[i].args[k];
        const auto stub = stubInto.find(slot);
        if (stub == stubInto.end() || stubUses[stubOf[stub->second]] == 1)
            return slot;
        skipped[stub->second] = true;
        return &records[stubOf[stub->second]].value;
    };

    runSteps.reserve(itemCount);
    for (unsigned i = 0; i < itemCount; ++i) {
        CompiledItem &record = records[i];
        ExprParserItemI *item = record.item;
        RunStep step{kinds[i], record.argCount, record.dest, record.args, nullptr, item};
        if (i < prefetchCount && stubUses[i] == 1)
            step.dest = singleUseDest[i];
        const std::type_info &type = typeid(*item);
        if (type == typeid(ExprParserCompiler::ExprVarStub)) {
            step.kind = StepCopy;
            step.left = static_cast<const ExprParserCompiler::ExprVarStub *>(item)->getTarget();
        } else if (type == typeid(MemVariableEvaluator)) {
            step.kind = StepBoundVar;
        } else if (i >= prefetchCount && readsInPlace(i)) {
            step.left = operand(i, 0);
            if (isBinaryStep(step.kind))
                step.right = operand(i, 1);
        }
        runSteps.push_back(step);
    }
    // Stubs are marked while their users are planned, which come later.
    size_t kept = 0;
    for (unsigned i = 0; i < itemCount; ++i)
        if (!skipped[i])
            runSteps[kept++] = runSteps[i];
    runSteps.resize(kept);
    // The straight-line code runs a first pass of this many steps, then passes of 30.
    firstPass = kept % 30 == 0 && kept > 0 ? 30 : kept % 30;

    planShortRun();

    // Operands the step just before wrote are taken as it left them.
    const double *previous = nullptr;
    for (RunStep &step : runSteps) {
        if (isBinaryStep(step.kind) && step.left == previous)
            step.kind += StepAddPrevLeft - StepAdd;
        else if (isBinaryStep(step.kind) && step.right == previous)
            step.kind += StepAddPrevRight - StepAdd;
        else if (isOneOperandStep(step.kind) && step.left == previous)
            step.kind += StepUnaryMinusPrev - StepUnaryMinus;
        previous = step.dest;
    }
}

void ExprParser::planShortRun()
{
    // Two steps: a bound variable written straight into one operand of an
    // arithmetic operation. The other operand is written by no step, so it
    // holds the constant the compiler put there.
    if (runSteps.size() != 2)
        return;
    const RunStep &read = runSteps[0];
    const RunStep &op = runSteps[1];
    if (read.kind != StepBoundVar || read.item != programBegin[0].item || op.left == op.right)
        return;
    const bool varFirst = read.dest == op.left;
    if (!varFirst && read.dest != op.right)
        return;
    int form;
    switch (op.kind) {
    case StepMult: form = ShortMultVarFirst; break;
    case StepAdd: form = ShortAddVarFirst; break;
    case StepMinus: form = ShortMinusVarFirst; break;
    case StepDiv: form = ShortDivVarFirst; break;
    default: return;
    }
    // With a NaN on both sides the hardware passes on either one, as the
    // compiler happens to order the operands; the result is worked out again
    // by getLastResult(), which must give the very NaN the run gave. A NaN
    // constant therefore leaves the formula to the step loop, which stores
    // its result. With one NaN at most, every order gives the same bits.
    if (std::isnan(varFirst ? *op.right : *op.left))
        return;
    shortRun.form = varFirst ? form : form + 1;
    shortRun.ran = false;
    shortRun.read = programBegin;
    shortRun.varSlot = read.dest;
    shortRun.constant = varFirst ? *op.right : *op.left;
    shortRun.dest = op.dest;
}

// Runs one step: the result goes where its record's dest points, as the
// record's item would put it, and stays in hand for the next step.
#define EXPR_BINARY_STEP(Kind, operation)                                                     \
    case Kind: result = operation(*step->left, *step->right); break;                         \
    case Kind##PrevLeft: result = operation(result, *step->right); break;                    \
    case Kind##PrevRight: result = operation(*step->left, result); break;
#define EXPR_ONE_OPERAND_STEP(Kind, operation)                                                \
    case Kind: result = operation(*step->left); break;                                       \
    case Kind##Prev: result = operation(result); break;
#define EXPR_RUN_STEP                                                                        \
    {                                                                                        \
        switch (step->kind) {                                                                \
            EXPR_BINARY_STEP(StepMult, multiply)                                             \
            EXPR_BINARY_STEP(StepAdd, add)                                                   \
            EXPR_BINARY_STEP(StepMinus, subtract)                                            \
            EXPR_BINARY_STEP(StepDiv, divide)                                                \
            EXPR_BINARY_STEP(StepPower, builtinPower)                                        \
            EXPR_ONE_OPERAND_STEP(StepUnaryMinus, negate)                                    \
            EXPR_ONE_OPERAND_STEP(StepSin, std::sin)                                         \
            EXPR_ONE_OPERAND_STEP(StepCos, std::cos)                                         \
            EXPR_ONE_OPERAND_STEP(StepTan, std::tan)                                         \
            EXPR_ONE_OPERAND_STEP(StepSqrt, std::sqrt)                                       \
            EXPR_ONE_OPERAND_STEP(StepAbs, std::fabs)                                        \
            EXPR_ONE_OPERAND_STEP(StepLog, std::log)                                         \
            EXPR_ONE_OPERAND_STEP(StepLog10, std::log10)                                     \
        case StepCopy: result = *step->left; break;                                          \
        case StepBoundVar:                                                                   \
            result = *static_cast<MemVariableEvaluator *>(step->item)->getValueAddress();    \
            break;                                                                           \
        case StepCall: result = step->item->evaluate(step->argCount, step->left); break;     \
        default: EXPR_UNREACHABLE;                                                           \
        }                                                                                    \
        *step->dest = result;                                                                \
        ++step;                                                                              \
    }

namespace {
// The operations as the built-in operators compute them.
inline double multiply(double x, double y) { return x * y; }
inline double add(double x, double y) { return x + y; }
inline double subtract(double x, double y) { return x - y; }
inline double divide(double x, double y) { return x / y; }
inline double negate(double x) { return -x; }
} // namespace

// Tells the compiler which way a branch mostly goes, so that it lays that way
// out as straight code; and that a place is never reached (every step's kind
// is one of the cases), so that a dispatch needs no range check.
#if defined(__GNUC__) || defined(__clang__)
#define EXPR_LIKELY(condition) __builtin_expect(static_cast<bool>(condition), 1)
#define EXPR_UNREACHABLE __builtin_unreachable()
#else
#define EXPR_LIKELY(condition) (condition)
#define EXPR_UNREACHABLE break
#endif

inline double ExprParser::runStepLoop()
{
    const RunStep *step = runSteps.data();
    // The last step writes the last record's value: the result.
    double result = 0.0;
    // Straight-line code entered by the step count: programs of up to 30 steps
    // run in one pass, longer ones as a loop over passes of 30 after a first,
    // shorter pass. Each place has its own dispatch, which learns the kind of
    // the step it runs.
    size_t remaining = runSteps.size();
    size_t pass = firstPass;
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
#undef EXPR_RUN_STEP
#undef EXPR_ONE_OPERAND_STEP
#undef EXPR_BINARY_STEP
#undef EXPR_UNREACHABLE

namespace {
bool isOneOperationForm(int form)
{
    return form >= ShortMultVarFirst && form <= ShortDivVarSecond;
}

// The result of a one-operation form for the variable's value, the operands
// in the written order.
double applyShortForm(int form, double value, double constant)
{
    switch (form) {
    case ShortMultVarFirst: return value * constant;
    case ShortMultVarSecond: return constant * value;
    case ShortAddVarFirst: return value + constant;
    case ShortAddVarSecond: return constant + value;
    case ShortMinusVarFirst: return value - constant;
    case ShortMinusVarSecond: return constant - value;
    case ShortDivVarFirst: return value / constant;
    default: return constant / value;
    }
}
} // namespace

// A short formula reads its variable into the operand's slot, as the two
// steps would, but leaves its result out of the operation's record: storing a
// value that comes that late costs about as much again as the formula
// (measured), and getLastResult() works the result out from the slot instead.
double ExprParser::runShortForm(int form)
{
    if (form == ShortFollow)
        return evaluateFollowing();
    const double value = *static_cast<const MemVariableEvaluator *>(shortRun.read->item)->getValueAddress();
    *shortRun.varSlot = value;
    shortRun.ran = true;
    return applyShortForm(form, value, shortRun.constant);
}

inline double ExprParser::runPlan()
{
    const int form = shortRun.form;
    // A variable times a constant, the commonest short formula (a scale
    // factor), runs straight through: at a few nanoseconds a run, each taken
    // branch shows.
    if (EXPR_LIKELY(form == ShortMultVarFirst)) {
        const double value = *static_cast<const MemVariableEvaluator *>(shortRun.read->item)->getValueAddress();
        *shortRun.varSlot = value;
        shortRun.ran = true;
        return value * shortRun.constant;
    }
    if (form == ShortConstant)
        return constantResult;
    if (form == ShortSteps)
        return runStepLoop();
    return runShortForm(form);
}
#undef EXPR_LIKELY

double ExprParser::evaluate()
{
    return runPlan();
}

double ExprParser::evaluateFollowing()
{
    // The compiler tells nobody of its changes: plan its program as it is now.
    struct FollowAgain
    {
        ExprParser &parser;
        ~FollowAgain()
        {
            parser.followEachRun = true;
            parser.shortRun.form = ShortFollow;
        }
    } followAgain{*this};
    followEachRun = false;
    refreshProgramCache();
    const double result = runPlan();
    if (isOneOperationForm(shortRun.form))
        *shortRun.dest = result;   // the form it is about to leave kept it elsewhere
    return result;
}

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
    // A short formula not yet run has no result but its record's, as any
    // other program (not the operation on an empty slot: 2/x would answer
    // +inf for a value nobody computed).
    if (isOneOperationForm(shortRun.form) && shortRun.ran)
        return applyShortForm(shortRun.form, *shortRun.varSlot, shortRun.constant);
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
