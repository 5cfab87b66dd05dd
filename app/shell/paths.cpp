#include "paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "fileio/regularfile.h"
#include "fileio/filereplace.h"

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
    return dir.isDir() && dir.isWritable();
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

namespace {

enum class Likeness
{
    Same,
    Different,
    Unknown,   // one cannot be read (or is far larger than a kept file)
};

Likeness compareFiles(const QString &one, const QString &other)
{
    constexpr std::int64_t readAtMost = 16 << 20;
    const FileBytes a = readRegularFileHead(one, readAtMost);
    const FileBytes b = readRegularFileHead(other, readAtMost);
    if (!a.ok || !b.ok)
        return Likeness::Unknown;
    if (a.fileSize != b.fileSize)
        return Likeness::Different;
    if (a.bytes != b.bytes)
        return Likeness::Different;
    return a.fileSize > readAtMost ? Likeness::Unknown : Likeness::Same;
}

} // namespace

// Whether a copy of the file is there: a folder in its place is none.
static bool copyThere(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isDir();
}

QString keptCopyNote(const QString &relative, const QString &subject, bool wasRead)
{
    const QString shipped = sysFile(relative);
    const QString user = userSysFile(relative);
    const bool userUsed = userCopyUsed(relative);
    const bool shippedThere = copyThere(shipped);
    const bool userThere = copyThere(user);
    const Likeness likeness = shippedThere && userThere ? compareFiles(shipped, user) : Likeness::Same;
    const bool bothDiffer = likeness != Likeness::Same;
    if (!userUsed && !bothDiffer)
        return QString();

    const QString kept = userUsed ? user : shipped;
    const QString read = userUsed && userThere ? user : shipped;
    const QString other = userUsed ? shipped : user;
    auto native = [](const QString &path) { return QDir::toNativeSeparators(path); };
    // Only a file that was read is said to be.
    const bool readThere = wasRead && copyThere(read);
    QString note = !readThere    ? QStringLiteral("%1 is kept in %2").arg(subject, native(kept))
                   : read == kept ? QStringLiteral("%1 is read from and kept in %2").arg(subject, native(kept))
                                  : QStringLiteral("%1 is read from %2 and kept in %3")
                                        .arg(subject, native(read), native(kept));
    // Every reason names only files that are there.
    if (!writableInPlace(shipped)) {
        const QString target = replaceTarget(shipped, nullptr);
        QString why;
        if (target.isEmpty()) {
            why = QStringLiteral("%1 is %2").arg(native(shipped), QFileInfo(shipped).isDir()
                                                                      ? QStringLiteral("a folder")
                                                                      : QStringLiteral("write-protected"));
        } else {
            why = folderRefusal(target);
            if (why.isEmpty())
                why = QStringLiteral("its folder %1 cannot be written").arg(native(QFileInfo(target).absolutePath()));
        }
        note += QStringLiteral(", since ") + why;
    } else if (!shippedThere) {
        note += QStringLiteral(", since there is none in %1").arg(native(QFileInfo(shipped).absolutePath()));
    } else if (userUsed || QFileInfo(user).lastModified() < QFileInfo(shipped).lastModified()) {
        note += bothDiffer ? QStringLiteral(", since it is newer than the other copy")
                           : QStringLiteral(", since it is newer than %1").arg(native(shipped));
    } else {
        note += QStringLiteral(", since the other copy is not newer");
    }
    if (bothDiffer)
        note += likeness == Likeness::Different
                    ? QStringLiteral("; the other copy, %1, differs from it and is left as it is").arg(native(other))
                    : QStringLiteral("; the other copy, %1, is left as it is").arg(native(other));
    return note + QLatin1Char('.');
}

} // namespace Paths
