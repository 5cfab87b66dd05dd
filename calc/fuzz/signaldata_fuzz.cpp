// libFuzzer target: arbitrary bytes read as a data file of the Signal analysis
// page, in the format the first byte picks (layout, separator, decimal mark),
// decoded first as the page does when the file is not UTF-8. Every input must
// end in points or a refused line: x and y of one length, all finite, in pairs
// strictly ascending in x, in values the line index as x.
#include "calc/math/signaldata.h"
#include "calc/math/textencoding.h"

#include <string>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    SignalFileFormat format;
    const SignalFileFormat::Layout layouts[] = {SignalFileFormat::Values, SignalFileFormat::Pairs,
                                                SignalFileFormat::NoLayout};
    format.layout = layouts[mode % 3];
    format.separator = static_cast<SignalFileFormat::Separator>((mode / 3) % 4);
    format.decimalComma = (mode & 0x40) != 0;
    std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    std::string decoded;
    if (detectTextEncoding(text) != TextEncoding::Utf8) {
        decoded = decodeText(text).text;
        if (detectTextEncoding(decoded) != TextEncoding::Utf8)
            std::abort();
        text = decoded;
    }

    // Stop after the first progress report when asked, as a cancelled dialog does.
    const bool cancel = (mode & 0x80) != 0;
    const SignalData d = readSignalData(text, format, [cancel](std::size_t done) {
        return !cancel || done == 0;
    });

    if (d.x.size() != d.y.size())
        std::abort();
    if ((d.errorLine > 0 || d.cancelled) && !d.x.empty())
        std::abort();
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i]))
            std::abort();
        if (format.layout == SignalFileFormat::Pairs && i > 0 && !(d.x[i - 1] < d.x[i]))
            std::abort();
        if (format.layout == SignalFileFormat::Values && d.x[i] != static_cast<double>(i))
            std::abort();
    }
    return 0;
}
