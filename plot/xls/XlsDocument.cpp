#include "XlsDocument.h"
#include "Biff8Bytes.h"
#include "PathText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unordered_map>

#include <unistd.h>

using Biff8::Worksheet;
using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;

namespace {

constexpr uint32_t RowsPerBlock = 32;
constexpr uint32_t FirstRowUnset = 100000;
constexpr uint16_t FirstColumnUnset = 1000;
constexpr uint32_t RowRecordSize = 20;
const std::u16string WorkbookStream = u"Workbook";

// Conversion to a signed 32-bit integer truncating toward zero; NaN and
// values outside the range give INT32_MIN.
uint32_t trunc32(double x)
{
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return 0x80000000u;
    return uint32_t(int32_t(x));
}

// The longest name a file may have in the folder of path, in bytes (255 on
// most file systems).
std::size_t longestNameIn(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? std::size_t(longest) : 255;
}

// The first part of a temporary's name beside path: path itself, with its
// last component shortened when that and a suffix of the given length would
// make a name longer than the folder takes. A shortened name ends between
// two UTF-8 characters.
std::string temporaryStem(const std::string &path, std::size_t suffixLength)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t longest = longestNameIn(path);
    const std::size_t room = longest > suffixLength ? longest - suffixLength : 1;
    std::size_t keep = path.size() - start;
    if (keep <= room)
        return path;
    keep = room;
    while (keep > 1 && (static_cast<unsigned char>(path[start + keep]) & 0xC0) == 0x80)
        --keep;
    return path.substr(0, start + keep);
}

} // namespace

// ---- RK numbers ----

namespace XlsRk {

bool hundredthsTest(double x)
{
    return trunc32(x * 100) * 100u == trunc32(x * 10000);
}

uint32_t encode(double x)
{
    const bool scaled = trunc32(x) * 100u != trunc32(x * 100);
    const double w = scaled ? x * 100 : x;
    const uint32_t upper = uint32_t(Biff8::Bytes::doubleBits(w) >> 32);
    return (upper & ~3u) | (scaled ? 1u : 0u);
}

double decode(uint32_t rk)
{
    double value;
    if (rk & 2)
        value = double(int32_t(rk) >> 2);
    else
        value = Biff8::Bytes::bitsDouble(uint64_t(rk & ~3u) << 32);
    // Readers divide by 100; multiplying by 0.01 would not give back 0.57.
    return (rk & 1) ? value / 100 : value;
}

bool encodable(double x)
{
    uint32_t rk;
    return encodeExactly(x, rk);
}

bool encodeExactly(double x, uint32_t &rk)
{
    // hundredthsTest(), encode() and decode() in one, sharing x * 100.
    const double hundredfold = x * 100;
    const uint32_t truncatedHundredfold = trunc32(hundredfold);
    if (truncatedHundredfold * 100u != trunc32(x * 10000))
        return false;
    const bool scaled = trunc32(x) * 100u != truncatedHundredfold;
    const uint32_t upper = uint32_t(Biff8::Bytes::doubleBits(scaled ? hundredfold : x) >> 32);
    rk = (upper & ~3u) | (scaled ? 1u : 0u);
    const double back = Biff8::Bytes::bitsDouble(uint64_t(upper & ~3u) << 32);
    return Biff8::Bytes::doubleBits(scaled ? back / 100 : back) == Biff8::Bytes::doubleBits(x);
}

} // namespace XlsRk

// ---- cells ----

XlsCell::XlsCell(const XlsCell &other)
    : type_(other.type_), integer_(other.integer_), double_(other.double_),
      texts_(other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr)
{
}

XlsCell &XlsCell::operator=(const XlsCell &other)
{
    if (this != &other) {
        type_ = other.type_;
        integer_ = other.integer_;
        double_ = other.double_;
        texts_ = other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr;
    }
    return *this;
}

const std::string &XlsCell::string() const
{
    static const std::string none;
    return texts_ ? texts_->narrow : none;
}

