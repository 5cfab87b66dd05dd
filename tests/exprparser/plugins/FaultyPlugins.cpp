// Plug-ins that fail in each way loading must report: a wrong version, a
// definition that conflicts, a missing plug-in interface, a failing call.
#include "PluginBase.h"

#include <cmath>

namespace {

// {0B0E0001-0000-4000-8000-000000000001} and so on.
ClassId faultyId(uint8_t n)
{
    return ClassId{0x0B0E0001, 0x0000, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, n}};
}

class WrongVersionPlugin : public PluginBase
{
public:
    int32_t getVersion(std::string &version) override
    {
        version = "14.0";
        return ComponentOk;
    }
};

// Its constant, operator and first function are new; its second function
// is "sin" of one argument, which every parser has.
class ConflictPlugin : public PluginBase
{
public:
    int32_t getConstCount(int32_t &count) override
    {
        count = 1;
        return ComponentOk;
    }
    int32_t getConst(int32_t, PluginConstRecord &record) override
    {
        record.name = "conflictk";
        record.value = 7;
        return ComponentOk;
    }
    int32_t getOpCount(int32_t &count) override
    {
        count = 1;
        return ComponentOk;
    }
    int32_t newOp(int32_t, ExprOperatorI *&op) override
    {
        op = new PluginOperator("@", "x @ y", 600,
                                [](const double *a) { return a[0] * 10 + a[1]; });
        return ComponentOk;
    }
    int32_t getFuncCount(int32_t &count) override
    {
        count = 2;
        return ComponentOk;
    }
    int32_t newFunc(int32_t index, ExprFunctionI *&func) override
    {
        if (index == 0)
            func = new PluginFunction("first", "first(x)", 1,
                                      [](const double *a) { return a[0] + 1; });
        else
            func = new PluginFunction("sin", "sin(x)", 1, [](const double *) { return 0.0; });
        return ComponentOk;
    }
};

class NoInterfacePlugin : public PluginBase
{
public:
    void *queryInterface(const ClassId &) override { return nullptr; }
};

class FailingCallPlugin : public PluginBase
{
public:
    int32_t getConstCount(int32_t &) override { return ComponentFailed; }
};

template <class T>
ComponentI *create()
{
    return new T;
}

} // namespace

extern "C" int32_t exprRegisterServer(ClassRegistrarI *registrar)
{
    registrar->registerClass(faultyId(1), &create<WrongVersionPlugin>);
    registrar->registerClass(faultyId(2), &create<ConflictPlugin>);
    registrar->registerClass(faultyId(3), &create<NoInterfacePlugin>);
    registrar->registerClass(faultyId(4), &create<FailingCallPlugin>);
    return ComponentOk;
}
