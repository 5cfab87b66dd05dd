#include "Biff8Record.h"
#include "Biff8Bytes.h"

#include <algorithm>

namespace Biff8 {

using namespace Bytes;

uint32_t Record::read(const uint8_t *src, uint32_t size)
{
    if (size < 4)
        return 0;
    const uint32_t length = get16(src + 2);
    if (4 + length > size)
        return 0;
    code = get16(src);
    body.assign(src + 4, src + 4 + length);
    bodyLength = length;
    recordLength = length + 4;
    continuePositions.clear();
    while (recordLength + 4 <= size && get16(src + recordLength) == ContinueCode) {
        const uint32_t piece = get16(src + recordLength + 2);
        if (recordLength + 4 + piece > size)
            return 0;
        continuePositions.push_back(bodyLength);
        body.insert(body.end(), src + recordLength + 4, src + recordLength + 4 + piece);
        bodyLength += piece;
        recordLength += piece + 4;
    }
    return recordLength;
}

uint32_t Record::write(uint8_t *dst)
{
    return writeBody(dst);
}

uint32_t Record::writeBody(uint8_t *dst)
{
    const uint32_t total = uint32_t(body.size());
    uint8_t *p = dst;
    put16(p, code);
    p += 2;
    auto putPiece = [&](uint32_t from, uint32_t to) {
        put16(p, uint16_t(to - from));
        p += 2;
        if (to > from)
            std::memcpy(p, body.data() + from, to - from);
        p += to - from;
    };
    if (continuePositions.empty()) {
        uint32_t at = 0;
        while (total - at > MaxPieceBody) {
            putPiece(at, at + MaxPieceBody);
            at += MaxPieceBody;
            put16(p, ContinueCode);
            p += 2;
        }
        putPiece(at, total);
    } else {
        uint32_t previous = 0;
        for (uint32_t position : continuePositions) {
            putPiece(previous, position);
            put16(p, ContinueCode);
            p += 2;
            previous = position;
        }
        putPiece(previous, total);
    }
    return uint32_t(p - dst);
}

uint32_t Record::pieceRecordSize()
{
    const uint32_t size = bodySize();
    uint32_t pieces;
    if (!continuePositions.empty())
        pieces = uint32_t(continuePositions.size()) + 1;
    else
        pieces = size == 0 ? 1 : (size + MaxPieceBody - 1) / MaxPieceBody;
    recordLength = size + 4 * pieces;
    return recordLength;
}

YEOF::YEOF() : Record(0x000A, 0) {}

BOF::BOF() : Record(0x0809, 16) {}

BOF::BOF(uint16_t type) : BOF() { substreamType = type; }

uint32_t BOF::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    version = field16(body, 0);
    substreamType = field16(body, 2);
    buildIdentifier = field16(body, 4);
    buildYear = field16(body, 6);
    historyFlags = field32(body, 8);
    lowestVersion = field32(body, 12);
    return n;
}

uint32_t BOF::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], version);
    put16(&body[2], substreamType);
    put16(&body[4], buildIdentifier);
    put16(&body[6], buildYear);
    put32(&body[8], historyFlags);
    put32(&body[12], lowestVersion);
    return writeBody(dst);
}

// ---- NameString ----

void NameString::set(const std::string &text)
{
    narrow = text;
    wide.clear();
    unicodeFlag = 0;
}

void NameString::set(const std::u16string &text)
{
    wide = text;
    narrow.clear();
    unicodeFlag = 1;
}

uint32_t NameString::characterCount() const
{
    // The count is one byte: a longer name is cut at 255 characters.
    return uint32_t(std::min<size_t>(isWide() ? wide.size() : narrow.size(), 255));
}

uint32_t NameString::serialise(uint8_t *dst) const
{
    const uint32_t count = characterCount();
    put8(dst, uint8_t(count));
    put8(dst + 1, unicodeFlag);
    if (isWide())
        putUtf16(dst + 2, wide.data(), count);
    else if (count)
        std::memcpy(dst + 2, narrow.data(), count);
    return 2 + characterBytes();
}

uint32_t NameString::parse(const uint8_t *src, uint32_t available)
{
    narrow.clear();
    wide.clear();
    if (available < 2)
        return available;
    uint32_t count = src[0];
    unicodeFlag = src[1];
    const uint32_t unit = unicodeFlag ? 2 : 1;
    count = std::min(count, (available - 2) / unit);
    if (unicodeFlag)
        getUtf16(src + 2, count, wide);
    else
        narrow.assign(reinterpret_cast<const char *>(src + 2), count);
    return 2 + count * unit;
}

// ---- TextString ----

uint32_t TextString::serialise(uint8_t *dst)
{
    options = isWide() ? 1 : 0;
    const uint32_t count = characterCount();
    put16(dst, uint16_t(count));
    put8(dst + 2, options);
    if (options)
        putUtf16(dst + 3, wide.data(), count);
    else if (count)
        std::memcpy(dst + 3, narrow.data(), count);
    return 3 + characterBytes();
}

uint32_t TextString::parse(const uint8_t *src, uint32_t available)
{
    wide.clear();
    narrow.clear();
    richRuns = 0;
    phoneticSize = 0;
    if (available < 3)
        return available;
    const uint32_t count = get16(src);
    options = src[2];
    uint32_t at = 3;
    if ((options & 0x08) && at + 2 <= available) {
        richRuns = get16(src + at);
        at += 2;
    }
    if ((options & 0x04) && at + 4 <= available) {
        phoneticSize = get32(src + at);
        at += 4;
    }
    const uint32_t unit = isWide() ? 2 : 1;
    const uint32_t fits = std::min(count, (available - std::min(at, available)) / unit);
    appendCharacters(src + at, fits, isWide());
    at += fits * unit + 4u * richRuns + phoneticSize;
    return std::min(at, available);
}

void TextString::appendCharacters(const uint8_t *src, uint32_t count, bool sourceWide)
{
    for (uint32_t i = 0; i < count; ++i) {
        const char16_t unit = sourceWide ? char16_t(get16(src + 2 * i)) : char16_t(src[i]);
        if (isWide())
            wide.push_back(unit);
        else
            narrow.push_back(char(uint8_t(unit)));
    }
}

} // namespace Biff8
