// libFuzzer target: arbitrary bytes read as a point file of the Polynomials
// page (decoded as the page does when it is not UTF-8), then interpolated the
// way the page does when Evaluate is pressed (with the debug tables when the
// first byte is odd). Every input must end in two lists of the same length or
// a refused line, and the interpolation in a polynomial or a refusal, with no
// inf or NaN in what is printed.
#include "calc/math/interpolation.h"
#include "calc/math/textencoding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::size_t items(const std::string &list)
{
    std::size_t n = 1;
    for (char c : list)
        n += c == ',';
    return n;
}

bool hasNonFinite(const std::string &line)
{
    return line.find("inf") != std::string::npos || line.find("nan") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool debug = (data[0] & 1) != 0;
    const DecodedText decoded =
        decodeText(std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    const PointFile file = readPointFile(decoded.text);
    if (file.errorLine > 0) {
        if (!file.xList.empty() || !file.yList.empty())
            std::abort();
        return 0;
    }
    if (items(file.xList) != items(file.yList))
        std::abort();

    const NewtonReport r = newtonInterpolation(file.xList, file.yList, debug);
    if (r.error != NewtonReport::None) {
        if (newtonErrorText(r).empty())
            std::abort();
        return 0;
    }
    if (r.diagonal.size() != r.x.size() || r.x.size() < 2)
        std::abort();
    for (double c : r.diagonal)
        if (!std::isfinite(c))
            std::abort();
    for (const std::string &line : r.lines)
        if (hasNonFinite(line))
            std::abort();
    return 0;
}
