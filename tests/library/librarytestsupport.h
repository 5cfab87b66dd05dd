#pragma once
// Small fixtures of the library tests: real PDFs written with Qt, and stand-in
// programs (shell scripts) that record how they were called.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace LibraryTest {

// A folder name made of the characters a shell would act on.
QString hostileName();

// Writes a PDF of one page per text at path (each page shows its text), with
// the document title given. Returns false when it could not be written.
bool writePdf(const QString &path, const QString &title, const QStringList &pages);

// Puts something that is no regular file at path, by kind: "fifo" (a FIFO),
// "folder", "loop" (a link to itself) or "socket" (a socket's file); any other
// kind ("missing") puts nothing there. Returns false when it could not be made.
bool makeNotRegular(const QString &path, const QString &kind);

// Writes an executable shell script at path with the given body after "#!/bin/sh".
bool writeScript(const QString &path, const QString &body);

// A script that writes each of its arguments on a line of its own to
// recordPath and then exits with exitCode.
bool writeRecorder(const QString &path, const QString &recordPath, int exitCode = 0);

// The arguments a recorder wrote (empty when it has not run).
QStringList recordedArguments(const QString &recordPath);

// Sets the PATH while it lives and restores it after: puts a stand-in for a
// program that the code looks up there (the desktop's opener) in front, or
// leaves such a program out.
class ScopedPath
{
public:
    explicit ScopedPath(const QByteArray &path);
    ~ScopedPath();
    ScopedPath(const ScopedPath &) = delete;
    ScopedPath &operator=(const ScopedPath &) = delete;

    // The PATH with folder in front of what it holds now.
    static QByteArray withFirst(const QString &folder);

private:
    QByteArray saved;
};

} // namespace LibraryTest
