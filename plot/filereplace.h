#pragma once
// Writing a whole file so that it either arrives complete or not at all.

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writes content into a new file beside path and puts it in path's place only
// once every byte is on disk, so a failed write (a full disk, a folder that
// takes no file) leaves a file already at path as it was. mode may add
// QIODevice::Text. False when that fails, with the reason (the system's own
// words) in *reason.
bool writeWholeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                    QString *reason);

// The same, with a sentence for the user in *why (which names the path).
bool replaceFileContent(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                        QString *why);
