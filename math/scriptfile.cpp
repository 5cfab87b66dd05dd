#include "scriptfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (why)
            *why = failure(path, file.errorString());
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (why)
            *why = failure(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = failure(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ScriptFile
