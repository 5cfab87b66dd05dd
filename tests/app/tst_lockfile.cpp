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
    QTest::addColumn<QString>("there");    // what stands at the lock's name
    QTest::addColumn<QString>("beside");   // what stands beside it, at the name of the lock that takes it over
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("problem");   // %1: the lock's path
    QTest::newRow("nothing") << "nothing" << "nothing" << int(LockTaking::Taken) << "";
    QTest::newRow("left by a copy that is gone") << "gone" << "nothing" << int(LockTaking::Taken) << "";
    QTest::newRow("a folder") << "folder" << "nothing" << int(LockTaking::Blocked) << "is a folder";
    QTest::newRow("an empty file") << "empty" << "nothing" << int(LockTaking::Blocked)
                                   << "holds nothing that names a copy of a program";
    QTest::newRow("held by a running program") << "held" << "nothing" << int(LockTaking::HeldByAnother) << "";
    // Never opened: a FIFO's open waits for a writer, for good.
    const QString notRegular = QStringLiteral("is not a regular file");
    const QList<QPair<QString, QString>> kinds{{"fifo", "a FIFO"},
                                               {"link to fifo", "a link to a FIFO"},
                                               {"socket", "a socket"},
                                               {"dangling", "a link that leads nowhere"},
                                               {"link to folder", "a link to a folder"},
                                               {"link to device", "a link to a device"}};
    for (const auto &kind : kinds)
        QTest::newRow(qPrintable(kind.second)) << kind.first << "nothing" << int(LockTaking::Blocked) << notRegular;
    // Left behind, and the lock it would be taken over under cannot be
    // taken: named, whatever stands there. A folder was not, and the lock
    // was said to be one that cannot be removed.
    const QString beside = QStringLiteral("cannot be taken over, since %1.rmlock beside it ");
    QTest::newRow("left behind, a folder beside") << "gone" << "folder" << int(LockTaking::Blocked)
                                                  << beside + "is a folder";
    for (const auto &kind : kinds)
        QTest::newRow(qPrintable("left behind, " + kind.second + " beside"))
            << "gone" << kind.first << int(LockTaking::Blocked) << beside + notRegular;
    // Beside a lock that a running program holds, nothing is taken over.
    QTest::newRow("held, a folder beside") << "held" << "folder" << int(LockTaking::HeldByAnother) << "";
    // A regular file beside is an ordinary lock, stale as the first one is.
    QTest::newRow("left behind, another left behind beside") << "gone" << "gone" << int(LockTaking::Taken) << "";
    // One that names no copy is not taken over (for its first 30 s, or for
    // good when this user cannot remove it): it is what stands in the way.
    // Before, the lock itself was named, as one that cannot be removed.
    QTest::newRow("left behind, a lock beside that names no copy")
        << "gone" << "empty" << int(LockTaking::Blocked)
        << "was left by a copy that no longer runs, and cannot be taken over while %1.rmlock stands beside it, "
           "which a copy holds only while it takes a lock over";
}

namespace {

// The number of a process that has ended.
qint64 goneProcess()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    if (!gone.waitForStarted())
        return -1;
    const qint64 pid = gone.processId();
    return gone.waitForFinished() ? pid : -1;
}

// Puts at path what a row names; dir holds what links lead to.
bool make(const QString &kind, const QString &path, const QTemporaryDir &dir)
{
    const QString target = dir.filePath(QFileInfo(path).fileName() + QStringLiteral(".target"));
    if (kind == QLatin1String("nothing"))
        return true;
    if (kind == QLatin1String("gone")) {
        const qint64 pid = goneProcess();
        writeBytes(path, QByteArray::number(pid) + "\nquarvel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        return pid > 0 && QFile::exists(path);
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("empty")) {
        writeBytes(path, QByteArray());
        return QFile::exists(path);
    }
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("link to fifo"))
        return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0 && QFile::link(target, path);
    if (kind == QLatin1String("socket"))
        return makeSocketFile(path);
    if (kind == QLatin1String("dangling"))
        return QFile::link(dir.filePath(QStringLiteral("nowhere")), path);
    if (kind == QLatin1String("link to folder"))
        return QDir().mkdir(target) && QFile::link(target, path);
    if (kind == QLatin1String("link to device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    return false;
}

} // namespace

void LockFileTest::take()
{
    QFETCH(QString, there);
    QFETCH(QString, beside);
    QFETCH(int, state);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("script.ms.lock"));
    const QString takeover = path + QStringLiteral(".rmlock");
    std::unique_ptr<QLockFile> holder;
    if (there == QLatin1String("held")) {
        holder = std::make_unique<QLockFile>(path);
        QVERIFY(holder->tryLock(0));
    } else {
        QVERIFY(make(there, path, dir));
    }
    QVERIFY(make(beside, takeover, dir));

    // A lock some program holds is waited for, 600 ms here; any other lock
    // is given a wait of a minute, which it must not take: a busy machine
    // cannot make the one short or the other long.
    const bool held = state == LockTaking::HeldByAnother;
    const int wait = held ? 600 : 60000;
    QLockFile lock(path);
    lock.setStaleLockTime(10000);
    QElapsedTimer clock;
    clock.start();
    const LockTaking taking = takeLockFile(lock, path, wait);
    const qint64 took = clock.elapsed();
    QCOMPARE(int(taking.state), state);
    QCOMPARE(taking.problem, problem.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(lock.isLocked(), state == LockTaking::Taken);
    // What no copy holds is left as it was, and the file to remove is the
    // one that blocks.
    if (state == LockTaking::Blocked) {
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        QVERIFY(beside == QLatin1String("nothing") || QFileInfo(takeover).exists() || QFileInfo(takeover).isSymLink());
        QCOMPARE(taking.inTheWay, beside == QLatin1String("nothing") ? path : takeover);
        QCOMPARE(taking.removal, QString());   // in this user's own folder
    }
    // Only a lock some program holds is waited for.
    if (held)
        QVERIFY2(took >= wait, qPrintable(QStringLiteral("%1 ms").arg(took)));
    else
        QVERIFY2(took < wait / 2, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

QTEST_MAIN(LockFileTest)
#include "tst_lockfile.moc"
