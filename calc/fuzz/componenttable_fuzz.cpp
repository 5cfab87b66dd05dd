// libFuzzer target: arbitrary bytes read as the component tables peltier.dat
// and rectifier.dat, and as a table of any field count. Every input must end
// in a table whose names are printable, whose numbers are finite, whose
// modules and bridges have figures above 0 where the pages need them, and
// whose skipped lines are listed (the first few) or counted.
#include "calc/electronics/componenttable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(const componenttable::Table &table, const char *file)
{
    int last = 0;
    for (const componenttable::Record &r : table.records)
        for (double v : r.values)
            if (!std::isfinite(v))
                std::abort();
    for (const componenttable::Skipped &s : table.skipped) {
        // Lines are reported once each, in file order.
        if (s.line <= last || s.reason.empty())
            std::abort();
        last = s.line;
        if (componenttable::skippedText(file, s).empty())
            std::abort();
    }
    // A few lines listed, the rest counted: the log stays short.
    if (table.skipped.size() > componenttable::listedSkips || (table.moreSkipped > 0 && table.skipped.size() != componenttable::listedSkips))
        std::abort();
    if (componenttable::skippedLines(file, table).size() > componenttable::listedSkips + 1)
        std::abort();
    // Every name is printable UTF-8 text.
    for (const componenttable::Record &r : table.records) {
        if (componenttable::simplified(r.name).empty())
            std::abort();
        for (char c : r.name)
            if (static_cast<unsigned char>(c) < 0x20)
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    {
        std::istringstream in(text);
        const componenttable::Table t = componenttable::readPeltier(in);
        check(t, "peltier.dat");
        for (const componenttable::Record &r : t.records)
            for (double v : r.values)
                if (!(v > 0))
                    std::abort();
    }
    {
        std::istringstream in(text);
        const componenttable::Table t = componenttable::readRectifier(in);
        check(t, "rectifier.dat");
        for (const componenttable::Record &r : t.records)
            if (!(r.values[0] > r.values[2] && r.values[1] > 0 && r.values[2] > 0 && r.values[3] >= 0 && r.values[4] > 0))
                std::abort();
    }
    {
        // A table of another width: the first byte says how many fields.
        const int fields = size > 0 ? 6 + data[0] % 8 : 6;
        std::istringstream in(size > 0 ? text.substr(1) : text);
        check(componenttable::read(in, fields), "table.dat");
    }
    return 0;
}
