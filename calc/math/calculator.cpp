#include "calc/math/calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>

#include "calc/asciitext.h"
#include "calc/physics.h"
#include "calc/math/plaintext.h"
#include "calc/textformat.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Characters that continue a name or a number: a suffix or a definition name
// must not be glued to one of them.
bool isWordChar(char c)
{
    return isLetter(c) || isDigit(c);
}

// The suffixes longest first, so that "kHz" is tried before "k".
const std::vector<UnitSuffix> &suffixesByLength()
{
    static const std::vector<UnitSuffix> sorted = [] {
        std::vector<UnitSuffix> list = unitSuffixes();
        std::stable_sort(list.begin(), list.end(), [](const UnitSuffix &a, const UnitSuffix &b) {
            return std::strlen(a.suffix) > std::strlen(b.suffix);
        });
        return list;
    }();
    return sorted;
}

// End of the number that starts at i: digits, an optional fraction and an
// optional exponent ("1.5", ".5", "2e-3"). An "e" not followed by digits is
// not an exponent, so "5eV" is 5 then the suffix "eV". Blanks inside it are
// passed over, as the parser drops them ("1 0" is 10); the end is that of its
// last character.
std::size_t numberEnd(const std::string &text, std::size_t i)
{
    const std::size_t n = text.size();
    std::size_t end = i;   // after the number's last character
    // Past the digits from k and the blanks among them; end after the last.
    const auto digits = [&](std::size_t k) {
        for (;;) {
            while (k < n && text[k] == ' ')
                ++k;
            if (k >= n || !isDigit(text[k]))
                return k;
            end = ++k;
        }
    };
    std::size_t k = digits(i);
    if (k < n && text[k] == '.')
        k = digits(end = k + 1);
    if (k < n && (text[k] == 'e' || text[k] == 'E')) {
        std::size_t j = k + 1;
        while (j < n && text[j] == ' ')
            ++j;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        while (j < n && text[j] == ' ')
            ++j;
        if (j < n && isDigit(text[j]))
            digits(j);
    }
    return end;
}

// Whether a number begins at i: a digit, or a point before one (".5"; "x.A"
// holds none).
bool numberAt(const std::string &text, std::size_t i)
{
    if (i >= text.size())
        return false;
    if (isDigit(text[i]))
        return true;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] == ' ')
        ++j;
    return text[i] == '.' && j < text.size() && isDigit(text[j]);
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The text between the first double quote and the next one; without a closing
// quote, the rest of the line; without any quote, nothing.
std::string quotedText(const std::string &line)
{
    const std::size_t open = line.find('"');
    if (open == std::string::npos)
        return std::string();
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos)
        return line.substr(open + 1);
    return line.substr(open + 1, close - open - 1);
}

// How a script's point count reads. One number reads the same whatever its
// spelling ("1000", "1e3", "1000.0", "0.1e4"): it is judged on the exact
// decimal written, so that no spelling passes or fails a bound that another
// spelling of the same number does not.
enum class CountReading { Count, NotACount, TooMany };

CountReading readCount(std::string_view text, unsigned long long &value)
{
    WrittenNumber number;
    if (!readWrittenNumber(text, false, number))
        return CountReading::NotACount;
    std::string digits = number.integer + number.fraction;
    long whole = static_cast<long>(number.integer.size()) + number.exponent;

    // The number is 0.<digits> x 10^whole once its leading zeros are gone:
    // `whole` digits stand before its point.
    const std::size_t first = digits.find_first_not_of('0');
    if (number.negative || first == std::string::npos)
        return CountReading::NotACount;
    digits.erase(0, first);
    whole -= static_cast<long>(first);
    // Its whole part; 20 digits and more are beyond any count.
    if (whole >= 20)
        return CountReading::TooMany;
    unsigned long long integer = 0;
    for (long k = 0; k < whole; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        integer = integer * 10 + (at < digits.size() ? static_cast<unsigned>(digits[at] - '0') : 0u);
    }
    if (integer > maxCalculatorPoints)
        return CountReading::TooMany;
    if (integer == 0 || decimalsNeeded(number) > 0)
        return CountReading::NotACount;   // below 1, or a fraction
    value = integer;
    return CountReading::Count;
}

// The end of a refusal that quotes what it found: its start when it is long.
std::string found(std::string_view text)
{
    return " (found \"" + quotedPart(text) + "\").";
}

