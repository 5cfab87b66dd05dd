#include "calc/electronics/componenttable.h"

#include <charconv>
#include <cmath>

namespace componenttable {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string> splitFields(const std::string &line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string fieldCountText(std::size_t count, int wanted)
{
    return std::to_string(count) + (count == 1 ? " field" : " fields") + " where " + std::to_string(wanted)
           + " are expected";
}

} // namespace

std::string simplified(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (char c : text) {
        if (isSpace(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank)
            out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

double fieldNumber(const std::string &field)
{
    std::string::size_type begin = 0;
    std::string::size_type end = field.size();
    while (begin < end && isSpace(field[begin]))
        ++begin;
    while (end > begin && isSpace(field[end - 1]))
        --end;
    // from_chars takes no leading plus sign; a number may carry one.
    if (begin < end && field[begin] == '+' && end - begin > 1 && field[begin + 1] != '-')
        ++begin;
    if (begin == end)
        return 0.0;
    double value = 0.0;
    const char *first = field.data() + begin;
    const char *last = field.data() + end;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // The whole field must be the number; "inf" and "nan" are not component data.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0.0;
    return value;
}

// Reads the lines of in; check() may refuse a record that has the right number
// of fields (it returns why, or nothing).
template <typename Check>
Table readLines(std::istream &in, int fieldCount, Check check)
{
    Table table;
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // A byte-order mark written by some editors is not part of the first name.
        if (lineNumber == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
            raw.erase(0, 3);
        const std::string line = simplified(raw);
        if (line.empty() || line.compare(0, 2, "//") == 0)
            continue;
        const std::vector<std::string> fields = splitFields(line);
        if (static_cast<int>(fields.size()) != fieldCount) {
            table.skipped.push_back({lineNumber, fieldCountText(fields.size(), fieldCount)});
            continue;
        }
        Record record;
        record.name = fields[0];
        for (int k = 0; k < 5; ++k)
            record.values[k] = fieldNumber(fields[k + 1]);
        const std::string refusal = check(record);
        if (!refusal.empty()) {
            table.skipped.push_back({lineNumber, refusal});
            continue;
        }
        table.records.push_back(record);
    }
    return table;
}

Table read(std::istream &in, int fieldCount)
{
    return readLines(in, fieldCount, [](const Record &) { return std::string(); });
}

Table readPeltier(std::istream &in)
{
    // The page divides by both: the module constant by the maximum current, the
    // thermal conductance by the maximum temperature difference.
    return readLines(in, peltierFields, [](const Record &r) {
        if (r.values[1] == 0.0)
            return std::string("the maximum current is zero");
        if (r.values[4] == 0.0)
            return std::string("the maximum temperature difference is zero");
        return std::string();
    });
}

Table readRectifier(std::istream &in)
{
    return read(in, rectifierFields);
}

std::string skippedText(const std::string &fileName, const Skipped &skipped)
{
    return fileName + ", line " + std::to_string(skipped.line) + ": " + skipped.reason + "; line skipped";
}

} // namespace componenttable
