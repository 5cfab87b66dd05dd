// Loading shared libraries and finding their entry points.
#pragma once

#include <string>

namespace ExprParserInternal {
namespace SharedLibrary {

// A handle, or null when the library cannot be loaded.
void *open(const std::string &path);
void *symbol(void *handle, const char *name);
void close(void *handle);

} // namespace SharedLibrary
} // namespace ExprParserInternal
