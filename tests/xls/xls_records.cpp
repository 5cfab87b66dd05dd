// The record layer and the record sets: byte layouts, sizes, CONTINUE
// pieces, the shared-string layout, RK numbers, record choice and offsets.
#include "xlstestsupport.h"

#include "plot/xls/XlsDocument.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Biff8;
using RowBlock = Worksheet::CellTable::RowBlock;
using CellBlock = RowBlock::CellBlock;
using XlsTest::hex;

namespace {

// Writes a record and checks that it took exactly recordSize() bytes.
std::vector<uint8_t> serialised(Record &record)
{
    std::vector<uint8_t> out(record.recordSize() + 16, 0xEE);
    const uint32_t n = record.write(out.data());
    if (n != record.recordSize() || out[n] != 0xEE)
        return {};
    out.resize(n);
    return out;
}

std::vector<uint8_t> defaultRecord(const QString &name)
{
    if (name == "globals BOF") { BOF r(0x0005); return serialised(r); }
    if (name == "worksheet BOF") { BOF r(0x0010); return serialised(r); }
    if (name == "WINDOW1") { Workbook::Window1 r; return serialised(r); }
    if (name == "FONT") { Workbook::Font r; return serialised(r); }
    if (name == "XF") { Workbook::XF r; return serialised(r); }
    if (name == "STYLE") { Workbook::Style r; return serialised(r); }
    if (name == "BOUNDSHEET") { Workbook::BoundSheet r; return serialised(r); }
    if (name == "SST") { Workbook::SharedStringTable r; return serialised(r); }
    if (name == "WINDOW2") { Worksheet::Window2 r; return serialised(r); }
    if (name == "INDEX") { Worksheet::Index r; return serialised(r); }
    if (name == "EOF") { YEOF r; return serialised(r); }
    return {};
}

// String j of a layout case: characters that differ from string to string.
TextString makeString(int j, int length, bool wide)
{
    TextString s;
    s.options = wide ? 1 : 0;
    for (int i = 0; i < length; ++i) {
        if (wide)
            s.wide.push_back(char16_t(0x3B1 + (i + j) % 20));
        else
            s.narrow.push_back(char('a' + (i + j) % 26));
    }
    return s;
}

// One letter per cell record of a row block: M<first>-<last> for MULRK,
// R<col> for RK, N<col> for NUMBER, S<col> for LABELSST.
QString recordForms(const RowBlock &block)
{
    QStringList forms;
    for (const CellBlock &cb : block.cells) {
        switch (uint16_t(cb.kind)) {
        case 0x00BD: forms << QString("M%1-%2").arg(cb.mulRk().firstColumn).arg(cb.mulRk().lastColumn); break;
        case 0x027E: forms << QString("R%1").arg(cb.rk().column); break;
        case 0x0203: forms << QString("N%1").arg(cb.number().column); break;
        case 0x00FD: forms << QString("S%1").arg(cb.labelSst().column); break;
        default: forms << QString("?%1").arg(cb.kind); break;
        }
    }
    return forms.join(' ');
}

uint16_t at16(const std::vector<uint8_t> &s, size_t i) { return uint16_t(s[i] | (s[i + 1] << 8)); }
uint32_t at32(const std::vector<uint8_t> &s, size_t i) { return at16(s, i) | (uint32_t(at16(s, i + 2)) << 16); }

} // namespace

class XlsRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecords_data();
    void defaultRecords();
    void continuePieces_data();
    void continuePieces();
    void sharedStringLayout_data();
    void sharedStringLayout();
    void rkNumbers_data();
    void rkNumbers();
    void recordChoice_data();
    void recordChoice();
    void cellBlockFields_data();
    void cellBlockFields();
    void sharedStringsAreCountedOnce();
    void streamOffsets_data();
    void streamOffsets();
};

