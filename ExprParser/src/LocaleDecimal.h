// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG).
#pragma once

namespace ExprParserInternal {

// False when the locale cannot be had.
bool userDecimalSeparator(char &separator);

} // namespace ExprParserInternal
