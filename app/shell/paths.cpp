#include "paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "plot/filereplace.h"

namespace Paths {

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

QString sysFile(const QString &relative)
{
    return appDir() + QStringLiteral("/sys/") + relative;
}

static QString userSysFile(const QString &relative)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return base + QStringLiteral("/sys/") + relative;
}

// Whether a save may write the shipped file: a save makes a new file beside
// the one it replaces (the target of a link) and puts it in its place, so the
// file must not be write-protected and its folder must take a new file. A
// folder that does not, beside a writable file, would refuse every save.
static bool writableInPlace(const QString &shipped)
{
    const QString target = replaceTarget(shipped, nullptr);
    if (target.isEmpty())
        return false;
    const QFileInfo dir(QFileInfo(target).absolutePath());
    return dir.exists() && dir.isWritable();
}

// Whether the user's copy was written after the shipped file: it holds the
// latest script, kept there while the shipped one could not be written.
static bool userCopyNewer(const QString &user, const QString &shipped)
{
    const QFileInfo copy(user), own(shipped);
    return copy.exists() && (!own.exists() || copy.lastModified() > own.lastModified());
}

static bool userCopyUsed(const QString &relative)
{
    const QString shipped = sysFile(relative);
    return !writableInPlace(shipped) || userCopyNewer(userSysFile(relative), shipped);
}

QString writableSysFile(const QString &relative)
{
    if (!userCopyUsed(relative))
        return sysFile(relative);
    const QString user = userSysFile(relative);
    QDir().mkpath(QFileInfo(user).absolutePath());
    return user;
}

QString readableSysFile(const QString &relative)
{
    const QString user = userSysFile(relative);
    if (QFileInfo::exists(user) && userCopyUsed(relative))
        return user;
    return sysFile(relative);
}

QString userCopyReason(const QString &relative)
{
    const QString shipped = sysFile(relative);
    if (!writableInPlace(shipped)) {
        const QString target = replaceTarget(shipped, nullptr);
        if (target.isEmpty())
            return QStringLiteral("%1 is %2")
                .arg(QDir::toNativeSeparators(shipped),
                     QFileInfo(shipped).isDir() ? QStringLiteral("a folder") : QStringLiteral("write-protected"));
        const QString folder = folderRefusal(target);
        return folder.isEmpty() ? QStringLiteral("its folder %1 cannot be written")
                                      .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()))
                                : folder;
    }
    if (userCopyNewer(userSysFile(relative), shipped))
        return QStringLiteral("it is newer than %1").arg(QDir::toNativeSeparators(shipped));
    return QString();
}

} // namespace Paths
