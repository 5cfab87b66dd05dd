#pragma once
// The datasheet library index (sys/library.dat): a hand-written text file that
// names the documents' root folder, the viewer, and a tree of categories with
// one line per document. Reading it needs no main window: the tree it builds
// goes into any QTreeWidget, so it can be checked on its own.

#include <QMap>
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
};

// Skipped lines of the index listed one by one before the rest are counted.
constexpr int libraryListedProblems = 10;

// Levels of categories the tree holds, the top-level category being the first.
// A sub-category that would nest deeper is skipped (its documents go to the
// deepest category above it): the tree view lays out and paints nested items
// recursively, so an index nested some thousands of levels deep would overflow
// the stack at every start.
constexpr int libraryMaxDepth = 100;

// Reads the index text into tree (emptied first) and returns the rest. Lines
// end in LF, CR LF or a lone CR; a byte-order mark at the start is skipped. Category
// items and the automatic "Root" container carry -1 in their user data
// (column 0, Qt::UserRole), documents their running number. Malformed lines are
// skipped, each named in problems, as are sub-categories nested deeper than
// libraryMaxDepth; reading always goes on to the end. Relative
// icon paths on category lines are taken from baseDir. The tree is left fully
// expanded.
LibraryIndexContents readLibraryIndex(const QString &text, QTreeWidget *tree, const QString &baseDir);

// Where a document lies: the root text directly followed by the file text, as
// the index writes them (a root ends with its separator). A path that is still
// relative is taken from baseDir (the program's folder), never from whatever the
// working folder happens to be.
QString libraryFullPath(const QString &root, const QString &file, const QString &baseDir);

// The tree icon's resource for a document file, chosen by its extension in any
// letter case: pdf.png, img.png (.png, .jpg) or txt.png; empty for other files.
QString libraryIconFor(const QString &file);
