#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString writableSysFile(const QString &relative)
{
    const QString shipped = sysFile(relative);
    const QFileInfo info(shipped);
    const QFileInfo dir(info.absolutePath());
    const bool writable = info.exists() ? info.isWritable() : (dir.exists() && dir.isWritable());
    if (writable)
        return shipped;
    const QString user = userSysFile(relative);
    QDir().mkpath(QFileInfo(user).absolutePath());
    return user;
}

QString readableSysFile(const QString &relative)
{
    const QString user = userSysFile(relative);
    const QString shipped = sysFile(relative);
    if (QFileInfo::exists(user) && !QFileInfo(shipped).isWritable())
        return user;
    return shipped;
}

} // namespace Paths