// The word of a line that no keyword reads but that has the shape of a
// settings line, or "" for a line of another shape. Two shapes: a name, then
// a number or a quoted text (iterations 50, Step 0.5, titel "Volts"); and a
// name given a value with one "=" (Expr = x*5, ietrate = 5, a = 2*21), which
// a script has no meaning for: it sets nothing. Either is a setting that
// would be dropped without a word. Other lines stay free: a word alone, an
// expression, a comparison (x == 2) or two names (var x) were never read as
// settings.
std::string_view settingWord(const std::string &line, const std::vector<std::string_view> &parts)
{
    if (parts.empty() || parts[0].empty() || !isLetter(parts[0][0]))
        return {};
    std::size_t nameEnd = 0;
    while (nameEnd < line.size() && isWordChar(line[nameEnd]))
        ++nameEnd;
    const std::string_view name = std::string_view(line).substr(0, nameEnd);
    // NAME = VALUE, the blanks around "=" as one likes.
    std::size_t equals = nameEnd;
    if (equals < line.size() && line[equals] == ' ')
        ++equals;
    if (equals < line.size() && line[equals] == '='
        && (equals + 1 == line.size() || line[equals + 1] != '='))
        return name;
    if (parts.size() < 2 || nameEnd != parts[0].size())
        return {};
    const std::string_view value = parts[1];
    // A number begins with a digit, or a point before one ("7", ".5").
    const auto numberAt = [&value](std::size_t i) {
        return i < value.size()
               && (isDigit(value[i]) || (value[i] == '.' && i + 1 < value.size() && isDigit(value[i + 1])));
    };
    if (value.empty())
        return {};
    if (value[0] == '"' || numberAt(0) || ((value[0] == '+' || value[0] == '-') && numberAt(1)))
        return name;
    return {};
}

std::string unknownKeyword(std::size_t lineNumber, std::string_view word, const std::string &line)
{
    return scriptLineError(lineNumber, "unknown keyword \"" + quotedPart(word)
                                           + "\": a script knows def, iterate, step, expr, title, xLegend "
                                             "and yLegend" + found(line));
}

} // namespace

const std::vector<UnitSuffix> &unitSuffixes()
{
    // The electron volt from the one elementary charge the program uses, its
    // decimal as written ("1.602176634e-19" J); the prefixes move its power of
    // ten, so that no digit of it is rounded on the way.
    static const std::array<std::string, 5> eV = [] {
        const std::string charge = physics::elementaryCharge.decimal;
        const std::size_t mark = charge.find_first_of("eE");
        const std::string digits = charge.substr(0, mark);
        const int power = mark == std::string::npos ? 0 : std::stoi(charge.substr(mark + 1));
        std::array<std::string, 5> texts;
        for (int k = 0; k < 5; ++k)
            texts[std::size_t(k)] = digits + "e" + std::to_string(power + 3 * k);
        return texts;
    }();
    static const std::vector<UnitSuffix> table = {
        {"THz", "1e12"},  {"GHz", "1e9"},   {"MHz", "1e6"},   {"kHz", "1e3"},
        {"Hz", "1"},      {"nH", "1e-9"},   {"uH", "1e-6"},   {"mH", "1e-3"},
        {"H", "1"},       {"pF", "1e-12"},  {"nF", "1e-9"},   {"uF", "1e-6"},
        {"mF", "1e-3"},   {"F", "1"},       {"GW", "1e9"},    {"MW", "1e6"},
        {"kW", "1e3"},    {"mW", "1e-3"},   {"uW", "1e-6"},   {"nW", "1e-9"},
        {"W", "1"},       {"keV", eV[1].c_str()}, {"MeV", eV[2].c_str()},
        {"GeV", eV[3].c_str()}, {"TeV", eV[4].c_str()}, {"eV", eV[0].c_str()},
        {"pA", "1e-12"},  {"nA", "1e-9"},   {"uA", "1e-6"},   {"mA", "1e-3"},
        {"A", "1"},       {"pV", "1e-12"},  {"nV", "1e-9"},   {"uV", "1e-6"},
        {"mV", "1e-3"},   {"V", "1"},       {"kV", "1e3"},    {"G", "1e9"},
        {"M", "1e6"},     {"k", "1e3"},
    };
    return table;
}

namespace {

// A decimal number held exactly: digits x 10^exponent.
struct ExactDecimal
{
    std::string digits;   // no sign; may have leading zeros
    long exponent = 0;
};

// "76.3" -> 763 x 10^-1; "1.602176634e-19" -> 1602176634 x 10^-28. The text is
// one the callers have checked: digits, an optional point, an optional
// exponent of at most a few digits.
ExactDecimal exactDecimal(std::string_view text)
{
    ExactDecimal d;
    std::size_t i = 0;
    bool fraction = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        d.digits.push_back(text[i]);
        if (fraction)
            --d.exponent;
    }
    if (i < text.size())
        d.exponent += std::strtol(std::string(text.substr(i + 1)).c_str(), nullptr, 10);
    if (d.digits.empty())
        d.digits = "0";
    return d;
}

// The exact product of two decimals, digit by digit.
ExactDecimal product(const ExactDecimal &a, const ExactDecimal &b)
{
    std::vector<unsigned> sum(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = a.digits.size(); i-- > 0;)
        for (std::size_t j = b.digits.size(); j-- > 0;)
            sum[i + j + 1] += static_cast<unsigned>(a.digits[i] - '0') * static_cast<unsigned>(b.digits[j] - '0');
    for (std::size_t k = sum.size(); k-- > 1;) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    ExactDecimal p;
    for (const unsigned digit : sum)
        p.digits.push_back(static_cast<char>('0' + digit));
    p.exponent = a.exponent + b.exponent;
    return p;
}

