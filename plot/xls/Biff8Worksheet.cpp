#include "Biff8Worksheet.h"
#include "Biff8Bytes.h"

namespace Biff8 {

using namespace Bytes;
using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

// ---- Index ----

Worksheet::Index::Index() : Record(0x020B, 20) {}

uint32_t Worksheet::Index::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    reserved0 = field32(body, 0);
    firstRow = field32(body, 4);
    lastRowPlusOne = field32(body, 8);
    reserved1 = field32(body, 12);
    // One position per DBCELL record: as many as the body holds.
    dbCellPositions.clear();
    for (size_t at = 16; at + 4 <= body.size(); at += 4)
        dbCellPositions.push_back(get32(&body[at]));
    return n;
}

uint32_t Worksheet::Index::write(uint8_t *dst)
{
    body.resize(bodySize());
    put32(&body[0], reserved0);
    put32(&body[4], firstRow);
    put32(&body[8], lastRowPlusOne);
    put32(&body[12], reserved1);
    for (size_t i = 0; i < dbCellPositions.size(); ++i)
        put32(&body[16 + 4 * i], dbCellPositions[i]);
    return writeBody(dst);
}

uint32_t Worksheet::Index::bodySize()
{
    bodyLength = uint32_t(16 + 4 * dbCellPositions.size());
    return bodyLength;
}

uint32_t Worksheet::Index::recordSize() { return pieceRecordSize(); }

// ---- Dimensions ----

Worksheet::Dimensions::Dimensions() : Record(0x0200, 14) {}

uint32_t Worksheet::Dimensions::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    firstRow = field32(body, 0);
    lastRowPlusOne = field32(body, 4);
    firstColumn = field16(body, 8);
    lastColumnPlusOne = field16(body, 10);
    reserved = field16(body, 12);
    return n;
}

uint32_t Worksheet::Dimensions::write(uint8_t *dst)
{
    body.resize(bodySize());
    put32(&body[0], firstRow);
    put32(&body[4], lastRowPlusOne);
    put16(&body[8], firstColumn);
    put16(&body[10], lastColumnPlusOne);
    put16(&body[12], reserved);
    return writeBody(dst);
}

// ---- Window2 ----

Worksheet::Window2::Window2() : Record(0x023E, 18) {}

uint32_t Worksheet::Window2::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    options = field16(body, 0);
    firstVisibleRow = field16(body, 2);
    firstVisibleColumn = field16(body, 4);
    gridlineColour = field16(body, 6);
    reserved0 = field16(body, 8);
    pageBreakZoom = field16(body, 10);
    normalZoom = field16(body, 12);
    reserved1 = field32(body, 14);
    return n;
}

uint32_t Worksheet::Window2::write(uint8_t *dst)
{
    body.resize(bodySize());
    put16(&body[0], options);
    put16(&body[2], firstVisibleRow);
    put16(&body[4], firstVisibleColumn);
    put16(&body[6], gridlineColour);
    put16(&body[8], reserved0);
    put16(&body[10], pageBreakZoom);
    put16(&body[12], normalZoom);
    put32(&body[14], reserved1);
    return writeBody(dst);
}

// ---- Row ----

uint32_t RowBlock::Row::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    row = field16(body, 0);
    firstColumn = field16(body, 2);
    lastColumnPlusOne = field16(body, 4);
    height = field16(body, 6);
    reserved0 = field16(body, 8);
    reserved1 = field16(body, 10);
    flags = field32(body, 12);
    return n;
}

uint32_t RowBlock::Row::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put16(b, row);
        put16(b + 2, firstColumn);
        put16(b + 4, lastColumnPlusOne);
        put16(b + 6, height);
        put16(b + 8, reserved0);
        put16(b + 10, reserved1);
        put32(b + 12, flags);
    });
}

// ---- DBCell ----

uint32_t RowBlock::DBCell::read(const uint8_t *src, uint32_t size)
{
    const uint32_t n = Record::read(src, size);
    firstRowOffset = field32(body, 0);
    rowOffsets.clear();
    for (size_t at = 4; at + 2 <= body.size(); at += 2)
        rowOffsets.push_back(get16(&body[at]));
    return n;
}

uint32_t RowBlock::DBCell::write(uint8_t *dst)
{
    return writeFields(dst, [this](uint8_t *b) {
        put32(b, firstRowOffset);
        for (size_t i = 0; i < rowOffsets.size(); ++i)
            put16(b + 4 + 2 * i, rowOffsets[i]);
    });
}

uint32_t RowBlock::DBCell::bodySize()
{
    bodyLength = uint32_t(4 + 2 * rowOffsets.size());
    return bodyLength;
}

