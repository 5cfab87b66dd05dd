// The spreadsheet document: sheets and cells, and the .xls files it writes,
// read back by xlrd and olefile with exactly the values written.
#include "filesizelimit.h"
#include "xlstestsupport.h"

#include "plot/xls/XlsDocument.h"

#include <QtTest>

#include <cerrno>
#include <cmath>

using XlsTest::hexBits;

class XlsDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void sheetNames();
    void cellGrid();
    void exportedCurves_data();
    void exportedCurves();
    void miniStreamCutoff();
    void strings();
    void severalSheets();
    void saveAgain();
    void loadCells();
    void failures();
    void failedSaveKeepsOldFile();
    void longestNames_data();
    void longestNames();

private:
    // Saves the document and runs check_workbook.py with the expectations.
    void saveAndCheck(XlsDocument &doc, const QString &name, const QString &expectations);
    QTemporaryDir dir_;
};

void XlsDocumentTest::saveAndCheck(XlsDocument &doc, const QString &name, const QString &expectations)
{
    const QString file = dir_.filePath(name + ".xls");
    const QString expect = dir_.filePath(name + ".expect");
    QVERIFY(doc.saveAs(QFile::encodeName(file).constData()));
    QVERIFY(XlsTest::writeText(expect, expectations));
    QString output;
    const int code = XlsTest::runChecker("check_workbook.py", {file, expect}, &output);
    QVERIFY2(code == 0, qPrintable(output));
}

// The plot export of two samples (0, 0.5) and (1, 2), as the plot window
// makes it, compared byte for byte with a file assembled by hand.
void XlsDocumentTest::workedExample()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    QVERIFY(doc.renameSheet("Sheet1", "SHEET 1"));
    XlsSheet *sheet = doc.sheetByName("SHEET 1");
    QVERIFY(sheet);
    sheet->cell(0, 0)->setString("");
    const double xs[] = {0, 1}, ys[] = {0.5, 2};
    for (int i = 0; i < 2; ++i) {
        sheet->cell(uint32_t(i + 1), 0)->setDouble(xs[i]);
        sheet->cell(uint32_t(i + 1), 1)->setDouble(ys[i]);
    }
    const QString file = dir_.filePath("worked.xls");
    QVERIFY(doc.saveAs(QFile::encodeName(file).constData()));
    QCOMPARE(doc.storage().entries().at(1)->size, 933u);
    QCOMPARE(QFileInfo(file).size(), qint64(3072));
    QString output;
    QVERIFY2(XlsTest::runChecker("check_worked_example.py", {file}, &output) == 0, qPrintable(output));

    QString expect = "sheets\tSHEET 1\nstream\t933\nsheet\t0\t3\t2\ne\t0\t0\n";
    for (int i = 0; i < 2; ++i)
        expect += QString("n\t%1\t0\t%2\nn\t%1\t1\t%3\n").arg(i + 1).arg(hexBits(xs[i]), hexBits(ys[i]));
    saveAndCheck(doc, "worked-again", expect);
}

void XlsDocumentTest::sheetNames()
{
    XlsDocument doc;
    doc.newWorkbook(3);
    QCOMPARE(doc.sheetCount(), 3);
    for (const char *name : {"Sheet1", "Sheet2", "Sheet3"})
        QVERIFY2(doc.sheetByName(name), name);
    doc.newWorkbook(0);
    QCOMPARE(doc.sheetCount(), 1);
    QVERIFY(doc.sheetByName("Sheet1"));
    QVERIFY(!doc.sheetByName("Sheet2"));

    QVERIFY(doc.renameSheet("Sheet1", "SHEET 1"));
    QVERIFY(!doc.renameSheet("SHEET 1", "SHEET 1"));
    QVERIFY(!doc.renameSheet("Sheet1", "other"));
    QVERIFY(!doc.addSheet("SHEET 1"));
    QVERIFY(doc.addSheet("sheet 1"));          // names differ in case
    XlsSheet *first = doc.addSheet("first", 0);
    QVERIFY(first);
    QCOMPARE(first->index(), 0);
    QCOMPARE(doc.sheetByName("SHEET 1")->index(), 1);
    QCOMPARE(doc.sheetByName("sheet 1")->index(), 2);
    QVERIFY(!doc.addSheet("late", 9));         // past the end of the list
    QCOMPARE(doc.sheetCount(), 3);
    saveAndCheck(doc, "names", "sheets\tfirst\tSHEET 1\tsheet 1\n");
}

