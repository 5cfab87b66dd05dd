#include "fileio/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fileio/filereplace.h"

#include <algorithm>
#include <new>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Large enough that the reading costs no more than a mapped file, small
// enough that a progress dialog moves and can be cancelled.
constexpr std::int64_t chunk = 4 << 20;

QString changedText(std::int64_t before, std::int64_t after)
{
    if (after < before)
        return QStringLiteral("it changed while it was read (cut from %1 to %2 bytes)").arg(before).arg(after);
    if (after > before)
        return QStringLiteral("it changed while it was read (grew from %1 bytes)").arg(before);
    return QStringLiteral("it changed while it was read");
}

// What one reading takes of a file, and where its bytes go.
struct Reading
{
    std::int64_t limit = -1;      // read at most this many bytes (the head); -1: the whole file
    std::int64_t maxWhole = -1;   // a larger file is not read at all; -1: any size
    FileReadProgress progress;
    FilePieces take;              // the pieces go here, one buffer reused; empty: into out.bytes
};

// Where the next bytes are read to: their own place in out.bytes, or the one
// buffer of a reading in pieces.
char *readTarget(FileBytes &out, std::string &buffer, const Reading &reading, std::int64_t done)
{
    return reading.take ? &buffer[0] : &out.bytes[static_cast<std::size_t>(done)];
}

// After n more bytes have come (done in all): hands a piece on, tells the
// progress; false when either asked to stop, which cancels the reading.
bool tookPiece(FileBytes &out, const char *piece, std::int64_t n, std::int64_t done, std::int64_t size,
               const Reading &reading)
{
    if ((reading.take && !reading.take(std::string_view(piece, static_cast<std::size_t>(n)), done, size))
        || (reading.progress && !reading.progress(done, size))) {
        out.cancelled = true;
        out.bytes.clear();
        return false;
    }
    return true;
}

bool reserveBytes(FileBytes &out, std::int64_t size)
{
    try {
        out.bytes.resize(static_cast<std::size_t>(size));
        return true;
    } catch (const std::bad_alloc &) {
        out.error = QStringLiteral("it is too large to read (%1 bytes)").arg(size);
    } catch (const std::length_error &) {
        out.error = QStringLiteral("it is too large to read (%1 bytes)").arg(size);
    }
    return false;
}

// The bytes a reading of a file of `whole` bytes takes (its head, or all of
// it), and the room for them: the whole head in out.bytes, or one piece.
// -1 where the file passes the bound of the whole or the room cannot be had.
std::int64_t planReading(FileBytes &out, std::string &buffer, const Reading &reading, std::int64_t whole)
{
    if (reading.maxWhole >= 0 && whole > reading.maxWhole) {
        out.tooLarge = true;
        return -1;
    }
    const std::int64_t size = reading.limit >= 0 ? std::min(whole, reading.limit) : whole;
    if (!reading.take)
        return reserveBytes(out, size) ? size : -1;
    buffer.resize(static_cast<std::size_t>(std::min(chunk, size)));
    return size;
}

#if defined(Q_OS_UNIX)

QString notRegularText()
{
    return QStringLiteral("it is not a regular file (a FIFO, a device or a socket)");
}

bool sameVersion(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

struct Closer
{
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens path for reading when it is a regular file; else -1, with the reason
// in out.error.
int openRegular(const QString &path, FileBytes &out, struct stat &before)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all (and a device without its driver
        // may not be): its kind is the reason, not "No such device or address".
        struct stat kind;
        if (::stat(name.constData(), &kind) == 0 && !S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode)) {
            out.error = notRegularText();
            return -1;
        }
        out.error = systemReason(error);
        struct stat link;
        out.absent = error == ENOENT && ::lstat(name.constData(), &link) != 0 && errno == ENOENT;
        return -1;
    }
    Closer closer{fd};
    if (::fstat(fd, &before) != 0) {
        out.error = systemReason(errno);
        return -1;
    }
    if (S_ISDIR(before.st_mode)) {
        out.error = QStringLiteral("it is a folder");
        return -1;
    }
    if (!S_ISREG(before.st_mode)) {
        out.error = notRegularText();
        return -1;
    }
    out.fileSize = before.st_size;
    closer.fd = -1;
    return fd;
}

QString problemOf(const QString &path)
{
    FileBytes out;
    struct stat info;
    Closer closer{openRegular(path, out, info)};
    return out.error;
}

