#include "filereplace.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {
QString diskFull()
{
    return QCoreApplication::translate("DataPlot", "the disk is full");
}

// Bytes the file must hold: text mode writes CR LF for each line feed where
// that is the platform's line end.
qint64 expectedSize(const QByteArray &content, QIODevice::OpenMode mode)
{
#if defined(Q_OS_WIN)
    if (mode & QIODevice::Text)
        return content.size() + content.count('\n');
#else
    Q_UNUSED(mode);
#endif
    return content.size();
}
} // namespace

bool writeWholeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                    QString *reason)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    auto failure = [&file]() {
        return file.error() != QFileDevice::NoError ? file.errorString() : diskFull();
    };
    if (!file.open(QIODevice::WriteOnly | mode))
        return fail(file.errorString());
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
    if (file.size() != expectedSize(content, mode))
        return fail(diskFull());
#if defined(Q_OS_UNIX)
    // The commit syncs too but ignores the answer; a delayed write error (no
    // room after all, an I/O error) shows here. A file system that cannot sync
    // (EINVAL) is no failure of this file.
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        if (error != EINVAL)
            return fail(QString::fromLocal8Bit(std::strerror(error)));
    }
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