const std::u16string &XlsCell::wideString() const
{
    static const std::u16string none;
    return texts_ ? texts_->wide : none;
}

XlsCell::Texts &XlsCell::texts()
{
    if (!texts_)
        texts_ = std::make_unique<Texts>();
    return *texts_;
}

void XlsCell::setString(const char *text)
{
    if (!text || !*text) {
        type_ = XlsCellType::Empty;
        texts_.reset();
        return;
    }
    type_ = XlsCellType::String;
    texts().narrow = text;
    texts_->wide.clear();
}

void XlsCell::setWideString(const char16_t *text)
{
    if (!text || !*text) {
        type_ = XlsCellType::Empty;
        texts_.reset();
        return;
    }
    type_ = XlsCellType::WideString;
    texts().wide = text;
    texts_->narrow.clear();
}

// ---- sheets ----

XlsSheet::XlsSheet(XlsDocument *document, int32_t index) : document_(document), index_(index) {}

XlsCell *XlsSheet::growTo(uint32_t row, uint32_t column)
{
    if (row >= MaxRows || column >= MaxColumns)
        return nullptr;
    if (column >= columnCount_) {
        // Wider rows: every row moves to its new place, with empty cells after it.
        const uint32_t columns = column + 1;
        for (size_t k = 0; k < chunks_.size(); ++k) {
            std::vector<XlsCell> wider(size_t(ChunkRows) * columns);
            const uint32_t rows = std::min(ChunkRows, rowCount_ - uint32_t(k) * ChunkRows);
            for (size_t r = 0; r < rows; ++r)
                std::move(chunks_[k].begin() + r * columnCount_, chunks_[k].begin() + (r + 1) * columnCount_,
                          wider.begin() + r * columns);
            chunks_[k].swap(wider);
        }
        columnCount_ = columns;
    }
    if (row >= rowCount_) {
        rowCount_ = row + 1;
        // A chunk holds its rows' empty cells from the start.
        while (chunks_.size() * ChunkRows < rowCount_)
            chunks_.emplace_back(size_t(ChunkRows) * columnCount_);
    }
    return &chunks_[row / ChunkRows][size_t(row % ChunkRows) * columnCount_ + column];
}

void XlsSheet::loadCells()
{
    const Worksheet &ws = document_->worksheets_[size_t(index_)];
    rowCount_ = std::min(ws.dimensions.lastRowPlusOne, MaxRows);
    columnCount_ = std::min<uint32_t>(ws.dimensions.lastColumnPlusOne, MaxColumns);
    chunks_.clear();
    while (chunks_.size() * ChunkRows < rowCount_)
        chunks_.emplace_back(size_t(ChunkRows) * columnCount_);
    const auto &strings = document_->globals_.sharedStrings.strings;

    auto at = [&](uint32_t row, uint32_t column) -> XlsCell * {
        return row < rowCount_ && column < columnCount_
                   ? &chunks_[row / ChunkRows][size_t(row % ChunkRows) * columnCount_ + column]
                   : nullptr;
    };
    auto putRk = [&](uint32_t row, uint32_t column, uint32_t rk) {
        XlsCell *c = at(row, column);
        if (!c)
            return;
        if (rk & 2) {
            int32_t value = int32_t(rk) >> 2;
            if (rk & 1)
                value = int32_t(std::trunc(value * 0.01));
            c->type_ = XlsCellType::Integer;
            c->integer_ = value;
        } else {
            c->type_ = XlsCellType::Double;
            c->double_ = XlsRk::decode(rk);
        }
    };

    for (const RowBlock &block : ws.cellTable.rowBlocks) {
        for (const CellBlock &cb : block.cells) {
            const uint32_t row = cb.row();
            const uint32_t column = cb.column();
            switch (uint16_t(cb.kind)) {
            case 0x0205:
                if (cb.boolErr().isError == 0) {
                    if (XlsCell *c = at(row, column)) {
                        c->type_ = XlsCellType::Integer;
                        c->integer_ = int8_t(cb.boolErr().value);
                    }
                }
                break;
            case 0x027E:
                putRk(row, column, cb.rk().rk);
                break;
            case 0x00BD: {
                const uint32_t last = cb.mulRk().lastColumn;
                for (uint32_t i = 0; column + i <= last && i < cb.mulRk().cells.size(); ++i)
                    putRk(row, column + i, cb.mulRk().cells[i].rk);
                break;
            }
            case 0x0203:
                if (XlsCell *c = at(row, column)) {
                    c->type_ = XlsCellType::Double;
                    c->double_ = cb.number().value;
                }
                break;
            case 0x00FD:
                if (XlsCell *c = at(row, column); c && cb.labelSst().stringIndex < strings.size()) {
                    const Biff8::TextString &s = strings[cb.labelSst().stringIndex];
                    if (s.options & 1)
                        c->setWideString(s.wide.c_str());
                    else
                        c->setString(s.narrow.c_str());
                }
                break;
            default:
                break;
            }
        }
    }
}

