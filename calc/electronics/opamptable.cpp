#include "calc/electronics/opamptable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <optional>
#include <string_view>

#include "calc/textformat.h"
#include "calc/textlines.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = line.find(';', start);
        if (sep == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, sep - start));
        start = sep + 1;
    }
}

// Why a model's figures cannot describe a part, or "" when they can. Offset
// voltage and bias current may carry either sign (data sheets give some bias
// currents as flowing out of the input); the headroom and swing figures are
// signed by design, but at the maximum supply they must leave an input and an
// output range between the rails, or the page's limits would cross.
std::string nonsense(const OpAmpModel &m)
{
    std::vector<std::string> why;
    if (!(m.gbw > 0))
        why.push_back("gain-bandwidth product " + figureText(m.gbw) + " MHz is not above 0");
    if (m.minSupply < 0)
        why.push_back("minimum supply " + figureText(m.minSupply) + " V is negative");
    if (!(m.maxSupply > 0))
        why.push_back("maximum supply " + figureText(m.maxSupply) + " V is not above 0");
    if (m.minSupply > m.maxSupply) {
        const auto [least, most] = partedTexts(m.minSupply, m.maxSupply, 6, 'g');
        why.push_back("minimum supply " + least + " V is above the maximum " + most + " V");
    }
    if (m.slewRate < 0)
        why.push_back("slew rate " + figureText(m.slewRate) + " V/us is negative");
    if (m.noiseDensity < 0)
        why.push_back("noise density " + figureText(m.noiseDensity) + " nV/rtHz is negative");
    if (m.cmrr < 0)
        why.push_back("CMRR " + figureText(m.cmrr) + " dB is negative");
    if (m.outputCurrent < 0)
        why.push_back("output current " + figureText(m.outputCurrent) + " mA is negative");
    if (m.maxSupply > 0 && !(m.maxSupply > m.inputHeadroomPos - m.inputHeadroomNeg))
        why.push_back("input limits (" + figureText(m.inputHeadroomNeg) + " V, " + figureText(m.inputHeadroomPos)
                      + " V) leave no input range at the maximum supply " + figureText(m.maxSupply) + " V");
    if (m.maxSupply > 0 && !(m.maxSupply > m.outputSwingPos - m.outputSwingNeg))
        why.push_back("output swing limits (" + figureText(m.outputSwingNeg) + " V, " + figureText(m.outputSwingPos)
                      + " V) leave no output range at the maximum supply " + figureText(m.maxSupply) + " V");
    std::string text;
    for (const std::string &w : why)
        text += (text.empty() ? "its " : "; its ") + w;
    return text;
}

} // namespace

double opAmpCmrrDb(double field)
{
    return field > 150.0 ? 20.0 * std::log10(field) : field;
}

OpAmpTable readOpAmpTable(std::istream &in)
{
    OpAmpTable table;
    std::string line;
    int number = 0;
    // Lines past the first few with notes are only counted: a damaged file of
    // a million lines must not write a million log lines.
    int linesNoted = 0;
    long moreSkipped = 0, moreZeroed = 0;
    std::vector<std::string> notes;   // of the current line
    const auto finishLine = [&](bool skipped) {
        if (notes.empty())
            return;
        if (linesNoted < opAmpNotedLines) {
            ++linesNoted;
            for (std::string &n : notes)
                table.notes.push_back(std::move(n));
        } else if (skipped) {
            ++moreSkipped;
        } else {
            ++moreZeroed;
        }
        notes.clear();
    };
    while (readTextLine(in, line)) {
        ++number;
        std::string_view text(line);
        if (number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        if (text.substr(0, 2) == "//" || trimmed(text).empty())
            continue;

        const std::vector<std::string_view> fields = splitFields(text);
        if (fields.size() != static_cast<std::size_t>(opAmpFieldCount)) {
            notes.push_back("opamp.dat line " + std::to_string(number) + " skipped: it has "
                            + std::to_string(fields.size()) + " fields where a model has "
                            + std::to_string(opAmpFieldCount) + ".");
            finishLine(true);
            continue;
        }

        // (a name or description the page could not show in time: see longestTableName)
        std::string tooLong = overLongField(fields[0], "its name (field 1)", "a name", longestTableName);
        if (tooLong.empty())
            tooLong = overLongField(fields[1], "its description (field 2)", "a description", longestTableDescription);
        if (!tooLong.empty()) {
            notes.push_back("opamp.dat line " + std::to_string(number) + " skipped: " + tooLong + ".");
            finishLine(true);
            continue;
        }

        OpAmpModel m;
        m.name = std::string(fields[0]);
        m.description = std::string(fields[1]);
        double *const numbers[] = {&m.minSupply,     &m.maxSupply,      &m.gbw,
                                   &m.slewRate,      &m.offsetVoltage,  &m.noiseDensity,
                                   &m.biasCurrent,   &m.cmrr,           &m.outputCurrent,
                                   &m.inputHeadroomNeg, &m.inputHeadroomPos,
                                   &m.outputSwingNeg, &m.outputSwingPos};
        for (int k = 0; k < opAmpFieldCount - 2; ++k) {
            const std::optional<double> value = tableNumber(fields[k + 2]);
            *numbers[k] = value.value_or(0.0);
            if (value)
                m.written[static_cast<std::size_t>(k)] = std::string(trimmed(fields[k + 2]));
            else
                notes.push_back("opamp.dat line " + std::to_string(number) + ": field "
                                + std::to_string(k + 3) + " " + quotedField(fields[k + 2])
                                + " is not a number; it reads as 0.");
        }
        m.cmrr = opAmpCmrrDb(m.cmrr);
        const std::string why = nonsense(m);
        if (!why.empty()) {
            notes.push_back("opamp.dat line " + std::to_string(number) + " skipped: " + why + ".");
            finishLine(true);
            continue;
        }
        finishLine(false);
        table.models.push_back(std::move(m));
    }
    if (moreSkipped > 0)
        table.notes.push_back("opamp.dat: " + std::to_string(moreSkipped) + " more "
                              + (moreSkipped == 1 ? "line" : "lines") + " skipped, not listed one by one.");
    if (moreZeroed > 0)
        table.notes.push_back("opamp.dat: " + std::to_string(moreZeroed) + " more "
                              + (moreZeroed == 1 ? "line reads" : "lines read")
                              + " a field that is not a number as 0, not listed one by one.");
    return table;
}
