// The library information object: reads one library info file, an XML file
// of this form, and hands out the records of one locale.
//
//   <exprLibrary name="..." version="..." description="..." type="plugin"
//                file="libsomething.so" data="{class identifier}">
//     <locale name="en">
//       <function id="cube" symbol="cube" args="x" argDescs="a value"
//                 description="..."/>
//       <operator id="#" symbol="#" args="x,y" description="..."/>
//       <constant symbol="answer" description="..."/>
//       <variable symbol="t" description="..."/>
//       <exception id="EXPRPARSINGEXCEP_UndefinedVar" text="... '%itemName'"/>
//     </locale>
//   </exprLibrary>
//
// A record missing one of its attributes cannot be read.
#include "ExprParser/ExprPluginInterfaces.h"

#include "ExprParserInfo.h"
#include "XmlReader.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

using namespace ExprParserInternal;

namespace {

class ExprParserInfo : public IExprParserInfo
{
public:
    ExprParserInfo() : references(1), loaded(false), locale(nullptr) {}

    void *queryInterface(const ClassId &interfaceId) override
    {
        if (interfaceId != IID_IExprParserInfo)
            return nullptr;
        addRef();
        return static_cast<IExprParserInfo *>(this);
    }
    unsigned addRef() override { return ++references; }
    unsigned release() override
    {
        const unsigned left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    int32_t load(const std::string &path) override
    {
        loaded = false;
        locale = nullptr;
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return ComponentFailed;
        std::ostringstream content;
        content << file.rdbuf();
        std::string error;
        if (!parseXml(content.str(), document, error) || document.name != "exprLibrary")
            return ComponentFailed;
        loaded = true;
        return ComponentOk;
    }

    int32_t setLocale(const std::string &name) override
    {
        locale = nullptr;
        if (!loaded)
            return ComponentFailed;
        for (const XmlElement &child : document.children) {
            const std::string *childName = child.attribute("name");
            if (child.name == "locale" && childName && *childName == name) {
                locale = &child;
                return ComponentOk;
            }
        }
        return ComponentFailed;
    }

    int32_t getFuncCount(int32_t &count) override { return countOf("function", count); }
    int32_t getOpCount(int32_t &count) override { return countOf("operator", count); }
    int32_t getConstCount(int32_t &count) override { return countOf("constant", count); }
    int32_t getVarCount(int32_t &count) override { return countOf("variable", count); }
    int32_t getExcepCount(int32_t &count) override { return countOf("exception", count); }

    int32_t getFunc(int32_t index, InfoFuncRecord &record) override
    {
        const XmlElement *element = recordOf("function", index);
        return element && read(*element, "id", record.id)
                       && read(*element, "symbol", record.symbol)
                       && read(*element, "args", record.argNames)
                       && read(*element, "argDescs", record.argDescs)
                       && read(*element, "description", record.description)
                   ? ComponentOk
                   : ComponentFailed;
    }

    int32_t getOp(int32_t index, InfoOpRecord &record) override
    {
        const XmlElement *element = recordOf("operator", index);
        return element && read(*element, "id", record.id)
                       && read(*element, "symbol", record.symbol)
                       && read(*element, "args", record.argNames)
                       && read(*element, "description", record.description)
                   ? ComponentOk
                   : ComponentFailed;
    }

    int32_t getConst(int32_t index, InfoTextRecord &record) override
    {
        return readPair("constant", "symbol", "description", index, record);
    }

    int32_t getVar(int32_t index, InfoTextRecord &record) override
    {
        return readPair("variable", "symbol", "description", index, record);
    }

    int32_t getExcep(int32_t index, InfoTextRecord &record) override
    {
        return readPair("exception", "id", "text", index, record);
    }

    int32_t getLibInfo(LibraryInfoRecord &record) override
    {
        if (!loaded || !read(document, "type", record.type))
            return ComponentFailed;
        readOptional(document, "name", record.name);
        readOptional(document, "version", record.version);
        readOptional(document, "description", record.description);
        readOptional(document, "file", record.fileName);
        readOptional(document, "data", record.data);
        return ComponentOk;
    }

private:
    ~ExprParserInfo() override {}

    int32_t countOf(const char *kind, int32_t &count)
    {
        if (!locale)
            return ComponentFailed;
        count = 0;
        for (const XmlElement &child : locale->children)
            if (child.name == kind)
                ++count;
        return ComponentOk;
    }

    const XmlElement *recordOf(const char *kind, int32_t index)
    {
        if (!locale || index < 0)
            return nullptr;
        int32_t seen = 0;
        for (const XmlElement &child : locale->children)
            if (child.name == kind && seen++ == index)
                return &child;
        return nullptr;
    }

    int32_t readPair(const char *kind, const char *keyName, const char *textName, int32_t index,
                     InfoTextRecord &record)
    {
        const XmlElement *element = recordOf(kind, index);
        return element && read(*element, keyName, record.key)
                       && read(*element, textName, record.text)
                   ? ComponentOk
                   : ComponentFailed;
    }

    static bool read(const XmlElement &element, const char *name, std::string &value)
    {
        const std::string *found = element.attribute(name);
        if (!found)
            return false;
        value = *found;
        return true;
    }

    static void readOptional(const XmlElement &element, const char *name, std::string &value)
    {
        if (!read(element, name, value))
            value.clear();
    }

    std::atomic<unsigned> references;
    XmlElement document;
    bool loaded;
    const XmlElement *locale;
};

ComponentI *createExprParserInfo()
{
    return new ExprParserInfo;
}

} // namespace

void registerExprParserInfoClass()
{
    ClassRegistry::instance().registerClass(CLSID_ExprParserInfo, &createExprParserInfo);
}

IExprParserInfo *ExprParserInternal::createInfoObject()
{
    static const bool registered = (registerExprParserInfoClass(), true);
    (void)registered;
    void *object = nullptr;
    ClassRegistry::instance().createInstance(CLSID_ExprParserInfo, IID_IExprParserInfo, &object);
    return static_cast<IExprParserInfo *>(object);
}