void XlsRecordsTest::defaultRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("globals BOF") << "globals BOF" << QByteArray("0908100000060500a019cd07c9c0000006030000");
    QTest::newRow("worksheet BOF") << "worksheet BOF" << QByteArray("0908100000061000a019cd07c9c0000006030000");
    QTest::newRow("WINDOW1") << "WINDOW1" << QByteArray("3d001200780078001f3b54243800000000000100" "5802");
    QTest::newRow("FONT, Arial in UTF-16") << "FONT"
        << QByteArray("31001a00c8000000ff7f90010000000000000501410072006900610" "06c00");
    QTest::newRow("XF") << "XF" << QByteArray("e000140000000000f5ff2000" "00000000000000000000" "c020");
    QTest::newRow("built-in STYLE") << "STYLE" << QByteArray("93020400008000ff");
    QTest::newRow("BOUNDSHEET") << "BOUNDSHEET" << QByteArray("85000e000000000000000600536865657431");
    QTest::newRow("empty SST") << "SST" << QByteArray("fc0008000000000000000000");
    QTest::newRow("WINDOW2") << "WINDOW2" << QByteArray("3e021200b606000000004000" "00000000000000000000");
    QTest::newRow("INDEX, one position") << "INDEX" << QByteArray("0b0214000000000000000000000000000000000000000000");
    QTest::newRow("EOF") << "EOF" << QByteArray("0a000000");
}

void XlsRecordsTest::defaultRecords()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, bytes);
    QCOMPARE(hex(defaultRecord(record)), bytes);
}

void XlsRecordsTest::continuePieces_data()
{
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("streamBytes");
    QTest::addColumn<QList<int>>("pieceLengths");
    // A FORMULA body is 18 bytes plus its tokens.
    QTest::newRow("8224-byte body: one record") << 8206 << 8228 << QList<int>{8224};
    QTest::newRow("8225 bytes: one CONTINUE of 1") << 8207 << 8233 << QList<int>{8224, 1};
    QTest::newRow("three pieces") << 8224 * 2 - 18 + 5 << 8224 * 2 + 5 + 12 << QList<int>{8224, 8224, 5};
}

void XlsRecordsTest::continuePieces()
{
    QFETCH(int, tokens);
    QFETCH(int, streamBytes);
    QFETCH(QList<int>, pieceLengths);
    CellBlock::Formula f;
    f.row = 7;
    for (int i = 0; i < tokens; ++i)
        f.tokens.push_back(uint8_t(i * 13));
    const std::vector<uint8_t> s = serialised(f);
    QCOMPARE(int(s.size()), streamBytes);
    size_t at = 0;
    for (int i = 0; i < pieceLengths.size(); ++i) {
        QCOMPARE(at16(s, at), uint16_t(i == 0 ? 0x0006 : 0x003C));
        QCOMPARE(int(at16(s, at + 2)), pieceLengths[i]);
        at += 4 + size_t(pieceLengths[i]);
    }
    QCOMPARE(at, s.size());

    CellBlock::Formula back;
    QCOMPARE(int(back.read(s.data(), uint32_t(s.size()))), streamBytes);
    QCOMPARE(back.row, uint16_t(7));
    QVERIFY(back.tokens == f.tokens);
}

void XlsRecordsTest::sharedStringLayout_data()
{
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("bodySize");

    const QList<int> fill = QVector<int>(1027, 5).toList();
    QTest::newRow("1027 x 5 fill the first record") << fill << false << QList<int>{} << 8224;
    QTest::newRow("a 1028th moves whole") << (fill + QList<int>{5}) << false << QList<int>{8224} << 8232;
    const QList<int> eightLeft = QVector<int>(1026, 5).toList();
    QTest::newRow("8 bytes left: moves whole") << (eightLeft + QList<int>{20}) << false << QList<int>{8216} << 8239;
    QTest::newRow("10000 characters") << QList<int>{10000} << false << QList<int>{8224} << 10012;
    QTest::newRow("20000 characters") << QList<int>{20000} << false << QList<int>{8224, 16448} << 20013;
    QTest::newRow("UTF-16, 5000 characters") << QList<int>{5000} << true << QList<int>{8223} << 10012;
    // A string whose characters end exactly with a full continuation piece:
    // no piece holding only an option byte, and the next string starts a
    // piece of its own.
    QTest::newRow("ends with a full piece, then another")
        << QList<int>{8213 + 8223, 5} << false << QList<int>{8224, 16448} << 16456;
    // UTF-16 over three continuation pieces: each full piece holds the option
    // byte and 4111 characters.
    QTest::newRow("UTF-16, 13000 characters")
        << QList<int>{13000} << true << QList<int>{8223, 16446, 24669} << 26014;
}

