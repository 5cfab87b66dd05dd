#pragma once
// Where the program finds its data tree "sys/" and where it may write.

#include <QString>

namespace Paths {

// The folder of the executable, as the data paths are built from it.
QString appDir();

// appDir() + "/sys/" + relative: a data file shipped with the program.
QString sysFile(const QString &relative);

// A file the program writes (the math script kept between runs). It lives in the
// data tree when that folder is a folder that is writable, otherwise (an installed, read-only
// program) in the user's own data folder under the same relative path, and
// stays there while the user's copy is the newer of the two (written there
// while the data tree could not be written): a later start must not hide it
// behind the shipped file, nor the next save write past it. The folder is
// created when missing.
QString writableSysFile(const QString &relative);

// Where to read a file the program also writes: the one writableSysFile
// writes when it exists, otherwise the shipped one.
QString readableSysFile(const QString &relative);

// What the log says of where subject (the file at relative) is read and
// kept, whenever that is not simply the shipped file: "<subject> is read from
// and kept in <the user's copy>, since its folder … cannot be written
// (Permission denied)" ("… is write-protected", "it is newer than …", "there
// is none in <the shipped file's folder>"), and, whenever both copies are
// there and differ, which one is read and where the other is left ("; the
// other copy, …, differs from it and is left as it is"). A reason names only
// files that are there; a folder in a copy's place is no copy. wasRead: the
// start could read the file it was to read; when it could not, the note says
// only where the script is kept ("<subject> is kept in …"). Empty when the
// shipped file is read and kept and no other copy differs from it.
QString keptCopyNote(const QString &relative, const QString &subject, bool wasRead);

} // namespace Paths