// ---- the document ----

XlsDocument::XlsDocument() = default;

XlsDocument::~XlsDocument()
{
    if (storage_.isOpen())
        storage_.close();
}

void XlsDocument::newWorkbook(int sheetCount)
{
    globals_ = Biff8::Workbook();
    worksheets_.clear();
    globals_.fonts.resize(4);
    globals_.xfs.resize(21);
    globals_.styles.resize(6);
    globals_.boundSheets.resize(1);
    worksheets_.resize(1);
    rebuildSheets();
    for (int added = 1; added < sheetCount; ++added) {
        int k = int(sheets_.size()) + 1;
        char name[32];
        do {
            std::snprintf(name, sizeof name, "Sheet%d", k++);
        } while (!addSheet(name));
    }
}

void XlsDocument::rebuildSheets()
{
    sheets_.clear();
    sheets_.reserve(worksheets_.size());
    for (size_t i = 0; i < worksheets_.size(); ++i) {
        sheets_.emplace_back(this, int32_t(i));
        sheets_.back().loadCells();
    }
}

XlsSheet *XlsDocument::addSheet(const char *name, int index)
{
    if (!name)
        return nullptr;
    for (const auto &bs : globals_.boundSheets)
        if (!bs.name.isWide() && bs.name.narrow == name)
            return nullptr;
    const int count = int(sheets_.size());
    if (index != -1 && (index < 0 || index > count))
        return nullptr;
    const size_t at = index == -1 ? size_t(count) : size_t(index);
    globals_.boundSheets.insert(globals_.boundSheets.begin() + at, Biff8::Workbook::BoundSheet());
    worksheets_.insert(worksheets_.begin() + at, Worksheet());
    sheets_.insert(sheets_.begin() + at, XlsSheet(this, int32_t(at)));
    sheets_[at].loadCells();
    for (size_t i = at + 1; i < sheets_.size(); ++i)
        sheets_[i].index_ = int32_t(i);
    globals_.boundSheets[at].name.set(std::string(name));
    worksheets_[at].window2.options &= uint16_t(~Worksheet::Window2::Selected);
    return &sheets_[at];
}

XlsSheet *XlsDocument::sheetByName(const char *name)
{
    if (!name)
        return nullptr;
    for (size_t i = 0; i < sheets_.size() && i < globals_.boundSheets.size(); ++i) {
        const auto &n = globals_.boundSheets[i].name;
        if (!n.isWide() && n.narrow == name)
            return &sheets_[i];
    }
    return nullptr;
}

bool XlsDocument::renameSheet(const char *oldName, const char *newName)
{
    if (sheets_.empty() || !oldName || !newName)
        return false;
    XlsSheet *sheet = sheetByName(oldName);
    if (!sheet || sheetByName(newName))
        return false;
    globals_.boundSheets[size_t(sheet->index_)].name.set(std::string(newName));
    return true;
}

