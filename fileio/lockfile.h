#pragma once
// The lock file that copies of the program take in turn while one of them
// writes a file they share (the kept math script). QLockFile takes a free lock
// and takes over one that a copy no longer running left behind; it waits for
// any other lock as if a copy held it, and its caller could only blame one.
// A lock that no copy holds and that cannot be taken over (a folder of that
// name, a file this user cannot read, open or remove, a lock beside it that
// stays) stays so for ever: the file in the way is named with what is wrong
// with it, at once, and whether this user can remove it. One that is not a
// regular file (a FIFO, whose open would wait for a writer for good) is never
// opened; nor is the lock beside it that a lock left behind is taken over
// under, which is named in its turn when it is not a regular file (a folder,
// a FIFO).

#include <QString>

class QLockFile;

struct LockTaking
{
    enum State {
        Taken,           // the lock is held now
        NoLockHere,      // the folder takes no lock file (not writable): nothing to take turns with
        HeldByAnother,   // another running copy held it all the time given
        Blocked,         // no copy holds it, and it cannot be taken over: see problem
    };
    State state = Taken;
    // Blocked: what is wrong with the lock file, as the end of a sentence whose
    // subject it is: "is a folder", "cannot be read (Permission denied)".
    QString problem;
    // Blocked: the file whose removal lets the lock be taken again: the lock
    // file, or the one beside it that a lock left behind is taken over under.
    QString inTheWay;
    // Blocked: empty when this user can remove inTheWay; else who can and why
    // this user cannot, to follow "but": "only its owner (root) or an
    // administrator can: its folder /srv/q lets only a file's owner remove it".
    QString removal;
};

// Takes lock, whose file is path, waiting at most waitMs while another running
// copy of a program holds it. The stale time set on lock decides, as it does
// for QLockFile, when a lock left behind may be taken over.
LockTaking takeLockFile(QLockFile &lock, const QString &path, int waitMs);
