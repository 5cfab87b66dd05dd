#include "startedprogram.h"

#include "closesignals.h"

#if defined(Q_OS_UNIX)
#include <csignal>
#include <unistd.h>
#endif

// The process behind a StartedProgram, which alone sees it: it sets up the
// child between its fork and its exec, and can be let go.
class StartedProgram::Child : public QProcess
{
public:
    explicit Child(QObject *parent) : QProcess(parent) {}

    bool ownSession = false;

    // Marked as ended, the process is neither killed nor waited for when
    // this object goes.
    void letGo()
    {
        if (state() != QProcess::NotRunning)
            setProcessState(QProcess::NotRunning);
    }

protected:
    void setupChildProcess() override
    {
#if defined(Q_OS_UNIX)
        // (in the child, between its fork and its exec: calls safe there only)
        // A handler goes with the exec by itself; an ignored signal and the
        // mask would stay. (SIGKILL and SIGSTOP, and the C library's own,
        // refuse.)
        for (int number = 1; number < NSIG; ++number)
            ::signal(number, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (ownSession)
            ::setsid();
#endif
    }
};

StartedProgram::StartedProgram(QObject *parent) : QObject(parent), child(new Child(this))
{
    child->setStandardInputFile(QProcess::nullDevice());
    connect(child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &StartedProgram::finished);
}

StartedProgram::~StartedProgram()
{
    if (letGo)
        child->letGo();
}

void StartedProgram::setStandardOutputFile(const QString &path)
{
    child->setStandardOutputFile(path);
}

void StartedProgram::setStandardErrorFile(const QString &path)
{
    child->setStandardErrorFile(path);
}

void StartedProgram::start(const QString &program, const QStringList &arguments)
{
    launch(program, arguments, false);
}

void StartedProgram::startLetGo(const QString &program, const QStringList &arguments)
{
    letGo = true;
    launch(program, arguments, true);
}

void StartedProgram::launch(const QString &program, const QStringList &arguments, bool ownSession)
{
    child->ownSession = ownSession;
    child->setProgram(program);
    child->setArguments(arguments);
#if defined(Q_OS_UNIX)
    // The framework ignores SIGPIPE in this program before it first starts a
    // process of a class that sets up its child, so that a write to the pipe
    // of a child that has gone fails rather than ends the program, and never
    // touches it again. The handler that does nothing does the same for this
    // program and is not handed on: it takes the place of the ignore at
    // once, before anything else can start a program.
    struct sigaction before = {};
    const bool known = ::sigaction(SIGPIPE, nullptr, &before) == 0;
    child->start(QIODevice::ReadOnly);
    struct sigaction after = {};
    if (known && before.sa_handler != SIG_IGN && ::sigaction(SIGPIPE, nullptr, &after) == 0
        && after.sa_handler == SIG_IGN)
        catchWithoutAction(SIGPIPE);
#else
    child->start(QIODevice::ReadOnly);
#endif
}

bool StartedProgram::waitForStarted(int ms)
{
    return child->waitForStarted(ms);
}

bool StartedProgram::waitForFinished(int ms)
{
    return child->waitForFinished(ms);
}

QProcess::ProcessState StartedProgram::state() const
{
    return child->state();
}

void StartedProgram::kill()
{
    child->kill();
}

QByteArray StartedProgram::readAllStandardOutput()
{
    return child->readAllStandardOutput();
}

QByteArray StartedProgram::readAllStandardError()
{
    return child->readAllStandardError();
}

QProcess::ExitStatus StartedProgram::exitStatus() const
{
    return child->exitStatus();
}

int StartedProgram::exitCode() const
{
    return child->exitCode();
}

QString StartedProgram::errorString() const
{
    return child->errorString();
}
