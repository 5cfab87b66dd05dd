#include "ExprParser/ExprExceptions.h"

#include "TextBlock.h"
#include "TextCompare.h"

using namespace ExprParserInternal;

// ---- ExprExcepString ----

ExprExcepString::ExprExcepString() : text(nullptr), length(0) {}

ExprExcepString::ExprExcepString(const ExprExcepString &other) : text(nullptr), length(0)
{
    assign(other.c_str());
}

ExprExcepString::~ExprExcepString()
{
    clear();
}

ExprExcepString &ExprExcepString::operator=(const char *s)
{
    assign(s);
    return *this;
}

ExprExcepString &ExprExcepString::operator=(const ExprExcepString &other)
{
    assign(other.c_str());
    return *this;
}

void ExprExcepString::assign(const char *s)
{
    // The new block is made before the old one goes, so s may be our own text.
    const size_t n = textLength(s);
    char *block = allocTextBlock(s, n);
    if (text)
        freeTextBlock(text);
    text = block;
    length = static_cast<int32_t>(n);
}

const char *ExprExcepString::c_str() const
{
    return text ? text : "";
}

void ExprExcepString::clear()
{
    if (text) {
        freeTextBlock(text);
        text = nullptr;
        length = 0;
    }
}

// ---- ExprExcepData ----

ExprExcepData::ExprExcepData() : paramCount(0) {}

ExprExcepData::ExprExcepData(const char *id) : paramCount(0)
{
    this->id = id;
}

ExprExcepData::ExprExcepData(const char *id, const char *name1, const char *value1)
    : paramCount(0)
{
    this->id = id;
    addParam(name1, value1);
}

ExprExcepData::ExprExcepData(const char *id, const char *name1, const char *value1,
                             const char *name2, const char *value2)
    : paramCount(0)
{
    this->id = id;
    addParam(name1, value1);
    addParam(name2, value2);
}

ExprExcepData::ExprExcepData(const char *id, const char *name1, const char *value1,
                             const char *name2, const char *value2,
                             const char *name3, const char *value3)
    : paramCount(0)
{
    this->id = id;
    addParam(name1, value1);
    addParam(name2, value2);
    addParam(name3, value3);
}

ExprExcepData::ExprExcepData(const ExprExcepData &other) : paramCount(0)
{
    *this = other;
}

ExprExcepData &ExprExcepData::operator=(const ExprExcepData &other)
{
    if (this == &other)
        return *this;
    id = other.id;
    paramCount = other.paramCount;
    for (unsigned i = 0; i < paramCount; ++i) {
        paramNames[i] = other.paramNames[i];
        paramValues[i] = other.paramValues[i];
    }
    return *this;
}

void ExprExcepData::addParam(const char *name, const char *value)
{
    if (paramCount == MaxParams)
        return;
    paramNames[paramCount] = name;
    paramValues[paramCount] = value;
    ++paramCount;
}

const char *ExprExcepData::getId() const
{
    return id.c_str();
}

const char *ExprExcepData::getParamName(unsigned i) const
{
    return i < paramCount ? paramNames[i].c_str() : "";
}

const char *ExprExcepData::getParamValue(unsigned i) const
{
    return i < paramCount ? paramValues[i].c_str() : "";
}

unsigned ExprExcepData::getParamCount() const
{
    return paramCount;
}

// ---- ExprExcepRecord ----

ExprExcepRecord::ExprExcepRecord() : line(0), code(0) {}

ExprExcepRecord::ExprExcepRecord(int line, const char *file, int code,
                                 const ExprExcepData &data, const char *description)
    : line(line), code(code), data(data)
{
    this->file = file;
    this->description = description;
}

ExprExcepRecord::ExprExcepRecord(const ExprExcepRecord &other)
    : line(other.line), code(other.code), file(other.file),
      description(other.description), data(other.data)
{
}

ExprExcepRecord &ExprExcepRecord::operator=(const ExprExcepRecord &other)
{
    if (this == &other)
        return *this;
    line = other.getLine();
    file = other.getFile();
    code = other.getCode();
    data = other.data;
    description = other.getDescription();
    return *this;
}

int ExprExcepRecord::getLine() const { return line; }
const char *ExprExcepRecord::getFile() const { return file.c_str(); }
int ExprExcepRecord::getCode() const { return code; }
const char *ExprExcepRecord::getDescription() const { return description.c_str(); }
ExprExcepData ExprExcepRecord::getData() const { return data; }

// ---- ExprException ----

ExprException::ExprException() : line(0), count(0) {}

ExprException::ExprException(const ExprException &other)
    : line(other.line), file(other.file), description(other.description), count(other.count)
{
    for (int i = 0; i < MaxLinks; ++i)
        descriptions[i] = other.descriptions[i];
}

ExprException &ExprException::operator=(const ExprException &other)
{
    if (this == &other)
        return *this;
    line = other.line;
    file = other.file;
    description = other.description;
    for (int i = 0; i < MaxLinks; ++i)
        descriptions[i] = other.descriptions[i];
    count = other.count;
    return *this;
}

ExprException::~ExprException() {}
