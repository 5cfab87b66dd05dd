// Which built-in arithmetic operator an item is, so that evaluation can run
// the operation in place of the call.
#pragma once

class ExprParserItemI;

namespace ExprParserInternal {

enum BuiltinArithmetic {
    BuiltinNone,
    BuiltinAdd,
    BuiltinMinus,
    BuiltinMult,
    BuiltinDiv,
    BuiltinUnaryMinus,
};

// The operator an item is exactly (not a class derived from it), or BuiltinNone.
int builtinArithmetic(const ExprParserItemI *item);

} // namespace ExprParserInternal
