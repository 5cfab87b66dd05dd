#include "libraryopen.h"
#include "librarytools.h"
#include "closesignals.h"

#include "fileio/regularfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace {

// The opener's own message is its first line on the error output; a few
// kilobytes hold it.
constexpr qint64 KeptErrorBytes = 4096;

QString failureText(const QString &name, int code, QProcess::ExitStatus status, QIODevice *said)
{
    QString detail;
    if (said && said->seek(0))
        detail = QString::fromLocal8Bit(said->read(KeptErrorBytes)).trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
    QString text = status == QProcess::NormalExit ? QStringLiteral("%1 ended with exit code %2").arg(name).arg(code)
                                                  : QStringLiteral("%1 crashed").arg(name);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text;
}

// The desktop's opener while it is watched. It belongs to the application
// object, so that one still running when the program ends is freed with it;
// the opener itself is let go then, not stopped: it may be the viewer by now,
// showing the document the user asked for.
class OpenerProcess : public DefaultSignalsProcess
{
public:
    // (in a session of its own: it is let go when this program ends)
    explicit OpenerProcess(QObject *parent) : DefaultSignalsProcess(parent, true) {}

    ~OpenerProcess() override
    {
        // Marked as ended, the process is neither killed nor waited for.
        if (state() != QProcess::NotRunning)
            setProcessState(QProcess::NotRunning);
    }
};

// Runs the opener on the document and reports a failure once it ends. It is
// not detached, or its outcome would be lost; but it writes its error output
// into a file, never into a pipe of this program: an opener that runs the
// viewer in its own place hands that output on to the viewer, which must not
// die of a closed pipe when this program ends before it.
bool watchOpener(const QString &opener, const QString &document, const OpenFailure &failedLater,
                 QString *error)
{
    const QString name = QFileInfo(opener).fileName();
    auto *process = new OpenerProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({libraryPathArgument(document)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    auto said = std::make_shared<QTemporaryFile>();
    if (said->open())
        process->setStandardErrorFile(said->fileName());
    else
        process->setStandardErrorFile(QProcess::nullDevice());

    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, said, name, failedLater](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failedLater)
                             failedLater(failureText(name, code, status, said->isOpen() ? said.get() : nullptr));
                         process->deleteLater();
                     });
    process->start(QIODevice::ReadOnly);
    if (!process->waitForStarted()) {
        if (error)
            *error = QStringLiteral("%1 could not be started (%2)").arg(name, process->errorString());
        delete process;
        return false;
    }
    // The opener holds the file open; its name is no longer needed, and it
    // would be left behind if this program ended first.
    if (said->isOpen())
        QFile::remove(said->fileName());
    return true;
}

} // namespace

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

QString libraryDesktopOpener()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return QString();
#endif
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
    if (command.program.isEmpty()) {
        const QString opener = libraryDesktopOpener();
        if (!opener.isEmpty())
            return watchOpener(opener, document, failedLater, error);
        const ChildSignalDefaults defaults;
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
            return true;
        if (error)
            *error = QStringLiteral("the desktop has no program to open it");
        return false;
    }
    // Let go as the opener is, not detached: a detached program begins with
    // SIGPIPE ignored. Its output goes nowhere, never into a pipe of this
    // program that may close before it.
    auto *viewer = new OpenerProcess(QCoreApplication::instance());
    viewer->setProgram(command.program);
    viewer->setArguments(command.arguments);
    viewer->setStandardInputFile(QProcess::nullDevice());
    viewer->setStandardOutputFile(QProcess::nullDevice());
    viewer->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(viewer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), viewer,
                     &QObject::deleteLater);
    viewer->start(QIODevice::ReadOnly);
    if (viewer->waitForStarted())
        return true;
    delete viewer;
    if (error)
        *error = QStringLiteral("the viewer %1 could not be started").arg(command.program);
    return false;
}
