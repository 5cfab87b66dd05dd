#pragma once
// Matching the library's documents against the words of a search.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "libraryentry.h"

// The words of a search text: simplified, then split at blanks. An empty text
// gives one empty word, which every title contains, so it lists everything.
QStringList librarySearchWords(const QString &text);

// True when one of the words is part of the title or equals one of the
// keywords as a whole, ignoring letter case in both.
bool libraryTitleMatches(const LibraryEntry &entry, const QStringList &words);

// True when the text is not empty and contains one of the words, ignoring case.
bool libraryTextMatches(const QString &text, const QStringList &words);

// Running numbers of the documents whose title or keywords match, in index
// order; each document once, and documents that share a title each on their own.
QList<int> libraryTitleHits(const QMap<int, LibraryEntry> &entries, const QStringList &words);
