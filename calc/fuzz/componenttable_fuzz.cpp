// libFuzzer target: arbitrary bytes read as the component tables peltier.dat
// and rectifier.dat, and as a table of any field count. Every input must end
// in a table whose numbers are finite, whose Peltier modules can be evaluated
// (no zero maximum current or temperature difference) and whose skipped lines
// each have a log line.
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
            if (r.values[1] == 0.0 || r.values[4] == 0.0)
                std::abort();
    }
    {
        std::istringstream in(text);
        check(componenttable::readRectifier(in), "rectifier.dat");
    }
    {
        // A table of another width: the first byte says how many fields.
        const int fields = size > 0 ? 6 + data[0] % 8 : 6;
        std::istringstream in(size > 0 ? text.substr(1) : text);
        check(componenttable::read(in, fields), "table.dat");
    }
    return 0;
}
