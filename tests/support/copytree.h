#pragma once

// Copies every file below `from` to the same place below `to`, making the
// folders on the way: the tests that start the program from a copy of its
// folder (with one data file changed) build that copy with it.
//
// Other tests run at the same time in the same program folder, and a window
// they start and close keeps its script there: its lock and the temporary
// file it writes the script through come and go. A file gone between the
// listing and its copy is no part of the tree, so it is left out; any other
// failure to copy still fails.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        if (!QFile::copy(src, dst) && QFileInfo::exists(src))
            return false;
    }
    return true;
}
