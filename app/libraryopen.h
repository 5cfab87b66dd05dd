#pragma once
// Opening a library document: in the viewer that the index names, or with the
// desktop's default opener when it names none.

#include <QString>
#include <QStringList>

struct ViewerCommand
{
    QString program;       // empty: no viewer named, use the desktop's opener
    QStringList arguments; // the viewer's own options, then the document as one argument
};

// The viewer text of the index may hold the program followed by options, with
// double quotes around a part that has blanks. A program written as ".\name" or
// "./name" lies in the program's folder appDir. The document is added as one
// argument, whatever characters its path holds; a path that starts with "-"
// gets "./" in front, so the viewer cannot take it for an option.
ViewerCommand libraryViewerCommand(const QString &viewerText, const QString &document,
                                   const QString &appDir);

// Starts the viewer detached (or hands the document to the desktop's opener).
// Returns false with a reason when nothing could be started.
bool openLibraryDocument(const QString &viewerText, const QString &document,
                         const QString &appDir, QString *error);
