#include "paths.h"

#include <QCoreApplication>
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

QString writableSysFile(const QString &relative)
{
    const QString shipped = sysFile(relative);
    if (writableInPlace(shipped))
        return shipped;
    const QString user = userSysFile(relative);
    QDir().mkpath(QFileInfo(user).absolutePath());
    return user;
}

QString readableSysFile(const QString &relative)
{
    const QString user = userSysFile(relative);
    const QString shipped = sysFile(relative);
    if (QFileInfo::exists(user) && !writableInPlace(shipped))
        return user;
    return shipped;
}

} // namespace Paths
