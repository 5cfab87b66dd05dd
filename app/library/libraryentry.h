#pragma once
// One document of the datasheet library index (sys/library.dat).

#include <QString>
#include <QStringList>

struct LibraryEntry
{
    QString title;        // shown in the tree and in search results
    QString file;         // path relative to the library root, as written in the index
    QStringList keywords; // search words; may be empty
};
