// The library check on a damaged index, with the program started as main()
// starts it (the message handler installed): the check lists the missing
// documents and the program carries on, whatever bytes the index held.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "copytree.h"
#include "timebudget.h"

class LibraryCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedIndex_data();
    void damagedIndex();
};

namespace {
QByteArray randomBytes(unsigned seed, int size)
{
    std::mt19937 engine(seed);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// Characters that have no business in the log pane.
bool unprintable(QChar c)
{
    const ushort u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || c.isSurrogate();
}
} // namespace

void LibraryCheckTest::damagedIndex_data()
{
    // 64 KiB of random bytes in place of library.dat. Their titles hold
    // characters of many scripts, and laying them out in the log makes the
    // font fallback warn: these seeds crashed the check before.
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 30") << 30u;
    QTest::newRow("seed 2024") << 2024u;
}

void LibraryCheckTest::damagedIndex()
{
    QFETCH(unsigned, seed);
    const QString binDir = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(binDir + QStringLiteral("/checkprobe"), dir.filePath(QStringLiteral("checkprobe"))));
    QVERIFY(copyTree(binDir + QStringLiteral("/sys"), dir.filePath(QStringLiteral("sys"))));
    QFile index(dir.filePath(QStringLiteral("sys/library.dat")));
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(index.write(randomBytes(seed, 64 * 1024)), qint64(64 * 1024));
    index.close();

    QProcess probe;
    probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    probe.start(dir.filePath(QStringLiteral("checkprobe")), QStringList());
    QVERIFY(probe.waitForFinished(int(timeBudgetMs(60000))));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1/%2\n").arg(probe.exitStatus()).arg(probe.exitCode())
                        + QString::fromUtf8(probe.readAllStandardError())));

    // The skipped lines were told at start, the check listed its ten missing
    // documents, and nothing unprintable reached the pane.
    QVERIFY2(out.contains(QLatin1String("; skipped")), qPrintable(out.left(2000)));
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("^ 1\\) Not found: "), QRegularExpression::MultilineOption)),
             qPrintable(out.left(2000)));
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("^10\\) Not found: "), QRegularExpression::MultilineOption)),
             qPrintable(out.right(2000)));
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const auto bad = std::find_if(line.cbegin(), line.cend(), unprintable);
        QVERIFY2(bad == line.cend(), qPrintable(line));
    }
}

QTEST_MAIN(LibraryCheckTest)
#include "tst_librarycheck.moc"
