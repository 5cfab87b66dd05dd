// The compound-file layer: the layouts it writes, read back by olefile and
// by a reading of the published format; names, paths, rewriting, failures.
#include "xlstestsupport.h"

#include "plot/xls/CompoundStorage.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace CompoundSector;

namespace {

QString storageFile(const QTemporaryDir &dir, const QString &name)
{
    return dir.filePath(name);
}

std::u16string u16(const QString &s)
{
    return s.toStdU16String();
}

bool writePattern(CompoundStorage &storage, const QString &path, uint32_t size)
{
    const std::vector<uint8_t> bytes = XlsTest::pattern(size);
    return storage.writeStream(u16(path), bytes.data(), size) == CompoundStatus::Ok;
}

} // namespace

class XlsStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void streamLayouts_data();
    void streamLayouts();
    void directoryEntries();
    void names();
    void pathsAndStorages();
    void rewriting();
    void failures();
    void blockFile();

private:
    QTemporaryDir dir_;
};

void XlsStorageTest::streamLayouts_data()
{
    QTest::addColumn<uint>("size");
    QTest::addColumn<int>("blocks");
    QTest::newRow("empty stream") << 0u << 3;
    QTest::newRow("1 byte") << 1u << 5;
    QTest::newRow("4095 bytes, mini stream") << 4095u << 12;
    QTest::newRow("4096 bytes, own sectors") << 4096u << 11;
    QTest::newRow("65000 bytes, second FAT sector") << 65000u << 131;
    QTest::newRow("3 MB") << 3000000u << 5909;
}

void XlsStorageTest::streamLayouts()
{
    QFETCH(uint, size);
    QFETCH(int, blocks);
    const QString path = storageFile(dir_, QString("layout-%1.cfb").arg(size));
    {
        CompoundStorage storage;
        QVERIFY(storage.create(u16(path)));
        QCOMPARE(storage.addStream(u"Workbook"), CompoundStatus::Ok);
        QVERIFY(writePattern(storage, "Workbook", size));

        const auto &fat = storage.fat();
        const CompoundDirEntry &root = *storage.entries()[0];
        const CompoundDirEntry &stream = *storage.entries()[1];
        QCOMPARE(stream.size, uint32_t(size));
        if (size == 1) {
            QCOMPARE(storage.miniFat()[0], EndOfChain);
            QCOMPARE(root.size, 64u);
        } else if (size == 4095) {
            QCOMPARE(root.start, 2u);
            QCOMPARE(root.size, 4096u);
            QCOMPARE(storage.header().firstMiniFatSector, 3u);
            QCOMPARE(fat[2], 4u);
            for (uint32_t s = 4; s < 10; ++s)
                QCOMPARE(fat[s], s + 1);
            QCOMPARE(fat[10], EndOfChain);
            QCOMPARE(storage.miniFat()[63], EndOfChain);
        } else if (size == 4096) {
            QCOMPARE(root.start, EndOfChain);
            QCOMPARE(storage.header().miniFatSectors, 0u);
            QCOMPARE(stream.start, 2u);
            QCOMPARE(fat[9], EndOfChain);
        } else if (size == 65000) {
            QCOMPARE(storage.header().fatSectors, 2u);
            QCOMPARE(storage.header().fatSectorList[1], 128u);
            QCOMPARE(fat[128], Fat);
            QCOMPARE(fat[127], 129u);
            QCOMPARE(fat[129], EndOfChain);
        }
    }
    QCOMPARE(QFileInfo(path).size(), qint64(blocks) * 512);
    QString output;
    QCOMPARE(XlsTest::runChecker("check_compound.py", {path, QString("Workbook=%1").arg(size)}, &output), 0);
}

