// libFuzzer target: arbitrary bytes read as sys/electronics/opamp.dat. Every
// input must end in a table; each model comes from one line of the input and
// every number it holds is finite.
#include "calc/electronics/opamptable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    const OpAmpTable table = readOpAmpTable(in);
    for (const OpAmpModel &m : table.models) {
        const double numbers[] = {m.minSupply,        m.maxSupply,        m.gbw,
                                  m.slewRate,         m.offsetVoltage,    m.noiseDensity,
                                  m.biasCurrent,      m.cmrr,             m.outputCurrent,
                                  m.inputHeadroomNeg, m.inputHeadroomPos, m.outputSwingNeg,
                                  m.outputSwingPos};
        for (double v : numbers)
            if (!std::isfinite(v))
                std::abort();
        if (m.name.size() > size || m.description.size() > size)
            std::abort();
    }
    for (const std::string &note : table.notes)
        if (note.empty())
            std::abort();
    return 0;
}
