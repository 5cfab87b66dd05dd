#include "scriptfile.h"

#include <QDir>
#include <QFile>

#include "plot/filereplace.h"

namespace ScriptFile {

static QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

bool read(const QString &path, QString *text, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (why)
            *why = failure(path, file.errorString());
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (why)
            *why = failure(path, file.errorString());
        return false;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (text)
        *text = QString::fromUtf8(bytes);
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