void XlsDocumentTest::cellGrid()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    QCOMPARE(sheet->rowCount(), 0u);
    sheet->cell(5, 3);
    QCOMPARE(sheet->rowCount(), 6u);
    QCOMPARE(sheet->columnCount(), 4u);
    QCOMPARE(sheet->cell(5, 3)->type(), XlsCellType::Empty);
    // Rows full of values, then a wider row: every value stays at its place.
    for (uint32_t r = 0; r < 3000; ++r) {
        sheet->cell(r, 0)->setDouble(r);
        sheet->cell(r, 3)->setString(std::to_string(r).c_str());
    }
    sheet->cell(2999, 7)->setDouble(-1);
    QCOMPARE(sheet->columnCount(), 8u);
    for (uint32_t r = 0; r < 3000; r += 7) {
        QCOMPARE(sheet->rows()[r][0].doubleValue(), double(r));
        QCOMPARE(sheet->rows()[r][3].string(), std::to_string(r));
        QCOMPARE(sheet->rows()[r].size(), size_t(8));
        QCOMPARE(sheet->rows()[r][6].type(), XlsCellType::Empty);
    }
    doc.newWorkbook(1);
    sheet = doc.sheetByName("Sheet1");
    sheet->cell(5, 3);
    // The format holds rows 0 to 65535 and columns 0 to 255: past them there
    // is no cell to write through, and the grid stays as it was.
    QVERIFY(!sheet->cell(65536, 0));
    QVERIFY(!sheet->cell(0, 256));
    QCOMPARE(sheet->rowCount(), 6u);
    QCOMPARE(sheet->columnCount(), 4u);
    XlsCell *last = sheet->cell(65535, 255);
    QVERIFY(last);
    last->setDouble(-2.5);
    last->setString("");
    QCOMPARE(last->type(), XlsCellType::Empty);
    last->setString("end");
    QCOMPARE(sheet->rowCount(), 65536u);
    QCOMPARE(sheet->columnCount(), 256u);
    saveAndCheck(doc, "corner", "sheet\t0\t65536\t256\ns\t65535\t255\tend\ne\t65535\t254\n");
}

void XlsDocumentTest::exportedCurves_data()
{
    QTest::addColumn<int>("samples");
    QTest::newRow("no samples") << 0;
    QTest::newRow("one row") << 1;
    QTest::newRow("31 rows") << 30;   // 31 rows with the empty first: one block
    QTest::newRow("32 rows") << 31;
    QTest::newRow("33 rows") << 32;   // the last block holds only the last row
    QTest::newRow("65535 samples") << 65535;
}

void XlsDocumentTest::exportedCurves()
{
    QFETCH(int, samples);
    XlsDocument doc;
    doc.newWorkbook(1);
    QVERIFY(doc.renameSheet("Sheet1", "SHEET 1"));
    XlsTest::fillLikeExport(doc.sheetByName("SHEET 1"), samples);
    saveAndCheck(doc, QString("curve-%1").arg(samples),
                 "sheets\tSHEET 1\n" + XlsTest::exportExpectations(0, samples));
}

// Streams just under and just over 4096 bytes: mini stream or sectors.
void XlsDocumentTest::miniStreamCutoff()
{
    int below = -1;
    for (int n = 1; n < 200 && below < 0; ++n) {
        XlsDocument doc;
        doc.newWorkbook(1);
        XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), n + 1);
        doc.buildBiffSheets();
        uint32_t size = doc.globals().recordSize() + doc.worksheets()[0].recordSize();
        if (size >= 4096)
            below = n;
    }
    QVERIFY(below > 0);
    for (int n : {below, below + 1}) {
        XlsDocument doc;
        doc.newWorkbook(1);
        XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), n);
        saveAndCheck(doc, QString("cutoff-%1").arg(n), XlsTest::exportExpectations(0, n));
        const CompoundDirEntry &stream = *doc.storage().entries().at(1);
        QCOMPARE(stream.size < 4096, n == below);
        QCOMPARE(doc.storage().header().miniFatSectors, n == below ? 1u : 0u);
    }
}

