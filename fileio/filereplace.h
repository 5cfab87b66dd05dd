#pragma once
// Writing a whole file so that it either arrives complete or not at all.

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The system's words for an error number ("No space left on device").
QString systemReason(int error);

// Writes content into a new file beside path and puts it in path's place only
// once every byte is on disk, so a failed write (a full disk, a folder that
// takes no file) leaves a file already at path as it was. mode may add
// QIODevice::Text. A symbolic link at path is written through (its target gets
// the content), and an existing file that is write-protected is refused (see
// replaceTarget). False when that fails, with the reason (the system's own
// words) in *reason.
bool writeWholeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                    QString *reason);

// The same, with a sentence for the user in *why (which names the path).
bool replaceFileContent(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                        QString *why);

// The bytes a file written with content in mode holds.
qint64 writtenFileSize(const QByteArray &content, QIODevice::OpenMode mode);

// The file that a save to path replaces, for a writer that makes its own file
// beside the target: path itself, or the file a symbolic link at path leads
// to. Empty, with the reason in *reason, when an existing file there must not
// be replaced: it is write-protected (no write permission for this user, or
// none for anybody, which is honoured even when the program runs with the
// rights to ignore it), or it is a folder.
QString replaceTarget(const QString &path, QString *reason);

// Why the folder of target takes no new file, when that is what stops a save
// there, the true reason first: "its folder /srv/data/notes.txt is not a
// folder" (a plain file in its place), "its folder /srv/data cannot be written
// (Permission denied)" ("(Read-only file system)"), or "its folder /srv/data/q
// does not exist", with why it could not be made when the folder above it
// says so ("and cannot be made: /srv/data cannot be written (Permission
// denied)", "... /srv/data is not a folder"). Empty when the folder takes new
// files (a full disk shows in the write itself).
QString folderRefusal(const QString &target);
