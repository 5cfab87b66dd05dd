// Reading outside files whole: only regular files, and a file that changes
// while it is read (the signal-analysis reader runs the event loop between
// chunks, so anyone can cut the file meanwhile) gives an error, never a crash.

#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "fileio/regularfile.h"
#include "socketfile.h"

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeFile();
    void changedWhileRead_data();
    void changedWhileRead();
    void cancelled();
    void inPieces();
    void notRead_data();
    void notRead();
    void regularFileHasNoProblem();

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

// A file read in pieces is handed on whole, in order, in pieces of at most
// 4 MiB, none of it kept; one larger than the caller takes is not read at all.
void RegularFileTest::inPieces()
{
    QByteArray content;
    for (int i = 0; content.size() < (9 << 20) + 123; ++i)
        content += QByteArray::number(i) + ",1.5\n";
    const QString path = write("pieces.txt", content);
    QByteArray taken;
    QList<qint64> done, totals;
    std::size_t largest = 0;
    const FileBytes read = readRegularFileInPieces(
        path, content.size(), [&](std::string_view piece, std::int64_t sofar, std::int64_t total) {
            largest = std::max(largest, piece.size());
            taken.append(piece.data(), int(piece.size()));
            done << sofar;
            totals << total;
            return true;
        });
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(read.bytes.empty());
    QCOMPARE(taken, content);
    QCOMPARE(largest, std::size_t(4) << 20);
    QCOMPARE(done, (QList<qint64>{4 << 20, 8 << 20, content.size()}));
    QCOMPARE(totals, (QList<qint64>{content.size(), content.size(), content.size()}));

    int pieces = 0;
    const FileBytes large =
        readRegularFileInPieces(path, content.size() - 1, [&](std::string_view, std::int64_t, std::int64_t) {
            ++pieces;
            return true;
        });
    QVERIFY(!large.ok);
    QVERIFY(large.tooLarge);
    QCOMPARE(large.fileSize, qint64(content.size()));
    QCOMPARE(large.error, QString());
    QCOMPARE(pieces, 0);

    const FileBytes stopped =
        readRegularFileInPieces(path, content.size(), [](std::string_view, std::int64_t, std::int64_t) { return false; });
    QVERIFY(!stopped.ok);
    QVERIFY(stopped.cancelled);
}

// What is not a regular file is not opened for reading at all: a FIFO would
// block the open until a writer comes (for ever, at start-up). Only a name
// that is not there at all counts as absent: a link that leads nowhere or
// round in a loop is there, and has a reason worth telling. The check without
// reading gives the same reasons.
void RegularFileTest::notRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("absent");
    QTest::newRow("missing") << "missing.txt" << "No such file or directory" << true;
    QTest::newRow("missing folder on the way") << "nofolder/missing.txt" << "No such file or directory" << true;
    QTest::newRow("folder") << "folder" << "it is a folder" << false;
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file (a FIFO, a device or a socket)" << false;
    QTest::newRow("link to a FIFO") << "fifolink" << "it is not a regular file (a FIFO, a device or a socket)"
                                    << false;
    // Its open fails ("No such device or address"): the kind is the reason.
    QTest::newRow("socket") << "socket" << "it is not a regular file (a FIFO, a device or a socket)" << false;
    QTest::newRow("link that leads nowhere") << "dangling" << "No such file or directory" << false;
    QTest::newRow("loop of links") << "loop1" << "Too many levels of symbolic links" << false;
    QTest::newRow("no name") << "" << "no file is named" << false;
}

void RegularFileTest::notRead()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto link = [this](const char *target, const char *name) {
        const QString path = dir.filePath(QLatin1String(name));
        if (!QFileInfo(path).isSymLink())
            QVERIFY(QFile::link(QLatin1String(target), path));
    };
    const QString socket = dir.filePath(QStringLiteral("socket"));
    if (!QFileInfo::exists(socket))
        QVERIFY(makeSocketFile(socket));
    link("fifo", "fifolink");
    link("gone.txt", "dangling");
    link("loop2", "loop1");
    link("loop1", "loop2");

    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    const FileBytes read = readRegularFile(path);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, error);
    QTEST(read.absent, "absent");
    QCOMPARE(regularFileProblem(path), error);
}

void RegularFileTest::regularFileHasNoProblem()
{
    const QString path = write(QStringLiteral("plain.txt"), "x");
    QCOMPARE(regularFileProblem(path), QString());
    QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("plainlink"))));
    QCOMPARE(regularFileProblem(dir.filePath(QStringLiteral("plainlink"))), QString());
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const QString denied = ::geteuid() == 0 ? QString() : QStringLiteral("Permission denied");
    QCOMPARE(regularFileProblem(path), denied);
}

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