bool XlsDocument::saveAs(const char *path)
{
    if (storage_.isOpen())
        storage_.close();
    error_ = 0;
    if (!path || !*path) {
        error_ = ENOENT;
        return false;
    }
    if (!storage_.create(utf16FromPath8(path))) {
        error_ = storage_.error();
        return false;
    }
    if (storage_.addStream(WorkbookStream) != CompoundStatus::Ok) {
        error_ = storage_.error();
        return false;
    }
    return save();
}

bool XlsDocument::close()
{
    return storage_.close();
}

bool XlsDocument::saveReplacing(const char *path)
{
    if (storage_.isOpen())
        storage_.close();
    error_ = 0;
    if (!path || !*path) {
        error_ = ENOENT;
        return false;
    }
    // A name of our own beside the target, on the same file system, so the
    // rename below replaces the target in one step: the target's name with a
    // dot and six random letters, the name cut short where that would be
    // longer than the folder allows. An existing file of that name is never
    // touched: the exclusive create picks another.
    std::random_device seed;
    std::mt19937 random(seed());
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string stem = temporaryStem(path, 7);
    std::string temporary;
    bool created = false;
    for (int attempt = 0; attempt < 100 && !created; ++attempt) {
        temporary = stem + ".";
        for (int k = 0; k < 6; ++k)
            temporary += letters[random() % (sizeof letters - 1)];
        created = storage_.create(utf16FromPath8(temporary), true);
        std::error_code error;
        if (!created && !std::filesystem::exists(temporary, error)) {
            error_ = storage_.error();
            return false;   // not a name taken: the folder takes no new file
        }
    }
    if (!created) {
        error_ = EEXIST;
        return false;
    }
    // On the disk before it takes the old file's place, as QSaveFile does.
    const bool written = storage_.addStream(WorkbookStream) == CompoundStatus::Ok && save()
                         && storage_.sync();
    const bool closed = storage_.close();
    if (!written || !closed)
        error_ = storage_.error();
    // The new file takes the old one's permissions along with its place.
    std::error_code error;
    const std::filesystem::file_status old = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(old))
        std::filesystem::permissions(temporary, old.permissions(), error);
    // rename() replaces an existing target in one step (POSIX).
    if (written && closed) {
        if (std::rename(temporary.c_str(), path) == 0)
            return true;
        error_ = errno;
    }
    std::remove(temporary.c_str());
    return false;
}

bool XlsDocument::save()
{
    error_ = 0;
    if (!storage_.isOpen())
        return false;
    // buildBiffSheets(), setSheetOffsets() and setCellTableOffsets() in one,
    // which also measures the stream.
    std::vector<CellTablePlace> places;
    convertSheets(&places);
    const uint64_t total = placeStream(places);
    if (total > 0xFFFFFFFFu)
        return false;
    // Zero-filled as the memory comes, without a pass over it.
    const std::unique_ptr<uint8_t, void (*)(void *)> buffer(
        static_cast<uint8_t *>(std::calloc(std::max<size_t>(size_t(total), 1), 1)), std::free);
    if (!buffer) {
        error_ = ENOMEM;
        return false;
    }
    if (writeBiffStream(buffer.get()) != total)
        return false;
    if (storage_.writeStream(WorkbookStream, buffer.get(), uint32_t(total)) != CompoundStatus::Ok) {
        error_ = storage_.error();
        return false;
    }
    return true;
}

void XlsDocument::buildBiffSheets()
{
    convertSheets(nullptr);
}