// Enough strings for the shared-string table to need CONTINUE records, and
// strings long enough to be split across them, 8-bit and UTF-16.
void XlsDocumentTest::strings()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    QString expect = "sheet\t0\t1005\t3\n";
    auto put = [&](uint32_t row, uint32_t col, const QString &text) {
        if (text.size() && text.at(0).unicode() > 0xFF)
            sheet->cell(row, col)->setWideString(text.toStdU16String().c_str());
        else
            sheet->cell(row, col)->setString(text.toLatin1().constData());
        expect += QString("s\t%1\t%2\t%3\n").arg(row).arg(col).arg(text);
    };
    for (uint32_t r = 0; r < 1000; ++r) {
        put(r, 0, QString("label %1 of the table").arg(r));
        put(r, 1, QString("label %1 of the table").arg(r));    // the same text again
        put(r, 2, QString(QChar(0x3A9)) + QString("-%1").arg(r));
    }
    put(1000, 0, QString(10000, 'x'));
    QString greek;
    for (int i = 0; i < 13000; ++i)
        greek += QChar(0x3B1 + i % 20);
    put(1001, 0, greek);
    // Characters that end exactly with a full CONTINUE piece, then a string.
    QString exact;
    for (int i = 0; i < 8213 + 8223; ++i)
        exact += QChar('a' + i % 26);
    put(1002, 0, exact);
    put(1003, 0, "after the exact one");
    put(1004, 2, "last");
    saveAndCheck(doc, "strings", expect);
    QCOMPARE(doc.globals().sharedStrings.totalCount, 3005u);
    QCOMPARE(doc.globals().sharedStrings.uniqueCount, 2005u);
    QVERIFY(doc.globals().sharedStrings.continuePositions.size() > 4);
}

// Later sheets are found through their BOUNDSHEET offsets; the first sheet
// ends with a block that holds a single row.
void XlsDocumentTest::severalSheets()
{
    XlsDocument doc;
    doc.newWorkbook(3);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), 32);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet2"), 100);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet3"), 7);
    saveAndCheck(doc, "three", "sheets\tSheet1\tSheet2\tSheet3\n" + XlsTest::exportExpectations(0, 32)
                                   + XlsTest::exportExpectations(1, 100) + XlsTest::exportExpectations(2, 7));
    const auto &sheets = doc.worksheets();
    QVERIFY(sheets[0].window2.options & Biff8::Worksheet::Window2::Selected);
    QVERIFY(!(sheets[1].window2.options & Biff8::Worksheet::Window2::Selected));
    QVERIFY(!(sheets[2].window2.options & Biff8::Worksheet::Window2::Selected));
}

void XlsDocumentTest::saveAgain()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    XlsTest::fillLikeExport(sheet, 10);
    const QString file = dir_.filePath("again.xls");
    QVERIFY(doc.saveAs(QFile::encodeName(file).constData()));
    XlsTest::fillLikeExport(sheet, 300);        // from the mini stream to sectors
    QVERIFY(doc.save());
    doc.storage().close();
    const QString expect = dir_.filePath("again.expect");
    QVERIFY(XlsTest::writeText(expect, XlsTest::exportExpectations(0, 300)));
    QString output;
    QVERIFY2(XlsTest::runChecker("check_workbook.py", {file, expect}, &output) == 0, qPrintable(output));
}

// The records of a saved sheet read back into a grid give the very values.
void XlsDocumentTest::loadCells()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsSheet *sheet = doc.sheetByName("Sheet1");
    XlsTest::fillLikeExport(sheet, 40);
    sheet->cell(3, 2)->setString("text");
    sheet->cell(4, 2)->setWideString(u"\u03A9");
    const QString file = dir_.filePath("load.xls");
    QVERIFY(doc.saveAs(QFile::encodeName(file).constData()));
    doc.rebuildSheets();
    const XlsSheet *back = doc.sheetByName("Sheet1");
    QCOMPARE(back->rowCount(), 41u);
    QCOMPARE(back->columnCount(), 3u);
    QCOMPARE(back->rows()[0][0].type(), XlsCellType::Empty);
    for (uint32_t i = 0; i < 40; ++i) {
        const XlsCell &x = back->rows()[i + 1][0];
        const XlsCell &y = back->rows()[i + 1][1];
        QCOMPARE(x.type(), XlsCellType::Double);
        QCOMPARE(hexBits(x.doubleValue()), hexBits(XlsTest::exportX(int(i))));
        QCOMPARE(hexBits(y.doubleValue()), hexBits(XlsTest::exportY(int(i))));
    }
    QCOMPARE(back->rows()[3][2].type(), XlsCellType::String);
    QCOMPARE(back->rows()[3][2].string(), std::string("text"));
    QCOMPARE(back->rows()[4][2].type(), XlsCellType::WideString);
    QVERIFY(back->rows()[4][2].wideString() == u"\u03A9");
}

