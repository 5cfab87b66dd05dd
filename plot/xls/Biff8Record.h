// The record layer of the BIFF8 workbook stream: the base record with its
// CONTINUE splitting, the two string forms found inside record bodies, and
// the records shared by the globals and the worksheets (BOF, EOF).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Biff8 {

// Body bytes one record (or one CONTINUE piece) carries at most.
constexpr uint32_t MaxPieceBody = 8224;
constexpr uint16_t ContinueCode = 0x003C;

class Record
{
public:
    uint16_t code = 0;
    std::vector<uint8_t> body;
    uint32_t bodyLength = 0;
    uint32_t recordLength = 4;
    // Body offsets at which a CONTINUE piece begins, increasing.
    std::vector<uint32_t> continuePositions;

    // Defined here, so that building the many records of a large sheet
    // (every cell block holds one of each cell kind) costs no calls.
    Record() = default;
    Record(uint16_t recordCode, uint32_t fixedBodyLength)
        : code(recordCode), bodyLength(fixedBodyLength), recordLength(fixedBodyLength + 4)
    {
    }
    Record(const Record &) = default;
    Record(Record &&) noexcept = default;
    Record &operator=(const Record &) = default;
    Record &operator=(Record &&) noexcept = default;
    virtual ~Record() = default;

    // Parses the record at src (with its CONTINUE records); size is what src
    // holds. Returns the stream bytes consumed, or 0 for a truncated record.
    virtual uint32_t read(const uint8_t *src, uint32_t size);
    // Fills the body from the fields and writes the record at dst, which must
    // hold recordSize() bytes. Returns the bytes written.
    virtual uint32_t write(uint8_t *dst);
    // Inline, so that a call on a record of a known (final) class costs nothing.
    virtual uint32_t bodySize() { return bodyLength; }
    virtual uint32_t recordSize() { return recordLength; }

protected:
    // bodySize() plus four header bytes per piece, stored in recordLength.
    uint32_t pieceRecordSize();
    // The base write of the body as it stands.
    uint32_t writeBody(uint8_t *dst);
    // The write of a record whose body fits one piece: fill(body) lays the
    // fields straight into the destination behind the header, without the
    // body buffer, which for a sheet of cells would cost an allocation per
    // cell. A record read with CONTINUE pieces goes through the body buffer.
    template <typename Fill>
    uint32_t writeFields(uint8_t *dst, Fill fill)
    {
        const uint32_t size = bodySize();
        if (!continuePositions.empty() || size > MaxPieceBody) {
            body.assign(size, 0);
            fill(body.data());
            return writeBody(dst);
        }
        dst[0] = uint8_t(code);
        dst[1] = uint8_t(code >> 8);
        dst[2] = uint8_t(size);
        dst[3] = uint8_t(size >> 8);
        fill(dst + 4);
        return size + 4;
    }
};

// The end of a substream: the base layout with code 0x000A and no body.
class YEOF : public Record
{
public:
    YEOF();
};

class BOF : public Record
{
public:
    uint16_t version = 0x0600;
    uint16_t substreamType = 0x0005;
    uint16_t buildIdentifier = 0x19A0;
    uint16_t buildYear = 0x07CD;
    uint32_t historyFlags = 0xC0C9;
    uint32_t lowestVersion = 0x0306;

    BOF();
    explicit BOF(uint16_t type);
    uint32_t read(const uint8_t *src, uint32_t size) override;
    uint32_t write(uint8_t *dst) override;
};

// Font and sheet names: a one-byte character count, a flag byte telling
// whether the UTF-16 text (non-zero) or the 8-bit text (zero) is the value,
// then the characters.
class NameString
{
public:
    std::string narrow;
    std::u16string wide;
    uint8_t unicodeFlag = 0;

    NameString() = default;
    explicit NameString(const std::string &text) { set(text); }
    explicit NameString(const std::u16string &text) { set(text); }

    void set(const std::string &text);
    void set(const std::u16string &text);
    bool isWide() const { return unicodeFlag != 0; }
    uint32_t characterCount() const;
    uint32_t characterBytes() const { return isWide() ? 2 * characterCount() : characterCount(); }
    // Returns 2 + character bytes.
    uint32_t serialise(uint8_t *dst) const;
    uint32_t parse(const uint8_t *src, uint32_t available);
};

// Shared strings and user-defined style names: a two-byte character count,
// an option byte (bit 0 UTF-16, bit 2 phonetic block, bit 3 rich-text runs),
// then the characters.
class TextString
{
public:
    std::u16string wide;
    std::string narrow;
    uint8_t options = 0xFF;
    uint16_t richRuns = 0;
    uint32_t phoneticSize = 0;

    bool isWide() const { return (options & 1) != 0; }
    uint32_t characterCount() const { return uint32_t(isWide() ? wide.size() : narrow.size()); }
    uint32_t characterBytes() const { return isWide() ? 2 * characterCount() : characterCount(); }
    // Writes count, option byte (normalised to 0 or 1) and characters;
    // rich-text runs and phonetic data are never written. Returns the bytes.
    uint32_t serialise(uint8_t *dst);
    // Parses a string that lies whole in the given bytes.
    uint32_t parse(const uint8_t *src, uint32_t available);
    // Appends characters of a continuation piece, converted to this string's
    // own width.
    void appendCharacters(const uint8_t *src, uint32_t count, bool sourceWide);
};

} // namespace Biff8
