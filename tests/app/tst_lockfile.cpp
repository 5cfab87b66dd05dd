// Taking the lock file that copies of the program share: free or left behind
// by a copy that is gone, it is taken; held by a running program, it is
// waited for; anything else is named at once with what is wrong with it.

#include <QtTest>

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <memory>

#include "filebytes.h"
#include "fileio/lockfile.h"
#include "socketfile.h"

#include <sys/stat.h>

class LockFileTest : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
};

void LockFileTest::take_data()
{
    QTest::addColumn<QString>("there");   // what stands at the lock's name
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing") << "nothing" << int(LockTaking::Taken) << "";
    QTest::newRow("left by a copy that is gone") << "gone" << int(LockTaking::Taken) << "";
    QTest::newRow("a folder") << "folder" << int(LockTaking::Blocked) << "is a folder";
    QTest::newRow("an empty file") << "empty" << int(LockTaking::Blocked)
                                   << "holds nothing that names a copy of a program";
    QTest::newRow("held by a running program") << "held" << int(LockTaking::HeldByAnother) << "";
    // Never opened: a FIFO's open waits for a writer, for good.
    const QString notRegular = QStringLiteral("is not a regular file");
    QTest::newRow("a FIFO") << "fifo" << int(LockTaking::Blocked) << notRegular;
    QTest::newRow("a link to a FIFO") << "link to fifo" << int(LockTaking::Blocked) << notRegular;
    QTest::newRow("a socket") << "socket" << int(LockTaking::Blocked) << notRegular;
    QTest::newRow("a link that leads nowhere") << "dangling" << int(LockTaking::Blocked) << notRegular;
    QTest::newRow("left behind, a FIFO as the lock that takes it over")
        << "gone, FIFO beside" << int(LockTaking::Blocked)
        << "cannot be taken over, since %1.rmlock beside it is not a regular file";
}

void LockFileTest::take()
{
    QFETCH(QString, there);
    QFETCH(int, state);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("script.ms.lock"));
    std::unique_ptr<QLockFile> holder;
    if (there.startsWith(QLatin1String("gone"))) {
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        writeBytes(path, QByteArray::number(pid) + "\nquarvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        if (there.endsWith(QLatin1String("FIFO beside")))
            QCOMPARE(::mkfifo(QFile::encodeName(path + QStringLiteral(".rmlock")).constData(), 0600), 0);
    } else if (there == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (there == QLatin1String("empty")) {
        writeBytes(path, QByteArray());
    } else if (there == QLatin1String("fifo") || there == QLatin1String("link to fifo")) {
        const QString fifo = there == QLatin1String("fifo") ? path : dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(fifo == path || QFile::link(fifo, path));
    } else if (there == QLatin1String("socket")) {
        QVERIFY(makeSocketFile(path));
    } else if (there == QLatin1String("dangling")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    } else if (there == QLatin1String("held")) {
        holder = std::make_unique<QLockFile>(path);
        QVERIFY(holder->tryLock(0));
    }

    QLockFile lock(path);
    lock.setStaleLockTime(10000);
    QElapsedTimer clock;
    clock.start();
    const LockTaking taking = takeLockFile(lock, path, 600);
    const qint64 took = clock.elapsed();
    QCOMPARE(int(taking.state), state);
    QCOMPARE(taking.problem, problem.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(lock.isLocked(), state == LockTaking::Taken);
    // What no copy holds is left as it was.
    if (state == LockTaking::Blocked)
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    // Only a lock some program holds is waited for.
    if (state == LockTaking::HeldByAnother)
        QVERIFY2(took >= 600, qPrintable(QStringLiteral("%1 ms").arg(took)));
    else
        QVERIFY2(took < 600, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

QTEST_MAIN(LockFileTest)
#include "tst_lockfile.moc"
