// Start-up with a component table missing, empty, holding one record, or
// damaged (a FIFO or a broken link in its place, CR-only line ends, random
// bytes): the window comes up, the pages that read the table work, a missing
// or empty table is told once in the log, and a damaged one in a few lines.
// And with a kept math script far larger than the start reads.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

#include "copytree.h"
#include "memorycap.h"
#include "timebudget.h"

class StartupTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tables_data();
    void tables();
    void keptScriptOverTheBound();

private:
    QString binDir;
};

namespace {
// The first line of a table that holds a record (not a comment, not blank).
QByteArray firstRecord(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (!line.trimmed().isEmpty() && !line.startsWith("//"))
            return line;
    }
    return {};
}
} // namespace

void StartupTablesTest::initTestCase()
{
    binDir = QCoreApplication::applicationDirPath();
    QVERIFY(QFile::exists(binDir + QStringLiteral("/startupprobe")));
    for (const char *table : {"opamp.dat", "rectifier.dat", "peltier.dat"})
        QVERIFY2(!firstRecord(binDir + QStringLiteral("/sys/electronics/") + QLatin1String(table)).isEmpty(), table);
}

void StartupTablesTest::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("extraLines"); // start-up lines besides "Current path"
    for (const char *table : {"opamp.dat", "rectifier.dat", "peltier.dat"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "missing" << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "empty" << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 one record").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "short" << 0;
        // Read line by line as the LF original: every record, no line skipped.
        QTest::newRow(qPrintable(QStringLiteral("%1 CR-only").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "cr" << 0;
        // Not opened (it would block the start for ever) but named, and then
        // as missing.
        QTest::newRow(qPrintable(QStringLiteral("%1 FIFO").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "fifo" << 2;
        // There as a name, but a link round in a loop or to nothing: named
        // with the system's reason, then as missing.
        QTest::newRow(qPrintable(QStringLiteral("%1 loop of links").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "loop" << 2;
        QTest::newRow(qPrintable(QStringLiteral("%1 link to nothing").arg(QLatin1String(table))))
            << QString::fromLatin1(table) << "dangling" << 2;
    }
    // A megabyte of random bytes: no made-up component, ten skipped lines
    // listed and one that counts the rest, and the page's line that it has no
    // component to offer.
    QTest::newRow("rectifier.dat random") << "rectifier.dat" << "random" << 12;
    QTest::newRow("peltier.dat random") << "peltier.dat" << "random" << 12;
}

void StartupTablesTest::tables()
{
    QFETCH(QString, table);
    QFETCH(QString, variant);
    QFETCH(int, extraLines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(binDir + QStringLiteral("/startupprobe"), dir.filePath(QStringLiteral("startupprobe"))));
    QVERIFY(copyTree(binDir + QStringLiteral("/sys"), dir.filePath(QStringLiteral("sys"))));
    // (the script folder the build makes, empty: no file to copy)
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sys/script"))));
    const QString path = dir.filePath(QStringLiteral("sys/electronics/") + table);
    const QByteArray record = firstRecord(path);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray content = original.readAll();
    original.close();
    QVERIFY(QFile::remove(path));
    if (variant == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (variant == QLatin1String("loop")) {
        QVERIFY(QFile::link(table + QStringLiteral(".other"), path));
        QVERIFY(QFile::link(table, path + QStringLiteral(".other")));
    } else if (variant == QLatin1String("dangling")) {
        QVERIFY(QFile::link(table + QStringLiteral(".gone"), path));
    } else if (variant == QLatin1String("cr") || variant == QLatin1String("random")) {
        QByteArray bytes = content;
        if (variant == QLatin1String("cr")) {
            bytes.replace('\n', '\r');
        } else {
            std::mt19937 random(37);
            bytes = QByteArray(1 << 20, '\0');
            for (char &c : bytes)
                c = static_cast<char>(random() & 0xFF);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    } else if (variant != QLatin1String("missing")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (variant == QLatin1String("short"))
            f.write("// one record only\n" + record);
    }

    QProcess probe;
    probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    probe.start(dir.filePath(QStringLiteral("startupprobe")), QStringList());
    QVERIFY(probe.waitForFinished(int(timeBudgetMs(60000))));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(out + QString::fromUtf8(probe.readAllStandardError())));

    const QStringList parts = out.split(QStringLiteral("--- after use\n"));
    QCOMPARE(parts.size(), 2);
    QStringList startup = parts[0].trimmed().split(QLatin1Char('\n'));
    const QStringList paths = startup.filter(QRegularExpression(QStringLiteral("^Current path: ")));
    QVERIFY2(paths.size() == 1, qPrintable(parts[0]));
    startup.removeAll(paths.first());
    QVERIFY2(startup.size() == extraLines, qPrintable(parts[0]));
    const QMap<QString, QString> reasons = {
        {QStringLiteral("fifo"), QStringLiteral("it is not a regular file (a FIFO, a device or a socket)")},
        {QStringLiteral("loop"), QStringLiteral("Too many levels of symbolic links")},
        {QStringLiteral("dangling"), QStringLiteral("No such file or directory")},
    };
    if (reasons.contains(variant))
        QVERIFY2(startup.first().endsWith(table + QStringLiteral(" cannot be read: ") + reasons.value(variant)),
                 qPrintable(parts[0]));

    // Using the pages afterwards repeats no such line and prints no nonsense.
    for (const QString &line : startup)
        QVERIFY2(!parts[1].contains(line), qPrintable(parts[1]));
    QVERIFY2(!parts[1].contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption)),
             qPrintable(parts[1]));
}

// A kept script of 1 GiB (3 MiB of script lines, then a sparse end) in the
// program's folder: the start reads its first 1 MiB and says so, and the
// window's end leaves the file as it was. Before, the start read the whole
// file (a 100 MB script: 27 s and 1.26 GB) and the end wrote it back.
void StartupTablesTest::keptScriptOverTheBound()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(binDir + QStringLiteral("/startupprobe"), dir.filePath(QStringLiteral("startupprobe"))));
    QVERIFY(copyTree(binDir + QStringLiteral("/sys"), dir.filePath(QStringLiteral("sys"))));
    const QString kept = dir.filePath(QStringLiteral("sys/script/_latestMathEditor.ms"));
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    QByteArray lines;
    for (int i = 0; i < 3 * 32768; ++i)   // 32-byte lines
        lines += "def a" + QByteArray::number(i).rightJustified(10, '0') + " 1 // 1234567890\n";
    const qint64 size = qint64(1) << 30;
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(lines), qint64(lines.size()));
        QVERIFY(file.resize(size));
    }

    const qint64 workBefore = childrenProcessorMs();
    QProcess probe;
    probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    probe.start(dir.filePath(QStringLiteral("startupprobe")), QStringList());
    QVERIFY(probe.waitForFinished(int(timeBudgetMs(60000))));
    const qint64 took = childrenProcessorMs() - workBefore;
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(out + QString::fromUtf8(probe.readAllStandardError())));
    struct rusage used;
    QCOMPARE(::getrusage(RUSAGE_CHILDREN, &used), 0);

    const QStringList startup = out.split(QStringLiteral("--- after use\n")).first().trimmed().split('\n');
    QVERIFY2(startup.contains(QStringLiteral("_latestMathEditor.ms: the start reads at most 1048576 bytes of the "
                                             "kept script; the last 1072693249 of its 1073741824 bytes were not "
                                             "read.")),
             qPrintable(out));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), size);
    QCOMPARE(file.read(lines.size()), lines);
    QVERIFY2(took < timeBudgetMs(30000), qPrintable(QStringLiteral("%1 ms of processor time").arg(took)));
    QVERIFY2(used.ru_maxrss < long((rlim_t(600) << 20) + sanitizerQuarantine) / 1024, qPrintable(QStringLiteral("%1 kB at the peak").arg(used.ru_maxrss)));
}

QTEST_MAIN(StartupTablesTest)
#include "tst_startuptables.moc"
