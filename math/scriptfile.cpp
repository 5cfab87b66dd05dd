#include "scriptfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plot/filereplace.h"

#include "calc/math/calculator.h"
#include "fileio/regularfile.h"

namespace ScriptFile {

static QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Characters that are no line end in the file but start a new line in the
// editor (its document breaks its text there): a saved script holds a line
// end in their place. Said as the file is read, before anything is saved.
static QString newLineCharactersNote(const QString &fileName, const QString &text)
{
    int count = 0, first = -1;
    QStringList found;
    for (const QChar mark : {QChar(QChar::ParagraphSeparator), QChar(0xFDD0), QChar(0xFDD1)}) {
        const int at = text.indexOf(mark);
        if (at < 0)
            continue;
        found << QStringLiteral("U+") + QString::number(mark.unicode(), 16).toUpper();
        count += text.count(mark);
        first = first < 0 ? at : qMin(first, at);
    }
    if (count == 0)
        return QString();
    const QString line = QString::number(text.leftRef(first).count(QLatin1Char('\n')) + 1);
    if (count == 1)
        return QStringLiteral("%1 holds 1 character that starts a new line in the editor (%2), on line %3; a "
                              "saved script holds a line end in its place.")
            .arg(fileName, found.first(), line);
    return QStringLiteral("%1 holds %2 characters that start a new line in the editor (%3), the first on line "
                          "%4; a saved script holds a line end in place of each.")
        .arg(fileName, QString::number(count), found.join(QStringLiteral(", ")), line);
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
    const QString decoded = QString::fromUtf8(script.text.data(), static_cast<int>(script.text.size()));
    if (text)
        *text = decoded;
    if (reading) {
        reading->notes.clear();
        const QString fileName = QFileInfo(path).fileName();
        for (const std::string &note : scriptFileNotes(fileName.toStdString(), script))
            reading->notes << QString::fromStdString(note);
        const QString newLines = newLineCharactersNote(fileName, decoded);
        if (!newLines.isEmpty())
            reading->notes << newLines;
        reading->lossy = script.lossy();
        reading->fileSize = file.fileSize;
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