void XlsRecordsTest::sharedStringLayout()
{
    QFETCH(QList<int>, lengths);
    QFETCH(bool, wide);
    QFETCH(QList<int>, positions);
    QFETCH(int, bodySize);

    Workbook::SharedStringTable sst;
    for (int j = 0; j < lengths.size(); ++j)
        sst.strings.push_back(makeString(j, lengths[j], wide));
    sst.uniqueCount = uint32_t(lengths.size());
    sst.totalCount = sst.uniqueCount + 3;
    QCOMPARE(int(sst.bodySize()), bodySize);
    QList<int> got;
    for (uint32_t p : sst.continuePositions)
        got << int(p);
    QCOMPARE(got, positions);

    const std::vector<uint8_t> s = serialised(sst);
    QCOMPARE(int(s.size()), bodySize + 4 * (positions.size() + 1));
    // Every piece that continues a split string starts with its option byte.
    Workbook::SharedStringTable back;
    QCOMPARE(back.read(s.data(), uint32_t(s.size())), uint32_t(s.size()));
    QCOMPARE(back.totalCount, sst.totalCount);
    QCOMPARE(int(back.strings.size()), lengths.size());
    for (int j = 0; j < lengths.size(); ++j) {
        QCOMPARE(back.strings[size_t(j)].isWide(), wide);
        if (wide)
            QVERIFY2(back.strings[size_t(j)].wide == sst.strings[size_t(j)].wide, qPrintable(QString::number(j)));
        else
            QVERIFY2(back.strings[size_t(j)].narrow == sst.strings[size_t(j)].narrow, qPrintable(QString::number(j)));
    }
}

void XlsRecordsTest::rkNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("encodable");
    QTest::addColumn<uint>("rk");
    QTest::newRow("1.5, hundredfold") << 1.5 << true << 0x4062C001u;
    QTest::newRow("2.25") << 2.25 << true << 0x406C2001u;
    QTest::newRow("3") << 3.0 << true << 0x40080000u;
    QTest::newRow("0.07") << 0.07 << true << 0x401C0001u;
    QTest::newRow("-1.25") << -1.25 << true << 0xC05F4001u;
    QTest::newRow("0.5") << 0.5 << true << 0x40490001u;
    QTest::newRow("0") << 0.0 << true << 0u;
    QTest::newRow("0.35 reads back only when divided") << 0.35 << true << 0x40418001u;
    QTest::newRow("0.123 fails the hundredths test") << 0.123 << false << 0u;
    QTest::newRow("1e10") << 1e10 << false << 0u;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << 0u;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0u;
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << false << 0u;
    // These pass the hundredths test, but 30 bits would change them.
    QTest::newRow("12345.67") << 12345.67 << false << 0u;
    QTest::newRow("1.00001") << 1.00001 << false << 0u;
    QTest::newRow("1e-05") << 1e-05 << false << 0u;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << false << 0u;
}

void XlsRecordsTest::rkNumbers()
{
    QFETCH(double, value);
    QFETCH(bool, encodable);
    QFETCH(uint, rk);
    QCOMPARE(XlsRk::encodable(value), encodable);
    if (encodable) {
        QCOMPARE(XlsRk::encode(value), uint32_t(rk));
        QCOMPARE(XlsTest::hexBits(XlsRk::decode(rk)), XlsTest::hexBits(value));
    }
}

void XlsRecordsTest::recordChoice_data()
{
    QTest::addColumn<QList<double>>("row");
    QTest::addColumn<QString>("forms");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("two hundredths: one MULRK") << QList<double>{1.5, 2.25} << "M0-1";
    QTest::newRow("the run breaks at 0.123") << QList<double>{1.5, 0.123} << "R0 N1";
    QTest::newRow("single 3") << QList<double>{3.0} << "R0";
    QTest::newRow("values RK would alter") << QList<double>{12345.67, 1.00001, 1e-05} << "N0 N1 N2";
    QTest::newRow("runs around NaN") << QList<double>{1, 2, 3, 0.1, nan, 4, 5} << "M0-3 N4 M5-6";
    QTest::newRow("RK between numbers") << QList<double>{0.3 + 1e-16, 7, 1e300} << "N0 R1 N2";
}

