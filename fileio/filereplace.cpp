#include "fileio/filereplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

namespace {
QString diskFull()
{
    return QCoreApplication::translate("DataPlot", "the disk is full");
}

#if defined(Q_OS_UNIX)
// Every byte through the system's own write, so that a failure comes with the
// system's reason: Qt's buffered write reports a failed flush without one
// ("Unknown error"), and a short write without any error at all.
bool writeAll(int fd, const QByteArray &content, int *error)
{
    const char *data = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(qMin<qint64>(left, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}
#endif
} // namespace

qint64 writtenFileSize(const QByteArray &content, QIODevice::OpenMode mode)
{
    // Text mode writes CR LF for each line feed where that is the platform's
    // line end.
#if defined(Q_OS_WIN)
    if (mode & QIODevice::Text)
        return content.size() + content.count('\n');
#else
    Q_UNUSED(mode);
#endif
    return content.size();
}

QString folderRefusal(const QString &target)
{
#if defined(Q_OS_UNIX)
    // What the folder is comes first: asked whether it can be written, the
    // system blames the rights of a plain file in its place ("Permission
    // denied": it cannot be entered), where the truth is that it is no
    // folder at all.
    const QString folder = QFileInfo(target).absolutePath();
    const QString native = QDir::toNativeSeparators(folder);
    struct stat there = {};
    if (::stat(QFile::encodeName(folder).constData(), &there) == 0) {
        if (!S_ISDIR(there.st_mode))
            return QCoreApplication::translate("DataPlot", "its folder %1 is not a folder").arg(native);
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
            return QString();
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            return QCoreApplication::translate("DataPlot", "its folder %1 cannot be written (%2)")
                .arg(native, systemReason(error));
        return QString();
    }
    if (errno != ENOENT && errno != ENOTDIR)
        return QString();
    // The folder is not there (the user's data folder that could not be
    // made, a folder removed since it was chosen, a path typed through a
    // file): the system would blame the file. The nearest folder above it
    // that is there says why it is missing.
    const QString missing = QCoreApplication::translate("DataPlot", "its folder %1 does not exist").arg(native);
    for (QString above = folder;;) {
        const QString up = QFileInfo(above).absolutePath();
        if (up == above)
            return missing;
        above = up;
        if (::stat(QFile::encodeName(above).constData(), &there) != 0)
            continue;
        if (!S_ISDIR(there.st_mode))
            return missing + QCoreApplication::translate("DataPlot", " and cannot be made: %1 is not a folder")
                                 .arg(QDir::toNativeSeparators(above));
        if (::access(QFile::encodeName(above).constData(), W_OK | X_OK) == 0)
            return missing;
        const QString reason = systemReason(errno);
        return missing + QCoreApplication::translate("DataPlot", " and cannot be made: %1 cannot be written (%2)")
                             .arg(QDir::toNativeSeparators(above), reason);
    }
#else
    Q_UNUSED(target);
    return QString();
#endif
}

QString replaceTarget(const QString &path, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QString();
    };
    // A link is followed to the file it leads to, as QSaveFile does; a loop of
    // links leads nowhere, and replacing it would turn the link into a file.
    QFileInfo file(path);
    QString target = path;
    if (file.isSymLink()) {
        int depth = 128;
        while (--depth && file.isSymLink())
            file.setFile(file.symLinkTarget());
        if (depth == 0)
            return refuse(systemReason(ELOOP));
        target = file.filePath();
    }
    file.setFile(target);
    if (file.exists()) {
        if (file.isDir())
            return refuse(QCoreApplication::translate("QSaveFile", "Filename refers to a directory"));
        const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!file.isWritable() || !(file.permissions() & anyWrite))
            return refuse(QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable")
                              .arg(path));
    }
    return target;
}

bool writeWholeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                    QString *reason)
{
    QString refused;
    const QString target = replaceTarget(path, &refused);
    if (target.isEmpty()) {
        if (reason)
            *reason = refused;
        return false;
    }
    QSaveFile file(target);
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
#if defined(Q_OS_UNIX)
    // Unbuffered: the bytes go to the file by the system's write below, which
    // says why when they do not arrive.
    // The new file is made beside the target: a folder that takes none is
    // what stands in the way, not the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode)) {
        const QString folder = folderRefusal(target);
        return fail(folder.isEmpty() ? file.errorString() : folder);
    }
    int error = 0;
    if (!writeAll(file.handle(), content, &error))
        return fail(systemReason(error));
    if (file.size() != writtenFileSize(content, mode))
        return fail(diskFull());
    // The commit syncs too but ignores the answer; a delayed write error (no
    // room after all, an I/O error) shows here. A file system that cannot sync
    // (EINVAL) is no failure of this file.
    if (::fsync(file.handle()) != 0) {
        const int syncError = errno;
        if (syncError != EINVAL)
            return fail(systemReason(syncError));
    }
#else
    auto failure = [&file]() {
        return file.error() != QFileDevice::NoError ? file.errorString() : diskFull();
    };
    if (!file.open(QIODevice::WriteOnly | mode)) {
        const QString folder = folderRefusal(target);
        return fail(folder.isEmpty() ? file.errorString() : folder);
    }
    // A write can come back short without an error (the disk filled up half
    // way), and the commit would then put a cut file in place: the count is
    // checked here.
    if (file.write(content) != content.size())
        return fail(failure());
    // A small content is still in the file's buffer. The commit would flush it,
    // but it does not look at whether that flush failed and renames the cut
    // file over the old one all the same: flush here, and check what arrived.
    if (!file.flush())
        return fail(failure());
    if (file.size() != writtenFileSize(content, mode))
        return fail(diskFull());
#endif
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool replaceFileContent(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                        QString *why)
{
    QString reason;
    if (writeWholeFile(path, content, mode, &reason))
        return true;
    if (why)
        *why = QCoreApplication::translate("DataPlot", "Cannot write %1:\n%2").arg(path, reason);
    return false;
}
