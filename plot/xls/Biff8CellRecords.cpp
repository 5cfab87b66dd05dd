#include "Biff8Worksheet.h"
#include "Biff8Bytes.h"

#include <algorithm>

namespace Biff8 {

using namespace Bytes;
using CellBlock = Worksheet::CellTable::RowBlock::CellBlock;
using Formula = CellBlock::Formula;

uint32_t CellBlock::Blank::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    return n;
}

uint32_t CellBlock::Blank::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, column);
        put16(b + 4, xf);
    });
}

uint32_t CellBlock::BoolErr::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    value = field8(body, 6);
    isError = field8(body, 7);
    return n;
}

uint32_t CellBlock::BoolErr::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, column);
        put16(b + 4, xf);
        put8(b + 6, value);
        put8(b + 7, isError);
    });
}

uint32_t CellBlock::LabelSST::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    stringIndex = field32(body, 6);
    return n;
}

uint32_t CellBlock::LabelSST::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, column);
        put16(b + 4, xf);
        put32(b + 6, stringIndex);
    });
}

uint32_t CellBlock::MulBlank::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    firstColumn = field16(body, 2);
    lastColumn = body.size() >= 6 ? get16(&body[body.size() - 2]) : 0;
    const size_t count = lastColumn >= firstColumn ? size_t(lastColumn - firstColumn) + 1 : 0;
    const size_t fits = body.size() >= 6 ? (body.size() - 6) / 2 : 0;
    xfs.clear();
    for (size_t i = 0; i < std::min(count, fits); ++i)
        xfs.push_back(get16(&body[4 + 2 * i]));
    return n;
}

uint32_t CellBlock::MulBlank::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, firstColumn);
        for (size_t i = 0; i < xfs.size(); ++i)
            put16(b + 4 + 2 * i, xfs[i]);
        put16(b + bodyLength - 2, lastColumn);
    });
}

uint32_t CellBlock::MulBlank::bodySize()
{
    bodyLength = uint32_t(6 + 2 * xfs.size());
    return bodyLength;
}

uint32_t CellBlock::MulBlank::recordSize() { return pieceRecordSize(); }

uint32_t CellBlock::MulRK::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    firstColumn = field16(body, 2);
    lastColumn = body.size() >= 6 ? get16(&body[body.size() - 2]) : 0;
    const size_t count = lastColumn >= firstColumn ? size_t(lastColumn - firstColumn) + 1 : 0;
    const size_t fits = body.size() >= 6 ? (body.size() - 6) / 6 : 0;
    cells.clear();
    for (size_t i = 0; i < std::min(count, fits); ++i)
        cells.push_back({get16(&body[4 + 6 * i]), get32(&body[6 + 6 * i])});
    return n;
}

uint32_t CellBlock::MulRK::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, firstColumn);
        for (size_t i = 0; i < cells.size(); ++i) {
            put16(b + 4 + 6 * i, cells[i].xf);
            put32(b + 6 + 6 * i, cells[i].rk);
        }
        put16(b + bodyLength - 2, lastColumn);
    });
}

uint32_t CellBlock::MulRK::bodySize()
{
    bodyLength = uint32_t(6 + 6 * cells.size());
    return bodyLength;
}

uint32_t CellBlock::MulRK::recordSize() { return pieceRecordSize(); }

uint32_t CellBlock::Number::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    value = bitsDouble(field64(body, 6));
    return n;
}

uint32_t CellBlock::Number::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, column);
        put16(b + 4, xf);
        putDouble(b + 6, value);
    });
}

uint32_t CellBlock::RK::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    rk = field32(body, 6);
    return n;
}

uint32_t CellBlock::RK::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, column);
        put16(b + 4, xf);
        put32(b + 6, rk);
    });
}

// ---- formula companions ----

uint32_t Formula::Array::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    firstRow = field16(body, 0);
    lastRow = field16(body, 2);
    firstColumn = field8(body, 4);
    lastColumn = field8(body, 5);
    options = field16(body, 6);
    reserved = field32(body, 8);
    tokens.assign(body.begin() + std::min<size_t>(12, body.size()), body.end());
    return n;
}

uint32_t Formula::Array::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], firstRow);
    put16(&body[2], lastRow);
    put8(&body[4], firstColumn);
    put8(&body[5], lastColumn);
    put16(&body[6], options);
    put32(&body[8], reserved);
    std::copy(tokens.begin(), tokens.end(), body.begin() + 12);
    return writeBody(dst);
}

uint32_t Formula::Array::bodySize()
{
    bodyLength = uint32_t(12 + tokens.size());
    return bodyLength;
}

uint32_t Formula::Array::recordSize() { return pieceRecordSize(); }

uint32_t Formula::ShrFmla::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    firstRow = field16(body, 0);
    lastRow = field16(body, 2);
    firstColumn = field8(body, 4);
    lastColumn = field8(body, 5);
    reserved = field16(body, 6);
    tokens.assign(body.begin() + std::min<size_t>(8, body.size()), body.end());
    return n;
}

