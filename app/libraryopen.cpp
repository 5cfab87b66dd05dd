#include "libraryopen.h"
#include "librarytools.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

ViewerCommand libraryViewerCommand(const QString &viewerText, const QString &document,
                                   const QString &appDir)
{
    ViewerCommand command;
    QStringList parts = QProcess::splitCommand(viewerText);
    if (parts.isEmpty() || parts.first().isEmpty())
        return command;
    command.program = parts.takeFirst();
    if (command.program.startsWith(QLatin1String(".\\")) || command.program.startsWith(QLatin1String("./")))
        command.program = appDir + QLatin1Char('/') + command.program.mid(2);
    command.arguments = parts;
    command.arguments << libraryPathArgument(document);
    return command;
}

bool openLibraryDocument(const QString &viewerText, const QString &document,
                         const QString &appDir, QString *error)
{
    const ViewerCommand command = libraryViewerCommand(viewerText, document, appDir);
    if (command.program.isEmpty()) {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
            return true;
        if (error)
            *error = QStringLiteral("the desktop has no program to open it");
        return false;
    }
    if (QProcess::startDetached(command.program, command.arguments))
        return true;
    if (error)
        *error = QStringLiteral("the viewer %1 could not be started").arg(command.program);
    return false;
}
