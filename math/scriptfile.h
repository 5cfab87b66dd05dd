#pragma once
// Math script files (.ms): the editor's plain text, stored as UTF-8.

#include <QString>
#include <QStringList>

namespace ScriptFile {

// What reading a script found besides its text.
struct Reading
{
    QStringList notes;    // log lines: an encoding other than UTF-8, what could not be read,
                          // characters that start a new line in the editor only, line ends
                          // or a byte-order mark that a save does not write
    bool lossy = false;   // the text is not all of the file (see ScriptFileText)
    qint64 fileSize = 0;  // the whole file's size in bytes
};

// Reads the script at path. A file that is not UTF-8 is read without loss: by
// the encoding its byte-order mark names, else as Windows-1252 (Latin-1). Line
// ends become "\n", a leading byte-order mark is dropped and the text ends at
// the first NUL character. When the file cannot be read, answers false and
// *why says so (text is then left as it was). With a limit of 0 or more, at
// most limit bytes of the file are read; a longer file gives the whole lines of
// that head (readScriptFileHead), and the reading is lossy.
bool read(const QString &path, QString *text, QString *why, Reading *reading = nullptr,
          qint64 limit = -1);

// Writes text to path as UTF-8 through a temporary file that replaces path only
// once it has been written completely, so a failed save leaves the old file
// whole. When the file cannot be written, answers false and *why says so.
bool write(const QString &path, const QString &text, QString *why);

// The size in bytes of the file that write() makes of text.
qint64 writtenSize(const QString &text);

} // namespace ScriptFile