void XlsDocument::convertSheets(std::vector<CellTablePlace> *places)
{
    if (places)
        places->assign(sheets_.size(), CellTablePlace());
    worksheets_.clear();
    worksheets_.resize(sheets_.size());
    auto &sst = globals_.sharedStrings;
    sst.totalCount = 0;
    sst.uniqueCount = 0;
    sst.strings.clear();
    std::unordered_map<std::string, uint32_t> narrowStrings;
    std::unordered_map<std::u16string, uint32_t> wideStrings;

    for (size_t b = 0; b < sheets_.size(); ++b) {
        const XlsSheet &sheet = sheets_[b];
        Worksheet &ws = worksheets_[b];
        const uint32_t rowCount = sheet.rowCount_;
        const uint32_t columnCount = sheet.columnCount_;
        ws.index.firstRow = FirstRowUnset;
        ws.index.lastRowPlusOne = rowCount;
        ws.dimensions.firstRow = FirstRowUnset;
        ws.dimensions.lastRowPlusOne = rowCount;
        ws.dimensions.firstColumn = FirstColumnUnset;
        ws.dimensions.lastColumnPlusOne = uint16_t(columnCount);
        if (b > 0)
            ws.window2.options &= uint16_t(~Worksheet::Window2::Selected);
        auto &blocks = ws.cellTable.rowBlocks;
        blocks.resize((rowCount + RowsPerBlock - 1) / RowsPerBlock);
        bool anyCell = false;
        uint16_t firstColumn = FirstColumnUnset;
        // Per column: the row whose RK form is known (none yet), whether it is exact, the RK.
        std::vector<uint32_t> rkRow(columnCount, UINT32_MAX);
        std::vector<uint8_t> rkExact(columnCount);
        std::vector<uint32_t> rkValue(columnCount);

        for (uint32_t r = 0; r < rowCount; ++r) {
            RowBlock &block = blocks[r / RowsPerBlock];
            // A block's lists are sized once, for as many cell blocks as its
            // rows have filled cells and as many rows as it holds, and never
            // move their records.
            if (r % RowsPerBlock == 0) {
                size_t filled = 0, rows = 0;
                const uint32_t end = std::min(rowCount, r + RowsPerBlock);
                for (uint32_t k = r; k < end; ++k) {
                    size_t inRow = 0;
                    for (const XlsCell &cell : sheet.row(k))
                        inRow += cell.type_ != XlsCellType::Empty;
                    filled += inRow;
                    rows += inRow > 0;
                }
                block.cells.reserve(filled);
                block.rows.reserve(rows);
                block.dbCell.rowOffsets.reserve(rows);
            }
            const XlsSheet::Row row = sheet.row(r);
            // Whether each double of the row has an exact RK form, and that
            // form, worked out once: a cell is looked at as the start of a run
            // and as part of the run before it.
            auto rkOf = [&](uint32_t k) {
                if (rkRow[k] != r) {
                    rkRow[k] = r;
                    rkExact[k] = XlsRk::encodeExactly(row[k].double_, rkValue[k]);
                }
                return rkExact[k];
            };
            bool rowStarted = false;
            uint32_t c = 0;
            while (c < columnCount) {
                const XlsCell &cell = row[c];
                if (cell.type_ == XlsCellType::Empty) {
                    ++c;
                    continue;
                }
                if (!anyCell) {
                    anyCell = true;
                    ws.index.firstRow = ws.dimensions.firstRow = r;
                    ws.index.dbCellPositions.assign((rowCount - r - 1) / RowsPerBlock + 1, 0);
                }
                firstColumn = std::min<uint16_t>(firstColumn, uint16_t(c));
                if (!rowStarted) {
                    rowStarted = true;
                    RowBlock::Row &record = block.rows.emplace_back();
                    record.row = uint16_t(r);
                    record.firstColumn = 0;
                    record.lastColumnPlusOne = uint16_t(columnCount);
                    block.dbCell.rowOffsets.push_back(0);
                }
                block.cells.emplace_back();
                CellBlock &cb = block.cells.back();

                // The run of cells from c that share the record form of cell c.
                auto runLength = [&](auto sameForm) {
                    uint32_t end = c + 1;
                    while (end < columnCount && sameForm(row[end]))
                        ++end;
                    return end - c;
                };
                // A MULRK of the run's cells, rkAt(k) the RK of column k.
                auto putMulRk = [&](uint32_t length, auto rkAt) {
                    if (length == 2) {
                        cb.setMulRk(uint16_t(r), uint16_t(c), rkAt(c), rkAt(c + 1));
                        return;
                    }
                    cb.kind = 0x00BD;
                    cb.mulRk().row = uint16_t(r);
                    cb.mulRk().firstColumn = uint16_t(c);
                    cb.mulRk().lastColumn = uint16_t(c + length - 1);
                    cb.mulRk().cells.resize(length);
                    for (uint32_t i = 0; i < length; ++i)
                        cb.mulRk().cells[i].rk = rkAt(c + i);
                };
                auto putRk = [&](uint32_t rk) { cb.setRk(uint16_t(r), uint16_t(c), rk); };
                auto integerRk = [&](uint32_t k) { return (uint32_t(row[k].integer_) << 2) | 2u; };
                auto doubleRk = [&](uint32_t k) { return rkValue[k]; };

                switch (cell.type_) {
                case XlsCellType::Integer: {
                    const uint32_t length = runLength([](const XlsCell &x) { return x.type_ == XlsCellType::Integer; });
                    if (length >= 2) {
                        putMulRk(length, integerRk);
                        c += length;
                    } else {
                        putRk(integerRk(c));
                        c += 1;
                    }
                    break;
                }
                case XlsCellType::Double: {
                    // RK only for values it gives back bit for bit.
                    const bool rk = rkOf(c);
                    uint32_t length = 1;
                    while (c + length < columnCount && row[c + length].type_ == XlsCellType::Double
                           && rkOf(c + length) == rk)
                        ++length;
                    if (rk && length >= 2) {
                        putMulRk(length, doubleRk);
                        c += length;
                    } else if (rk) {
                        putRk(doubleRk(c));
                        c += 1;
                    } else {
                        cb.setNumber(uint16_t(r), uint16_t(c), cell.double_);
                        c += 1;
                    }
                    break;
                }
                case XlsCellType::String:
                case XlsCellType::WideString: {
                    const bool wide = cell.type_ == XlsCellType::WideString;
                    sst.totalCount += 1;
                    uint32_t stringIndex;
                    auto found = wide ? wideStrings.find(cell.wideString()) : wideStrings.end();
                    auto foundNarrow = wide ? narrowStrings.end() : narrowStrings.find(cell.string());
                    if (wide && found != wideStrings.end()) {
                        stringIndex = found->second;
                    } else if (!wide && foundNarrow != narrowStrings.end()) {
                        stringIndex = foundNarrow->second;
                    } else {
                        stringIndex = sst.uniqueCount;
                        Biff8::TextString s;
                        if (wide) {
                            s.wide = cell.wideString();
                            s.options = 1;
                            wideStrings.emplace(cell.wideString(), stringIndex);
                        } else {
                            s.narrow = cell.string();
                            s.options = 0;
                            narrowStrings.emplace(cell.string(), stringIndex);
                        }
                        sst.strings.push_back(std::move(s));
                        sst.uniqueCount += 1;
                    }
                    cb.setLabelSst(uint16_t(r), uint16_t(c), stringIndex);
                    c += 1;
                    break;
                }
                case XlsCellType::Empty:
                    break;
                }
            }
            // A finished block is placed at once, while its records are at hand.
            if (places && ((r + 1) % RowsPerBlock == 0 || r + 1 == rowCount)) {
                CellTablePlace &place = (*places)[b];
                const uint32_t before = placeRowBlock(block);
                place.dbCells.push_back(place.size + before);
                place.size += before + block.dbCell.recordSize();
            }
        }
        if (!anyCell) {
            ws.index.firstRow = ws.dimensions.firstRow = 0;
            ws.index.dbCellPositions.assign(size_t((int64_t(rowCount) - 1) / RowsPerBlock + 1), 0);
        }
        ws.dimensions.firstColumn = firstColumn == FirstColumnUnset ? 0 : firstColumn;
    }
    // One DBCELL position per row block from the start, so that the sizes
    // the offset passes add up already include every position.
    fitIndexPositions();
}