void XlsRecordsTest::recordChoice()
{
    QFETCH(QList<double>, row);
    QFETCH(QString, forms);
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    for (int c = 0; c < row.size(); ++c)
        sheet->cell(0, uint32_t(c))->setDouble(row[c]);
    doc.buildBiffSheets();
    const RowBlock &block = doc.worksheets()[0].cellTable.rowBlocks.at(0);
    QCOMPARE(recordForms(block), forms);
    // A MULRK of n cells: 6 + 6n body bytes, the last column in the final two.
    for (const CellBlock &cb : block.cells) {
        if (cb.kind != 0x00BD)
            continue;
        CellBlock::MulRK m = cb.mulRk();
        const std::vector<uint8_t> s = serialised(m);
        QCOMPARE(s.size(), 4 + 6 + 6 * m.cells.size());
        QCOMPARE(at16(s, s.size() - 2), m.lastColumn);
    }
}

void XlsRecordsTest::cellBlockFields_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("NUMBER") << 0x0203;
    QTest::newRow("RK") << 0x027E;
    QTest::newRow("LABELSST") << 0x00FD;
    QTest::newRow("MULRK of two") << 0x00BD;
}

// A cell block set from its fields writes, measures and reads as the record
// object filled with the same fields; once the record is asked for and
// changed, the change is what the block writes; a copy writes the same.
void XlsRecordsTest::cellBlockFields()
{
    QFETCH(int, kind);
    CellBlock fields, object;
    auto bytes = [](CellBlock &cb) {
        std::vector<uint8_t> out(cb.recordSize() + 16, 0xEE);
        const uint32_t n = cb.write(out.data());
        out.resize(n == cb.recordSize() ? n : 0);
        return out;
    };
    object.kind = int16_t(kind);
    switch (kind) {
    case 0x0203:
        fields.setNumber(7, 3, -1.5e-7);
        object.number().row = 7, object.number().column = 3, object.number().value = -1.5e-7;
        break;
    case 0x027E:
        fields.setRk(7, 3, 0x401C0001);
        object.rk().row = 7, object.rk().column = 3, object.rk().rk = 0x401C0001;
        break;
    case 0x00FD:
        fields.setLabelSst(7, 3, 70000);
        object.labelSst().row = 7, object.labelSst().column = 3, object.labelSst().stringIndex = 70000;
        break;
    default:
        fields.setMulRk(7, 3, 0x40080000, 0xC05F4001);
        object.mulRk().row = 7, object.mulRk().firstColumn = 3, object.mulRk().lastColumn = 4;
        object.mulRk().cells = {{0, 0x40080000}, {0, 0xC05F4001}};
        break;
    }
    QCOMPARE(fields.kind, int16_t(kind));
    const std::vector<uint8_t> expected = bytes(object);
    QVERIFY(!expected.empty());
    QCOMPARE(hex(bytes(fields)), hex(expected));
    QCOMPARE(fields.row(), uint16_t(7));
    QCOMPARE(fields.column(), uint16_t(3));
    const CellBlock &readOnly = fields;
    switch (kind) {
    case 0x0203: QCOMPARE(readOnly.number().value, -1.5e-7); break;
    case 0x027E: QCOMPARE(readOnly.rk().rk, 0x401C0001u); break;
    case 0x00FD: QCOMPARE(readOnly.labelSst().stringIndex, 70000u); break;
    default: QCOMPARE(readOnly.mulRk().cells.at(1).rk, 0xC05F4001u); break;
    }
    QCOMPARE(hex(bytes(fields)), hex(expected));   // reading changed nothing

    // Changed through the record: the block writes the change.
    switch (kind) {
    case 0x0203: fields.number().row = 9, object.number().row = 9; break;
    case 0x027E: fields.rk().row = 9, object.rk().row = 9; break;
    case 0x00FD: fields.labelSst().row = 9, object.labelSst().row = 9; break;
    default: fields.mulRk().row = 9, object.mulRk().row = 9; break;
    }
    QCOMPARE(fields.row(), uint16_t(9));
    CellBlock copy = fields;
    QCOMPARE(hex(bytes(fields)), hex(bytes(object)));
    QCOMPARE(hex(bytes(copy)), hex(bytes(object)));

    // Another record made the block's record: the first reads as constructed.
    fields.kind = 0x0201;
    QCOMPARE(fields.blank().row, uint16_t(0));
    QCOMPARE(fields.number().value, 0.0);
}

