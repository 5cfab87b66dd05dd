// A spreadsheet workbook written as a BIFF8 ".xls" file: sheets of typed
// cells that are turned into BIFF8 records and stored as the stream
// "Workbook" of a compound file on every save.
//
//     XlsDocument doc;
//     doc.newWorkbook(1);
//     doc.renameSheet("Sheet1", "SHEET 1");
//     XlsSheet *sheet = doc.sheetByName("SHEET 1");
//     if (XlsCell *c = sheet->cell(1, 0))   // none past row 65535 or column 255
//         c->setDouble(0.5);
//     bool written = doc.saveAs("curve.xls");
#pragma once

#include "Biff8Workbook.h"
#include "Biff8Worksheet.h"
#include "CompoundStorage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class XlsDocument;

enum class XlsCellType : int32_t {
    Empty = 0,
    Integer = 1,
    Double = 2,
    String = 3,
    WideString = 4,
};

class XlsCell
{
public:
    XlsCell() = default;
    XlsCell(const XlsCell &other);
    XlsCell(XlsCell &&) noexcept = default;
    XlsCell &operator=(const XlsCell &other);
    XlsCell &operator=(XlsCell &&) noexcept = default;

    XlsCellType type() const { return type_; }
    int32_t integerValue() const { return integer_; }
    double doubleValue() const { return double_; }
    const std::string &string() const;
    const std::u16string &wideString() const;

    void setDouble(double value)
    {
        type_ = XlsCellType::Double;
        double_ = value;
    }
    // An empty (or null) text leaves the cell empty.
    void setString(const char *text);
    void setWideString(const char16_t *text);

private:
    friend class XlsSheet;
    friend class XlsDocument;
    // The texts live apart, made by the first text stored: a sheet has a
    // cell for every place of its grid, nearly all of them numbers or empty.
    struct Texts
    {
        std::string narrow;
        std::u16string wide;
    };
    Texts &texts();

    XlsCellType type_ = XlsCellType::Empty;
    int32_t integer_ = 0;
    double double_ = 0.0;
    std::unique_ptr<Texts> texts_;
};

class XlsSheet
{
public:
    static constexpr uint32_t MaxRows = 65536;
    static constexpr uint32_t MaxColumns = 256;

    // One row of the grid: columnCount() cells.
    class Row
    {
    public:
        Row(const XlsCell *cells, uint32_t count) : cells_(cells), count_(count) {}
        const XlsCell &operator[](size_t column) const { return cells_[column]; }
        size_t size() const { return count_; }
        const XlsCell *begin() const { return cells_; }
        const XlsCell *end() const { return cells_ + count_; }

    private:
        const XlsCell *cells_;
        uint32_t count_;
    };
    // The grid's rows: rows()[row][column].
    class Rows
    {
    public:
        explicit Rows(const XlsSheet *sheet) : sheet_(sheet) {}
        Row operator[](size_t row) const { return sheet_->row(uint32_t(row)); }
        size_t size() const { return sheet_->rowCount_; }

    private:
        const XlsSheet *sheet_;
    };

    XlsSheet(XlsDocument *document, int32_t index);

    // The cell at (row, column), growing the grid to reach it; none for a row
    // above 65535 or a column above 255, which the format cannot hold.
    XlsCell *cell(uint32_t row, uint32_t column)
    {
        // Within the chunks made so far, whose rows hold empty cells already.
        if (column < columnCount_ && row < chunks_.size() * ChunkRows) {
            if (row >= rowCount_)
                rowCount_ = row + 1;
            return &chunks_[row / ChunkRows][size_t(row % ChunkRows) * columnCount_ + column];
        }
        return growTo(row, column);
    }
    // Fills the grid from the sheet's worksheet records.
    void loadCells();

    int32_t index() const { return index_; }
    uint32_t rowCount() const { return rowCount_; }
    uint32_t columnCount() const { return columnCount_; }
    Rows rows() const { return Rows(this); }
    Row row(uint32_t row) const
    {
        return Row(chunks_[row / ChunkRows].data() + size_t(row % ChunkRows) * columnCount_, columnCount_);
    }

private:
    friend class XlsDocument;
    XlsCell *growTo(uint32_t row, uint32_t column);

