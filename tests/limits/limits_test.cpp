// The program under the limits of its process, each in a child process that
// sets the limit on itself: a file-size limit (ulimit -f) must not end the
// program, a plot the memory cannot hold is refused with a message, and
// outside files far larger than the memory are read only up to their bound.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

struct Child
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

Child runChild(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/limitchild"));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    Child child;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return child;
    }
    child.status = process.exitStatus();
    child.code = process.exitCode();
    child.output = QString::fromUtf8(process.readAllStandardOutput());
    return child;
}

} // namespace

class LimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void fileSizeLimitEndsAPlainWriter();
    void fileSizeLimitIsAFailedWrite();
    void plotTooLargeForTheMemory();
    void plotButtonTooLargeForTheMemory();
    void searchInHugeDocuments();
    void hugePointFile_data();
    void hugePointFile();
    void hugeSignalFile_data();
    void hugeSignalFile();
};

// The fixture itself: under the limit, without the program's start-up, the
// write past it ends the process by its signal. This is what the program
// did with a kept script or an export.
void LimitsTest::fileSizeLimitEndsAPlainWriter()
{
    QTemporaryDir folder;
    const Child child = runChild({QStringLiteral("bare-write"), folder.path()});
    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.code, int(SIGXFSZ));
    QVERIFY2(!child.output.contains(QLatin1String("alive")), qPrintable(child.output));
}