FileBytes readFile(const QString &path, const Reading &reading)
{
    FileBytes out;
    struct stat before;
    const int fd = openRegular(path, out, before);
    if (fd < 0)
        return out;
    Closer closer{fd};

    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    const std::int64_t whole = before.st_size;
    std::string buffer;
    const std::int64_t size = planReading(out, buffer, reading, whole);
    if (size < 0)
        return out;
    std::int64_t done = 0;
    while (done < size) {
        char *target = readTarget(out, buffer, reading, done);
        const ssize_t n = ::read(fd, target, static_cast<std::size_t>(std::min(chunk, size - done)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            out.error = systemReason(errno);
            out.bytes.clear();
            return out;
        }
        if (n == 0) {
            struct stat now;
            out.error = changedText(size, ::fstat(fd, &now) == 0 ? std::int64_t(now.st_size) : done);
            out.bytes.clear();
            return out;
        }
        done += n;
        if (!tookPiece(out, target, n, done, size, reading))
            return out;
    }
    // Past the end of the whole file nothing more may come; a head has more.
    ssize_t more = 0;
    if (size == whole) {
        char extra;
        do
            more = ::read(fd, &extra, 1);
        while (more < 0 && errno == EINTR);
    }
    struct stat after;
    const bool stated = ::fstat(fd, &after) == 0;
    if (more != 0 || !stated || !sameVersion(before, after)) {
        std::int64_t now = stated ? std::int64_t(after.st_size) : whole;
        if (more > 0 && now <= whole)
            now = whole + 1;
        out.error = changedText(whole, now);
        out.bytes.clear();
        return out;
    }
    out.ok = true;
    return out;
}

#else

// Opens file for reading when it is a regular file; else false, with the
// reason in out.error.
bool openRegular(QFile &file, FileBytes &out)
{
    const QFileInfo info(file.fileName());
    if (info.isDir()) {
        out.error = QStringLiteral("it is a folder");
        return false;
    }
    if (info.exists() && !info.isFile()) {
        out.error = QStringLiteral("it is not a regular file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        out.absent = !info.exists() && !info.isSymLink();
        return false;
    }
    out.fileSize = file.size();
    return true;
}

QString problemOf(const QString &path)
{
    FileBytes out;
    QFile file(path);
    openRegular(file, out);
    return out.error;
}

FileBytes readFile(const QString &path, const Reading &reading)
{
    FileBytes out;
    QFile file(path);
    if (!openRegular(file, out))
        return out;
    const std::int64_t whole = file.size();
    std::string buffer;
    const std::int64_t size = planReading(out, buffer, reading, whole);
    if (size < 0)
        return out;
    std::int64_t done = 0;
    while (done < size) {
        char *target = readTarget(out, buffer, reading, done);
        const qint64 n = file.read(target, std::min(chunk, size - done));
        if (n <= 0) {
            out.error = n < 0 ? file.errorString() : changedText(size, done);
            out.bytes.clear();
            return out;
        }
        done += n;
        if (!tookPiece(out, target, n, done, size, reading))
            return out;
    }
    char extra;
    if (size == whole && file.read(&extra, 1) != 0) {
        out.error = changedText(size, size + 1);
        out.bytes.clear();
        return out;
    }
    out.ok = true;
    return out;
}

#endif

// The reading of a named file.
FileBytes readNamed(const QString &path, const Reading &reading)
{
    if (path.isEmpty()) {
        FileBytes out;
        out.error = QStringLiteral("no file is named");
        return out;
    }
    return readFile(path, reading);
}

} // namespace

FileBytes readRegularFile(const QString &path, const FileReadProgress &progress)
{
    Reading reading;
    reading.progress = progress;
    return readNamed(path, reading);
}

FileBytes readRegularFileHead(const QString &path, std::int64_t limit)
{
    Reading reading;
    reading.limit = std::max<std::int64_t>(limit, 0);
    return readNamed(path, reading);
}

FileBytes readRegularFileInPieces(const QString &path, std::int64_t maxBytes, const FilePieces &take)
{
    Reading reading;
    reading.maxWhole = std::max<std::int64_t>(maxBytes, 0);
    reading.take = take;
    return readNamed(path, reading);
}

QString regularFileProblem(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no file is named");
    return problemOf(path);
}

QString fileReadError(const QString &path, const FileBytes &read)
{
    return QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), read.error);
}
