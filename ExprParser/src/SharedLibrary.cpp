#include "SharedLibrary.h"

#include <dlfcn.h>

namespace ExprParserInternal {
namespace SharedLibrary {

void *open(const std::string &path)
{
    if (path.empty())
        return nullptr;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void *symbol(void *handle, const char *name)
{
    return handle ? dlsym(handle, name) : nullptr;
}

void close(void *handle)
{
    if (handle)
        dlclose(handle);
}

} // namespace SharedLibrary
} // namespace ExprParserInternal
