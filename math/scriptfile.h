#pragma once
// Math script files (.ms): the editor's plain text, stored as UTF-8.

#include <QString>

namespace ScriptFile {

// Reads the script at path. Line ends become "\n", a leading byte-order mark
// is dropped and the text ends at the first NUL byte. When the file cannot be
// read, answers false and *why says so (text is then left as it was).
bool read(const QString &path, QString *text, QString *why);

// Writes text to path as UTF-8 through a temporary file that replaces path only
// once it has been written completely, so a failed save leaves the old file
// whole. When the file cannot be written, answers false and *why says so.
bool write(const QString &path, const QString &text, QString *why);

} // namespace ScriptFile