void XlsStorageTest::directoryEntries()
{
    const QString path = storageFile(dir_, "directory.cfb");
    {
        CompoundStorage storage;
        QVERIFY(storage.create(u16(path)));
        QCOMPARE(storage.addStream(u"Workbook"), CompoundStatus::Ok);
        QVERIFY(writePattern(storage, "Workbook", 100));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    const QByteArray directory = file.mid(2 * 512, 512);   // sector 1
    auto entry = [&](int i) { return directory.mid(128 * i, 128); };
    auto u32 = [](const QByteArray &e, int at) { return qFromLittleEndian<quint32>(e.constData() + at); };
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(entry(0).constData())), QString("Root Entry"));
    QCOMPARE(int(entry(0)[0x40]), 22);
    QCOMPARE(int(entry(0)[0x42]), 5);
    QCOMPARE(int(entry(0)[0x43]), 1);
    QCOMPARE(u32(entry(0), 0x4C), 1u);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(entry(1).constData())), QString("Workbook"));
    QCOMPARE(int(entry(1)[0x40]), 18);
    QCOMPARE(int(entry(1)[0x42]), 2);
    QCOMPARE(int(entry(1)[0x43]), 1);
    QCOMPARE(u32(entry(1), 0x44), Free);
    QCOMPARE(u32(entry(1), 0x48), Free);
    QCOMPARE(u32(entry(1), 0x4C), Free);
    QCOMPARE(entry(2), QByteArray(128, '\0'));
    QCOMPARE(entry(3), QByteArray(128, '\0'));
}

void XlsStorageTest::names()
{
    const QString path = storageFile(dir_, "names.cfb");
    CompoundStorage storage;
    QVERIFY(storage.create(u16(path)));
    QCOMPARE(storage.addStream(u"b"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"aa"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"a"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"a"), CompoundStatus::NameTaken);
    QCOMPARE(storage.addStream(std::u16string(32, u'n')), CompoundStatus::NameOverflow);
    QCOMPARE(storage.addStream(std::u16string(31, u'n')), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u""), CompoundStatus::BadPath);
    QStringList order;
    for (const auto &e : storage.entries())
        order << QString::fromStdU16String(e->nameText()).left(3);
    QCOMPARE(order, (QStringList{"Roo", "a", "b", "aa", "nnn"}));
    QVERIFY(storage.lookupPath(u"a") != nullptr);
    QCOMPARE(storage.lookupPath(u"\\a"), storage.lookupPath(u"a"));
    QVERIFY(storage.lookupPath(u"c") == nullptr);
    QCOMPARE(storage.writeStream(u"c", nullptr, 0), CompoundStatus::NoSuchStream);
    QVERIFY(writePattern(storage, "b", 10));
    QVERIFY(writePattern(storage, "aa", 5000));
    storage.close();
    QString output;
    QCOMPARE(XlsTest::runChecker("check_compound.py",
                                 {path, "a=0", "b=10", "aa=5000", QString(31, 'n') + "=0"}, &output), 0);
}

void XlsStorageTest::pathsAndStorages()
{
    const QString path = storageFile(dir_, "paths.cfb");
    CompoundStorage storage;
    QVERIFY(storage.create(u16(path)));
    // A stream in a storage that does not exist yet creates the storage.
    QCOMPARE(storage.addStream(u"data\\x"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"\\data\\deep\\y"), CompoundStatus::Ok);
    QCOMPARE(storage.addStorage(u"data"), CompoundStatus::NameTaken);
    QCOMPARE(storage.setCurrentStorage(u"data"), CompoundStatus::Ok);
    QVERIFY(storage.lookupPath(u"x") != nullptr);
    QCOMPARE(storage.lookupPath(u"\\data\\x"), storage.lookupPath(u"x"));
    QCOMPARE(storage.setCurrentStorage(u"missing"), CompoundStatus::NoSuchStorage);
    QVERIFY(storage.lookupPath(u"deep\\y") != nullptr);
    QCOMPARE(storage.setCurrentStorage(u".."), CompoundStatus::Ok);
    QVERIFY(storage.lookupPath(u"x") == nullptr);
    QVERIFY(writePattern(storage, "data\\x", 700));
    QVERIFY(writePattern(storage, "\\data\\deep\\y", 9000));
    storage.close();
    QString output;
    QCOMPARE(XlsTest::runChecker("check_compound.py", {path, "data\\x=700", "data\\deep\\y=9000"}, &output), 0);
}

