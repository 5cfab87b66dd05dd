#include "Biff8Workbook.h"
#include "Biff8Bytes.h"

#include <algorithm>

namespace Biff8 {

using namespace Bytes;

// ---- Window1 ----

Workbook::Window1::Window1() : Record(0x003D, 18) {}

uint32_t Workbook::Window1::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    uint16_t *fields[] = {&horizontalPosition, &verticalPosition, &width, &height, &options,
                          &activeSheet, &firstVisibleTab, &selectedTabs, &tabBarRatio};
    for (int i = 0; i < 9; ++i)
        *fields[i] = field16(body, 2 * i);
    return n;
}

uint32_t Workbook::Window1::write(uint8_t *dst)
{
    body.resize(bodySize());
    const uint16_t fields[] = {horizontalPosition, verticalPosition, width, height, options,
                               activeSheet, firstVisibleTab, selectedTabs, tabBarRatio};
    for (int i = 0; i < 9; ++i)
        put16(&body[2 * i], fields[i]);
    return writeBody(dst);
}

// ---- Font ----

Workbook::Font::Font() : Record(0x0031, 26) {}

uint32_t Workbook::Font::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    height = field16(body, 0);
    options = field16(body, 2);
    colour = field16(body, 4);
    weight = field16(body, 6);
    escapement = field16(body, 8);
    underline = field8(body, 10);
    family = field8(body, 11);
    characterSet = field8(body, 12);
    reserved = field8(body, 13);
    if (body.size() > 14)
        name.parse(&body[14], uint32_t(body.size() - 14));
    else
        name = NameString();
    return n;
}

uint32_t Workbook::Font::write(uint8_t *dst)
{
    body.assign(bodySize(), 0);
    put16(&body[0], height);
    put16(&body[2], options);
    put16(&body[4], colour);
    put16(&body[6], weight);
    put16(&body[8], escapement);
    put8(&body[10], underline);
    put8(&body[11], family);
    put8(&body[12], characterSet);
    put8(&body[13], reserved);
    name.serialise(&body[14]);
    return writeBody(dst);
}

uint32_t Workbook::Font::bodySize()
{
    bodyLength = 16 + name.characterBytes();
    return bodyLength;
}

uint32_t Workbook::Font::recordSize()
{
    recordLength = bodySize() + 4;
    return recordLength;
}

// ---- XF ----

Workbook::XF::XF() : Record(0x00E0, 20) {}

uint32_t Workbook::XF::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    fontIndex = field16(body, 0);
    formatIndex = field16(body, 2);
    protection = field16(body, 4);
    alignment = field8(body, 6);
    rotation = field8(body, 7);
    indent = field8(body, 8);
    usedAttributes = field8(body, 9);
    borderLines = field32(body, 10);
    borderColours = field32(body, 14);
    fillColours = field16(body, 18);
    return n;
}

uint32_t Workbook::XF::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], fontIndex);
    put16(&body[2], formatIndex);
    put16(&body[4], protection);
    put8(&body[6], alignment);
    put8(&body[7], rotation);
    put8(&body[8], indent);
    put8(&body[9], usedAttributes);
    put32(&body[10], borderLines);
    put32(&body[14], borderColours);
    put16(&body[18], fillColours);
    return writeBody(dst);
}

// ---- Style ----

Workbook::Style::Style() : Record(0x0293, 4) {}

uint32_t Workbook::Style::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    xfWord = field16(body, 0);
    if (isBuiltIn()) {
        identifier = field8(body, 2);
        level = field8(body, 3);
    } else if (body.size() > 2) {
        name.parse(&body[2], uint32_t(body.size() - 2));
    }
    return n;
}

uint32_t Workbook::Style::write(uint8_t *dst)
{
    body.assign(bodySize(), 0);
    put16(&body[0], xfWord);
    if (isBuiltIn()) {
        put8(&body[2], identifier);
        put8(&body[3], level);
    } else {
        name.serialise(&body[2]);
    }
    return writeBody(dst);
}

uint32_t Workbook::Style::bodySize()
{
    if (isBuiltIn()) {
        bodyLength = 4;
    } else {
        const uint32_t runs = name.richRuns ? 4u * name.richRuns + 5 : 3;
        const uint32_t phonetic = name.phoneticSize ? name.phoneticSize + 4 : 0;
        bodyLength = 2 + name.characterBytes() + runs + phonetic;
    }
    return bodyLength;
}