// Through the program's own start-up: the DIF export of 10,000 points and
// the exit save of a 20 KB script fail with the system's reason, the user is
// told and asked, and the program goes on to its normal end.
void LimitsTest::fileSizeLimitIsAFailedWrite()
{
    QTemporaryDir folder;
    const Child child = runChild({QStringLiteral("file-size"), folder.path()});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QString target = folder.path() + QStringLiteral("/curve.dif");
    const QStringList expected = {
        QStringLiteral("export title: EXPORT ERROR"),
        QStringLiteral("export text: Cannot write %1:\nFile too large").arg(target),
        QStringLiteral("export done"),
        QStringLiteral("exit title: SCRIPT NOT SAVED"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
    const int exitText = child.output.indexOf(QLatin1String("exit text: "));
    QVERIFY2(exitText >= 0, qPrintable(child.output));
    const QString asked = child.output.mid(exitText);
    QVERIFY2(asked.contains(QLatin1String("_latestMathEditor.ms: File too large")), qPrintable(asked));
    QVERIFY2(asked.contains(QLatin1String("Save it to another file before the window closes?")), qPrintable(asked));
    // The export left nothing behind: no cut file, no temporary.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The window's copy of 20 million points does not fit: the curve is not
// added, the user reads why, and the window takes a curve that fits.
void LimitsTest::plotTooLargeForTheMemory()
{
    const Child child = runChild({QStringLiteral("memory")});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QStringList expected = {
        QStringLiteral("plot title: MEMORY ERROR"),
        QStringLiteral("plot text: Not enough memory to plot 20000000 points."),
        QStringLiteral("big curve id -1, curves 0"),
        QStringLiteral("small curve id 0, curves 1"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
}

void LimitsTest::plotButtonTooLargeForTheMemory()
{
    const Child child = runChild({QStringLiteral("memory-window")});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QStringList expected = {
        QStringLiteral("plot title: MEMORY ERROR"),
        QStringLiteral("plot text: Not enough memory to plot 20000000 points."),
        QStringLiteral("plot windows 0"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
}

namespace {

// A sparse file of size bytes: text at its start, and end at its end.
bool writeSparse(const QString &path, qint64 size, const QByteArray &text, const QByteArray &end = QByteArray())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()
        || !file.resize(size - end.size()) || !file.seek(size - end.size()))
        return false;
    return file.write(end) == end.size();
}

// The processor time the child said its step took ("<what> in <n> ms"); -1
// when it did not. A document or point file read whole, even in pieces, takes
// tens of seconds of it; what the bounds let through takes about a second.
qint64 tookMs(const QString &output, const QString &what)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(what) + QStringLiteral(" in (\\d+) ms")).match(output);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

// "Search in files" over a text document of a gigabyte ended the program
// (std::bad_alloc), losing the script typed in the session; one of 2 GB was
// read whole before it was refused. Documents are read up to a bound, within
// a memory far smaller than they are, and the log says what was not searched.
void LimitsTest::searchInHugeDocuments()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    QFile index(root + QStringLiteral("library.dat"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(QStringLiteral("$root;%1\n//Docs\nBig ; big.txt ; x\nLate ; late.txt\nSmall ; small.txt\n")
                    .arg(root).toUtf8());
    index.close();
    const qint64 gib = qint64(1) << 30;
    QVERIFY(writeSparse(root + QStringLiteral("big.txt"), gib, "a needle at the start\n"));
    // Its needle lies beyond what a search reads.
    QVERIFY(writeSparse(root + QStringLiteral("late.txt"), 5 * gib, "nothing here\n", "a late needle\n"));
    QVERIFY(writeSparse(root + QStringLiteral("small.txt"), 13, "nothing here\n"));

    const Child child = runChild({QStringLiteral("library-search"), folder.path()});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    // 2^30 - 2^24 = 1,056,964,608 and 5 * 2^30 - 2^24 = 5,351,931,904 bytes unread.
    const QStringList expected = {
        QStringLiteral("hit: Big"),
        QStringLiteral("log: Search in files: %1big.txt: a search reads at most 16777216 bytes of a document's "
                       "text; the last 1056964608 of its 1073741824 bytes were not searched").arg(root),
        QStringLiteral("log: Search in files: %1late.txt: a search reads at most 16777216 bytes of a document's "
                       "text; the last 5351931904 of its 5368709120 bytes were not searched").arg(root),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
    QCOMPARE(child.output.count(QStringLiteral("hit: ")), 1);
    QCOMPARE(child.output.count(QStringLiteral("log: Search in files: ")), 2);
    const qint64 took = tookMs(child.output, QStringLiteral("searched"));
    QVERIFY2(took >= 0 && took < 3000, qPrintable(child.output));
}

void LimitsTest::hugePointFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("grouped");
    // Read whole, 1 GB held the window for 36 s and took 3.2 GB; 5 GB ended
    // the program (std::bad_alloc).
    QTest::newRow("1 GiB") << (qint64(1) << 30) << "1,073,741,824";
    QTest::newRow("5 GiB") << (qint64(5) << 30) << "5,368,709,120";
}

// A point file far beyond what the page takes is refused at its size, with
// the bound, and the point boxes keep their lists.
void LimitsTest::hugePointFile()
{
    QFETCH(qint64, size);
    QFETCH(QString, grouped);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.txt"));
    QVERIFY(writeSparse(path, size, "0,1\n1,3\n"));
    const Child child = runChild({QStringLiteral("point-file"), path});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QStringList expected = {
        QStringLiteral("points title: READ ERROR"),
        QStringLiteral("points text: huge.txt holds %1 bytes, more than the 16,777,216 the page reads of a point "
                       "file (it interpolates at most 10,000 points). Nothing was loaded; use a file of fewer "
                       "points.").arg(grouped),
        QStringLiteral("boxes: 9 / 8"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
    const qint64 took = tookMs(child.output, QStringLiteral("read"));
    QVERIFY2(took >= 0 && took < 3000, qPrintable(child.output));
}

void LimitsTest::hugeSignalFile_data()
{
    QTest::addColumn<QByteArray>("content");   // at the file's start
    QTest::addColumn<qint64>("size");          // sparse up to it; 0: the content alone
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("ms");            // processor time it may take
    const QString tooLarge = QStringLiteral("huge.dat holds %1 bytes, more than the 536,870,912 the page reads of "
                                            "a data file (it plots at most 10,000,000 points). Nothing was plotted; "
                                            "use a file of fewer points.");
    // Read whole, 2 GiB of NUL bytes held the window for 38 s and took
    // 2.56 GB before "Syntax error at line 1".
    QTest::newRow("2 GiB of NUL bytes") << QByteArray() << (qint64(2) << 30) << tooLarge.arg("2,147,483,648")
                                        << qint64(3000);
    QTest::newRow("5 GiB after two values") << QByteArray("1\n2\n") << (qint64(5) << 30)
                                            << tooLarge.arg("5,368,709,120") << qint64(3000);
    // Within the byte bound, one line of 256 MiB is refused at its first MiB.
    QTest::newRow("256 MiB of NUL bytes") << QByteArray() << (qint64(256) << 20)
                                          << "Syntax error at line 1: the line is longer than 1,048,576 bytes"
                                          << qint64(3000);
    // 40,000,000 values (80 MB) were plotted at 2.54 GB; one more than the
    // page plots is refused once it comes, with the points read until then.
    QTest::newRow("10,000,001 values") << QByteArray("0\n").repeated(10000001) << qint64(0)
        << "huge.dat holds more than the 10,000,000 points the page plots (as many as the calculator keeps). "
           "Nothing was plotted; use a file of fewer points." << qint64(20000);
}

// A data file past the page's bounds is refused with the bound it passed,
// within a memory that holds the points the page keeps, and nothing of what
// was there before is lost: the points stay, no plot window opens.
void LimitsTest::hugeSignalFile()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.dat"));
    QVERIFY(writeSparse(path, size > 0 ? size : content.size(), content));
    content.clear();
    const Child child = runChild({QStringLiteral("signal-file"), path});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    QFETCH(QString, message);
    const QStringList expected = {
        QStringLiteral("signal title: READ ERROR"),
        QStringLiteral("signal text: ") + message,
        QStringLiteral("points kept: yes, plot windows 0"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
    QFETCH(qint64, ms);
    const qint64 took = tookMs(child.output, QStringLiteral("read"));
    QVERIFY2(took >= 0 && took < ms, qPrintable(child.output));
}

QTEST_GUILESS_MAIN(LimitsTest)
#include "limits_test.moc"
