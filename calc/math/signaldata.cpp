#include "calc/math/signaldata.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "calc/asciitext.h"
#include "calc/math/calculator.h"
#include "calc/math/plaintext.h"
#include "calc/textformat.h"

static_assert(maxSignalPoints == maxCalculatorPoints, "the page and the calculator share the point arrays");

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

// A field as a message shows it: a long one by its start.
std::string shownField(std::string_view field)
{
    constexpr std::size_t longest = 40;
    if (field.size() <= longest)
        return std::string(field);
    return std::string(field.substr(0, longest - 3)) + "...";
}

// Why a field that is no plain number is refused, where more can be said
// than a syntax error: it names infinity or NaN, or it is written as a number
// beyond the range of a double. "" for any other field. The field is read
// with a decimal point and shown as it was written.
std::string notANumberWhy(std::string_view field, std::string_view written)
{
    std::string_view body = field;
    if (!body.empty() && (body[0] == '+' || body[0] == '-'))
        body.remove_prefix(1);
    // (in any letters, the same in every locale)
    if (equalIgnoringAsciiCase(body, "nan") || equalIgnoringAsciiCase(body, "inf")
        || equalIgnoringAsciiCase(body, "infinity"))
        return shownField(written) + " is not a finite number";
    WrittenNumber number;
    if (!readWrittenNumber(field, false, number))
        return std::string();
    // A written number that is no double lies beyond the range of doubles:
    // the power of ten of its first digit that is not zero tells which end.
    const std::string digits = number.integer + number.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::string();
    const long power = static_cast<long>(number.integer.size()) - 1 - static_cast<long>(first) + number.exponent;
    return shownField(written) + (power >= 0 ? " is not a finite number" : " is too close to 0 to be read as a number");
}

// Reads one field (trimmed) as a number, first turning decimal commas into
// points when asked. When it is none, *why may say more (notANumberWhy).
bool readField(std::string_view field, bool commaToPoint, std::string &scratch, double &v, std::string *why)
{
    const std::string_view written = trimmedText(field);
    field = written;
    if (commaToPoint && field.find(',') != std::string_view::npos) {
        scratch.assign(field);
        std::replace(scratch.begin(), scratch.end(), ',', '.');
        field = scratch;
    }
    if (readPlainDouble(field, v))
        return true;
    *why = notANumberWhy(field, written);
    return false;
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

SignalDataReader::SignalDataReader(const SignalFileFormat &format, const SignalBounds &bounds)
    : format_(format)
    , bounds_(bounds)
{
    pairs_ = format.layout == SignalFileFormat::Pairs;
    separator_ = separatorChar(format.separator);
    commaToPoint_ = format.decimalComma && !(pairs_ && format.separator == SignalFileFormat::Comma);
    ended_ = format.layout == SignalFileFormat::NoLayout;
}

bool SignalDataReader::take(std::string_view piece)
{
    if (ended_)
        return false;
    if (!encodingKnown_) {
        head_.append(piece);
        if (head_.size() < 4)
            return true;
        decideEncoding(false);
        return !ended_;
    }
    if (decoding_)
        takeDecoded(piece, false);
    else
        takeText(piece);
    return !ended_;
}

// The byte-order mark, once the first four bytes are there (or the file has
// ended before): a UTF-8 mark is skipped, a UTF-16 or UTF-32 one makes the
// file's pieces decoded before they are read.
void SignalDataReader::decideEncoding(bool atEnd)
{
    encodingKnown_ = true;
    std::string head;
    head.swap(head_);
    const TextEncoding marked = detectTextEncoding(std::string_view(head).substr(0, 4));
    switch (marked) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: {
        decoding_ = true;
        data_.encoding = marked;
        const std::size_t mark = marked == TextEncoding::Utf16LE || marked == TextEncoding::Utf16BE ? 2 : 4;
        mark_ = head.substr(0, mark);
        takeDecoded(std::string_view(head).substr(mark), atEnd);
        return;
    }
    default:
        break;
    }
    std::string_view text = head;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
        look_.multibyte = true;   // the mark is a character of three bytes
    }
    takeText(text);
}

// A piece of a UTF-16 or UTF-32 file: its whole characters decoded and read,
// a character cut by the piece's end kept for the next.
void SignalDataReader::takeDecoded(std::string_view piece, bool atEnd)
{
    std::string units = mark_;
    units += undecoded_;
    units.append(piece);
    const std::size_t whole = atEnd ? units.size() : textWholeLength(units, data_.encoding);
    undecoded_.assign(units, whole, std::string::npos);
    units.resize(whole);
    takeText(decodeTextAs(units, data_.encoding).text);
}

// Text in lines: each whole line read, the start of a cut one kept.
void SignalDataReader::takeText(std::string_view text)
{
    while (!ended_) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            if (pending_.size() + text.size() > bounds_.lineBytes) {
                refuse(lineNumber_ + 1, "the line is longer than " + groupedDigits(bounds_.lineBytes) + " bytes");
                return;
            }
            pending_.append(text);
            return;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (pending_.empty()) {
            takeLine(line);
        } else {
            pending_.append(line);
            std::string whole;
            whole.swap(pending_);
            takeLine(whole);
        }
    }
}

