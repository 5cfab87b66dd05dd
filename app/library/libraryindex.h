#pragma once
// The datasheet library index (sys/library.dat): a hand-written text file that
// names the documents' root folder, the viewer, and a tree of categories with
// one line per document. Reading it needs no main window: the tree it builds
// goes into any QTreeWidget, so it can be checked on its own.

#include <QMap>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include "libraryentry.h"

class QTreeWidget;

// Everything one reading of the index yields besides the tree.
struct LibraryIndexContents
{
    QMap<int, LibraryEntry> entries; // by running number 0, 1, 2, ... in file order
    QString root;                    // from the "$root" line; empty without one
    QString reader;                  // viewer from the "$reader" line; empty without one
    // One text per line that was skipped, "line N: why", for the first
    // libraryListedProblems of them; then one that counts the others.
    QStringList problems;
    // What a bound left unread, one text each: "the start reads at most ...".
    QStringList leftOut;
};

// Skipped lines of the index listed one by one before the rest are counted.
constexpr int libraryListedProblems = 10;

// Levels of categories the tree holds, the top-level category being the first.
// A sub-category that would nest deeper is skipped (its documents go to the
// deepest category above it): the tree view lays out and paints nested items
// recursively, so an index nested some thousands of levels deep would overflow
// the stack at every start.
constexpr int libraryMaxDepth = 100;

// Bounds on what the start reads of the index. A library index is written by
// hand: some hundreds, at most a few thousand lines, each well under a hundred
// characters (about 25 bytes for a document). Every bound lies far above that,
// and low enough that the largest index they let through adds well under a
// second and some tens of MB to the start: unbounded, an index of a million
// documents held the start for ten seconds and took a gigabyte, and one of a
// gigabyte ended it. What a bound leaves out is told in the log.
constexpr qint64 libraryMaxIndexBytes = 4 << 20; // of the file, whole lines only
constexpr int libraryMaxLines = 100000;          // lines read, comments included
constexpr int libraryMaxLineLength = 8192;       // characters of a line as written; a longer one is skipped
constexpr int libraryMaxItems = 20000;           // documents and categories in the tree

// The bounds as one value, so that a test can set small ones.
struct LibraryIndexLimits
{
    qint64 bytes = libraryMaxIndexBytes;
    int lines = libraryMaxLines;
    int lineLength = libraryMaxLineLength;
    int items = libraryMaxItems;
};

// The index file's text as the start reads it: only from a regular file (a
// FIFO in its place would hold the start for ever), and no more than maxBytes
// of it, cut back to its last whole line. The file beyond is never read. The
// bytes are decoded as the Math tab's text files are: UTF-8, or the encoding
// that its byte-order mark names, or Windows-1252 (Latin-1) when it is not
// UTF-8; the note says which.
struct LibraryIndexText
{
    bool ok = false;
    QString text;    // decoded
    QString error;   // why it cannot be read, in the system's words
    QString leftOut; // what the bound left unread; empty when the file was read whole
    QString note;    // "library.dat is not UTF-8: read as ..."; empty for UTF-8
};
LibraryIndexText readLibraryIndexFile(const QString &path, qint64 maxBytes = libraryMaxIndexBytes);

// Reads the index text into tree (emptied first) and returns the rest. Lines
// end in LF, CR LF or a lone CR; a byte-order mark at the start is skipped. Category
// items and the automatic "Root" container carry -1 in their user data
// (column 0, Qt::UserRole), documents their running number. Malformed lines are
// skipped, each named in problems, as are sub-categories nested deeper than
// libraryMaxDepth and lines longer than limits.lineLength. Reading goes on to
// the end, unless limits.lines lines are read or the tree holds limits.items
// items: it stops there, and leftOut tells which lines were not read. Relative
// icon paths on category lines are taken from baseDir. The tree is left fully
// expanded.
LibraryIndexContents readLibraryIndex(const QString &text, QTreeWidget *tree, const QString &baseDir,
                                      const LibraryIndexLimits &limits = LibraryIndexLimits());

// Where a document lies: the root text directly followed by the file text, as
// the index writes them (a root ends with its separator). A path that is still
// relative is taken from baseDir (the program's folder), never from whatever the
// working folder happens to be.
QString libraryFullPath(const QString &root, const QString &file, const QString &baseDir);

// The tree icon's resource for a document file, chosen by its extension in any
// letter case: pdf.png, img.png (.png, .jpg) or txt.png; empty for other files.
QString libraryIconFor(const QString &file);