void XlsDocument::fitIndexPositions()
{
    for (Worksheet &ws : worksheets_)
        if (ws.index.dbCellPositions.size() < ws.cellTable.rowBlocks.size())
            ws.index.dbCellPositions.resize(ws.cellTable.rowBlocks.size(), 0);
}

void XlsDocument::setSheetOffsets()
{
    fitIndexPositions();
    uint32_t pos = globals_.recordSize();
    for (size_t i = 0; i < globals_.boundSheets.size() && i < worksheets_.size(); ++i) {
        globals_.boundSheets[i].offset = pos;
        pos += worksheets_[i].recordSize();
    }
}

void XlsDocument::setCellTableOffsets()
{
    fitIndexPositions();
    uint32_t pos = globals_.recordSize();
    for (Worksheet &ws : worksheets_)
        pos = placeCellTable(ws, pos);
}

uint32_t XlsDocument::placeRowBlock(RowBlock &block)
{
    uint32_t rowsSize = 0;
    for (auto &row : block.rows)
        rowsSize += row.recordSize();

    // Offset u: from the second ROW record to the first cell (u = 0), then
    // from one row's first cell to the next row's. The same walk over the
    // cells adds up their size.
    uint32_t cellsSize = 0;
    size_t l = 0;
    for (size_t u = 0; u < block.rows.size() && u < block.dbCell.rowOffsets.size(); ++u) {
        uint32_t acc = u == 0 ? rowsSize - RowRecordSize : 0;
        while (l < block.cells.size()) {
            if (block.rows[u].row <= block.cells[l].row()) {
                block.dbCell.rowOffsets[u] = uint16_t(acc);
                break;
            }
            const uint32_t size = block.cells[l].recordSize();
            acc += size;
            cellsSize += size;
            ++l;
        }
    }
    for (; l < block.cells.size(); ++l)
        cellsSize += block.cells[l].recordSize();
    block.dbCell.firstRowOffset = rowsSize + cellsSize;
    return rowsSize + cellsSize;
}

