#include "closesignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The pipe between the handler and the event loop: [0] read, [1] written.
int pipeEnds[2] = {-1, -1};

struct Watched
{
    int number;
    bool replaced;
    struct sigaction before;
};
// Every signal by which a user, a terminal or the system asks the program to
// end: `kill` and a log-out (SIGTERM), a closed terminal or ssh session
// (SIGHUP), Ctrl+C (SIGINT) and Ctrl+\ (SIGQUIT) in the terminal that started
// it, the soft CPU-time limit (SIGXCPU, which the hard limit follows with a
// SIGKILL). Their default action ends the program at once, with the edit.
Watched watched[] = {
    {SIGTERM, false, {}}, {SIGHUP, false, {}}, {SIGINT, false, {}}, {SIGQUIT, false, {}}, {SIGXCPU, false, {}},
};

extern "C" void noteSignal(int number)
{
    // write() is safe in a handler; errno stays the interrupted code's.
    const int saved = errno;
    const char byte = char(number);
    const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    (void)written;   // a full pipe holds a signal to act on already
    errno = saved;
}

} // namespace

namespace {

// The two signals of a terminal held by the foreground job.
const int terminalSignals[] = {SIGTTOU, SIGTTIN};

extern "C" void letWriteFail(int)
{
}

} // namespace

void catchWithoutAction(int number)
{
    struct sigaction pass = {};
    pass.sa_handler = letWriteFail;
    sigemptyset(&pass.sa_mask);
    pass.sa_flags = SA_RESTART;
    ::sigaction(number, &pass, nullptr);
}

void ignoreInputOutputSignals()
{
    // A write to a standard output or error whose reader has gone (the
    // program's output piped into head, a pager closed early) or a write past
    // a file-size limit fails instead, and the saves and exports say so. A
    // handler that does nothing rather than SIG_IGN: a handler goes with an
    // exec, so a program started from here (a document's viewer) begins with
    // the default action, as a shell would start it, where an ignored signal
    // would be handed on. (The framework's first start of a process sets
    // SIGPIPE ignored; StartedProgram puts this handler back.)
    for (const int number : {SIGPIPE, SIGXFSZ})
        catchWithoutAction(number);
    // A trace written from the background to a terminal under stty tostop
    // goes through, where the default stops the whole window until `fg`; a
    // read of the terminal from the background fails. Ignored: a handler
    // would make such a write fail and be tried again for ever by code that
    // repeats an interrupted write. A program started from here gets their
    // default actions back (StartedProgram).
    for (const int number : terminalSignals)
        std::signal(number, SIG_IGN);
}

void endBySignal(int number)
{
    std::fflush(nullptr);
    // SIGQUIT and SIGXCPU would leave a core of a program that has closed in
    // order; the status says the signal all the same.
    const struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    // Not reached: the signal's default action ends the program.
    ::_exit(128 + number);
}

CloseOnSignal::CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay)
    : QObject(window), window(window), closeUnderWay(std::move(closeUnderWay))
{
    // Neither end blocks: the handler must never wait, and the reading
    // stops when the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CloseOnSignal::arrived);
    askingWatch = new QTimer(this);
    askingWatch->setInterval(50);
    connect(askingWatch, &QTimer::timeout, this, &CloseOnSignal::askingEnded);
    for (Watched &entry : watched) {
        entry.replaced = false;
        if (::sigaction(entry.number, nullptr, &entry.before) != 0 || entry.before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        entry.replaced = ::sigaction(entry.number, &action, nullptr) == 0;
    }
}

CloseOnSignal::~CloseOnSignal()
{
    for (Watched &entry : watched)
        if (entry.replaced)
            ::sigaction(entry.number, &entry.before, nullptr);
    delete notifier;
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void CloseOnSignal::arrived()
{
    char bytes[64];
    ssize_t count = 0;
    int first = 0;
    while ((count = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0)
        if (!first)
            first = static_cast<unsigned char>(bytes[0]);
    if (!first)
        return;
    // A signal that comes while the close asks its question asks for the
    // same close: the user's answer decides. When it closes the window, the
    // program ends by the signal.
    if (closing)
        return;
    if (closeUnderWay && closeUnderWay()) {
        if (!pending)
            pending = first;
        askingWatch->start();
        return;
    }
    closing = true;
    const bool closed = window->close();
    closing = false;
    // The user may keep the window open at the close's question; once it has
    // closed, the program ends, whatever other windows are open.
    if (closed) {
        ending = first;
        QCoreApplication::quit();
    }
}

int CloseOnSignal::endedBy() const
{
    // The close that asked may have closed the last window, which ends the
    // event loop before the watch looks.
    if (!ending && pending && !window->isVisible())
        return pending;
    return ending;
}

void CloseOnSignal::askingEnded()
{
    if (closeUnderWay && closeUnderWay())
        return;
    askingWatch->stop();
    const int number = pending;
    pending = 0;
    if (!window->isVisible()) {
        ending = number;
        QCoreApplication::quit();
    }
}

#else

void ignoreInputOutputSignals() {}
void catchWithoutAction(int) {}
void endBySignal(int number)
{
    std::fflush(nullptr);
    std::_Exit(128 + number);
}
CloseOnSignal::CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay)
    : QObject(window), window(window), closeUnderWay(std::move(closeUnderWay))
{
}
CloseOnSignal::~CloseOnSignal() = default;
int CloseOnSignal::endedBy() const
{
    return 0;
}
void CloseOnSignal::arrived() {}
void CloseOnSignal::askingEnded() {}

#endif
