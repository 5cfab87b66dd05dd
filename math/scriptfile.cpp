#include "scriptfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fileio/filereplace.h"

#include "calc/math/calculator.h"
#include "calc/math/textencoding.h"
#include "fileio/regularfile.h"

namespace ScriptFile {

static QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

bool read(const QString &path, QString *text, QString *why, Reading *reading, qint64 limit)
{
    // Read as the other outside files are: a regular file only (a FIFO in the
    // kept script's place must not hold up the start), with the system's own
    // words for a failure; the line ends of every encoding are handled after
    // decoding.
    const FileBytes file = limit >= 0 ? readRegularFileHead(path, limit) : readRegularFile(path);
    if (!file.ok) {
        if (why)
            *why = failure(path, file.error);
        return false;
    }
    const ScriptFileText script =
        limit >= 0 ? readScriptFileHead(file.bytes, std::uint64_t(file.fileSize), std::uint64_t(limit))
                   : readScriptFile(file.bytes);
    if (text)
        *text = QString::fromUtf8(script.text.data(), static_cast<int>(script.text.size()));
    if (reading) {
        reading->notes.clear();
        for (const std::string &note :
             scriptFileNotes(QFileInfo(path).fileName().toStdString(), script))
            reading->notes << QString::fromStdString(note);
        reading->lossy = script.lossy();
        reading->fileSize = file.fileSize;
        // A file read whole is saved with the system's line ends and no
        // mark; one read with loss is never saved over.
        const std::string layout =
            script.lossy() ? std::string()
                           : textLayoutNote(QFileInfo(path).fileName().toStdString(), file.bytes, script.encoding);
        if (!layout.empty())
            reading->notes << QString::fromStdString(layout);
    }
    return true;
}

qint64 writtenSize(const QString &text)
{
    return writtenFileSize(text.toUtf8(), QIODevice::Text);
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