void SignalDataReader::takeLine(std::string_view line)
{
    const int number = ++lineNumber_;
    if (line.size() > bounds_.lineBytes) {
        refuse(number, "the line is longer than " + groupedDigits(bounds_.lineBytes) + " bytes");
        return;
    }
    if (!decoding_ && !(look_.multibyte && !look_.valid)) {
        const Utf8Look look = lookAsUtf8(line);
        look_.valid = look_.valid && look.valid;
        look_.multibyte = look_.multibyte || look.multibyte;
    }
    // White space inside a field makes it no number, so trimming the line
    // and its fields is all the white space handling a line needs.
    const std::string_view clean = trimmedText(line);
    if (clean.empty()) {
        // No point, unless only blank lines follow: the end of the data.
        if (firstBlank_ == 0)
            firstBlank_ = number;
        return;
    }
    if (firstBlank_ > 0) {
        refuse(firstBlank_);
        return;
    }
    double x = 0, y = 0;
    if (!readPoint(clean, x, y))
        return;
    if (data_.x.size() >= bounds_.points) {
        stopAtPointBound();
        return;
    }
    if (data_.x.size() == data_.x.capacity()) {
        // Grown as a vector grows, but never past the bound.
        const std::size_t room = std::min(std::max<std::size_t>(2 * data_.x.capacity(), 4096), bounds_.points);
        data_.x.reserve(room);
        data_.y.reserve(room);
    }
    data_.x.push_back(x);
    data_.y.push_back(y);
    lastDataLine_ = number;
}

bool SignalDataReader::readPoint(std::string_view clean, double &x, double &y)
{
    std::string why;
    if (!pairs_) {
        if (!readField(clean, commaToPoint_, scratch_, y, &why)) {
            refuse(lineNumber_, why);
            return false;
        }
        x = static_cast<double>(data_.y.size());
        return true;
    }
    // Split at the separator; x is the first field and y the second,
    // further fields are not used.
    const std::size_t first = clean.find(separator_);
    if (first == std::string_view::npos) {
        refuse(lineNumber_);
        return false;
    }
    std::size_t second = clean.find(separator_, first + 1);
    if (second == std::string_view::npos)
        second = clean.size();
    if (!readField(clean.substr(0, first), commaToPoint_, scratch_, x, &why)
        || !readField(clean.substr(first + 1, second - first - 1), commaToPoint_, scratch_, y, &why)) {
        refuse(lineNumber_, why);
        return false;
    }
    return true;
}

void SignalDataReader::refuse(int line, std::string why)
{
    ended_ = true;
    data_.errorLine = line;
    data_.errorWhy = std::move(why);
    std::vector<double>().swap(data_.x);
    std::vector<double>().swap(data_.y);
    pending_.clear();
}

void SignalDataReader::stopAtPointBound()
{
    ended_ = true;
    data_.tooManyPoints = true;
    data_.pointBound = bounds_.points;
    std::vector<double>().swap(data_.x);
    std::vector<double>().swap(data_.y);
    pending_.clear();
}

SignalData SignalDataReader::finish()
{
    if (format_.layout != SignalFileFormat::NoLayout && !ended_) {
        if (!encodingKnown_)
            decideEncoding(true);
        if (decoding_ && !ended_ && !undecoded_.empty())
            takeDecoded(std::string_view(), true);
        if (!ended_ && !pending_.empty()) {
            std::string last;
            last.swap(pending_);
            takeLine(last);
        }
    }
    if (!decoding_ && !look_.valid)
        data_.encoding = look_.multibyte ? TextEncoding::Utf8Damaged : TextEncoding::Windows1252;
    if (data_.errorLine == 0 && !data_.tooManyPoints) {
        data_.lines = lastDataLine_ + (firstBlank_ > 0 ? 1 : 0);
        if (pairs_)
            sortPairs(data_);
    }
    ended_ = true;
    return std::move(data_);
}

SignalData readSignalData(std::string_view text, const SignalFileFormat &format,
                          const SignalProgress &progress, const SignalBounds &bounds)
{
    // In pieces, as a file comes from the disk.
    constexpr std::size_t piece = 256 << 10;
    SignalDataReader reader(format, bounds);
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t n = std::min(piece, text.size() - done);
        const bool more = reader.take(text.substr(done, n));
        done += n;
        if (progress && !progress(done)) {
            SignalData stopped;
            stopped.cancelled = true;
            return stopped;
        }
        if (!more)
            break;
    }
    return reader.finish();
}

std::string emptySignalDataText(const std::string &fileName, const SignalData &data)
{
    if (!data.x.empty() || data.errorLine > 0 || data.tooManyPoints || data.cancelled)
        return std::string();
    return data.lines == 0 ? fileName + " is empty: it holds no points to plot."
                           : fileName + " holds only blank lines: it has no points to plot.";
}

std::string signalDataRefusal(const std::string &fileName, const SignalData &data)
{
    if (data.errorLine > 0)
        return "Syntax error at line " + std::to_string(data.errorLine)
               + (data.errorWhy.empty() ? std::string() : ": " + data.errorWhy);
    if (data.tooManyPoints)
        return fileName + " holds more than the " + groupedDigits(data.pointBound)
               + " points the page plots (as many as the calculator keeps). Nothing was plotted; use a file "
                 "of fewer points.";
    return emptySignalDataText(fileName, data);
}

std::string signalFileTooLargeMessage(const std::string &fileName, std::uint64_t fileBytes)
{
    return fileName + " holds " + groupedDigits(fileBytes) + " bytes, more than the "
           + groupedDigits(maxSignalFileBytes) + " the page reads of a data file (it plots at most "
           + groupedDigits(maxSignalPoints) + " points). Nothing was plotted; use a file of fewer points.";
}
