// libFuzzer target: arbitrary bytes read as a data file of the Signal analysis
// page, in the format the first byte picks (layout, separator, decimal mark),
// as the page reads a file: raw bytes, in pieces. Every input must end in
// points or a refusal: x and y of one length, all finite, in pairs strictly
// ascending in x, in values the line index as x, none past the bound. Read in
// pieces of the size the second byte picks, it must give what it gives read
// in one go: a line or a character cut by a piece's end changes nothing.
#include "calc/math/signaldata.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool same(const SignalData &a, const SignalData &b)
{
    return a.x == b.x && a.y == b.y && a.errorLine == b.errorLine && a.errorWhy == b.errorWhy
           && a.tooManyPoints == b.tooManyPoints && a.lines == b.lines && a.encoding == b.encoding;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    SignalFileFormat format;
    const SignalFileFormat::Layout layouts[] = {SignalFileFormat::Values, SignalFileFormat::Pairs,
                                                SignalFileFormat::NoLayout};
    format.layout = layouts[mode % 3];
    format.separator = static_cast<SignalFileFormat::Separator>((mode / 3) % 4);
    format.decimalComma = (mode & 0x40) != 0;
    const std::size_t piece = data[1] % 64 + 1;
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);
    // Bounds that short inputs reach.
    SignalBounds bounds;
    bounds.points = 1000;
    bounds.lineBytes = 300;

    // Stop after the first progress report when asked, as a cancelled dialog does.
    const bool cancel = (mode & 0x80) != 0;
    const SignalData d = readSignalData(text, format, [cancel](std::size_t done) {
        return !cancel || done == 0;
    }, bounds);

    if (d.x.size() != d.y.size() || d.x.size() > bounds.points)
        std::abort();
    if ((d.errorLine > 0 || d.tooManyPoints || d.cancelled) && !d.x.empty())
        std::abort();
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i]))
            std::abort();
        if (format.layout == SignalFileFormat::Pairs && i > 0 && !(d.x[i - 1] < d.x[i]))
            std::abort();
        if (format.layout == SignalFileFormat::Values && d.x[i] != static_cast<double>(i))
            std::abort();
    }

    if (!d.cancelled) {
        SignalDataReader reader(format, bounds);
        for (std::size_t done = 0; done < text.size(); done += piece)
            if (!reader.take(text.substr(done, piece)))
                break;
        if (!same(reader.finish(), d))
            std::abort();
    }
    return 0;
}
