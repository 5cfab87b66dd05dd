#include "desktopopener.h"

#include "startedprogram.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr bool ownOpeners = true;
#else
constexpr bool ownOpeners = false;
#endif

// The schemes whose links the framework hands to the desktop.
const char *const linkSchemes[] = {"http", "https", "ftp", "mailto", "file"};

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

// The desktop the session runs, in capitals, as the framework names it.
QByteArray desktopName()
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty())
        return current.toUpper();
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
        return "KDE";
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID"))
        return "GNOME";
    QByteArray session = qgetenv("DESKTOP_SESSION");
    // (it may be the path of a session: /usr/share/xsessions/kde)
    session = session.mid(session.lastIndexOf('/') + 1);
    if (session == "gnome")
        return "GNOME";
    if (session == "kde")
        return "KDE";
    return QByteArray();
}

} // namespace

OpenerCommand desktopOpener(const QUrl &url)
{
    if (!ownOpeners)
        return {};
    auto found = [](const QString &name) { return QStandardPaths::findExecutable(name); };
    QString program = found(QStringLiteral("xdg-open"));
    if (!program.isEmpty())
        return {program, {}};
    // A file or a mail address goes to the desktop's opener, a web page to
    // the user's browser first.
    if (!url.isLocalFile() && url.scheme() != QLatin1String("mailto")) {
        for (const char *variable : {"DEFAULT_BROWSER", "BROWSER"}) {
            const QString named = QString::fromLocal8Bit(qgetenv(variable));
            if (named.isEmpty())
                continue;
            program = found(named);
            if (!program.isEmpty())
                return {program, {}};
            break;   // (the framework looks at the first one set only)
        }
    }
    const QByteArray desktop = desktopName();
    if (desktop == "KDE" && !(program = found(QStringLiteral("kfmclient"))).isEmpty())
        return {program, {QStringLiteral("exec")}};
    if (desktop == "GNOME" && !(program = found(QStringLiteral("gnome-open"))).isEmpty())
        return {program, {}};
    for (const char *browser : {"google-chrome", "firefox", "mozilla", "opera"})
        if (!(program = found(QLatin1String(browser))).isEmpty())
            return {program, {}};
    return {};
}

bool startLetGo(const QString &program, const QStringList &arguments, QString *error,
                const OpenFailure &failedLater)
{
    const QString name = QFileInfo(program).fileName();
    // It belongs to the application object, so that one still running when
    // this program ends is freed with it; the program itself is let go then,
    // not stopped. Not detached by the framework: that would hand it SIGPIPE
    // ignored, and its outcome would be lost.
    auto *process = new StartedProgram(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its error output goes into a file, never into a pipe of this program:
    // an opener that runs the viewer in its own place hands that output on
    // to the viewer, which must not die of a closed pipe when this program
    // ends before it.
    std::shared_ptr<QTemporaryFile> said;
    if (failedLater) {
        said = std::make_shared<QTemporaryFile>();
        if (!said->open())
            said.reset();
    }
    process->setStandardErrorFile(said ? said->fileName() : QProcess::nullDevice());
    QObject::connect(process, &StartedProgram::finished, process,
                     [process, said, name, failedLater](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failedLater)
                             failedLater(failureText(name, code, status, said.get()));
                         process->deleteLater();
                     });
    process->startLetGo(program, arguments);
    if (!process->waitForStarted()) {
        if (error)
            *error = QStringLiteral("%1 could not be started (%2)").arg(name, process->errorString());
        delete process;
        return false;
    }
    // The program holds the file open; its name is no longer needed, and it
    // would be left behind if this program ended first.
    if (said)
        QFile::remove(said->fileName());
    return true;
}

bool openWithDesktop(const QUrl &url, QString *error, const OpenFailure &failedLater)
{
    if (!ownOpeners)
        return QDesktopServices::openUrl(url);
    const OpenerCommand opener = desktopOpener(url);
    if (opener.program.isEmpty()) {
        if (error)
            *error = QStringLiteral("the desktop has no program to open it");
        return false;
    }
    // (an absolute path: nothing an opener could take for an option)
    const QString target = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                             : QString::fromUtf8(url.toEncoded());
    return startLetGo(opener.program, opener.arguments + QStringList{target}, error, failedLater);
}

DesktopLinkOpener::DesktopLinkOpener(std::function<void(const QString &)> told, QObject *parent)
    : QObject(parent), told(std::move(told))
{
    if (ownOpeners)
        for (const char *scheme : linkSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

DesktopLinkOpener::~DesktopLinkOpener()
{
    if (ownOpeners)
        for (const char *scheme : linkSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void DesktopLinkOpener::open(const QUrl &url)
{
    const QString address = url.toDisplayString();
    auto tell = [told = told, address](const QString &why) {
        if (told)
            told(QStringLiteral("The link %1 could not be opened: %2").arg(address, why));
    };
    QString error;
    if (!openWithDesktop(url, &error, tell))
        tell(error);
}
