// Creation of the library information object.
#pragma once

#include "ExprParser/ExprPluginInterfaces.h"

namespace ExprParserInternal {

// Registers the built-in class on the first call only, so that a host that
// unregisters it later is not overruled; then creates an object (null when
// the class is not registered).
IExprParserInfo *createInfoObject();

} // namespace ExprParserInternal
