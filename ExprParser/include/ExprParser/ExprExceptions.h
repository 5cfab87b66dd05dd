// The one exception type of the expression parser: a chain of at most four
// links, each an error id with named text parameters, the raiser's source file
// and line, a numeric code (always 0) and an English description. Read newest
// link first.
#pragma once

#include <cstdint>

// A narrow text owned in its own block. c_str() never returns null.
class ExprExcepString
{
public:
    ExprExcepString();
    ExprExcepString(const ExprExcepString &other);
    ~ExprExcepString();

    ExprExcepString &operator=(const char *s);
    ExprExcepString &operator=(const ExprExcepString &other);

    // Replaces the text with a copy of s; a null or empty s gives an empty,
    // zero-length block. s may point into this object's own text.
    void assign(const char *s);
    const char *c_str() const;
    void clear();

private:
    char *text;
    int32_t length;
};

// The id and up to four named parameters of one error.
class ExprExcepData
{
public:
    ExprExcepData();
    explicit ExprExcepData(const char *id);
    ExprExcepData(const char *id, const char *name1, const char *value1);
    ExprExcepData(const char *id, const char *name1, const char *value1,
                  const char *name2, const char *value2);
    ExprExcepData(const char *id, const char *name1, const char *value1,
                  const char *name2, const char *value2,
                  const char *name3, const char *value3);
    ExprExcepData(const ExprExcepData &other);
    ExprExcepData &operator=(const ExprExcepData &other);

    // A fifth parameter is ignored.
    void addParam(const char *name, const char *value);

    const char *getId() const;
    // Indexes at or beyond getParamCount() read as "".
    const char *getParamName(unsigned i) const;
    const char *getParamValue(unsigned i) const;
    unsigned getParamCount() const;

private:
    enum { MaxParams = 4 };
    ExprExcepString id;
    ExprExcepString paramValues[MaxParams];
    ExprExcepString paramNames[MaxParams];
    uint32_t paramCount;
};

// One link of a chain.
class ExprExcepRecord
{
public:
    ExprExcepRecord();
    ExprExcepRecord(int line, const char *file, int code, const ExprExcepData &data,
                    const char *description);
    ExprExcepRecord(const ExprExcepRecord &other);
    ExprExcepRecord &operator=(const ExprExcepRecord &other);

    int getLine() const;
    const char *getFile() const;
    int getCode() const;
    const char *getDescription() const;
    ExprExcepData getData() const;

private:
    int32_t line;
    int32_t code;
    ExprExcepString file;
    ExprExcepString description;
    ExprExcepData data;
};

// The part of a chain that can be caught on its own.
class ExprException
{
public:
    enum { MaxLinks = 4 };

    ExprException();
    ExprException(const ExprException &other);
    ExprException &operator=(const ExprException &other);
    virtual ~ExprException();

    // Newest link's line, file and description.
    int32_t line;
    ExprExcepString file;
    ExprExcepString description;
    // Description of each link, oldest first.
    ExprExcepString descriptions[MaxLinks];
    uint32_t count;
};

template <class T>
class ExprChainedExceptions : public ExprException
{
public:
    ExprChainedExceptions() { count = 0; }

    ExprChainedExceptions(int line, const char *file, int code, const T &data,
                          const char *description)
    {
        count = 0;
        add(line, file, code, data, description);
    }

    ExprChainedExceptions(const ExprChainedExceptions &other)
        : ExprException()
    {
        copyFrom(other);
    }

    ExprChainedExceptions &operator=(const ExprChainedExceptions &other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }

    ~ExprChainedExceptions() override {}

    // A fifth link is dropped; the chain stays as it was.
    void add(int line, const char *file, int code, const T &data, const char *description)
    {
        if (count >= MaxLinks)
            return;
        links[count] = ExprExcepRecord(line, file, code, data, description);
        this->line = links[count].getLine();
        this->file = links[count].getFile();
        this->description = links[count].getDescription();
        descriptions[count] = links[count].getDescription();
        ++count;
    }

    void add(const ExprExcepRecord &link)
    {
        add(link.getLine(), link.getFile(), link.getCode(), link.getData(),
            link.getDescription());
    }

    // Appends the other chain's links, oldest first, so that its newest link
    // becomes this chain's newest. Merging a chain into itself is allowed.
    void addAll(const ExprChainedExceptions &other)
    {
        if (&other == this) {
            const ExprChainedExceptions copy(other);
            addAll(copy);
            return;
        }
        for (unsigned i = other.getCount(); i > 0; --i)
            add(other.getRecord(i - 1));
    }

    unsigned getCount() const { return count; }

    // Link i counted from the newest (0 = newest); an index at or beyond the
    // count gives an empty link.
    const ExprExcepRecord &getRecord(unsigned i) const
    {
        if (i >= count) {
            static const ExprExcepRecord empty;
            return empty;
        }
        return links[count - 1 - i];
    }

    ExprExcepString getDescription(unsigned i) const
    {
        if (i >= count)
            return ExprExcepString();
        return descriptions[count - 1 - i];
    }

private:
    void copyFrom(const ExprChainedExceptions &other)
    {
        count = 0;
        addAll(other);
        line = other.line;
        file = other.file;
        description = other.description;
    }

    ExprExcepRecord links[MaxLinks];
};