uint32_t Formula::ShrFmla::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], firstRow);
    put16(&body[2], lastRow);
    put8(&body[4], firstColumn);
    put8(&body[5], lastColumn);
    put16(&body[6], reserved);
    std::copy(tokens.begin(), tokens.end(), body.begin() + 8);
    return writeBody(dst);
}

uint32_t Formula::ShrFmla::bodySize()
{
    bodyLength = uint32_t(8 + tokens.size());
    return bodyLength;
}

uint32_t Formula::ShrFmla::recordSize() { return pieceRecordSize(); }

uint32_t Formula::Table::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    firstRow = field16(body, 0);
    lastRow = field16(body, 2);
    firstColumn = field8(body, 4);
    lastColumn = field8(body, 5);
    options = field16(body, 6);
    inputRow = field16(body, 8);
    inputColumn = field16(body, 10);
    secondInputRow = field16(body, 12);
    secondInputColumn = field16(body, 14);
    return n;
}

uint32_t Formula::Table::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], firstRow);
    put16(&body[2], lastRow);
    put8(&body[4], firstColumn);
    put8(&body[5], lastColumn);
    put16(&body[6], options);
    put16(&body[8], inputRow);
    put16(&body[10], inputColumn);
    put16(&body[12], secondInputRow);
    put16(&body[14], secondInputColumn);
    return writeBody(dst);
}

uint32_t Formula::String::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    text.clear();
    getUtf16(body.data(), body.size() / 2, text);
    return n;
}

uint32_t Formula::String::write(uint8_t *dst)
{
    body.resize(bodySize());
    putUtf16(body.data(), text.data(), text.size());
    return writeBody(dst);
}

uint32_t Formula::String::bodySize()
{
    bodyLength = uint32_t(2 * text.size());
    return bodyLength;
}

uint32_t Formula::String::recordSize() { return pieceRecordSize(); }

// ---- formula ----

Formula::Formula(const Formula &other)
    : Record(other), row(other.row), column(other.column), xf(other.xf), options(other.options),
      reserved(other.reserved), tokens(other.tokens), trailingCode(other.trailingCode),
      companions_(other.companions_ ? std::make_unique<Companions>(*other.companions_) : nullptr)
{
    std::copy(other.result, other.result + 8, result);
}

Formula &Formula::operator=(const Formula &other)
{
    if (this != &other)
        *this = Formula(other);
    return *this;
}

Formula::Companions &Formula::companions()
{
    if (!companions_)
        companions_ = std::make_unique<Companions>();
    return *companions_;
}

Record *Formula::trailingRecord()
{
    switch (trailingCode) {
    case 0x0221: return &array();
    case 0x00BC: return &shrFmla();
    case 0x04BC: return &shrFmla1();
    case 0x0036: return &table();
    default: return nullptr;
    }
}

uint32_t Formula::bodySize()
{
    bodyLength = uint32_t(18 + tokens.size());
    return bodyLength;
}

uint32_t Formula::recordSize()
{
    uint32_t size = pieceRecordSize();
    if (Record *companion = trailingRecord())
        size += companion->recordSize();
    if (hasString())
        size += string().recordSize();
    return size;
}

uint32_t Formula::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], row);
    put16(&body[2], column);
    put16(&body[4], xf);
    std::copy(result, result + 8, body.begin() + 6);
    put16(&body[14], options);
    put16(&body[16], reserved);
    std::copy(tokens.begin(), tokens.end(), body.begin() + 18);
    // The companions follow the formula's own record, CONTINUE pieces included.
    uint32_t n = writeBody(dst);
    if (Record *companion = trailingRecord())
        n += companion->write(dst + n);
    if (hasString())
        n += string().write(dst + n);
    return n;
}

uint32_t Formula::read(const uint8_t *src, uint32_t size)
{
    uint32_t n = Record::read(src, size);
    if (n == 0)
        return 0;
    row = field16(body, 0);
    column = field16(body, 2);
    xf = field16(body, 4);
    for (int i = 0; i < 8; ++i)
        result[i] = field8(body, 6 + i);
    options = field16(body, 14);
    reserved = field16(body, 16);
    tokens.assign(body.begin() + std::min<size_t>(18, body.size()), body.end());
    trailingCode = NoTrailingRecord;
    if (n + 2 <= size) {
        const uint16_t next = get16(src + n);
        if (next == 0x0221 || next == 0x00BC || next == 0x04BC || next == 0x0036) {
            trailingCode = next;
            n += trailingRecord()->read(src + n, size - n);
        }
    }
    if (companions_)
        companions_->string.text.clear();
    if (n + 2 <= size && get16(src + n) == 0x0207)
        n += string().read(src + n, size - n);
    return n;
}

} // namespace Biff8
