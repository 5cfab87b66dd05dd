#pragma once
// Where the program finds its data tree "sys/" and where it may write.

#include <QString>

namespace Paths {

// The folder of the executable, as the data paths are built from it.
QString appDir();

// appDir() + "/sys/" + relative: a data file shipped with the program.
QString sysFile(const QString &relative);

// A file the program writes (the math script kept between runs). It lives in the
// data tree when that folder is writable, otherwise (an installed, read-only
// program) in the user's own data folder under the same relative path, and
// stays there while the user's copy is the newer of the two (written there
// while the data tree could not be written): a later start must not hide it
// behind the shipped file, nor the next save write past it. The folder is
// created when missing.
QString writableSysFile(const QString &relative);

// Where to read a file the program also writes: the one writableSysFile
// writes when it exists, otherwise the shipped one.
QString readableSysFile(const QString &relative);

// Why writableSysFile is the user's copy, for the log: "its folder … cannot
// be written (Permission denied)", "… is write-protected", "it is newer
// than …"; empty when it is the shipped file.
QString userCopyReason(const QString &relative);

} // namespace Paths
