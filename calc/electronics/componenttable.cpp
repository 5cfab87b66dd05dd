#include "calc/electronics/componenttable.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "calc/math/textencoding.h"
#include "calc/textformat.h"
#include "calc/textlines.h"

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

std::optional<double> readNumber(const std::string &field)
{
    return tableNumber(field);
}

double fieldNumber(const std::string &field)
{
    return readNumber(field).value_or(0.0);
}

namespace {

// Why a name cannot name a component, or "" when it can: it must hold
// something, be UTF-8 and hold no control characters (a UTF-16 file read as
// bytes has a NUL between its letters).
std::string nameRefusal(const std::string &name)
{
    if (simplified(name).empty())
        return "the name (field 1) is empty";
    if (std::string tooLong = overLongField(name, "the name (field 1)", "a name", longestTableName); !tooLong.empty())
        return tooLong;
    if (!isValidUtf8(name))
        return "the name (field 1) is not UTF-8 text";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // C0 controls, DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F)
        if (c < 0x20 || c == 0x7F
            || (c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0))
            return "the name (field 1) holds control characters";
    }
    return std::string();
}

// Collects the skipped lines: the first few listed, the rest counted.
void noteSkipped(Table &table, int line, std::string reason)
{
    if (table.skipped.size() < listedSkips)
        table.skipped.push_back({line, std::move(reason)});
    else
        ++table.moreSkipped;
}

} // namespace

// Reads the lines of in; check() may refuse a record that has the right number
// of fields and numbers in them (it returns why, or nothing).
template <typename Check>
Table readLines(std::istream &in, int fieldCount, Check check)
{
    Table table;
    std::string raw;
    int lineNumber = 0;
    while (readTextLine(in, raw)) {
        ++lineNumber;
        // A byte-order mark written by some editors is not part of the first name.
        if (lineNumber == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
            raw.erase(0, 3);
        const std::string line = simplified(raw);
        if (line.empty() || line.compare(0, 2, "//") == 0)
            continue;
        const std::vector<std::string> fields = splitFields(line);
        if (static_cast<int>(fields.size()) != fieldCount) {
            noteSkipped(table, lineNumber, fieldCountText(fields.size(), fieldCount));
            continue;
        }
        Record record;
        record.name = fields[0];
        std::string refusal = nameRefusal(record.name);
        // Every field after the name is a number, also those no page reads.
        for (int k = 1; refusal.empty() && k < fieldCount; ++k) {
            const std::optional<double> value = readNumber(fields[k]);
            if (!value)
                refusal = "field " + std::to_string(k + 1) + " " + quotedField(simplified(fields[k])) + " is not a number";
            else if (k <= 5)
                record.values[k - 1] = *value;
        }
        if (refusal.empty())
            refusal = check(record);
        if (!refusal.empty()) {
            noteSkipped(table, lineNumber, std::move(refusal));
            continue;
        }
        table.records.push_back(record);
    }
    return table;
}

namespace {

// "its resistance 0 ohm is not above 0" when v <= 0, "" otherwise.
std::string notPositive(const char *what, double v, const char *unit)
{
    if (v > 0)
        return std::string();
    return std::string("its ") + what + " " + figureText(v) + " " + unit + " is not above 0";
}

// Why a T.E.C. box cannot show v ("its Qmax 5000 W is above the 1000 the
// T.E.C. page can hold"), or "" when it can; least: the smallest figure the box
// shows as other than 0.
std::string unboxed(const char *what, double v, const char *unit, double least)
{
    // (v with the digits that part it from the bound: 1000.0001 is above 1000)
    const auto beyond = [&](double bound, const char *side, const char *can) {
        const auto [figure, boundText] = partedTexts(v, bound, 6, 'g');
        return std::string("its ") + what + " " + figure + " " + unit + " is " + side + " the " + boundText
               + " the T.E.C. page can " + can;
    };
    if (v > peltierBoxLimit)
        return beyond(peltierBoxLimit, "above", "hold");
    if (v < least)
        return beyond(least, "below", "show");
    return std::string();
}

} // namespace

Table read(std::istream &in, int fieldCount)
{
    return readLines(in, fieldCount, [](const Record &) { return std::string(); });
}

Table readPeltier(std::istream &in)
{
    // The page divides by both the maximum current (the module constant) and
    // the maximum temperature difference (the thermal conductance); the
    // resistance, the maximum current, Qmax and the conductance go into boxes
    // that hold 0 to 1000, so a larger figure would be cut there without a
    // word, and one too small for the box's decimals would be 0.
    return readLines(in, peltierFields, [](const Record &r) {
        if (r.values[1] == 0.0)
            return std::string("the maximum current is zero");
        if (r.values[4] == 0.0)
            return std::string("the maximum temperature difference is zero");
        const struct { const char *what; double v; const char *unit; bool boxed; } figures[] = {
            {"resistance", r.values[0], "ohm", true},
            {"maximum current", r.values[1], "A", true},
            {"maximum voltage", r.values[2], "V", false},
            {"Qmax", r.values[3], "W", true},
            {"maximum temperature difference", r.values[4], "degC", false},
        };
        for (const auto &f : figures) {
            std::string why = notPositive(f.what, f.v, f.unit);
            if (why.empty() && f.boxed)
                why = unboxed(f.what, f.v, f.unit, peltierBoxLeast);
            if (!why.empty())
                return why;
        }
        return unboxed("thermal conductance Qmax / dTmax", r.values[3] / r.values[4], "W/degC",
                       peltierConductanceLeast);
    });
}

Table readRectifier(std::istream &in)
{
    // The supply page takes the output from the forward drop, the warning from
    // the current rating and the diode temperature from the thermal
    // resistance: none of them can be zero or negative for a real bridge. The
    // surge current is read by nothing; it may be given as 0 when unknown.
    return readLines(in, rectifierFields, [](const Record &r) {
        std::string why = notPositive("voltage rating", r.values[0], "V");
        if (why.empty())
            why = notPositive("current rating", r.values[1], "A");
        if (why.empty())
            why = notPositive("forward drop", r.values[2], "V");
        if (why.empty() && r.values[2] >= r.values[0])
            why = "its forward drop " + figureText(r.values[2]) + " V is not below its voltage rating "
                  + figureText(r.values[0]) + " V";
        if (why.empty() && r.values[3] < 0)
            why = "its surge current " + figureText(r.values[3]) + " A is negative";
        if (why.empty())
            why = notPositive("thermal resistance", r.values[4], "degC/W");
        return why;
    });
}

std::string skippedText(const std::string &fileName, const Skipped &skipped)
{
    return fileName + ", line " + std::to_string(skipped.line) + ": " + skipped.reason + "; line skipped";
}

std::vector<std::string> skippedLines(const std::string &fileName, const Table &table)
{
    std::vector<std::string> lines;
    for (const Skipped &s : table.skipped)
        lines.push_back(skippedText(fileName, s));
    if (table.moreSkipped > 0)
        lines.push_back(fileName + ": " + std::to_string(table.moreSkipped) + " more "
                        + (table.moreSkipped == 1 ? "line" : "lines") + " skipped, not listed one by one");
    return lines;
}

} // namespace componenttable