void XlsRecordsTest::sharedStringsAreCountedOnce()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    sheet->cell(0, 0)->setString("volts");
    sheet->cell(0, 1)->setString("volts");
    sheet->cell(1, 0)->setWideString(u"volts");   // the same text, UTF-16: a string of its own
    sheet->cell(1, 1)->setString("");             // stays empty: no record, no ROW
    sheet->cell(2, 1)->setString("");
    doc.buildBiffSheets();
    const auto &sst = doc.globals().sharedStrings;
    QCOMPARE(sst.totalCount, 3u);
    QCOMPARE(sst.uniqueCount, 2u);
    const RowBlock &block = doc.worksheets()[0].cellTable.rowBlocks.at(0);
    QCOMPARE(recordForms(block), QString("S0 S1 S0"));
    QCOMPARE(block.rows.size(), size_t(2));
    QCOMPARE(block.cells[1].labelSst().stringIndex, 0u);
    QCOMPARE(block.cells[2].labelSst().stringIndex, 1u);
}

void XlsRecordsTest::streamOffsets_data()
{
    QTest::addColumn<int>("samples");
    for (int n : {1, 30, 31, 32, 33, 63, 64, 1000, 65535})
        QTest::newRow(qPrintable(QString("%1 samples").arg(n))) << n;
}

// Every offset stored in the stream points where it should: the BOUNDSHEET
// at the worksheet's BOF, each INDEX position at a DBCELL, each DBCELL back
// at its block's first ROW and on to the first cell of every row.
void XlsRecordsTest::streamOffsets()
{
    QFETCH(int, samples);
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), samples);
    doc.buildBiffSheets();
    doc.setSheetOffsets();
    doc.setCellTableOffsets();
    Worksheet &ws = doc.worksheets()[0];
    const uint32_t total = doc.globals().recordSize() + ws.recordSize();
    std::vector<uint8_t> s(total + 8, 0xEE);
    QCOMPARE(doc.writeBiffStream(s.data()), total);
    QCOMPARE(s[total], uint8_t(0xEE));
    s.resize(total);

    QCOMPARE(ws.dimensions.firstRow, 1u);
    QCOMPARE(ws.dimensions.lastRowPlusOne, uint32_t(samples + 1));
    QCOMPARE(ws.dimensions.firstColumn, uint16_t(0));
    QCOMPARE(ws.dimensions.lastColumnPlusOne, uint16_t(2));
    QVERIFY(ws.cellTable.rowBlocks[0].rows.at(0).row == 1);   // no ROW for the empty A1

    const uint32_t sheetAt = doc.globals().boundSheets[0].offset;
    QCOMPARE(sheetAt, doc.globals().recordSize());
    QCOMPARE(at16(s, sheetAt), uint16_t(0x0809));
    QCOMPARE(at16(s, sheetAt + 6), uint16_t(0x0010));

    const size_t blocks = size_t(samples + 1 + 31) / 32;
    QCOMPARE(ws.cellTable.rowBlocks.size(), blocks);
    QCOMPARE(ws.index.dbCellPositions.size(), blocks);
    // The INDEX as written carries the same positions.
    const uint32_t indexAt = sheetAt + 20;
    QCOMPARE(at16(s, indexAt), uint16_t(0x020B));
    QCOMPARE(at16(s, indexAt + 2), uint16_t(16 + 4 * blocks));
    for (size_t k = 0; k < blocks; ++k) {
        const uint32_t dbcell = at32(s, indexAt + 4 + 16 + 4 * k);
        QCOMPARE(dbcell, ws.index.dbCellPositions[k]);
        QCOMPARE(at16(s, dbcell), uint16_t(0x00D7));
        const RowBlock &block = ws.cellTable.rowBlocks[k];
        const uint32_t firstRow = dbcell - at32(s, dbcell + 4);
        QCOMPARE(at16(s, firstRow), uint16_t(0x0208));
        QCOMPARE(int(at16(s, firstRow + 4)), int(block.rows[0].row));
        uint32_t cell = firstRow + 20;
        for (size_t u = 0; u < block.rows.size(); ++u) {
            cell += at16(s, dbcell + 8 + 2 * uint32_t(u));
            const uint16_t code = at16(s, cell);
            QVERIFY2(code == 0x00BD || code == 0x027E || code == 0x0203, qPrintable(QString::number(code, 16)));
            QCOMPARE(at16(s, cell + 4), block.rows[u].row);
            QCOMPARE(at16(s, cell + 6), uint16_t(0));
        }
    }
}

QTEST_APPLESS_MAIN(XlsRecordsTest)
#include "xls_records.moc"
