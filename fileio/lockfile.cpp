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
#include "fileio/filereplace.h"

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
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

// What keeps a lock that no copy holds from being taken: the problem, as the
// end of a sentence whose subject is the lock file, and the file whose removal
// lets the lock be taken again. An empty problem when another running copy
// holds the lock.
struct Blocker
{
    QString problem;
    QString inTheWay;
};

// The lock file's, when it was left by a copy that no longer runs. QLockFile
// takes such a lock over under the lock beside it (takeover), by opening the
// lock to write and removing it: whichever of these it could not do names what
// stands in the way.
Blocker leftBehind(const QFileInfo &file, const QString &takeover)
{
    const QString stale = QStringLiteral("was left by a copy that no longer runs, and ");
    const QFileInfo beside(takeover);
    if (beside.exists() || beside.isSymLink()) {
        // A copy holds that one only for the moment it takes a lock over;
        // one that names a running copy is being taken over now. (Only a
        // regular file is read: see notRegular.)
        QLockFile besideLock(takeover);
        qint64 pid = 0;
        QString host, app;
        if (beside.isFile() && besideLock.getLockInfo(&pid, &host, &app) && holderRuns(pid, host, app))
            return {};
        return {stale + QStringLiteral("cannot be taken over while %1 stands beside it, which a copy holds "
                                       "only while it takes a lock over")
                            .arg(QDir::toNativeSeparators(takeover)),
                takeover};
    }
#if defined(Q_OS_UNIX)
    if (file.ownerId() != ::geteuid())
        return {stale + QStringLiteral("belongs to another user (%1), so the program cannot take it over")
                            .arg(file.owner().isEmpty() ? QString::number(file.ownerId()) : file.owner()),
                file.filePath()};
#endif
    if (!file.isWritable())
        return {stale + QStringLiteral("is write-protected, so the program cannot take it over"), file.filePath()};
    return {stale + QStringLiteral("cannot be taken over"), file.filePath()};
}

// What is wrong with the lock file when no copy holds it.
Blocker blockerOf(const QLockFile &lock, const QFileInfo &file, const QString &takeover)
{
    const QString path = file.filePath();
    if (file.isDir() && !file.isSymLink())
        return {QStringLiteral("is a folder"), path};
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app))
        return holderRuns(pid, host, app) ? Blocker() : leftBehind(file, takeover);
    if (!file.isFile())
        return {QStringLiteral("is not a regular file"), path};
    const QString unreadable = regularFileProblem(path);
    if (!unreadable.isEmpty())
        return {QStringLiteral("cannot be read (%1), so which copy holds it cannot be told").arg(unreadable), path};
    return {QStringLiteral("holds nothing that names a copy of a program"), path};
}

// Why this user cannot remove the file at path, after "but": empty when the
// user can. A file goes from its folder by a write to the folder, and a
// folder marked sticky (as /tmp is) lets only a file's owner or its own owner
// remove it.
QString removalProblem(const QString &path)
{
#if defined(Q_OS_UNIX)
    if (::geteuid() == 0)
        return QString();
    // (a folder that takes no new file lets none go either)
    const QString refusal = folderRefusal(path);
    if (!refusal.isEmpty())
        return QStringLiteral("this user cannot: ") + refusal;
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    struct stat folderStat = {}, fileStat = {};
    if (::stat(folderName.constData(), &folderStat) == 0 && (folderStat.st_mode & S_ISVTX)
        && ::lstat(QFile::encodeName(path).constData(), &fileStat) == 0 && fileStat.st_uid != ::geteuid()
        && folderStat.st_uid != ::geteuid()) {
        const QString owner = QFileInfo(path).owner();
        return QStringLiteral("only its owner (%1) or an administrator can: its folder %2 lets only a file's "
                              "owner remove it")
            .arg(owner.isEmpty() ? QString::number(fileStat.st_uid) : owner, QDir::toNativeSeparators(folder));
    }
    // A folder goes once it is empty, and what it holds goes by a write to
    // it: one holding files that this user cannot write stays.
    const QByteArray name = QFile::encodeName(path);
    struct stat pathStat = {};
    if (::lstat(name.constData(), &pathStat) == 0 && S_ISDIR(pathStat.st_mode)
        && !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        && ::access(name.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("this user cannot: it is a folder that holds files, and it cannot be written (%1)")
            .arg(systemReason(errno));
#else
    (void)path;
#endif
    return QString();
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
                return {LockTaking::Taken, QString(), QString(), QString()};
            if (lock.error() != QLockFile::LockFailedError)
                return {LockTaking::NoLockHere, QString(), QString(), QString()};
        }
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;   // let go meanwhile: taken at the next try
        Blocker blocker =
            notRegular(file) ? Blocker{QStringLiteral("is not a regular file"), path} : blockerOf(lock, file, takeover);
        if (!blocker.problem.isEmpty() && !besideProblem.isEmpty() && file.isFile())
            blocker = {QStringLiteral("cannot be taken over, since %1 beside it %2")
                           .arg(QDir::toNativeSeparators(takeover), besideProblem),
                       takeover};
        qint64 left = deadline.remainingTime();
        if (blocker.problem.isEmpty()) {
            blocked.invalidate();
            if (left <= 0)
                return {LockTaking::HeldByAnother, QString(), QString(), QString()};
        } else {
            if (!blocked.isValid())
                blocked.start();
            else if (blocked.elapsed() >= lasting)
                return {LockTaking::Blocked, blocker.problem, blocker.inTheWay, removalProblem(blocker.inTheWay)};
            left = lasting;
        }
        QThread::msleep(ulong(qMin<qint64>(left, 50)));
    }
}