// The decimal written out with a point and no exponent, which the parser reads
// as the double nearest to it: 22 x 10^-10 -> "0.0000000022", 15 x 10^2 ->
// "1500".
std::string plainDecimal(const ExactDecimal &d)
{
    std::string digits = d.digits;
    long exponent = d.exponent;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    // Trailing zeros become exponent, so the fraction ends with a nonzero digit.
    while (digits.size() > 1 && digits.back() == '0' && exponent < 0) {
        digits.pop_back();
        ++exponent;
    }
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const std::size_t fractionDigits = static_cast<std::size_t>(-exponent);
    if (digits.size() > fractionDigits)
        return digits.substr(0, digits.size() - fractionDigits) + "."
               + digits.substr(digits.size() - fractionDigits);
    return "0." + std::string(fractionDigits - digits.size(), '0') + digits;
}

// A number (digits and a point) times a suffix's factor, written out.
std::string suffixedNumber(std::string_view number, const UnitSuffix &unit)
{
    return plainDecimal(product(exactDecimal(number), exactDecimal(unit.factor)));
}

} // namespace

std::string replaceUnitSuffixes(const std::string &written)
{
    // The parser drops every blank anyway; dropping them first lets a unit
    // stand apart from its number ("10 kHz" is 10kHz, not the name "kHz").
    std::string text;
    text.reserve(written.size());
    for (const char c : written)
        if (c != ' ')
            text.push_back(c);
    std::string out;
    out.reserve(text.size() + 16);
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (isLetter(c)) {
            // A whole name, digits included ("log10", "R2").
            std::size_t end = i;
            while (end < n && isWordChar(text[end]))
                ++end;
            const std::string name = text.substr(i, end - i);
            out += name;
            i = end;
            // hex() and bin() read their argument as digits of their own base.
            if ((name == "hex" || name == "bin") && i < n && text[i] == '(') {
                const std::size_t close = text.find(')', i);
                const std::size_t stop = close == std::string::npos ? n : close + 1;
                out.append(text, i, stop - i);
                i = stop;
            }
            continue;
        }
        if (numberAt(text, i)) {
            const std::size_t end = numberEnd(text, i);
            const UnitSuffix *found = nullptr;
            for (const UnitSuffix &unit : suffixesByLength()) {
                const std::size_t length = std::strlen(unit.suffix);
                if (text.compare(end, length, unit.suffix) == 0
                    && (end + length == n || !isWordChar(text[end + length]))) {
                    found = &unit;
                    break;
                }
            }
            const std::string_view number = std::string_view(text).substr(i, end - i);
            // A number with an exponent part is not one the parser reads
            // (1e-3 is refused): it is left as written, suffix and all, for
            // the parser to refuse.
            const bool exponent = number.find_first_of("eE") != std::string_view::npos;
            if (found && !exponent) {
                // The product written out as one decimal, which the parser
                // reads as the double nearest to it: "2.2nF" is 0.0000000022,
                // exactly the double of 2.2e-9. (Multiplying by 10^-9 rounded
                // twice: 2.2000000000000003e-09.) In brackets, so that it
                // never joins a number written right before it.
                out += '(';
                out += suffixedNumber(number, *found);
                out += ')';
                i = end + std::strlen(found->suffix);
            } else {
                out.append(text, i, end - i);
                i = end;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

namespace {

// The definition name that stands as a whole word at position i of text, the
// longest when several fit ("ab" before "a"); definitions.end() when none.
// lengths: the lengths of the names, longest first.
std::map<std::string, std::string>::const_iterator
nameAt(const std::string &text, std::size_t i, const std::map<std::string, std::string> &definitions,
       const std::vector<std::size_t> &lengths)
{
    if (i > 0 && isWordChar(text[i - 1]))
        return definitions.end();
    for (std::size_t length : lengths) {
        const std::size_t after = i + length;
        if (after > text.size() || (after < text.size() && isWordChar(text[after])))
            continue;
        const auto it = definitions.find(text.substr(i, length));
        if (it != definitions.end())
            return it;
    }
    return definitions.end();
}

using Definition = std::map<std::string, std::string>::const_iterator;

// The next definition name in text from position from, and where it stands;
// definitions.end() when none is left. Names are looked for as the parser
// reads the text: a number, blanks among its digits included, and the word
// right after it, blanks between aside, are no definition's name: that word is
// the number's unit suffix ("3.A", "10 kHz" are 3 and 10000 whatever the
// script defines) or is glued to it ("2x"). Nor is the inner part of a word.
std::pair<std::size_t, Definition> nextName(const std::string &text, std::size_t from,
                                             const std::map<std::string, std::string> &definitions,
                                             const std::vector<std::size_t> &lengths)
{
    const std::size_t n = text.size();
    const auto nameByte = [](char c) { return isWordChar(c) || static_cast<unsigned char>(c) >= 0x80; };
    std::size_t i = from;
    while (i < n) {
        const char c = text[i];
        if (numberAt(text, i)) {
            i = numberEnd(text, i);
            std::size_t after = i;
            while (after < n && text[after] == ' ')
                ++after;
            if (after < n && nameByte(text[after]))
                for (i = after; i < n && nameByte(text[i]);)
                    ++i;
            continue;
        }
        // Names begin with a letter, ASCII or not.
        if (isLetter(c) || static_cast<unsigned char>(c) >= 0x80) {
            const Definition name = nameAt(text, i, definitions, lengths);
            if (name != definitions.end())
                return {i, name};
        }
        if (isWordChar(c))
            while (i < n && isWordChar(text[i]))
                ++i;
        else
            ++i;
    }
    return {n, definitions.end()};
}

// The lengths of the definitions' names, longest first, each once.
std::vector<std::size_t> nameLengths(const std::map<std::string, std::string> &definitions)
{
    std::vector<std::size_t> lengths;
    for (const auto &definition : definitions)
        if (!definition.first.empty())
            lengths.push_back(definition.first.size());
    std::sort(lengths.begin(), lengths.end(), std::greater<std::size_t>());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

std::string lineOf(const std::string &name, const std::map<std::string, std::size_t> *lines)
{
    if (lines) {
        const auto it = lines->find(name);
        if (it != lines->end())
            return quotedPart(name) + " (line " + std::to_string(it->second) + ")";
    }
    return quotedPart(name);
}

// The refusal of definitions that use one another in a cycle: chain holds its
// names from the first to the last link, which uses the first again. A long
// cycle is named by its first links and its last, and how many stand between
// them.
std::string cycleError(const std::vector<const std::string *> &chain,
                       const std::map<std::string, std::size_t> *lines)
{
    constexpr std::size_t shownFirst = 4, shownLast = 3;
    const std::size_t links = chain.size();
    std::string text;
    for (std::size_t n = 0; n < links; ++n) {
        if (links > shownFirst + shownLast + 1 && n >= shownFirst && n < links - shownLast) {
            if (n == shownFirst)
                text += "\xE2\x80\xA6 (" + std::to_string(links - shownFirst - shownLast) + " more) -> ";
            continue;
        }
        text += lineOf(*chain[n], lines) + " -> ";
    }
    return "The definitions form a cycle and have no value: " + text + lineOf(*chain.front(), lines) + ".";
}

// Whether some definitions use one another in a cycle, used or not; error
// then names the first found, looking from each definition in the order of
// their lines (of their names without lines), through the names of its value
// in the order they are written.
bool findDefinitionCycle(const std::map<std::string, std::string> &definitions,
                         const std::map<std::string, std::size_t> *lines, std::string &error)
{
    std::vector<Definition> order;
    for (auto it = definitions.begin(); it != definitions.end(); ++it)
        order.push_back(it);
    const auto lineOfName = [lines](const std::string &name) {
        if (lines) {
            const auto it = lines->find(name);
            if (it != lines->end())
                return it->second;
        }
        return std::numeric_limits<std::size_t>::max();
    };
    std::stable_sort(order.begin(), order.end(), [&lineOfName](const Definition &a, const Definition &b) {
        return lineOfName(a->first) < lineOfName(b->first);
    });
    const std::vector<std::size_t> lengths = nameLengths(definitions);

    // Depth first, with a stack of its own: a script may chain thousands.
    enum class Seen { Open, Done };
    std::map<std::string_view, Seen> seen;
    struct Step
    {
        Definition definition;
        std::size_t at;   // how far its value is read
    };
    std::vector<Step> path;
    for (const Definition &root : order) {
        if (seen.count(root->first))
            continue;
        seen[root->first] = Seen::Open;
        path.push_back({root, 0});
        while (!path.empty()) {
            Step &step = path.back();
            const std::string &value = step.definition->second;
            const auto [at, used] = nextName(value, step.at, definitions, lengths);
            if (used == definitions.end()) {
                seen[step.definition->first] = Seen::Done;
                path.pop_back();
                continue;
            }
            step.at = at + used->first.size();
            const auto found = seen.find(used->first);
            if (found == seen.end()) {
                seen[used->first] = Seen::Open;
                path.push_back({used, 0});
            } else if (found->second == Seen::Open) {
                std::size_t k = 0;
                while (path[k].definition != used)
                    ++k;
                std::vector<const std::string *> chain;
                for (; k < path.size(); ++k)
                    chain.push_back(&path[k].definition->first);
                error = cycleError(chain, lines);
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool expandDefinitions(const std::string &text,
                       const std::map<std::string, std::string> &definitions,
                       const std::map<std::string, std::size_t> *lines, std::size_t limit,
                       std::string &out, std::string &error)
{
    out.clear();
    error.clear();
    // The texts being read, the expression at the bottom and above it the
    // definition whose value is being written in place of its name. Values are
    // written out as they are read, so the work and the memory stay within the
    // limit however the definitions chain (a stack, not recursion: a script
    // may chain thousands of them).
    struct Frame
    {
        const std::string *name;     // null: the expression itself
        const std::string *source;
        std::size_t at;              // how far it is read
    };
    const std::vector<std::size_t> lengths = nameLengths(definitions);
    std::vector<Frame> stack{{nullptr, &text, 0}};
    std::size_t typed = 0;            // of out, the characters of the expression itself
    std::set<std::string_view> open;  // the names of the frames above the expression
    const auto tooLong = [&](const std::string &name) {
        error = "The definitions make the expression longer than " + std::to_string(limit)
                + " characters (while replacing \"" + quotedPart(name)
                + "\"): definitions that use one another multiply its length.";
        out.clear();
        return false;
    };
    while (!stack.empty()) {
        Frame &frame = stack.back();
        const std::string &source = *frame.source;
        const auto [i, name] = nextName(source, frame.at, definitions, lengths);
        out.append(source, frame.at, i - frame.at);
        // The limit is on what definitions add: an expression typed long is the
        // user's own, wherever its names stand.
        if (!frame.name)
            typed += i - frame.at;
        if (frame.name && out.size() - typed > limit)
            return tooLong(*frame.name);
        if (name == definitions.end()) {
            if (frame.name) {
                out += ')';
                open.erase(*frame.name);
            }
            stack.pop_back();
            continue;
        }
        frame.at = i + name->first.size();
        if (open.count(name->first)) {
            // The name uses itself through the ones written above it.
            std::size_t k = 1;
            while (*stack[k].name != name->first)
                ++k;
            std::vector<const std::string *> chain;
            for (; k < stack.size(); ++k)
                chain.push_back(stack[k].name);
            error = cycleError(chain, lines);
            out.clear();
            return false;
        }
        out += '(';
        if (out.size() - typed > limit)
            return tooLong(name->first);
        open.insert(name->first);
        stack.push_back({&name->first, &name->second, 0});
    }
    return true;
}

std::string applyDefinitions(const std::string &text,
                             const std::map<std::string, std::string> &definitions)
{
    std::string out, error;
    expandDefinitions(text, definitions, nullptr, std::string::npos, out, error);
    return out;
}

std::string scriptWithoutComments(const std::string &script)
{
    std::string out;
    out.reserve(script.size());
    bool inBlock = false;   // the line before ended inside "/*"
    std::size_t start = 0;
    while (start <= script.size()) {
        std::size_t stop = script.find('\n', start);
        if (stop == std::string::npos)
            stop = script.size();
        const std::string_view line = std::string_view(script).substr(start, stop - start);
        const std::size_t n = line.size();
        std::vector<bool> comment(n, false);

        // Block comments, searched like the editor does: each "*/" is looked
        // for from the "/*" itself, and the next "/*" after the "*/".
        std::size_t open = inBlock ? 0 : line.find("/*");
        inBlock = false;
        while (open != std::string_view::npos) {
            const std::size_t close = line.find("*/", open);
            const std::size_t end = close == std::string_view::npos ? n : close + 2;
            if (close == std::string_view::npos)
                inBlock = true;
            std::fill(comment.begin() + static_cast<std::ptrdiff_t>(open),
                      comment.begin() + static_cast<std::ptrdiff_t>(end), true);
            open = end < n ? line.find("/*", end) : std::string_view::npos;
        }

        // The line comment, unless its "//" stands in the quoted text.
        std::size_t slashes = line.find("//");
        if (slashes != std::string_view::npos) {
            const std::size_t firstQuote = line.find('"');
            const std::size_t lastQuote = line.rfind('"');
            if (firstQuote != lastQuote && firstQuote < slashes && slashes < lastQuote)
                slashes = lastQuote + 1;
            for (std::size_t i = slashes; i < n; ++i)
                comment[i] = true;
        }

        for (std::size_t i = 0; i < n; ++i) {
            if (!comment[i])
                out.push_back(line[i]);
            else if (i == 0 || !comment[i - 1])
                out.push_back(' ');
        }
        if (stop < script.size())
            out.push_back('\n');
        start = stop + 1;
    }
    return out;
}

namespace {

// The script's keywords, each recognised at the start of a line.
const char *const scriptKeywords[] = {"def", "iterate", "step", "expr", "title", "xLegend", "yLegend"};

// The name at the start of a line: its letters, digits and "_".
std::string_view leadingWord(const std::string &line)
{
    std::size_t end = 0;
    while (end < line.size() && isWordChar(line[end]))
        ++end;
    return std::string_view(line).substr(0, end);
}

// A "def" line read from the end of its keyword's word: a blank, the name,
// then its value, the whole rest of the line with its blanks removed as the
// parser removes them ("2 * pi * 50" is 2*pi*50). One "=" between the name
// and the value is read as it is in "expr = ...": def k = 3 and def k=3 are
// def k 3. False when the line has no name there (a name begins with a
// letter: "def = 5" and "def 5 mm" would replace an operator or a number of
// the expression) or no value (one that begins with "=" is none: def k == 3).
bool readDefinition(const std::string &line, std::size_t wordEnd, std::string &name, std::string &value)
{
    std::size_t i = wordEnd;
    if (i >= line.size() || line[i] != ' ')
        return false;
    const std::size_t nameStart = ++i;
    while (i < line.size() && line[i] != ' ' && line[i] != '=')
        ++i;
    name = line.substr(nameStart, i - nameStart);
    // Letters beyond ASCII are taken, as they always were; "_" is no letter
    // ("def _k 3" was taken without a word, "def 2k 3" refused).
    const char first = name.empty() ? '\0' : name[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')
          || static_cast<unsigned char>(first) >= 0x80))
        return false;
    if (i < line.size() && line[i] == ' ')
        ++i;
    if (i < line.size() && line[i] == '=' && (i + 1 == line.size() || line[i + 1] != '='))
        ++i;
    value.clear();
    for (; i < line.size(); ++i)
        if (line[i] != ' ')
            value.push_back(line[i]);
    return !value.empty() && value[0] != '=';
}

// Whether a keyword or the shape of a setting took the line (to read it or to
// refuse it), or the line is free text that the script passes over.
enum class LineReading { Free, Taken };

// An expression a script line gives the parser: a definition's value or an
// "expr" line's expression.
struct LineExpression
{
    std::size_t line;
    std::string text;
};

// Reads one simplified, non-empty line into settings; the first line that
// cannot be used sets settings.error. Each expression the line gives is added
// to expressions, when given.
LineReading readScriptLine(const std::string &line, std::size_t lineNumber, ScriptSettings &settings,
                           std::vector<LineExpression> *expressions = nullptr)
{
    const std::vector<std::string_view> parts = splitText(line, ' ');
    if (startsWith(line, "def")) {
        std::string name, value;
        if (readDefinition(line, parts[0].size(), name, value)) {
            if (expressions)
                expressions->push_back({lineNumber, value});
            settings.definitions[name] = value;
            settings.definitionLines[name] = lineNumber;
        } else if (leadingWord(line) == "def") {
            if (settings.error.empty())
                settings.error = scriptLineError(lineNumber, "\"def\" needs a name and a value: def NAME "
                                                             "VALUE" + found(line));
        } else if (parts.size() >= 3 || !settingWord(line, parts).empty()) {
            // A longer word that merely begins with "def", and no definition
            // after it ("default 3", "deflection = 5"): no setting either.
            // (Such a line was a definition of "=" or of "5".)
            if (settings.error.empty())
                settings.error = unknownKeyword(lineNumber, leadingWord(line), line);
        } else {
            return LineReading::Free;
        }
    } else if (startsWith(line, "iterate") || startsWith(line, "step")) {
        // The value is the whole rest of the line after the keyword's word,
        // its blanks removed as the parser removes them: "iterate 1 000"
        // is 1000 points and "step0.5" a step of 0.5. Letters glued to the
        // keyword belong to its word, as a line that begins with the
        // keyword is its line: "steps 2" and "iterates 50" read 2 and
        // 50. (Only the second word was read: "iterate 1 000" ran 1
        // point, "step 2 * pi" stepped by 2, and "iterate10" was passed
        // over without a word; then "steps 2" was refused as "s2".)
        const bool iterate = startsWith(line, "iterate");
        std::size_t from = std::strlen(iterate ? "iterate" : "step");
        while (from < line.size() && ((line[from] >= 'a' && line[from] <= 'z')
                                      || (line[from] >= 'A' && line[from] <= 'Z')))
            ++from;
        std::string value;
        for (std::size_t i = from; i < line.size(); ++i)
            if (line[i] != ' ')
                value.push_back(line[i]);
        if (iterate) {
            unsigned long long count = 0;
            const CountReading read = readCount(value, count);
            std::string why;
            if (read == CountReading::TooMany)
                why = "\"iterate\" asks for more points than a run can hold, at most "
                      + std::to_string(maxCalculatorPoints);
            else if (read == CountReading::NotACount)
                why = "\"iterate\" needs a whole number of points, at least 1";
            if (why.empty())
                settings.points = count;
            else if (settings.error.empty())
                settings.error = scriptLineError(lineNumber, why + found(value));
        } else {
            double step = 0;
            if (readPlainDouble(value, step))
                settings.step = step;
            else if (settings.error.empty())
                settings.error = scriptLineError(lineNumber, "\"step\" needs a plain number, such "
                                                             "as 0.5" + found(value));
        }
    } else if (startsWith(line, "expr")) {
        // Only the first "=" separates: the expression may compare with ==, <=, >=, !=.
        // A line without it gives no expression; the run would go on
        // with the Easy box's expression under the script's titles, as
        // if the line were not there. (One with nothing after it is an
        // empty expression, which the run refuses as such.)
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            settings.expression = simplifiedText(std::string_view(line).substr(equals + 1));
            settings.expressionLine = lineNumber;
            if (expressions)
                expressions->push_back({lineNumber, settings.expression});
        } else if (settings.error.empty()) {
            settings.error = scriptLineError(lineNumber, "\"expr\" needs \"=\" and then the expression: "
                                                         "expr = EXPRESSION" + found(line));
        }
    } else if (startsWith(line, "title") || startsWith(line, "xLegend") || startsWith(line, "yLegend")) {
        // The text is the one in double quotes; a line without any would
        // set an empty title, or nothing, without a word. A quote glued
        // to the keyword (title"Volts") is its text too.
        const std::string keyword = startsWith(line, "title") ? "title"
                                    : startsWith(line, "xLegend") ? "xLegend" : "yLegend";
        std::string &text = keyword == "title" ? settings.title
                            : keyword == "xLegend" ? settings.xLegend : settings.yLegend;
        if (line.find('"') != std::string::npos)
            text = quotedText(line);
        else if (settings.error.empty())
            settings.error = scriptLineError(lineNumber, "\"" + keyword + "\" needs a text in double quotes: "
                                                             + keyword + " \"TEXT\"" + found(line));
    } else if (const std::string_view word = settingWord(line, parts); !word.empty()) {
        if (settings.error.empty())
            settings.error = unknownKeyword(lineNumber, word, line);
    } else {
        return LineReading::Free;
    }
    return LineReading::Taken;
}

// The line with the keyword it begins with in other letters ("DEF k 3",
// "Iterate 5") written as the script knows it; empty for any other line.
std::string keywordInItsLetters(const std::string &line)
{
    for (const char *keyword : scriptKeywords) {
        const std::size_t n = std::strlen(keyword);
        if (line.size() < n || line.compare(0, n, keyword) == 0)
            continue;
        if (equalIgnoringAsciiCase(std::string_view(line).substr(0, n), keyword))
            return keyword + line.substr(n);
    }
    return std::string();
}

} // namespace

ScriptSettings readScript(const std::string &script, const ScriptDefaults &defaults, const ExpressionCheck &check)
{
    ScriptSettings settings;
    settings.expression = defaults.expression;
    settings.points = defaults.points;
    settings.step = defaults.step;
    settings.title = defaults.title;
    settings.xLegend = defaults.xLegend;
    settings.yLegend = defaults.yLegend;

    const std::string code = scriptWithoutComments(script);
    // The expressions of the lines above the first one refused.
    std::vector<LineExpression> expressions;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start <= code.size()) {
        std::size_t stop = code.find('\n', start);
        if (stop == std::string::npos)
            stop = code.size();
        const std::string line = simplifiedText(std::string_view(code).substr(start, stop - start));
        start = stop + 1;
        ++lineNumber;
        if (line.empty()
            || readScriptLine(line, lineNumber, settings, settings.error.empty() ? &expressions : nullptr)
                   == LineReading::Taken)
            continue;
        // Keywords are read in their own letters only. A line that would be
        // a keyword's line in them is refused as the misspelling it is, as
        // "Step 0.5" is: "DEF k 3" was passed over, and then k was unknown.
        const std::string keywordLine = keywordInItsLetters(line);
        ScriptSettings scratch;
        if (!keywordLine.empty() && readScriptLine(keywordLine, lineNumber, scratch) == LineReading::Taken
            && settings.error.empty())
            settings.error = unknownKeyword(lineNumber, leadingWord(line), line);
    }
    if (!check)
        return settings;

    // Each expression as the run reads it, every definition's name in it
    // standing for a bracketed 1, as each name stands for its bracketed
    // value there: a value refused in the run is one refused on its own
    // line. The expression the run evaluates is left to the run, which
    // names its line: compiling it twice would double the wait for a long
    // one.
    std::map<std::string, std::string> ones;
    for (const auto &definition : settings.definitions)
        ones.emplace(definition.first, "1");
    for (const LineExpression &expression : expressions) {
        if (expression.line == settings.expressionLine || isEmptyExpression(expression.text))
            continue;
        std::string text, why;
        expandDefinitions(expression.text, ones, nullptr, std::string::npos, text, why);
        const std::string refusal = check(replaceUnitSuffixes(text));
        if (!refusal.empty()) {
            settings.error = scriptLineError(expression.line, refusal);
            break;
        }
    }
    return settings;
}

std::string scriptLineError(std::size_t line, const std::string &what)
{
    return "Line " + std::to_string(line) + ": " + what;
}

std::string easyExpressionLine(const std::string &expression)
{
    // A long expression is cut in the line, by whole characters (UTF-8).
    const std::size_t most = 60;
    std::string shown = expression;
    if (shown.size() > most) {
        std::size_t cut = most;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "\xE2\x80\xA6";
    }
    return "The script has no \"expr =\" line: it runs the Easy box's expression, f(y) = " + shown + ".";
}

std::string scriptExpression(const ScriptSettings &settings, std::string *error)
{
    std::string text, why;
    // A cycle the expression uses is named from where the expression enters
    // it; one it does not use is refused all the same: such definitions have
    // no value.
    if (!expandDefinitions(settings.expression, settings.definitions, &settings.definitionLines,
                           maxScriptExpression, text, why)
        || findDefinitionCycle(settings.definitions, &settings.definitionLines, why)) {
        if (error)
            *error = why;
        return std::string();
    }
    return replaceUnitSuffixes(text);
}

ScriptFileText readScriptFile(std::string_view bytes)
{
    ScriptFileText file;
    // The encoding is the whole file's, but only what comes before a NUL is
    // decoded: the text ends there, and what could not be read is counted in
    // the text the editor shows, not in the rest.
    const TextEncoding encoding = detectTextEncoding(bytes);
    const std::size_t nul = findNulCharacter(bytes, encoding);
    DecodedText decoded = decodeTextAs(bytes.substr(0, nul), encoding);
    file.encoding = decoded.encoding;
    file.malformed = decoded.malformed;
    std::string &text = decoded.text;

    std::string out;
    out.reserve(text.size());
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // CR LF and a lone CR (old Mac files) both end a line.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.push_back('\n');
            ++line;
            continue;
        }
        if (c == '\n')
            ++line;
        out.push_back(c);
    }
    if (nul != std::string_view::npos)
        file.nulLine = line;
    file.text.swap(out);
    return file;
}

ScriptFileText readScriptFileHead(std::string_view head, std::uint64_t fileSize, std::uint64_t limit)
{
    if (fileSize <= head.size())
        return readScriptFile(head);
    const std::size_t used = textHeadLength(head, detectTextEncoding(head));
    ScriptFileText file = readScriptFile(head.substr(0, used));
    file.readLimit = limit;
    file.fileSize = fileSize;
    file.usedBytes = used;
    return file;
}

namespace {

// Characters that are no line end in the file but start a new line in the
// editor (its document breaks its text there): a saved script holds a line
// end in their place. Said as the file is read, before anything is saved.
std::string newLineCharactersNote(const std::string &fileName, const std::string &text)
{
    struct Mark
    {
        const char *utf8;
        const char *name;
    };
    static const Mark marks[] = {{"\xE2\x80\xA9", "U+2029"}, {"\xEF\xB7\x90", "U+FDD0"}, {"\xEF\xB7\x91", "U+FDD1"}};
    std::size_t count = 0, first = std::string::npos;
    std::string found;
    for (const Mark &mark : marks) {
        const std::string_view utf8(mark.utf8);
        std::size_t at = text.find(utf8);
        if (at == std::string::npos)
            continue;
        found += (found.empty() ? "" : ", ") + std::string(mark.name);
        first = std::min(first, at);
        for (; at != std::string::npos; at = text.find(utf8, at + utf8.size()))
            ++count;
    }
    if (count == 0)
        return std::string();
    const std::string line = std::to_string(std::count(text.begin(), text.begin() + std::ptrdiff_t(first), '\n') + 1);
    if (count == 1)
        return fileName + " holds 1 character that starts a new line in the editor (" + found + "), on line " + line
               + "; a saved script holds a line end in its place.";
    return fileName + " holds " + std::to_string(count) + " characters that start a new line in the editor ("
           + found + "), the first on line " + line + "; a saved script holds a line end in place of each.";
}

} // namespace

std::vector<std::string> scriptFileNotes(const std::string &fileName, const ScriptFileText &file)
{
    std::vector<std::string> notes;
    // A damaged file is not saved back (its text is not all of it), so the
    // note does not promise that.
    if (file.encoding == TextEncoding::Utf8Damaged)
        notes.push_back(textEncodingNote(fileName, file.encoding));
    else if (file.encoding != TextEncoding::Utf8)
        notes.push_back(textEncodingNote(fileName, file.encoding) + " Saving writes it as UTF-8.");
    if (file.malformed > 0)
        notes.push_back(fileName + ": " + std::to_string(file.malformed)
                        + (file.malformed == 1 ? " character could not be read and shows"
                                               : " characters could not be read and show")
                        + " as \xEF\xBF\xBD.");
    if (file.nulLine > 0)
        notes.push_back(fileName + ": the text ends at a NUL character on line "
                        + std::to_string(file.nulLine) + "; the rest of the file is not read.");
    else if (file.cut())
        notes.push_back(fileName + ": the start reads at most " + std::to_string(file.readLimit)
                        + " bytes of the kept script; the last "
                        + std::to_string(file.fileSize - file.usedBytes) + " of its "
                        + std::to_string(file.fileSize) + " bytes were not read.");
    const std::string newLines = newLineCharactersNote(fileName, file.text);
    if (!newLines.empty())
        notes.push_back(newLines);
    return notes;
}

std::string expressionTooLongMessage()
{
    static_assert(maxExpressionLength == 32767, "the message names the limit");
    return "The f(y) box holds at most 32,767 characters: the text would make the expression "
           "longer, so it is not put in and the box keeps its expression. A longer expression can "
           "go in a script's \"expr =\" line.";
}

bool isEmptyExpression(std::string_view text)
{
    return trimmedText(text).empty();
}

std::string nonFinitePointsLine(const double *x, const double *y, std::size_t n)
{
    std::size_t count = 0, first = 0;
    for (std::size_t k = 0; k < n; ++k)
        if ((!std::isfinite(x[k]) || !std::isfinite(y[k])) && count++ == 0)
            first = k;
    if (count == 0)
        return std::string();
    return std::to_string(count) + " of " + std::to_string(n)
           + (n == 1 ? " point" : " points") + (count == 1 ? " has" : " have")
           + " no finite value (" + (count == 1 ? "at" : "the first at") + " x = "
           + formatText("%.10g", x[first]) + ") and "
           + (count == 1 ? "is" : "are") + " left out of the plot.";
}

std::string calculatorResultLine(double value, int digits)
{
    if (std::isnan(value))
        return "> NaN";
    if (std::isinf(value))
        return value > 0 ? "> inf" : "> -inf";
    return formatText("> %.*g", std::clamp(digits, 0, 20), value);
}
