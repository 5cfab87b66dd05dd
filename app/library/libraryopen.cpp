#include "libraryopen.h"
#include "librarytools.h"

#include "fileio/regularfile.h"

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
                         const QString &appDir, QString *error, const OpenFailure &failedLater)
{
    // A document that is not there would leave the viewer or the opener to
    // fail where nobody sees it; a FIFO would hold the viewer.
    const QString problem = regularFileProblem(document);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const ViewerCommand command = libraryViewerCommand(viewerText, document, appDir);
    if (command.program.isEmpty())
        return openWithDesktop(QUrl::fromLocalFile(document), error, failedLater);
    // Let go as the desktop's opener is. Its output goes nowhere, never into
    // a pipe of this program that may close before it.
    if (startLetGo(command.program, command.arguments, nullptr))
        return true;
    if (error)
        *error = QStringLiteral("the viewer %1 could not be started").arg(command.program);
    return false;
}
