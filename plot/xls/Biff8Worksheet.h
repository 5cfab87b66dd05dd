// The worksheet record set: sheet records, the cell table of 32-row blocks,
// and the cell and formula records.
#pragma once

#include "Biff8Record.h"

#include <string>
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

                Row();
                uint32_t read(const uint8_t *src, uint32_t size) override;
                uint32_t write(uint8_t *dst) override;
            };

            class DBCell : public Record
            {
            public:
                uint32_t firstRowOffset = 0;     // back from this record to the block's first ROW
                std::vector<uint16_t> rowOffsets;

                DBCell();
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
                    Blank();
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class BoolErr : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint8_t value = 0;
                    uint8_t isError = 0;
                    BoolErr();
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class LabelSST : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint32_t stringIndex = 0;
                    LabelSST();
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class MulBlank : public Record
                {
                public:
                    uint16_t row = 0, firstColumn = 0;
                    std::vector<uint16_t> xfs;           // one per cell
                    uint16_t lastColumn = 0;
                    MulBlank();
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
                    MulRK();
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
                    Number();
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                };

                class RK : public Record
                {
                public:
                    uint16_t row = 0, column = 0, xf = 0;
                    uint32_t rk = 0;
                    RK();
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
                        Array();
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
                        ShrFmla();
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                        uint32_t bodySize() override;
                        uint32_t recordSize() override;
                    };

                    class ShrFmla1 : public ShrFmla
                    {
                    public:
                        ShrFmla1();
                    };

                    class Table : public Record
                    {
                    public:
                        uint16_t firstRow = 0, lastRow = 0;
                        uint8_t firstColumn = 0, lastColumn = 0;
                        uint16_t options = 0;
                        uint16_t inputRow = 0, inputColumn = 0;
                        uint16_t secondInputRow = 0, secondInputColumn = 0;
                        Table();
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                    };

                    // The formula's text result: UTF-16 code units only.
                    class String : public Record
                    {
                    public:
                        std::u16string text;
                        String();
                        uint32_t read(const uint8_t *src, uint32_t size) override;
                        uint32_t write(uint8_t *dst) override;
                        uint32_t bodySize() override;
                        uint32_t recordSize() override;
                    };

                    static constexpr uint16_t NoTrailingRecord = 0xFFFF;

                    uint16_t row = 0, column = 0, xf = 0;
                    uint8_t result[8] = {};
                    uint16_t options = 0;
                    uint16_t reserved = 0;
                    std::vector<uint8_t> tokens;
                    uint16_t trailingCode = NoTrailingRecord;
                    Array array;
                    ShrFmla shrFmla;
                    ShrFmla1 shrFmla1;
                    Table table;
                    String string;

                    Formula();
                    uint32_t read(const uint8_t *src, uint32_t size) override;
                    uint32_t write(uint8_t *dst) override;
                    uint32_t bodySize() override;
                    uint32_t recordSize() override;

                private:
                    Record *trailingRecord();
                };

                // The code of the one record below that counts; -1 for none.
                int16_t kind = -1;
                Blank blank;
                BoolErr boolErr;
                LabelSST labelSst;
                MulBlank mulBlank;
                MulRK mulRk;
                Number number;
                RK rk;
                Formula formula;

                uint32_t recordSize();
                uint32_t write(uint8_t *dst);
                uint16_t row() const;
                uint16_t column() const;   // first column of a MULRK or MULBLANK

            private:
                Record *current();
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
