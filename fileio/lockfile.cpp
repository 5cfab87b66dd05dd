#include "fileio/lockfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include "fileio/regularfile.h"

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Whether the program that wrote a lock's information still runs: on another
// machine (a shared folder) it cannot be told, so it may.
bool holderRuns(qint64 pid, const QString &host, const QString &app)
{
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
#if defined(Q_OS_UNIX)
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
#endif
#if defined(Q_OS_LINUX)
    // A number given again to another program: as QLockFile judges it.
    const QString running = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!running.isEmpty()) {
        QString name = QFileInfo(running).fileName();
        name.remove(QStringLiteral(" (deleted)"));
        return name == QFileInfo(app).fileName();
    }
#else
    (void)app;
#endif
    return true;
}

// Whether something stands at the lock's name that is neither a regular file
// nor a folder: a FIFO, a socket, a device, a link to one, a link that leads
// nowhere. Such a lock is never opened: QLockFile reads the lock it finds to
// learn which copy holds it, and the open of a FIFO waits for a writer, for
// good.
bool notRegular(const QFileInfo &file)
{
    return (file.exists() || file.isSymLink()) && !file.isFile() && !file.isDir();
}

// What stands at the name of the lock that takes a lock left behind over, when
// it keeps that from ever happening: anything but a regular file. QLockFile
// reads what it finds there as a lock (a FIFO's open waits for good) and can
// neither remove nor replace a folder; empty when nothing stands there, or a
// regular file, which QLockFile judges as it judges any lock.
QString takeoverProblem(const QFileInfo &takeover)
{
    if ((!takeover.exists() && !takeover.isSymLink()) || takeover.isFile())
        return QString();
    if (takeover.isDir() && !takeover.isSymLink())
        return QStringLiteral("is a folder");
    return QStringLiteral("is not a regular file");
}

// What is wrong with the lock file when no copy holds it; empty when another
// running copy does.
QString problemOf(const QLockFile &lock, const QFileInfo &file)
{
    if (file.isDir() && !file.isSymLink())
        return QStringLiteral("is a folder");
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) {
        if (holderRuns(pid, host, app))
            return QString();
        // Left behind: QLockFile takes such a lock over when it can, so this
        // one cannot be removed.
#if defined(Q_OS_UNIX)
        if (file.ownerId() != ::geteuid())
            return QStringLiteral("was left by a copy that no longer runs, and belongs to another user (%1), "
                                  "so it cannot be removed")
                .arg(file.owner().isEmpty() ? QString::number(file.ownerId()) : file.owner());
#endif
        return QStringLiteral("was left by a copy that no longer runs, and cannot be removed");
    }
    if (!file.isFile())
        return QStringLiteral("is not a regular file");
    const QString unreadable = regularFileProblem(file.filePath());
    if (!unreadable.isEmpty())
        return QStringLiteral("cannot be read (%1), so which copy holds it cannot be told").arg(unreadable);
    return QStringLiteral("holds nothing that names a copy of a program");
}

} // namespace

LockTaking takeLockFile(QLockFile &lock, const QString &path, int waitMs)
{
    // A problem is said once it has lasted a moment: another copy may be
    // between making the lock and writing its name into it, or be taking over
    // a lock left behind, which keeps this one from doing the same.
    constexpr qint64 lasting = 200;
    QDeadlineTimer deadline(qMax(waitMs, 0));
    QElapsedTimer blocked;
    // A lock left behind is taken over under a second lock beside it, which
    // QLockFile reads as it does the first.
    const QString takeover = path + QStringLiteral(".rmlock");
    for (;;) {
        const QFileInfo there(path);
        const QString besideProblem = there.exists() ? takeoverProblem(QFileInfo(takeover)) : QString();
        if (!notRegular(there) && besideProblem.isEmpty()) {
            if (lock.tryLock(0))
                return {LockTaking::Taken, QString(), QString()};
            if (lock.error() != QLockFile::LockFailedError)
                return {LockTaking::NoLockHere, QString(), QString()};
        }
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;   // let go meanwhile: taken at the next try
        QString problem = notRegular(file) ? QStringLiteral("is not a regular file") : problemOf(lock, file);
        QString inTheWay = path;
        if (!problem.isEmpty() && !besideProblem.isEmpty() && file.isFile()) {
            problem = QStringLiteral("cannot be taken over, since %1 beside it %2")
                          .arg(QDir::toNativeSeparators(takeover), besideProblem);
            inTheWay = takeover;
        }
        qint64 left = deadline.remainingTime();
        if (problem.isEmpty()) {
            blocked.invalidate();
            if (left <= 0)
                return {LockTaking::HeldByAnother, QString(), QString()};
        } else {
            if (!blocked.isValid())
                blocked.start();
            else if (blocked.elapsed() >= lasting)
                return {LockTaking::Blocked, problem, inTheWay};
            left = lasting;
        }
        QThread::msleep(ulong(qMin<qint64>(left, 50)));
    }
}
