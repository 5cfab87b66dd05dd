// An example plug-in: the constant "answer", the operator "#" (the hypotenuse
// of its operands) and the function "cube".
#include "PluginBase.h"

#include <cmath>

namespace {

// {6E1B2C3D-4A5F-4B6C-8D7E-9F0A1B2C3D4E}
const ClassId ExamplePluginId = {
    0x6E1B2C3D, 0x4A5F, 0x4B6C, {0x8D, 0x7E, 0x9F, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E}};

class ExamplePlugin : public PluginBase
{
public:
    int32_t getConstCount(int32_t &count) override
    {
        count = 1;
        return ComponentOk;
    }
    int32_t getConst(int32_t index, PluginConstRecord &record) override
    {
        if (index != 0)
            return ComponentFailed;
        record.name = "answer";
        record.value = 42;
        return ComponentOk;
    }
    int32_t getOpCount(int32_t &count) override
    {
        count = 1;
        return ComponentOk;
    }
    int32_t newOp(int32_t index, ExprOperatorI *&op) override
    {
        if (index != 0)
            return ComponentFailed;
        op = new PluginOperator("#", "x # y", 650,
                                [](const double *a) { return std::hypot(a[0], a[1]); });
        return ComponentOk;
    }
    int32_t getFuncCount(int32_t &count) override
    {
        count = 1;
        return ComponentOk;
    }
    int32_t newFunc(int32_t index, ExprFunctionI *&func) override
    {
        if (index != 0)
            return ComponentFailed;
        func = new PluginFunction("cube", "cube(x)", 1,
                                  [](const double *a) { return a[0] * a[0] * a[0]; });
        return ComponentOk;
    }
};

ComponentI *createExamplePlugin()
{
    return new ExamplePlugin;
}

} // namespace

extern "C" int32_t exprRegisterServer(ClassRegistrarI *registrar)
{
    registrar->registerClass(ExamplePluginId, &createExamplePlugin);
    return ComponentOk;
}

extern "C" int32_t exprUnregisterServer(ClassRegistrarI *registrar)
{
    registrar->unregisterClass(ExamplePluginId);
    return ComponentOk;
}