uint32_t Workbook::Style::recordSize()
{
    recordLength = bodySize() + 4;
    return recordLength;
}

// ---- BoundSheet ----

Workbook::BoundSheet::BoundSheet() : Record(0x0085, 14) {}

uint32_t Workbook::BoundSheet::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    offset = field32(body, 0);
    visibility = field8(body, 4);
    sheetType = field8(body, 5);
    if (body.size() > 6)
        name.parse(&body[6], uint32_t(body.size() - 6));
    else
        name = NameString();
    return n;
}

uint32_t Workbook::BoundSheet::write(uint8_t *dst)
{
    body.assign(bodySize(), 0);
    put32(&body[0], offset);
    put8(&body[4], visibility);
    put8(&body[5], sheetType);
    name.serialise(&body[6]);
    return writeBody(dst);
}

uint32_t Workbook::BoundSheet::bodySize()
{
    bodyLength = 8 + name.characterBytes();
    return bodyLength;
}

uint32_t Workbook::BoundSheet::recordSize()
{
    recordLength = bodySize() + 4;
    return recordLength;
}

// ---- SharedStringTable ----

Workbook::SharedStringTable::SharedStringTable() : Record(0x00FC, 8) {}

// Walks the unique strings as they will be written, recording where each
// CONTINUE piece begins, and writes them into out when given. A string that
// does not fit the current piece moves whole into the next one when fewer
// than 12 bytes are left, and is split otherwise: every piece that continues
// a string starts with the string's option byte, a UTF-16 string never has a
// character cut between two pieces, and no piece is left holding only an
// option byte.
uint32_t Workbook::SharedStringTable::layout(uint8_t *out)
{
    continuePositions.clear();
    uint32_t size = 8;
    uint32_t limit = MaxPieceBody;
    const size_t count = std::min<size_t>(uniqueCount, strings.size());
    for (size_t i = 0; i < count; ++i) {
        TextString &s = strings[i];
        const bool wide = s.isWide();
        const uint32_t unit = wide ? 2 : 1;
        const uint32_t bytes = s.characterBytes();
        bool split;
        if (size + 3 + bytes <= limit) {
            split = false;
        } else if (limit - size >= 12) {
            split = true;
        } else {
            continuePositions.push_back(size);
            limit = size + MaxPieceBody;
            split = size + 3 + bytes > limit;
        }
        if (!split) {
            if (out)
                s.serialise(out + size);
            size += 3 + bytes;
            continue;
        }

        if (wide && (limit - size) % 2 == 0)
            limit -= 1;
        continuePositions.push_back(limit);
        const char16_t *wideChars = s.wide.data();
        const uint8_t *narrowChars = reinterpret_cast<const uint8_t *>(s.narrow.data());
        auto putChars = [&](uint32_t at, uint32_t from, uint32_t n) {
            if (wide)
                putUtf16(out + at, wideChars + from, n);
            else if (n)
                std::memcpy(out + at, narrowChars + from, n);
        };
        const uint32_t firstChars = (limit - size - 3) / unit;
        if (out) {
            s.options = wide ? 1 : 0;
            put16(out + size, uint16_t(s.characterCount()));
            put8(out + size + 2, s.options);
            putChars(size + 3, 0, firstChars);
        }
        uint32_t charAt = firstChars;
        uint32_t rem = size + 3 + bytes - limit;    // at least 1
        size = limit;
        limit = size + MaxPieceBody;
        // A full continuation piece: the option byte and 8223 bytes of
        // 8-bit characters, or 8222 bytes (4111 characters) of UTF-16.
        const uint32_t perPiece = wide ? 8222 : 8223;
        for (uint32_t k = (rem - 1) / perPiece; k > 0; --k) {
            if (out) {
                put8(out + size, s.options);
                putChars(size + 1, charAt, perPiece / unit);
            }
            charAt += perPiece / unit;
            size += perPiece + 1;
            continuePositions.push_back(size);
            limit = size + MaxPieceBody;
            rem -= perPiece;
        }
        if (out) {
            put8(out + size, s.options);
            putChars(size + 1, charAt, rem / unit);
        }
        size += rem + 1;
    }
    return size;
}

