#include "scriptfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "calc/math/calculator.h"

namespace ScriptFile {

static QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

bool read(const QString &path, QString *text, QString *why, Reading *reading)
{
    QFile file(path);
    // Binary: the line ends of every encoding are handled after decoding.
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = failure(path, file.errorString());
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