uint32_t RowBlock::DBCell::recordSize() { return pieceRecordSize(); }

// ---- cell block: one record of each cell class, one of which counts ----

CellBlock::CellBlock(const CellBlock &other)
    : kind(other.kind), plainCode_(other.plainCode_), plainRow_(other.plainRow_),
      plainColumn_(other.plainColumn_), plainWord_(other.plainWord_),
      held_(other.held_ ? std::make_unique<Held>(*other.held_) : nullptr)
{
    plainNumber_ = other.plainNumber_;
}

CellBlock &CellBlock::operator=(const CellBlock &other)
{
    if (this != &other) {
        kind = other.kind;
        plainCode_ = other.plainCode_;
        plainRow_ = other.plainRow_;
        plainColumn_ = other.plainColumn_;
        plainWord_ = other.plainWord_;
        plainNumber_ = other.plainNumber_;
        held_ = other.held_ ? std::make_unique<Held>(*other.held_) : nullptr;
    }
    return *this;
}

Record *CellBlock::current()
{
    switch (uint16_t(kind)) {
    case 0x0006: return &formula();
    case 0x00BD: return &mulRk();
    case 0x00BE: return &mulBlank();
    case 0x00FD: return &labelSst();
    case 0x0201: return &blank();
    case 0x0203: return &number();
    case 0x0205: return &boolErr();
    case 0x027E: return &rk();
    default: return nullptr;
    }
}

uint32_t CellBlock::heldRecordSize()
{
    Record *r = current();
    return r ? r->recordSize() : 0;
}

uint32_t CellBlock::write(uint8_t *dst)
{
    if (plainIsCurrent()) {
        // The bytes the record's own write() lays down.
        uint8_t *b = dst + 4;
        put16(b, plainRow_);
        put16(b + 2, plainColumn_);
        uint32_t body;
        switch (plainCode_) {
        case 0x0203:
            put16(b + 4, 0);
            putDouble(b + 6, plainNumber_);
            body = 14;
            break;
        case 0x00BD:
            put16(b + 4, 0);
            put32(b + 6, plainFirstRk_);
            put16(b + 10, 0);
            put32(b + 12, plainWord_);
            put16(b + 16, uint16_t(plainColumn_ + 1));
            body = 18;
            break;
        default:   // RK, LABELSST
            put16(b + 4, 0);
            put32(b + 6, plainWord_);
            body = 10;
            break;
        }
        put16(dst, plainCode_);
        put16(dst + 2, uint16_t(body));
        return body + 4;
    }
    Record *r = current();
    return r ? r->write(dst) : 0;
}

uint16_t CellBlock::heldRow() const
{
    switch (uint16_t(kind)) {
    case 0x0006: return formula().row;
    case 0x00BD: return mulRk().row;
    case 0x00BE: return mulBlank().row;
    case 0x00FD: return labelSst().row;
    case 0x0201: return blank().row;
    case 0x0203: return number().row;
    case 0x0205: return boolErr().row;
    case 0x027E: return rk().row;
    default: return 0;
    }
}

uint16_t CellBlock::heldColumn() const
{
    switch (uint16_t(kind)) {
    case 0x0006: return formula().column;
    case 0x00BD: return mulRk().firstColumn;
    case 0x00BE: return mulBlank().firstColumn;
    case 0x00FD: return labelSst().column;
    case 0x0201: return blank().column;
    case 0x0203: return number().column;
    case 0x0205: return boolErr().column;
    case 0x027E: return rk().column;
    default: return 0;
    }
}

// ---- the sets ----

uint32_t RowBlock::recordSize()
{
    uint32_t size = 0;
    for (Row &r : rows)
        size += r.recordSize();
    for (CellBlock &c : cells)
        size += c.recordSize();
    return size + dbCell.recordSize();
}

uint32_t RowBlock::write(uint8_t *dst)
{
    uint32_t n = 0;
    for (Row &r : rows)
        n += r.write(dst + n);
    for (CellBlock &c : cells)
        n += c.write(dst + n);
    return n + dbCell.write(dst + n);
}

uint32_t Worksheet::recordSize()
{
    uint32_t size = bof.recordSize() + index.recordSize() + dimensions.recordSize();
    for (RowBlock &b : cellTable.rowBlocks)
        size += b.recordSize();
    return size + window2.recordSize() + eof.recordSize();
}

uint32_t Worksheet::write(uint8_t *dst)
{
    uint32_t n = bof.write(dst);
    n += index.write(dst + n);
    n += dimensions.write(dst + n);
    for (RowBlock &b : cellTable.rowBlocks)
        n += b.write(dst + n);
    n += window2.write(dst + n);
    return n + eof.write(dst + n);
}

} // namespace Biff8