void XlsDocumentTest::failures()
{
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), 5);
    QVERIFY(!doc.save());                       // no file yet
    const QString missing = dir_.filePath("missing/folder/out.xls");
    QVERIFY(!doc.saveAs(QFile::encodeName(missing).constData()));
    QCOMPARE(doc.error(), ENOENT);              // the reason, as the system gives it
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(!doc.save());
    if (QFileInfo::exists("/dev/full")) {
        QVERIFY(!doc.saveAs("/dev/full"));      // nothing can be written there
        QCOMPARE(doc.error(), ENOSPC);
    }
    QVERIFY(!doc.saveAs(""));
    QVERIFY(doc.saveAs(QFile::encodeName(dir_.filePath("fine.xls")).constData()));
    QCOMPARE(doc.error(), 0);
}

// A save that fails half-way (the disk is full after 16 KiB) leaves the file
// that was there as it was and nothing else behind; with room, the new
// workbook takes its place.
void XlsDocumentTest::failedSaveKeepsOldFile()
{
    const QString folder = dir_.filePath("replace");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/curve.xls";
    QVERIFY(XlsTest::writeText(file, "the file that was there before\n"));
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), 5000);
    {
        FileSizeLimit full(16384);
        QVERIFY(!doc.saveReplacing(QFile::encodeName(file).constData()));
    }
    QCOMPARE(doc.error(), EFBIG);   // the reason: the file may not grow (a full disk gives ENOSPC)
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the file that was there before\n"));
    old.close();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"curve.xls"});
    QVERIFY(!doc.storage().isOpen());

    // So full that not even the new file's first blocks fit: the file that
    // was made for them goes again, and no other name is tried.
    {
        FileSizeLimit full(1024);
        QVERIFY(!doc.saveReplacing(QFile::encodeName(file).constData()));
    }
    QCOMPARE(doc.error(), EFBIG);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"curve.xls"});
    QCOMPARE(QFileInfo(file).size(), qint64(31));

    QVERIFY(doc.saveReplacing(QFile::encodeName(file).constData()));
    QCOMPARE(doc.error(), 0);
    QVERIFY(!doc.storage().isOpen());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"curve.xls"});
    const QString expect = dir_.filePath("replace.expect");
    QVERIFY(XlsTest::writeText(expect, "sheets\tSheet1\n" + XlsTest::exportExpectations(0, 5000)));
    QString output;
    QVERIFY2(XlsTest::runChecker("check_workbook.py", {file, expect}, &output) == 0, qPrintable(output));

    // Into a folder that does not exist: nothing, and no stray file.
    QVERIFY(!doc.saveReplacing(QFile::encodeName(dir_.filePath("missing/curve.xls")).constData()));
    QCOMPARE(doc.error(), ENOENT);
}

void XlsDocumentTest::longestNames_data()
{
    // A file name may have up to 255 bytes (NAME_MAX) on the usual file
    // systems; the new workbook is first written under a name of its own
    // beside the target, which must fit as well.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("248 bytes") << QString(244, 'a') + ".xls" << true;
    QTest::newRow("249 bytes") << QString(245, 'b') + ".xls" << true;
    QTest::newRow("255 bytes") << QString(251, 'c') + ".xls" << true;
    // 2 bytes a character: the shortened name must not end inside one.
    QTest::newRow("255 bytes of UTF-8") << "d" + QString(125, QChar(0x00E9)) + ".xls" << true;
    QTest::newRow("256 bytes") << QString(252, 'e') + ".xls" << false;
}

void XlsDocumentTest::longestNames()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    XlsDocument doc;
    doc.newWorkbook(1);
    XlsTest::fillLikeExport(doc.sheetByName("Sheet1"), 20);
    const bool saved = doc.saveReplacing(QFile::encodeName(file).constData());
    QCOMPARE(saved, fits);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    if (!fits) {
        QCOMPARE(doc.error(), ENAMETOOLONG);   // "File name too long": the name itself
        QCOMPARE(left, QStringList());
        return;
    }
    QCOMPARE(doc.error(), 0);
    QCOMPARE(left, QStringList{name});
    const QString expect = folder.filePath("e.expect");
    QVERIFY(XlsTest::writeText(expect, "sheets\tSheet1\n" + XlsTest::exportExpectations(0, 20)));
    QString output;
    QVERIFY2(XlsTest::runChecker("check_workbook.py", {file, expect}, &output) == 0, qPrintable(output));
}

QTEST_APPLESS_MAIN(XlsDocumentTest)
#include "xls_document.moc"
