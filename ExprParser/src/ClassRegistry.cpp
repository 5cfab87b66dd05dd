#include "ExprParser/ClassRegistry.h"

#include "ExprParser/ExprParserTools.h"
#include "SharedLibrary.h"

#include <cstdio>

using namespace ExprParserInternal;

namespace {

bool hexDigit(char c, unsigned &value)
{
    if (c >= '0' && c <= '9')
        value = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        value = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        value = static_cast<unsigned>(c - 'A' + 10);
    else
        return false;
    return true;
}

// Reads `digits` hexadecimal digits at text[pos] into value.
bool readHex(const char *text, size_t &pos, int digits, uint32_t &value)
{
    value = 0;
    for (int i = 0; i < digits; ++i) {
        unsigned d;
        if (!hexDigit(text[pos], d))
            return false;
        value = (value << 4) | d;
        ++pos;
    }
    return true;
}

bool expect(const char *text, size_t &pos, char c)
{
    if (text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

bool ClassId::fromString(const char *text, ClassId &id)
{
    if (!text)
        return false;
    size_t pos = 0;
    uint32_t a, b, c, d, e1, e2;
    if (!expect(text, pos, '{') || !readHex(text, pos, 8, a) || !expect(text, pos, '-')
        || !readHex(text, pos, 4, b) || !expect(text, pos, '-') || !readHex(text, pos, 4, c)
        || !expect(text, pos, '-') || !readHex(text, pos, 4, d) || !expect(text, pos, '-')
        || !readHex(text, pos, 4, e1) || !readHex(text, pos, 8, e2) || !expect(text, pos, '}')
        || text[pos] != '\0')
        return false;
    ClassId result;
    result.data1 = a;
    result.data2 = static_cast<uint16_t>(b);
    result.data3 = static_cast<uint16_t>(c);
    result.data4[0] = static_cast<uint8_t>(d >> 8);
    result.data4[1] = static_cast<uint8_t>(d & 0xFF);
    result.data4[2] = static_cast<uint8_t>(e1 >> 8);
    result.data4[3] = static_cast<uint8_t>(e1 & 0xFF);
    for (int i = 0; i < 4; ++i)
        result.data4[4 + i] = static_cast<uint8_t>(e2 >> (24 - 8 * i));
    id = result;
    return true;
}

std::string ClassId::toString() const
{
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), data2, data3, data4[0], data4[1], data4[2],
                  data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

ClassRegistry &ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const ClassId &classId, ComponentFactory factory)
{
    if (factory)
        factories[classId] = factory;
}

void ClassRegistry::unregisterClass(const ClassId &classId)
{
    factories.erase(classId);
}

bool ClassRegistry::isRegistered(const ClassId &classId) const
{
    return factories.count(classId) != 0;
}

void ClassRegistry::registerLibrary(const ClassId &classId, const std::string &path)
{
    libraries[classId] = path;
}

int32_t ClassRegistry::createInstance(const ClassId &classId, const ClassId &interfaceId,
                                      void **object)
{
    *object = nullptr;
    auto found = factories.find(classId);
    if (found == factories.end()) {
        // A class named by a library is provided by loading that library.
        auto library = libraries.find(classId);
        if (library != libraries.end())
            ExprParserTools::registerServerDll(library->second.c_str());
        found = factories.find(classId);
        if (found == factories.end())
            return ComponentClassNotRegistered;
    }
    ComponentI *component = found->second();
    if (!component)
        return ComponentFailed;
    void *wanted = component->queryInterface(interfaceId);
    component->release();
    if (!wanted)
        return ComponentNoInterface;
    *object = wanted;
    return ComponentOk;
}

namespace ExprParserTools {

namespace {

bool runServerEntry(const char *path, const char *entryName, bool keepLoaded)
{
    void *handle = SharedLibrary::open(path ? path : "");
    if (!handle)
        return false;
    const ExprServerEntry entry
        = reinterpret_cast<ExprServerEntry>(SharedLibrary::symbol(handle, entryName));
    if (!entry) {
        SharedLibrary::close(handle);
        return false;
    }
    const bool done = entry(&ClassRegistry::instance()) >= 0;
    // Once its entry point ran, a library may have handed out factories whose
    // code runs later: it stays loaded.
    if (!keepLoaded)
        SharedLibrary::close(handle);
    return done;
}

} // namespace

bool registerServerDll(const char *path)
{
    return runServerEntry(path, EXPR_REGISTER_SERVER_ENTRY, true);
}

bool unregisterServerDll(const char *path)
{
    return runServerEntry(path, EXPR_UNREGISTER_SERVER_ENTRY, false);
}

} // namespace ExprParserTools
