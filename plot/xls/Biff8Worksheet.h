// The worksheet record set: sheet records, the cell table of 32-row blocks,
// and the cell and formula records.
#pragma once

#include "Biff8Record.h"

#include <memory>
#include <string>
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
            class Row : public Record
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

            class DBCell : public Record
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
                class Blank : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    Blank() : Record(0x0201, 6) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class BoolErr : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint8_t value = 0;
                    uint8_t isError = 0;
                    BoolErr() : Record(0x0205, 8) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class LabelSST : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint32_t stringIndex = 0;
                    LabelSST() : Record(0x00FD, 10) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class MulBlank : public Record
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

                class MulRK : public Record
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

                class Number : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    double value = 0.0;
                    Number() : Record(0x0203, 14) {}
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class RK : public Record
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

                // One record of each cell class. Only the one of the kind
                // counts, and a cell block keeps just the record last written
                // to: the others read as constructed. A sheet has a cell
                // block per cell, and holding all eight records in each made
                // a large sheet's save spend most of its time building and
                // freeing records that are never used.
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

                uint32_t recordSize();
                uint32_t write(uint8_t *dst);
                uint16_t row() const;
                uint16_t column() const;   // first column of a MULRK or MULBLANK

            private:
                template <typename T>
                T &record()
                {
                    if (!std::holds_alternative<T>(held_))
                        held_.emplace<T>();
                    return std::get<T>(held_);
                }
                template <typename T>
                const T &record() const
                {
                    if (const T *held = std::get_if<T>(&held_))
                        return *held;
                    static const T constructed;
                    return constructed;
                }
                Record *current();

                std::variant<std::monostate, Blank, BoolErr, LabelSST, MulBlank, MulRK, Number, RK, Formula> held_;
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
