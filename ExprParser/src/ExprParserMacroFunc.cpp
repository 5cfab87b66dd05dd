#include "ExprParserMacroFunc.h"

#include "ExprParser/ExprMessages.h"
#include "ExprParser/ExprParser.h"
#include "ExprParser/ExprParserTools.h"

using namespace ExprParserTools;

namespace {

const char *const SourceName = "ExprParserMacroFunc";
// Source lines recorded in the prototype errors.
const int MalformedLine = 63;
const int EmptyArgLine = 95;
const int BadArgLine = 110;

typedef ExprChainedExceptions<ExprExcepData> ExprError;

ExprExcepData protoData(int pos, const std::string &prototype)
{
    const std::string posText = intToText(pos);
    return ExprExcepData("EXPRDEFEXCEP_MacroProtoSyntax", "pos", posText.c_str(), "itemName",
                         prototype.c_str());
}

} // namespace

ExprMacroFct::ExprMacroFct() : parser(nullptr), argCount(0), argValues(nullptr), bound(false) {}

ExprMacroFct::ExprMacroFct(const ExprMacroFct &other)
    : ExprFunctionI(), parser(nullptr), description(other.description), name(other.name),
      expression(other.expression), prototype(other.prototype), argCount(other.argCount),
      argValues(nullptr), bound(false)
{
}

ExprMacroFct::~ExprMacroFct()
{
    release();
}

void ExprMacroFct::release()
{
    delete[] argValues;
    argValues = nullptr;
    delete parser;
    parser = nullptr;
}

const char *ExprMacroFct::getSymbol() const
{
    return name.c_str();
}

const char *ExprMacroFct::getHelp() const
{
    return helpText.c_str();
}

const char *ExprMacroFct::getDescription() const
{
    return description.c_str();
}

int ExprMacroFct::getArgCount() const
{
    return static_cast<int>(argCount);
}

double ExprMacroFct::evaluate(unsigned, const double *args)
{
    if (!parser)
        return nanValue();
    for (unsigned i = 0; i < argCount; ++i)
        argValues[i] = args[i];
    return parser->evaluate();
}

void ExprMacroFct::bindParser(ExprCompilerI *compiler, ExprRegistrarI *registrar)
{
    if (!bound) {
        const std::string storedPrototype = prototype;
        const std::string storedExpression = expression;
        const std::string storedDescription = description;
        initMacro(storedPrototype.c_str(), storedExpression.c_str(), storedDescription.c_str(),
                  compiler, registrar);
    }
}

ExprFunctionI *ExprMacroFct::clone() const
{
    return new ExprMacroFct(*this);
}

void ExprMacroFct::initMacro(const char *newPrototype, const char *newExpression,
                             const char *newDescription, ExprCompilerI *compiler,
                             ExprRegistrarI *registrar)
{
    release();
    bound = false;
    parser = new ExprParser(compiler, registrar);
    parser->enableAutoVarDefinition(false, nullptr);

    std::string newName;
    std::vector<std::string> argNames;
    parseMacroPrototype(newPrototype ? newPrototype : "", registrar->getSyntax(), newName,
                        argNames);

    prototype = newPrototype ? newPrototype : "";
    parser->undefineAllVars();
    argCount = static_cast<unsigned>(argNames.size());
    if (argCount > 0)
        argValues = new double[argCount];

    std::string help = newName + "(";
    const char separator = parser->getSyntax().argumentSeparator;
    for (unsigned i = 0; i < argCount; ++i) {
        argValues[i] = 0.0;
        parser->defineVar(argNames[i].c_str(), &argValues[i]);
        help += argNames[i];
        if (i + 1 < argCount) {
            help.push_back(separator);
            help.push_back(' ');
        }
    }
    help += ")";
    parser->compile(newExpression ? newExpression : "");

    helpText = help;
    expression = newExpression ? newExpression : "";
    description = newDescription ? newDescription : "";
    name = newName;
    bound = true;
}

void ExprMacroFct::parseMacroPrototype(const std::string &prototype, const ExprSyntax &syntax,
                                       std::string &name, std::vector<std::string> &argNames)
{
    std::string stripped;
    std::vector<int> map;
    stripSpaces(prototype, stripped, map);
    const size_t open = stripped.find('(');
    if (stripped.empty() || open == std::string::npos || stripped.back() != ')') {
        const ExprExcepData data = protoData(stripped.empty() ? 0 : map.back(), prototype);
        throw ExprError(MalformedLine, SourceName, 0, data, getExcepMessage(data).c_str());
    }
    name = stripped.substr(0, open);
    argNames.clear();

    // Argument names are checked by defining them in a parser of their own.
    ExprParser names;
    double unused = 0.0;
    const bool emptyList = stripped.size() >= 2 && stripped.compare(stripped.size() - 2, 2, "()") == 0;
    size_t start = open + 1;
    while (start < stripped.size()) {
        size_t end;
        if (!findChar(stripped, start, syntax.argumentSeparator, end)
            && !findChar(stripped, start, ')', end))
            break;
        const std::string piece = stripped.substr(start, end - start);
        if (!piece.empty()) {
            try {
                names.defineVar(piece.c_str(), &unused);
            } catch (ExprError &error) {
                const ExprExcepData data = protoData(map[start], prototype);
                error.add(BadArgLine, SourceName, 0, data, getExcepMessage(data).c_str());
                throw;
            }
            argNames.push_back(piece);
        } else if (!emptyList) {
            const ExprExcepData data = protoData(map[start], prototype);
            throw ExprError(EmptyArgLine, SourceName, 0, data, getExcepMessage(data).c_str());
        }
        start = end + 1;
    }
}
