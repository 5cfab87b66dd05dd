#include "scriptfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plot/filereplace.h"

#include "calc/math/calculator.h"

#include <cerrno>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ScriptFile {

static QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Why a file does not open for reading. Qt has no words for some failures (a
// loop of links gives "Unknown error"): the system is asked again for its own.
static QString openFailure(const QFile &file)
{
    QString reason = file.errorString();
#if defined(Q_OS_UNIX)
    if (reason.isEmpty() || reason == QLatin1String("Unknown error")) {
        const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
        if (fd >= 0)
            ::close(fd);
        else
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
#endif
    return reason;
}

bool read(const QString &path, QString *text, QString *why, Reading *reading)
{
    QFile file(path);
    // Binary: the line ends of every encoding are handled after decoding.
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = failure(path, openFailure(file));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (why)
            *why = failure(path, file.errorString());
        return false;
    }
    const ScriptFileText script = readScriptFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (text)
        *text = QString::fromUtf8(script.text.data(), static_cast<int>(script.text.size()));
    if (reading) {
        reading->notes.clear();
        for (const std::string &note :
             scriptFileNotes(QFileInfo(path).fileName().toStdString(), script))
            reading->notes << QString::fromStdString(note);
        reading->lossy = script.lossy();
    }
    return true;
}

bool write(const QString &path, const QString &text, QString *why)
{
    // A script is small enough to sit in the file's buffer until the commit,
    // whose flush failure would go unnoticed: the whole-file writer checks it.
    QString reason;
    if (writeWholeFile(path, text.toUtf8(), QIODevice::Text, &reason))
        return true;
    if (why)
        *why = failure(path, reason);
    return false;
}

} // namespace ScriptFile
