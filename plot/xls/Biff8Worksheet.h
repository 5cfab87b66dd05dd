// The worksheet record set: sheet records, the cell table of 32-row blocks,
// and the cell and formula records.
#pragma once

#include "Biff8Record.h"

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Biff8 {

class Worksheet
{
public:
    class Index : public Record
    {
    public:
        uint32_t reserved0 = 0;
        uint32_t firstRow = 0;
        uint32_t lastRowPlusOne = 0;
        uint32_t reserved1 = 0;
        std::vector<uint32_t> dbCellPositions{0};   // stream offset of each block's DBCELL

        Index();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
        uint32_t bodySize() override;
        uint32_t recordSize() override;
    };

    class Dimensions : public Record
    {
    public:
        uint32_t firstRow = 0;
        uint32_t lastRowPlusOne = 0;
        uint16_t firstColumn = 0;
        uint16_t lastColumnPlusOne = 0;
        uint16_t reserved = 0;

        Dimensions();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
    };

    class Window2 : public Record
    {
    public:
        static constexpr uint16_t Selected = 0x0200;
        // Gridlines, headers, zero values, default gridline colour, outline
        // symbols, sheet selected and displayed.
        uint16_t options = 0x06B6;
        uint16_t firstVisibleRow = 0;
        uint16_t firstVisibleColumn = 0;
        uint16_t gridlineColour = 0x0040;
        uint16_t reserved0 = 0;
        uint16_t pageBreakZoom = 0;
        uint16_t normalZoom = 0;
        uint32_t reserved1 = 0;

        Window2();
        uint32_t read(const uint8_t *src, uint32_t size) override;
        uint32_t write(uint8_t *dst) override;
    };

    class CellTable
    {
    public:
        class RowBlock
        {
        public:
            class Row final : public Record
            {
            public:
                uint16_t row = 0;
                uint16_t firstColumn = 0;
                uint16_t lastColumnPlusOne = 0;
                uint16_t height = 0x00FF;        // twips
                uint16_t reserved0 = 0;
                uint16_t reserved1 = 0;
                uint32_t flags = 0;

                Row() : Record(0x0208, 16) {}
                uint32_t read(const uint8_t *src, uint32_t size) override;
                uint32_t write(uint8_t *dst) override;
            };

            class DBCell final : public Record
            {
            public:
                uint32_t firstRowOffset = 0;     // back from this record to the block's first ROW
                std::vector<uint16_t> rowOffsets;

                DBCell() : Record(0x00D7, 4) {}
                uint32_t read(const uint8_t *src, uint32_t size) override;
                uint32_t write(uint8_t *dst) override;
                uint32_t bodySize() override;
                uint32_t recordSize() override;
            };

            class CellBlock
            {
            public:
                class Blank final : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    Blank() : Record(0x0201, 6) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class BoolErr final : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint8_t value = 0;
                    uint8_t isError = 0;
                    BoolErr() : Record(0x0205, 8) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class LabelSST final : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint32_t stringIndex = 0;
                    LabelSST() : Record(0x00FD, 10) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class MulBlank final : public Record
                {
                public:
                    uint16_t row = 0, firstColumn = 0;
                    std::vector<uint16_t> xfs;           // one per cell
                    uint16_t lastColumn = 0;
                    MulBlank() : Record(0x00BE, 6) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                    uint32_t bodySize() override;
                    uint32_t recordSize() override;
                };

                class MulRK final : public Record
                {
                public:
                    struct Cell
                    {
                        uint16_t xf = 0;
                        uint32_t rk = 0;
                    };
                    uint16_t row = 0, firstColumn = 0;
                    std::vector<Cell> cells;
                    uint16_t lastColumn = 0;
                    MulRK() : Record(0x00BD, 6) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                    uint32_t bodySize() override;
                    uint32_t recordSize() override;
                };

                class Number final : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    double value = 0.0;
                    Number() : Record(0x0203, 14) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class RK final : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint32_t rk = 0;
                    RK() : Record(0x027E, 10) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class Formula : public Record
                {
                public:
                    class Array : public Record
                    {
                    public:
                        uint16_t firstRow = 0, lastRow = 0;
                        uint8_t firstColumn = 0, lastColumn = 0;
                        uint16_t options = 0;
                        uint32_t reserved = 0;
                        std::vector<uint8_t> tokens;
                        Array() : Record(0x0221, 12) {}
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                        uint32_t bodySize() override;
                        uint32_t recordSize() override;
                    };

                    class ShrFmla : public Record
                    {
                    public:
                        uint16_t firstRow = 0, lastRow = 0;
                        uint8_t firstColumn = 0, lastColumn = 0;
                        uint16_t reserved = 0;
                        std::vector<uint8_t> tokens;
                        ShrFmla() : Record(0x00BC, 8) {}
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                        uint32_t bodySize() override;
                        uint32_t recordSize() override;
                    };

                    class ShrFmla1 : public ShrFmla
                    {
                    public:
                        ShrFmla1() { code = 0x04BC; }
                    };

                    class Table : public Record
                    {
                    public:
                        uint16_t firstRow = 0, lastRow = 0;
                        uint8_t firstColumn = 0, lastColumn = 0;
                        uint16_t options = 0;
                        uint16_t inputRow = 0, inputColumn = 0;
                        uint16_t secondInputRow = 0, secondInputColumn = 0;
                        Table() : Record(0x0036, 16) {}
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                    };

                    // The formula's text result: UTF-16 code units only.
                    class String : public Record
                    {
                    public:
                        std::u16string text;
                        String() : Record(0x0207, 0) {}
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                        uint32_t bodySize() override;
                        uint32_t recordSize() override;
                    };

                    // One record of each companion class, owned by the formula.
                    struct Companions
                    {
                        Array array;
                        ShrFmla shrFmla;
                        ShrFmla1 shrFmla1;
                        Table table;
                        String string;
                    };

                    static constexpr uint16_t NoTrailingRecord = 0xFFFF;

                    uint16_t row = 0, column = 0, xf = 0;
                    uint8_t result[8] = {};
                    uint16_t options = 0;
                    uint16_t reserved = 0;
                    std::vector<uint8_t> tokens;
                    uint16_t trailingCode = NoTrailingRecord;

                    Formula() : Record(0x0006, 18) {}
                    Formula(const Formula &other);
                    Formula(Formula &&) noexcept = default;
                    Formula &operator=(const Formula &other);
                    Formula &operator=(Formula &&) noexcept = default;
                    ~Formula() override = default;

                    // The companions, made as constructed when first asked
                    // for. Every cell block holds a formula record, nearly
                    // always one that stays unused, and five companions
                    // carried by value would make each cell block of a large
                    // sheet twice as big.
                    Companions &companions();
                    Array &array() { return companions().array; }
                    ShrFmla &shrFmla() { return companions().shrFmla; }
                    ShrFmla1 &shrFmla1() { return companions().shrFmla1; }
                    Table &table() { return companions().table; }
                    String &string() { return companions().string; }

                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                    uint32_t bodySize() override;
                    uint32_t recordSize() override;

                private:
                    Record *trailingRecord();
                    bool hasString() const { return companions_ && !companions_->string.text.empty(); }
                    std::unique_ptr<Companions> companions_;
                };

                // The code of the one record of the cell that counts; -1 for
                // none.
                int16_t kind = -1;

                CellBlock() = default;
                CellBlock(const CellBlock &other);
                CellBlock(CellBlock &&) noexcept = default;
                CellBlock &operator=(const CellBlock &other);
                CellBlock &operator=(CellBlock &&) noexcept = default;
                ~CellBlock() = default;

                // One record of each cell class. Only the one of the kind
                // counts, and a cell block keeps just the record last written
                // to: the others read as constructed.
                Blank &blank() { return record<Blank>(); }
                BoolErr &boolErr() { return record<BoolErr>(); }
                LabelSST &labelSst() { return record<LabelSST>(); }
                MulBlank &mulBlank() { return record<MulBlank>(); }
                MulRK &mulRk() { return record<MulRK>(); }
                Number &number() { return record<Number>(); }
                RK &rk() { return record<RK>(); }
                Formula &formula() { return record<Formula>(); }
                const Blank &blank() const { return record<Blank>(); }
                const BoolErr &boolErr() const { return record<BoolErr>(); }
                const LabelSST &labelSst() const { return record<LabelSST>(); }
                const MulBlank &mulBlank() const { return record<MulBlank>(); }
                const MulRK &mulRk() const { return record<MulRK>(); }
                const Number &number() const { return record<Number>(); }
                const RK &rk() const { return record<RK>(); }
                const Formula &formula() const { return record<Formula>(); }

                // The cell records a sheet of numbers and texts is made of,
                // with XF index 0, made the block's record (kind) from their
                // fields alone. A large sheet has a cell block per cell or
                // pair of cells, and building, measuring, writing and freeing
                // a record object for each cost most of a save; the record
                // object is made only when one of the accessors above asks.
                void setNumber(uint16_t row, uint16_t column, double value)
                {
                    setPlain(0x0203, row, column);
                    plainNumber_ = value;
                }
                void setRk(uint16_t row, uint16_t column, uint32_t rk)
                {
                    setPlain(0x027E, row, column);
                    plainWord_ = rk;
                }
                void setLabelSst(uint16_t row, uint16_t column, uint32_t stringIndex)
                {
                    setPlain(0x00FD, row, column);
                    plainWord_ = stringIndex;
                }
                // A MULRK of two cells.
                void setMulRk(uint16_t row, uint16_t firstColumn, uint32_t firstRk, uint32_t secondRk)
                {
                    setPlain(0x00BD, row, firstColumn);
                    plainFirstRk_ = firstRk;
                    plainWord_ = secondRk;
                }

                uint32_t recordSize()
                {
                    // Header and body, as the record's own recordSize() gives them.
                    if (plainIsCurrent())
                        return plainCode_ == 0x0203 ? 4 + 14 : plainCode_ == 0x00BD ? 4 + 6 + 6 * 2 : 4 + 10;
                    return heldRecordSize();
                }
                uint32_t write(uint8_t *dst);
                uint16_t row() const { return plainIsCurrent() ? plainRow_ : heldRow(); }
                // The first column of a MULRK or MULBLANK.
                uint16_t column() const { return plainIsCurrent() ? plainColumn_ : heldColumn(); }

            private:
                uint32_t heldRecordSize();
                uint16_t heldRow() const;
                uint16_t heldColumn() const;
                using Held = std::variant<Blank, BoolErr, LabelSST, MulBlank, MulRK, Number, RK, Formula>;

                // The code of the records that set*() keep as fields; none for the others.
                static constexpr uint16_t NoPlainCode = 0;
                template <typename T>
                static constexpr uint16_t plainCodeOf()
                {
                    if constexpr (std::is_same_v<T, Number>)
                        return 0x0203;
                    else if constexpr (std::is_same_v<T, RK>)
                        return 0x027E;
                    else if constexpr (std::is_same_v<T, LabelSST>)
                        return 0x00FD;
                    else if constexpr (std::is_same_v<T, MulRK>)
                        return 0x00BD;
                    else
                        return 0xFFFF;   // never kept as fields
                }
                template <typename T>
                void fillFromPlain(T &record) const
                {
                    if constexpr (std::is_same_v<T, Number>) {
                        record.row = plainRow_;
                        record.column = plainColumn_;
                        record.value = plainNumber_;
                    } else if constexpr (std::is_same_v<T, RK>) {
                        record.row = plainRow_;
                        record.column = plainColumn_;
                        record.rk = plainWord_;
                    } else if constexpr (std::is_same_v<T, LabelSST>) {
                        record.row = plainRow_;
                        record.column = plainColumn_;
                        record.stringIndex = plainWord_;
                    } else if constexpr (std::is_same_v<T, MulRK>) {
                        record.row = plainRow_;
                        record.firstColumn = plainColumn_;
                        record.lastColumn = uint16_t(plainColumn_ + 1);
                        record.cells.resize(2);
                        record.cells[0].rk = plainFirstRk_;
                        record.cells[1].rk = plainWord_;
                    }
                }
                template <typename T>
                T &record()
                {
                    if (!held_ || !std::holds_alternative<T>(*held_)) {
                        T made;
                        if (plainCode_ == plainCodeOf<T>())
                            fillFromPlain(made);
                        if (held_)
                            held_->template emplace<T>(std::move(made));
                        else
                            held_ = std::make_unique<Held>(std::move(made));
                    }
                    // The record may be changed through the reference: it is
                    // the block's record from now on.
                    plainCode_ = NoPlainCode;
                    return std::get<T>(*held_);
                }
                template <typename T>
                const T &record() const
                {
                    if (held_ && std::holds_alternative<T>(*held_))
                        return std::get<T>(*held_);
                    if (plainCode_ == plainCodeOf<T>()) {
                        // Made from the fields and kept beside them, equal.
                        T made;
                        fillFromPlain(made);
                        held_ = std::make_unique<Held>(std::move(made));
                        return std::get<T>(*held_);
                    }
                    static const T constructed;
                    return constructed;
                }
                void setPlain(uint16_t code, uint16_t row, uint16_t column)
                {
                    kind = int16_t(code);
                    plainCode_ = code;
                    plainRow_ = row;
                    plainColumn_ = column;
                    held_.reset();
                }
                Record *current();
                bool plainIsCurrent() const { return plainCode_ != NoPlainCode && plainCode_ == uint16_t(kind); }

                // A record set by set*(), as its fields: its code (none when
                // the record object is the block's record), row, column and
                // value. Nothing else of such a record differs from a new one.
                uint16_t plainCode_ = NoPlainCode;
                uint16_t plainRow_ = 0;
                uint16_t plainColumn_ = 0;
                uint32_t plainWord_ = 0;       // the RK, the string index, a MULRK's second RK
                union {
                    double plainNumber_ = 0.0;
                    uint32_t plainFirstRk_;    // a MULRK's first RK
                };
                mutable std::unique_ptr<Held> held_;
            };

            std::vector<Row> rows;
            std::vector<CellBlock> cells;
            DBCell dbCell;

            uint32_t recordSize();
            uint32_t write(uint8_t *dst);
        };

        std::vector<RowBlock> rowBlocks;
    };

    BOF bof{0x0010};
    Index index;
    Dimensions dimensions;
    CellTable cellTable;
    Window2 window2;
    YEOF eof;

    uint32_t recordSize();
    uint32_t write(uint8_t *dst);
};

} // namespace Biff8
