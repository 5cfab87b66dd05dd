#include "calc/math/signaldata.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "calc/math/plaintext.h"

namespace {

char separatorChar(SignalFileFormat::Separator s)
{
    switch (s) {
    case SignalFileFormat::Colon: return ':';
    case SignalFileFormat::Semicolon: return ';';
    case SignalFileFormat::Tab: return '\t';
    case SignalFileFormat::Comma: break;
    }
    return ',';
}

// Reads one field (trimmed) as a number, first turning decimal commas into
// points when asked.
bool readField(std::string_view field, bool commaToPoint, std::string &scratch, double &v)
{
    field = trimmedText(field);
    if (commaToPoint && field.find(',') != std::string_view::npos) {
        scratch.assign(field);
        std::replace(scratch.begin(), scratch.end(), ',', '.');
        return readPlainDouble(scratch, v);
    }
    return readPlainDouble(field, v);
}

// Sorts the pairs by x (keeping the file order among equal x) and keeps the
// last y of each x.
void sortPairs(SignalData &d)
{
    const std::size_t n = d.x.size();
    if (std::is_sorted(d.x.begin(), d.x.end())) {
        // The usual case: already in order; only repeats to fold.
    } else {
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&d](std::size_t l, std::size_t r) { return d.x[l] < d.x[r]; });
        std::vector<double> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = d.x[order[i]];
            y[i] = d.y[order[i]];
        }
        d.x.swap(x);
        d.y.swap(y);
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (out > 0 && d.x[out - 1] == d.x[i]) {
            d.y[out - 1] = d.y[i];
            continue;
        }
        d.x[out] = d.x[i];
        d.y[out] = d.y[i];
        ++out;
    }
    d.x.resize(out);
    d.y.resize(out);
}

} // namespace

SignalData readSignalData(std::string_view text, const SignalFileFormat &format,
                          const SignalProgress &progress)
{
    SignalData d;
    if (format.layout == SignalFileFormat::NoLayout)
        return d;

    const std::size_t total = text.size();
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;

    const bool pairs = format.layout == SignalFileFormat::Pairs;
    const char separator = separatorChar(format.separator);
    const bool commaToPoint = format.decimalComma
                              && !(pairs && format.separator == SignalFileFormat::Comma);

    // A rough guess of the line count saves most reallocations.
    const std::size_t guess = total / 8 + 1;
    d.x.reserve(std::min<std::size_t>(guess, 1u << 24));
    d.y.reserve(d.x.capacity());

    std::string scratch;
    int lineNumber = 0;
    const auto fail = [&d](int line) {
        d.x.clear();
        d.y.clear();
        d.x.shrink_to_fit();
        d.y.shrink_to_fit();
        d.errorLine = line;
        return d;
    };

    while (pos < total) {
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? total : end + 1;
        if (end == std::string_view::npos)
            end = total;
        std::string_view line = text.substr(pos, end - pos);
        pos = next;
        ++lineNumber;
        d.lines = lineNumber;

        if (progress && (lineNumber & 0xFFFF) == 0 && !progress(pos)) {
            SignalData stopped;
            stopped.cancelled = true;
            return stopped;
        }

        // White space inside a field makes it no number, so trimming the
        // line and its fields is all the white space handling a line needs.
        const std::string_view clean = trimmedText(line);
        if (clean.empty() && trimmedText(text.substr(pos)).empty())
            break;   // only blank lines follow: the end of the data

        double x = 0, y = 0;
        if (!pairs) {
            if (!readField(clean, commaToPoint, scratch, y))
                return fail(lineNumber);
            x = static_cast<double>(d.y.size());
        } else {
            // Split at the separator; x is the first field and y the second,
            // further fields are not used.
            const std::size_t first = clean.find(separator);
            if (first == std::string_view::npos)
                return fail(lineNumber);
            std::size_t second = clean.find(separator, first + 1);
            if (second == std::string_view::npos)
                second = clean.size();
            std::string_view fx = clean.substr(0, first);
            std::string_view fy = clean.substr(first + 1, second - first - 1);
            if (!readField(fx, commaToPoint, scratch, x) || !readField(fy, commaToPoint, scratch, y))
                return fail(lineNumber);
        }
        d.x.push_back(x);
        d.y.push_back(y);
    }

    if (pairs)
        sortPairs(d);
    if (progress)
        progress(total);
    return d;
}

std::string emptySignalDataText(const std::string &fileName, const SignalData &data)
{
    if (!data.x.empty() || data.errorLine > 0 || data.cancelled)
        return std::string();
    return data.lines == 0 ? fileName + " is empty: it holds no points to plot."
                                                    : fileName + " holds only blank lines: it has no points to plot.";
}
