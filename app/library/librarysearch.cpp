#include "librarysearch.h"

QStringList librarySearchWords(const QString &text)
{
    return text.simplified().split(QLatin1Char(' '));
}

bool libraryTitleMatches(const LibraryEntry &entry, const QStringList &words)
{
    for (const QString &word : words) {
        if (entry.title.contains(word, Qt::CaseInsensitive))
            return true;
        for (const QString &keyword : entry.keywords)
            if (keyword.compare(word, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

bool libraryTextMatches(const QString &text, const QStringList &words)
{
    if (text.isEmpty())
        return false;
    for (const QString &word : words)
        if (text.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

QList<int> libraryTitleHits(const QMap<int, LibraryEntry> &entries, const QStringList &words)
{
    QList<int> hits;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (libraryTitleMatches(it.value(), words))
            hits << it.key();
    return hits;
}
