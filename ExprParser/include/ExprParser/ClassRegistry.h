// A small component layer: class identifiers, reference-counted components
// that hand out interfaces by identifier, and a registry that maps a class
// identifier to a factory. Plug-in libraries add their factories through the
// entry point named EXPR_REGISTER_SERVER_ENTRY.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct ClassId
{
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hexadecimal digits).
    static bool fromString(const char *text, ClassId &id);
    std::string toString() const;

    bool operator==(const ClassId &other) const
    {
        if (data1 != other.data1 || data2 != other.data2 || data3 != other.data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (data4[i] != other.data4[i])
                return false;
        return true;
    }
    bool operator!=(const ClassId &other) const { return !(*this == other); }
    bool operator<(const ClassId &other) const
    {
        if (data1 != other.data1)
            return data1 < other.data1;
        if (data2 != other.data2)
            return data2 < other.data2;
        if (data3 != other.data3)
            return data3 < other.data3;
        for (int i = 0; i < 8; ++i)
            if (data4[i] != other.data4[i])
                return data4[i] < other.data4[i];
        return false;
    }
};

// Status of a component call: negative means failure.
enum ComponentStatus : int32_t {
    ComponentOk = 0,
    ComponentFailed = -1,
    ComponentNoInterface = -2,
    ComponentClassNotRegistered = -3,
};

class ComponentI
{
public:
    // The interface with that identifier, with one reference added, or null.
    virtual void *queryInterface(const ClassId &interfaceId) = 0;
    virtual unsigned addRef() = 0;
    virtual unsigned release() = 0;

protected:
    virtual ~ComponentI() {}
};

// Holds one reference to a component interface.
template <class T>
class ComponentRef
{
public:
    ComponentRef() : object(nullptr) {}
    // Takes over a reference the caller already holds.
    explicit ComponentRef(T *adopted) : object(adopted) {}
    ComponentRef(const ComponentRef &other) : object(other.object)
    {
        if (object)
            object->addRef();
    }
    ComponentRef &operator=(const ComponentRef &other)
    {
        if (other.object)
            other.object->addRef();
        if (object)
            object->release();
        object = other.object;
        return *this;
    }
    ~ComponentRef()
    {
        if (object)
            object->release();
    }
    T *get() const { return object; }
    T *operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T *object;
};

// Makes a new component holding one reference, or null.
typedef ComponentI *(*ComponentFactory)();

class ClassRegistrarI
{
public:
    virtual void registerClass(const ClassId &classId, ComponentFactory factory) = 0;
    virtual void unregisterClass(const ClassId &classId) = 0;

protected:
    virtual ~ClassRegistrarI() {}
};

// Entry points a plug-in library exports (extern "C"); each returns a status.
typedef int32_t (*ExprServerEntry)(ClassRegistrarI *registrar);
#define EXPR_REGISTER_SERVER_ENTRY "exprRegisterServer"
#define EXPR_UNREGISTER_SERVER_ENTRY "exprUnregisterServer"

class ClassRegistry : public ClassRegistrarI
{
public:
    static ClassRegistry &instance();

    void registerClass(const ClassId &classId, ComponentFactory factory) override;
    void unregisterClass(const ClassId &classId) override;
    bool isRegistered(const ClassId &classId) const;
    // Names the library that provides a class; it is loaded on first use.
    void registerLibrary(const ClassId &classId, const std::string &path);

    // Creates the class and asks it for the interface; *object receives it
    // with one reference. ComponentNoInterface when the object lacks it.
    int32_t createInstance(const ClassId &classId, const ClassId &interfaceId, void **object);

private:
    ClassRegistry() {}
    std::map<ClassId, ComponentFactory> factories;
    std::map<ClassId, std::string> libraries;
};
