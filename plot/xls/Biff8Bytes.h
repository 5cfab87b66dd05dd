// Little-endian byte routines shared by the record writers and parsers.
// Every multi-byte value is put and read one byte at a time, so the file
// layout never depends on the byte order of the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Biff8 {
namespace Bytes {

inline void put8(uint8_t *p, uint8_t v) { p[0] = v; }

inline void put16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

inline void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

inline void put64(uint8_t *p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

inline uint64_t doubleBits(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

inline double bitsDouble(uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline void putDouble(uint8_t *p, double v) { put64(p, doubleBits(v)); }

inline uint8_t get8(const uint8_t *p) { return p[0]; }
inline uint16_t get16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }

inline uint32_t get32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline uint64_t get64(const uint8_t *p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

inline double getDouble(const uint8_t *p) { return bitsDouble(get64(p)); }

// UTF-16 code units as 2-byte little-endian values.
inline void putUtf16(uint8_t *p, const char16_t *units, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        put16(p + 2 * i, uint16_t(units[i]));
}

inline void getUtf16(const uint8_t *p, size_t n, std::u16string &out)
{
    for (size_t i = 0; i < n; ++i)
        out.push_back(char16_t(get16(p + 2 * i)));
}

// Bounded readers for parsing a body whose length came from the stream:
// a field that lies past the end of the body reads as zero.
inline uint8_t field8(const std::vector<uint8_t> &b, size_t off) { return off + 1 <= b.size() ? b[off] : 0; }
inline uint16_t field16(const std::vector<uint8_t> &b, size_t off) { return off + 2 <= b.size() ? get16(&b[off]) : 0; }
inline uint32_t field32(const std::vector<uint8_t> &b, size_t off) { return off + 4 <= b.size() ? get32(&b[off]) : 0; }
inline uint64_t field64(const std::vector<uint8_t> &b, size_t off) { return off + 8 <= b.size() ? get64(&b[off]) : 0; }

} // namespace Bytes
} // namespace Biff8
