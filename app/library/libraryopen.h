#pragma once
// Opening a library document: in the viewer that the index names, or with the
// desktop's default opener when it names none.

#include <QString>
#include <QStringList>

#include "desktopopener.h"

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

// Checks that the document is a regular file that can be read, then starts the
// viewer and lets it go, or hands the document to the desktop's opener
// (openWithDesktop). Returns false with a reason when the document cannot be
// opened or nothing could be started. The desktop's opener is watched until
// it ends; when it fails, failedLater hears why (from the event loop, so the
// caller may be gone by then: it must check).
bool openLibraryDocument(const QString &viewerText, const QString &document,
                         const QString &appDir, QString *error,
                         const OpenFailure &failedLater = OpenFailure());
