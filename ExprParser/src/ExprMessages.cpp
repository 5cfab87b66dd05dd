#include "ExprParser/ExprMessages.h"

#include "ExprParser/ExprParserTools.h"
#include "TextCompare.h"

using namespace ExprParserInternal;

ExprExcepMessageTable::ExprExcepMessageTable()
{
    addExcepMessage("EXPRDEFEXCEP_OpAlreadyDefined", "Operator already defined: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_OpNameNull", "Operator name cannot be null");
    addExcepMessage("EXPRDEFEXCEP_OpNameSpace",
                    "This operator name contains space characters: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_OpNameSyntaxConflict",
                    "Operator name '%itemName' conflicts with the syntax element character: "
                    "'%conflictItemName'.");
    addExcepMessage("EXPRDEFEXCEP_OpPrecedence", "Operator: '%itemName'; invalid precedence.");
    addExcepMessage("EXPRDEFEXCEP_FuncAlreadyDefined", "Function already defined: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_FuncNameNull", "Function name cannot be null");
    addExcepMessage("EXPRDEFEXCEP_FuncNameSpace",
                    "This function name contains space characters: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_FuncNameSyntaxConflict",
                    "Function name '%itemName' conflicts with the syntax element character: "
                    "'%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_FuncNameOpConflict",
                    "Function name '%itemName' conflicts with the operator '%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_ItemNotFound", "Cannot find the specified item: id = %itemName");
    addExcepMessage("EXPRDEFEXCEP_VarAlreadyDefined", "Variable already defined: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_VarAddressNull",
                    "Variable '%itemName' has no value to read: its address is null");
    addExcepMessage("EXPRDEFEXCEP_VarNameNull", "Variable name cannot be null");
    addExcepMessage("EXPRDEFEXCEP_VarNameSpace",
                    "This variable name contains space characters: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_VarNameOnlyNum",
                    "Invalid variable name: '%itemName'.  Cannot be composed only of numbers");
    addExcepMessage("EXPRDEFEXCEP_VarNameConstConflict",
                    "Variable name '%itemName' conflicts with the constant of the same name.");
    addExcepMessage("EXPRDEFEXCEP_VarNameSyntaxConflict",
                    "Variable name '%itemName'  conflicts with the syntax element character: "
                    "'%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_VarNameDelimConflict",
                    "Variable name '%itemName' conflicts with the operator: '%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_ConstAlreadyDefined", "Constant already defined: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_ConstNameNull", "Constant name cannot be null");
    addExcepMessage("EXPRDEFEXCEP_ConstNameSpace",
                    "This constant name contains space characters: '%itemName'");
    addExcepMessage("EXPRDEFEXCEP_ConstNameOnlyNum",
                    "Invalid constant name: '%itemName'.  Cannot be composed only of numbers.");
    addExcepMessage("EXPRDEFEXCEP_ConstNameSyntaxConflict",
                    "Constant name '%itemName' conflicts with the syntax element character: "
                    "'%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_ConstNameOpConflict",
                    "Constant name '%itemName' conflicts with the operator '%conflictItemName'");
    addExcepMessage("EXPRDEFEXCEP_ConstNameVarConflict",
                    "Constant name '%itemName' conflicts with the variable of the same name");
    addExcepMessage("EXPRDEFEXCEP_PluginVersion",
                    "The plug-in version is incompatible with this library.  Plug-in CLSID = "
                    "%itemName.  Requested version: %conflictItemName.  Plug-in version: %param1");
    addExcepMessage("EXPRDEFEXCEP_PluginNotFound",
                    "The plug-in cannot be found.  Make sure the plug-in is properly registered. "
                    "CLSID = %itemName");
    addExcepMessage("EXPRDEFEXCEP_PluginTypeLibNotFound",
                    "The plug-in type lib file cannot be found: '%itemName'.  This file describes "
                    "the plug-in interface.");
    addExcepMessage("EXPRDEFEXCEP_PluginDefConflict",
                    "The plug-in cannot be loaded because of a conflict with an already defined "
                    "item.  Plug-in CLSID = %itemName");
    addExcepMessage("EXPRDEFEXCEP_MacroProtoSyntax",
                    "The macro prototype syntax is incorrect: '%itemName'. The proper syntax is: "
                    "macro(arg1, arg2, arg3...).");
    addExcepMessage("EXPRPARSINGEXCEP_InvalidOpSyntax", "Invalid operator syntax: '%itemName'");
    addExcepMessage("EXPRPARSINGEXCEP_InvalidFuncSyntax",
                    "Invalid function argument syntax. Function name: '%itemName', argument "
                    "%param1");
    addExcepMessage("EXPRPARSINGEXCEP_UnexpectedBeginVarName",
                    "Unexpected begin variable name character");
    addExcepMessage("EXPRPARSINGEXCEP_UnexpectedEndVarName",
                    "Unexpected end variable name character");
    addExcepMessage("EXPRPARSINGEXCEP_UnexpectedOp", "Unexpected operator");
    addExcepMessage("EXPRPARSINGEXCEP_MissingOpenBracket",
                    "Missing opening bracket to macth closing bracket");
    addExcepMessage("EXPRPARSINGEXCEP_InvalidArgSeparator",
                    "Invalid use of an argument separator outside a function");
    addExcepMessage("EXPRPARSINGEXCEP_MissingCloseBracket",
                    "Missing closing bracket to match opening bracket");
    addExcepMessage("EXPRPARSINGEXCEP_OverloadedFuncNotFound",
                    "Invalid number of arguments for function '%itemName'");
    addExcepMessage("EXPRPARSINGEXCEP_InvalidSyntax", "Invalid syntax");
    addExcepMessage("EXPRPARSINGEXCEP_MissingOp", "Missing operator before: '%itemName'");
    addExcepMessage("EXPRPARSINGEXCEP_UndefinedFunc", "Undefined function: '%itemName'");
    addExcepMessage("EXPRPARSINGEXCEP_UndefinedVar", "Undefined variable: '%itemName'");
    addExcepMessage("EXPRPARSINGEXCEP_UselessArgSeparator", "Invalid use of an argument separator");
    addExcepMessage("EXPRPARSINGEXCEP_InternalError", "Internal error");
    addExcepMessage("EXPRLOCEXCEP_ExprParserInfoObjectNotFound",
                    "The ExprParserInfo COM object cannot be instanciated.\tMake sure it is "
                    "registered.");
    addExcepMessage("EXPRLOCEXCEP_InfoFileOpenFailed",
                    "Unable to OPEN the library info file: '%itemName'. Make sure the file exists "
                    "and that the schema and xml syntax are valids.");
    addExcepMessage("EXPRLOCEXCEP_InfoFileLoadFailed",
                    "Unable to LOAD the library info file: '%itemName'. Make sure no xml attribute "
                    "is missing.");
    addExcepMessage("EXPRLOCEXCEP_InfoFileLocaleFailed",
                    "Locale information not available for the library info file: '%itemName'.  "
                    "Locale: %conflictItemName");
    addExcepMessage("EXPRLOCEXCEP_InfoFileBadVersion",
                    "The library info file version is incorrect.  File: '%itemName'");
    addExcepMessage("EXPREXCEP_OutOfMemory", "Out of memory");
}

void ExprExcepMessageTable::addExcepMessage(const char *id, const char *message)
{
    entries.push_back(ExprTextPair{id, message});
}

std::string ExprExcepMessageTable::findExcepMessage(const ExprExcepData &data) const
{
    for (const ExprTextPair &entry : entries)
        if (textEquals(entry.key.c_str(), data.getId()))
            return replaceExcepParams(data, entry.text);
    return std::string("Unknown exception: ") + data.getId();
}

const ExprExcepMessageTable &ExprExcepMessageTable::instance()
{
    static const ExprExcepMessageTable table;
    return table;
}

namespace {
// The table exists before main, like every other static object of the parser.
[[maybe_unused]] const ExprExcepMessageTable &builtAtStart = ExprExcepMessageTable::instance();
}

std::string getExcepMessage(const ExprExcepData &data)
{
    return ExprExcepMessageTable::instance().findExcepMessage(data);
}

std::string replaceExcepParams(const ExprExcepData &data, const std::string &messageTemplate)
{
    std::string text = messageTemplate;
    for (unsigned i = 0; i < data.getParamCount(); ++i)
        ExprParserTools::replaceFirst(text, std::string("%") + data.getParamName(i),
                                      data.getParamValue(i));
    return text;
}