    XlsDocument *document_;
    int32_t index_;
    uint32_t rowCount_ = 0;
    uint32_t columnCount_ = 0;
    // The grid, row after row, columnCount_ cells each, in chunks of
    // ChunkRows rows made whole with empty cells: a row more never moves the
    // cells already there, and mostly costs nothing.
    static constexpr uint32_t ChunkRows = 1024;
    std::vector<std::vector<XlsCell>> chunks_;
};

class XlsDocument
{
public:
    XlsDocument();
    ~XlsDocument();
    XlsDocument(const XlsDocument &) = delete;
    XlsDocument &operator=(const XlsDocument &) = delete;

    // A new workbook of n sheets (at least one) named "Sheet1", "Sheet2", ...
    void newWorkbook(int sheetCount);
    // Index -1 appends. None when the name is taken.
    XlsSheet *addSheet(const char *name, int index = -1);
    XlsSheet *sheetByName(const char *name);
    bool renameSheet(const char *oldName, const char *newName);
    int sheetCount() const { return int(sheets_.size()); }

    // Creates the file and writes the workbook; true only when the whole
    // file was written. The file stays open for save() until the document
    // is destroyed, closed or saved elsewhere.
    bool saveAs(const char *path);
    // Rewrites the workbook stream of the open file.
    bool save();
    // Closes the open file; false when some of it did not reach the disk.
    bool close();
    // Writes the workbook into a new file beside path and puts it in path's
    // place only when every write, the sync to the disk and the close
    // succeeded, so a failed save leaves a file already at path as it was,
    // and the file in its place is whole even if the machine stops right
    // after. No file stays open.
    bool saveReplacing(const char *path);
    // Why the last saveAs, save or saveReplacing failed: the system's error
    // number (errno), such as ENOSPC for a full disk; 0 after a save that
    // succeeded, or when the failure has no such reason.
    int error() const { return error_; }

    // The passes of a save, in this order.
    void buildBiffSheets();
    void setSheetOffsets();
    void setCellTableOffsets();
    uint32_t writeBiffStream(uint8_t *dst);
    void rebuildSheets();

    Biff8::Workbook &globals() { return globals_; }
    std::vector<Biff8::Worksheet> &worksheets() { return worksheets_; }
    CompoundStorage &storage() { return storage_; }

private:
    friend class XlsSheet;
    void fitIndexPositions();
    // Where a worksheet's cell table puts its DBCELL records, counted from the
    // table's first byte, and the table's size.
    struct CellTablePlace
    {
        std::vector<uint32_t> dbCells;
        uint32_t size = 0;
    };
    // buildBiffSheets(); with places, each row block is also placed within its
    // table (its DBCELL offsets filled) as soon as it is made.
    void convertSheets(std::vector<CellTablePlace> *places);
    // Fills a row block's DBCELL offsets; returns the size of its ROW and cell records.
    static uint32_t placeRowBlock(Biff8::Worksheet::CellTable::RowBlock &block);
    // Fills the worksheet's DBCELL positions and row offsets for a worksheet
    // whose BOF stands at pos; returns where it ends.
    uint32_t placeCellTable(Biff8::Worksheet &ws, uint32_t pos);
    // setSheetOffsets() and setCellTableOffsets() for cell tables placed
    // within themselves; returns the size of the whole stream.
    uint64_t placeStream(const std::vector<CellTablePlace> &places);

    CompoundStorage storage_;
    Biff8::Workbook globals_;
    std::vector<Biff8::Worksheet> worksheets_;
    std::vector<XlsSheet> sheets_;
    int error_ = 0;
};

// The BIFF8 RK form of a number: the upper 30 bits of a double, optionally
// hundredfold. encodable() is true only for values whose RK reads back as
// the very same double.
namespace XlsRk {
uint32_t encode(double value);
double decode(uint32_t rk);
bool hundredthsTest(double value);
bool encodable(double value);
// encodable(), and when it is, the RK in rk.
bool encodeExactly(double value, uint32_t &rk);
} // namespace XlsRk