uint32_t Workbook::SharedStringTable::bodySize()
{
    bodyLength = layout(nullptr);
    return bodyLength;
}

uint32_t Workbook::SharedStringTable::recordSize()
{
    return pieceRecordSize();
}

uint32_t Workbook::SharedStringTable::write(uint8_t *dst)
{
    body.assign(bodySize(), 0);
    put32(&body[0], totalCount);
    put32(&body[4], uniqueCount);
    layout(body.data());
    return writeBody(dst);
}

uint32_t Workbook::SharedStringTable::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    totalCount = field32(body, 0);
    uniqueCount = field32(body, 4);
    strings.clear();
    const uint32_t end = uint32_t(body.size());
    auto pieceEndAfter = [&](uint32_t pos) {
        for (uint32_t p : continuePositions)
            if (p > pos)
                return p;
        return end;
    };
    uint32_t pos = 8;
    for (uint32_t i = 0; i < uniqueCount && pos + 3 <= end; ++i) {
        uint32_t pieceEnd = pieceEndAfter(pos);
        TextString s;
        uint32_t remaining = get16(&body[pos]);
        s.options = body[pos + 2];
        pos += 3;
        if ((s.options & 0x08) && pos + 2 <= end) {
            s.richRuns = get16(&body[pos]);
            pos += 2;
        }
        if ((s.options & 0x04) && pos + 4 <= end) {
            s.phoneticSize = get32(&body[pos]);
            pos += 4;
        }
        bool wide = s.isWide();
        while (true) {
            const uint32_t unit = wide ? 2 : 1;
            const uint32_t take = std::min(remaining, pieceEnd > pos ? (pieceEnd - pos) / unit : 0);
            s.appendCharacters(body.data() + pos, take, wide);
            pos += take * unit;
            remaining -= take;
            if (remaining == 0 || pieceEnd >= end)
                break;
            // The next piece starts with the width of the characters it holds.
            pos = pieceEnd;
            wide = (body[pos] & 1) != 0;
            pos += 1;
            pieceEnd = pieceEndAfter(pos);
        }
        pos = std::min(end, pos + 4u * s.richRuns + s.phoneticSize);
        strings.push_back(std::move(s));
    }
    return n;
}

// ---- ExtSST ----

Workbook::ExtSST::ExtSST() : Record(0x00FF, 2) {}

uint32_t Workbook::ExtSST::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    stringsPerBucket = field16(body, 0);
    buckets.clear();
    for (size_t at = 2; at + 8 <= body.size(); at += 8)
        buckets.push_back({get32(&body[at]), get16(&body[at + 4]), get16(&body[at + 6])});
    return n;
}

uint32_t Workbook::ExtSST::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], stringsPerBucket);
    for (size_t i = 0; i < buckets.size(); ++i) {
        put32(&body[2 + 8 * i], buckets[i].streamOffset);
        put16(&body[6 + 8 * i], buckets[i].recordOffset);
        put16(&body[8 + 8 * i], buckets[i].reserved);
    }
    return writeBody(dst);
}

uint32_t Workbook::ExtSST::bodySize()
{
    bodyLength = uint32_t(2 + 8 * buckets.size());
    return bodyLength;
}

uint32_t Workbook::ExtSST::recordSize()
{
    return pieceRecordSize();
}

// ---- the globals set ----

uint32_t Workbook::recordSize()
{
    uint32_t size = bof.recordSize() + window1.recordSize();
    for (Font &r : fonts)
        size += r.recordSize();
    for (XF &r : xfs)
        size += r.recordSize();
    for (Style &r : styles)
        size += r.recordSize();
    for (BoundSheet &r : boundSheets)
        size += r.recordSize();
    return size + sharedStrings.recordSize() + eof.recordSize();
}

uint32_t Workbook::write(uint8_t *dst)
{
    uint32_t n = bof.write(dst);
    n += window1.write(dst + n);
    for (Font &r : fonts)
        n += r.write(dst + n);
    for (XF &r : xfs)
        n += r.write(dst + n);
    for (Style &r : styles)
        n += r.write(dst + n);
    for (BoundSheet &r : boundSheets)
        n += r.write(dst + n);
    n += sharedStrings.write(dst + n);
    n += eof.write(dst + n);
    return n;
}

} // namespace Biff8