// A stream written again, smaller, larger, across the mini-stream cutoff,
// and several small streams that together need a second mini FAT sector.
void XlsStorageTest::rewriting()
{
    const QString path = storageFile(dir_, "rewrite.cfb");
    CompoundStorage storage;
    QVERIFY(storage.create(u16(path)));
    QCOMPARE(storage.addStream(u"one"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"two"), CompoundStatus::Ok);
    QCOMPARE(storage.addStream(u"six"), CompoundStatus::Ok);
    QString output;
    const QList<QList<uint>> rounds{{5000, 3000, 3000}, {3000, 3000, 3000}, {100, 3000, 200},
                                    {6000, 4000, 200}, {3000, 4100, 3000}, {0, 0, 9000}};
    for (const QList<uint> &sizes : rounds) {
        QVERIFY(writePattern(storage, "one", sizes[0]));
        QVERIFY(writePattern(storage, "two", sizes[1]));
        QVERIFY(writePattern(storage, "six", sizes[2]));
        QStringList args{path};
        args << QString("one=%1").arg(sizes[0]) << QString("two=%1").arg(sizes[1])
             << QString("six=%1").arg(sizes[2]);
        QVERIFY2(XlsTest::runChecker("check_compound.py", args, &output) == 0, qPrintable(output));
        // 3 x 3000 bytes take 141 mini sectors: a second mini FAT sector.
        const uint32_t miniSectors = ((sizes[0] < 4096 ? sizes[0] : 0) + 63) / 64
                                     + ((sizes[1] < 4096 ? sizes[1] : 0) + 63) / 64
                                     + ((sizes[2] < 4096 ? sizes[2] : 0) + 63) / 64;
        if (miniSectors > 128)
            QCOMPARE(storage.header().miniFatSectors, 2u);
    }
    // Nothing left in the mini stream: no mini FAT, no container.
    QCOMPARE(storage.header().miniFatSectors, 0u);
    QCOMPARE(storage.header().firstMiniFatSector, EndOfChain);
    QCOMPARE(storage.entries()[0]->start, EndOfChain);
}

void XlsStorageTest::failures()
{
    CompoundStorage storage;
    const QString missing = dir_.filePath("no/such/folder/file.cfb");
    QVERIFY(!storage.create(u16(missing)));
    QVERIFY(!storage.isOpen());
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(storage.addStream(u"Workbook") != CompoundStatus::Ok);
    QCOMPARE(storage.writeStream(u"Workbook", nullptr, 0), CompoundStatus::NoSuchStream);
    // A device that takes no byte: the file opens, its sectors cannot be written.
    if (QFileInfo::exists("/dev/full"))
        QVERIFY(!storage.create(u"/dev/full"));
}

void XlsStorageTest::blockFile()
{
    const QString path = storageFile(dir_, "blocks.bin");
    CompoundBlockFile file;
    QVERIFY(file.create(u16(path)));
    uint8_t block[512];
    for (uint8_t b : {'a', 'b', 'c', 'd'}) {
        std::memset(block, b, sizeof block);
        QVERIFY(file.write(uint32_t(b - 'a'), block));
    }
    auto order = [&] {
        QString s;
        for (uint32_t i = 0; i < file.blockCount(); ++i)
            s += file.read(i, block) ? QChar(block[0]) : QChar('!');
        return s;
    };
    QCOMPARE(order(), QString("abcd"));
    std::memset(block, 'x', sizeof block);
    QVERIFY(file.insert(1, block));
    QCOMPARE(order(), QString("axbcd"));
    QVERIFY(file.swap(0, 4));
    QCOMPARE(order(), QString("dxbca"));
    QVERIFY(file.move(4, 1));
    QCOMPARE(order(), QString("daxbc"));
    QVERIFY(file.erase({0, 2}));
    QCOMPARE(order(), QString("abc"));
    QCOMPARE(file.fileSize(), quint64(3 * 512));
    QVERIFY(!file.read(3, block));
    QVERIFY(!file.swap(0, 3));
    QVERIFY(file.close());
    QCOMPARE(QFileInfo(path).size(), qint64(3 * 512));

    // A block that never reaches the disk fails its write, and the flush and
    // the close after it, with the system's reason.
    if (QFileInfo::exists("/dev/full")) {
        CompoundBlockFile full;
        QVERIFY(full.create(u"/dev/full"));
        full.write(0, block);
        QVERIFY(!full.flush());
        QVERIFY(!full.close());
        QCOMPARE(full.error(), ENOSPC);
    }
}

QTEST_APPLESS_MAIN(XlsStorageTest)
#include "xls_storage.moc"