uint32_t XlsDocument::placeCellTable(Worksheet &ws, uint32_t pos)
{
    pos += ws.bof.recordSize() + ws.index.recordSize() + ws.dimensions.recordSize();
    auto &blocks = ws.cellTable.rowBlocks;
    for (size_t k = 0; k < blocks.size(); ++k) {
        pos += placeRowBlock(blocks[k]);
        ws.index.dbCellPositions[k] = pos;
        pos += blocks[k].dbCell.recordSize();
    }
    return pos + ws.window2.recordSize() + ws.eof.recordSize();
}

uint64_t XlsDocument::placeStream(const std::vector<CellTablePlace> &places)
{
    // What setSheetOffsets() and setCellTableOffsets() do: a sheet's records
    // start where the sheet before ends. The cell tables were placed within
    // themselves as they were made; here they get their place in the stream.
    fitIndexPositions();
    uint64_t pos = globals_.recordSize();
    for (size_t i = 0; i < worksheets_.size(); ++i) {
        Worksheet &ws = worksheets_[i];
        if (i < globals_.boundSheets.size())
            globals_.boundSheets[i].offset = uint32_t(pos);
        pos += ws.bof.recordSize() + ws.index.recordSize() + ws.dimensions.recordSize();
        const CellTablePlace &place = places[i];
        for (size_t k = 0; k < place.dbCells.size(); ++k)
            ws.index.dbCellPositions[k] = uint32_t(pos + place.dbCells[k]);
        pos += place.size + ws.window2.recordSize() + ws.eof.recordSize();
    }
    return pos;
}

uint32_t XlsDocument::writeBiffStream(uint8_t *dst)
{
    uint32_t n = globals_.write(dst);
    for (Worksheet &ws : worksheets_)
        n += ws.write(dst + n);
    return n;
}
