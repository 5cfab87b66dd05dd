// Reading outside files whole: only regular files, and a file that changes
// while it is read (the signal-analysis reader runs the event loop between
// chunks, so anyone can cut the file meanwhile) gives an error, never a crash.

#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "fileio/regularfile.h"

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeFile();
    void changedWhileRead_data();
    void changedWhileRead();
    void cancelled();
    void notRead_data();
    void notRead();

private:
    QString write(const QString &name, const QByteArray &content);
    QTemporaryDir dir;
};

QString RegularFileTest::write(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void RegularFileTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void RegularFileTest::wholeFile()
{
    // Larger than one chunk, with a last chunk that is not full.
    QByteArray content;
    for (int i = 0; content.size() < (9 << 20) + 123; ++i)
        content += QByteArray::number(i) + ",1.5\n";
    const QString path = write("whole.txt", content);
    QList<qint64> seen;
    const FileBytes read = readRegularFile(path, [&seen](std::int64_t done, std::int64_t total) {
        seen << done;
        return total > 0;
    });
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(QByteArray::fromStdString(read.bytes), content);
    QCOMPARE(seen.size(), 3);   // 4 MiB, 8 MiB, the rest
    QCOMPARE(seen.last(), qint64(content.size()));

    const FileBytes empty = readRegularFile(write("empty.txt", QByteArray()));
    QVERIFY(empty.ok);
    QVERIFY(empty.bytes.empty());
}

// The fixture: a 10 MB data file that someone cuts to 1000 bytes (or lengthens)
// after the first chunk has been read. A mapped file cut like this kills the
// reader with SIGBUS at its next access.
void RegularFileTest::changedWhileRead_data()
{
    QTest::addColumn<qint64>("newSize");
    QTest::addColumn<QString>("error");
    QTest::newRow("cut to 1000 bytes") << qint64(1000)
                                       << "it changed while it was read (cut from 10485760 to 1000 bytes)";
    QTest::newRow("cut to nothing") << qint64(0) << "it changed while it was read (cut from 10485760 to 0 bytes)";
    QTest::newRow("grown") << qint64(11 << 20) << "it changed while it was read (grew from 10485760 bytes)";
}

void RegularFileTest::changedWhileRead()
{
    QFETCH(qint64, newSize);
    QFETCH(QString, error);
    const QString path = write("shrinking.txt", QByteArray(10 << 20, '7').replace(1000, 1, "\n"));
    int calls = 0;
    const FileBytes read = readRegularFile(path, [&](std::int64_t, std::int64_t) {
        if (++calls == 1 && ::truncate(QFile::encodeName(path).constData(), newSize) != 0)
            qFatal("cannot resize %s", qPrintable(path));
        return true;
    });
    QVERIFY(!read.ok);
    QVERIFY(!read.cancelled);
    QVERIFY(read.bytes.empty());
    QCOMPARE(read.error, error);
    QCOMPARE(fileReadError(path, read), QDir::toNativeSeparators(path) + " cannot be read: " + error);
}

void RegularFileTest::cancelled()
{
    const QString path = write("cancelled.txt", QByteArray(9 << 20, '1'));
    const FileBytes read = readRegularFile(path, [](std::int64_t done, std::int64_t) { return done < (4 << 20); });
    QVERIFY(!read.ok);
    QVERIFY(read.cancelled);
    QVERIFY(read.bytes.empty());
}

// What is not a regular file is not opened for reading at all: a FIFO would
// block the open until a writer comes (for ever, at start-up).
void RegularFileTest::notRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing.txt" << "No such file or directory";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file (a FIFO, a device or a socket)";
    QTest::newRow("no name") << "" << "no file is named";
}

void RegularFileTest::notRead()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FileBytes read = readRegularFile(name.isEmpty() ? QString() : dir.filePath(name));
    QVERIFY(!read.ok);
    QCOMPARE(read.error, error);
}

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
